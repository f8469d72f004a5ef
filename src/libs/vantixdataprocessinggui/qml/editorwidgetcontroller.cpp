/*
 * Gives a graph node one editor dialog under a name unique among the live controllers, and builds
 * QML buttons that open the dialog by that name. getOrCreateDialog records node to name in
 * m_dialogNames and name to dialog in m_dialogs; the QML text carries just the name, and a click
 * comes back through showDialog, which searches this controller and then the others. removeEditor
 * takes a dialog out of both maps and keeps it in m_disposedDialogs while its run winds down.
 */
#include <vantixdataprocessinggui/qml/editorwidgetcontroller.h>

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixdataprocessinggui/core/ieditorwidgetfactory.h>
#include <vantixdataprocessinggui/qml/editorqmlcomponent.h>
#include <vantixdataprocessinggui/qml/editorwidgetdialog.h>

#include <vantixdataprocessingcore/igraphnode.h>

#include <gcbase/exceptions.h>

#include <QCoreApplication>
#include <QPointer>
#include <QUrl>

#include <algorithm>
#include <limits>
#include <vector>

using Vantix::DataProcessingGui::Core::EditorWidgetBase;
using Vantix::DataProcessingGui::Qml::EditorQmlComponent;
using Vantix::DataProcessingGui::Qml::EditorWidgetDialog;

namespace {

// The exceptions report this file name and the line numbers hosts have always seen, not this file's.
const char* const SourceFile = "editorwidgetcontroller";

// Escapes `text` for a string literal delimited by `quote`.
QString escapeForLiteral(const QString& text, QChar quote)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text)
    {
        // Escaping the backslash as well lets a text that already holds escapes pass through one
        // more literal: with a single quote as delimiter, \" becomes \\" and reads back as \".
        if (c == QLatin1Char('\\') || c == quote)
        {
            result += QLatin1Char('\\');
            result += c;
        }
        else if (c == QLatin1Char('\n'))
        {
            result += QLatin1String("\\n");
        }
        else if (c == QLatin1Char('\r'))
        {
            result += QLatin1String("\\r");
        }
        else if (c == QLatin1Char('\t'))
        {
            result += QLatin1String("\\t");
        }
        else if (c.unicode() == 0x2028 || c.unicode() == 0x2029)
        {
            result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        }
        else
        {
            result += c;
        }
    }
    return result;
}

// Every controller of the process. A QML engine publishes one controller, which may be another
// factory's: dialog names are kept unique across controllers, and a name is run by the
// controller that owns it. GUI thread only.
std::vector<Vantix_DataProcessingGui_QmlEditorWidgetController*>& liveControllers()
{
    static std::vector<Vantix_DataProcessingGui_QmlEditorWidgetController*> controllers;
    return controllers;
}

} // namespace

Vantix_DataProcessingGui_QmlEditorWidgetController::Vantix_DataProcessingGui_QmlEditorWidgetController(QObject* parent)
    : QObject(parent)
{
    liveControllers().push_back(this);
}

Vantix_DataProcessingGui_QmlEditorWidgetController::~Vantix_DataProcessingGui_QmlEditorWidgetController()
{
    auto& controllers = liveControllers();
    // Leaves the list first, so that no lookup by name reaches a controller being destroyed.
    controllers.erase(std::remove(controllers.begin(), controllers.end(), this), controllers.end());

    // Idle dialogs go now, so that nothing waits for an event loop that may never run again;
    // a running one is ended and goes once its run has returned.
    QList<QPointer<EditorWidgetDialog>> dialogs = m_disposedDialogs;
    // The members are emptied before any dialog is deleted, so code run by a deletion finds no
    // entry here; the QPointer copies turn null if a dialog goes meanwhile.
    m_disposedDialogs.clear();
    for (const auto& entry : m_dialogs)
        dialogs.append(entry.second);
    m_dialogs.clear();
    m_dialogNames.clear();
    for (const QPointer<EditorWidgetDialog>& dialog : dialogs)
    {
        if (!dialog)
            continue;
        if (dialog->isRunning())
            dialog->dispose();
        else
            delete dialog.data();
    }
}

