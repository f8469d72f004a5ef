/*
 * Installs a Qt message handler for the lifetime of an object and appends the text of each warning
 * to that object's list. The handler is a plain function, so it reaches the list through a static
 * pointer, and one capture at a time can be active.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects Qt's warnings while it lives (and passes nothing on).
class WarningCapture
{
public:
    WarningCapture()
    {
        s_warnings = &m_warnings;
        m_previous = qInstallMessageHandler(&WarningCapture::handle);
    }
    ~WarningCapture()
    {
        // The previous handler returns before the pointer is cleared.
        qInstallMessageHandler(m_previous);
        s_warnings = nullptr;
    }
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;

    const QStringList& warnings() const { return m_warnings; }
    int count(const QString& text) const { return m_warnings.filter(text).size(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg && s_warnings)
            s_warnings->append(message);
    }

    QStringList m_warnings;
    QtMessageHandler m_previous = nullptr;
    static inline QStringList* s_warnings = nullptr;
};
