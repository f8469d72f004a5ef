// The dialog controller: its checks, the generated QML text and the button built from it.

#include <vantixdataprocessinggui/core/editorfactory.h>
#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixdataprocessinggui/core/ieditorwidgetfactory.h>
#include <vantixdataprocessinggui/qml/editorqmlcomponent.h>
#include <vantixdataprocessinggui/qml/editorwidgetcontroller.h>
#include <vantixdataprocessinggui/qml/editorwidgetdialog.h>

#include <gcbase/exceptions.h>

#include "fixtures.h"

#include <QApplication>
#include <QPushButton>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

using namespace Vantix::DataProcessing;
using Utils::TypeInfo;
using Vantix::DataProcessingGui::Core::EditorFactory;
using Controller = Vantix_DataProcessingGui_QmlEditorWidgetController;
using Fixtures::messageOf;

namespace {

// Translates "Open Settings" into a text that needs escaping in both string literals.
class AwkwardTranslator : public QTranslator
{
public:
    // The text holds a double quote, a backslash and single quotes, the characters that could end
    // or change a quoted literal, plus a letter outside ASCII.
    static QString text() { return QStringLiteral("\u00d6ffne \"Einstellungen\" \\ 'jetzt'"); }
    // A translator that loaded no file counts as empty, and installTranslator() returns false for
    // an empty one, which would fail the check in the escaping test.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // Qt asks for every text looked up while this is installed, so context and source must
        // both match.
        if (qstrcmp(context, "QObject") == 0 && qstrcmp(sourceText, "Open Settings") == 0)
            return text();
        // A null string, unlike an empty one, tells Qt to go on to the next translator and at last
        // to the source text.
        return QString();
    }
};

// Two literals are nested here: the single-quoted script string holds a small QML document whose
// own strings are double-quoted. The try block needs the Corvane.Controls module; when that import
// fails, createQmlObject() throws and the catch block builds the plain Button. The comparison is
// exact, so a change of spacing in the generator must be repeated here.
const char* const expectedText =
    "import QtQuick 2.12\n"
    "Item\n"
    "{\n"
    "  id: root\n"
    "  implicitHeight: 35\n"
    "\n"
    "  Component.onCompleted: {\n"
    "    try {\n"
    "      Qt.createQmlObject('import Corvane.Controls 1.0; CorvaneTextButton { id: moreButton; text: \"Open Settings\";\n"
    "      onClicked: _editorFactoryWidgetController.showDialog(\"EditorWidget2\") }', root, \"DynamicCorvaneTextButton\");\n"
    "    } catch(e) {\n"
    "      Qt.createQmlObject('import QtQuick.Controls 2.12; Button { id: moreButton; text: \"Open Settings\";\n"
    "      onClicked: _editorFactoryWidgetController.showDialog(\"EditorWidget2\") }', root, \"DynamicTextButton\");\n"
    "    }\n"
    "  }\n"
    "}";

} // namespace

// The slots share no state: each one that needs a controller, factory or engine builds its own.
class tst_EditorWidgetController : public QObject
{
    Q_OBJECT

private slots:
    void argumentChecks();
    void uncreatableInQml();
    void qmlText();
    void qmlTextEscapesTranslation();
    void button_data();
    void button();
    void twoFactoriesOneEngine();
};

void tst_EditorWidgetController::argumentChecks()
{
    Controller controller;
    const auto node = Fixtures::newNode();
    const TypeInfo type = TypeInfo::getByName("Plugin::VantixLumetTrove::RegionSelection", true);
    // Each call from here on has one more valid argument than the last, so the messages also pin
    // the order of the checks: node, then type, then factory.
    QCOMPARE(messageOf<GenICam::InvalidArgumentException>(
                 [&] { controller.getOrCreateDialog(nullptr, TypeInfo(), nullptr); }),
             QStringLiteral("No valid graph node passed."));
    QCOMPARE(
        messageOf<GenICam::InvalidArgumentException>([&] { controller.getOrCreateDialog(node, TypeInfo(), nullptr); }),
        QStringLiteral("No valid editor type passed."));
    QCOMPARE(messageOf<GenICam::InvalidArgumentException>([&] { controller.getOrCreateDialog(node, type, nullptr); }),
             QStringLiteral("No valid widget editor factory passed."));
    // Factory and engine are both null here, and the engine is the one reported, so
    // getQmlComponent() has to test it before the factory.
    QCOMPARE(
        messageOf<GenICam::InvalidArgumentException>([&] { controller.getQmlComponent(node, type, nullptr, nullptr); }),
        QStringLiteral("No valid qml engine passed."));
    QCOMPARE(messageOf<GenICam::InvalidArgumentException>([&] { controller.removeEditor(nullptr); }),
             QStringLiteral("No valid graph node passed."));
    // A name without dialog does nothing.
    controller.showDialog(QStringLiteral("EditorWidget"));
}

