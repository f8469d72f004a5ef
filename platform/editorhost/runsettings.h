#pragma once

#include <QString>
#include <QTemporaryDir>

// Settings of one run, in a temporary folder that the user scope of QSettings moves to for the process.
// The folder goes with the object, and also when a signal ends the process meanwhile (SIGINT, SIGTERM,
// SIGHUP, SIGQUIT, SIGPIPE; one the process ignores stays ignored). One at a time.
class RunSettings
{
public:
    RunSettings();
    ~RunSettings();
    RunSettings(const RunSettings&) = delete;
    RunSettings& operator=(const RunSettings&) = delete;

    // Moves the user scope there and sets the setting "Language" of organisation "Corvane", application
    // "Global"; false when the folder or the setting cannot be written.
    bool setLanguage(const QString& language);
    QString path() const;

private:
    QTemporaryDir m_folder;
};
