#pragma once

// Keeps a test's settings out of the user's own configuration: while it lives, the user-scope
// settings in the native format (among them the editors' language, "Corvane" / "Global" /
// "Language") are read from and written to a folder of the test's own. Make it before the first
// editor reads the language (for example as a member of the test object), since the editors read it
// once per process.

#include "testtemporarydir.h"

#include <QSettings>
#include <QString>

class IsolatedSettings
{
public:
    explicit IsolatedSettings(const QString& language = QStringLiteral("en"))
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Corvane"), QStringLiteral("Global"))
            .setValue(QStringLiteral("Language"), language);
    }
    IsolatedSettings(const IsolatedSettings&) = delete;
    IsolatedSettings& operator=(const IsolatedSettings&) = delete;

    QString path() const { return m_dir.path(); }

private:
    TestTemporaryDir m_dir;
};
