#include "runsettings.h"

#include <QSettings>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

const int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

// What the signal handler removes; empty while no folder is there.
char folderToRemove[4096];
struct sigaction previousActions[std::size(EndingSignals)];

// The layout of the records that the getdents64 system call reads.
struct DirectoryRecord
{
    std::uint64_t inode;
    std::int64_t offset;
    unsigned short length;
    unsigned char type;
    char name[1];
};

// Removes the folder `name` of the folder `parent` with all it holds, `depth` levels deep at most;
// false when it is still there. Only system calls, so that a signal handler may call it.
bool removeTree(int parent, const char* name, int depth)
{
    const int folder = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder >= 0)
    {
        // Reads the folder from its start until a pass removes nothing more.
        for (bool removed = true; removed;)
        {
            removed = false;
            alignas(8) char buffer[2048];
            lseek(folder, 0, SEEK_SET);
            for (long count; (count = syscall(SYS_getdents64, folder, buffer, sizeof buffer)) > 0;)
            {
                for (long at = 0; at < count;)
                {
                    const auto* record = reinterpret_cast<const DirectoryRecord*>(buffer + at);
                    at += record->length;
                    const char* entry = record->name;
                    if (std::strcmp(entry, ".") == 0 || std::strcmp(entry, "..") == 0)
                        continue;
                    if (unlinkat(folder, entry, 0) == 0
                        || (errno == EISDIR && depth > 0 && removeTree(folder, entry, depth - 1)))
                        removed = true;
                }
            }
        }
        close(folder);
    }
    return unlinkat(parent, name, AT_REMOVEDIR) == 0;
}

extern "C" void removeFolderAndEnd(int signal)
{
    const int savedErrno = errno;
    if (folderToRemove[0] != '\0')
        removeTree(AT_FDCWD, folderToRemove, 8);
    errno = savedErrno;
    // The action is the default one again (SA_RESETHAND): the signal ends the process once the
    // handler returns, as it would have without it.
    raise(signal);
}

void installHandlers()
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = removeFolderAndEnd;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signal : EndingSignals)
        sigaddset(&action.sa_mask, signal);
    for (std::size_t i = 0; i < std::size(EndingSignals); ++i)
    {
        sigaction(EndingSignals[i], nullptr, &previousActions[i]);
        if (previousActions[i].sa_handler != SIG_IGN)
            sigaction(EndingSignals[i], &action, nullptr);
    }
}

void restoreHandlers()
{
    for (std::size_t i = 0; i < std::size(EndingSignals); ++i)
        sigaction(EndingSignals[i], &previousActions[i], nullptr);
}

} // namespace

RunSettings::RunSettings()
{
    const QByteArray path = m_folder.path().toLocal8Bit();
    if (!m_folder.isValid() || std::size_t(path.size()) >= sizeof folderToRemove)
        return;
    std::memcpy(folderToRemove, path.constData(), std::size_t(path.size()) + 1);
    installHandlers();
}

RunSettings::~RunSettings()
{
    if (folderToRemove[0] == '\0')
        return;
    // The handlers stay until the folder is gone: a signal meanwhile finishes the removal.
    m_folder.remove();
    restoreHandlers();
    folderToRemove[0] = '\0';
}

bool RunSettings::setLanguage(const QString& language)
{
    if (folderToRemove[0] == '\0')
        return false;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Corvane"),
                       QStringLiteral("Global"));
    settings.setValue(QStringLiteral("Language"), language);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString RunSettings::path() const
{
    return m_folder.path();
}
