// The language setting and the translations, read and installed once per process: each test
// function that needs a fresh process state runs in this program alone. The catalogues' entries of
// every editor are checked here, in one table.
#include <vantixlumettroveeditor_base/initqttranslation.h>
#include <vantixlumettroveeditor_base/qtutils.h>

#include <QCoreApplication>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTranslator>
#include <QtTest>

#include "cataloguelookup.h"
#include "testtemporarydir.h"
#include "warningcapture.h"

// Qt Test runs these slots in the order of their declaration, and the class depends on it:
// initTestCase redirects the settings before a test writes to them, and installsOncePerProcess
// needs a process in which no translations are installed yet. The catalogue rows may come after it
// because each one hands its own language to the lookup instead of going by the setting.
class tst_InitQtTranslation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadLanguageId_data();
    void loadLanguageId();
    // Before the translations are installed for the process, so that each language is read alone.
    void rangeTextReachesTheUserUnchanged_data();
    void rangeTextReachesTheUserUnchanged();
    void installsOncePerProcess();
    void catalogues_data();
    void catalogues();

private:
    void setLanguage(const QVariant& value);
    TestTemporaryDir m_settingsDir;
};

void tst_InitQtTranslation::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    // setPath affects only QSettings objects created afterwards, so it has to come before the
    // first setLanguage call. The tests then write to the temporary folder instead of the user's
    // own settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
}

// Brings the stored language into a known state for the next read. An invalid QVariant stands for
// "no such key" and removes the entry; otherwise the value left by the previous row would still be
// there.
void tst_InitQtTranslation::setLanguage(const QVariant& value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Corvane", "Global");
    if (value.isValid())
        settings.setValue("Language", value);
    else
        settings.remove("Language");
    // Writes the change out at once, before the code under test looks for it.
    settings.sync();
}

void tst_InitQtTranslation::loadLanguageId_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("warns");
    // A key that isn't there is a normal state: English is chosen without a warning. The rows
    // further down that hold an unknown text also end in English, but with one.
    QTest::newRow("missing key") << QVariant() << int(QtUtils::en) << false;
    QTest::newRow("zh") << QVariant("zh") << int(QtUtils::zh) << false;
    QTest::newRow("en") << QVariant("en") << int(QtUtils::en) << false;
    QTest::newRow("ja") << QVariant("ja") << int(QtUtils::ja) << false;
    QTest::newRow("ko") << QVariant("ko") << int(QtUtils::ko) << false;
    // The expected id is the same as for "en", so only the warning tells that the upper-case
    // spelling was rejected and English came from the fallback.
    QTest::newRow("upper case") << QVariant("EN") << int(QtUtils::en) << true;
    QTest::newRow("scoped name") << QVariant("QtUtils::ja") << int(QtUtils::en) << true;
    // Digits are not taken as the number of a language; they count as an unknown text like the
    // others.
    QTest::newRow("number") << QVariant("2") << int(QtUtils::en) << true;
    QTest::newRow("empty") << QVariant("") << int(QtUtils::en) << true;
}

void tst_InitQtTranslation::loadLanguageId()
{
    QFETCH(QVariant, setting);
    QFETCH(int, expected);
    QFETCH(bool, warns);
    setLanguage(setting);
    // Created after setLanguage and right before the call, so that it records only what reading
    // the setting reports.
    WarningCapture capture;
    QCOMPARE(QtUtils::loadLanguageId(), expected);
    // The whole list is compared, so a repeated warning or an additional one fails as well as a
    // missing one.
    QCOMPARE(capture.warnings(),
             warns ? QStringList{"invalid language string setting in Corvane / Global"} : QStringList());
}

