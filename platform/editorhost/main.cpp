// The stand-in host: lists the editors of the plug-in folder and opens one of them.

#include "editorhost.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QImageWriter>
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

// Qt's warnings that every run prints and that tell a user nothing: the runtime folder a desktop
// session would set, and a window feature the offscreen platform lacks.
QtMessageHandler qtHandler = nullptr;

void dropQtNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg
        && (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))
            || message == QLatin1String("This plugin does not support propagateSizeHints()")))
        return;
    qtHandler(type, context, message);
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

// Runs that need no window (listing, screenshots, help, usage errors) use the offscreen platform
// whatever the environment says. A window run tries the requested platform and falls back to the
// offscreen one when it cannot start (a display that is not there), so that it can end with a
// message rather than an abort. Returns the requested window platform, empty for none.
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

int usageError(const char* message)
{
    return usageError(QString::fromUtf8(message));
}

// The values of the setting "Language" of organisation "Corvane", application "Global".
const QStringList& languages()
{
    static const QStringList keys = {QStringLiteral("zh"), QStringLiteral("en"), QStringLiteral("ja"),
                                     QStringLiteral("ko")};
    return keys;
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
    qtHandler = qInstallMessageHandler(dropQtNoise);
    // Software rendering keeps the QML road working without a GPU or window server.
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Lists the editors of the editor plug-ins and opens one of them."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption listOption(QStringLiteral("list"), QStringLiteral("Lists the editors, one per line."));
    const QCommandLineOption openOption(
        QStringLiteral("open"),
        QStringLiteral("Opens the editor NAME (module name, editor class or type, tool class or type)."),
        QStringLiteral("NAME"));
    const QCommandLineOption imageOption(
        QStringLiteral("image"), QStringLiteral("Gives the tool the input image FILE."), QStringLiteral("FILE"));
    const QCommandLineOption screenshotOption(
        QStringLiteral("screenshot"),
        QStringLiteral("Saves a picture of the dialog once it is shown, then ends it; "
                       "the suffix names the format (png, jpg, bmp, ...)."),
        QStringLiteral("FILE.png"));
    const QCommandLineOption configurationOption(
        QStringLiteral("screenshot-configuration"),
        QStringLiteral("Puts the editor into its screenshot configuration N before the picture."), QStringLiteral("N"));
    const QCommandLineOption taughtOption(QStringLiteral("taught"),
                                          QStringLiteral("Gives the tool teach inputs taken from the --image file."));
    const QCommandLineOption qmlOption(QStringLiteral("qml"),
                                       QStringLiteral("Opens the editor through its QML button."));
    const QCommandLineOption languageOption(
        QStringLiteral("language"),
        QStringLiteral("Runs the editors in LANGUAGE (zh, en, ja or ko), with settings of "
                       "this run only; the user's own settings stay as they are."),
        QStringLiteral("LANGUAGE"));
    const QCommandLineOption pluginsOption(
        QStringLiteral("plugins"), QStringLiteral("The plug-in folder (default: ../plugins beside the program)."),
        QStringLiteral("DIR"));
    parser.addOptions({listOption, openOption, imageOption, screenshotOption, configurationOption, taughtOption,
                       qmlOption, languageOption, pluginsOption});

    // The platform is chosen before the application exists; only a run that opens an editor without
    // a screenshot shows a window. Arguments that do not parse yet may hold Qt's own (-style ...), so
    // such a run may show one too.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const bool needsWindow = !parser.parse(arguments)
        || (parser.isSet(openOption) && !parser.isSet(screenshotOption) && !parser.isSet(listOption)
            && !parser.isSet(helpOption) && !parser.isSet(versionOption) && parser.positionalArguments().isEmpty());
    const QByteArray windowPlatform = chooseQtPlatform(needsWindow);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("editorhost"));
    QApplication::setApplicationVersion(QStringLiteral(VANTIX_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Corvane"));
    parser.process(app);

    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("unexpected argument \"%1\"")
                              .arg(parser.positionalArguments().join(QStringLiteral("\" \""))));
    if (parser.isSet(listOption) == parser.isSet(openOption))
        return usageError("give either --list or --open NAME");
    if (parser.isSet(taughtOption) && !parser.isSet(imageOption))
        return usageError("--taught takes the teach inputs from the --image FILE; give that too");
    if (parser.isSet(configurationOption) && !parser.isSet(screenshotOption))
        return usageError("--screenshot-configuration sets up the editor for --screenshot FILE; give that too");
    if (parser.isSet(screenshotOption) && EditorHost::pictureFormat(parser.value(screenshotOption)).isEmpty())
    {
        QStringList formats;
        for (const QByteArray& format : QImageWriter::supportedImageFormats())
            formats << QString::fromLatin1(format);
        return usageError(QStringLiteral("cannot write a picture to \"%1\": its suffix names the format, one of %2")
                              .arg(parser.value(screenshotOption), formats.join(QStringLiteral(", "))));
    }
    // The plug-in reads the language from the user's settings; a run with its own language gets settings
    // of its own, in a folder that lives as long as the run.
    std::unique_ptr<QTemporaryDir> runSettings;
    if (parser.isSet(languageOption))
    {
        const QString language = parser.value(languageOption);
        if (!languages().contains(language))
            return usageError(QStringLiteral("--language takes one of %1, not \"%2\"")
                                  .arg(languages().join(QStringLiteral(", ")), language));
        runSettings = std::make_unique<QTemporaryDir>();
        if (!useLanguage(*runSettings, language))
        {
            std::fprintf(stderr, "editorhost: cannot write the settings of this run in \"%s\".\n",
                         qPrintable(runSettings->path()));
            return 2;
        }
    }

    EditorHost::Options options;
    options.pluginFolder = parser.isSet(pluginsOption)
        ? parser.value(pluginsOption)
        : QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../plugins"));
    options.openName = parser.value(openOption);
    options.imageFile = parser.value(imageOption);
    options.screenshotFile = parser.value(screenshotOption);
    options.qml = parser.isSet(qmlOption);
    options.taught = parser.isSet(taughtOption);
    if (parser.isSet(configurationOption))
    {
        bool ok = false;
        options.screenshotConfiguration = parser.value(configurationOption).toInt(&ok);
        if (!ok || options.screenshotConfiguration < 0)
            return usageError("--screenshot-configuration takes a number from 0");
    }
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
    return parser.isSet(listOption) ? host.list() : host.open(options);
}
