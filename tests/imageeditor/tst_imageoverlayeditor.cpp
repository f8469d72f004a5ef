/*
 * Qt Test suite that drives the image editor through its tool bar actions, scroll bars, signals
 * and setters, and checks how these stay in step with the embedded view. Most tests build a fresh,
 * shown editor through one small fixture, set a generated pattern image and then trigger actions
 * or send mouse strokes to the view. Signal spies count changes, so most repeated settings are
 * expected to stay silent. The tests keep no state in common except the translation, which the
 * last one installs for the whole process.
 */
#include "imageoverlayeditor.h"
#include "imageoverlaywidget.h"
#include "viewtesthelpers.h"

#include <vantixlumettroveeditor_base/qtutils.h>

#include <QAction>
#include <QActionGroup>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

using namespace ViewTest;

namespace {

// Fixture that gives each test its own visible editor, so that a checked pen or a hidden bar
// cannot leak into the next test. It reads protected or private members such as m_penActionGroup,
// so the editor class has to grant this suite access.
struct Editor
{
    Editor()
    {
        editor.resize(420, 320);
        // Set before show() and before an image arrives, so that the text shown on a zoom has no
        // fade running while a test works.
        editor.imageOverlayWidget()->setTextOverlayDuration(0);
        editor.show();
    }
    ImageOverlayWidget* view() const { return editor.imageOverlayWidget(); }
    // Position in the action group, not a radius: 0, 1 and 2 are the pens that give the radii 1, 5
    // and 15. The order of the group is therefore part of what the tests rely on.
    QAction* pen(int index) const { return editor.m_penActionGroup->actions().at(index); }
    // Finds the bar by its object name and gives null if the name is not in the form; the callers
    // use the result without a check.
    QScrollBar* bar(const char* name) const { return editor.findChild<QScrollBar*>(name); }
    void setImage(const QImage& image) { editor.setImage(image, VantixImagePtr()); }
    // Paints a short stroke in the middle of the view with the given pen.
    void paintStroke(int penIndex)
    {
        // Triggering toggles the pen. A second call with the same index unchecks it, the brush
        // radius becomes 0 and the drag below paints nothing; the third call paints again.
        pen(penIndex)->trigger();
        const QPoint c = view()->rect().center();
        drag(view(), c, c + QPoint(10, 0));
    }
    ImageOverlayEditor editor;
};

} // namespace

class tst_ImageOverlayEditor : public QObject
{
    Q_OBJECT

private slots:
    void formAndToolbars();
    void iconsLoad();
    void penRules_data();
    void penRules();
    void enableRulesFollowImageAndSelection();
    void grabAndTeachSignals();
    void grabLiveStaysOffWhileGrabIsOff();
    void selectionSwitches();
    void zoomSignalsDriveTheView();
    void referencePointRule();
    void embeddingEditorsPenChoiceStands();
    void deleteFollowsTheTrashFlag_data();
    void deleteFollowsTheTrashFlag();
    void pageStepsFollowTheViewSize_data();
    void pageStepsFollowTheViewSize();
    void scrollBarsDoNotDriveTheViewBack();
    void scrollBarsMoveTheView();
    void scrollBarsOnlyWhereTheImageLeavesTheView();
    void placeholderPageAndToolbarVisibility();
    void englishCatalogueTexts(); // last: installs the translation for the rest of the process
};