// Each row names one catalogue entry and the text expected for it. The first block crosses the
// editors with the languages for the help chapters; the second takes single entries from the
// struct table.
void tst_InitQtTranslation::catalogues_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    // Qt tells messages apart by context, source text and this comment together, so it has to
    // match the catalogue's wording exactly.
    QTest::addColumn<QString>("comment");
    // The count for a text with %n, or -1 for a text without one. In English the count also picks
    // the form: 1 gives "1 transition detected." and 0 gives "0 transitions detected."
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    const QString ns = "Plugin::VantixLumetTroveCompanion::";

    // Every editor's help chapter, in every language.
    const QString chapter = "set the KDQ mapid as 'translation' here";
    // Pairs an editor's class name, which is the translation context, with its chapter id. Where
    // an editor exists as Basic and Pro, both variants are separate contexts with the same id, so
    // each needs its own entry.
    const QList<QPair<QString, QString>> chapters = {
        {"RegionSelectionEditor", "vantixLumetRegionSelection"},
        {"RegionMorphologyEditor", "vantixLumetRegionMorphology"},
        {"FeatureExtractionEditor", "vantixLumetRegionFeatureExtraction"},
        {"ThresholdAbsoluteEditor", "vantixLumetAbsoluteThresholding"},
        {"ThresholdAutoEditor", "vantixLumetAutoThresholding"},
        {"ThresholdRelativeEditor", "vantixLumetRelativeThresholding"},
        {"ColorClassifierEditor", "vantixLumetColorClassifier"},
        {"GeometricPatternMatchingEditorBasic", "vantixLumetGeometricPatternMatching"},
        {"GeometricPatternMatchingEditorPro", "vantixLumetGeometricPatternMatching"},
        {"TemplateMatchingEditorBasic", "vantixLumetTemplateMatching"},
        {"Metrology1DEditor", "vantixLumetMeasurements"},
        {"BarcodeEditorBasic", "vantixLumetBarcodeReader"},
        {"BarcodeEditorPro", "vantixLumetBarcodeReader"},
        {"DataMatrixCodeEditorBasic", "vantixLumetDataMatrixCodeReader"},
        {"DataMatrixCodeEditorPro", "vantixLumetDataMatrixCodeReader"},
        {"QrCodeEditorBasic", "vantixLumetQRCodeReader"},
        {"QrCodeEditorPro", "vantixLumetQRCodeReader"},
        {"CalibrationEditor", "vantixLumetCalibration"},
    };
    // The chapter id is the same in every language, so the 18 pairs give 72 rows. The tag joins
    // language and editor, such as "ja CalibrationEditor", which keeps it unique.
    for (const char* language : {"zh", "en", "ja", "ko"})
    {
        for (const auto& entry : chapters)
            QTest::addRow("%s %s", qPrintable(language), qPrintable(entry.first))
                << language << ns + entry.first << "<chaptername>" << chapter << -1 << entry.second;
    }

    // Titles, entries and the English rewordings.
    const struct
    {
        const char* tag;
        const char* language;
        const char* context; // without the namespace of the editors when it starts with an upper-case letter
        const char* source;
        const char* comment;
        int n;
        const char* expected;
    } rows[] = {
        {"en rewording", "en", "=ImageOverlayEditor", "Select Image", "tooltip for tool button", -1, "Open Image"},
        {"en rewording 2", "en", "=ImageOverlayEditor", "View and modify reference point", "tooltip for tool button",
         -1, "Show Reference Point"},
        {"zh help link", "zh", "=Vantix::DataProcessingGui::Core::HelpLink", "Copy Link Location", "", -1,
         "复制链接地址"},
        {"ko help link", "ko", "=Vantix::DataProcessingGui::Core::HelpLink", "Copy Link Location", "", -1,
         "링크 위치 복사"},
        {"ja tool bar", "ja", "=ImageOverlayEditor", "Teach", "tooltip for tool button", -1, "ティーチ"},
        {"en: size of the region", "en", "FeatureExtractionEditor", "The size of the region in pixels.", "", -1,
         "Size of the region in pixels."},
        {"en: OK", "en", "ThresholdAbsoluteEditor", "Ok", "", -1, "OK"},
        {"en: square meters", "en", "RegionSelectionEditor", "Minimum size of the region in pixels or meters.", "", -1,
         "Minimum size of the region in pixels or square meters."},
        {"en: running graph", "en", "FeatureExtractionEditor",
         "These settings cannot be modified while the graph is running.",
         "this is the tooltip used while the checkboxes are disabled", -1,
         "These settings are not available while the recipe is running."},
        {"zh: title", "zh", "RegionMorphologyEditor", "Region Morphology",
         "title of this tool as used in message boxes", -1, "区域形态学"},
        {"ja: title", "ja", "ThresholdAutoEditor", "Auto Thresholding Basic",
         "title of this tool as used in message boxes", -1, "自動しきい値処理 Basic"},
        {"ko: title", "ko", "RegionSelectionEditor", "Region Selection", "title of this tool as used in message boxes",
         -1, "영역 선택"},
        {"ja: polarity entry", "ja", "ThresholdRelativeEditor", "Similar", "", -1, "類似"},
        {"zh: tool error", "zh", "ToolCall", "The tool reported an unknown error.", "", -1, "工具报告了一个未知错误。"},
        {"zh: pro barcode title", "zh", "BarcodeEditorPro", "Barcode Reader Pro",
         "title of this tool as used in message boxes", -1, "条码读取器 Pro"},
        {"ja: QR title", "ja", "QrCodeEditorBasic", "QR Code Reader Basic",
         "title of this tool as used in message boxes", -1, "QR コードリーダー Basic"},
        {"ko: polarity", "ko", "DataCodeEditorPro", "Light on Dark", "", -1, "어두운 바탕에 밝은 코드"},
        {"zh: no group", "zh", "BarcodeEditorBasic", "Select barcode type", "", -1, "选择条码类型组"},
        {"en: no type chosen", "en", "BarcodeEditorPro", "At least one barcode type has to be selected.",
         "tooltip if OK button is disabled", -1, "You have to select at least one barcode type."},
        {"en: reset", "en", "BarcodeEditorPro", "Reset to preset", "", -1, "Restore Default"},
        {"en one edge", "en", "Metrology1DEditor", "Detected %n edges.", "", 1, "1 transition detected."},
        {"en no edge", "en", "Metrology1DEditor", "Detected %n edges.", "", 0, "0 transitions detected."},
        {"zh edges", "zh", "Metrology1DEditor", "Detected %n edges.", "", 4, "检测到 4 个跃变。"},
        {"en transition label", "en", "Metrology1DEditor", "Edge", "", -1, "Transition"},
        {"en file warning", "en", "Metrology1DEditor", "Could not open the image file %1", "", -1,
         "Couldn't open image file: %1"},
        {"ja title", "ja", "Metrology1DEditor", "Measurements Basic", "title of this tool as used in message boxes", -1,
         "測定 Basic"},
        {"ko strongest", "ko", "Metrology1DEditor", "Strongest", "", -1, "가장 강함"},
    };
    for (const auto& row : rows)
    {
        // The marker '=' means that the context is complete and is only cut off:
        // "=ImageOverlayEditor" becomes "ImageOverlayEditor". Without it the namespace goes in
        // front, so "ToolCall" becomes "Plugin::VantixLumetTroveCompanion::ToolCall".
        const QString context = row.context[0] == '=' ? QString(row.context + 1) : ns + row.context;
        QTest::newRow(row.tag) << row.language << context << QString::fromUtf8(row.source)
                               << QString::fromUtf8(row.comment) << row.n << QString::fromUtf8(row.expected);
    }
}

