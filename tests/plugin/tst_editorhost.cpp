// The stand-in host as a whole process: listing, opening headless, and its error exits.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "testtemporarydir.h"

#include <elf.h>
#include <sys/stat.h>

#include <csignal>
#include <cstring>

namespace {

// What one host process left behind, as filled in by runHost. The exit code stays -1 for a run
// that timed out or was ended by a signal, and since the tests compare it with 0, 1 or 2, such a
// run cannot pass for an orderly refusal.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// The host's environment as on a machine without a window server, without a chosen Qt platform and
// without Qt logging rules (the suite's silence the window platform's messages), with `display` as
// DISPLAY and `platform` as QT_QPA_PLATFORM where given.
QProcessEnvironment environmentWithoutWindowServer(const QString& display = QString(),
                                                   const QString& platform = QString())
{
    // Starts from the whole environment of the test, so that search paths, the home folder and the
    // like reach the host unchanged; what differs afterwards is just the four variables below.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing comes before inserting: a DISPLAY or platform inherited from the session must not
    // survive when the caller gives none, and a given one has to outlast the removal.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "QT_LOGGING_RULES"})
        environment.remove(QString::fromLatin1(name));
    // An empty argument means "leave the variable unset", not "set it to nothing". The row "no
    // display, xcb chosen: window" depends on this, as it expects the host to say that DISPLAY is
    // not set.
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    return environment;
}

// An X display that no server answers.
const char* const AbsentDisplay = ":4711";

// Runs the host to its end and collects what it printed. The arguments go to the process as a list
// without a shell between, so spaces need no quoting and an empty argument arrives as an empty
// argument, which the rows with an empty FILE or DIR need.
Run runHost(const QStringList& arguments,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VANTIX_EDITORHOST), arguments);
    Run run;
    // The limit of 60 seconds ends a host that waits for something, such as one that shows a
    // window where it should have refused. It is killed and waited for, so that no process
    // outlives the test. A host that could not be started takes this branch as well, because
    // waitForFinished returns false for it too.
    if (!process.waitForFinished(60000))
    {
        process.kill();
        process.waitForFinished();
        run.err = QStringLiteral("timed out");
        return run;
    }
    // After a crash QProcess gives no valid exit code, so the exit status is asked first and a
    // crash becomes -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// The share of a picture's pixels in the dark greys of the sample image's background (a gradient from
// about 0x20 to 0x50), alone or under the checkered overlay that marks what a teach region leaves out.
// Forms, tool bars and the placeholder logo of an empty view have next to none.
double sampleShare(const QImage& picture)
{
    // In Format_RGB32 each pixel is one QRgb, which the cast of the scan lines below relies on;
    // the picture file may hold another depth. A null picture stays null with a height of 0, so
    // the loops do nothing for it.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    qint64 dark = 0;
    for (int y = 0; y < image.height(); ++y)
    {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
        {
            const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            // Grey means that the three channels lie less than 12 apart; green then stands for the
            // brightness. A pixel of 0x30, 0x32, 0x35 has a spread of 5 and a green of 0x32, so it
            // counts; 0x20, 0x30, 0x60 has a spread of 64 and does not. The upper bound of 0x90
            // lies well above the gradient's 0x50 to leave room for the overlay.
            if (qMax(r, qMax(g, b)) - qMin(r, qMin(g, b)) < 12 && g >= 0x18 && g <= 0x90)
                ++dark;
        }
    }
    // A null picture would divide zero by zero, so it gets a share of 0. The area is multiplied as
    // double, which keeps a large picture from overflowing int.
    return image.isNull() ? 0.0 : double(dark) / (double(image.width()) * image.height());
}

// The names that the README's table of editors offers to --open: every name in its three columns.
QStringList readmeEditorNames()
{
    QFile readme(QStringLiteral(VANTIX_README));
    // A README that cannot be opened, or that lacks the table's header row, gives an empty list.
    // The caller's check of the number of names turns that into a failure.
    if (!readme.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString text = QString::fromUtf8(readme.readAll());
    // The table is found by the exact text of its header row. Whoever renames a column in the
    // README has to change this text as well.
    const int table = text.indexOf(QLatin1String("| module | editor class | tool |"));
    if (table < 0)
        return {};
    QStringList names;
    // Takes what stands between backticks, with colons allowed for qualified type names. Other
    // text in a cell is passed over, and a cell may yield several names.
    const QRegularExpression quoted(QStringLiteral("`([A-Za-z0-9:]+)`"));
    // The first two lines, the header row and the rule beneath it, are skipped. The first line
    // after them that does not start with a bar ends the table, so later tables of the README are
    // not read.
    for (const QString& row : text.mid(table).split(QLatin1Char('\n')).mid(2))
    {
        if (!row.startsWith(QLatin1Char('|')))
            break;
        // A row "| a | b | c |" splits into five parts: an empty one, the three cells and another
        // empty one. Hence the columns are at 1 to 3, and a row with fewer than five parts is
        // passed over.
        const QStringList cells = row.split(QLatin1Char('|'));
        if (cells.size() < 5)
            continue;
        for (const QString& cell : {cells.at(1), cells.at(2), cells.at(3)})
        {
            auto match = quoted.globalMatch(cell);
            while (match.hasNext())
                names << match.next().captured(1);
        }
    }
    return names;
}

// Splits into lines and drops the empty ones, wherever they stand: "a\n\nb\n" gives "a" and "b".
// The end of the last line therefore adds no entry, and counts of lines do not see blank lines in
// the host's output.
QStringList linesOf(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    lines.removeAll(QString());
    return lines;
}

// What is wrong with a run's standard error, empty for nothing: a run that succeeds prints nothing
// there, a failure one line of the host's own that matches `reason` and names no object address.
QString standardErrorFault(const Run& run, const QRegularExpression& reason)
{
    const QStringList lines = linesOf(run.err);
    // Exit code 0 selects the strict case. Any other code, the -1 of a crash or a timeout
    // included, goes on to the check for one message, where an empty standard error is a fault
    // too.
    if (run.exitCode == 0)
        return lines.isEmpty() ? QString() : QStringLiteral("a run that succeeds printed: ") + run.err;
    // Exactly one line is asked for, so a warning from a library before or after the host's
    // message is a fault even when the message itself is right. The last condition looks for a
    // lower-case hexadecimal number, the form in which an object's address would be printed.
    const bool told = lines.size() == 1 && lines.front().startsWith(QLatin1String("editorhost: "))
        && lines.front().contains(reason) && !lines.front().contains(QRegularExpression(QStringLiteral("0x[0-9a-f]")));
    return told ? QString()
                : QStringLiteral("expected one line \"editorhost: ...\" matching \"%1\", got: %2")
                      .arg(reason.pattern(), run.err);
}

// For a reason given as plain text: it is escaped first, so that brackets and full stops, as in
// (platform "offscreen"), match themselves instead of acting as parts of a pattern.
QString standardErrorFault(const Run& run, const QString& reason)
{
    return standardErrorFault(run, QRegularExpression(QRegularExpression::escape(reason)));
}

// Where the load segments of a shared object end in its file: as much of it as the dynamic loader maps.
qint64 loadSegmentsEnd(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The ELF header and the program headers are read from the first 64 KiB, so the file must be a
    // 64-bit ELF file whose program header table lies within that part. The structures are copied
    // out with memcpy because the buffer promises no alignment for them.
    const QByteArray start = file.read(64 * 1024);
    Elf64_Ehdr header;
    std::memcpy(&header, start.constData(), sizeof header);
    qint64 end = 0;
    for (int i = 0; i < header.e_phnum; ++i)
    {
        Elf64_Phdr segment;
        std::memcpy(&segment, start.constData() + header.e_phoff + i * sizeof segment, sizeof segment);
        // The size in the file counts, not the size in memory, since zero-initialised data takes
        // no room in the file. With segments at 0 of 0x1000 bytes and at 0x2000 of 0x500 bytes the
        // result is 0x2500; the maximum makes the order of the headers irrelevant.
        if (segment.p_type == PT_LOAD)
            end = qMax(end, qint64(segment.p_offset + segment.p_filesz));
    }
    return end;
}

const char* const moduleNames[] = {
    "ColorClassifierBasicEditor",
    "RegionFeatureExtractionEditor",
    "RegionSelectionEditor",
    "RegionMorphologyEditor",
    "CalibrationBasicEditor",
    "BarcodeReaderBasicEditor",
    "BarcodeReaderProEditor",
    "DataMatrixCodeReaderBasicEditor",
    "DataMatrixCodeReaderProEditor",
    "QRCodeReaderBasicEditor",
    "QRCodeReaderProEditor",
    "GeometricPatternMatchingBasicEditor",
    "GeometricPatternMatchingProEditor",
    "TemplateMatchingBasicEditor",
    "MeasurementsBasicEditor",
    "AbsoluteThresholdingBasicEditor",
    "AutoThresholdingBasicEditor",
    "RelativeThresholdingBasicEditor",
};

} // namespace