// Pins what embedding code and style sheets depend on: object names, the "class" properties, the
// number of actions on each bar, their positions and their shortcuts. A new action changes a count
// here, and one inserted early also moves the positions that other tests use.
void tst_ImageOverlayEditor::formAndToolbars()
{
    Editor e;
    QCOMPARE(e.editor.objectName(), QStringLiteral("ImageOverlayEditor"));
    QCOMPARE(e.editor.property("class").toString(), QStringLiteral("scrollModern"));
    QVERIFY(e.view()->enableSelection());
    QVERIFY(e.view()->enableModifySelection());
    // The tool bars under both names.
    QCOMPARE(e.editor.m_grabToolbar, e.editor.m_toolbarGrab);
    QCOMPARE(e.editor.m_zoomToolbar, e.editor.m_toolbarZoom);
    QCOMPARE(e.editor.m_penToolbar, e.editor.m_toolbarPens);
    QCOMPARE(e.editor.m_referencePointToolbar, e.editor.m_toolbarReferencePoint);
    QCOMPARE(e.editor.m_trainToolbar, e.editor.m_toolbarTrain);
    QCOMPARE(e.editor.m_toolbarGrab->actions().size(), 2);
    QCOMPARE(e.editor.m_toolbarZoom->actions().size(), 4);
    QCOMPARE(e.editor.m_toolbarPens->actions().size(), 5);
    QCOMPARE(e.editor.m_toolbarReferencePoint->actions().size(), 2);
    QCOMPARE(e.editor.m_toolbarTrain->actions().size(), 1);
    QCOMPARE(e.editor.m_toolbarZoom->actions().at(2)->shortcut(), QKeySequence("Ctrl+1"));
    QCOMPARE(e.editor.m_toolbarZoom->actions().at(3)->shortcut(), QKeySequence("Ctrl+*"));
    // The pen action carries its brush radius as data; this is the 5 that the "medium" rows of
    // penRules expect from the view.
    QCOMPARE(e.pen(1)->data().toInt(), 5);
    // Stays disabled until reference-point mode is on, which referencePointRule follows further.
    QVERIFY(!e.editor.m_actionSetRefPointManualMode->isEnabled());
    QWidget* lastButton = e.editor.m_toolbarGrab->widgetForAction(e.editor.m_actionSelectImage);
    QCOMPARE(lastButton->property("class").toString(), QStringLiteral("lastBeforeSeparator"));

    QToolBar* separator = ImageOverlayEditor::createSeparator();
    QCOMPARE(separator->property("class").toString(), QStringLiteral("separator"));
    QCOMPARE(separator->actions().size(), 1);
    QVERIFY(!separator->actions().at(0)->isEnabled());
    QCOMPARE(separator->widgetForAction(separator->actions().at(0))->property("class").toString(),
             QStringLiteral("separator"));
    // The separator was made by a static call and put into no window by this test, so the test
    // deletes it itself.
    delete separator;
}

// A wrong resource path or an SVG that cannot be rendered does not fail when the QIcon is made; it
// shows as a null pixmap. Rendering each icon at a real size is what brings the error out.
void tst_ImageOverlayEditor::iconsLoad()
{
    Editor e;
    const QList<QToolBar*> bars = {e.editor.m_toolbarGrab, e.editor.m_toolbarZoom, e.editor.m_toolbarPens,
                                   e.editor.m_toolbarReferencePoint, e.editor.m_toolbarTrain};
    for (QToolBar* bar : bars)
    {
        const QList<QAction*> actions = bar->actions();
        for (QAction* action : actions)
            QVERIFY2(!action->icon().pixmap(24, 24).isNull(), qPrintable(action->text()));
    }
    // These three icons are looked up by resource path instead of through an action, so the loop
    // over the tool bars does not cover them.
    for (const char* name : {"square_orange_5", "rotation_orange_7", "direction_orange_7"})
    {
        const QString path = QStringLiteral(":/imageeditor/resource/icons/%1.svg").arg(name);
        QVERIFY2(!QIcon(path).pixmap(14, 14).isNull(), qPrintable(path));
    }
}

void tst_ImageOverlayEditor::penRules_data()
{
    // Comma-separated clicks: S, M and L are the small, medium and large pen, E is the eraser.
    // Each letter is one trigger, so a repeated letter toggles the action back.
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<int>("radius");
    QTest::addColumn<bool>("erase");

    QTest::newRow("medium") << "M" << 5 << false;
    QTest::newRow("medium twice: no pen") << "M,M" << 0 << false;
    QTest::newRow("medium twice, then large") << "M,M,L" << 15 << false;
    QTest::newRow("small then large") << "S,L" << 15 << false;
    // The eraser needs a brush. With no pen chosen so far it checks the small one, hence radius 1.
    QTest::newRow("erase with no pen yet") << "E" << 1 << true;
    QTest::newRow("erase after large") << "L,E" << 15 << true;
    // The second L unchecks the large pen and leaves radius 0; the eraser then brings back the pen
    // used last, so the radius is 15 again and not 1.
    QTest::newRow("erase after large unchecked") << "L,L,E" << 15 << true;
    QTest::newRow("erase off again") << "L,E,E" << 15 << false;
}

