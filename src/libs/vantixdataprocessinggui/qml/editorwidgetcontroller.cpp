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

#include <limits>

using Vantix::DataProcessingGui::Core::EditorWidgetBase;
using Vantix::DataProcessingGui::Qml::EditorQmlComponent;
using Vantix::DataProcessingGui::Qml::EditorWidgetDialog;

namespace {

const char* const SourceFile = "editorwidgetcontroller";

// Escapes `text` for a string literal delimited by `quote`.
QString escapeForLiteral(const QString& text, QChar quote)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == quote) {
            result += QLatin1Char('\\');
            result += c;
        } else if (c == QLatin1Char('\n')) {
            result += QLatin1String("\\n");
        } else if (c == QLatin1Char('\r')) {
            result += QLatin1String("\\r");
        } else if (c == QLatin1Char('\t')) {
            result += QLatin1String("\\t");
        } else if (c.unicode() == 0x2028 || c.unicode() == 0x2029) {
            result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace

Vantix_DataProcessingGui_QmlEditorWidgetController::Vantix_DataProcessingGui_QmlEditorWidgetController(QObject* parent)
    : QObject(parent)
{
}

Vantix_DataProcessingGui_QmlEditorWidgetController::~Vantix_DataProcessingGui_QmlEditorWidgetController()
{
    const auto dialogs = m_dialogs;
    m_dialogs.clear();
    for (const auto& entry : dialogs) {
        if (entry.second)
            entry.second->dispose();
    }
}

QString Vantix_DataProcessingGui_QmlEditorWidgetController::getOrCreateDialog(const std::shared_ptr<IGraphNode>& node,
                                                                              const TypeInfo& editorType,
                                                                              const std::shared_ptr<IEditorWidgetFactory>& factory)
{
    if (!node)
        throw GenICam::InvalidArgumentException("No valid graph node passed.", SourceFile, 61);
    if (!editorType.isValid())
        throw GenICam::InvalidArgumentException("No valid editor type passed.", SourceFile, 66);
    if (!factory)
        throw GenICam::InvalidArgumentException("No valid widget editor factory passed.", SourceFile, 71);

    const auto known = m_dialogNames.find(node);
    if (known != m_dialogNames.end())
        return known->second;

    const QString prefix = QStringLiteral("EditorWidget");
    QString name = prefix;
    unsigned int counter = 1;
    while (m_dialogs.count(name) != 0) {
        if (counter == std::numeric_limits<unsigned int>::max())
            throw GenICam::RuntimeException("Could not create unique name for editor.", SourceFile, 88);
        ++counter;
        name = prefix + QString::number(counter);
    }

    EditorWidgetBase* editor = factory->createEditor(editorType, node->getObject(), nullptr);
    if (!editor)
        throw GenICam::RuntimeException("Creation of editor widget failed.", SourceFile, 110);

    connect(editor, &EditorWidgetBase::callHelpUrl, this, &Vantix_DataProcessingGui_QmlEditorWidgetController::callHelpUrl);
    connect(editor, &EditorWidgetBase::getHelpUrl, this, &Vantix_DataProcessingGui_QmlEditorWidgetController::getHelpUrl);

    auto* dialog = new EditorWidgetDialog(editor, nullptr);
    m_dialogNames[node] = name;
    m_dialogs[name] = dialog;
    return name;
}

EditorQmlComponent* Vantix_DataProcessingGui_QmlEditorWidgetController::getQmlComponent(const std::shared_ptr<IGraphNode>& node,
                                                                                        const TypeInfo& editorType,
                                                                                        const std::shared_ptr<IEditorWidgetFactory>& factory,
                                                                                        QQmlEngine* engine)
{
    if (!engine)
        throw GenICam::InvalidArgumentException("No valid qml engine passed.", SourceFile, 43);
    return createQmlComponent(engine, getOrCreateDialog(node, editorType, factory));
}

void Vantix_DataProcessingGui_QmlEditorWidgetController::removeEditor(const std::shared_ptr<IGraphNode>& node)
{
    if (!node)
        throw GenICam::InvalidArgumentException("No valid graph node passed.", SourceFile, 183);
    const auto known = m_dialogNames.find(node);
    if (known == m_dialogNames.end())
        return;
    const QString name = known->second;
    m_dialogNames.erase(known);
    const auto dialog = m_dialogs.find(name);
    if (dialog == m_dialogs.end())
        return;
    EditorWidgetDialog* removed = dialog->second;
    m_dialogs.erase(dialog);
    // A running dialog ends first and is deleted once its run has returned.
    if (removed)
        removed->dispose();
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
    if (running)
        running->execDialog();
}

void Vantix_DataProcessingGui_QmlEditorWidgetController::showDialog(SharedPtr<IGraphNode> ptrGraphNode, TypeInfo editorType,
                                                                    SharedPtr<IEditorWidgetFactory> ptrEditorWidgetFactory)
{
    showDialog(getOrCreateDialog(ptrGraphNode, editorType, ptrEditorWidgetFactory));
}

QString Vantix_DataProcessingGui_QmlEditorWidgetController::createQmlButtonText(const QString& name)
{
    // The translation stands inside a QML string literal, which stands inside a JavaScript
    // string literal in single quotes: escape for both, inner first.
    const QString label = QCoreApplication::translate("QObject", "Open Settings");
    const QString properties = QStringLiteral("id: moreButton; text: \"%1\"").arg(escapeForLiteral(label, QLatin1Char('"')));
    const QString buttonProperties = escapeForLiteral(properties, QLatin1Char('\''));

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
    return text.arg(name, buttonProperties);
}

EditorQmlComponent* Vantix_DataProcessingGui_QmlEditorWidgetController::createQmlComponent(QQmlEngine* engine, const QString& name)
{
    auto* component = new EditorQmlComponent(engine, nullptr);
    component->setData(createQmlButtonText(name).toUtf8(), QUrl());
    return component;
}