void tst_EditorWidgetController::uncreatableInQml()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.12\nimport Corvane.DataProcessing 1.0\nDPEditorWidgetController {}\n", QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY(!object);
    // An unknown module or a typing error would give no object either; the message shows that the
    // type was found and refused.
    QVERIFY2(component.errorString().contains(QStringLiteral("Not met to be created in qml.")),
             qPrintable(component.errorString()));
}

void tst_EditorWidgetController::qmlText()
{
    QCOMPARE(Controller::createQmlButtonText(QStringLiteral("EditorWidget2")), QString::fromUtf8(expectedText));
}

// A translation with quotes and a backslash still gives a button that shows it unchanged.
void tst_EditorWidgetController::qmlTextEscapesTranslation()
{
    AwkwardTranslator translator;
    // Must come before the text is generated, since the translation is looked up while the QML is
    // put together.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString text = Controller::createQmlButtonText(QStringLiteral("EditorWidget"));
    QQmlEngine engine;
    QObject fakeController;
    // The click handler names this property, but its body is evaluated on a click and this test
    // never clicks, so a bare QObject without showDialog() is enough.
    engine.rootContext()->setContextProperty(QStringLiteral("_editorFactoryWidgetController"), &fakeController);
    std::unique_ptr<QQmlComponent> component(Controller::createQmlComponent(&engine, QStringLiteral("EditorWidget")));
    std::unique_ptr<QObject> root(component->create());
    QCoreApplication::removeTranslator(&translator);

    // Escaping runs twice. For the inner double-quoted literal a quote becomes \" and a backslash
    // becomes \\; for the outer single-quoted one each backslash is doubled again and ' becomes
    // \'. So one quote ends as two backslashes and a quote, and one backslash as four.
    QVERIFY(text.contains(QStringLiteral("text: \"\u00d6ffne \\\\\"Einstellungen\\\\\" \\\\\\\\ \\'jetzt\\'\";")));
    QVERIFY2(root, qPrintable(component->errorString()));
    // The button is made in Component.onCompleted, which has run by the time create() returns. One
    // child means that just one of the two branches left a button.
    const QList<QQuickItem*> children = qobject_cast<QQuickItem*>(root.get())->childItems();
    QCOMPARE(children.size(), 1);
    QCOMPARE(children.front()->property("text").toString(), AwkwardTranslator::text());
}

void tst_EditorWidgetController::button_data()
{
    QTest::addColumn<bool>("hostControls");
    QTest::newRow("host module Corvane.Controls") << true;
    QTest::newRow("Qt Quick Controls") << false;
}