void tst_ImageOverlayEditor::penRules()
{
    QFETCH(QString, clicks);
    QFETCH(int, radius);
    QFETCH(bool, erase);

    Editor e;
    e.setImage(patternImage(100, 50));
    e.editor.setSelection(QRegion(0, 0, 10, 10)); // so that the eraser is enabled
    const QStringList list = clicks.split(',');
    for (const QString& click : list)
    {
        if (click == "S")
            e.pen(0)->trigger();
        else if (click == "M")
            e.pen(1)->trigger();
        else if (click == "L")
            e.pen(2)->trigger();
        else if (click == "E")
            e.editor.m_actionErase->trigger();
    }
    QCOMPARE(e.view()->brushRadius(), radius);
    QCOMPARE(e.view()->eraseMode(), erase);
    QCOMPARE(e.editor.m_actionErase->isChecked(), erase);
    // The pens exclude each other but may all be off: one is checked while the radius is above 0,
    // and none at radius 0.
    int checkedPens = 0;
    for (int i = 0; i < 3; ++i)
        checkedPens += e.pen(i)->isChecked() ? 1 : 0;
    QCOMPARE(checkedPens, radius > 0 ? 1 : 0);
}

// Walks one editor through no image, image, stroke, delete and cleared image. Zoom and pens need
// an image; eraser, delete and reference point also need a selection. The order matters, since the
// signal counts add up from step to step.
void tst_ImageOverlayEditor::enableRulesFollowImageAndSelection()
{
    Editor e;
    QVERIFY(!e.editor.m_toolbarZoom->isEnabled());
    QVERIFY(!e.editor.m_penActionGroup->isEnabled());
    QVERIFY(!e.editor.isEnabledZoomActions());

    // Attached before the first image, so the counts below start from the disabled state and each
    // change of a flag adds one.
    QSignalSpy eraser(&e.editor, &ImageOverlayEditor::enableEraserActionsChanged);
    QSignalSpy trash(&e.editor, &ImageOverlayEditor::enableTrashActionsChanged);
    QSignalSpy reference(&e.editor, &ImageOverlayEditor::enableReferencePointActionsChanged);
    QSignalSpy zoom(&e.editor, &ImageOverlayEditor::enableZoomActionsChanged);

    e.setImage(patternImage(100, 50));
    QVERIFY(e.editor.m_toolbarZoom->isEnabled());
    QVERIFY(e.editor.m_penActionGroup->isEnabled());
    QVERIFY(!e.editor.m_actionErase->isEnabled());
    QVERIFY(!e.editor.m_actionDelete->isEnabled());
    QVERIFY(!e.editor.m_toolbarReferencePoint->isEnabled());
    QCOMPARE(zoom.count(), 1);

    e.paintStroke(1);
    QVERIFY(e.editor.hasImage());
    QVERIFY(!e.editor.selectionRegion().isEmpty());
    QVERIFY(e.editor.m_actionErase->isEnabled());
    QVERIFY(e.editor.m_actionDelete->isEnabled());
    QVERIFY(e.editor.m_toolbarReferencePoint->isEnabled());
    QCOMPARE(eraser.count(), 1);
    QCOMPARE(trash.count(), 1);
    QCOMPARE(reference.count(), 1);
    e.paintStroke(1); // the pen is unchecked by clicking it again; checked by the next click
    e.paintStroke(1);
    // The selection was never empty between the strokes, so the eraser flag did not change and no
    // second signal came.
    QCOMPARE(eraser.count(), 1);

    // The eraser is left checked on purpose: deleting the selection must not only disable it but
    // also uncheck it, or the next stroke would erase.
    e.editor.m_actionErase->trigger();
    QVERIFY(e.editor.m_actionErase->isChecked());
    e.editor.m_actionDelete->trigger();
    QVERIFY(e.editor.selectionRegion().isEmpty());
    QVERIFY(!e.editor.m_actionErase->isEnabled());
    QVERIFY(!e.editor.m_actionErase->isChecked());
    QVERIFY(!e.editor.m_actionDelete->isEnabled());
    QCOMPARE(eraser.count(), 2);
    QCOMPARE(eraser.last().at(0).toBool(), false);

    // Teaching: enabled by the embedding editor only, dropped with the selection.
    e.editor.setSelection(QRegion(0, 0, 5, 5));
    QVERIFY(!e.editor.m_toolbarTrain->isEnabled());
    e.editor.setEnableTrainActions(true);
    QVERIFY(e.editor.m_toolbarTrain->isEnabled());
    // Attached after teaching was enabled, so the single signal counted is the one from losing the
    // selection.
    QSignalSpy train(&e.editor, &ImageOverlayEditor::enableTrainActionsChanged);
    e.editor.setSelection(QRegion());
    QVERIFY(!e.editor.m_toolbarTrain->isEnabled());
    QCOMPARE(train.count(), 1);

    e.editor.clearImage();
    QVERIFY(!e.editor.m_toolbarZoom->isEnabled());
    QVERIFY(!e.editor.m_penActionGroup->isEnabled());
}

