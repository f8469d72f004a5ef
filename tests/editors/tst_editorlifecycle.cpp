// The life cycle that the region, threshold and code-reader editors share: opened by the host
// through the editor factory's modal dialog, every change reaches the tool at once under the node's
// lock, OK commits, Cancel and closing the window revert, minimising keeps the pending edits; and
// the editor's behaviour without a tool, with a foreign tool and with a tool that fails.

#include "codereadercases.h"
#include "editordialog.h"
#include "logcapture.h"
#include "messageboxwatch.h"

#include <vantixdataprocessinggui/core/editorfactory.h>

#include <vantixdataprocessingcore/igraphnode.h>

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using namespace EditorTest;
using Vantix::DataProcessing::Core::GraphNode;
using Vantix::DataProcessing::Utils::TypeInfo;
using Vantix::DataProcessingGui::Core::EditorFactory;

namespace {

QPushButton* okButton(QWidget* editor)
{
    return child<QPushButton>(editor, "pushButtonOk");
}
QPushButton* cancelButton(QWidget* editor)
{
    return child<QPushButton>(editor, "pushButtonCancel");
}

// The cases: the region and threshold editors, then the code readers.
QStringList lifeCycleCaseNames()
{
    return editorCaseNames() + codeReaderCaseNames();
}

EditorCase lifeCycleCase(const QString& name)
{
    return codeReaderCaseNames().contains(name) ? EditorCase(codeReaderCase(name)) : editorCase(name);
}

} // namespace

class tst_EditorLifeCycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { pluginHandle(); }

    void dialogLifeCycle_data();
    void dialogLifeCycle();
    void withoutObject_data();
    void withoutObject();
    void foreignToolIsLeftAlone_data();
    void foreignToolIsLeftAlone();
    void refusedObjectKeepsTheForm_data();
    void refusedObjectKeepsTheForm();
    void failingToolIsReported_data();
    void failingToolIsReported();
    void failuresFoldIntoOneBox_data();
    void failuresFoldIntoOneBox();
    void showingRefreshesAndCommits_data();
    void showingRefreshesAndCommits();
    void destroyTakesOnlyItsOwnEditor();
    void comboPopupsHaveNoShadow_data();
    void comboPopupsHaveNoShadow();
};

void tst_EditorLifeCycle::dialogLifeCycle_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : lifeCycleCaseNames())
        QTest::newRow(qPrintable(name)) << name;
}

