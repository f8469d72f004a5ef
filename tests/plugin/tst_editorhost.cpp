// The stand-in host as a whole process: listing, opening headless, and its error exits.

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "testtemporarydir.h"

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// The host's environment as on a machine without a window server and without a chosen Qt platform.
QProcessEnvironment environmentWithoutWindowServer()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

Run runHost(const QStringList& arguments, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VANTIX_EDITORHOST), arguments);
    Run run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        run.err = QStringLiteral("timed out");
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

QStringList linesOf(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    lines.removeAll(QString());
    return lines;
}

const char* const moduleNames[] = {
    "ColorClassifierBasicEditor", "RegionFeatureExtractionEditor", "RegionSelectionEditor", "RegionMorphologyEditor",
    "CalibrationBasicEditor", "BarcodeReaderBasicEditor", "BarcodeReaderProEditor", "DataMatrixCodeReaderBasicEditor",
    "DataMatrixCodeReaderProEditor", "QRCodeReaderBasicEditor", "QRCodeReaderProEditor",
    "GeometricPatternMatchingBasicEditor", "GeometricPatternMatchingProEditor", "TemplateMatchingBasicEditor",
    "MeasurementsBasicEditor", "AbsoluteThresholdingBasicEditor", "AutoThresholdingBasicEditor",
    "RelativeThresholdingBasicEditor",
};

} // namespace

class tst_EditorHost : public QObject
{
    Q_OBJECT

private slots:
    void listsTheRealPlugin();
    void opensHeadless_data();
    void opensHeadless();
    void failsClearly_data();
    void failsClearly();
    void fixtureFolder();
    void withoutWindowServer_data();
    void withoutWindowServer();
};

void tst_EditorHost::listsTheRealPlugin()
{
    const Run run = runHost({QStringLiteral("--list")});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = linesOf(run.out);
    QCOMPARE(lines.size(), 18);
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(QLatin1Char('\t'));
        QCOMPARE(fields.size(), 4);
        QCOMPARE(fields.at(0), QString::fromLatin1(moduleNames[i]));
        QVERIFY(fields.at(1).startsWith(QLatin1String("Editor for ")));
        QVERIFY(fields.at(2).startsWith(QLatin1String("Plugin::VantixLumetTroveCompanion::")));
        QVERIFY(fields.at(3).startsWith(QLatin1String("Plugin::VantixLumetTrove::")));
    }
    QCOMPARE(lines.at(12), QStringLiteral("GeometricPatternMatchingProEditor\tEditor for Geometric Pattern Matching Pro\t"
                                          "Plugin::VantixLumetTroveCompanion::PatternMatchingEditor\t"
                                          "Plugin::VantixLumetTrove::PatternMatching"));
}

void tst_EditorHost::opensHeadless_data()
{
    QTest::addColumn<QStringList>("arguments");
    for (const char* name : moduleNames)
        QTest::newRow(name) << QStringList{QStringLiteral("--open"), QString::fromLatin1(name)};
    QTest::newRow("by tool type") << QStringList{QStringLiteral("--open"), QStringLiteral("Plugin::VantixLumetTrove::ThresholdAuto")};
    QTest::newRow("by short tool type") << QStringList{QStringLiteral("--open"), QStringLiteral("RegionMorphology")};
    QTest::newRow("through QML") << QStringList{QStringLiteral("--open"), QStringLiteral("RegionSelectionEditor"), QStringLiteral("--qml")};
}

void tst_EditorHost::opensHeadless()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("dialog.png"));
    const Run run = runHost(arguments << QStringLiteral("--screenshot") << picture);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY(run.out.contains(QStringLiteral("screenshot saved")));
    const QImage image(picture);
    QVERIFY(!image.isNull());
    QVERIFY(image.width() >= 100 && image.height() >= 50);
}