// The editor does no grabbing or teaching itself here; each action is passed on as one signal for
// the embedding code to act on.
void tst_ImageOverlayEditor::grabAndTeachSignals()
{
    Editor e;
    QSignalSpy live(&e.editor, &ImageOverlayEditor::grabLiveTriggered);
    QSignalSpy file(&e.editor, &ImageOverlayEditor::grabFromFileTriggered);
    QSignalSpy train(&e.editor, &ImageOverlayEditor::trainTriggered);
    e.editor.m_actionSingleShot->trigger();
    e.editor.m_actionSelectImage->trigger();
    e.editor.m_toolbarTrain->actions().at(0)->trigger();
    QCOMPARE(live.count(), 1);
    QCOMPARE(file.count(), 1);
    QCOMPARE(train.count(), 1);
}

// The live flag and the grab flag are kept apart, and the action is enabled while both are on.
// Live is switched off and on again while grab is off: that gives two live signals, the action
// stays disabled, and the remembered flag takes effect once grab returns.
void tst_ImageOverlayEditor::grabLiveStaysOffWhileGrabIsOff()
{
    Editor e;
    QSignalSpy grab(&e.editor, &ImageOverlayEditor::enableGrabActionsChanged);
    QSignalSpy live(&e.editor, &ImageOverlayEditor::enableGrabLiveActionChanged);
    e.editor.setEnableGrabActions(false);
    e.editor.setEnableGrabLiveAction(false);
    e.editor.setEnableGrabLiveAction(true);
    QVERIFY(!e.editor.m_actionSingleShot->isEnabled());
    QVERIFY(e.editor.isEnabledGrabLiveAction());
    QCOMPARE(grab.count(), 1);
    QCOMPARE(live.count(), 2);
    e.editor.setEnableGrabActions(true);
    QVERIFY(e.editor.m_actionSingleShot->isEnabled());
}

// Switching selection off also switches modifying off, because a hidden selection cannot be
// painted. A second identical call must emit nothing.
void tst_ImageOverlayEditor::selectionSwitches()
{
    Editor e;
    QSignalSpy editorSelection(&e.editor, &ImageOverlayEditor::enableSelectionChanged);
    QSignalSpy editorModify(&e.editor, &ImageOverlayEditor::enableModifySelectionChanged);
    QSignalSpy viewModify(e.view(), &ImageOverlayWidget::enableModifySelectionChanged);
    e.editor.setEnableSelection(false);
    QCOMPARE(editorSelection.count(), 1);
    QCOMPARE(editorSelection.at(0).at(0).toBool(), false);
    QCOMPARE(viewModify.count(), 1);
    // The view reports the dependent change, but the editor's own modify signal does not fire; the
    // getter still returns the new state.
    QCOMPARE(editorModify.count(), 0);
    QVERIFY(!e.editor.enableModifySelection());
    e.editor.setEnableSelection(false);
    QCOMPARE(editorSelection.count(), 1);
}