void tst_EditorLifeCycle::dialogLifeCycle()
{
    QFETCH(QString, name);
    EditorCase c = lifeCycleCase(name);

    EditorFactory factory(Vantix::DataProcessing::Core::PluginLoaderFlags{});
    factory.addSearchPath(pluginDirectory().toUtf8().constData());
    const TypeInfo editorType = TypeInfo::getByName(c.editorType.toUtf8().constData(), true);
    auto node = std::make_shared<GraphNode>(c.tool);

    const QString initial = c.settings(true);
    QCOMPARE(c.settings(false), initial);

    // Open, change, OK: the change is pending at once and committed by OK.
    QString pending, committed, shownApplied;
    QVERIFY(runDialog(factory, editorType, node, [&](QDialog*, EditorWidgetBase* editor) {
        c.change(editor, 1);
        pending = c.settings(false);
        committed = c.settings(true);
        shownApplied = c.shown(editor);
        okButton(editor)->click();
    }));
    QVERIFY(pending != initial);
    QCOMPARE(committed, initial);
    const QString applied = pending;
    QCOMPARE(c.settings(true), applied);
    QCOMPARE(c.settings(false), applied);

    // Open, change, Cancel: the editor shows what was applied; Cancel drops the change.
    QString shownOnOpen;
    QVERIFY(runDialog(factory, editorType, node, [&](QDialog*, EditorWidgetBase* editor) {
        shownOnOpen = c.shown(editor);
        c.change(editor, 2);
        pending = c.settings(false);
        committed = c.settings(true);
        cancelButton(editor)->click();
    }));
    QCOMPARE(shownOnOpen, shownApplied);
    QVERIFY(pending != applied);
    QCOMPARE(committed, applied);
    QCOMPARE(c.settings(false), applied);
    QCOMPARE(c.settings(true), applied);

    // Open, change, close the window: reverts as Cancel does.
    QVERIFY(runDialog(factory, editorType, node, [&](QDialog* dialog, EditorWidgetBase* editor) {
        shownOnOpen = c.shown(editor);
        c.change(editor, 3);
        pending = c.settings(false);
        dialog->close();
    }));
    QCOMPARE(shownOnOpen, shownApplied);
    QVERIFY(pending != applied);
    QCOMPARE(c.settings(false), applied);
    QCOMPARE(c.settings(true), applied);

    // Minimising and restoring the window keeps the pending change; Cancel then drops it.
    QString afterMinimise, afterRestore;
    QVERIFY(runDialog(factory, editorType, node, [&](QDialog* dialog, EditorWidgetBase* editor) {
        c.change(editor, 4);
        pending = c.settings(false);
        dialog->setWindowState(Qt::WindowMinimized);
        QCoreApplication::processEvents();
        afterMinimise = c.settings(false);
        dialog->setWindowState(Qt::WindowNoState);
        dialog->show();
        QCoreApplication::processEvents();
        afterRestore = c.settings(false);
        cancelButton(editor)->click();
    }));
    QVERIFY(pending != applied);
    QCOMPARE(afterMinimise, pending);
    QCOMPARE(afterRestore, pending);
    QCOMPARE(c.settings(false), applied);

    // Open again: the applied settings are shown and OK without a change commits nothing new.
    QVERIFY(runDialog(factory, editorType, node, [&](QDialog*, EditorWidgetBase* editor) {
        shownOnOpen = c.shown(editor);
        okButton(editor)->click();
    }));
    QCOMPARE(shownOnOpen, shownApplied);
    QCOMPARE(c.settings(true), applied);
    QCOMPARE(c.settings(false), applied);

    // Every call reached the tool with the node's lock held.
    QVERIFY(c.tool->accessCount() > 0);
    QCOMPARE(c.tool->unlockedAccessCount(), 0);
    factory.removeEditor(node);
}

void tst_EditorLifeCycle::withoutObject_data()
{
    dialogLifeCycle_data();
}

void tst_EditorLifeCycle::withoutObject()
{
    QFETCH(QString, name);
    EditorCase c = lifeCycleCase(name);
    EditorPtr editor = createEditor(c.module);
    QVERIFY(!editor->hasObject());
    QCOMPARE(editor->getSupportedTypes().size(), std::size_t(1));

    QSignalSpy closed(editor.get(), &EditorWidgetBase::closeDialog);
    editor->show();
    c.change(editor.get(), 1);
    editor->hide();
    editor->show();
    okButton(editor.get())->click();
    cancelButton(editor.get())->click();
    QCOMPARE(closed.count(), 2);
    QCOMPARE(closed.at(0).at(0).toInt(), 1);
    QCOMPARE(closed.at(1).at(0).toInt(), 0);
    QCOMPARE(c.tool->accessCount(), 0);
}

void tst_EditorLifeCycle::foreignToolIsLeftAlone_data()
{
    dialogLifeCycle_data();
}

void tst_EditorLifeCycle::foreignToolIsLeftAlone()
{
    QFETCH(QString, name);
    EditorCase c = lifeCycleCase(name);
    EditorPtr editor = createEditor(c.module);
    editor->setObject(c.foreignTool);
    QVERIFY(editor->hasObject());

    QSignalSpy closed(editor.get(), &EditorWidgetBase::closeDialog);
    editor->show();
    c.change(editor.get(), 1);
    okButton(editor.get())->click();
    editor->hide();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(c.foreignTool->accessCount(), 0);
}

void tst_EditorLifeCycle::refusedObjectKeepsTheForm_data()
{
    dialogLifeCycle_data();
}