// Each test starts processes and judges them from outside, by exit code, output and files written.
// A slot whose name ends in _data supplies the rows for the slot of the same name. The tests pass
// no results to one another and make their own temporary folders, so one can be run alone.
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
    void damagedPluginCopies_data();
    void damagedPluginCopies();
    void withoutWindowServer_data();
    void withoutWindowServer();
    void opensEveryNameOfTheReadme();
    void picturesShowTheSampleImage_data();
    void picturesShowTheSampleImage();
    void flags_data();
    void flags();
    void printsNoQtNoise_data();
    void printsNoQtNoise();
    void languageOfOneRun();
    void signalsLeaveNoSettings_data();
    void signalsLeaveNoSettings();
    void mainJobChecksEveryEditor_data();
    void mainJobChecksEveryEditor();
};

void tst_EditorHost::listsTheRealPlugin()
{
    const Run run = runHost({QStringLiteral("--list")});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = linesOf(run.out);
    // This has to hold before the loop: a failing QCOMPARE leaves the function, so the index into
    // moduleNames cannot run past its 18 entries.
    QCOMPARE(lines.size(), 18);
    for (int i = 0; i < lines.size(); ++i)
    {
        // Each line has four fields parted by tabs: module, description, editor class and tool
        // type. The loop checks the last three by their prefixes.
        const QStringList fields = lines.at(i).split(QLatin1Char('\t'));
        QCOMPARE(fields.size(), 4);
        QCOMPARE(fields.at(0), QString::fromLatin1(moduleNames[i]));
        QVERIFY(fields.at(1).startsWith(QLatin1String("Editor for ")));
        QVERIFY(fields.at(2).startsWith(QLatin1String("Plugin::VantixLumetTroveCompanion::")));
        QVERIFY(fields.at(3).startsWith(QLatin1String("Plugin::VantixLumetTrove::")));
    }
    // One line is compared as a whole. It is a telling one, because its class
    // PatternMatchingEditor and its tool type PatternMatching cannot be worked out from the module
    // name GeometricPatternMatchingProEditor.
    QCOMPARE(lines.at(12),
             QStringLiteral("GeometricPatternMatchingProEditor\tEditor for Geometric Pattern Matching Pro\t"
                            "Plugin::VantixLumetTroveCompanion::PatternMatchingEditor\t"
                            "Plugin::VantixLumetTrove::PatternMatching"));
}

void tst_EditorHost::opensHeadless_data()
{
    QTest::addColumn<QStringList>("arguments");
    for (const char* name : moduleNames)
        QTest::newRow(name) << QStringList{QStringLiteral("--open"), QString::fromLatin1(name)};
    // Besides the module names of the loop, --open takes a tool type, written in full or without
    // its namespaces. The last row takes the way through QML instead.
    QTest::newRow("by tool type") << QStringList{QStringLiteral("--open"),
                                                 QStringLiteral("Plugin::VantixLumetTrove::ThresholdAuto")};
    QTest::newRow("by short tool type") << QStringList{QStringLiteral("--open"), QStringLiteral("RegionMorphology")};
    QTest::newRow("through QML") << QStringList{QStringLiteral("--open"), QStringLiteral("RegionSelectionEditor"),
                                                QStringLiteral("--qml")};
}

void tst_EditorHost::opensHeadless()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("dialog.png"));
    // The screenshot arguments are added to the fetched copy, so the rows need not name a file.
    // Asking for a picture is also what lets the run end by itself instead of showing a window.
    const Run run = runHost(arguments << QStringLiteral("--screenshot") << picture);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY(run.out.contains(QStringLiteral("screenshot saved")));
    // The picture is read back from the file, so the host's word that it was saved is not enough.
    // The least size below catches a dialog that was drawn collapsed or without its contents.
    const QImage image(picture);
    QVERIFY(!image.isNull());
    QVERIFY(image.width() >= 100 && image.height() >= 50);
}