// zoomIn, zoom100 and zoomFit are signals of the editor, so emitting them is how a zoom is
// requested. One step in multiplies the scale by 1.25.
void tst_ImageOverlayEditor::zoomSignalsDriveTheView()
{
    Editor e;
    e.setImage(patternImage(1000, 500));
    const double fit = e.view()->zoomFactor();
    emit e.editor.zoomIn();
    QCOMPARE(e.view()->zoomFactor(), fit * 1.25);
    emit e.editor.zoom100();
    QCOMPARE(e.view()->zoomFactor(), 1.0);
    emit e.editor.zoomFit();
    // Hiding the bars the fitted image no longer needs gives the view its old size again.
    QTRY_COMPARE(e.view()->zoomFactor(), fit);
    QVERIFY(e.view()->fitToWindow());
}

// Reference-point mode and painting exclude each other. Entering the mode drops the brush, the
// eraser and the delete action; choosing a pen leaves the mode and restores delete, because the
// selection itself was kept.
void tst_ImageOverlayEditor::referencePointRule()
{
    Editor e;
    e.setImage(patternImage(100, 50));
    e.editor.setSelection(QRegion(0, 0, 20, 20));
    // Large pen and eraser are both switched on first, so that entering the mode has a radius of
    // 15 and an erase mode to take back.
    e.pen(2)->trigger();
    e.editor.m_actionErase->trigger();
    QCOMPARE(e.view()->brushRadius(), 15);
    QVERIFY(e.view()->eraseMode());

    QSignalSpy mode(&e.editor, &ImageOverlayEditor::referencePointModeTriggered);
    QSignalSpy manual(&e.editor, &ImageOverlayEditor::referencePointManualModeTriggered);
    e.editor.m_actionSetRef->trigger();
    QCOMPARE(mode.count(), 1);
    QVERIFY(mode.at(0).at(0).toBool());
    QVERIFY(e.editor.isCheckedReferencePointMode());
    QCOMPARE(e.view()->brushRadius(), 0);
    QVERIFY(!e.view()->eraseMode());
    QVERIFY(!e.editor.m_actionDelete->isEnabled());
    QVERIFY(e.editor.m_actionSetRefPointManualMode->isEnabled());
    e.editor.setCheckedReferencePointManualMode(true);
    QCOMPARE(manual.count(), 1);
    QVERIFY(e.editor.isCheckedReferencePointManualMode());

    // A pen leaves reference-point mode.
    e.pen(0)->trigger();
    QVERIFY(!e.editor.isCheckedReferencePointMode());
    QCOMPARE(e.view()->brushRadius(), 1);
    QVERIFY(e.editor.m_actionDelete->isEnabled());
    QVERIFY(!e.editor.m_actionSetRefPointManualMode->isEnabled());
    // One signal for entering the mode and one for the pen leaving it, although no caller switched
    // it off directly.
    QCOMPARE(mode.count(), 2);
}

void tst_ImageOverlayEditor::embeddingEditorsPenChoiceStands()
{
    // An editor that switches painting off keeps it off across images of any size.
    Editor e;
    e.setImage(patternImage(100, 50));
    QVERIFY(e.editor.isEnabledPenActions());
    e.pen(1)->trigger();
    QSignalSpy pens(&e.editor, &ImageOverlayEditor::enablePenActionsChanged);
    e.editor.setEnablePenActions(false);
    // The medium pen was checked, so switching the pens off has to reset the brush as well;
    // otherwise the view would go on painting with radius 5.
    QCOMPARE(e.view()->brushRadius(), 0);
    // Both sizes are needed: an image of the same size keeps the selection, while another size
    // resets it, and neither may switch the pens back on.
    for (const QSize& size : {QSize(100, 50), QSize(60, 40)})
    {
        e.setImage(patternImage(size.width(), size.height()));
        QVERIFY(!e.editor.isEnabledPenActions());
        QVERIFY(!e.pen(0)->isEnabled());
    }
    e.editor.setSelection(QRegion(0, 0, 10, 10));
    QVERIFY(!e.pen(0)->isEnabled());
    // The one signal belongs to the switch-off; none of the images or the new selection changed
    // the flag.
    QCOMPARE(pens.count(), 1);

    // Switched on again, the pens follow the image as before.
    e.editor.setEnablePenActions(true);
    e.editor.clearImage();
    QVERIFY(!e.editor.isEnabledPenActions());
    e.setImage(patternImage(100, 50));
    QVERIFY(e.editor.isEnabledPenActions());
    QVERIFY(e.pen(0)->isEnabled());
}

