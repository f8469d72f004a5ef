#include "hostcommandline.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>

HostCommandLine::HostCommandLine()
    : m_help(m_parser.addHelpOption())
    , m_version(m_parser.addVersionOption())
    , m_list(QStringLiteral("list"), QStringLiteral("Lists the editors, one per line."))
    , m_open(QStringLiteral("open"),
             QStringLiteral("Opens the editor NAME (module name, editor class or type, tool class or type)."),
             QStringLiteral("NAME"))
    , m_image(QStringLiteral("image"), QStringLiteral("Gives the tool the input image FILE."), QStringLiteral("FILE"))
    , m_screenshot(QStringLiteral("screenshot"),
                   QStringLiteral("Saves a picture of the dialog once it is shown, then ends it; "
                                  "the suffix names the format (png, jpg, bmp, ...)."),
                   QStringLiteral("FILE.png"))
    , m_configuration(QStringLiteral("screenshot-configuration"),
                      QStringLiteral("Puts the editor into its screenshot configuration N before the picture."),
                      QStringLiteral("N"))
    , m_taught(QStringLiteral("taught"), QStringLiteral("Gives the tool teach inputs taken from the --image file."))
    , m_qml(QStringLiteral("qml"), QStringLiteral("Opens the editor through its QML button."))
    , m_language(QStringLiteral("language"),
                 QStringLiteral("Runs the editors in LANGUAGE (zh, en, ja or ko), with settings of "
                                "this run only; the user's own settings stay as they are."),
                 QStringLiteral("LANGUAGE"))
    , m_plugins(QStringLiteral("plugins"),
                QStringLiteral("The plug-in folder (default: ../plugins beside the program)."), QStringLiteral("DIR"))
    , m_log(QStringLiteral("log"),
            QStringLiteral("Prints what the framework, the plug-in and Qt log on standard error."))
{
    m_parser.setApplicationDescription(
        QStringLiteral("Lists the editors of the editor plug-ins and opens one of them."));
    m_parser.addOptions(
        {m_list, m_open, m_image, m_screenshot, m_configuration, m_taught, m_qml, m_language, m_plugins, m_log});
}

const QStringList& HostCommandLine::languages()
{
    static const QStringList keys = {QStringLiteral("zh"), QStringLiteral("en"), QStringLiteral("ja"),
                                     QStringLiteral("ko")};
    return keys;
}

bool HostCommandLine::parse(const QStringList& arguments)
{
    return m_parser.parse(arguments);
}

void HostCommandLine::process(const QCoreApplication& application)
{
    m_parser.process(application);
}

QString HostCommandLine::usageError() const
{
    if (!m_parser.positionalArguments().isEmpty())
        return QStringLiteral("unexpected argument \"%1\"")
            .arg(m_parser.positionalArguments().join(QStringLiteral("\" \"")));
    if (m_parser.isSet(m_list) == m_parser.isSet(m_open))
        return QStringLiteral("give either --list or --open NAME");
    for (const QCommandLineOption* option : {&m_open, &m_image, &m_screenshot, &m_plugins})
    {
        if (m_parser.isSet(*option) && m_parser.value(*option).isEmpty())
            return QStringLiteral("--%1 takes a %2, not an empty text")
                .arg(option->names().front(), option->valueName());
    }
    if (m_parser.isSet(m_taught) && !m_parser.isSet(m_image))
        return QStringLiteral("--taught takes the teach inputs from the --image FILE; give that too");
    if (m_parser.isSet(m_configuration))
    {
        if (!m_parser.isSet(m_screenshot))
            return QStringLiteral("--screenshot-configuration sets up the editor for --screenshot FILE; give that too");
        bool ok = false;
        if (m_parser.value(m_configuration).toInt(&ok) < 0 || !ok)
            return QStringLiteral("--screenshot-configuration takes a number from 0");
    }
    if (m_parser.isSet(m_screenshot) && EditorHost::pictureFormat(m_parser.value(m_screenshot)).isEmpty())
    {
        QStringList formats;
        for (const QByteArray& format : QImageWriter::supportedImageFormats())
            formats << QString::fromLatin1(format);
        return QStringLiteral("cannot write a picture to \"%1\": its suffix names the format, one of %2")
            .arg(m_parser.value(m_screenshot), formats.join(QStringLiteral(", ")));
    }
    if (m_parser.isSet(m_language) && !languages().contains(m_parser.value(m_language)))
        return QStringLiteral("--language takes one of %1, not \"%2\"")
            .arg(languages().join(QStringLiteral(", ")), m_parser.value(m_language));
    return QString();
}

bool HostCommandLine::printsTextOnly() const
{
    return m_parser.isSet(m_help) || m_parser.isSet(m_version);
}

bool HostCommandLine::needsWindow() const
{
    return m_parser.isSet(m_open) && !m_parser.isSet(m_screenshot) && !printsTextOnly();
}

bool HostCommandLine::printsLog() const
{
    return m_parser.isSet(m_log);
}

bool HostCommandLine::lists() const
{
    return m_parser.isSet(m_list);
}

QString HostCommandLine::language() const
{
    return m_parser.value(m_language);
}

EditorHost::Options HostCommandLine::options() const
{
    EditorHost::Options options;
    options.pluginFolder = m_parser.isSet(m_plugins)
        ? m_parser.value(m_plugins)
        : QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../plugins"));
    options.openName = m_parser.value(m_open);
    options.imageFile = m_parser.value(m_image);
    options.screenshotFile = m_parser.value(m_screenshot);
    options.qml = m_parser.isSet(m_qml);
    options.taught = m_parser.isSet(m_taught);
    if (m_parser.isSet(m_configuration))
        options.screenshotConfiguration = m_parser.value(m_configuration).toInt();
    return options;
}
