/*
 * Opens plug-in editors outside their usual host and turns what happened into text lines and an
 * exit code. load() must come first, because list() and find() read the descriptors it stores.
 * open() resolves a name to a descriptor, prepares a tool with its inputs, wraps it in a graph
 * node and hands that node to the factory or to a QML component. Since the dialog runs inside that
 * call, timers started beforehand photograph or reject it, and they leave their outcome in member
 * flags. open() reads those flags afterwards and returns 2 for each failure it detects.
 */
#include "editorhost.h"

#include "hostimage.h"
#include "hostlog.h"
#include "measurementsetup.h"
#include "standarderrorcapture.h"
#include "toolcatalog.h"

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixdataprocessinggui/qml/editorqmlcomponent.h>

#include <vantixdataprocessingcore/igraphnode.h>

#include <gcbase/exceptions.h>

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QMap>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

using Vantix::DataProcessing::Core::GraphNode;
using Vantix::DataProcessing::Core::IGraphNode;
using Vantix::DataProcessingGui::Core::EditorDescriptor;
namespace Log = Vantix::DataProcessing::Utils;

namespace {

// Registered type names carry these prefixes. The lookups add them, so that a short class name is
// enough on the command line.
const char* const ToolPrefix = "Plugin::VantixLumetTrove::";
const char* const EditorPrefix = "Plugin::VantixLumetTroveCompanion::";

// The registered type of an editor class of the plug-in whose name differs from it ("BarcodeEditorBasic"
// is registered as "BarcodeEditor"); the name itself otherwise.
QString editorTypeOfClass(const QString& className)
{
    // The table is consulted once and not chained: "GeometricPatternMatchingEditorBasic" gives
    // "PatternMatchingEditorBasic" and stops there.
    static const QMap<QString, QString> types = {
        {QStringLiteral("BarcodeEditorBasic"), QStringLiteral("BarcodeEditor")},
        {QStringLiteral("DataMatrixCodeEditorBasic"), QStringLiteral("DataMatrixCodeEditor")},
        {QStringLiteral("QrCodeEditorBasic"), QStringLiteral("QrCodeEditor")},
        {QStringLiteral("GeometricPatternMatchingEditorBasic"), QStringLiteral("PatternMatchingEditorBasic")},
        {QStringLiteral("GeometricPatternMatchingEditorPro"), QStringLiteral("PatternMatchingEditor")},
    };
    // The prefix is cut off first, so that a bare and a qualified name meet the same table key.
    // "Plugin::VantixLumetTroveCompanion::QrCodeEditorBasic" and "QrCodeEditorBasic" both end as
    // "Plugin::VantixLumetTroveCompanion::QrCodeEditor".
    const QString bare =
        className.startsWith(QLatin1String(EditorPrefix)) ? className.mid(int(std::strlen(EditorPrefix))) : className;
    return QLatin1String(EditorPrefix) + types.value(bare, bare);
}

// Writes whole lines at once, so that they stay in order with the log records on standard error.
class Line
{
public:
    // The stream writes into the object's own m_text, so m_text has to be declared before
    // m_stream: it is then built first and destroyed last.
    explicit Line(std::FILE* file)
        : m_file(file)
        , m_stream(&m_text)
    { }
    // The text goes out here, at the end of the statement that made the temporary. A Line kept in
    // a named variable would hold its text back until the end of its scope.
    ~Line()
    {
        // QTextStream buffers what it is given; without the flush m_text could still lack the end
        // of the line.
        m_stream.flush();
        std::fprintf(m_file, "%s\n", m_text.toLocal8Bit().constData());
        std::fflush(m_file);
    }
    template <class T>
    Line& operator<<(const T& value)
    {
        m_stream << value;
        return *this;
    }

private:
    std::FILE* m_file;
    QString m_text;
    QTextStream m_stream;
};

// The Line is built directly in the caller's expression. It cannot be copied, because its stream
// refers to its own text.
Line err()
{
    return Line(stderr);
}

Line out()
{
    return Line(stdout);
}

QString text(const GenICam::gcstring& value)
{
    return QString::fromUtf8(value.c_str());
}

// A log record's message without the object that logged it: "PluginBaseLoader 0x55…: Search path …"
// gives "Search path …".
QString withoutLogger(const QString& message)
{
    // The address is optional, so "Loader: no file" also becomes "no file". The colon must be
    // followed by a space, which leaves a message that begins with a qualified name such as "A::B"
    // untouched.
    static const QRegularExpression logger(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*( 0x[0-9a-fA-F]+)?: "));
    return QString(message).remove(logger);
}

// Whether the record logged before an exception tells what the exception says: a failed check is
// logged as "… failed. Message: \"TEXT\" (file:line)", a caught exception as "… Message: TEXT", and
// the exception may name the file before TEXT.
bool repeats(const QString& record, const QString& exceptionMessage)
{
    static const QRegularExpression quoted(QStringLiteral("Message: \"(.*)\" \\([^()]*\\)$"));
    static const QRegularExpression plain(QStringLiteral("Message: (.*)$"));
    // The quoted form is tried first, because the plain pattern matches such a record too and
    // would take the quotes and the file position into the text. For a record ending in Message:
    // "bad file" (a.cpp:7) the text is bad file, and the exception message "x.so: bad file" counts
    // as the same.
    QRegularExpressionMatch match = quoted.match(record);
    if (!match.hasMatch())
        match = plain.match(record);
    const QString text = match.captured(1);
    // A record that fits neither pattern gives an empty text, which must not count as a
    // repetition.
    return !text.isEmpty() && (exceptionMessage == text || exceptionMessage.endsWith(QStringLiteral(": ") + text));
}

// Qt's PNG reader leaves libpng's errors to libpng, which prints them on standard error itself; the
// reason comes back through `error`.
HostImage::ImagePtr readImage(const QString& file, QString* error)
{
    // The capture has to begin before the read and finish after it, so that the messages printed
    // during the read are collected and handed to the log.
    StandardErrorCapture capture;
    HostImage::ImagePtr image = HostImage::read(file, error);
    HostLog::passOn(capture.finish(), QByteArrayLiteral("libpng "));
    return image;
}

QString noWindowMessage(const QString& reason)
{
    return QStringLiteral("editorhost: %1, so no window can be shown; add --screenshot FILE.png to keep a picture of "
                          "the dialog instead.")
        .arg(reason);
}

} // namespace

EditorHost::EditorHost(QObject* parent)
    : QObject(parent)
    , m_factory(Vantix::DataProcessing::Core::PluginLoaderFlags(), nullptr)
{
    connect(&m_factory, &Vantix::DataProcessingGui::Core::EditorFactory::callHelpUrl, this,
            [](const QString& chapterName) { out() << "help requested: " << helpUrl(chapterName); });
    // The answer travels back through the signal's reference argument, so the lambda has to run
    // while the signal is being emitted. The default connection does that when the emitting thread
    // is the one this object lives in.
    connect(&m_factory, &Vantix::DataProcessingGui::Core::EditorFactory::getHelpUrl, this,
            [](const QString& chapterName, QString& url) { url = helpUrl(chapterName); });
}

EditorHost::~EditorHost() = default;

QString EditorHost::helpUrl(const QString& chapterName)
{
    return QStringLiteral("https://help.corvane.invalid/vantix/editors/%1.html").arg(chapterName);
}

bool EditorHost::load(const QString& pluginFolder)
{
    // The loader logs the files it passes over and throws for the first file it cannot use, after
    // logging that failure too: each is told once, after loading, without the logging object.
    QStringList reasons;
    // Declared before it is assigned, since the handler refers to it: a record that arrives before
    // the assignment finds an empty handler and is not forwarded.
    Log::LogHandler previous;
    previous = Log::setLogHandler([&reasons, &previous](const Log::LogRecord& record) {
        if (record.severity >= Log::Severity_Error)
            reasons << withoutLogger(QString::fromStdString(record.message));
        if (previous)
            previous(record);
    });
    try
    {
        // The path is handed over as UTF-8, the encoding that text() also assumes for strings
        // coming back.
        m_factory.addSearchPath(GenICam::gcstring(pluginFolder.toUtf8().constData()));
    }
    catch (const std::exception& e)
    {
        // The files that loaded stay usable.
        const QString reason = QString::fromUtf8(e.what());
        // The exception's wording replaces the first logged record that says the same, so the
        // failure is listed once, at the end of the reasons.
        const auto logged = std::find_if(reasons.begin(), reasons.end(),
                                         [&reason](const QString& record) { return repeats(record, reason); });
        if (logged != reasons.end())
            reasons.erase(logged);
        reasons << reason;
    }
    // Read while the collecting handler is still in place, so that errors logged by this call join
    // the reasons too.
    m_descriptors = m_factory.getEditorDescriptors();
    // The handler refers to local variables of this function, so the former one must be back
    // before they go out of scope.
    Log::setLogHandler(previous);
    reasons.removeDuplicates();

    // One usable editor is enough for success, even after an exception. The reasons are then kept
    // for list(); open() does not print them.
    if (!m_descriptors.empty())
    {
        m_passedOver = reasons;
        return true;
    }
    if (reasons.isEmpty())
        reasons << QStringLiteral("no editor plug-in file found there.");
    err() << "editorhost: the plug-in folder \"" << pluginFolder
          << "\" yields no editors: " << reasons.join(QLatin1Char(' '));
    return false;
}

int EditorHost::list() const
{
    for (const QString& reason : m_passedOver)
        err() << "editorhost: " << reason;
    // Fields are separated by tabs and tool types by commas, so that a script can split the lines.
    // The passed-over files go to standard error and do not mix with them.
    for (const EditorDescriptor& descriptor : m_descriptors)
    {
        QStringList supported;
        for (const auto& type : descriptor.getSupportedTypes())
            supported << text(type.getName());
        out() << text(descriptor.getName()) << '\t' << text(descriptor.getDisplayName()) << '\t'
              << text(descriptor.getEditorType().getName()) << '\t' << supported.join(QLatin1Char(','));
    }
    return 0;
}

// The first descriptor that matches in some way wins: a tool type of an earlier editor comes
// before the module name of a later one. The result points into m_descriptors and is valid until
// load() replaces that list. Null means that nothing matched.
const EditorDescriptor* EditorHost::find(const QString& name) const
{
    // A stand-in class name stands for its registered tool type, an editor class for its editor type.
    const QString classType = QString::fromStdString(ToolCatalog::typeNameOfClass(name.toStdString()));
    const QString editorType = editorTypeOfClass(name);
    for (const EditorDescriptor& descriptor : m_descriptors)
    {
        if (text(descriptor.getName()) == name || text(descriptor.getEditorType().getName()) == editorType)
            return &descriptor;
        for (const auto& type : descriptor.getSupportedTypes())
        {
            const QString typeName = text(type.getName());
            if (typeName == name || typeName == QLatin1String(ToolPrefix) + name || typeName == classType)
                return &descriptor;
        }
    }
    return nullptr;
}

// The tool gets its image and teach inputs before the node and the editor exist, so the editor
// finds them in place when it is created. The result flags are not reset here, so one EditorHost
// serves one call.
int EditorHost::open(const Options& options)
{
    const EditorDescriptor* descriptor = find(options.openName);
    if (!descriptor)
    {
        err() << "editorhost: unknown editor or tool type \"" << options.openName << "\"; --list shows the editors.";
        return 2;
    }
    if (descriptor->getSupportedTypes().empty())
    {
        err() << "editorhost: the editor \"" << options.openName << "\" names no tool type.";
        return 2;
    }
    // An editor may support several tool types; the first one listed decides which tool is
    // created. The emptiness check above makes front() valid.
    const std::string toolType = descriptor->getSupportedTypes().front().getName().toStdString();
    const std::shared_ptr<Vantix::DataProcessing::Utils::IObject> tool = ToolCatalog::createTool(toolType);
    if (!tool)
    {
        err() << "editorhost: no stand-in tool of type \"" << QString::fromStdString(toolType) << "\".";
        return 2;
    }
    if (!options.imageFile.isEmpty())
    {
        QString error;
        const HostImage::ImagePtr image = readImage(options.imageFile, &error);
        if (!image)
        {
            err() << "editorhost: cannot read the image file \"" << options.imageFile << "\": " << error;
            return 2;
        }
        // A tool without an image input is reported but does not end the run: the editor opens all
        // the same.
        if (!ToolCatalog::setInputImage(toolType, tool, image))
            err() << "editorhost: the tool " << QString::fromStdString(toolType) << " takes no input image; "
                  << options.imageFile << " is not used.";
        if (options.taught && !ToolCatalog::setTaughtInputs(toolType, tool, image))
            err() << "editorhost: the tool " << QString::fromStdString(toolType)
                  << " takes no teach inputs; --taught is not used.";
        MeasurementSetup::teachOnInputImage(tool, image);
    }

    const std::shared_ptr<IGraphNode> node = std::make_shared<GraphNode>(tool);
    // The watcher has to be started before the editor is opened, because that call returns only
    // after the dialog has ended. A screenshot takes precedence over the missing window, as it
    // needs no visible one.
    if (!options.screenshotFile.isEmpty())
    {
        watchForDialog(options.screenshotFile, options.screenshotConfiguration);
    }
    else if (!options.noWindowReason.isEmpty())
    {
        // The QML path first shows a window with a button, and without a screenshot nobody clicks
        // it. No dialog would appear for refuseDialog() to close, so the run is refused at once.
        if (options.qml)
        {
            err() << noWindowMessage(options.noWindowReason);
            return 2;
        }
        refuseDialog(options.noWindowReason);
    }

    int code = 0;
    try
    {
        if (options.qml)
            code = openThroughQml(*descriptor, node, !options.screenshotFile.isEmpty());
        else
            m_factory.showEditor(descriptor->getEditorType(), node);
        m_factory.removeEditor(node);
    }
    catch (const std::exception& e)
    {
        err() << "editorhost: cannot open the editor \"" << options.openName << "\": " << e.what();
        return 2;
    }
    // The timer callbacks set these flags during the call above and have already printed the
    // reason, so only the exit code is left to give.
    if (m_dialogRefused || m_configurationRefused)
        return 2;
    if (m_screenshotFailed)
        return 2;
    // Reached without a picture when no modal dialog came up, for instance when the QML item had
    // no child to click.
    if (!options.screenshotFile.isEmpty() && !m_screenshotTaken)
    {
        err() << "editorhost: no screenshot saved to \"" << options.screenshotFile << "\": the dialog was not shown.";
        return 2;
    }
    return code;
}

// Polls every 20 ms, because the dialog is created inside the factory's call and is not handed
// out. The first visible modal QDialog is taken; other modal widgets are passed over.
void EditorHost::whenDialogShown(std::function<void(QDialog*)> handle)
{
    auto* timer = new QTimer(this);
    timer->setInterval(20);
    connect(timer, &QTimer::timeout, this, [timer, handle = std::move(handle)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the handler runs, so that a handler which spins the event loop is not
        // called a second time.
        timer->stop();
        handle(dialog);
    });
    timer->start();
}

void EditorHost::watchForDialog(const QString& screenshotFile, int screenshotConfiguration)
{
    m_screenshotFile = screenshotFile;
    whenDialogShown([this, screenshotConfiguration](QDialog* dialog) {
        auto* editor = dialog->findChild<Vantix::DataProcessingGui::Core::EditorWidgetBase*>();
        if (screenshotConfiguration >= 0 && !setupScreenshotConfiguration(editor, screenshotConfiguration))
        {
            // A picture of another configuration than the one asked for would mislead.
            m_configurationRefused = true;
            dialog->reject();
            return;
        }
        // The picture waits for work the editor runs on being shown (it is disabled meanwhile), at most
        // a few seconds, and one more turn of the event loop, so that the dialog has laid out and painted.
        auto* settle = new QTimer(dialog);
        settle->setInterval(50);
        const QPointer<QWidget> watched(editor);
        // Shared, because the lambda's own copies are constant. With ticks of 50 ms, an editor
        // that stays disabled is photographed at the 100th tick, after about 5 seconds; an enabled
        // one at the first tick. An editor that is absent or already destroyed is not waited for.
        auto tries = std::make_shared<int>(0);
        connect(settle, &QTimer::timeout, dialog, [this, dialog, settle, watched, tries] {
            if (watched && !watched->isEnabled() && ++*tries < 100)
                return;
            settle->stop();
            // Records that a picture was attempted, whether or not it could be saved, so that
            // open() does not also report a dialog that was not shown.
            m_screenshotTaken = true;
            m_screenshotFailed = !takeScreenshot(dialog);
            dialog->reject();
        });
        settle->start();
    });
}

bool EditorHost::setupScreenshotConfiguration(QWidget* editor, int configuration)
{
    const QString editorName =
        editor ? QString::fromLatin1(editor->metaObject()->className()) : QStringLiteral("(none)");
    // The editor's class is known only through its meta-object. Looking the method up first tells
    // an editor without such configurations from one that lacks this number.
    if (!editor || editor->metaObject()->indexOfMethod("internalSetupKdqScreenshotConfiguration(int)") < 0)
    {
        err() << "editorhost: the editor " << editorName << " has no screenshot configurations; no picture is taken.";
        return false;
    }
    bool done = false;
    // The direct call fills `done` before it returns. If the call does not go through, `done`
    // stays false and counts as a refusal.
    QMetaObject::invokeMethod(editor, "internalSetupKdqScreenshotConfiguration", Qt::DirectConnection,
                              Q_RETURN_ARG(bool, done), Q_ARG(int, configuration));
    if (!done)
        err() << "editorhost: the editor " << editorName << " has no screenshot configuration " << configuration
              << "; no picture is taken.";
    return done;
}

// Without a window server the dialog would wait for a user who cannot see it: it is closed as soon as it
// exists, after its editor was created, so creation errors are still reported as such.
void EditorHost::refuseDialog(const QString& reason)
{
    whenDialogShown([this, reason](QDialog* dialog) {
        err() << noWindowMessage(reason);
        m_dialogRefused = true;
        dialog->reject();
    });
}

QByteArray EditorHost::pictureFormat(const QString& file)
{
    // The suffix is what follows the last dot, in lower case: "out/Shot.PNG" gives "png". A name
    // without a suffix gives an empty one, which is not in Qt's list.
    const QByteArray suffix = QFileInfo(file).suffix().toLower().toLatin1();
    return QImageWriter::supportedImageFormats().contains(suffix) ? suffix : QByteArray();
}

bool EditorHost::takeScreenshot(QWidget* dialog)
{
    // Written through a temporary file, so that a failure leaves no part of a picture.
    const QImage picture = dialog->grab().toImage();
    QSaveFile file(m_screenshotFile);
    QString reason;
    if (picture.isNull())
    {
        reason = QStringLiteral("the dialog gives no picture");
    }
    else if (!file.open(QIODevice::WriteOnly))
    {
        reason = file.errorString();
    }
    else
    {
        // The format is named outright, since the writer is given a device and not a file name.
        QImageWriter writer(&file, pictureFormat(m_screenshotFile));
        if (!writer.write(picture))
        {
            reason = writer.errorString();
            file.cancelWriting();
        }
        // After cancelWriting() the commit discards the temporary file and returns false. The
        // writer's message is already in `reason` then and must not be overwritten.
        if (!file.commit() && reason.isEmpty())
            reason = file.errorString();
    }
    if (!reason.isEmpty())
    {
        err() << "editorhost: cannot save the screenshot to \"" << m_screenshotFile << "\": " << reason << '.';
        return false;
    }
    out() << "screenshot saved: " << m_screenshotFile;
    return true;
}

int EditorHost::openThroughQml(const EditorDescriptor& descriptor, const std::shared_ptr<IGraphNode>& node,
                               bool clickButton)
{
    // The order of these locals matters: they are destroyed in reverse, so the window goes first
    // and the engine outlives the component and the object made from it.
    QQmlEngine engine;
    std::unique_ptr<Vantix::DataProcessingGui::Qml::EditorQmlComponent> component(
        m_factory.getQmlComponent(descriptor.getEditorType(), node, &engine));
    std::unique_ptr<QObject> object(component->create());
    // A failed creation and a root object that is not a visual item both give null here.
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (!item)
    {
        err() << "editorhost: the editor's QML component does not build: " << component->errorString();
        return 2;
    }

    QQuickWindow window;
    window.setTitle(text(descriptor.getDisplayName()));
    // This sets only the visual parent; `object` still owns the item.
    item->setParentItem(window.contentItem());
    window.resize(240, static_cast<int>(item->implicitHeight()) + 20);
    window.show();

    if (clickButton)
    {
        // Clicks the button once the window is up; its dialog runs inside the click.
        QTimer::singleShot(100, &window, [&window, item] {
            const QList<QQuickItem*> children = item->childItems();
            if (!children.isEmpty())
                QMetaObject::invokeMethod(children.front(), "clicked");
            window.close();
        });
    }
    return QApplication::exec();
}