// Each row is one step taken after entering reference-point mode. An empty step checks the effect
// of the mode alone, and "leave" is the single row that gets delete back.
void tst_ImageOverlayEditor::deleteFollowsTheTrashFlag_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("reference-point mode") << "" << false;
    QTest::newRow("same-size image") << "same size" << false;
    QTest::newRow("new selection") << "selection" << false;
    QTest::newRow("embedding editor enables") << "enable" << false;
    QTest::newRow("other size") << "other size" << false; // no selection left
    QTest::newRow("mode left") << "leave" << true;
}

void tst_ImageOverlayEditor::deleteFollowsTheTrashFlag()
{
    QFETCH(QString, step);
    QFETCH(bool, enabled);

    Editor e;
    e.setImage(patternImage(100, 50));
    e.editor.setSelection(QRegion(0, 0, 20, 20));
    QVERIFY(e.editor.isEnabledTrashActions());
    // Attached after the selection enabled delete. Entering the mode gives the first signal, with
    // false; leaving it gives a second, with true. The other steps must add none.
    QSignalSpy trash(&e.editor, &ImageOverlayEditor::enableTrashActionsChanged);
    e.editor.m_actionSetRef->trigger();
    if (step == "same size")
        e.setImage(patternImage(100, 50).mirrored());
    else if (step == "selection")
        e.editor.setSelection(QRegion(5, 5, 30, 30));
    else if (step == "enable")
        e.editor.setEnableTrashActions(true);
    else if (step == "other size")
        e.setImage(patternImage(60, 40));
    else if (step == "leave")
        e.editor.setCheckedReferencePointMode(false);
    QCOMPARE(e.editor.m_actionDelete->isEnabled(), enabled);
    QCOMPARE(e.editor.isEnabledTrashActions(), enabled);
    QCOMPARE(trash.count(), enabled ? 2 : 1);
    QCOMPARE(trash.last().at(0).toBool(), enabled);
}

void tst_ImageOverlayEditor::pageStepsFollowTheViewSize_data()
{
    QTest::addColumn<QString>("zoom");
    QTest::newRow("100 %") << "100";
    QTest::newRow("zoomed in") << "in";
    QTest::newRow("fit") << "fit";
}

// A page step is the visible share of the image in whole percent, but at least 5, so that paging
// still moves when zoomed far in. A visible share of 35.7 % gives 35, and one of 2 % gives 5.
void tst_ImageOverlayEditor::pageStepsFollowTheViewSize()
{
    QFETCH(QString, zoom);

    Editor e;
    e.setImage(patternImage(2000, 1500));
    if (zoom == "100")
        e.view()->zoom100();
    else if (zoom == "in")
        e.view()->zoomIn();
    // From the initial 420 x 320 the editor grows, shrinks and grows again, so a step that is
    // updated in one direction alone is caught.
    for (const QSize& size : {QSize(700, 500), QSize(300, 260), QSize(1000, 800)})
    {
        e.editor.resize(size);
        QCOMPARE(e.bar("horizontalScrollBar")->pageStep(), std::max(5, int(e.view()->visiblePercentX())));
        QCOMPARE(e.bar("verticalScrollBar")->pageStep(), std::max(5, int(e.view()->visiblePercentY())));
    }
}

