// The copies of compiled-in plates and their documents in a data folder of the test's own: every problem
// a copy can meet with the text the user is told, the temporaries a killed copy leaves behind, and a copy
// on a read-only file system.

#include "calibrationfilecopies.h"
#include "platecopyconditions.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Plugin::VantixLumetTroveCompanion;
using CalibrationFileCopies::Copy;
using CalibrationFileCopies::Problem;

// Lets a Problem be kept in a QVariant, which addColumn and QFETCH need for the "problem" column.
// The macro has to stand outside every namespace.
Q_DECLARE_METATYPE(Problem)

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace CalibrationFileCopies {
// A problem by its name, in the messages of failed comparisons.
char* toString(Problem problem)
{
    // The value of the problem is the index, so the names stand in the order of the enum. A value
    // added to the enum needs its name at the same place here, or the index reads the wrong name
    // or runs past the end.
    static const char* const names[] = {"None",
                                        "SourceUnreadable",
                                        "NoDataFolder",
                                        "CannotMakeFolder",
                                        "FolderOfAnotherUser",
                                        "FolderOthersMayWrite",
                                        "FolderIsLink",
                                        "DirectoryInTheWay",
                                        "CannotWrite",
                                        "CopyDiffers"};
    // Qt Test frees the string with delete[], so it gets a heap copy and not the literal. It finds
    // this function through the namespace of its argument, which is why it stands beside Problem.
    return qstrdup(names[int(problem)]);
}
} // namespace CalibrationFileCopies
} // namespace VantixLumetTroveCompanion
} // namespace Plugin