void tst_EditorHost::failsClearly_data()
{
    // The rows keep just the path of this folder, and they run after this function has returned.
    // The folder must therefore live longer than a local variable would, and it is removed when
    // the test object is destroyed.
    auto* empty = new TestTemporaryDir;
    connect(this, &QObject::destroyed, [empty] { delete empty; });
    QTest::addColumn<QString>("display");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("reason"); // a regular expression; PICTURE is a file in a temporary folder
    // An empty display makes environmentWithoutWindowServer leave DISPLAY unset, while `absent`
    // names a display that no server answers.
    const QString none;
    const QString absent = QString::fromLatin1(AbsentDisplay);
    const QString fixtures = QStringLiteral(VANTIX_FIXTURE_DIR);
    const QString log = QStringLiteral("--log");
    auto open = [](const char* name, QStringList more = {}) {
        return QStringList{QStringLiteral("--open"), QString::fromLatin1(name)} + more;
    };
    auto list = [](QStringList more) { return QStringList{QStringLiteral("--list")} + more; };

    // The exit codes follow one rule throughout the rows: 1 for a command line that is refused as
    // such, 2 for one that is well formed but cannot be carried out, such as an unknown editor, an
    // unreadable file or a window that cannot be shown.
    QTest::newRow("no action") << none << QStringList{} << 1 << QStringLiteral("give either --list or --open");
    // Usage errors are told before a window platform starts: with the log printed, nothing of the
    // platform that the display names comes first.
    for (const QStringList& extra : {QStringList(), QStringList{log}})
    {
        // Every row below is added twice, with and without --log, so the name needs this part to
        // tell the two apart.
        const char* where = extra.isEmpty() ? "display not there" : "display not there, log printed";
        QTest::addRow("unknown language, %s", where)
            << absent << open("ThresholdAuto", QStringList{QStringLiteral("--language"), QStringLiteral("fr")} + extra)
            << 1 << QStringLiteral("--language takes one of zh, en, ja, ko, not \"fr\"");
        QTest::addRow("screenshot configuration without screenshot, %s", where)
            << absent
            << open("MeasurementsBasicEditor",
                    QStringList{QStringLiteral("--screenshot-configuration"), QStringLiteral("1")} + extra)
            << 1 << QStringLiteral("--screenshot-configuration sets up the editor for --screenshot FILE");
        // The option as written, whichever Qt takes or reads as letters.
        QTest::addRow("option of Qt that is not passed on, %s", where)
            << absent << list(QStringList{QStringLiteral("-display"), QStringLiteral(":97")} + extra) << 1
            << QStringLiteral("unknown option \"-display\" \\(");
        QTest::addRow("option name cut short, %s", where)
            << absent << list(QStringList{QStringLiteral("--plugin"), QStringLiteral("/nonexistent")} + extra) << 1
            << QStringLiteral("unknown option \"--plugin\"; perhaps --plugins \\(");
    }
    // Here -platform is given on the command line, not in the environment, and the message must
    // still name both the platform and the display that it tried.
    QTest::newRow("Qt's platform for a window, display not there")
        << absent << open("ThresholdAuto", {QStringLiteral("-platform"), QStringLiteral("xcb")}) << 2
        << QStringLiteral("the window platform \"xcb\" could not be started \\(DISPLAY is \":4711\"\\), so no "
                          "window can be shown");
    QTest::newRow("unknown name") << none << open("NoSuchEditor") << 2
                                  << QStringLiteral("unknown editor or tool type \"NoSuchEditor\"");
    QTest::newRow("unknown name, display not there")
        << absent << open("NoSuchEditor") << 2 << QStringLiteral("unknown editor or tool type \"NoSuchEditor\"");
    // The empty text has to be refused as a usage error, not treated as if --image had not been
    // given. The screenshot argument makes the test's last check count: no picture may appear.
    QTest::newRow("empty image file name")
        << none
        << open("ThresholdAuto",
                {QStringLiteral("--image"), QString(), QStringLiteral("--screenshot"), QStringLiteral("PICTURE.png")})
        << 1 << QStringLiteral("--image takes a FILE, not an empty text");
    QTest::newRow("empty plug-in folder name") << none << list({QStringLiteral("--plugins"), QString()}) << 1
                                               << QStringLiteral("--plugins takes a DIR, not an empty text");
    QTest::newRow("empty folder") << none << list({QStringLiteral("--plugins"), empty->path()}) << 2
                                  << QStringLiteral("yields no editors: no editor plug-in file found there");
    // The pattern ends in a full stop and the end of the line, so nothing may follow the reason,
    // for instance the same reason a second time.
    QTest::newRow("missing folder") << none << list({QStringLiteral("--plugins"), QStringLiteral("/nonexistent")}) << 2
                                    << QStringLiteral("yields no editors: Search path \"/nonexistent\" is neither a "
                                                      "folder nor a file\\.$");
    // The path given to --plugins is that of one file, not of a folder, so the reason is about
    // this file alone and not about its neighbours among the fixtures.
    QTest::newRow("plug-in file that cannot be used")
        << none << list({QStringLiteral("--plugins"), fixtures + QStringLiteral("/libFixture.DottedEditor.so")}) << 2
        << QStringLiteral("yields no editors: Cannot use the plug-in file \"[^\"]*/libFixture\\.DottedEditor\\.so\": "
                          "No valid factory name passed\\.$");
    QTest::newRow("broken files only") << none
                                       << list({QStringLiteral("--plugins"),
                                                fixtures + QStringLiteral("/libFixtureWrongVersionEditor.so")})
                                       << 2 << QStringLiteral("interface version is 3, expected 2");
    QTest::newRow("unreadable image") << none
                                      << open("RegionSelectionEditor",
                                              {QStringLiteral("--image"),
                                               fixtures + QStringLiteral("/libNotALibraryEditor.so")})
                                      << 2 << QStringLiteral("cannot read the image file");
    // The broken picture is written by failsClearly before the run. The \S after the colon asks
    // for some reason without fixing its words, which come from the image reader.
    QTest::newRow("broken PNG") << none
                                << open("ThresholdAuto",
                                        {QStringLiteral("--image"), QStringLiteral("PICTURE-broken.png"),
                                         QStringLiteral("--screenshot"), QStringLiteral("PICTURE.png")})
                                << 2 << QStringLiteral("cannot read the image file \"PICTURE-broken\\.png\": \\S");
    // The folder PICTURE-missing is not created by the test, so the path is well formed and it is
    // the saving that fails, which gives 2 and not 1.
    QTest::newRow("screenshot that cannot be saved")
        << none << open("ThresholdAuto", {QStringLiteral("--screenshot"), QStringLiteral("PICTURE-missing/dialog.png")})
        << 2 << QStringLiteral("cannot save the screenshot to \"PICTURE-missing/dialog\\.png\": \\S");
    // The library loads and the failure comes when the editor is built; the text of that failure
    // has to reach the user. The folder holds broken fixtures as well, yet the one-line rule of
    // standardErrorFault means that they may not be reported here.
    QTest::newRow("throwing constructor") << none << open("ThrowingEditor", {QStringLiteral("--plugins"), fixtures})
                                          << 2 << QStringLiteral("Fixture editor refuses to be built\\.");
    QTest::newRow("object that is no editor")
        << none << open("DisguisedEditor", {QStringLiteral("--plugins"), fixtures}) << 2
        << QStringLiteral("Failed to create node editor with given type info\\.");
}

