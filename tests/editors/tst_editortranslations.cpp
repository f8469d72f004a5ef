// The catalogues of the region and threshold editors: every language has the editors' titles,
// their help chapters and the English rewordings.

#include "editortestsupport.h"

#include <QTranslator>
#include <QtTest>

using namespace EditorTest;

// One data-driven test covers the catalogues. A row gives the language and the lookup key
// (context, source text, disambiguating comment) together with the expected text. catalogue()
// loads the language into its own QTranslator and asks that directly, so a row depends neither on
// an installed translator nor on the rows before it.
class tst_EditorTranslations : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the data rows. The editor itself is thrown away, since
    // just the registration matters: the resource path loaded in catalogue() depends on it.
    void initTestCase()
    {
        // Building an editor registers the compiled-in catalogues.
        createEditor("RegionMorphologyEditor");
    }
    void catalogue_data();
    void catalogue();
};

void tst_EditorTranslations::catalogue_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("expected");
    // A context is matched as a whole string, so the namespace has to be in front:
    // "Plugin::VantixLumetTroveCompanion::RegionSelectionEditor".
    const QString ns = "Plugin::VantixLumetTroveCompanion::";
    const char* chapter = "set the KDQ mapid as 'translation' here";
    const char* title = "title of this tool as used in message boxes";
    // The chapter ids cannot be derived from the class names: ThresholdAutoEditor, for instance,
    // belongs to vantixLumetAutoThresholding. Hence the table.
    const struct
    {
        const char* editor;
        const char* chapterId;
    } chapters[] = {{"FeatureExtractionEditor", "vantixLumetRegionFeatureExtraction"},
                    {"RegionSelectionEditor", "vantixLumetRegionSelection"},
                    {"RegionMorphologyEditor", "vantixLumetRegionMorphology"},
                    {"ThresholdAbsoluteEditor", "vantixLumetAbsoluteThresholding"},
                    {"ThresholdAutoEditor", "vantixLumetAutoThresholding"},
                    {"ThresholdRelativeEditor", "vantixLumetRelativeThresholding"}};
    // Four languages times six editors give 24 rows. The expected value does not vary with the
    // language, because the chapter id is an identifier and not a text to read.
    for (const char* language : {"en", "zh", "ja", "ko"})
        for (const auto& c : chapters)
            QTest::addRow("%s %s chapter", language, c.editor)
                << language << ns + c.editor << "<chaptername>" << chapter << c.chapterId;

    QTest::newRow("en: size of the region")
        << "en" << ns + "FeatureExtractionEditor" << "The size of the region in pixels." << ""
        << "Size of the region in pixels.";
    QTest::newRow("en: OK") << "en" << ns + "ThresholdAbsoluteEditor" << "Ok" << "" << "OK";
    QTest::newRow("en: square meters") << "en" << ns + "RegionSelectionEditor"
                                       << "Minimum size of the region in pixels or meters." << ""
                                       << "Minimum size of the region in pixels or square meters.";
    // This entry carries a disambiguating comment, which is part of its key and must be repeated
    // here exactly as the catalogue has it.
    QTest::newRow("en: running graph") << "en" << ns + "FeatureExtractionEditor"
                                       << "These settings cannot be modified while the graph is running."
                                       << "this is the tooltip used while the checkboxes are disabled"
                                       << "These settings are not available while the recipe is running.";
    QTest::newRow("zh: title") << "zh" << ns + "RegionMorphologyEditor" << "Region Morphology" << title
                               << QString::fromUtf8("区域形态学");
    QTest::newRow("ja: title") << "ja" << ns + "ThresholdAutoEditor" << "Auto Thresholding Basic" << title
                               << QString::fromUtf8("自動しきい値処理 Basic");
    QTest::newRow("ko: title") << "ko" << ns + "RegionSelectionEditor" << "Region Selection" << title
                               << QString::fromUtf8("영역 선택");
    QTest::newRow("ja: polarity entry") << "ja" << ns + "ThresholdRelativeEditor" << "Similar" << ""
                                        << QString::fromUtf8("類似");
    QTest::newRow("zh: tool error") << "zh" << ns + "ToolCall" << "The tool reported an unknown error." << ""
                                    << QString::fromUtf8("工具报告了一个未知错误。");
}

void tst_EditorTranslations::catalogue()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, comment);
    QFETCH(QString, expected);
    QTranslator translator;
    // For "ja" the name ends in vantixlumettrove_ja; load() also tries it with ".qm" appended. A
    // catalogue that cannot be loaded ends the row here.
    QVERIFY(translator.load(":/lumet_translations/vantixlumettrove_" + language));
    const QByteArray c = context.toUtf8();
    const QByteArray s = source.toUtf8();
    const QByteArray d = comment.toUtf8();
    // An empty comment column becomes a null pointer, which means a lookup without disambiguation.
    // A key that is not found yields an empty string and so fails the comparison.
    QCOMPARE(translator.translate(c.constData(), s.constData(), comment.isEmpty() ? nullptr : d.constData()), expected);
}

QTEST_MAIN(tst_EditorTranslations)
#include "tst_editortranslations.moc"
