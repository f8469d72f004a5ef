// An editor reaches its tool only while its dialog runs: a slider or spin box held down while the
// dialog is ended (Escape, Cancel, the close box, OK, or the host removing the editor) writes nothing
// to the tool afterwards and touches it no more, in every editor, for every control the user can hold.
// Inside a running dialog a held slider still pages as long as it is held. A drag, brush stroke or pan
// held on the image while the dialog ends is let go with it: the next showing starts with none.
// A host thread that removes the editor leaves all of the ending to the GUI thread, also while it holds
// the tool's lock.
//
// The table is long (a second per row); CTest runs it in shards side by side (VANTIX_TEST_SHARD=i/n).

#include "editordialog.h"
#include "editortestsupport.h"
#include "hostededitors.h"
#include "runawayguard.h"
#include "testshard.h"
#include "threadwarningwatch.h"

#include "imageeditor/imageeditoroverlayimagemarker.h"
#include "imageeditor/imageeditoroverlayrectangle2.h"
#include "imageeditor/imageoverlayeditor.h"
#include "imageeditor/imageoverlaywidget.h"

#include <vantixdataprocessinggui/core/editordescriptor.h>
#include <vantixdataprocessinggui/core/editorfactory.h>

#include <vantixlumettrove/toolbase.h>

#include <vantixdataprocessingcore/igraphnode.h>
#include <vantixdataprocessingcore/nodebase.h>

#include <QAbstractSpinBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

using namespace EditorTest;
using Vantix::DataProcessing::Core::GraphNode;
using Vantix::DataProcessing::Core::NodeBase;
using Vantix::DataProcessing::Threading::RecursiveMutex;
using Vantix::DataProcessing::Utils::TypeInfo;
using Vantix::DataProcessingGui::Core::EditorDescriptor;
using Vantix::DataProcessingGui::Core::EditorFactory;