// Every failure is told in one line of the host's own, with its reason, and nothing else on standard
// error: no log record, no message of libpng or of the window platform.
void tst_EditorHost::failsClearly()
{
    QFETCH(QString, display);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString pictures = dir.filePath(QStringLiteral("PICTURE"));
    // Each PICTURE becomes a path in the temporary folder, also inside a longer argument:
    // PICTURE-missing/dialog.png turns into the folder's path, then /PICTURE-missing/dialog.png.
    for (QString& argument : arguments)
        argument.replace(QLatin1String("PICTURE"), pictures);
    // The same path goes into a regular expression here, so it is escaped; otherwise a full stop
    // or another special character in the temporary path would not be taken literally.
    reason.replace(QLatin1String("PICTURE"), QRegularExpression::escape(pictures));
    // A PNG file that ends inside its image data.
    QFile sample(QStringLiteral(VANTIX_SAMPLE_IMAGE));
    QFile broken(pictures + QStringLiteral("-broken.png"));
    QVERIFY(sample.open(QIODevice::ReadOnly) && broken.open(QIODevice::WriteOnly));
    // The first 2000 bytes keep the PNG signature, so the file is recognised as a PNG and fails
    // while it is decoded. It is closed before the host starts, since buffered bytes would
    // otherwise not be in the file yet.
    broken.write(sample.read(2000));
    broken.close();

    const Run run = runHost(arguments, environmentWithoutWindowServer(display));
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.err));
    const QString fault = standardErrorFault(run, QRegularExpression(reason));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // A refused run must not leave a picture behind, not even an empty one. For rows that ask for
    // no picture this holds anyway.
    QVERIFY(!QFile::exists(pictures + QStringLiteral(".png")));
}

// A folder of fixtures, most of them broken: the host lists what loaded and names what did not.
void tst_EditorHost::fixtureFolder()
{
    const Run run =
        runHost({QStringLiteral("--list"), QStringLiteral("--plugins"), QStringLiteral(VANTIX_FIXTURE_DIR)});
    // Files that fail to load do not spoil the run as long as some editor is found. Compare the
    // rows "broken files only" and "plug-in file that cannot be used" of failsClearly, where
    // nothing is left to list and the code is 2.
    QCOMPARE(run.exitCode, 0);
    QStringList names;
    for (const QString& line : linesOf(run.out))
        names << line.section(QLatin1Char('\t'), 0, 0);
    QCOMPARE(names,
             (QStringList{QStringLiteral("GoodEditor"), QStringLiteral("SecondEditor"),
                          QStringLiteral("DisguisedEditor"), QStringLiteral("ThrowingEditor")}));
    // standardErrorFault is not used here, because this is a run that succeeds and still has
    // something to say on standard error. The helper library must not be named there: it is not an
    // editor plug-in that failed.
    QVERIFY(run.err.contains(QStringLiteral("No valid factory name passed.")));
    QVERIFY(run.err.contains(QStringLiteral("libNotALibraryEditor.so")));
    QVERIFY(!run.err.contains(QStringLiteral("libFixtureHelper.so")));
}

void tst_EditorHost::damagedPluginCopies_data()
{
    QTest::addColumn<bool>("beside"); // the plug-in itself is in the folder too
    QTest::addColumn<QList<qint64>>("lengths"); // of the cut copies; -1: where its load segments end
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("editors");
    // 18 editors, not more, although the folder also holds damaged copies: a copy adds a line to
    // standard error and nothing to the list. With the copies alone nothing is left to list, and
    // the run fails with 2.
    QTest::newRow("cut copies beside the plug-in") << true << QList<qint64>{2048, 20480, 102400, 1048576} << 0 << 18;
    QTest::newRow("cut copies alone") << false << QList<qint64>{2048, 1048576} << 2 << 0;
    // What the dynamic loader maps is whole; the section headers, which a sanitizer's symbolizer reads
    // when it reports, are not.
    QTest::newRow("cut after its load segments") << true << QList<qint64>{-1} << 0 << 18;
}

// Copies of the plug-in cut short, as a failed copy or download leaves them, are each named with the
// reason; the plug-in beside them is listed.
void tst_EditorHost::damagedPluginCopies()
{
    QFETCH(bool, beside);
    QFETCH(QList<qint64>, lengths);
    QFETCH(int, exitCode);
    QFETCH(int, editors);
    const QString pluginFile = QStringLiteral(VANTIX_PLUGIN_FILE);
    const qint64 loadEnd = loadSegmentsEnd(pluginFile);
    // The lower bound is the largest fixed length of the rows, 1048576, so each of those cuts
    // falls inside the load segments and the expected message about them is right. The upper bound
    // makes sure that a cut at the end of the segments does take something away. The -1 of an
    // unreadable file fails here too.
    QVERIFY(loadEnd > 1024 * 1024 && loadEnd < QFileInfo(pluginFile).size());
    QTemporaryDir dir;
    // A link is enough, as the plug-in is just read. It has a name of the same shape as the cut
    // copies, and the list of 18 editors has to come from it.
    if (beside)
        QVERIFY(QFile::link(pluginFile, dir.filePath(QStringLiteral("libVantixLumetTroveEditor.so"))));
    QStringList reasons;
    for (qint64 length : lengths)
    {
        // The section headers end the file.
        const QString what = length < 0
            ? QStringLiteral("section headers reach to byte %1").arg(QFileInfo(pluginFile).size())
            : QStringLiteral("load segments reach to byte %1").arg(loadEnd);
        // The marker -1 is replaced after the text above has been chosen by it. From here on the
        // length is a real number of bytes, used for the file name, the copy and the message
        // alike.
        if (length < 0)
            length = loadEnd;
        QFile plugin(pluginFile);
        QFile cut(dir.filePath(QStringLiteral("libCut%1Editor.so").arg(length)));
        QVERIFY(plugin.open(QIODevice::ReadOnly) && cut.open(QIODevice::WriteOnly));
        // Comparing with the length also catches a plug-in shorter than the cut. The copy is
        // closed at the end of each round, so it is complete on disk before the host reads the
        // folder.
        QCOMPARE(cut.write(plugin.read(length)), length);
        reasons << QStringLiteral("Cannot load plug-in file \"%1\": it is cut short: it ends at byte %2, but its %3.")
                       .arg(cut.fileName())
                       .arg(length)
                       .arg(what);
    }

    // The messages are the same up to the number in the file name, so sorting them sorts the files
    // as text, not as numbers: for the four cuts of the first row that gives 102400, 1048576,
    // 20480, 2048, because "0" sorts before the "E" of "Editor".
    reasons.sort(); // the order of the file names
    const Run run = runHost({QStringLiteral("--list"), QStringLiteral("--plugins"), dir.path()});
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.err));
    QCOMPARE(linesOf(run.out).size(), editors);
    // The same reasons are told in two forms. If editors were found, each damaged file gets a line
    // of its own; if none was, all reasons are joined by spaces into the single line that says the
    // folder yields nothing.
    if (editors > 0)
    {
        QStringList told;
        for (const QString& reason : reasons)
            told << QStringLiteral("editorhost: ") + reason;
        QCOMPARE(linesOf(run.err), told);
    }
    else
    {
        QCOMPARE(linesOf(run.err),
                 QStringList{QStringLiteral("editorhost: the plug-in folder \"%1\" yields no editors: %2")
                                 .arg(dir.path(), reasons.join(QLatin1Char(' ')))});
    }
}

