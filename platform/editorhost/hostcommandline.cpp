/*
 * Declares the program's options, checks their combination and translates them into settings for
 * EditorHost and arguments for Qt. parse() has to run first, since the other queries read the
 * parser's result. It reports malformed input, while usageError() reports options that parse well
 * but do not fit together; both return an empty string when there is nothing to report. Qt's own
 * options are parsed here too, so that they are not taken for unknown ones, and qtArguments()
 * writes them out again in Qt's spelling.
 */
#include "hostcommandline.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>

namespace {

// Works on a copy, which lets the constructor wrap an option while it initialises a member.
QCommandLineOption hiddenFromHelp(QCommandLineOption option)
{
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

// Clears the flags of a copy, so the stored option stays hidden from the short help.
QCommandLineOption shownInHelp(QCommandLineOption option)
{
    option.setFlags(QCommandLineOption::Flags());
    return option;
}

} // namespace

// The help and version options are plain options here, so the parser does not act on them by
// itself; printsTextOnly() and text() do. An option declared with a value name takes a value, and
// one without, such as "reverse", is a switch; qtArguments() relies on that difference.
HostCommandLine::HostCommandLine()
    : m_help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays help on commandline options."))
    , m_helpAll(QStringLiteral("help-all"),
                QStringLiteral("Displays help including the options of Qt that editorhost passes on."))
    , m_version({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Displays version information."))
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
    , m_platform(hiddenFromHelp({QStringLiteral("platform"),
                                 QStringLiteral("Qt's window platform of a run that shows a window (xcb, wayland, "
                                                "...); the other runs use the offscreen platform."),
                                 QStringLiteral("NAME")}))
    , m_qtOptions{
          hiddenFromHelp(
              {QStringLiteral("platformtheme"), QStringLiteral("Qt's platform theme."), QStringLiteral("THEME")}),
          hiddenFromHelp({QStringLiteral("platformpluginpath"), QStringLiteral("The folder of Qt's platform plug-ins."),
                          QStringLiteral("PATH")}),
          hiddenFromHelp({QStringLiteral("style"), QStringLiteral("Qt's widget style (fusion, windows, ...)."),
                          QStringLiteral("STYLE")}),
          hiddenFromHelp({QStringLiteral("stylesheet"), QStringLiteral("A style sheet for the whole application."),
                          QStringLiteral("FILE")}),
          hiddenFromHelp({QStringLiteral("reverse"), QStringLiteral("Lays the windows out from right to left.")}),
          hiddenFromHelp({QStringLiteral("qwindowgeometry"),
                          QStringLiteral("The geometry of the first window, like 800x600+50+50."),
                          QStringLiteral("GEOMETRY")}),
          hiddenFromHelp({QStringLiteral("qwindowtitle"), QStringLiteral("The title of the first window."),
                          QStringLiteral("TITLE")}),
          hiddenFromHelp(
              {QStringLiteral("qwindowicon"), QStringLiteral("The icon of the windows."), QStringLiteral("ICON")})}
{
    m_parser.setApplicationDescription(
        QStringLiteral("Lists the editors of the editor plug-ins and opens one of them."));
    // Qt's own options begin with one dash (-platform xcb), as Qt reads them.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.addOptions(ownOptions());
    m_parser.addOption(m_platform);
    m_parser.addOptions(m_qtOptions);
}

// Gives the order of the options in the help text and the names that unknownOptionError() may
// suggest. The Qt options are left out, so they are not offered as a correction.
QList<QCommandLineOption> HostCommandLine::ownOptions() const
{
    return {m_help,          m_helpAll, m_version, m_list,     m_open,    m_image, m_screenshot,
            m_configuration, m_taught,  m_qml,     m_language, m_plugins, m_log};
}

const QStringList& HostCommandLine::languages()
{
    static const QStringList keys = {QStringLiteral("zh"), QStringLiteral("en"), QStringLiteral("ja"),
                                     QStringLiteral("ko")};
    return keys;
}

// Uses the parser's parse(), which reports a failure to the caller and does not end the program as
// process() would. The message comes back without its full stop and with a small first letter, so
// that it can follow a prefix: "missing value after '--open'".
QString HostCommandLine::parse(const QStringList& arguments)
{
    if (m_parser.parse(arguments))
        return QString();
    if (!m_parser.unknownOptionNames().isEmpty())
        return unknownOptionError(arguments);
    // "Missing value after '--open'."
    QString error = m_parser.errorText();
    if (error.endsWith(QLatin1Char('.')))
        error.chop(1);
    return error.isEmpty() ? error : error.left(1).toLower() + error.mid(1);
}

QString HostCommandLine::unknownOptionError(const QStringList& arguments) const
{
    // The parser gives the bare name, without dashes or value, so the spelling has to be looked up
    // in the arguments. Only the first unknown option is reported.
    const QString name = m_parser.unknownOptionNames().constFirst();
    // The option as written: "-display", "--plugin", "--plugin=DIR" (without its value).
    QString written = QStringLiteral("--") + name;
    // The first argument is the program itself. After a lone "--" the rest are positional
    // arguments, so the search ends there.
    for (const QString& argument : arguments.mid(1))
    {
        if (argument == QLatin1String("--"))
            break;
        const QString option = argument.section(QLatin1Char('='), 0, 0);
        if (option == QLatin1Char('-') + name || option == QStringLiteral("--") + name)
        {
            written = option;
            break;
        }
    }
    QString error = QStringLiteral("unknown option \"%1\"").arg(written);
    // A name cut short or one letter too long, such as --plugin for --plugins.
    QStringList likely;
    for (const QCommandLineOption& option : ownOptions())
    {
        // The last name is the long one where an option has two, as "help" after "h".
        const QString candidate = option.names().constLast();
        if (candidate.size() > 1 && (candidate.startsWith(name) || name.startsWith(candidate)))
            likely << QStringLiteral("--") + candidate;
    }
    // A suggestion is made only when it is unambiguous. "plugin" fits just "plugins" and yields ";
    // perhaps --plugins", whereas "l" fits "list", "language" and "log" and yields none.
    if (likely.size() == 1)
        error += QStringLiteral("; perhaps %1").arg(likely.constFirst());
    return error;
}

// Expects a successful parse() and returns the first broken rule, so the order of the checks
// decides which message the user sees.
QString HostCommandLine::usageError() const
{
    if (!m_parser.positionalArguments().isEmpty())
        return QStringLiteral("unexpected argument \"%1\"")
            .arg(m_parser.positionalArguments().join(QStringLiteral("\" \"")));
    // The two are equal when both or neither are given, and both cases are wrong.
    if (m_parser.isSet(m_list) == m_parser.isSet(m_open))
        return QStringLiteral("give either --list or --open NAME");
    // EditorHost takes an empty file name to mean that the option was not given, so "--image="
    // would otherwise be ignored without a word.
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
        // toInt() returns 0 for text that is no number, so the sign alone would let "abc" through
        // as configuration 0. The conversion stands on the left, because it has to set `ok` before
        // `ok` is read.
        if (m_parser.value(m_configuration).toInt(&ok) < 0 || !ok)
            return QStringLiteral("--screenshot-configuration takes a number from 0");
    }
    // Told here, a wrong suffix is a usage error; otherwise it would show only when the picture is
    // written, after the editor has been opened.
    if (m_parser.isSet(m_screenshot) && EditorHost::pictureFormat(m_parser.value(m_screenshot)).isEmpty())
    {
        QStringList formats;
        for (const QByteArray& format : QImageWriter::supportedImageFormats())
            formats << QString::fromLatin1(format);
        return QStringLiteral("cannot write a picture to \"%1\": its suffix names the format, one of %2")
            .arg(m_parser.value(m_screenshot), formats.join(QStringLiteral(", ")));
    }
    // The comparison is exact, so "EN" and an empty value are refused as well.
    if (m_parser.isSet(m_language) && !languages().contains(m_parser.value(m_language)))
        return QStringLiteral("--language takes one of %1, not \"%2\"")
            .arg(languages().join(QStringLiteral(", ")), m_parser.value(m_language));
    return QString();
}

bool HostCommandLine::printsTextOnly() const
{
    return m_parser.isSet(m_help) || m_parser.isSet(m_helpAll) || m_parser.isSet(m_version);
}

// The version wins over both help options when several are given.
QString HostCommandLine::text() const
{
    if (m_parser.isSet(m_version))
        return QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                             QCoreApplication::applicationVersion());
    if (!m_parser.isSet(m_helpAll))
        return m_parser.helpText();
    // The main parser leaves hidden options out of its help, so a second one is filled with
    // visible copies. It only formats the text and parses nothing.
    QCommandLineParser all;
    all.setApplicationDescription(m_parser.applicationDescription());
    all.addOptions(ownOptions());
    all.addOption(shownInHelp(m_platform));
    for (const QCommandLineOption& option : m_qtOptions)
        all.addOption(shownInHelp(option));
    return all.helpText();
}

// "--open NAME" alone needs a window; with --screenshot, or beside a help or version option, it
// does not.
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

// Empty when the option was not given, as no option here has a default value; platform() behaves
// the same.
QString HostCommandLine::language() const
{
    return m_parser.value(m_language);
}

QString HostCommandLine::platform() const
{
    return m_parser.value(m_platform);
}

// Rebuilds the options with one dash and the value as a separate argument: "--style=fusion"
// becomes "-style" and "fusion". The platform is not among them; platform() returns it by itself.
QStringList HostCommandLine::qtArguments() const
{
    QStringList arguments;
    for (const QCommandLineOption& option : m_qtOptions)
    {
        const QString name = QLatin1Char('-') + option.names().constFirst();
        // A switch has no value name and is passed on once, however often it was given. An option
        // with a value is passed on for each occurrence, in the order given.
        if (option.valueName().isEmpty())
        {
            if (m_parser.isSet(option))
                arguments << name;
            continue;
        }
        for (const QString& value : m_parser.values(option))
            arguments << name << value;
    }
    return arguments;
}

// Fills in what the command line knows; noWindowReason stays empty and is left for the caller to
// set.
EditorHost::Options HostCommandLine::options() const
{
    EditorHost::Options options;
    // The default depends on the program's folder and not on the working directory: a program in
    // /opt/host/bin looks in /opt/host/bin/../plugins.
    options.pluginFolder = m_parser.isSet(m_plugins)
        ? m_parser.value(m_plugins)
        : QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../plugins"));
    options.openName = m_parser.value(m_open);
    options.imageFile = m_parser.value(m_image);
    options.screenshotFile = m_parser.value(m_screenshot);
    options.qml = m_parser.isSet(m_qml);
    options.taught = m_parser.isSet(m_taught);
    // The check keeps the default of -1 when the option is absent; converting the missing value
    // would give 0, which is a real configuration number.
    if (m_parser.isSet(m_configuration))
        options.screenshotConfiguration = m_parser.value(m_configuration).toInt();
    return options;
}