void tst_EditorLifeCycle::refusedObjectKeepsTheForm()
{
    QFETCH(QString, name);
    EditorCase c = lifeCycleCase(name);
    EditorPtr editor = createEditor(c.module);
    auto* mainLayout = editor->findChild<QLayout*>("mainLayout");
    QVERIFY(mainLayout);

    editor->setObject(c.tool);
    QVERIFY(mainLayout->isEnabled());

    // An empty object is refused: the tool stays attached and the form stays usable.
    QVERIFY_EXCEPTION_THROWN(editor->setObject(nullptr), GenICam::InvalidArgumentException);
    QCOMPARE(editor->getObject(), std::static_pointer_cast<IObject>(c.tool));
    QVERIFY(mainLayout->isEnabled());
    editor->show();
    c.change(editor.get(), 1);
    QVERIFY(c.settings(false) != c.settings(true));
    editor->hide();

    // A tool that cannot be read is not kept: the form is empty and usable, and sends nothing.
    EditorCase failing = lifeCycleCase(name);
    failing.faults->failApply = true;
    QVERIFY_EXCEPTION_THROWN(editor->setObject(failing.tool), GenICam::GenericException);
    QVERIFY(!editor->hasObject());
    QVERIFY(mainLayout->isEnabled());
    const int accesses = failing.tool->accessCount();
    c.change(editor.get(), 2);
    QCOMPARE(failing.tool->accessCount(), accesses);
}

void tst_EditorLifeCycle::failingToolIsReported_data()
{
    dialogLifeCycle_data();
}

void tst_EditorLifeCycle::failingToolIsReported()
{
    QFETCH(QString, name);
    EditorCase c = lifeCycleCase(name);
    EditorPtr editor = createEditor(c.module);
    editor->setObject(c.tool);
    QSignalSpy closed(editor.get(), &EditorWidgetBase::closeDialog);
    LogCapture log;

    // Showing commits first; a failure is reported, not thrown into Qt.
    c.faults->failApply = true;
    editor->show();
    QVERIFY(takeWarning().contains("The settings cannot be committed."));

    // OK keeps the dialog open when the tool cannot commit.
    okButton(editor.get())->click();
    QVERIFY(takeWarning().contains("The settings cannot be committed."));
    QCOMPARE(closed.count(), 0);

    // Hiding reverts; a failure is reported as well.
    c.faults->failRevert = true;
    editor->hide();
    QVERIFY(takeWarning().contains("The settings cannot be reverted."));

    QCOMPARE(log.count("Exception caught while refreshing the editor", 4), 1);
    QCOMPARE(log.count("Exception caught while applying the settings", 4), 1);
    QCOMPARE(log.count("Exception caught while reverting the settings. Message: The settings cannot be reverted.", 4),
             1);

    // Once the tool works again, OK commits and closes.
    c.faults->failApply = false;
    okButton(editor.get())->click();
    QCOMPARE(closed.count(), 1);
}

void tst_EditorLifeCycle::failuresFoldIntoOneBox_data()
{
    dialogLifeCycle_data();
}

// A tool that keeps failing: one warning box at a time per editor, which takes the failures that
// come while it is due or open, and none follows once it is answered. Every box that opens is
// answered, so that boxes opened inside one another end too.
void tst_EditorLifeCycle::failuresFoldIntoOneBox()
{
    QFETCH(QString, name);
    EditorCase c = lifeCycleCase(name);
    EditorPtr editor = createEditor(c.module);
    editor->setObject(c.tool);
    c.faults->failApply = true;
    editor->show();

    bool furtherFailures = false;
    QStringList answered;
    MessageBoxWatch watch([&](const QList<QMessageBox*>& boxes) {
        if (boxes.isEmpty())
            return;
        if (!furtherFailures)
        {
            // Further failures while the first box is open, from outside this slot: a click that
            // opens a box of its own waits in it, and the answers come from here.
            furtherFailures = true;
            QTimer::singleShot(0, editor.get(), [&] {
                for (int i = 0; i < 3; ++i)
                    okButton(editor.get())->click();
            });
            return;
        }
        for (QMessageBox* box : boxes)
        {
            answered << box->text() << box->informativeText();
            box->done(QMessageBox::Ok);
        }
    });
    for (int i = 0; i < 10; ++i)
        okButton(editor.get())->click();
    QVERIFY(QTest::qWaitFor([&] { return !answered.isEmpty(); }, 3000));
    QTest::qWait(100);
    watch.stop();
    QCOMPARE(watch.mostOpen(), 1);
    QCOMPARE(answered.size(), 2);
    QVERIFY(answered.at(0).contains("The settings cannot be committed."));
    QVERIFY2(answered.at(1).contains("13"), qPrintable(answered.at(1)));
    QVERIFY(MessageBoxWatch::openBoxes().isEmpty());
}