void tst_EditorHost::failsClearly_data()
{
    auto* empty = new TestTemporaryDir;
    connect(this, &QObject::destroyed, [empty] { delete empty; });
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown name") << QStringList{QStringLiteral("--open"), QStringLiteral("NoSuchEditor")}
                                  << QStringLiteral("unknown editor or tool type \"NoSuchEditor\"");
    QTest::newRow("empty folder") << QStringList{QStringLiteral("--list"), QStringLiteral("--plugins"), empty->path()}
                                  << QStringLiteral("yields no editors");
    QTest::newRow("missing folder") << QStringList{QStringLiteral("--list"), QStringLiteral("--plugins"), QStringLiteral("/nonexistent")}
                                    << QStringLiteral("is neither a folder nor a file");
    QTest::newRow("unreadable image") << QStringList{QStringLiteral("--open"), QStringLiteral("RegionSelectionEditor"),
                                                     QStringLiteral("--image"), QStringLiteral(VANTIX_FIXTURE_DIR "/libNotALibraryEditor.so")}
                                      << QStringLiteral("cannot read the image file");
    QTest::newRow("broken files only") << QStringList{QStringLiteral("--list"), QStringLiteral("--plugins"),
                                                      QStringLiteral(VANTIX_FIXTURE_DIR "/libFixtureWrongVersionEditor.so")}
                                       << QStringLiteral("interface version is 3, expected 2");
    QTest::newRow("throwing constructor") << QStringList{QStringLiteral("--open"), QStringLiteral("ThrowingEditor"),
                                                         QStringLiteral("--plugins"), QStringLiteral(VANTIX_FIXTURE_DIR)}
                                          << QStringLiteral("Fixture editor refuses to be built.");
    QTest::newRow("object that is no editor") << QStringList{QStringLiteral("--open"), QStringLiteral("DisguisedEditor"),
                                                             QStringLiteral("--plugins"), QStringLiteral(VANTIX_FIXTURE_DIR)}
                                              << QStringLiteral("Failed to create node editor with given type info.");
    QTest::newRow("no action") << QStringList{} << QStringLiteral("give either --list or --open");
}

void tst_EditorHost::failsClearly()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run run = runHost(arguments);
    QVERIFY2(run.exitCode > 0, qPrintable(run.err));
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
}

// A folder of fixtures, most of them broken: the host lists what loaded and names what did not.
void tst_EditorHost::fixtureFolder()
{
    const Run run = runHost({QStringLiteral("--list"), QStringLiteral("--plugins"), QStringLiteral(VANTIX_FIXTURE_DIR)});
    QCOMPARE(run.exitCode, 0);
    QStringList names;
    for (const QString& line : linesOf(run.out))
        names << line.section(QLatin1Char('\t'), 0, 0);
    QCOMPARE(names, (QStringList{QStringLiteral("GoodEditor"), QStringLiteral("SecondEditor"), QStringLiteral("DisguisedEditor"),
                                 QStringLiteral("ThrowingEditor")}));
    QVERIFY(run.err.contains(QStringLiteral("No valid factory name passed.")));
    QVERIFY(run.err.contains(QStringLiteral("libNotALibraryEditor.so")));
    QVERIFY(!run.err.contains(QStringLiteral("libFixtureHelper.so")));
}

void tst_EditorHost::withoutWindowServer_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("list") << QStringList{QStringLiteral("--list")} << 0 << QStringLiteral("RegionSelectionEditor\t");
    QTest::newRow("screenshot") << QStringList{QStringLiteral("--open"), QStringLiteral("ThresholdAuto"), QStringLiteral("--screenshot")}
                                << 0 << QStringLiteral("screenshot saved");
    QTest::newRow("window") << QStringList{QStringLiteral("--open"), QStringLiteral("ThresholdAuto")} << 2
                            << QStringLiteral("no window can be shown");
}

// Listing and screenshots fall back to the offscreen platform; a window that cannot be shown is refused at once.
void tst_EditorHost::withoutWindowServer()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir dir;
    if (arguments.endsWith(QStringLiteral("--screenshot")))
        arguments << dir.filePath(QStringLiteral("dialog.png"));
    const Run run = runHost(arguments, environmentWithoutWindowServer());
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.err));
    QVERIFY2((run.out + run.err).contains(message), qPrintable(run.out + run.err));
}

QTEST_GUILESS_MAIN(tst_EditorHost)
#include "tst_editorhost.moc"
