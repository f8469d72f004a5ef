#pragma once

#include "editorhost.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

// The editor host's command line: its own options and the Qt options it passes on to the application,
// parsed and checked before the application exists, so that a usage error is told before a window
// platform starts.
class HostCommandLine
{
public:
    HostCommandLine();

    // Parses the arguments of main; what is wrong with them as a usage error (an option that is neither
    // the host's nor a Qt option it passes on, a value missing), empty when they parse.
    QString parse(const QStringList& arguments);
    // What is wrong with the values of the parsed arguments, as a usage error; empty when nothing is.
    QString usageError() const;

    // --help, --help-all or --version: the run prints a text and ends.
    bool printsTextOnly() const;
    // That text; the help names the program as the application was started.
    QString text() const;
    // An editor opened without a screenshot shows a window.
    bool needsWindow() const;
    bool printsLog() const;
    bool lists() const;
    // The language of --language; empty for none.
    QString language() const;
    // The window platform of --platform NAME; empty for none.
    QString platform() const;
    // The Qt options but --platform, as the application reads them ("-style", "fusion").
    QStringList qtArguments() const;
    // The options of a run that opens an editor; the default plug-in folder needs the application.
    EditorHost::Options options() const;

    // The values of the setting "Language" of organisation "Corvane", application "Global".
    static const QStringList& languages();

private:
    QList<QCommandLineOption> ownOptions() const;
    QString unknownOptionError(const QStringList& arguments) const;

    QCommandLineParser m_parser;
    const QCommandLineOption m_help;
    const QCommandLineOption m_helpAll;
    const QCommandLineOption m_version;
    const QCommandLineOption m_list;
    const QCommandLineOption m_open;
    const QCommandLineOption m_image;
    const QCommandLineOption m_screenshot;
    const QCommandLineOption m_configuration;
    const QCommandLineOption m_taught;
    const QCommandLineOption m_qml;
    const QCommandLineOption m_language;
    const QCommandLineOption m_plugins;
    const QCommandLineOption m_log;
    const QCommandLineOption m_platform;
    // The other Qt options passed on, shown by --help-all only.
    const QList<QCommandLineOption> m_qtOptions;
};
