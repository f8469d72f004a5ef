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

// True when neither the user chose a platform nor a window server is reachable.
bool needsHeadlessPlatform()
{
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool isHeadlessPlatform(const QString& platformName)
{
    return platformName == QLatin1String("offscreen") || platformName == QLatin1String("minimal");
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
    // Software rendering keeps the QML road working without a GPU or window server.
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    // Without a window server, listing and screenshots still work on the offscreen platform.
    if (needsHeadlessPlatform())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("editorhost"));
    QApplication::setApplicationVersion(QStringLiteral(VANTIX_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Corvane"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Lists the editors of the editor plug-ins and opens one of them."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption listOption(QStringLiteral("list"), QStringLiteral("Lists the editors, one per line."));
    const QCommandLineOption openOption(QStringLiteral("open"),
                                        QStringLiteral("Opens the editor NAME (module name or tool type)."),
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
    parser.process(app);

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
    options.noWindowServer = isHeadlessPlatform(QGuiApplication::platformName());

    EditorHost host;
    if (!host.load(QDir::cleanPath(options.pluginFolder)))
        return 2;
    return parser.isSet(listOption) ? host.list() : host.open(options);
}