void tst_ImageOverlayEditor::scrollBarsDoNotDriveTheViewBack()
{
    // The view's position reports set the bars without the bars moving the view in turn:
    // a new image stays fitted, and a zoom keeps the point it zoomed about.
    Editor e;
    // Must stay at zero although the bar's value is compared with the view's position at the end:
    // the value is set without valueChanged reaching anyone, since a handler would move the view
    // to the bar's rounded position.
    QSignalSpy horizontalMoves(e.bar("horizontalScrollBar"), &QScrollBar::valueChanged);
    e.setImage(patternImage(1000, 500));
    QVERIFY(e.view()->fitToWindow());
    QCOMPARE(e.view()->zoomFactor(), e.view()->fitZoomFactor());
    e.editor.resize(600, 400);
    QCOMPARE(e.view()->zoomFactor(), e.view()->fitZoomFactor());

    const QPointF p(317.3, 211.9);
    const QPointF before = e.view()->mapToWidget(p);
    // Two zooms in a row, 1.6 * 1.3 = 2.08 times the fit. A feedback from the bars would round the
    // position to one of 100 steps and shift the point by far more than the tolerance of 1e-9.
    e.view()->zoomInAt(p, 1.6);
    e.view()->zoomInAt(p, 1.3);
    const QPointF after = e.view()->mapToWidget(p);
    QVERIFY(qAbs(after.x() - before.x()) < 1e-9 && qAbs(after.y() - before.y()) < 1e-9);
    QCOMPARE(horizontalMoves.count(), 0);
    QVERIFY(e.bar("horizontalScrollBar")->isVisible());
    const double relative = e.view()->positionRelativeX();
    // The bar runs from 0 to 99 against the view's horizontal position: a position of 1.0 is value
    // 0, and 0.25 gives 99 * 0.75 = 74.25, so 74.
    QCOMPARE(e.bar("horizontalScrollBar")->value(), qRound(99 * (1.0 - relative)));
}

// The opposite direction of the test above: a value set on a bar moves the view, and the position
// is exact because it is computed from the whole bar value.
void tst_ImageOverlayEditor::scrollBarsMoveTheView()
{
    Editor e;
    e.setImage(patternImage(1000, 500));
    e.view()->zoomInAt(QPointF(500, 250), 4.0);
    QScrollBar* horizontal = e.bar("horizontalScrollBar");
    QScrollBar* vertical = e.bar("verticalScrollBar");
    // Horizontally the position is reversed: value 33 of 99 means 1 - 1/3, about 0.667.
    horizontal->setValue(33);
    QVERIFY(qAbs(e.view()->positionRelativeX() - (1.0 - 33.0 / 99.0)) < 1e-12);
    // Vertically it is not reversed: value 80 means 80/99, about 0.808. The horizontal bar has to
    // keep its 33 through this move.
    vertical->setValue(80);
    QVERIFY(qAbs(e.view()->positionRelativeY() - 80.0 / 99.0) < 1e-12);
    QCOMPARE(horizontal->value(), 33);
    QVERIFY(!e.view()->fitToWindow());

    // Where the image fits the bar is hidden at the next zoom report.
    emit e.editor.zoomFit();
    // A fitted image touches the view on one axis and cannot exceed it on the other, so at least
    // one bar has to go.
    QVERIFY(!vertical->isVisible() || !horizontal->isVisible());
}

