#pragma once

// Notes, while it lives, every Qt message that tells of objects used across threads (any message
// that mentions a thread, and every warning raised on a thread other than the application's), and
// passes every message on. A test checks messages() at its end: one such message is a failure.
//
//     ThreadWarningWatch watch;
//     ... the calls from another thread ...
//     QVERIFY2(watch.messages().isEmpty(), qPrintable(watch.messages().join('\n')));

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QtGlobal>

#include <mutex>

class ThreadWarningWatch
{
public:
    ThreadWarningWatch()
    {
        std::lock_guard<std::mutex> lock(mutex());
        s_watch = this;
        m_previous = qInstallMessageHandler(&ThreadWarningWatch::handle);
    }
    ~ThreadWarningWatch()
    {
        qInstallMessageHandler(m_previous);
        std::lock_guard<std::mutex> lock(mutex());
        s_watch = nullptr;
    }
    ThreadWarningWatch(const ThreadWarningWatch&) = delete;
    ThreadWarningWatch& operator=(const ThreadWarningWatch&) = delete;

    QStringList messages() const
    {
        std::lock_guard<std::mutex> lock(mutex());
        return m_messages;
    }

private:
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        QtMessageHandler previous = nullptr;
        {
            std::lock_guard<std::mutex> lock(mutex());
            if (!s_watch)
                return;
            previous = s_watch->m_previous;
            const QCoreApplication* app = QCoreApplication::instance();
            const bool offThread = app && QThread::currentThread() != app->thread();
            const bool warning = type != QtDebugMsg && type != QtInfoMsg;
            if (message.contains(QLatin1String("thread"), Qt::CaseInsensitive) || (warning && offThread))
                s_watch->m_messages << message;
        }
        if (previous)
            previous(type, context, message);
    }

    QStringList m_messages;
    QtMessageHandler m_previous = nullptr;
    static inline ThreadWarningWatch* s_watch = nullptr;
};
