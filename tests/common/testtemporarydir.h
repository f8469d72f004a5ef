#pragma once

// A QTemporaryDir that is removed when the test program ends, also when its owner is never
// destroyed: for -functions and -datatags QTest leaves through exit(), past the test object and
// whatever its members and data functions made. The folders still there at exit are removed then.

#include <QDir>
#include <QSet>
#include <QString>
#include <QTemporaryDir>

#include <mutex>

class TestTemporaryDir : public QTemporaryDir
{
public:
    TestTemporaryDir()
    {
        if (isValid())
            leftovers().add(path());
    }
    ~TestTemporaryDir() { leftovers().remove(path()); }
    TestTemporaryDir(const TestTemporaryDir&) = delete;
    TestTemporaryDir& operator=(const TestTemporaryDir&) = delete;

private:
    class Leftovers
    {
    public:
        ~Leftovers()
        {
            for (const QString& path : m_paths)
                QDir(path).removeRecursively();
        }
        void add(const QString& path)
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_paths.insert(path);
        }
        void remove(const QString& path)
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_paths.remove(path);
        }

    private:
        std::mutex m_mutex;
        QSet<QString> m_paths;
    };

    static Leftovers& leftovers()
    {
        static Leftovers instance;
        return instance;
    }
};
