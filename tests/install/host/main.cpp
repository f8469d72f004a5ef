// An example host, built against the installed package: it loads the installed editor plug-ins, opens the
// editor of one graph node as a modal dialog and answers the editor's help requests. Copy it to start a
// host of your own.
//
//   installedhost            opens the region selection editor in a window; OK or Cancel ends the run
//   installedhost --drive    the same, with the dialog driven by a timer as a user would drive it (asks
//                            for a help address, opens help, presses OK), so that it runs headless

#include <vantixdataprocessinggui/core/editordescriptor.h>
#include <vantixdataprocessinggui/core/editorfactory.h>

#include <vantixdataprocessingcore/igraphnode.h>
#include <vantixdataprocessingcore/pluginloaderflags.h>

#include <vantixlumettrove/regionselection.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include <cstdio>
#include <exception>
#include <memory>

using Vantix::DataProcessingGui::Core::EditorDescriptor;
using Vantix::DataProcessingGui::Core::EditorFactory;

namespace {

// The tool type whose editor the example opens.
const char* const ToolType = "Plugin::VantixLumetTrove::RegionSelection";

// The address of a help chapter in the host's own documentation.
QString helpAddress(const QString& chapterName)
{
    return QStringLiteral("https://help.example.invalid/editors/%1.html").arg(chapterName);
}

// The first editor that edits tools of `toolType`; null when no plug-in offers one.
const EditorDescriptor* editorOf(const std::vector<EditorDescriptor>& descriptors, const char* toolType)
{
    for (const EditorDescriptor& descriptor : descriptors)
    {
        for (const auto& type : descriptor.getSupportedTypes())
        {
            if (type.getName() == toolType)
                return &descriptor;
        }
    }
    return nullptr;
}

// Acts as the user once the modal dialog is shown: copies the help link's address with the first entry of
// its context menu (the editor asks the host for it), follows the link (the editor asks the host to open
// help) and presses OK. Every editor form has the help label "labelGetHelp" and the button "pushButtonOk".
void driveDialogWhenShown()
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->deleteLater();
        auto* help = dialog->findChild<QLabel*>(QStringLiteral("labelGetHelp"));
        auto* menu = help ? help->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        QAction* copyLink = menu ? menu->actions().value(0) : nullptr;
        if (copyLink)
        {
            copyLink->trigger();
            std::printf("help address copied: %s\n", qPrintable(QGuiApplication::clipboard()->text()));
            emit help->linkActivated(QString());
        }
        if (auto* ok = dialog->findChild<QAbstractButton*>(QStringLiteral("pushButtonOk")))
            ok->click();
        else
            dialog->reject();
    });
    timer->start(20);
}

} // namespace

int main(int argc, char** argv)
{
    // Editors are widgets: the factory and everything it shows live on the GUI thread.
    QApplication app(argc, argv);
    try
    {
        // The loader flags go to the core plug-in loader unchanged.
        EditorFactory factory{Vantix::DataProcessing::Core::PluginLoaderFlags()};
        // An editor asks for a help address with getHelpUrl and waits for the answer in `url`, so that
        // connection must be direct (the default one, on the GUI thread); callHelpUrl asks to show help.
        QObject::connect(&factory, &EditorFactory::getHelpUrl, &app,
                         [](const QString& chapterName, QString& url) { url = helpAddress(chapterName); });
        QObject::connect(&factory, &EditorFactory::callHelpUrl, &app, [](const QString& chapterName) {
            // A host opens the address, for example with QDesktopServices::openUrl.
            std::printf("help opened: %s\n", qPrintable(helpAddress(chapterName)));
        });

        // Loads every file of the folder whose name contains "Editor".
        factory.addSearchPath(VANTIX_PLUGIN_DIR);
        const std::vector<EditorDescriptor> descriptors = factory.getEditorDescriptors();
        std::printf("%zu editors\n", descriptors.size());
        const EditorDescriptor* editor = editorOf(descriptors, ToolType);
        if (!editor)
        {
            std::fprintf(stderr, "installedhost: no editor for %s\n", ToolType);
            return 1;
        }

        // A graph node of the host wraps the tool; here a stand-in tool in the plain node of the core.
        const auto tool = std::make_shared<Plugin::VantixLumetTrove::RegionSelection>();
        const auto node = std::make_shared<Vantix::DataProcessing::Core::GraphNode>(tool);
        if (app.arguments().contains(QStringLiteral("--drive")))
            driveDialogWhenShown();
        // Returns when the dialog has ended: OK has applied the settings to the tool, Cancel or the close
        // box has reverted them. The node keeps its editor for later calls until it is removed.
        factory.showEditor(editor->getEditorType(), node);
        factory.removeEditor(node);
        std::printf("editor %s closed\n", editor->getName().c_str());
        return 0;
    }
    catch (const std::exception& e)
    {
        // The framework reports failures as exceptions with a message.
        std::fprintf(stderr, "installedhost: %s\n", e.what());
        return 1;
    }
}