void tst_EditorHost::withoutWindowServer_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const QStringList list{QStringLiteral("--list")};
    // The file name after --screenshot is left open on purpose: the folder for it exists only
    // while a row runs, so withoutWindowServer adds it. That is why these arguments have to stand
    // last.
    const QStringList screenshot{QStringLiteral("--open"), QStringLiteral("ThresholdAuto"),
                                 QStringLiteral("--screenshot")};
    const QStringList window{QStringLiteral("--open"), QStringLiteral("ThresholdAuto")};
    // The tabs on both sides pin this to one whole field of the list, so it is found exactly once.
    const QString listed = QStringLiteral("\tEditor for Region Selection\t");
    const QString saved = QStringLiteral("screenshot saved");
    const QString display = QString::fromLatin1(AbsentDisplay);
    const QString xcb = QStringLiteral("xcb");
    QTest::newRow("list") << QString() << QString() << list << 0 << listed;
    QTest::newRow("screenshot") << QString() << QString() << screenshot << 0 << saved;
    // With neither a display nor a platform set, the host runs on the offscreen platform, which
    // could open a window that nobody sees. It has to refuse instead of waiting unseen.
    QTest::newRow("window") << QString() << QString() << window << 2
                            << QStringLiteral("no window server is available (platform \"offscreen\"), so no window "
                                              "can be shown");
    QTest::newRow("absent display: list") << display << QString() << list << 0 << listed;
    QTest::newRow("absent display: screenshot") << display << QString() << screenshot << 0 << saved;
    // With the log printed, a run that took the window platform would show its messages.
    QTest::newRow("absent display, log printed: list")
        << display << QString() << QStringList{QStringLiteral("--list"), QStringLiteral("--log")} << 0 << listed;
    QTest::newRow("absent display, log printed: screenshot")
        << display << QString() << QStringList{QStringLiteral("--log")} + screenshot << 0 << saved;
    QTest::newRow("absent display: help") << display << QString() << QStringList{QStringLiteral("--help")} << 0
                                          << QStringLiteral("--screenshot-configuration <N>");
    QTest::newRow("absent display: help with Qt's options")
        << display << QString() << QStringList{QStringLiteral("--help-all")} << 0
        << QStringLiteral("--qwindowtitle <TITLE>");
    // Three spellings of one choice: one dash, two dashes, and the value joined by an equals sign.
    // They are put before the other arguments, and none of them may make a list or a screenshot
    // fail for want of a display.
    for (const QStringList& platform :
         {QStringList{QStringLiteral("-platform"), xcb}, QStringList{QStringLiteral("--platform"), xcb},
          QStringList{QStringLiteral("--platform=xcb")}})
    {
        const QByteArray given = platform.join(QLatin1Char(' ')).toLatin1();
        QTest::addRow("absent display, %s: list", given.constData())
            << display << QString() << platform + list << 0 << listed;
        QTest::addRow("absent display, %s: screenshot", given.constData())
            << display << QString() << platform + screenshot << 0 << saved;
    }
    QTest::newRow("absent display, -platform offscreen: window")
        << display << QString() << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")} + window << 2
        << QStringLiteral("no window server is available (platform \"offscreen\"), so no window can be shown");
    QTest::newRow("absent display: usage error")
        << display << QString() << QStringList() << 1 << QStringLiteral("give either --list or --open NAME");
    QTest::newRow("absent display: window")
        << display << QString() << window << 2
        << QStringLiteral("the window platform \"xcb\" could not be started (DISPLAY is \"%1\"), so no window can "
                          "be shown")
               .arg(display);
    // Now the platform comes from QT_QPA_PLATFORM instead of an argument. Lists and screenshots
    // pass as before, while a window fails with the name of the chosen platform.
    QTest::newRow("absent display, xcb chosen: list") << display << xcb << list << 0 << listed;
    QTest::newRow("absent display, xcb chosen: screenshot") << display << xcb << screenshot << 0 << saved;
    QTest::newRow("absent display, xcb chosen: window")
        << display << xcb << window << 2 << QStringLiteral("the window platform \"xcb\" could not be started");
    QTest::newRow("no display, xcb chosen: window")
        << QString() << xcb << window << 2
        << QStringLiteral("the window platform \"xcb\" could not be started (DISPLAY is not set)");
}

// Runs that need no window use the offscreen platform whatever the environment says; a window that cannot
// be shown is refused at once, with one message.
void tst_EditorHost::withoutWindowServer()
{
    QFETCH(QString, display);
    QFETCH(QString, platform);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // Completes the rows that end in an open --screenshot; the others run as they are.
    if (arguments.endsWith(QStringLiteral("--screenshot")))
        arguments << dir.filePath(QStringLiteral("dialog.png"));
    const Run run = runHost(arguments, environmentWithoutWindowServer(display, platform));
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.err));
    // Output and standard error are searched together, since the message of a good run is on the
    // one and that of a refusal on the other. A count of one also fails a message that is told
    // twice; standardErrorFault then checks that it stands where it belongs.
    QCOMPARE((run.out + run.err).count(message), 1);
    const QString fault = standardErrorFault(run, message);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Every name in the README's table of editors opens an editor.
void tst_EditorHost::opensEveryNameOfTheReadme()
{
    const QStringList names = readmeEditorNames();
    // Three names at least for each of the 18 editors. Without this bound, a README that was moved
    // or whose table was renamed would give an empty list, and the loop would pass without having
    // opened anything.
    QVERIFY2(names.size() >= 3 * 18, qPrintable(names.join(QLatin1Char(' '))));
    QTemporaryDir dir;
    for (const QString& name : names)
    {
        // The runs overwrite one and the same picture, as only the exit code is judged here; what
        // pictures show is the matter of other tests.
        const Run run = runHost({QStringLiteral("--open"), name, QStringLiteral("--screenshot"),
                                 dir.filePath(QStringLiteral("dialog.png"))});
        QVERIFY2(run.exitCode == 0, qPrintable(name + QStringLiteral(": ") + run.err));
    }
}

void tst_EditorHost::picturesShowTheSampleImage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("showsSample");
    const QString sample = QStringLiteral(VANTIX_SAMPLE_IMAGE);
    for (const char* name :
         {"ColorClassifierBasicEditor", "GeometricPatternMatchingBasicEditor", "GeometricPatternMatchingProEditor",
          "TemplateMatchingBasicEditor", "MeasurementsBasicEditor"})
        QTest::newRow(name) << QStringList{QStringLiteral("--open"), QString::fromLatin1(name),
                                           QStringLiteral("--image"), sample}
                            << true;
    // This editor is pictured in screenshot configuration 1, with the teach inputs taken from the
    // image by --taught; the plain rows above need neither.
    QTest::newRow("calibration step 2") << QStringList{QStringLiteral("--open"),
                                                       QStringLiteral("CalibrationBasicEditor"),
                                                       QStringLiteral("--image"),
                                                       sample,
                                                       QStringLiteral("--taught"),
                                                       QStringLiteral("--screenshot-configuration"),
                                                       QStringLiteral("1")}
                                        << true;
    // The last two rows must stay below the threshold. They show that the measure tells pictures
    // apart: one editor has a view but gets no image, the other gets the image but has no view to
    // show it.
    QTest::newRow("no image: placeholder")
        << QStringList{QStringLiteral("--open"), QStringLiteral("TemplateMatchingBasicEditor")} << false;
    QTest::newRow("no image view") << QStringList{QStringLiteral("--open"), QStringLiteral("RegionSelectionEditor"),
                                                  QStringLiteral("--image"), sample}
                                   << false;
}