bool Vantix_DataProcessingGui_QmlEditorWidgetController::hasRunningDialog() const
{
    for (const auto& entry : m_dialogs)
    {
        if (entry.second && entry.second->isRunning())
            return true;
    }
    // A dialog whose editor was removed can still be inside its run, so these count too.
    for (const QPointer<EditorWidgetDialog>& dialog : m_disposedDialogs)
    {
        if (dialog && dialog->isRunning())
            return true;
    }
    return false;
}

bool Vantix_DataProcessingGui_QmlEditorWidgetController::isNameTaken(const QString& name)
{
    for (const Vantix_DataProcessingGui_QmlEditorWidgetController* controller : liveControllers())
    {
        // Disposed dialogs are not looked at: a name is free again once removeEditor has erased
        // it.
        if (controller->m_dialogs.count(name) != 0)
            return true;
    }
    return false;
}

QString Vantix_DataProcessingGui_QmlEditorWidgetController::getOrCreateDialog(
    const std::shared_ptr<IGraphNode>& node, const TypeInfo& editorType,
    const std::shared_ptr<IEditorWidgetFactory>& factory)
{
    if (!node)
        throw GenICam::InvalidArgumentException("No valid graph node passed.", SourceFile, 61);
    if (!editorType.isValid())
        throw GenICam::InvalidArgumentException("No valid editor type passed.", SourceFile, 66);
    if (!factory)
        throw GenICam::InvalidArgumentException("No valid widget editor factory passed.", SourceFile, 71);

    // A known node keeps its dialog; the editor type and factory passed are then checked but not
    // used.
    const auto known = m_dialogNames.find(node);
    if (known != m_dialogNames.end())
        return known->second;

    const QString prefix = QStringLiteral("EditorWidget");
    QString name = prefix;
    // The first name has no number and the next is EditorWidget2, because the counter is raised
    // before use; the lowest free name is taken, so a released one comes back.
    unsigned int counter = 1;
    while (isNameTaken(name))
    {
        if (counter == std::numeric_limits<unsigned int>::max())
            throw GenICam::RuntimeException("Could not create unique name for editor.", SourceFile, 88);
        ++counter;
        name = prefix + QString::number(counter);
    }

    // Nothing is recorded yet, so a factory that throws or returns null leaves the maps as they
    // were.
    EditorWidgetBase* editor = factory->createEditor(editorType, node->getObject(), nullptr);
    if (!editor)
        throw GenICam::RuntimeException("Creation of editor widget failed.", SourceFile, 110);

    connect(editor, &EditorWidgetBase::callHelpUrl, this,
            &Vantix_DataProcessingGui_QmlEditorWidgetController::callHelpUrl);
    connect(editor, &EditorWidgetBase::getHelpUrl, this,
            &Vantix_DataProcessingGui_QmlEditorWidgetController::getHelpUrl);

    // The dialog has no parent: removeEditor or the destructor must dispose of it.
    auto* dialog = new EditorWidgetDialog(editor, nullptr);
    m_dialogNames[node] = name;
    m_dialogs[name] = dialog;
    return name;
}

EditorQmlComponent* Vantix_DataProcessingGui_QmlEditorWidgetController::getQmlComponent(
    const std::shared_ptr<IGraphNode>& node, const TypeInfo& editorType,
    const std::shared_ptr<IEditorWidgetFactory>& factory, QQmlEngine* engine)
{
    // Checked before the dialog is made, so a null engine leaves no dialog behind.
    if (!engine)
        throw GenICam::InvalidArgumentException("No valid qml engine passed.", SourceFile, 43);
    return createQmlComponent(engine, getOrCreateDialog(node, editorType, factory));
}

void Vantix_DataProcessingGui_QmlEditorWidgetController::checkNodeToRemove(const std::shared_ptr<IGraphNode>& node)
{
    if (!node)
        throw GenICam::InvalidArgumentException("No valid graph node passed.", SourceFile, 183);
}

