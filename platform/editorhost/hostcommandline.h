#pragma once

#include "editorhost.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The editor host's command line: its options, and the checks of their values, which need no window
// platform, so that a usage error is told before a platform starts.
class HostCommandLine
{
public:
    HostCommandLine();

    // Parses the arguments of main; false when they do not parse yet, since they may hold Qt's own
    // options (-style ...), which only the application takes out.
    bool parse(const QStringList& arguments);
    // Parses the application's arguments: answers --help and --version and ends the process on
    // arguments that do not parse, as QCommandLineParser::process does.
    void process(const QCoreApplication& application);
    // What is wrong with the parsed arguments, as a usage error; empty when nothing is.
    QString usageError() const;

    // --help or --version: the run prints a text and ends.
    bool printsTextOnly() const;
    // An editor opened without a screenshot shows a window.
    bool needsWindow() const;
    bool printsLog() const;
    bool lists() const;
    // The language of --language; empty for none.
    QString language() const;
    // The options of a run that opens an editor; the default plug-in folder needs the application.
    EditorHost::Options options() const;

    // The values of the setting "Language" of organisation "Corvane", application "Global".
    static const QStringList& languages();

private:
    QCommandLineParser m_parser;
    const QCommandLineOption m_help;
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
};
