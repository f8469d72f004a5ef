#pragma once

// The file system as the copies of compiled-in plates meet it: a data folder of the test's own, file
// modes that bind root too, a full disk, and a little file reading and writing.

#include "testtemporarydir.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>

#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

inline void writeFile(const QString& path, const QByteArray& content = QByteArray("format=vcal 1\n"))
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(content);
}

// While it lives, the user's generic data location is a folder of its own.
class IsolatedDataFolder
{
public:
    IsolatedDataFolder()
        : m_wasSet(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
        , m_previous(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.path()));
    }
    ~IsolatedDataFolder()
    {
        if (m_wasSet)
            qputenv("XDG_DATA_HOME", m_previous);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    QString path() const { return m_dir.path(); }
    // Makes `location` the data location instead.
    void pointAt(const QString& location) { qputenv("XDG_DATA_HOME", QFile::encodeName(location)); }

private:
    TestTemporaryDir m_dir;
    bool m_wasSet;
    QByteArray m_previous;
};

// Runs its function when it goes, also when a check leaves the test early.
struct AtExit
{
    std::function<void()> run;
    ~AtExit() { run(); }
};

// While it lives, the calling thread writes only where the file modes let it, as root too: it gives up
// the capability to override them, and takes it back when it goes.
class FileModesBind
{
public:
    FileModesBind()
    {
        if (::syscall(SYS_capget, &m_header, m_previous) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_previous[0], m_previous[1]};
        reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        m_reduced = ::syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~FileModesBind()
    {
        if (m_reduced)
            ::syscall(SYS_capset, &m_header, m_previous);
    }
    FileModesBind(const FileModesBind&) = delete;
    FileModesBind& operator=(const FileModesBind&) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_previous[2]{};
    bool m_reduced = false;
};

// While it lives, no file of this process may grow beyond `bytes`: a write past it fails with "File too
// large", as on a full disk, for root as well.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
        : m_signal(::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        const rlimit limit{bytes, m_previous.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        ::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    sighandler_t m_signal;
};

inline mode_t modeOf(const QString& path)
{
    struct stat status
    { };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

inline QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