// The component's button opens the node's dialog through the published controller.
void tst_EditorWidgetController::button()
{
    QFETCH(bool, hostControls);
    EditorFactory factory{Core::PluginLoaderFlags()};
    factory.addSearchPath(Fixtures::goodFile());
    QQmlEngine engine;
    // Without this path the import of Corvane.Controls is meant to fail, which sends the generated
    // script into its catch block.
    if (hostControls)
        engine.addImportPath(QStringLiteral(VANTIX_TEST_QML_DIR));

    std::unique_ptr<QQmlComponent> component(
        factory.getQmlComponent(Fixtures::goodType("Editor"), Fixtures::newNode(), &engine));
    std::unique_ptr<QObject> root(component->create());
    QVERIFY2(root, qPrintable(component->errorString()));
    const QList<QQuickItem*> children = qobject_cast<QQuickItem*>(root.get())->childItems();
    QCOMPARE(children.size(), 1);
    QQuickItem* button = children.front();
    // The Button from Qt Quick Controls has no such property; property() then gives an invalid
    // QVariant, which reads as false.
    QCOMPARE(button->property("corvaneButton").toBool(), hostControls);
    QCOMPARE(button->property("text").toString(), QStringLiteral("Open Settings"));

    auto* controller = qobject_cast<Controller*>(
        engine.rootContext()->contextProperty(QStringLiteral("_editorFactoryWidgetController")).value<QObject*>());
    QVERIFY(controller);
    // Fetched before the click so that the spy below is connected before the dialog can finish.
    QDialog* dialog = controller->dialog(QStringLiteral("EditorWidget"));
    QVERIFY(dialog);
    QSignalSpy finished(dialog, &QDialog::finished);
    bool ranModal = false;
    // The click blocks in the modal dialog, so the closing has to be queued first: the timer fires
    // inside the dialog's own event loop. The captured locals are still alive then, because the
    // slot is waiting in invokeMethod().
    QTimer::singleShot(0, [&] {
        ranModal = QApplication::activeModalWidget() == dialog;
        dialog->findChild<QPushButton*>(QStringLiteral("pushButtonOk"))->click();
    });
    // Emits the QML signal directly, with no window or mouse event, and returns after the dialog
    // has closed.
    QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
    QVERIFY(ranModal);
    QCOMPARE(finished.size(), 1);
    // The value 1 is QDialog::Accepted, so the OK button accepted the dialog rather than merely
    // closing it.
    QCOMPARE(finished.at(0).at(0).toInt(), 1);
}

// Two factories publish to one engine: each factory's button opens that factory's own dialog.
void tst_EditorWidgetController::twoFactoriesOneEngine()
{
    EditorFactory first{Core::PluginLoaderFlags()};
    EditorFactory second{Core::PluginLoaderFlags()};
    first.addSearchPath(Fixtures::goodFile());
    second.addSearchPath(Fixtures::goodFile());
    QQmlEngine engine;
    const auto firstNode = Fixtures::newNode();
    const auto secondNode = Fixtures::newNode();
    // Both components are made before either button exists. If the second factory simply replaced
    // what the first one published under the same name, the first button would open the wrong
    // dialog.
    std::unique_ptr<QQmlComponent> firstComponent(
        first.getQmlComponent(Fixtures::goodType("Editor"), firstNode, &engine));
    std::unique_ptr<QQmlComponent> secondComponent(
        second.getQmlComponent(Fixtures::goodType("Editor"), secondNode, &engine));

    // Index i means the same factory in both lists.
    const QList<std::shared_ptr<Vantix::DataProcessing::Core::IGraphNode>> nodes{firstNode, secondNode};
    const QList<QQmlComponent*> components{firstComponent.get(), secondComponent.get()};
    for (int i = 0; i < 2; ++i)
    {
        std::unique_ptr<QObject> root(components.at(i)->create());
        QVERIFY2(root, qPrintable(components.at(i)->errorString()));
        QQuickItem* button = qobject_cast<QQuickItem*>(root.get())->childItems().front();
        std::shared_ptr<Utils::IObject> shown;
        // A failing QVERIFY in here leaves only the lambda; the slot itself then fails on the null
        // pointer in shown.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto* editor = dialog->findChild<Vantix::DataProcessingGui::Core::EditorWidgetBase*>();
            // Read while the dialog is open, before the click on OK ends it.
            shown = editor ? editor->getObject() : nullptr;
            dialog->findChild<QPushButton*>(QStringLiteral("pushButtonOk"))->click();
        });
        QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
        QVERIFY(shown);
        // Compares pointers, not contents: the editor must hold the very object of the node its
        // component was made for.
        QCOMPARE(shown, nodes.at(i)->getObject());
    }
}

// The dialogs are widgets, so the generated main() has to create a QApplication.
QTEST_MAIN(tst_EditorWidgetController)
#include "tst_editorwidgetcontroller.moc"
