#include "calibrationfilecopies.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace CalibrationFileCopies {
namespace {
const QStringList& ownFolders()
{
    static const QStringList names{QStringLiteral("Corvane"), QStringLiteral("VantixLumetTrove"),
                                   QStringLiteral("CalibrationFiles")};
    return names;
}

QString dataLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// A real folder that only this user can change: owned by the user, not writable by group or others.
bool isOwnFolder(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink() && info.ownerId() == uint(::geteuid())
        && !(info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

// `name` below `parent`, made for the owner alone when missing.
bool ownSubfolder(const QString& parent, const QString& name, QString& path, QString& error)
{
    path = parent + QLatin1Char('/') + name;
    // Made by another editor meanwhile is as good as made here.
    if (::mkdir(QFile::encodeName(path).constData(), S_IRWXU) != 0 && !QFileInfo(path).isDir())
    {
        error = QStringLiteral("cannot make the folder ") + path;
        return false;
    }
    if (!isOwnFolder(path))
    {
        error = QStringLiteral("the folder ") + path + QStringLiteral(" may be changed by others");
        return false;
    }
    return true;
}

// The folder of the copies of one content, checked from the user's data location down.
bool folderOfContent(const QString& digest, QString& path, QString& error)
{
    const QString location = dataLocation();
    if (location.isEmpty() || !QDir().mkpath(location))
    {
        error = QStringLiteral("this user has no data folder");
        return false;
    }
    path = QDir(location).canonicalPath();
    if (!isOwnFolder(path))
    {
        error = QStringLiteral("the folder ") + path + QStringLiteral(" may be changed by others");
        return false;
    }
    for (const QString& name : ownFolders() + QStringList{digest})
    {
        QString subfolder;
        if (!ownSubfolder(path, name, subfolder, error))
            return false;
        path = subfolder;
    }
    return true;
}

bool holds(const QString& path, const QByteArray& content)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink() || info.size() != content.size())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(content.size() + 1) == content;
}
} // namespace

QString folder()
{
    return dataLocation() + QLatin1Char('/') + ownFolders().join(QLatin1Char('/'));
}

QString copyOf(const QString& path, QString& error)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
    {
        error = QStringLiteral("the file cannot be read");
        return QString();
    }
    const QByteArray content = source.readAll();
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex().left(16));
    QString directory;
    if (!folderOfContent(digest, directory, error))
        return QString();

    const QString copy = directory + QLatin1Char('/') + QFileInfo(path).fileName();
    if (holds(copy, content))
        return copy;
    // Written beside and renamed over: a reader of a damaged copy keeps what it opened.
    QSaveFile file(copy);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
    {
        error = QStringLiteral("cannot write ") + copy;
        return QString();
    }
    return copy;
}

} // namespace CalibrationFileCopies
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
