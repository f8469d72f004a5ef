#include "calibrationfilecopies.h"

#include <vantixlumettroveeditor_base/userdialogs.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace CalibrationFileCopies {
namespace {
constexpr mode_t kOwnerOnly = S_IRWXU;
// A temporary unchanged for this long is no longer being written: its copy was killed.
constexpr time_t kLeftTemporaryAge = 6 * 60 * 60;
// The hex digits of a temporary's random part, at most.
constexpr int kTemporaryDigits = 8;

// The texts are the editor's, translated in its context.
struct EditorTexts
{
    Q_DECLARE_TR_FUNCTIONS(Plugin::VantixLumetTroveCompanion::CalibrationEditor)
};

// A file descriptor, closed with its owner.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    { }
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    bool isValid() const { return m_fd >= 0; }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Closes it, with the error of the close (0 when it went well).
    int close()
    {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

Copy failure(Problem problem, const QString& folder, int systemError = 0, const QString& fileName = QString())
{
    Copy copy;
    copy.problem = problem;
    copy.folder = folder;
    copy.systemError = systemError;
    copy.fileName = fileName;
    return copy;
}

// A folder this user owns that no one outside the owner's group may change.
Problem checkFolder(int folder, int& systemError)
{
    struct stat status
    { };
    if (::fstat(folder, &status) != 0)
    {
        systemError = errno;
        return Problem::CannotMakeFolder;
    }
    if (status.st_uid != ::geteuid())
        return Problem::FolderOfAnotherUser;
    if (status.st_mode & S_IWOTH)
        return Problem::FolderOthersMayWrite;
    return Problem::None;
}

// Opens the folder `name` below `parent`, made for the owner alone when missing, without following a
// link; `path` is its path, for the report.
Copy openSubfolder(int parent, const QString& name, const QString& path, Descriptor& folder)
{
    const QByteArray encoded = QFile::encodeName(name);
    // Made by another editor meanwhile is as good as made here.
    if (::mkdirat(parent, encoded.constData(), kOwnerOnly) != 0 && errno != EEXIST)
        return failure(Problem::CannotMakeFolder, path, errno);
    folder.reset(::openat(parent, encoded.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.isValid())
    {
        const int error = errno;
        struct stat status
        { };
        const bool link =
            ::fstatat(parent, encoded.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
        return failure(link ? Problem::FolderIsLink : Problem::CannotMakeFolder, path, error);
    }
    int systemError = 0;
    const Problem problem = checkFolder(folder.get(), systemError);
    if (problem != Problem::None)
        return failure(problem, path, systemError);
    return Copy();
}

// The copy's own folder, checked from the user's data location down, and the user's alone.
Copy openFolderOfContent(const QString& digest, Descriptor& folder, QString& path)
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (location.isEmpty() || !QDir().mkpath(location))
        return failure(Problem::NoDataFolder, location);
    path = QDir(location).canonicalPath();
    folder.reset(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isValid())
        return failure(Problem::CannotMakeFolder, path, errno);
    int systemError = 0;
    const Problem problem = checkFolder(folder.get(), systemError);
    if (problem != Problem::None)
        return failure(problem, path, systemError);
    for (const QString& name :
         {QStringLiteral("Corvane"), QStringLiteral("VantixLumetTrove"), QStringLiteral("CalibrationFiles"), digest})
    {
        path += QLatin1Char('/') + name;
        Descriptor subfolder;
        const Copy opened = openSubfolder(folder.get(), name, path, subfolder);
        if (opened.problem != Problem::None)
            return opened;
        folder.reset(subfolder.release());
    }
    struct stat status
    { };
    if (::fstat(folder.get(), &status) != 0)
        return failure(Problem::CannotMakeFolder, path, errno);
    if ((status.st_mode & 07777) != kOwnerOnly && ::fchmod(folder.get(), kOwnerOnly) != 0)
    {
        // Nothing changes on a read-only file system: a folder that no one else may write serves as it is.
        const int error = errno;
        if (error != EROFS || (status.st_mode & (S_IWGRP | S_IWOTH)))
            return failure(Problem::CannotMakeFolder, path, error);
    }
    return Copy();
}

// The name of a temporary of `name` without its random hex digits.
QByteArray temporaryPrefix(const QByteArray& name)
{
    return '.' + name + '.';
}

bool isTemporaryOf(const QByteArray& entry, const QByteArray& name)
{
    const QByteArray prefix = temporaryPrefix(name);
    const int digits = entry.size() - prefix.size();
    return digits >= 1 && digits <= kTemporaryDigits && entry.startsWith(prefix)
        && std::all_of(entry.cend() - digits, entry.cend(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Removes from `folder` the temporaries of `name` that copies killed while writing left there: regular
// files of this user's, unchanged for long and locked by no writer. Nothing else is touched, and what
// cannot be removed stays.
void removeLeftTemporaries(int folder, const QByteArray& name)
{
    Descriptor listed(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    DIR* listing = listed.isValid() ? ::fdopendir(listed.get()) : nullptr;
    if (!listing)
        return;
    listed.release(); // closed with the listing
    QList<QByteArray> left;
    while (const dirent* entry = ::readdir(listing))
    {
        const QByteArray entryName(entry->d_name);
        if (isTemporaryOf(entryName, name))
            left << entryName;
    }
    ::closedir(listing);

    const time_t now = ::time(nullptr);
    for (const QByteArray& temporary : left)
    {
        struct stat status
        { };
        if (::fstatat(folder, temporary.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode)
            || status.st_uid != ::geteuid() || now - status.st_mtime < kLeftTemporaryAge)
            continue;
        Descriptor file(::openat(folder, temporary.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat opened
        { };
        if (!file.isValid() || ::fstat(file.get(), &opened) != 0 || opened.st_dev != status.st_dev
            || opened.st_ino != status.st_ino || ::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        ::unlinkat(folder, temporary.constData(), 0);
    }
}

// Whether `name` in `folder` is a regular file of this user's that holds exactly `content`.
bool holds(int folder, const QByteArray& name, const QByteArray& content)
{
    // Non-blocking, so that a pipe in its place is not waited for.
    Descriptor file(::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status
    { };
    if (!file.isValid() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()
        || status.st_size != content.size())
        return false;
    QByteArray found(content.size() + 1, Qt::Uninitialized);
    qint64 length = 0;
    while (length < found.size())
    {
        const ssize_t n = ::read(file.get(), found.data() + length, size_t(found.size() - length));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        length += n;
    }
    return length == content.size() && found.left(int(length)) == content;
}

// The error of writing all of `content`, 0 when it went well.
int writeAll(int file, const QByteArray& content)
{
    const char* data = content.constData();
    qint64 left = content.size();
    while (left > 0)
    {
        const ssize_t n = ::write(file, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        data += n;
        left -= n;
    }
    return 0;
}

// Puts `content` as `name` into the copy's folder, unless it is there already. A new file is written
// beside, checked on disk and renamed over whatever stands at the name: a reader of a damaged copy keeps
// what it opened, and a link there is replaced, not written through.
Copy place(int folder, const QString& folderPath, const QString& name, const QByteArray& content)
{
    const QByteArray encoded = QFile::encodeName(name);
    removeLeftTemporaries(folder, encoded);
    if (holds(folder, encoded, content))
        return Copy();
    struct stat status
    { };
    if (::fstatat(folder, encoded.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode))
        return failure(Problem::DirectoryInTheWay, folderPath, 0, name);

    QByteArray temporary;
    Descriptor file;
    for (int attempt = 0; attempt < 16 && !file.isValid(); ++attempt)
    {
        temporary = temporaryPrefix(encoded) + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        file.reset(::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            S_IRUSR | S_IWUSR));
        if (!file.isValid() && errno != EEXIST)
            break;
    }
    if (!file.isValid())
        return failure(Problem::CannotWrite, folderPath, errno);
    // Locked while it is written, so that no other copy takes it for left; where the file system has no
    // locks, its age keeps it.
    ::flock(file.get(), LOCK_EX | LOCK_NB);
    // A full disk may show only when the data reaches it, at the sync or the close.
    int error = writeAll(file.get(), content);
    if (!error && ::fsync(file.get()) != 0 && errno != EINVAL)
        error = errno;
    const int closeError = file.close();
    if (!error)
        error = closeError;
    Problem problem = error ? Problem::CannotWrite : Problem::None;
    if (problem == Problem::None && !holds(folder, temporary, content))
        problem = Problem::CopyDiffers;
    if (problem == Problem::None && ::renameat(folder, temporary.constData(), folder, encoded.constData()) != 0)
    {
        error = errno;
        problem = Problem::CannotWrite;
    }
    if (problem != Problem::None)
    {
        ::unlinkat(folder, temporary.constData(), 0);
        return failure(problem, folderPath, error);
    }
    if (!holds(folder, encoded, content))
        return failure(Problem::CopyDiffers, folderPath);
    return Copy();
}

bool readFile(const QString& path, QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    content = file.readAll();
    return file.error() == QFileDevice::NoError;
}
} // namespace

Copy copyOf(const QString& platePath)
{
    QByteArray plate;
    if (!readFile(platePath, plate))
        return failure(Problem::SourceUnreadable, platePath);
    const QFileInfo plateInfo(platePath);
    const QString documentName = plateInfo.completeBaseName() + QStringLiteral(".pdf");
    const QString documentPath = plateInfo.dir().filePath(documentName);
    const bool hasDocument = QFileInfo(documentPath).isFile();
    QByteArray document;
    if (hasDocument && !readFile(documentPath, document))
        return failure(Problem::SourceUnreadable, documentPath);

    // A plate without a document keeps the folder of its content alone.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(plate);
    if (hasDocument)
        hash.addData(QCryptographicHash::hash(document, QCryptographicHash::Sha256));
    const QString digest = QString::fromLatin1(hash.result().toHex().left(16));

    Descriptor folder;
    QString folderPath;
    Copy copy = openFolderOfContent(digest, folder, folderPath);
    if (copy.problem != Problem::None)
        return copy;
    copy = place(folder.get(), folderPath, plateInfo.fileName(), plate);
    if (copy.problem == Problem::None && hasDocument)
        copy = place(folder.get(), folderPath, documentName, document);
    if (copy.problem != Problem::None)
        return copy;
    copy.plate = folderPath + QLatin1Char('/') + plateInfo.fileName();
    if (hasDocument)
        copy.document = folderPath + QLatin1Char('/') + documentName;
    return copy;
}

QString problemText(const QString& platePath, const Copy& copy)
{
    const QString systemError = qt_error_string(copy.systemError).toHtmlEscaped();
    QString reason;
    switch (copy.problem)
    {
    case Problem::SourceUnreadable:
        return EditorTexts::tr("The calibration plate file %1 cannot be read.", "message box; %1 is the file")
            .arg(QtUtils::escapedPath(copy.folder));
    case Problem::NoDataFolder:
        reason = EditorTexts::tr("This user has no data folder.", "reason why a calibration plate cannot be copied");
        break;
    case Problem::CannotMakeFolder:
        reason = EditorTexts::tr("The folder cannot be made: %1.",
                                 "reason why a calibration plate cannot be copied; %1 is the system's error text")
                     .arg(systemError);
        break;
    case Problem::FolderOfAnotherUser:
        reason =
            EditorTexts::tr("The folder belongs to another user.", "reason why a calibration plate cannot be copied");
        break;
    case Problem::FolderOthersMayWrite:
        reason =
            EditorTexts::tr("Other users may change the folder.", "reason why a calibration plate cannot be copied");
        break;
    case Problem::FolderIsLink:
        reason = EditorTexts::tr("The folder is a symbolic link.", "reason why a calibration plate cannot be copied");
        break;
    case Problem::DirectoryInTheWay:
        reason = EditorTexts::tr("A folder named %1 is in the way of the copy.",
                                 "reason why a calibration plate cannot be copied; %1 is the file name")
                     .arg(copy.fileName.toHtmlEscaped());
        break;
    case Problem::CannotWrite:
        reason = EditorTexts::tr("The copy cannot be written: %1.",
                                 "reason why a calibration plate cannot be copied; %1 is the system's error text")
                     .arg(systemError);
        break;
    case Problem::CopyDiffers:
        reason = EditorTexts::tr("The copy on disk differs from the plate file.",
                                 "reason why a calibration plate cannot be copied");
        break;
    case Problem::None:
        return QString();
    }
    return EditorTexts::tr("The calibration plate %1 could not be copied into the folder %2.<br>%3",
                           "message box; %1 is the plate's file name, %2 the folder, %3 the reason")
        .arg(QFileInfo(platePath).fileName().toHtmlEscaped(), QtUtils::escapedPath(copy.folder), reason);
}

} // namespace CalibrationFileCopies
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