namespace {

enum class Ending
{
    Escape,
    Cancel,
    CloseBox,
    Ok,
    RemoveEditor,
};

QString endingName(Ending ending)
{
    switch (ending)
    {
    case Ending::Escape:
        return "Escape";
    case Ending::Cancel:
        return "Cancel";
    case Ending::CloseBox:
        return "close box";
    case Ending::Ok:
        return "OK";
    case Ending::RemoveEditor:
        return "removeEditor";
    }
    return QString();
}

// Ends the running dialog of `node`'s editor as the user or the host does.
void endDialog(Ending ending, QDialog* dialog, EditorWidgetBase* editor, EditorFactory& factory,
               const std::shared_ptr<GraphNode>& node)
{
    switch (ending)
    {
    case Ending::Escape:
        QTest::keyClick(dialog, Qt::Key_Escape);
        break;
    case Ending::Cancel:
        editor->findChild<QPushButton*>("pushButtonCancel")->click();
        break;
    case Ending::CloseBox:
        dialog->close();
        break;
    case Ending::Ok:
        editor->findChild<QPushButton*>("pushButtonOk")->click();
        break;
    case Ending::RemoveEditor:
        factory.removeEditor(node);
        break;
    }
}

// What the user holds on the image when the dialog ends.
enum class Gesture
{
    RectangleDrag,
    ReferencePointDrag,
    BrushStroke,
    Pan,
};

void mouseOnView(QWidget* view, QEvent::Type type, const QPointF& position)
{
    QMouseEvent event(type, position, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &event);
}

// Whether anything is held on the view: a stroke, a pan or an overlay's drag.
bool holdsGesture(ImageOverlayWidget* view)
{
    bool dragging = false;
    for (const auto& overlay : view->markers())
        dragging = dragging || overlay->isDragging();
    return dragging || view->isPainting() || view->isPanning();
}

// Presses on the view where `gesture` starts and moves once with the button down; returns where the
// mouse is.
QPointF startGesture(Gesture gesture, EditorWidgetBase* editor, ImageOverlayWidget* view)
{
    QPointF at = view->mapToWidget(QPointF(view->image().width() / 2.0, view->image().height() / 2.0));
    switch (gesture)
    {
    case Gesture::RectangleDrag:
        at = view->mapToWidget(
            std::dynamic_pointer_cast<ImageEditorOverlayRectangle2>(view->markers().value(0))->imageCoordinates());
        break;
    case Gesture::ReferencePointDrag:
    {
        auto* imageEditor = editor->findChild<ImageOverlayEditor*>();
        imageEditor->setCheckedReferencePointMode(true);
        imageEditor->setCheckedReferencePointManualMode(true);
        at = view->mapToWidget(view->findChild<ImageEditorOverlayImageMarker*>()->imageCoordinates());
        break;
    }
    case Gesture::BrushStroke:
        view->setBrushRadius(5);
        break;
    case Gesture::Pan:
        at = view->mapToWidget(QPointF(2, 2));
        break;
    }
    mouseOnView(view, QEvent::MouseButtonPress, at);
    at += QPointF(6, 4);
    mouseOnView(view, QEvent::MouseMove, at);
    return at;
}

std::shared_ptr<RecursiveMutex> nodeLock(const std::shared_ptr<Vantix::DataProcessing::Utils::IObject>& tool)
{
    const auto node = std::dynamic_pointer_cast<NodeBase>(tool);
    return node ? node->getLock() : nullptr;
}

// Runs the GUI thread's event loop for `ms` while another thread holds the tool node's lock: true when
// nothing on the GUI thread asked for the lock meanwhile. Every call of an editor into its tool takes
// that lock, so a call blocks the loop until the holder gives up, and the holder sees it waited in vain.
bool eventLoopLeavesToolAlone(const std::shared_ptr<RecursiveMutex>& lock, int ms)
{
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    bool through = false;
    bool waitedInVain = false;
    std::thread holder([&] {
        lock->lock();
        std::unique_lock<std::mutex> guard(mutex);
        held = true;
        changed.notify_all();
        waitedInVain = !changed.wait_for(guard, std::chrono::milliseconds(ms + 4000), [&] { return through; });
        guard.unlock();
        lock->unlock();
    });
    {
        std::unique_lock<std::mutex> guard(mutex);
        changed.wait(guard, [&] { return held; });
    }
    QTest::qWait(ms);
    {
        std::lock_guard<std::mutex> guard(mutex);
        through = true;
    }
    changed.notify_all();
    holder.join();
    return !waitedInVain;
}

// The GUI thread's event loop runs for a second and reaches the tool no more, not even to ask for its lock.
void verifyToolLeftAlone(const std::shared_ptr<Vantix::DataProcessing::Utils::IObject>& tool,
                         const std::shared_ptr<RecursiveMutex>& lock)
{
    const auto record = std::dynamic_pointer_cast<Plugin::VantixLumetTrove::ToolBase>(tool);
    QVERIFY(record);
    const int accesses = record->accessCount();
    const int applies = record->applyCount();
    const int reverts = record->revertCount();
    QVERIFY2(eventLoopLeavesToolAlone(lock, 1000), "the editor called its tool after its dialog had ended");
    QCOMPARE(record->accessCount(), accesses);
    QCOMPARE(record->applyCount(), applies);
    QCOMPARE(record->revertCount(), reverts);
}

// A point on a slider's groove away from its handle, so that a press pages towards it.
QPoint grooveAwayFromHandle(const QSlider* slider)
{
    const bool towardsMaximum = slider->value() <= (slider->minimum() + slider->maximum()) / 2;
    const int along = slider->orientation() == Qt::Horizontal ? slider->width() : slider->height();
    int at = towardsMaximum ? along - 3 : 2;
    if (slider->orientation() == Qt::Vertical && !slider->invertedAppearance())
        at = along - 1 - at;
    return slider->orientation() == Qt::Horizontal ? QPoint(at, slider->height() / 2) : QPoint(slider->width() / 2, at);
}

// The centre of a spin box's arrow that can still step.
QPoint steppingArrow(const QAbstractSpinBox* box)
{
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.buttonSymbols = box->buttonSymbols();
    option.frame = box->hasFrame();
    bool up = true;
    if (auto* spin = qobject_cast<const QSpinBox*>(box))
        up = spin->value() < spin->maximum();
    else if (auto* spin = qobject_cast<const QDoubleSpinBox*>(box))
        up = spin->value() < spin->maximum();
    const QStyle::SubControl arrow = up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown;
    return box->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, box).center();
}

