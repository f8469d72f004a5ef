// The plate list of the calibration editor: which plate files are listed, in which order, and the
// folder of the plug-in file as the dynamic loader names it.

#include "calibrationplatelist.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Plugin::VantixLumetTroveCompanion::CalibrationPlateEntry;
namespace CalibrationPlateList = Plugin::VantixLumetTroveCompanion::CalibrationPlateList;

class tst_CalibrationPlateList : public QObject
{
    Q_OBJECT

private slots:
    void scan_data();
    void scan();
    void missingFolderListsNothing();
    void folderOfLoaderPath_data();
    void folderOfLoaderPath();
    void pluginFolderIsThisProgramsFolder();
};

void tst_CalibrationPlateList::scan_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("listed"); // "fileName size unit", in order

    // Sizes are compared as numbers: 90 comes before 400, though as text "400" would come first.
    // The name without a size and the .pdf are left out, and the unit keeps its capitals.
    QTest::newRow("sizes, units, names without a size")
        << QStringList{"plate_400mm.vcal", "plate 90 MM.vcal", "notes.vcal", "plate_100mm.pdf"}
        << QStringList{"plate 90 MM.vcal|90|MM", "plate_400mm.vcal|400|mm"};
    QTest::newRow("extension in capitals") << QStringList{"BIG_200MM.VCAL"} << QStringList{"BIG_200MM.VCAL|200|MM"};
    // Three files share the size 50, so their names decide; the 10 comes first in spite of being
    // given last.
    QTest::newRow("equal sizes by file name")
        << QStringList{"c_50mm.vcal", "a_50mm.vcal", "b_50mm.vcal", "a_10mm.vcal"}
        << QStringList{"a_10mm.vcal|10|mm", "a_50mm.vcal|50|mm", "b_50mm.vcal|50|mm", "c_50mm.vcal|50|mm"};
    // 12345678901 is above 2147483647, the largest 32-bit int. The file must still be listed, with
    // its digits unchanged.
    QTest::newRow("size too large for an int comes last")
        << QStringList{"huge_12345678901mm.vcal", "small_5mm.vcal"}
        << QStringList{"small_5mm.vcal|5|mm", "huge_12345678901mm.vcal|12345678901|mm"};
    QTest::newRow("first size in the name") << QStringList{"p 20mm 30mm.vcal"} << QStringList{"p 20mm 30mm.vcal|20|mm"};
}

void tst_CalibrationPlateList::scan()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, listed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString& name : files)
    {
        QFile file(dir.filePath(name));
        // Empty files will do, as the expected entries consist of parts of the names. Each file is
        // closed at the end of its round, before the scan.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The name would fit as a plate's, so only the check for a regular file keeps it out of the
    // list.
    QVERIFY(QDir(dir.path()).mkdir("folder_30mm.vcal")); // a folder is no plate

    QStringList got;
    // No name in the rows contains the separator, so a joined string stands for one set of parts.
    for (const CalibrationPlateEntry& e : CalibrationPlateList::scan(dir.path()))
        got << e.fileName + '|' + e.size + '|' + e.unit;
    QCOMPARE(got, listed);
}

void tst_CalibrationPlateList::missingFolderListsNothing()
{
    // QDir takes an empty path for the current folder, so this must not end in a listing of
    // wherever the test runs.
    QVERIFY(CalibrationPlateList::scan(QString()).isEmpty());
    QVERIFY(CalibrationPlateList::scan("/nonexistent/folder").isEmpty());
}

void tst_CalibrationPlateList::folderOfLoaderPath_data()
{
    QTest::addColumn<QString>("loaderPath");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("folder");

    QTest::newRow("absolute") << "/opt/vantix/plugins/libEditor.so" << true << "/opt/vantix/plugins";
    QTest::newRow("absolute, not clean") << "/opt/vantix/./plugins//libEditor.so" << true << "/opt/vantix/plugins";
    // The expected path is built from the current folder, so the test must not change that folder
    // between making the rows and running them.
    QTest::newRow("relative") << "plugins/libEditor.so" << true << QDir::current().absoluteFilePath("plugins");
    QTest::newRow("relative to the parent")
        << "../lib/libEditor.so" << true << QDir::cleanPath(QDir::current().absoluteFilePath("../lib"));
    QTest::newRow("without /") << "libEditor.so" << false << QString();
    QTest::newRow("empty") << "" << false << QString();
    // The last slash has to stand at index 2 or later: here it is at 0 and in the next row at 1,
    // and both are refused.
    QTest::newRow("/ first") << "/libEditor.so" << false << QString();
    QTest::newRow("/ second") << "a/libEditor.so" << false << QString();
}

void tst_CalibrationPlateList::folderOfLoaderPath()
{
    QFETCH(QString, loaderPath);
    QFETCH(bool, found);
    QFETCH(QString, folder);
    // A mark that shows whether the result was touched: on failure the caller's string must stay
    // as it was.
    QString result = "unchanged";
    QCOMPARE(CalibrationPlateList::folderOfLoaderPath(loaderPath, result), found);
    QCOMPARE(result, found ? folder : QString("unchanged"));
    if (found)
        QVERIFY(QDir::isAbsolutePath(result));
}

void tst_CalibrationPlateList::pluginFolderIsThisProgramsFolder()
{
    // Compiled into the test program, the code's own file is the program.
    QString folder;
    QVERIFY(CalibrationPlateList::pluginFolder(folder));
    // The application object that knows this path is made by the main macro below.
    QCOMPARE(folder, QCoreApplication::applicationDirPath());
}

QTEST_GUILESS_MAIN(tst_CalibrationPlateList)
#include "tst_calibrationplatelist.moc"