// The main job's pictures of the editors with an image view show the sample image they were given.
void tst_EditorHost::picturesShowTheSampleImage()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, showsSample);
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("dialog.png"));
    const Run run = runHost(arguments << QStringLiteral("--screenshot") << picture);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const double share = sampleShare(QImage(picture));
    // The threshold is 8 percent, checked in both directions. In a picture of 800 by 600 pixels,
    // which has 480000 in all, more than 38400 dark greys are needed to count as showing the
    // sample. The share is printed on failure, so that one sees how close it was.
    QVERIFY2((share > 0.08) == showsSample, qPrintable(QStringLiteral("share of the sample's greys: %1").arg(share)));
}

void tst_EditorHost::flags_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("pictureFormat"); // of the file PICTURE: empty for none
    // The version macro is a string literal that the compiler joins to the text before it, so it
    // must be defined with its quotation marks.
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0
                             << QStringLiteral("editorhost " VANTIX_VERSION) << QByteArray();
    QTest::newRow("editor without screenshot configurations")
        << QStringList{QStringLiteral("--open"),
                       QStringLiteral("RegionSelectionEditor"),
                       QStringLiteral("--screenshot-configuration"),
                       QStringLiteral("0"),
                       QStringLiteral("--screenshot"),
                       QStringLiteral("PICTURE.png")}
        << 2 << QStringLiteral("has no screenshot configurations; no picture is taken.") << QByteArray();
    // The option is well formed and the editor does have configurations; only the number is not
    // among them. That is found out with the editor at hand, hence 2, and the picture must not be
    // taken in some other state.
    QTest::newRow("screenshot configuration out of range")
        << QStringList{QStringLiteral("--open"),
                       QStringLiteral("MeasurementsBasicEditor"),
                       QStringLiteral("--screenshot-configuration"),
                       QStringLiteral("5"),
                       QStringLiteral("--screenshot"),
                       QStringLiteral("PICTURE.png")}
        << 2 << QStringLiteral("has no screenshot configuration 5; no picture is taken.") << QByteArray();
    QTest::newRow("screenshot configuration") << QStringList{QStringLiteral("--open"),
                                                             QStringLiteral("MeasurementsBasicEditor"),
                                                             QStringLiteral("--screenshot-configuration"),
                                                             QStringLiteral("1"),
                                                             QStringLiteral("--screenshot"),
                                                             QStringLiteral("PICTURE.png")}
                                              << 0 << QStringLiteral("screenshot saved") << QByteArray("png");
    QTest::newRow("screenshot configuration without screenshot")
        << QStringList{QStringLiteral("--open"), QStringLiteral("MeasurementsBasicEditor"),
                       QStringLiteral("--screenshot-configuration"), QStringLiteral("1")}
        << 1 << QStringLiteral("--screenshot-configuration sets up the editor for --screenshot FILE") << QByteArray();
    QTest::newRow("taught without image")
        << QStringList{QStringLiteral("--open"), QStringLiteral("CalibrationBasicEditor"), QStringLiteral("--taught"),
                       QStringLiteral("--screenshot"), QStringLiteral("PICTURE.png")}
        << 1 << QStringLiteral("--taught takes the teach inputs from the --image FILE") << QByteArray();
    QTest::newRow("jpg picture") << QStringList{QStringLiteral("--open"), QStringLiteral("ThresholdAuto"),
                                                QStringLiteral("--screenshot"), QStringLiteral("PICTURE.jpg")}
                                 << 0 << QStringLiteral("screenshot saved") << QByteArray("jpeg");
    QTest::newRow("bmp picture, suffix in capitals")
        << QStringList{QStringLiteral("--open"), QStringLiteral("ThresholdAuto"), QStringLiteral("--screenshot"),
                       QStringLiteral("PICTURE.BMP")}
        << 0 << QStringLiteral("screenshot saved") << QByteArray("bmp");
    // An unknown suffix and a missing one are refused alike, with the list of formats, as errors
    // of the command line. No file may be written under the name that was asked for.
    QTest::newRow("picture of an unknown format")
        << QStringList{QStringLiteral("--open"), QStringLiteral("ThresholdAuto"), QStringLiteral("--screenshot"),
                       QStringLiteral("PICTURE.xyz")}
        << 1 << QStringLiteral("its suffix names the format, one of") << QByteArray();
    QTest::newRow("picture without suffix")
        << QStringList{QStringLiteral("--open"), QStringLiteral("ThresholdAuto"), QStringLiteral("--screenshot"),
                       QStringLiteral("PICTURE")}
        << 1 << QStringLiteral("its suffix names the format, one of") << QByteArray();
    QTest::newRow("unknown language") << QStringList{QStringLiteral("--list"), QStringLiteral("--language"),
                                                     QStringLiteral("fr")}
                                      << 1 << QStringLiteral("--language takes one of zh, en, ja, ko, not \"fr\"")
                                      << QByteArray();
    // That this is said once is checked by the count in flags, where a repeated message gives 2
    // instead of 1.
    QTest::newRow("missing plug-in folder, said once")
        << QStringList{QStringLiteral("--list"), QStringLiteral("--plugins"), QStringLiteral("/nonexistent")} << 2
        << QStringLiteral("Search path \"/nonexistent\" is neither a folder nor a file.") << QByteArray();
    QTest::newRow("Qt option passed on") << QStringList{QStringLiteral("--open"), QStringLiteral("ThresholdAuto"),
                                                        QStringLiteral("-reverse"), QStringLiteral("--screenshot"),
                                                        QStringLiteral("PICTURE.png")}
                                         << 0 << QStringLiteral("screenshot saved") << QByteArray("png");
    QTest::newRow("Qt option without its value")
        << QStringList{QStringLiteral("--list"), QStringLiteral("-platform")} << 1
        << QStringLiteral("missing value after '-platform'") << QByteArray();
    QTest::newRow("argument that means nothing") << QStringList{QStringLiteral("--list"), QStringLiteral("extra")} << 1
                                                 << QStringLiteral("unexpected argument \"extra\"") << QByteArray();
    QTest::newRow("image that is a folder")
        << QStringList{QStringLiteral("--open"), QStringLiteral("ThresholdAuto"), QStringLiteral("--image"),
                       QStringLiteral(VANTIX_FIXTURE_DIR)}
        << 2
        << QStringLiteral("cannot read the image file \"" VANTIX_FIXTURE_DIR "\": it is a folder, not an image file")
        << QByteArray();
    QTest::newRow("screenshot that cannot be saved")
        << QStringList{QStringLiteral("--open"), QStringLiteral("ThresholdAuto"), QStringLiteral("--screenshot"),
                       QStringLiteral("PICTURE-missing/dialog.png")}
        << 2 << QStringLiteral("cannot save the screenshot to") << QByteArray();
}

