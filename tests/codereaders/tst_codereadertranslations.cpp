// The catalogues of the code-reader editors keep the code type's marker in the shared data-code
// texts, in every language. Their titles, entries and help chapters are in the catalogue table of
// tst_initqttranslation.

#include "cataloguelookup.h"
#include "editortestsupport.h"

#include <QtTest>

using namespace EditorTest;

class tst_CodeReaderTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Building an editor registers the compiled-in catalogues.
        createEditor("QRCodeReaderBasicEditor");
    }
    void markersKept_data();
    void markersKept();
};

void tst_CodeReaderTranslations::markersKept_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    const struct
    {
        const char* context;
        const char* source;
    } rows[] = {{"DataCodeEditorBasic", "Number of %1 codes"},
                {"DataCodeEditorBasic", "Specify how many %1 codes you want to detect in an image."},
                {"DataCodeEditorBasic", "Specify a timeout for %1 code detection."},
                {"DataCodeEditorPro", "Number of %1 codes"},
                {"DataCodeEditorPro", "Specify the maximum number of %1 codes to detect in an image."},
                {"DataCodeEditorPro", "Set number of %1 which are detected at most"},
                {"DataCodeEditorPro", "Specify a timeout for %1 code detection."}};
    for (const char* language : {"en", "zh", "ja", "ko"})
        for (const auto& r : rows)
            QTest::addRow("%s %s: %s", language, r.context, r.source) << language << r.context << r.source;
}

void tst_CodeReaderTranslations::markersKept()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    const QString text = catalogueText(language, "Plugin::VantixLumetTroveCompanion::" + context, source);
    QVERIFY2(!text.isEmpty(), "not translated");
    QCOMPARE(text.count("%1"), 1);
}

QTEST_MAIN(tst_CodeReaderTranslations)
#include "tst_codereadertranslations.moc"
