// The stand-in host: lists the editors of the plug-in folder and opens one of them.

#include "editorhost.h"
#include "hostcommandline.h"
#include "hostlog.h"

#include <QApplication>
#include <QDir>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

bool isHeadlessPlatform(const QString& platformName)
{
    return platformName == QLatin1String("offscreen") || platformName == QLatin1String("minimal");
}

// The window platform that the environment asks for: QT_QPA_PLATFORM, else the X server of DISPLAY
// or the Wayland compositor of WAYLAND_DISPLAY; empty when there is none.
QByteArray requestedWindowPlatform()
{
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

// Runs that need no window (listing, screenshots, help) use the offscreen platform whatever the
// environment says. A window run tries the requested platform and falls back to the offscreen one
// when it cannot start (a display that is not there), so that it can end with a message rather than
// an abort. Returns the requested window platform, empty for none.
QByteArray chooseQtPlatform(bool needsWindow)
{
    const QByteArray requested = needsWindow ? requestedWindowPlatform() : QByteArray();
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

// Moves the user scope of the settings into `folder` for this process and sets the language there.
bool useLanguage(const QTemporaryDir& folder, const QString& language)
{
    if (!folder.isValid())
        return false;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Corvane"),
                       QStringLiteral("Global"));
    settings.setValue(QStringLiteral("Language"), language);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace

int main(int argc, char** argv)
{
    // Software rendering keeps the QML road working without a GPU or window server.
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);

    // The command line is checked before the platform is chosen and the application exists, so that a
    // usage error is told alone, whatever the display. Arguments that do not parse yet may hold Qt's own
    // (-style ...): they are checked once the application has taken those out, and such a run may show
    // a window.
    HostCommandLine commandLine;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const bool parsed = commandLine.parse(arguments);
    HostLog::install(commandLine.printsLog());
    if (parsed && !commandLine.printsTextOnly())
    {
        const QString error = commandLine.usageError();
        if (!error.isEmpty())
            return usageError(error);
    }
    const QByteArray windowPlatform = chooseQtPlatform(!parsed || commandLine.needsWindow());

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("editorhost"));
    QApplication::setApplicationVersion(QStringLiteral(VANTIX_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Corvane"));
    commandLine.process(app);
    if (!parsed)
    {
        const QString error = commandLine.usageError();
        if (!error.isEmpty())
            return usageError(error);
    }

    // The plug-in reads the language from the user's settings; a run with its own language gets settings
    // of its own, in a folder that lives as long as the run.
    std::unique_ptr<QTemporaryDir> runSettings;
    if (!commandLine.language().isEmpty())
    {
        runSettings = std::make_unique<QTemporaryDir>();
        if (!useLanguage(*runSettings, commandLine.language()))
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