// Each flag does what it says or is refused with one clear message; a refused picture is not written.
void tst_EditorHost::flags()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(QByteArray, pictureFormat);
    QTemporaryDir dir;
    QString picture;
    for (QString& argument : arguments)
    {
        // The variable keeps the full path for the checks after the run, and stays empty for rows
        // that ask for no picture. Unlike in failsClearly, just arguments that begin with PICTURE
        // are replaced.
        if (argument.startsWith(QLatin1String("PICTURE")))
            argument = picture = dir.filePath(argument);
    }
    const Run run = runHost(arguments);
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.out + run.err));
    QCOMPARE((run.out + run.err).count(message), 1);
    const QString fault = standardErrorFault(run, message);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    if (pictureFormat.isEmpty())
    {
        // Where no format is expected, either no picture was asked for or the file must be absent.
        // This also covers the runs that are refused after the editor was opened.
        QVERIFY(picture.isEmpty() || !QFile::exists(picture));
    }
    else
    {
        // The format is found by reading the file, and the picture is decoded as well. A PNG saved
        // under the name PICTURE.jpg would thus be reported as png and fail.
        QImageReader reader(picture);
        QCOMPARE(reader.format(), pictureFormat);
        QVERIFY(!reader.read().isNull());
    }
}

void tst_EditorHost::printsNoQtNoise_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("list") << QStringList{QStringLiteral("--list")};
    QTest::newRow("screenshot") << QStringList{QStringLiteral("--open"), QStringLiteral("RegionSelectionEditor"),
                                               QStringLiteral("--screenshot"), QStringLiteral("PICTURE.png")};
    QTest::newRow("screenshot through QML")
        << QStringList{QStringLiteral("--open"), QStringLiteral("ThresholdAuto"), QStringLiteral("--qml"),
                       QStringLiteral("--screenshot"), QStringLiteral("PICTURE.png")};
}

// A run that goes well prints nothing on standard error, also where Qt has something to say about the
// session (no XDG_RUNTIME_DIR) or the offscreen platform (no window size hints).
void tst_EditorHost::printsNoQtNoise()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    for (QString& argument : arguments)
    {
        if (argument.startsWith(QLatin1String("PICTURE")))
            argument = dir.filePath(argument);
    }
    QProcessEnvironment environment = environmentWithoutWindowServer();
    // Without this variable Qt has a remark to make about the runtime folder. Removing it makes
    // the test provoke that message on any machine, also where the session sets it.
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    const Run run = runHost(arguments, environment);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // The raw text is compared, which is stricter than standardErrorFault: a single blank line
    // already fails here.
    QCOMPARE(run.err, QString());
}