void tst_EditorLifeCycle::showingRefreshesAndCommits_data()
{
    dialogLifeCycle_data();
}

void tst_EditorLifeCycle::showingRefreshesAndCommits()
{
    QFETCH(QString, name);
    EditorCase c = lifeCycleCase(name);
    EditorPtr editor = createEditor(c.module);
    editor->setObject(c.tool);
    c.tool->resetAccessRecord();
    const QString initial = c.settings(false);

    // Each showing commits what is pending, then reads; the refresh changes no setting.
    editor->show();
    QCOMPARE(c.tool->applyCount(), 1);
    QCOMPARE(c.settings(false), initial);
    const QString shownInitially = c.shown(editor.get());
    c.change(editor.get(), 1);
    QVERIFY(c.settings(false) != initial);
    editor->hide();
    QCOMPARE(c.tool->revertCount(), 1);
    QCOMPARE(c.settings(false), initial);
    editor->show();
    QCOMPARE(c.tool->applyCount(), 2);
    QCOMPARE(c.shown(editor.get()), shownInitially);
    QCOMPARE(c.settings(false), initial);
    QCOMPARE(c.settings(true), initial);
    QCOMPARE(c.tool->unlockedAccessCount(), 0);
}

void tst_EditorLifeCycle::destroyTakesOnlyItsOwnEditor()
{
    LogCapture log;
    EditorPtr editor = createEditor("RegionMorphologyEditor");
    QPointer<QWidget> alive(editor.get());
    auto* object = static_cast<IObject*>(editor.get());

    // Another module's destroy function leaves the editor alone, and so does a null object.
    pluginFunction<void(IObject*)>("destroy_RegionSelectionEditor")(object);
    pluginFunction<void(IObject*)>("destroy_AbsoluteThresholdingBasicEditor")(object);
    pluginFunction<void(IObject*)>("destroy_RegionMorphologyEditor")(nullptr);
    QVERIFY(alive);
    QCOMPARE(log.count("is not an editor of this module", 3), 2);

    editor.reset(); // through destroy_RegionMorphologyEditor
    QVERIFY(!alive);
}

void tst_EditorLifeCycle::comboPopupsHaveNoShadow_data()
{
    QTest::addColumn<QString>("module");
    for (const char* module : {"RegionSelectionEditor", "RegionMorphologyEditor", "AutoThresholdingBasicEditor",
                               "RelativeThresholdingBasicEditor"})
        QTest::newRow(module) << QString(module);
}

// The popup of every combo box is a popup window without drop shadow, also once it is shown.
void tst_EditorLifeCycle::comboPopupsHaveNoShadow()
{
    QFETCH(QString, module);
    EditorPtr editor = createEditor(module.toStdString());
    const QList<QComboBox*> combos = editor->findChildren<QComboBox*>();
    QVERIFY(!combos.isEmpty());
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    for (QComboBox* combo : combos)
    {
        auto* popup = combo->findChild<QFrame*>();
        QVERIFY(popup);
        QCOMPARE(popup->windowType(), Qt::Popup);
        QVERIFY(popup->windowFlags().testFlag(Qt::NoDropShadowWindowHint));
        combo->showPopup();
        QTRY_VERIFY(popup->isVisible());
        QVERIFY(popup->windowHandle());
        QVERIFY(popup->windowHandle()->flags().testFlag(Qt::NoDropShadowWindowHint));
        combo->hidePopup();
        QTRY_VERIFY(!popup->isVisible());
    }
}

QTEST_MAIN(tst_EditorLifeCycle)
#include "tst_editorlifecycle.moc"
