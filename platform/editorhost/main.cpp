// The stand-in host: lists the editors of the plug-in folder and opens one of them.

#include "editorhost.h"
#include "hostcommandline.h"
#include "hostlog.h"
#include "runsettings.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStringList>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// A platform as QT_QPA_PLATFORM and -platform give it: its name, then its options after a ":".
bool isHeadlessPlatform(const QString& platform)
{
    const QString name = platform.section(QLatin1Char(':'), 0, 0);
    return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}

// The window platform asked for: -platform NAME, else QT_QPA_PLATFORM, else the X server of DISPLAY
// or the Wayland compositor of WAYLAND_DISPLAY; empty when there is none.
QByteArray requestedWindowPlatform(const QString& commandLinePlatform)
{
    if (!commandLinePlatform.isEmpty())
        return commandLinePlatform.toLocal8Bit();
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return qgetenv("QT_QPA_PLATFORM");
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return QByteArrayLiteral("xcb");
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QByteArrayLiteral("wayland");
    return QByteArray();
}

// The display that the environment names, for messages.
QString displaySetting()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    {
        if (!qEnvironmentVariableIsEmpty(name))
            return QStringLiteral("%1 is \"%2\"").arg(QLatin1String(name), qEnvironmentVariable(name));
    }
    return QStringLiteral("DISPLAY is not set");
}

// Runs that need no window (listing, screenshots) use the offscreen platform whatever the command line
// and the environment say. A window run tries the requested platform and falls back to the offscreen
// one when it cannot start (a display that is not there), so that it can end with a message rather
// than an abort. Returns the requested window platform, empty for none.
QByteArray chooseQtPlatform(bool needsWindow, const QString& commandLinePlatform)
{
    const QByteArray requested = needsWindow ? requestedWindowPlatform(commandLinePlatform) : QByteArray();
    if (requested.isEmpty() || isHeadlessPlatform(QString::fromLocal8Bit(requested)))
        qputenv("QT_QPA_PLATFORM", requested.isEmpty() ? QByteArrayLiteral("offscreen") : requested);
    else
        qputenv("QT_QPA_PLATFORM", requested + ";offscreen");
    return requested;
}

int usageError(const QString& message)
{
    std::fprintf(stderr, "editorhost: %s (--help shows the options).\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Software rendering keeps the QML road working without a GPU or window server.
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);

    // The whole command line, Qt's options too, is checked before the application exists, so that a
    // usage error is told alone, whatever the display.
    HostCommandLine commandLine;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString parseError = commandLine.parse(arguments);
    HostLog::install(commandLine.printsLog());
    if (!parseError.isEmpty())
        return usageError(parseError);
    QCoreApplication::setApplicationName(QStringLiteral("editorhost"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTIX_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    if (commandLine.printsTextOnly())
    {
        // No window platform: the help needs only the program's name.
        int textArgc = 1;
        QCoreApplication textApp(textArgc, argv);
        std::fputs(qPrintable(commandLine.text()), stdout);
        return 0;
    }
    const QString error = commandLine.usageError();
    if (!error.isEmpty())
        return usageError(error);
    const QByteArray windowPlatform = chooseQtPlatform(commandLine.needsWindow(), commandLine.platform());

    // The application gets the Qt options that the command line passes on, the platform aside.
    std::vector<QByteArray> qtArguments{QByteArray(argv[0])};
    for (const QString& argument : commandLine.qtArguments())
        qtArguments.push_back(argument.toLocal8Bit());
    std::vector<char*> qtArgv;
    for (QByteArray& argument : qtArguments)
        qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = int(qtArguments.size());
    QApplication app(qtArgc, qtArgv.data());

    // The plug-in reads the language from the user's settings; a run with its own language gets settings
    // of its own, in a folder that lives as long as the run.
    std::unique_ptr<RunSettings> runSettings;
    if (!commandLine.language().isEmpty())
    {
        runSettings = std::make_unique<RunSettings>();
        if (!runSettings->setLanguage(commandLine.language()))
        {
            std::fprintf(stderr, "editorhost: cannot write the settings of this run in \"%s\".\n",
                         qPrintable(runSettings->path()));
            return 2;
        }
    }

    EditorHost::Options options = commandLine.options();
    const QString platform = QGuiApplication::platformName();
    if (isHeadlessPlatform(platform))
    {
        if (windowPlatform.isEmpty() || isHeadlessPlatform(QString::fromLocal8Bit(windowPlatform)))
            options.noWindowReason = QStringLiteral("no window server is available (platform \"%1\")").arg(platform);
        else
            options.noWindowReason = QStringLiteral("the window platform \"%1\" could not be started (%2)")
                                         .arg(QString::fromLocal8Bit(windowPlatform), displaySetting());
    }

    EditorHost host;
    if (!host.load(QDir::cleanPath(options.pluginFolder)))
        return 2;
    return commandLine.lists() ? host.list() : host.open(options);
}