void tst_ImageOverlayEditor::scrollBarsOnlyWhereTheImageLeavesTheView()
{
    // Embedded in a dialog: the image comes before the final size; shown, the view fits it at that size.
    ImageOverlayEditor editor;
    editor.imageOverlayWidget()->setTextOverlayDuration(0);
    editor.setImage(patternImage(1000, 500), VantixImagePtr());
    editor.resize(700, 500);
    editor.show();
    ImageOverlayWidget* view = editor.imageOverlayWidget();
    auto* horizontal = editor.findChild<QScrollBar*>("horizontalScrollBar");
    auto* vertical = editor.findChild<QScrollBar*>("verticalScrollBar");
    // Showing the editor and laying it out takes several events, so the fit is awaited and not
    // read at once.
    QTRY_COMPARE(view->zoomFactor(), view->fitZoomFactor());
    // The image is 1000 pixels wide, so a scale above 0.6 means the view is more than 600 pixels
    // wide: the fit was made for the final size of 700.
    QVERIFY(view->zoomFactor() > 0.6);
    QVERIFY(!horizontal->isVisible() && !vertical->isVisible());

    // A new image of the same size keeps the fit, and no bar comes with it.
    editor.setImage(patternImage(1000, 500).mirrored(), VantixImagePtr());
    // Lets posted layout and resize events run, so that a bar which would appear late is seen by
    // the check below.
    QCoreApplication::processEvents();
    QVERIFY(!horizontal->isVisible() && !vertical->isVisible());
    QCOMPARE(view->zoomFactor(), view->fitZoomFactor());

    // At 1:1 outside fit mode, a resize alone shows or hides the bars.
    view->zoom100();
    // At 1:1 the 1000 x 500 image exceeds a 700 x 500 editor both ways, because tool bars take
    // some of the height. 1300 x 800 leaves room for all of it.
    QVERIFY(horizontal->isVisible() && vertical->isVisible());
    editor.resize(1300, 800);
    QTRY_VERIFY(!horizontal->isVisible() && !vertical->isVisible());
    editor.resize(700, 500);
    QTRY_VERIFY(horizontal->isVisible() && vertical->isVisible());
    QCOMPARE(view->zoomFactor(), 1.0);
}

// Without an image the stacked widget shows the placeholder page, with one the view's page, and
// clearing the image goes back and hides the bar. The second half checks two switches that are
// passed on to child widgets.
void tst_ImageOverlayEditor::placeholderPageAndToolbarVisibility()
{
    Editor e;
    auto* pages = e.editor.findChild<QStackedWidget*>("swPlaceholder");
    QVERIFY(pages);
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("pagePlaceholder"));
    e.editor.setPlaceholder("Grab an image");
    QCOMPARE(e.editor.placeholder(), QStringLiteral("Grab an image"));
    e.setImage(patternImage(10, 10));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("pageImageOverlayWidget"));
    e.editor.clearImage();
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("pagePlaceholder"));
    QVERIFY(!e.bar("horizontalScrollBar")->isVisible());

    QSignalSpy visible(&e.editor, &ImageOverlayEditor::toolbarVisibleChanged);
    e.editor.setToolbarVisible(false);
    // The repeated call leaves the state as it is, so the count below stays at one.
    e.editor.setToolbarVisible(false);
    QVERIFY(!e.editor.toolbarWidget()->isVisible());
    QCOMPARE(visible.count(), 1);

    QSignalSpy testMode(&e.editor, &ImageOverlayEditor::internalTestModeChanged);
    // The mode is handed down to the view, and the editor takes the focus by click and Tab so that
    // it can receive keys.
    e.editor.setInternalTestMode(true);
    QCOMPARE(e.editor.focusPolicy(), Qt::StrongFocus);
    QVERIFY(e.view()->internalTestMode());
    QCOMPARE(testMode.count(), 1);
}

void tst_ImageOverlayEditor::englishCatalogueTexts()
{
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    // The temporary QSettings is destroyed at the end of this statement, which writes the value
    // out before initTranslation runs. The directory object has to live until then.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Corvane", "Global").setValue("Language", "en");
    QtUtils::initTranslation();
    // Built after the translation is installed, so that the action texts are translated when the
    // actions are created.
    Editor e;
    QCOMPARE(e.editor.m_actionSelectImage->toolTip(), QStringLiteral("Open Image"));
    QCOMPARE(e.editor.m_actionSetRef->text(), QStringLiteral("Show Reference Point"));
    QCOMPARE(e.editor.m_actionSetRefPointManualMode->text(), QStringLiteral("Set Reference Point Manually"));
    QCOMPARE(e.editor.m_actionSingleShot->text(), QStringLiteral("Single Shot"));
}

// Supplies main() with a widget application. The moc include after it is needed because the class
// with Q_OBJECT is declared in this .cpp and not in a header.
QTEST_MAIN(tst_ImageOverlayEditor)
#include "tst_imageoverlayeditor.moc"