// The controls a user can hold down in an editor opened on a tool with an image, by object name.
QStringList holdableControls(QWidget* editor)
{
    QStringList names;
    const auto widgets = editor->findChildren<QWidget*>();
    for (QWidget* w : widgets)
    {
        const bool holdable = qobject_cast<QSlider*>(w) || qobject_cast<QAbstractSpinBox*>(w);
        if (holdable && w->isVisible() && w->isEnabled() && !w->objectName().isEmpty())
            names << w->objectName();
    }
    names.sort();
    return names;
}

} // namespace

class tst_EditorHeldControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void heldControlReachesNothingOnceTheDialogEnded_data();
    void heldControlReachesNothingOnceTheDialogEnded();
    void heldSliderStepsInARunningDialog_data();
    void heldSliderStepsInARunningDialog();
    void heldGestureEndsWithTheDialog_data();
    void heldGestureEndsWithTheDialog();
    void removedByAHostThread_data();
    void removedByAHostThread();

private:
    struct Controls
    {
        QStringList names;
        QStringList sliders;
        bool okEnabled = false;
    };
    std::unique_ptr<OpenedEditors> m_editors;
    std::map<QString, Controls> m_controls;
};

void tst_EditorHeldControls::initTestCase()
{
    pluginHandle();
    m_editors = std::make_unique<OpenedEditors>();
    m_editors->keepDescriptors();
    // The holdable controls of every editor as a dialog shows it, read once for the tables.
    for (const EditorDescriptor& d : m_editors->descriptors())
    {
        const QString module = QString::fromUtf8(d.getName().c_str());
        auto node = std::make_shared<GraphNode>(toolWithImage(d));
        Controls controls;
        runDialog(m_editors->factory(), d.getEditorType(), node, [&](QDialog* dialog, EditorWidgetBase* editor) {
            controls.names = holdableControls(editor);
            for (const QString& name : qAsConst(controls.names))
            {
                if (editor->findChild<QSlider*>(name))
                    controls.sliders << name;
            }
            auto* ok = editor->findChild<QPushButton*>("pushButtonOk");
            controls.okEnabled = ok && ok->isEnabled();
            dialog->reject();
        });
        m_editors->factory().removeEditor(node);
        m_controls[module] = controls;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(int(m_controls.size()), 18);
}

void tst_EditorHeldControls::cleanupTestCase()
{
    m_editors.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_EditorHeldControls::heldControlReachesNothingOnceTheDialogEnded_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("ending");
    int index = 0;
    for (const auto& entry : m_controls)
    {
        for (const QString& control : entry.second.names)
        {
            for (Ending ending : {Ending::Escape, Ending::Cancel, Ending::CloseBox, Ending::Ok, Ending::RemoveEditor})
            {
                if (ending == Ending::Ok && !entry.second.okEnabled)
                    continue;
                if (inShard(index++))
                    QTest::addRow("%s %s %s", qPrintable(entry.first), qPrintable(control),
                                  qPrintable(endingName(ending)))
                        << entry.first << control << int(ending);
            }
        }
    }
}

void tst_EditorHeldControls::heldControlReachesNothingOnceTheDialogEnded()
{
    QFETCH(QString, module);
    QFETCH(QString, control);
    QFETCH(int, ending);
    const EditorDescriptor* descriptor = m_editors->descriptor(module);
    QVERIFY(descriptor);
    auto tool = toolWithImage(*descriptor);
    const auto lock = nodeLock(tool);
    QVERIFY(lock);
    auto node = std::make_shared<GraphNode>(tool);
    EditorFactory& factory = m_editors->factory();

    QPointer<QWidget> held;
    bool ended = false;
    QVERIFY(runDialog(factory, descriptor->getEditorType(), node, [&](QDialog* dialog, EditorWidgetBase* editor) {
        held = editor->findChild<QWidget*>(control);
        QVERIFY(held && held->isEnabled());
        if (auto* slider = qobject_cast<QSlider*>(held.data()))
            QTest::mousePress(slider, Qt::LeftButton, {}, grooveAwayFromHandle(slider));
        else
            QTest::mousePress(held, Qt::LeftButton, {}, steppingArrow(qobject_cast<QAbstractSpinBox*>(held.data())));
        QTest::qWait(50);
        endDialog(Ending(ending), dialog, editor, factory, node);
        ended = !dialog->isVisible();
    }));
    QVERIFY(ended);

    verifyToolLeftAlone(tool, lock);
    if (QTest::currentTestFailed())
        return;

    if (held)
        QTest::mouseRelease(held, Qt::LeftButton);
    factory.removeEditor(node);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_EditorHeldControls::heldSliderStepsInARunningDialog_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("control");
    int index = 0;
    for (const auto& entry : m_controls)
    {
        for (const QString& slider : entry.second.sliders)
        {
            if (inShard(index++))
                QTest::addRow("%s %s", qPrintable(entry.first), qPrintable(slider)) << entry.first << slider;
        }
    }
}

void tst_EditorHeldControls::heldSliderStepsInARunningDialog()
{
    QFETCH(QString, module);
    QFETCH(QString, control);
    const EditorDescriptor* descriptor = m_editors->descriptor(module);
    QVERIFY(descriptor);
    auto node = std::make_shared<GraphNode>(toolWithImage(*descriptor));
    EditorFactory& factory = m_editors->factory();

    QVERIFY(runDialog(factory, descriptor->getEditorType(), node, [&](QDialog* dialog, EditorWidgetBase* editor) {
        auto* slider = editor->findChild<QSlider*>(control);
        QVERIFY(slider);
        const int start = slider->value();
        const int step = slider->value() <= (slider->minimum() + slider->maximum()) / 2 ? 1 : -1;
        QTest::mousePress(slider, Qt::LeftButton, {}, grooveAwayFromHandle(slider));
        // The first page at once, then one every repeat interval once the threshold has passed.
        QCOMPARE(slider->value() != start, true);
        const int firstPage = slider->value();
        QTRY_VERIFY_WITH_TIMEOUT(step * (slider->value() - firstPage) > 0 || slider->value() == slider->maximum()
                                     || slider->value() == slider->minimum(),
                                 2000);
        QTest::mouseRelease(slider, Qt::LeftButton);
        const int released = slider->value();
        QTest::qWait(150);
        QCOMPARE(slider->value(), released);
        dialog->reject();
    }));
    factory.removeEditor(node);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_EditorHeldControls::heldGestureEndsWithTheDialog_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<int>("gesture");
    QTest::addColumn<int>("ending");
    const struct
    {
        const char* module;
        Gesture gesture;
        const char* name;
    } gestures[] = {
        {"MeasurementsBasicEditor", Gesture::RectangleDrag, "rectangle drag"},
        {"MeasurementsBasicEditor", Gesture::Pan, "pan"},
        {"GeometricPatternMatchingProEditor", Gesture::ReferencePointDrag, "reference point drag"},
        {"GeometricPatternMatchingProEditor", Gesture::BrushStroke, "brush stroke"},
    };
    int index = 0;
    for (const auto& g : gestures)
    {
        for (Ending ending : {Ending::Escape, Ending::Cancel, Ending::CloseBox, Ending::Ok})
        {
            if (ending == Ending::Ok && !m_controls[g.module].okEnabled)
                continue;
            if (inShard(index++))
                QTest::addRow("%s %s %s", g.module, g.name, qPrintable(endingName(ending)))
                    << g.module << int(g.gesture) << int(ending);
        }
    }
}

// The dialog ends while the mouse is still down on the image; the same node's editor is shown again at
// once and the mouse moves on with the button down, then lets go: nothing follows it, nothing reaches
// the tool.
void tst_EditorHeldControls::heldGestureEndsWithTheDialog()
{
    QFETCH(QString, module);
    QFETCH(int, gesture);
    QFETCH(int, ending);
    const EditorDescriptor* descriptor = m_editors->descriptor(module);
    QVERIFY(descriptor);
    auto tool = toolWithImage(*descriptor);
    const auto record = std::dynamic_pointer_cast<Plugin::VantixLumetTrove::ToolBase>(tool);
    QVERIFY(record);
    auto node = std::make_shared<GraphNode>(tool);
    EditorFactory& factory = m_editors->factory();

    QPointF mouse;
    QVERIFY(runDialog(factory, descriptor->getEditorType(), node, [&](QDialog* dialog, EditorWidgetBase* editor) {
        auto* view = editor->findChild<ImageOverlayWidget*>();
        QVERIFY(view && view->hasImage());
        mouse = startGesture(Gesture(gesture), editor, view);
        QVERIFY(holdsGesture(view));
        endDialog(Ending(ending), dialog, editor, factory, node);
        QVERIFY(!dialog->isVisible());
    }));
    if (QTest::currentTestFailed())
        return;

    bool shown = false;
    bool followed = false;
    int reached = 0;
    QVERIFY(runDialog(factory, descriptor->getEditorType(), node, [&](QDialog* dialog, EditorWidgetBase* editor) {
        auto* view = editor->findChild<ImageOverlayWidget*>();
        const int accesses = record->accessCount();
        mouseOnView(view, QEvent::MouseMove, mouse + QPointF(30, 20));
        followed = holdsGesture(view);
        mouseOnView(view, QEvent::MouseButtonRelease, mouse + QPointF(30, 20));
        reached = record->accessCount() - accesses;
        shown = true;
        dialog->reject();
    }));
    QVERIFY(shown);
    QCOMPARE(reached, 0);
    QVERIFY(!followed);
    factory.removeEditor(node);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_EditorHeldControls::removedByAHostThread_data()
{
    QTest::addColumn<bool>("holdSlider");
    QTest::addColumn<bool>("holdLock");
    int index = 0;
    bool any = false;
    for (bool holdSlider : {false, true})
    {
        for (bool holdLock : {false, true})
        {
            if (!inShard(index++))
                continue;
            QTest::addRow("%s, %s", holdSlider ? "slider held" : "nothing held",
                          holdLock ? "node lock held" : "node lock free")
                << holdSlider << holdLock;
            any = true;
        }
    }
    if (!any)
        QSKIP("no row in this shard");
}

// A host thread of its own removes the region selection editor while its dialog runs, holding the tool
// node's lock across the call or not: the dialog ends on the GUI thread, its editor goes, and nothing of
// it reaches the tool afterwards.
void tst_EditorHeldControls::removedByAHostThread()
{
    QFETCH(bool, holdSlider);
    QFETCH(bool, holdLock);
    const QString module = QStringLiteral("RegionSelectionEditor");
    const EditorDescriptor* descriptor = m_editors->descriptor(module);
    QVERIFY(descriptor);
    QVERIFY(!m_controls[module].sliders.isEmpty());
    ThreadWarningWatch warnings;
    RunawayGuard watchdog;
    auto tool = toolWithImage(*descriptor);
    const auto lock = nodeLock(tool);
    QVERIFY(lock);
    auto node = std::make_shared<GraphNode>(tool);
    EditorFactory& factory = m_editors->factory();

    QPointer<QDialog> dialog;
    QPointer<QSlider> slider;
    std::thread host;
    QVERIFY(runDialog(factory, descriptor->getEditorType(), node, [&](QDialog* running, EditorWidgetBase* editor) {
        dialog = running;
        if (holdSlider)
        {
            slider = editor->findChild<QSlider*>(m_controls[module].sliders.front());
            QVERIFY(slider);
            QTest::mousePress(slider, Qt::LeftButton, {}, grooveAwayFromHandle(slider));
            QTest::qWait(50);
        }
        host = std::thread([&] {
            if (holdLock)
                lock->lock();
            factory.removeEditor(node);
            if (holdLock)
                lock->unlock();
        });
        QTRY_VERIFY(!running->isVisible());
    }));
    host.join();
    QVERIFY(dialog);
    QVERIFY(!dialog->isVisible());

    verifyToolLeftAlone(tool, lock);
    if (QTest::currentTestFailed())
        return;

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog);
    QVERIFY(!slider);
    QCOMPARE(node.use_count(), 1L);
    QVERIFY2(warnings.messages().isEmpty(), qPrintable(warnings.messages().join('\n')));
}

QTEST_MAIN(tst_EditorHeldControls)
#include "tst_editorheldcontrols.moc"
