// The stand-in host: lists the editors of the plug-in folder and opens one of them.

#include "editorhost.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cstdio>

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
    QApplication::setOrganizationName(QStringLiteral("Corvane"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Lists the editors of the editor plug-ins and opens one of them."));
    parser.addHelpOption();
    const QCommandLineOption listOption(QStringLiteral("list"), QStringLiteral("Lists the editors, one per line."));
    const QCommandLineOption openOption(QStringLiteral("open"), QStringLiteral("Opens the editor NAME (module name or tool type)."),
                                        QStringLiteral("NAME"));
    const QCommandLineOption imageOption(QStringLiteral("image"), QStringLiteral("Gives the tool the input image FILE."),
                                         QStringLiteral("FILE"));
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
                                              QStringLiteral("Saves a picture of the dialog once it is shown, then ends it."),
                                              QStringLiteral("FILE.png"));
    const QCommandLineOption configurationOption(QStringLiteral("screenshot-configuration"),
                                                 QStringLiteral("Puts the editor into its screenshot configuration N before the picture."),
                                                 QStringLiteral("N"));
    const QCommandLineOption taughtOption(QStringLiteral("taught"),
                                          QStringLiteral("Gives the tool teach inputs taken from the --image file."));
    const QCommandLineOption qmlOption(QStringLiteral("qml"), QStringLiteral("Opens the editor through its QML button."));
    const QCommandLineOption pluginsOption(QStringLiteral("plugins"),
                                           QStringLiteral("The plug-in folder (default: ../plugins beside the program)."),
                                           QStringLiteral("DIR"));
    parser.addOptions({listOption, openOption, imageOption, screenshotOption, configurationOption, taughtOption, qmlOption, pluginsOption});
    parser.process(app);

    if (parser.isSet(listOption) == parser.isSet(openOption)) {
        std::fprintf(stderr, "editorhost: give either --list or --open NAME (--help shows the options).\n");
        return 1;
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
    if (parser.isSet(configurationOption)) {
        bool ok = false;
        options.screenshotConfiguration = parser.value(configurationOption).toInt(&ok);
        if (!ok || options.screenshotConfiguration < 0) {
            std::fprintf(stderr, "editorhost: --screenshot-configuration takes a number from 0.\n");
            return 1;
        }
    }
    options.noWindowServer = isHeadlessPlatform(QGuiApplication::platformName());

    EditorHost host;
    if (!host.load(QDir::cleanPath(options.pluginFolder)))
        return 2;
    return parser.isSet(listOption) ? host.list() : host.open(options);
}