namespace {
const QString kPlate = QStringLiteral(":/testplates/res_30mm.vcal");
const QString kDocument = QStringLiteral(":/testplates/res_30mm.pdf");
// The part of the path below the data folder. The copy's own folder lies one level deeper, as
// problems() checks after the first copy.
const QString kFiles = QStringLiteral("Corvane/VantixLumetTrove/CalibrationFiles");
// Nobody's user id, for folders and files of another user.
constexpr uid_t kAnotherUser = 65534;
// Ages are counted in seconds, as setAge() takes them: two days are 2 * 24 * 60 * 60 = 172800.
constexpr qint64 kMinute = 60;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;

// The bytes of the path for the system calls. In a call such as chmod(encoded(path).constData(),
// mode) the temporary array lives until the call has returned; a pointer kept for longer would
// dangle.
QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// Sets the modification time of `path` (of the link itself, for a link) to `seconds` ago.
bool setAge(const QString& path, qint64 seconds)
{
    const timespec then{::time(nullptr) - time_t(seconds), 0};
    // The first entry is the access time and the second the modification time; both are set to the
    // same moment.
    const timespec times[2] = {then, then};
    // Without AT_SYMLINK_NOFOLLOW the target of a link would grow old and the link itself stay
    // new, so the row for symbolic links would pass merely because of its age.
    return ::utimensat(AT_FDCWD, encoded(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

// While it lives, the files this thread makes belong to another user, as on a network share that gives
// root's files to nobody; the thread keeps its power over file modes. Root only.
class NewFilesOfAnotherUser
{
public:
    NewFilesOfAnotherUser()
    {
        // The capabilities are read while the thread still has them all. If that fails nothing has
        // been changed, and the destructor has nothing to undo.
        if (::syscall(SYS_capget, &m_header, m_capabilities) != 0)
            return;
        m_captured = true;
        ::setfsuid(kAnotherUser);
        // setfsuid() reports no error, it only returns the id that was in force before. A call
        // with the invalid id -1 changes nothing and so tells whether the call before it took
        // effect.
        m_active = int(::setfsuid(uid_t(-1))) == int(kAnotherUser);
        // Giving up root's file system id drops the overriding capabilities; they are taken back.
        ::syscall(SYS_capset, &m_header, m_capabilities);
    }
    ~NewFilesOfAnotherUser()
    {
        // Without a successful capget the array holds zeros, and setting those would strip the
        // thread of its capabilities.
        if (!m_captured)
            return;
        ::setfsuid(::geteuid());
        ::syscall(SYS_capset, &m_header, m_capabilities);
    }
    // A copied object would restore the ids a second time, perhaps while the other one is still
    // meant to be in force.
    NewFilesOfAnotherUser(const NewFilesOfAnotherUser&) = delete;
    NewFilesOfAnotherUser& operator=(const NewFilesOfAnotherUser&) = delete;
    // False when the id could not be changed, as for a user without root's rights. Check it before
    // relying on the owner of new files.
    bool isActive() const { return m_active; }

private:
    // The pid 0 means the calling thread. Version 3 has 64 capability bits, spread over two data
    // structures, hence the array of two below.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_capabilities[2]{};
    bool m_captured = false;
    bool m_active = false;
};

// A file system of its own on the folder `path` while it lives, which can be made read-only.
class OwnFileSystem
{
public:
    explicit OwnFileSystem(const QString& path)
        : m_path(encoded(path))
    {
        // A tmpfs is writable for everyone unless told otherwise; mode=0700 keeps its top folder
        // to the owner, so that the data folder itself gives no reason for a refusal.
        m_mounted = ::mount("vantix-test", m_path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "mode=0700") == 0;
        // errno is saved at once, because any later call may overwrite it before error() is asked.
        m_error = m_mounted ? 0 : errno;
    }
    ~OwnFileSystem()
    {
        // MNT_DETACH takes the file system out of the tree even if something still has a file open
        // on it, so a failed test leaves no mount behind.
        if (m_mounted)
            ::umount2(m_path.constData(), MNT_DETACH);
    }
    OwnFileSystem(const OwnFileSystem&) = delete;
    OwnFileSystem& operator=(const OwnFileSystem&) = delete;

    bool isMounted() const { return m_mounted; }
    // Has a meaning only when isMounted() is false; after a successful mount the saved number is
    // 0.
    QString error() const { return QString::fromLocal8Bit(std::strerror(m_error)); }
    bool makeReadOnly()
    {
        // A remount replaces the flags, so nosuid and nodev are given again or they would be lost.
        // It fails while a file on the file system is open for writing.
        return ::mount(nullptr, m_path.constData(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr)
            == 0;
    }

private:
    QByteArray m_path;
    bool m_mounted = false;
    int m_error = 0;
};

// The ways a data folder can meet a copy.
enum Condition
{
    FreshDataFolder,
    MissingPlate,
    DataLocationBelowAFile,
    FileWhereAFolderGoes,
    DataFolderOfAnotherUser,
    CopyFolderOfAnotherUser,
    FolderOthersMayWrite,
    LinkedFolder,
    DirectoryInTheWay,
    FullDisk,
    NewFilesOfAnotherOwner,
    // isReadOnly() counts this condition and the ones after it as read-only. A new condition on a
    // writable file system belongs above this line.
    ReadOnlyRightCopyIn0755,
    ReadOnlyMissingCopyIn0755,
    ReadOnlyFolderGroupMayWrite,
    ReadOnlyFolderOthersMayWrite
};

// The conditions that call chown or change the file system id. The read-only ones need rights too,
// but problems() finds that out by trying the mount.
bool needsRoot(int condition)
{
    return condition == DataFolderOfAnotherUser || condition == CopyFolderOfAnotherUser
        || condition == NewFilesOfAnotherOwner;
}

bool isReadOnly(int condition)
{
    return condition >= ReadOnlyRightCopyIn0755;
}

// What a left temporary's name stands for in the copy's folder.
enum EntryKind
{
    RegularFile,
    FileOfAnotherUser,
    // The lock is taken with flock() in leftTemporaries() and stands for a copy that is still
    // being written.
    FileAWriterHolds,
    SymbolicLink,
    Directory,
    // Opening a pipe for reading normally waits for a writer, so a clean-up that opened whatever
    // has a fitting name could hang here.
    Pipe
};

// The entries of `folder` whose names begin with a dot.
QStringList hiddenEntries(const QString& folder)
{
    // Hidden is needed for names with a dot, and System for pipes and broken links, which QDir
    // otherwise passes over. A folder that does not exist gives an empty list, as after the rows
    // that remove it.
    return QDir(folder)
        .entryList(QDir::Hidden | QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
        .filter(QRegularExpression("^\\."));
}
} // namespace

class tst_CalibrationFileCopies : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs problems() once for each row made here, pairing the two functions by the ending
    // _data.
    void problems_data();
    void problems();
    void leftTemporaries_data();
    void leftTemporaries();
};

void tst_CalibrationFileCopies::problems_data()
{
    // The condition travels as an int, since only Problem is declared as a meta type.
    QTest::addColumn<int>("condition");
    QTest::addColumn<Problem>("problem");
    // "{data}" stands for the data folder, "{copy}" for the copy's own folder below it.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("text");
    const QString files = "{data}/" + kFiles;
    const QString into = "The calibration plate res_30mm.vcal could not be copied into the folder ";

    QTest::newRow("a fresh data folder") << int(FreshDataFolder) << Problem::None << ""
                                         << "";
    // There is no folder to name here, so the folder column holds the path of the plate, and the
    // text has a beginning of its own.
    QTest::newRow("a plate that cannot be read")
        << int(MissingPlate) << Problem::SourceUnreadable << ":/testplates/missing_10mm.vcal"
        << "The calibration plate file :/testplates/missing_10mm.vcal cannot be read.";
    QTest::newRow("a data location below a file")
        << int(DataLocationBelowAFile) << Problem::NoDataFolder << "{data}/file/share"
        << into + "{data}/file/share.<br>This user has no data folder.";
    // The folder named is the first one on the way that fails, not the copy's own. The words after
    // the colon are the system's text for ENOTDIR.
    QTest::newRow("a file where a folder goes")
        << int(FileWhereAFolderGoes) << Problem::CannotMakeFolder << "{data}/Corvane"
        << into + "{data}/Corvane.<br>The folder cannot be made: Not a directory.";
    QTest::newRow("a data folder of another user")
        << int(DataFolderOfAnotherUser) << Problem::FolderOfAnotherUser << "{data}"
        << into + "{data}.<br>The folder belongs to another user.";
    QTest::newRow("a copy folder of another user")
        << int(CopyFolderOfAnotherUser) << Problem::FolderOfAnotherUser << "{copy}"
        << into + "{copy}.<br>The folder belongs to another user.";
    // The open folder is neither the data folder nor the copy's own but one between them, so the
    // row fails if only the two ends are checked.
    QTest::newRow("a folder others may write")
        << int(FolderOthersMayWrite) << Problem::FolderOthersMayWrite << "{data}/Corvane/VantixLumetTrove"
        << into + "{data}/Corvane/VantixLumetTrove.<br>Other users may change the folder.";
    QTest::newRow("a linked folder") << int(LinkedFolder) << Problem::FolderIsLink << files
                                     << into + files + ".<br>The folder is a symbolic link.";
    QTest::newRow("a directory in the way")
        << int(DirectoryInTheWay) << Problem::DirectoryInTheWay << "{copy}"
        << into + "{copy}.<br>A folder named res_30mm.vcal is in the way of the copy.";
    // The disk is played by a limit on file size, so the system's text is the one for EFBIG and
    // not "No space left on device".
    QTest::newRow("a full disk") << int(FullDisk) << Problem::CannotWrite << "{copy}"
                                 << into + "{copy}.<br>The copy cannot be written: File too large.";
    QTest::newRow("new files of another owner") << int(NewFilesOfAnotherOwner) << Problem::CopyDiffers << "{copy}"
                                                << into + "{copy}.<br>The copy on disk differs from the plate file.";
    // Nothing on a read-only file system can change: a right copy serves in a folder no one else may write.
    QTest::newRow("read-only, a right copy in 0755") << int(ReadOnlyRightCopyIn0755) << Problem::None << ""
                                                     << "";
    QTest::newRow("read-only, a missing copy in 0755")
        << int(ReadOnlyMissingCopyIn0755) << Problem::CannotWrite << "{copy}"
        << into + "{copy}.<br>The copy cannot be written: Read-only file system.";
    // Write permission for the group (0775) is expected to fail as a folder that cannot be put
    // right, while write permission for others (0757) in the next row is refused as such. The pair
    // keeps the two cases apart.
    QTest::newRow("read-only, a folder its group may write")
        << int(ReadOnlyFolderGroupMayWrite) << Problem::CannotMakeFolder << "{copy}"
        << into + "{copy}.<br>The folder cannot be made: Read-only file system.";
    QTest::newRow("read-only, a folder others may write")
        << int(ReadOnlyFolderOthersMayWrite) << Problem::FolderOthersMayWrite << "{copy}"
        << into + "{copy}.<br>Other users may change the folder.";
}

void tst_CalibrationFileCopies::problems()
{
    QFETCH(int, condition);
    QFETCH(Problem, problem);
    QFETCH(QString, folder);
    QFETCH(QString, text);
    if (needsRoot(condition) && ::geteuid() != 0)
        QSKIP("Only root can give a folder or a file to another user.");
    // Declared before the file system, so it is destroyed after it: the mount is gone before the
    // folder it lies on is cleaned up.
    IsolatedDataFolder data;
    std::unique_ptr<OwnFileSystem> fileSystem;
    if (isReadOnly(condition))
    {
        // Mounted before the first copy, so that this copy already lies on the file system that is
        // made read-only later.
        fileSystem.reset(new OwnFileSystem(data.path()));
        if (!fileSystem->isMounted())
            QSKIP(qPrintable("A file system cannot be mounted here: " + fileSystem->error()));
    }
    // With links in the path resolved, since the paths a copy reports are compared with this one
    // as text.
    const QString dataPath = QDir(data.path()).canonicalPath();

    // A right copy first; the condition is made from there.
    const Copy first = CalibrationFileCopies::copyOf(kPlate);
    QCOMPARE(first.problem, Problem::None);
    const QString copyFolder = QFileInfo(first.plate).path();
    QCOMPARE(QFileInfo(copyFolder).path(), dataPath + '/' + kFiles);
    // The name hides the system call inside this function, hence the :: in its body.
    const auto chmod = [](const QString& path, mode_t mode) { return ::chmod(encoded(path).constData(), mode) == 0; };
    QString plate = kPlate;
    // Held by pointers because their effect must begin in the switch and end right after the copy
    // under test.
    std::unique_ptr<FileSizeLimit> fullDisk;
    std::unique_ptr<NewFilesOfAnotherUser> anotherOwner;
    switch (condition)
    {
    case FreshDataFolder:
        QVERIFY(QDir(dataPath + "/Corvane").removeRecursively());
        break;
    case MissingPlate:
        plate = ":/testplates/missing_10mm.vcal";
        break;
    case DataLocationBelowAFile:
        writeFile(dataPath + "/file");
        // "file" is a regular file, so no folder can be made below it.
        data.pointAt(dataPath + "/file/share");
        break;
    case FileWhereAFolderGoes:
        QVERIFY(QDir(dataPath + "/Corvane").removeRecursively());
        writeFile(dataPath + "/Corvane");
        break;
    case DataFolderOfAnotherUser:
        // The group id -1 leaves the group as it is; only the owner changes.
        QCOMPARE(::chown(encoded(dataPath).constData(), kAnotherUser, gid_t(-1)), 0);
        break;
    case CopyFolderOfAnotherUser:
        QCOMPARE(::chown(encoded(copyFolder).constData(), kAnotherUser, gid_t(-1)), 0);
        break;
    case FolderOthersMayWrite:
        QVERIFY(chmod(dataPath + "/Corvane/VantixLumetTrove", 0777));
        break;
    case LinkedFolder:
        // The folder keeps its contents under another name and stays reachable through the link,
        // so the link is the only thing wrong with it.
        QVERIFY(QDir().rename(dataPath + '/' + kFiles, dataPath + "/elsewhere"));
        QVERIFY(QFile::link(dataPath + "/elsewhere", dataPath + '/' + kFiles));
        break;
    case DirectoryInTheWay:
        // With the plate gone the copy has to be written again; the directory then takes the very
        // name it needs.
        QVERIFY(QFile::remove(first.plate));
        QVERIFY(QDir().mkdir(first.plate));
        break;
    case FullDisk:
        QVERIFY(QFile::remove(first.plate));
        // Set only after the right copy has been made and removed, so the limit meets nothing but
        // the second copy.
        fullDisk.reset(new FileSizeLimit(16));
        break;
    case NewFilesOfAnotherOwner:
        QVERIFY(QFile::remove(first.plate));
        anotherOwner.reset(new NewFilesOfAnotherUser);
        // Without this check a change of id that failed would show up as a puzzling wrong result
        // of the copy.
        QVERIFY(anotherOwner->isActive());
        break;
    case ReadOnlyRightCopyIn0755:
        QVERIFY(chmod(copyFolder, 0755));
        break;
    case ReadOnlyMissingCopyIn0755:
        QVERIFY(QFile::remove(first.plate));
        QVERIFY(chmod(copyFolder, 0755));
        break;
    case ReadOnlyFolderGroupMayWrite:
        QVERIFY(chmod(copyFolder, 0775));
        break;
    case ReadOnlyFolderOthersMayWrite:
        QVERIFY(chmod(copyFolder, 0757));
        break;
    }
    // Taken after the condition is made and before the copy, so a change of the mode by copyOf()
    // would show. The file system becomes read-only after this, because the chmod and remove calls
    // above would fail on it.
    const mode_t copyFolderMode = modeOf(copyFolder);
    if (fileSystem)
        QVERIFY(fileSystem->makeReadOnly());

    const Copy copy = CalibrationFileCopies::copyOf(plate);
    // Both are lifted before the comparisons, which return from the function when they fail and
    // may write output.
    fullDisk.reset();
    anotherOwner.reset();

    // Takes the path by value, so the replacing leaves the fetched column alone. With the data
    // folder /tmp/x, "{data}/Corvane" becomes /tmp/x/Corvane.
    const auto resolved = [&](QString path) { return path.replace("{copy}", copyFolder).replace("{data}", dataPath); };
    QCOMPARE(copy.problem, problem);
    QCOMPARE(copy.folder, resolved(folder));
    QCOMPARE(CalibrationFileCopies::problemText(plate, copy), resolved(text));
    if (problem == Problem::None)
    {
        // The same plate gets the same path again, even after the whole tree was removed and made
        // anew.
        QCOMPARE(copy.plate, first.plate);
        QCOMPARE(copy.document, first.document);
        QCOMPARE(contentOf(copy.plate), contentOf(kPlate));
        QCOMPARE(contentOf(copy.document), contentOf(kDocument));
    }
    else
    {
        // A refused copy hands out no path, not even that of the document, which in several rows
        // still lies intact on the disk.
        QCOMPARE(copy.plate, QString());
        QCOMPARE(copy.document, QString());
    }
    if (isReadOnly(condition))
        QCOMPARE(modeOf(copyFolder), copyFolderMode);
    // Made or refused, a copy leaves no temporary behind.
    QCOMPARE(hiddenEntries(copyFolder), QStringList());
}

void tst_CalibrationFileCopies::leftTemporaries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("age"); // seconds since its last change
    QTest::addColumn<bool>("removed");

    // The names that count are a dot, the file's name, a dot and one to eight lower-case hex
    // digits. The rows try both ends, "0" and "ffffffff", and below them no digit and nine digits.
    QTest::newRow("an old temporary of the plate") << ".res_30mm.vcal.1a2b3c" << int(RegularFile) << 2 * kDay << true;
    QTest::newRow("an old temporary of the document")
        << ".res_30mm.pdf.ffffffff" << int(RegularFile) << 2 * kDay << true;
    QTest::newRow("one hex digit") << ".res_30mm.vcal.0" << int(RegularFile) << 2 * kDay << true;
    // A copy may still be writing it.
    QTest::newRow("a minute old") << ".res_30mm.vcal.4d5e6f" << int(RegularFile) << kMinute << false;
    // An hour is still too young and two days are old enough; the rows leave open where between
    // them the limit lies.
    QTest::newRow("an hour old") << ".res_30mm.vcal.4d5e70" << int(RegularFile) << kHour << false;
    // From here to the pipe the endings abc to ac0 are valid hex and the age is two days, so the
    // lock, the owner or the kind of entry is all that can save them.
    QTest::newRow("an old one a writer holds") << ".res_30mm.vcal.abc" << int(FileAWriterHolds) << 2 * kDay << false;
    // Not ours.
    QTest::newRow("another user's file") << ".res_30mm.vcal.abd" << int(FileOfAnotherUser) << 2 * kDay << false;
    QTest::newRow("a symbolic link") << ".res_30mm.vcal.abe" << int(SymbolicLink) << 2 * kDay << false;
    QTest::newRow("a directory") << ".res_30mm.vcal.abf" << int(Directory) << 2 * kDay << false;
    QTest::newRow("a pipe") << ".res_30mm.vcal.ac0" << int(Pipe) << 2 * kDay << false;
    QTest::newRow("not hexadecimal") << ".res_30mm.vcal.1a2g" << int(RegularFile) << 2 * kDay << false;
    QTest::newRow("capital hex digits") << ".res_30mm.vcal.1A2B" << int(RegularFile) << 2 * kDay << false;
    QTest::newRow("nine hex digits") << ".res_30mm.vcal.123456789" << int(RegularFile) << 2 * kDay << false;
    QTest::newRow("no hex digits") << ".res_30mm.vcal." << int(RegularFile) << 2 * kDay << false;
    QTest::newRow("no leading dot") << "res_30mm.vcal.1a2b" << int(RegularFile) << 2 * kDay << false;
    QTest::newRow("another file's name") << ".notes.vcal.1a2b" << int(RegularFile) << 2 * kDay << false;
    QTest::newRow("the plate's name alone") << ".res_30mm.vcal" << int(RegularFile) << 2 * kDay << false;
}

// A copy that writes and one that finds the copy right both remove what a killed copy left, and nothing else.
void tst_CalibrationFileCopies::leftTemporaries()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(qint64, age);
    QFETCH(bool, removed);
    if (kind == FileOfAnotherUser && ::geteuid() != 0)
        QSKIP("Only root can give a file to another user.");

    for (const bool copyIsRight : {true, false})
    {
        // A new data folder for each round, so nothing left by the first can decide the second.
        IsolatedDataFolder data;
        const Copy first = CalibrationFileCopies::copyOf(kPlate);
        QCOMPARE(first.problem, Problem::None);
        const QString entry = QFileInfo(first.plate).path() + '/' + name;
        // Lies outside the copy's folder. Its contents are compared at the end, to show that
        // nothing was written or removed through the link.
        const QString target = data.path() + "/target";
        writeFile(target, "kept");
        // Declared outside the switch, because closing the file would drop the lock before the
        // copy runs.
        QFile held(entry);
        switch (kind)
        {
        case RegularFile:
        case FileOfAnotherUser:
        case FileAWriterHolds:
            writeFile(entry, "left");
            if (kind == FileOfAnotherUser)
                QCOMPARE(::chown(encoded(entry).constData(), kAnotherUser, gid_t(-1)), 0);
            if (kind == FileAWriterHolds)
            {
                QVERIFY(held.open(QIODevice::ReadOnly));
                // The lock belongs to this opening of the file, so it also stands against another
                // opening within the same process. LOCK_NB makes the call fail at once instead of
                // waiting.
                QCOMPARE(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);
            }
            break;
        case SymbolicLink:
            QVERIFY(QFile::link(target, entry));
            break;
        case Directory:
            QVERIFY(QDir().mkdir(entry));
            break;
        case Pipe:
            QCOMPARE(::mkfifo(encoded(entry).constData(), 0600), 0);
            break;
        }
        // Comes after everything that writes to the entry, since writing would set its time to
        // now.
        QVERIFY(setAge(entry, age));
        if (!copyIsRight)
            QVERIFY(QFile::remove(first.plate));

        const Copy copy = CalibrationFileCopies::copyOf(kPlate);
        QCOMPARE(copy.problem, Problem::None);
        QCOMPARE(contentOf(copy.plate), contentOf(kPlate));
        struct stat status
        { };
        // lstat() looks at the entry itself; stat() would follow the link and answer for its
        // target.
        QCOMPARE(::lstat(encoded(entry).constData(), &status) == 0, !removed);
        QCOMPARE(contentOf(target), QByteArray("kept"));
    }
}

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(tst_CalibrationFileCopies)
#include "tst_calibrationfilecopies.moc"