// --language runs the editors in that language with settings of the run's own: the user's settings file
// neither decides the language nor changes.
void tst_EditorHost::languageOfOneRun()
{
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Corvane")));
    const QString userSettings = home.filePath(QStringLiteral("Corvane/Global.conf"));
    // The user's language is Korean. It differs from the Japanese and English asked for later, so
    // a run that followed this file instead of its option would show.
    const QByteArray userText = "[General]\nLanguage=ko\n";
    {
        // The inner block closes the file, so its text is on disk before the first run reads it.
        QFile file(userSettings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(userText);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt looks for a user's settings below XDG_CONFIG_HOME, so the runs find the file written
    // above and the real settings of whoever runs the tests stay out of it.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());

    auto picture = [&](const QStringList& language) {
        // The arguments become part of the name, so the runs do not overwrite each other: no
        // language gives dialog.png, Korean gives dialog--languageko.png.
        const QString file = home.filePath(QStringLiteral("dialog%1.png").arg(language.join(QString())));
        const Run run = runHost(QStringList{QStringLiteral("--open"), QStringLiteral("AutoThresholdingBasicEditor"),
                                            QStringLiteral("--screenshot"), file}
                                    + language,
                                environment);
        // A failed run gives a null picture, which is caught below before anything is compared.
        return run.exitCode == 0 ? QImage(file) : QImage();
    };
    const QImage user = picture({});
    const QImage korean = picture({QStringLiteral("--language"), QStringLiteral("ko")});
    const QImage japanese = picture({QStringLiteral("--language"), QStringLiteral("ja")});
    const QImage english = picture({QStringLiteral("--language"), QStringLiteral("en")});
    // This check has to come first, because two null pictures are equal and the comparison of the
    // Korean ones would then pass with nothing to show.
    QVERIFY(!user.isNull() && !korean.isNull() && !japanese.isNull() && !english.isNull());
    // The run without the option follows the user's file, so it must look just like the one told
    // to use Korean. The other two must differ from it although the file still says ko.
    QCOMPARE(korean, user);
    QVERIFY(japanese != user);
    QVERIFY(english != user && english != japanese);

    QFile file(userSettings);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared byte for byte, so even a rewrite with the same meaning but another layout fails.
    // The folder listing then shows that no second file was left beside it.
    QCOMPARE(file.readAll(), userText);
    QCOMPARE(QDir(home.filePath(QStringLiteral("Corvane"))).entryList(QDir::Files),
             QStringList{QStringLiteral("Global.conf")});
}

void tst_EditorHost::signalsLeaveNoSettings_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

// A run in a language of its own that a signal ends (Ctrl-C, kill, a closed terminal) leaves no
// settings folder behind, and still ends by that signal.
void tst_EditorHost::signalsLeaveNoSettings()
{
    QFETCH(int, signal);
    QTemporaryDir temporary;
    // Nobody writes to the pipe: the run waits for its image, inside the host, until the signal comes.
    const QString image = temporary.filePath(QStringLiteral("image.fifo"));
    // Opening a named pipe for reading blocks until somebody opens it for writing. This holds the
    // host at a known point without any guess about timing.
    QCOMPARE(mkfifo(QFile::encodeName(image).constData(), 0600), 0);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The run makes its settings folder among the temporary files. Pointing TMPDIR to the test's
    // own folder lets the test watch it come and go, undisturbed by other runs on the machine.
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    {
        // A signal this test ignores, the host would ignore too.
        struct sigaction inherited;
        // An ignored signal stays ignored across fork and exec, as under nohup for SIGHUP, whereas
        // a handler is reset to the default. So only the ignored case needs a change, and the old
        // action is kept to be put back.
        sigaction(signal, nullptr, &inherited);
        if (inherited.sa_handler == SIG_IGN)
            std::signal(signal, SIG_DFL);
        process.start(QStringLiteral(VANTIX_EDITORHOST),
                      {QStringLiteral("--open"), QStringLiteral("ThresholdAuto"), QStringLiteral("--language"),
                       QStringLiteral("ja"), QStringLiteral("--image"), image, QStringLiteral("--screenshot"),
                       temporary.filePath(QStringLiteral("dialog.png"))});
        // The old action may return only after the host has started; put back earlier, the new
        // process could still inherit it.
        QVERIFY(process.waitForStarted());
        sigaction(signal, &inherited, nullptr);
    }
    const QDir folder(temporary.path());
    const QStringList runSettings{QStringLiteral("editorhost-*")};
    // Waits until the settings folder and the file in it exist. A signal sent sooner might meet a
    // host with nothing to clean up, and the test would prove nothing. The first entry is taken
    // after the check that there is one, which the order of the && ensures.
    QTRY_VERIFY_WITH_TIMEOUT(!folder.entryList(runSettings, QDir::Dirs).isEmpty()
                                 && QFile::exists(folder.filePath(folder.entryList(runSettings, QDir::Dirs).constFirst()
                                                                  + QStringLiteral("/Corvane/Global.conf"))),
                             30000);

    QCOMPARE(kill(pid_t(process.processId()), signal), 0);
    QVERIFY(process.waitForFinished(30000));
    // QProcess reports the end by a signal as a crash. A host that cleaned up and then left
    // through an ordinary exit would give NormalExit and fail here, because its caller could not
    // tell that it was interrupted.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    // Hidden folders are searched too, so a settings folder cannot escape notice by its
    // attributes.
    QCOMPARE(folder.entryList(runSettings, QDir::Dirs | QDir::Hidden), QStringList());
}

void tst_EditorHost::mainJobChecksEveryEditor_data()
{
    QTest::addColumn<QString>("unlisted"); // a module that the host does not list
    QTest::addColumn<QString>("withoutPicture"); // a module whose run saves no picture
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("failed"); // the last line of the summary
    QTest::newRow("every editor listed and pictured") << QString() << QString() << 0 << "  failed: nothing";
    QTest::newRow("an editor not listed")
        << "RegionSelectionEditor" << QString() << 1 << "  failed: list (not listed: RegionSelectionEditor)";
    QTest::newRow("an editor without its picture")
        << QString() << "RegionMorphologyEditor" << 1 << "  failed: RegionMorphologyEditor (no picture)";
}

// The main job on a tree of its own whose host lists and saves pictures as told: it fails when the host
// leaves out an editor of the plug-in's description or a picture, and its summary says so on standard
// output.
void tst_EditorHost::mainJobChecksEveryEditor()
{
    QFETCH(QString, unlisted);
    QFETCH(QString, withoutPicture);
    QFETCH(int, exitCode);
    QFETCH(QString, failed);
    QTemporaryDir root;
    const QDir tree(root.path());
    // The real script and the real description of the plug-in are copied to the same relative
    // places, so the job under test is the one in the source tree while its host is a substitute.
    // The folders are made first, as QFile::copy does not create them.
    for (const char* file :
         {"scripts/run-main.sh", "src/lumets/vantixlumettroveeditor/vantixlumettroveeditor_info.json.in"})
    {
        const QString target = tree.filePath(QString::fromLatin1(file));
        QVERIFY(tree.mkpath(QFileInfo(target).path()));
        QVERIFY(QFile::copy(QStringLiteral(VANTIX_SOURCE_DIR "/") + QString::fromLatin1(file), target));
    }
    QString listed;
    for (const char* name : moduleNames)
    {
        // An empty name equals no module, so in the rows without an unlisted editor all of them
        // are listed. Both %1 in the text are filled by the one argument.
        if (unlisted != QLatin1String(name))
            listed += QStringLiteral("%1\tEditor for %1\tPlugin::Editor\tPlugin::Tool\n").arg(QLatin1String(name));
    }
    QFile host(tree.filePath(QStringLiteral("host.sh")));
    QVERIFY(host.open(QIODevice::WriteOnly));
    // The script answers --list with the prepared lines, each of which ends in a newline, so the
    // closing EOF stands at the start of its line. Otherwise it keeps the editor's name before the
    // loop shifts the arguments away and picks up the file after --screenshot. It claims
    // "screenshot saved" even for the editor whose picture it leaves out, so the job has to look
    // for the file and not trust the message.
    host.write(QStringLiteral("#!/bin/sh\n"
                              "if [ \"$1\" = --list ]; then\n"
                              "    cat <<'EOF'\n%1EOF\n"
                              "    exit 0\n"
                              "fi\n"
                              "name=$2\n"
                              "while [ $# -gt 0 ]; do [ \"$1\" = --screenshot ] && picture=$2; shift; done\n"
                              "[ \"$name\" = '%2' ] || echo picture >\"$picture\"\n"
                              "echo \"screenshot saved: $picture\"\n")
                   .arg(listed, withoutPicture)
                   .toUtf8());
    // Closed before it is used: the text has to be on disk, and Linux refuses to execute a file
    // that is still open for writing.
    host.close();
    QVERIFY(host.setPermissions(host.permissions() | QFileDevice::ExeOwner));
    QFile project(tree.filePath(QStringLiteral("CMakeLists.txt")));
    QVERIFY(project.open(QIODevice::WriteOnly));
    // Stands in for the real project with a target of the same name, which puts the script where a
    // build would put the host. NONE means that no language is enabled, so this needs no compiler.
    project.write(
        "cmake_minimum_required(VERSION 3.13)\n"
        "project(StandInHost NONE)\n"
        "add_custom_target(editorhost\n"
        "    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/host.sh ${CMAKE_BINARY_DIR}/bin/editorhost)\n");
    project.close();

    QProcess job;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VANTIX_JOBS"), QStringLiteral("1"));
    job.setProcessEnvironment(environment);
    job.start(QStringLiteral("bash"), {tree.filePath(QStringLiteral("scripts/run-main.sh"))});
    QVERIFY(job.waitForFinished(120000));
    const QString out = QString::fromLocal8Bit(job.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(job.readAllStandardError());
    // Both streams are printed on failure, since the job's own messages are the best hint at which
    // step went wrong.
    QVERIFY2(job.exitStatus() == QProcess::NormalExit && job.exitCode() == exitCode, qPrintable(out + err));
    // The verdict has to be the last line that is not empty, with the editor and the reason in it.
    // The next check makes sure that it is not on standard error as well.
    QCOMPARE(linesOf(out).constLast(), failed);
    QVERIFY2(!err.contains(QLatin1String("failed:")), qPrintable(err));
}

// The test itself runs without a GUI application, so it needs no window server of its own; QImage
// works without one. The Qt platform matters just in the host processes it starts.
QTEST_GUILESS_MAIN(tst_EditorHost)
#include "tst_editorhost.moc"