void tst_InitQtTranslation::catalogues()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, comment);
    QFETCH(int, n);
    QFETCH(QString, expected);
    QCOMPARE(catalogueText(language, context, source, comment, n), expected);
}

void tst_InitQtTranslation::rangeTextReachesTheUserUnchanged_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"zh", "en", "ja", "ko"})
        QTest::newRow(language) << language;
}

// The range line of the spin-box and slider coupling (context "QObject") has no catalogue entry: the
// user reads its source text in every language.
void tst_InitQtTranslation::rangeTextReachesTheUserUnchanged()
{
    QFETCH(QString, language);
    QTranslator translator;
    // Checking the load matters here: with no catalogue in place the text would stay unchanged
    // too, and the test would prove nothing.
    QVERIFY(translator.load(":/lumet_translations/vantixlumettrove_" + language));
    // Installed before the two QtUtils calls, so that a catalogue entry for the range line would
    // show up in the tooltips they write.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QSlider slider;
    QSpinBox spinBox;
    // Set before the coupling, which takes this text as the first line of both tooltips; the
    // slider has none of its own.
    spinBox.setToolTip("Grey minimum");
    QtUtils::entangleSpinboxSlider(&slider, &spinBox, 0, 1, 65535, 1);
    // The soft limit narrows the slider alone: its tooltip ends at 255, while the spin box still
    // accepts and reports values up to 65535.
    QtUtils::enableSoftLimit(&slider, &spinBox, 0, 255);
    // The tooltips are finished strings by now. Removing the translator before the comparisons,
    // which leave the function on failure, lets the next language start without it.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(slider.toolTip(), QString("Grey minimum\nRange: 0 - 255"));
    QCOMPARE(spinBox.toolTip(), QString("Grey minimum\nRange: 0 - 65535"));
}

// Has to be the first place in the process that constructs InitQtTranslation, because only the
// first construction reads the setting and installs the translations.
void tst_InitQtTranslation::installsOncePerProcess()
{
    setLanguage("ja");
    const QString context = "Plugin::VantixLumetTroveCompanion::RegionSelectionEditor";
    const char* comment = "set the KDQ mapid as 'translation' here";
    // With no translator installed, translate() hands back the source text. This is the starting
    // point that the checks below are measured against, and it fails if something has installed
    // the catalogues earlier.
    QCOMPARE(QCoreApplication::translate(context.toLatin1(), "<chaptername>", comment), QString("<chaptername>"));

    {
        // The object is gone at the end of this block, yet the texts below must be translated:
        // what it installs outlives it.
        Plugin::VantixLumetTroveCompanion::InitQtTranslation first;
    }
    QCOMPARE(QCoreApplication::translate(context.toLatin1(), "<chaptername>", comment),
             QString("vantixLumetRegionSelection"));
    // A second context, outside the editors' namespace, has to be translated as well.
    QCOMPARE(QCoreApplication::translate("Vantix::DataProcessingGui::Core::HelpLink", "Copy Link Location"),
             QString::fromUtf8("リンクの場所をコピー"));

    // A second editor neither reads the setting again nor installs another translator.
    setLanguage("ko");
    {
        Plugin::VantixLumetTroveCompanion::InitQtTranslation second;
    }
    // Qt asks the translator installed last first. Had the second object installed the Korean one,
    // the answer would be the text of the row "ko help link" instead of the Japanese one.
    QCOMPARE(QCoreApplication::translate("Vantix::DataProcessingGui::Core::HelpLink", "Copy Link Location"),
             QString::fromUtf8("リンクの場所をコピー"));
}

// The main function has to provide a QApplication, since the range test creates a slider and a
// spin box.
QTEST_MAIN(tst_InitQtTranslation)
#include "tst_initqttranslation.moc"
