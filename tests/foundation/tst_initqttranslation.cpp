// The language setting and the translations, read and installed once per process: each test
// function that needs a fresh process state runs in this program alone.
#include <vantixlumettroveeditor_base/initqttranslation.h>
#include <vantixlumettroveeditor_base/qtutils.h>

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "warningcapture.h"

class tst_InitQtTranslation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadLanguageId_data();
    void loadLanguageId();
    void installsOncePerProcess();
    void catalogues_data();
    void catalogues();

private:
    void setLanguage(const QVariant& value);
    QTemporaryDir m_settingsDir;
};

void tst_InitQtTranslation::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
}

void tst_InitQtTranslation::setLanguage(const QVariant& value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Corvane", "Global");
    if (value.isValid())
        settings.setValue("Language", value);
    else
        settings.remove("Language");
    settings.sync();
}

void tst_InitQtTranslation::loadLanguageId_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("warns");
    QTest::newRow("missing key") << QVariant() << int(QtUtils::en) << false;
    QTest::newRow("zh") << QVariant("zh") << int(QtUtils::zh) << false;
    QTest::newRow("en") << QVariant("en") << int(QtUtils::en) << false;
    QTest::newRow("ja") << QVariant("ja") << int(QtUtils::ja) << false;
    QTest::newRow("ko") << QVariant("ko") << int(QtUtils::ko) << false;
    QTest::newRow("upper case") << QVariant("EN") << int(QtUtils::en) << true;
    QTest::newRow("scoped name") << QVariant("QtUtils::ja") << int(QtUtils::en) << true;
    QTest::newRow("number") << QVariant("2") << int(QtUtils::en) << true;
    QTest::newRow("empty") << QVariant("") << int(QtUtils::en) << true;
}

void tst_InitQtTranslation::loadLanguageId()
{
    QFETCH(QVariant, setting);
    QFETCH(int, expected);
    QFETCH(bool, warns);
    setLanguage(setting);
    WarningCapture capture;
    QCOMPARE(QtUtils::loadLanguageId(), expected);
    QCOMPARE(capture.warnings(), warns ? QStringList{"invalid language string setting in Corvane / Global"} : QStringList());
}

void tst_InitQtTranslation::catalogues_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("expected");
    const QString chapter = "set the KDQ mapid as 'translation' here";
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
    for (const char* language : {"zh", "en", "ja", "ko"}) {
        for (const auto& entry : chapters)
            QTest::addRow("%s %s", qPrintable(language), qPrintable(entry.first))
                << language << "Plugin::VantixLumetTroveCompanion::" + entry.first << "<chaptername>" << chapter
                << entry.second;
    }
    const QString tip = "tooltip for tool button";
    QTest::newRow("en rewording") << "en" << "ImageOverlayEditor" << "Select Image" << tip << "Open Image";
    QTest::newRow("en rewording 2") << "en" << "ImageOverlayEditor" << "View and modify reference point" << tip
                                    << "Show Reference Point";
    QTest::newRow("zh help link") << "zh" << "Vantix::DataProcessingGui::Core::HelpLink" << "Copy Link Location"
                                  << QString() << QString::fromUtf8("复制链接地址");
    QTest::newRow("ko help link") << "ko" << "Vantix::DataProcessingGui::Core::HelpLink" << "Copy Link Location"
                                  << QString() << QString::fromUtf8("링크 위치 복사");
    QTest::newRow("ja tool bar") << "ja" << "ImageOverlayEditor" << "Teach" << tip << QString::fromUtf8("ティーチ");
    for (const char* language : {"zh", "en", "ja", "ko"})
        QTest::addRow("%s range text", qPrintable(language)) << language << "QObject" << "Range: %1 - %2" << QString()
                                                             << QString();
}

void tst_InitQtTranslation::catalogues()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, comment);
    QFETCH(QString, expected);
    QTranslator translator;
    QVERIFY(translator.load(":/lumet_translations/vantixlumettrove_" + language));
    QCOMPARE(translator.translate(context.toUtf8(), source.toUtf8(), comment.isEmpty() ? nullptr : comment.toUtf8().constData()),
             expected);
}

void tst_InitQtTranslation::installsOncePerProcess()
{
    setLanguage("ja");
    const QString context = "Plugin::VantixLumetTroveCompanion::RegionSelectionEditor";
    const char* comment = "set the KDQ mapid as 'translation' here";
    QCOMPARE(QCoreApplication::translate(context.toLatin1(), "<chaptername>", comment), QString("<chaptername>"));

    { Plugin::VantixLumetTroveCompanion::InitQtTranslation first; }
    QCOMPARE(QCoreApplication::translate(context.toLatin1(), "<chaptername>", comment),
             QString("vantixLumetRegionSelection"));
    QCOMPARE(QCoreApplication::translate("Vantix::DataProcessingGui::Core::HelpLink", "Copy Link Location"),
             QString::fromUtf8("リンクの場所をコピー"));
    QCOMPARE(QCoreApplication::translate("QObject", "Range: %1 - %2"), QString("Range: %1 - %2"));

    // A second editor neither reads the setting again nor installs another translator.
    setLanguage("ko");
    { Plugin::VantixLumetTroveCompanion::InitQtTranslation second; }
    QCOMPARE(QCoreApplication::translate("Vantix::DataProcessingGui::Core::HelpLink", "Copy Link Location"),
             QString::fromUtf8("リンクの場所をコピー"));
}

QTEST_GUILESS_MAIN(tst_InitQtTranslation)
#include "tst_initqttranslation.moc"
