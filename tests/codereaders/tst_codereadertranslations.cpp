// The catalogues of the code-reader editors: every language has the help chapters, keeps the code
// type's marker in the shared data-code texts, and translates titles and entries.

#include "editortestsupport.h"

#include <QTranslator>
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
    void chapters_data();
    void chapters();
    void markersKept_data();
    void markersKept();
    void texts_data();
    void texts();

private:
    static QString translate(const QString& language, const QString& context, const QString& source,
                             const char* comment = nullptr);
};

QString tst_CodeReaderTranslations::translate(const QString& language, const QString& context, const QString& source,
                                              const char* comment)
{
    QTranslator translator;
    if (!translator.load(":/lumet_translations/vantixlumettrove_" + language))
        return QStringLiteral("<no catalogue>");
    const QByteArray c = ("Plugin::VantixLumetTroveCompanion::" + context).toUtf8();
    const QByteArray s = source.toUtf8();
    return translator.translate(c.constData(), s.constData(), comment);
}

void tst_CodeReaderTranslations::chapters_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("chapter");
    const struct
    {
        const char* editor;
        const char* chapter;
    } rows[] = {{"BarcodeEditorBasic", "vantixLumetBarcodeReader"},
                {"BarcodeEditorPro", "vantixLumetBarcodeReader"},
                {"DataMatrixCodeEditorBasic", "vantixLumetDataMatrixCodeReader"},
                {"DataMatrixCodeEditorPro", "vantixLumetDataMatrixCodeReader"},
                {"QrCodeEditorBasic", "vantixLumetQRCodeReader"},
                {"QrCodeEditorPro", "vantixLumetQRCodeReader"}};
    for (const char* language : {"en", "zh", "ja", "ko"})
        for (const auto& r : rows)
            QTest::addRow("%s %s", language, r.editor) << language << r.editor << r.chapter;
}

void tst_CodeReaderTranslations::chapters()
{
    QFETCH(QString, language);
    QFETCH(QString, editor);
    QFETCH(QString, chapter);
    QCOMPARE(translate(language, editor, "<chaptername>", "set the KDQ mapid as 'translation' here"), chapter);
}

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
    const QString text = translate(language, context, source);
    QVERIFY2(!text.isEmpty(), "not translated");
    QCOMPARE(text.count("%1"), 1);
}

void tst_CodeReaderTranslations::texts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zh: pro barcode title") << "zh" << "BarcodeEditorPro" << "Barcode Reader Pro"
                                           << QString::fromUtf8("条码读取器 Pro");
    QTest::newRow("ja: QR title") << "ja" << "QrCodeEditorBasic" << "QR Code Reader Basic"
                                  << QString::fromUtf8("QR コードリーダー Basic");
    QTest::newRow("ko: polarity") << "ko" << "DataCodeEditorPro" << "Light on Dark"
                                  << QString::fromUtf8("어두운 바탕에 밝은 코드");
    QTest::newRow("zh: no group") << "zh" << "BarcodeEditorBasic" << "Select barcode type"
                                  << QString::fromUtf8("选择条码类型组");
    QTest::newRow("en: no type chosen") << "en" << "BarcodeEditorPro" << "At least one barcode type has to be selected."
                                        << "You have to select at least one barcode type.";
    QTest::newRow("en: reset") << "en" << "BarcodeEditorPro" << "Reset to preset" << "Restore Default";
}

void tst_CodeReaderTranslations::texts()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    const char* comment = source == "At least one barcode type has to be selected." ? "tooltip if OK button is disabled"
        : source.contains("Reader")                                              ? "title of this tool as used in message boxes"
                                                                                 : nullptr;
    QCOMPARE(translate(language, context, source, comment), expected);
}

QTEST_MAIN(tst_CodeReaderTranslations)
#include "tst_codereadertranslations.moc"