void Vantix_DataProcessingGui_QmlEditorWidgetController::removeEditor(const std::shared_ptr<IGraphNode>& node)
{
    checkNodeToRemove(node);
    const auto known = m_dialogNames.find(node);
    if (known == m_dialogNames.end())
        return;
    // A copy, since erasing the entry destroys the string it refers to.
    const QString name = known->second;
    m_dialogNames.erase(known);
    const auto dialog = m_dialogs.find(name);
    if (dialog == m_dialogs.end())
        return;
    EditorWidgetDialog* removed = dialog->second;
    m_dialogs.erase(dialog);
    // A running dialog ends first and is deleted once its run has returned.
    if (removed)
    {
        // Drops entries whose dialogs have been deleted since, so the list does not grow with each
        // removal.
        m_disposedDialogs.removeAll(QPointer<EditorWidgetDialog>());
        // Listed before dispose(), so hasRunningDialog and the destructor still find a dialog that
        // is ending.
        m_disposedDialogs.append(removed);
        removed->dispose();
    }
}

EditorWidgetDialog* Vantix_DataProcessingGui_QmlEditorWidgetController::dialog(const QString& name) const
{
    const auto found = m_dialogs.find(name);
    return found == m_dialogs.end() ? nullptr : found->second;
}

void Vantix_DataProcessingGui_QmlEditorWidgetController::showDialog(QString qmlHandle)
{
    // No iterator or member is used once the run has started: the dialog, and this controller,
    // may be disposed of from inside the run.
    QPointer<EditorWidgetDialog> running(dialog(qmlHandle));
    // Own dialogs were tried first; names are unique across controllers, so the first hit is the
    // right one, and an unknown name runs nothing.
    for (auto it = liveControllers().begin(); !running && it != liveControllers().end(); ++it)
        running = (*it)->dialog(qmlHandle);
    if (running)
        running->execDialog();
}

void Vantix_DataProcessingGui_QmlEditorWidgetController::showDialog(
    SharedPtr<IGraphNode> ptrGraphNode, TypeInfo editorType, SharedPtr<IEditorWidgetFactory> ptrEditorWidgetFactory)
{
    showDialog(getOrCreateDialog(ptrGraphNode, editorType, ptrEditorWidgetFactory));
}

QString Vantix_DataProcessingGui_QmlEditorWidgetController::createQmlButtonText(const QString& name)
{
    // The translation stands inside a QML string literal, which stands inside a JavaScript
    // string literal in single quotes: escape for both, inner first.
    const QString label = QCoreApplication::translate("QObject", "Open Settings");
    const QString properties =
        QStringLiteral("id: moreButton; text: \"%1\"").arg(escapeForLiteral(label, QLatin1Char('"')));
    // Worked through for a label Open "X": the inner escape gives Open \"X\", the outer one Open
    // \\"X\\"; JavaScript undoes the outer, QML the inner.
    const QString buttonProperties = escapeForLiteral(properties, QLatin1Char('\''));

    // createQmlObject throws when its import or type is not available, and the catch branch then
    // builds the plain Qt Quick button. The click handler needs a controller in the QML context
    // under the name _editorFactoryWidgetController.
    const QString text = QStringLiteral(
        "import QtQuick 2.12\n"
        "Item\n"
        "{\n"
        "  id: root\n"
        "  implicitHeight: 35\n"
        "\n"
        "  Component.onCompleted: {\n"
        "    try {\n"
        "      Qt.createQmlObject('import Corvane.Controls 1.0; CorvaneTextButton { %2;\n"
        "      onClicked: _editorFactoryWidgetController.showDialog(\"%1\") }', root, \"DynamicCorvaneTextButton\");\n"
        "    } catch(e) {\n"
        "      Qt.createQmlObject('import QtQuick.Controls 2.12; Button { %2;\n"
        "      onClicked: _editorFactoryWidgetController.showDialog(\"%1\") }', root, \"DynamicTextButton\");\n"
        "    }\n"
        "  }\n"
        "}");
    // Both places are filled in one call: with chained arg() calls, a %1 within the label would be
    // replaced by mistake.
    return text.arg(name, buttonProperties);
}

EditorQmlComponent* Vantix_DataProcessingGui_QmlEditorWidgetController::createQmlComponent(QQmlEngine* engine,
                                                                                           const QString& name)
{
    auto* component = new EditorQmlComponent(engine, nullptr);
    // setData reports QML errors through the component's status, not by an exception.
    component->setData(createQmlButtonText(name).toUtf8(), QUrl());
    return component;
}
