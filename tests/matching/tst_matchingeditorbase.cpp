// The matching editors through the plug-in, the framework's dialog, the real training executor and
// the stand-in tools: teaching, the policies, the settings panel's couplings, the refresh, the
// column layout and the reference point.

#include "isolatedsettings.h"
#include "logcapture.h"
#include "matchingtestsupport.h"

#include "vantixlumettroveeditor/imageeditor/imageeditoroverlayimagemarker.h"
#include "vantixlumettroveeditor/imageeditor/imageoverlayeditor.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QToolButton>

#include <cmath>
#include <functional>

using namespace MatchingTest;

namespace {

constexpr double kPi = 3.141592653589793;
// Covers pixels 20 to 59 both ways. The region below spans 10 to 69, so it holds the square's
// whole border, and its 60 rows are the 60 runs the tests expect.
const QRect kSquare(20, 20, 40, 40);
const QRegion kRegion(10, 10, 60, 60);

// An attached, shown Pro editor with an image and a painted region (teach state 3).
template <class Recording = RecordingMatching<GeometricPatternMatchingPro>>
struct PaintedEditor : Editor<GeometricPatternMatchingPro, Recording>
{
    PaintedEditor()
        : Editor<GeometricPatternMatchingPro, Recording>(kPro)
    {
        // The order matters: a grab without a tool only empties the view, and a region painted
        // before the image does not count for teaching.
        this->attach();
        this->show();
        this->grab(squareImage(100, 80, kSquare));
        this->paint(kRegion);
    }
};
using Painted = PaintedEditor<>;

// A Pro tool whose member named `failing` throws.
class FailingMatching : public RecordingMatching<GeometricPatternMatchingPro>
{
    using Base = RecordingMatching<GeometricPatternMatchingPro>;

public:
    // Compared with the name each override passes to fail(). While it is empty the tool works
    // normally, so a test can switch the failure on and off between steps.
    std::string failing;

    // The comma runs fail() first, so when it throws the base is not reached.
    bool anyTeachInputDirty() const override { return fail("anyTeachInputDirty"), Base::anyTeachInputDirty(); }
    MatchingSettings::TeachState teachState() const override { return fail("teachState"), Base::teachState(); }
    void setTeachImage(const ImagePtr& image) override
    {
        // Thrown before forwarding, so the tool keeps its old image.
        fail("setTeachImage");
        Base::setTeachImage(image);
    }
    void setTeachRegion(const MatchingBase::RegionPtr& region) override
    {
        fail("setTeachRegion");
        Base::setTeachRegion(region);
    }
    ImagePtr previewTemplateEdges() override { return fail("previewTemplateEdges"), Base::previewTemplateEdges(); }
    void setTeachState(const MatchingSettings::TeachState& state) override
    {
        fail("setTeachState");
        Base::setTeachState(state);
    }
    bool referencePointManualMode() const override
    {
        return fail("referencePointManualMode"), Base::referencePointManualMode();
    }
    double referencePointManualRow() const override
    {
        return fail("referencePointManualRow"), Base::referencePointManualRow();
    }
    void setReferencePointManualMode(bool manual) override
    {
        fail("setReferencePointManualMode");
        Base::setReferencePointManualMode(manual);
    }
    void setReferencePointManualRow(double row) override
    {
        fail("setReferencePointManualRow");
        Base::setReferencePointManualRow(row);
    }
    void handleTrainingResult(std::shared_ptr<BackgroundExecutorResult> result) override
    {
        // Here the base comes first: the tool has taken the result when the call fails, and
        // teachSuccessfully still expects the taught state.
        Base::handleTrainingResult(result);
        fail("handleTrainingResult");
    }
    void setMinScore(double score) override
    {
        fail("setMinScore");
        Base::setMinScore(score);
    }
    void apply() override
    {
        fail("apply");
        Base::apply();
    }
    void revertTransientSetting() override
    {
        fail("revertTransientSetting");
        Base::revertTransientSetting();
    }

private:
    // Const, so that the const getters can call it as well.
    void fail(const char* name) const
    {
        if (failing == name)
            throw toolError("The tool failed.");
    }
};

// A Pro tool that keeps the last edge preview it handed out.
class PreviewKeeping : public RecordingMatching<GeometricPatternMatchingPro>
{
public:
    ImagePtr previewTemplateEdges() override
    {
        // The qualified call reaches the recording tool's version; an unqualified one would call
        // this override again without end.
        lastPreview = RecordingMatching<GeometricPatternMatchingPro>::previewTemplateEdges();
        return lastPreview;
    }
    // Holding it keeps the preview's buffer alive, so a test can compare its address with that of
    // the overlay.
    ImagePtr lastPreview;
};

// What a row of the failing-member table does once the member fails.
using FailingEditor = PaintedEditor<FailingMatching>;
using FailingAction = std::function<void(FailingEditor&)>;

void paintAnotherRegion(FailingEditor& f)
{
    // Moved by one pixel, so it differs from the region the fixture has already painted and the
    // tool is called again.
    f.paint(kRegion.translated(1, 0));
}

void grabAnotherImage(FailingEditor& f)
{
    // The square moves by one pixel while the size stays, so only the content of the image is new.
    f.grab(squareImage(100, 80, kSquare.translated(1, 0)));
}

// A tool that cannot be read empties the view.
void attachAnUnreadableTool(FailingEditor& f)
{
    // The fixture has attached the tool already; attaching it again makes the editor read it once
    // more, this time with the failure switched on.
    f.attach();
    QVERIFY(!qobject_cast<ImageOverlayEditor*>(f.view())->hasImage());
}

void switchToManualReferencePoint(FailingEditor& f)
{
    QVERIFY(QMetaObject::invokeMethod(f.editor.get(), "enableReferencePointManualMode", Q_ARG(bool, true)));
}

void dropTheMarker(FailingEditor& f)
{
    // No drag is needed: the slot hands over the marker's position as it stands, beginning with
    // the row, which is the setter that fails.
    f.invoke("referencePointMarkerToTool");
}

void teachSuccessfully(FailingEditor& f)
{
    f.invoke("doTrain");
    // Training runs in the background, so this keeps the event loop going until the editor is
    // usable again.
    QTRY_VERIFY(f.editor->isEnabled());
    QCOMPARE(f.state().id(), int(MatchingSettings::TeachState::Id_Taught));
}

// The refresh goes on to the end: the stored teach state is shown.
void attachATaughtTool(FailingEditor& f)
{
    // Stores a successful teach state before the editor reads the tool again; OK can only become
    // enabled if the refresh gets past the failing read of the manual mode.
    f.tool->preset([](GeometricPatternMatchingPro& t) {
        t.setTeachState(MatchingSettings::TeachState(2, "Teaching was successful.", Severity(1)));
    });
    f.attach();
    QVERIFY(f.w<QPushButton>("pushButtonOk")->isEnabled());
}

void changeTheScore(FailingEditor& f)
{
    f.w<QDoubleSpinBox>("spinboxScore")->setValue(0.75);
}

// Not closed as if the settings were applied.
void okKeepsTheDialogOpen(FailingEditor& f)
{
    QSignalSpy closed(f.editor.get(), &EditorWidgetBase::closeDialog);
    // Called as a slot rather than clicked, so the outcome does not depend on whether the button
    // is enabled.
    f.invoke("onOkClicked");
    QCOMPARE(closed.count(), 0);
    QVERIFY(f.dialog->isVisible());
}

void hideTheDialog(FailingEditor& f)
{
    f.dialog->hide();
}

int overlayEdgePixels(const QImage& overlay)
{
    int n = 0;
    // The mask drops the alpha byte, so opaque black does not count as an edge. A null overlay has
    // no rows and gives 0.
    for (int y = 0; y < overlay.height(); ++y)
        for (int x = 0; x < overlay.width(); ++x)
            n += (overlay.pixel(x, y) & 0xffffff) != 0;
    return n;
}

bool twoColumns(QWidget* editor)
{
    // Both must hold: the second scroll area is in use and the settings have moved into it.
    // isHidden() is asked because isVisible() is false for every child of a dialog that has not
    // been shown.
    return !child<QScrollArea>(editor, "scrollArea2")->isHidden()
        && child<QWidget>(editor, "widgetSplit2")->parentWidget()
        == child<QWidget>(editor, "scrollAreaWidgetContents2");
}

void resize(QWidget* editor, int w, int h)
{
    // Only the event is sent, at once and without a window, so the editor decides on exactly this
    // size whatever the screen allows.
    QResizeEvent event(QSize(w, h), editor->size());
    QCoreApplication::sendEvent(editor, &event);
}

// Types text into a spin box that has the focus, as the keyboard does, without finishing the edit.
void type(QAbstractSpinBox* box, const QString& text)
{
    box->setFocus();
    // A widget gets the keyboard focus only in the active window, so typing has to wait for it.
    QVERIFY(QTest::qWaitForWindowActive(box->window()));
    QTRY_VERIFY(box->hasFocus());
    // With everything selected, the first key replaces the old number instead of adding to it.
    box->selectAll();
    QTest::keyClicks(box, text);
}

} // namespace

// QTest needs the type known to the meta-object system to hold it in a data column; the macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(FailingAction)

class tst_MatchingEditorBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Teaching.
    void paintPreviewTeachOk();
    void hideWhileTrainingHandsTheToolNothing();
    void escapeCancelsATrainingAndKeepsTheDialog();
    void escapeWhenIdleClosesAndReverts();
    void minimisingNeitherCancelsNorReverts();
    void failedTrainingShowsTheReason();
    void teachWithoutInputsWarns();
    void settingChangedBackAfterTeachingShowsTheModel();
    void failingToolCallsAreCaughtInTheSlots_data();
    void failingToolCallsAreCaughtInTheSlots();
    void callsWithoutAToolAreLoggedOrSkipped();
    void executionSettingsOnlyWhenTaught_data();
    void executionSettingsOnlyWhenTaught();

    // Policies.
    void policies_data();
    void policies();
    void expandButtonKeepsHiddenGroupsHidden();
    void newImageOfTheSameSizeRefreshesThePreview();
    void edgePreviewLiesOnTheRegion_data();
    void edgePreviewLiesOnTheRegion();
    void templateRegionIsAnArgb32Mask();

    // Settings panel.
    void scalingBoundsPushedAtEditingFinished();
    void isotropicSync();
    void angleWrap_data();
    void angleWrap();
    void unlimitedMatchesAndNoTimeout();
    void sliderPositionsRound();
    void contrastRangeByBitDepth();
    void automaticContrast();

    // Refresh.
    void refreshWritesNothingBack();
    void refreshShowsTheStoredState();
    void unreadableToolIsLeftAlone();
    void teachImageShownOverTheToolsPixels_data();
    void teachImageShownOverTheToolsPixels();

    // Layout.
    void columns_data();
    void columns();
    void columnSwitchKeepsTheEditAndTheSplit();

    // Reference point.
    void referencePointMarker();
    void referencePointInForceOnANewImage_data();
    void referencePointInForceOnANewImage();

private:
    // A member, so it lasts for all test functions and not for a single one.
    IsolatedSettings m_settings;
};

void tst_MatchingEditorBase::initTestCase()
{
    qRegisterMetaType<QRegion>();
}

// ---------------------------------------------------------------------------------------------

void tst_MatchingEditorBase::paintPreviewTeachOk()
{
    ProEditor f(kPro);
    f.attach();
    f.show();
    f.grab(squareImage(100, 80, kSquare));
    QCOMPARE(f.state().id(), int(MatchingSettings::TeachState::Id_ImageWithoutMarks));
    // An image alone cannot be taught; the action waits for a region.
    QVERIFY(!f.trainActionEnabled());

    f.paint(kRegion);
    QCOMPARE(f.state().id(), int(MatchingSettings::TeachState::Id_TeachingNeeded));
    QVERIFY(f.trainActionEnabled());
    // The painted region went to the tool and its edges are drawn over the image.
    QCOMPARE(f.tool->read([](MatchingBase& t) { return t.teachRegion()->getEntries().size(); }), size_t(60));
    // The 40 x 40 square has 4 * 40 * 2 - 4 = 316 edge pixels, so 100 clearly separates a drawn
    // preview from an empty one.
    QVERIFY(overlayEdgePixels(f.overlay()) > 100);

    f.invoke("doTrain");
    // Asked before the event loop runs again: the editor must already be disabled when the slot
    // returns.
    QVERIFY(!f.editor->isEnabled());
    QTRY_COMPARE(f.state().id(), int(MatchingSettings::TeachState::Id_Taught));
    // Waited for separately, since the teach state may be stored before the editor is enabled
    // again.
    QTRY_VERIFY(f.editor->isEnabled());
    QCOMPARE(f.message(), QString("Teaching was successful."));
    // The inputs now equal those of the model, so there is nothing to teach.
    QVERIFY(!f.trainActionEnabled());
    auto* ok = f.w<QPushButton>("pushButtonOk");
    QVERIFY(ok->isEnabled());

    // Set up before the click, because a spy sees only signals sent after its creation.
    QSignalSpy closed(f.editor.get(), &EditorWidgetBase::closeDialog);
    ok->click();
    QCOMPARE(closed.count(), 1);
    // The signal's first argument tells how the dialog ended; 1 stands for OK here.
    QCOMPARE(closed.at(0).at(0).toInt(), 1);
    QVERIFY(!f.dialog->isVisible());
    // OK committed the model; the revert of the hide keeps it.
    QVERIFY(f.tool->read([](MatchingBase& t) { return t.isTeached() && !t.anyTeachInputDirty(); }));
}

void tst_MatchingEditorBase::hideWhileTrainingHandsTheToolNothing()
{
    Painted f;
    // The gate holds the training, so it is certain to be running when the window closes.
    f.tool->trainingControl().setGated(true);
    f.invoke("doTrain");
    QTRY_COMPARE(f.tool->trainingControl().waitingCount(), 1);
    // From here on the log shows only what the closing causes.
    f.tool->clearCallLog();

    // The editor is disabled while it trains: the window's close is the way out.
    QVERIFY(!f.w<QPushButton>("pushButtonCancel")->isEnabled() || !f.editor->isEnabled());
    f.dialog->close();
    QVERIFY(!f.dialog->isVisible());
    // The order counts: a training still running at the revert could bring its result to a tool
    // that has already gone back.
    QVERIFY(f.tool->interruptedBeforeRevert);
    QTRY_COMPARE(f.tool->trainingControl().finishedCount(), 1);
    // Gives a late result time to arrive through the event loop; without the wait a wrong
    // hand-over could go unseen.
    QTest::qWait(50);

    const std::vector<std::string> calls = f.tool->calledNames();
    const auto revert = std::find(calls.begin(), calls.end(), "revertTransientSetting");
    QVERIFY(revert != calls.end());
    // Everything from the first revert to the end of the log is checked, as a late call would undo
    // the revert.
    for (auto it = revert; it != calls.end(); ++it)
        QVERIFY2(*it != "setTeachState" && *it != "handleTrainingResult" && *it != "setTeachRegion", it->c_str());
    // The next OK finds nothing to commit.
    QVERIFY(f.tool->read([](MatchingBase& t) {
        // Applying must not bring the interrupted training back: the tool holds no model before or
        // after.
        t.apply();
        return !t.isTeached();
    }));
}

void tst_MatchingEditorBase::escapeCancelsATrainingAndKeepsTheDialog()
{
    Painted f;
    f.tool->trainingControl().setGated(true);
    f.invoke("doTrain");
    // Escape means cancel only while a training runs, so the test waits until it stands at the
    // gate.
    QTRY_COMPARE(f.tool->trainingControl().waitingCount(), 1);

    QTest::keyClick(f.dialog, Qt::Key_Escape);
    QTRY_COMPARE(f.state().id(), int(MatchingSettings::TeachState::Id_Canceled));
    QVERIFY(f.dialog->isVisible());
    QCOMPARE(f.message(), QString("Teaching canceled."));
    QVERIFY(f.trainActionEnabled());
    // Exactly one result reached the tool, and it was the cancelled one.
    QCOMPARE(f.tool->trainingControl().handledErrors(), std::vector<int>{BackgroundExecutorResult::Cancelled});
}

void tst_MatchingEditorBase::escapeWhenIdleClosesAndReverts()
{
    Painted f;
    // Counted from here, so that any revert during the set-up does not matter.
    const int reverts = f.tool->revertCount();
    QTest::keyClick(f.dialog, Qt::Key_Escape);
    QVERIFY(!f.dialog->isVisible());
    QCOMPARE(f.tool->revertCount(), reverts + 1);
    // The image was grabbed but never applied, so the revert takes it away.
    QVERIFY(f.tool->read([](MatchingBase& t) { return !t.teachImage(); }));
}

void tst_MatchingEditorBase::minimisingNeitherCancelsNorReverts()
{
    Painted f;
    f.tool->trainingControl().setGated(true);
    f.invoke("doTrain");
    QTRY_COMPARE(f.tool->trainingControl().waitingCount(), 1);
    const int reverts = f.tool->revertCount();
    const int applies = f.tool->applyCount();

    f.dialog->setWindowState(Qt::WindowMinimized);
    // Lets the editor handle the events of the minimising before the window comes back.
    QCoreApplication::processEvents();
    f.dialog->setWindowState(Qt::WindowNoState);
    f.dialog->show();
    QCoreApplication::processEvents();

    QCOMPARE(f.tool->revertCount(), reverts);
    QCOMPARE(f.tool->applyCount(), applies);
    TrainingControl::GateOutcome outcome;
    // False means that the training is still waiting at the gate, so it has been neither released
    // nor interrupted.
    QVERIFY(!f.tool->trainingControl().gateOutcome(1, &outcome));
    f.tool->trainingControl().release(1);
    // Once released, the same training ends normally, which it could not after an interrupt.
    QTRY_COMPARE(f.state().id(), int(MatchingSettings::TeachState::Id_Taught));
}

void tst_MatchingEditorBase::failedTrainingShowsTheReason()
{
    Painted f;
    // Replaces the result of the next training; the image and region of the fixture would
    // otherwise teach successfully.
    f.tool->trainingControl().setNextResult(BackgroundExecutorResult::FailedWithMessage, "Too dark.");
    f.invoke("doTrain");
    QTRY_COMPARE(f.state().id(), int(MatchingSettings::TeachState::Id_FailedWithReason));
    QCOMPARE(f.message(), QString("Too dark."));
    // The reason must be stored in the tool too and not just shown in the label, since a later
    // refresh takes the message from there.
    QCOMPARE(QString::fromUtf8(f.state().messageRich().c_str()), QString("Too dark."));
    QVERIFY(f.w<QLabel>("labelTeachStateIcon")->text().contains("error_24.svg"));
    QVERIFY(!f.w<QPushButton>("pushButtonOk")->isEnabled());
    QTRY_VERIFY(f.editor->isEnabled());
    // A failure leaves the way open for another try.
    QVERIFY(f.trainActionEnabled());
}

void tst_MatchingEditorBase::teachWithoutInputsWarns()
{
    // Takes the message boxes, which would otherwise wait for a user.
    ScriptedDialogs dialogs;
    ProEditor f(kPro);
    f.attach();
    // Painted without an image, this region does not count: after the grab the second try still
    // asks for one.
    f.paint(kRegion);
    f.invoke("doTrain");
    f.grab(squareImage(100, 80, kSquare));
    f.invoke("doTrain");
    QCOMPARE(dialogs.texts(),
             QStringList({"Grab a live image, or open an image file from disk.", "Select a region first."}));
    QCOMPARE(dialogs.messageBoxes.at(0).title, QString("Geometric Pattern Matching Pro"));
    // Both tries end at the message, before a snapshot is requested from the tool.
    QCOMPARE(f.tool->trainingControl().trainDataCount(), 0);
}

void tst_MatchingEditorBase::settingChangedBackAfterTeachingShowsTheModel()
{
    Painted f;
    f.invoke("doTrain");
    QTRY_COMPARE(f.state().id(), int(MatchingSettings::TeachState::Id_Taught));
    QTRY_VERIFY(f.editor->isEnabled());
    auto* polarity = f.w<QComboBox>("cbPolarity");
    const int taught = polarity->currentIndex();
    // The remainder picks a different entry whichever one was taught, with the last one wrapping
    // to the first.
    polarity->setCurrentIndex((taught + 1) % polarity->count());
    QCOMPARE(f.state().id(), int(MatchingSettings::TeachState::Id_InputsDifferFromModel));
    QVERIFY(!f.w<QPushButton>("pushButtonOk")->isEnabled());

    // Back at the inputs of the model the tool holds: that model can be kept.
    polarity->setCurrentIndex(taught);
    // The inputs are compared by content, so going back is enough and no second training is
    // needed.
    QCOMPARE(f.state().id(), int(MatchingSettings::TeachState::Id_Taught));
    QCOMPARE(f.message(), QString("Teaching was successful."));
    QVERIFY(f.w<QPushButton>("pushButtonOk")->isEnabled());
    QVERIFY(f.w<QDoubleSpinBox>("spinboxScore")->isEnabled());
    QVERIFY(!f.trainActionEnabled());
}

void tst_MatchingEditorBase::failingToolCallsAreCaughtInTheSlots_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<FailingAction>("action");
    // The log line after "MatchingEditor %p: ", before ". Message: <reason>".
    QTest::addColumn<QString>("logged");
    QTest::addColumn<int>("severity");
    QTest::addColumn<int>("boxes");

    // The rows with this prefix are logged with severity 4; those that begin with "Could not" are
    // logged with severity 3.
    const QString caught = "Exception caught while ";
    QTest::newRow("teach-state evaluation")
        << "anyTeachInputDirty" << FailingAction(paintAnotherRegion) << caught + "reading the teach state" << 4 << 0;
    QTest::newRow("marker following the tool") << "referencePointManualRow" << FailingAction(paintAnotherRegion)
                                               << caught + "reading the reference point" << 4 << 0;
    QTest::newRow("manual reference point")
        << "setReferencePointManualMode" << FailingAction(switchToManualReferencePoint)
        << caught + "switching the reference point mode" << 4 << 0;
    QTest::newRow("marker to the tool") << "setReferencePointManualRow" << FailingAction(dropTheMarker)
                                        << caught + "moving the reference point" << 4 << 0;
    // The failure comes after the tool has taken the result, so the action still ends in the
    // taught state.
    QTest::newRow("training result") << "handleTrainingResult" << FailingAction(teachSuccessfully)
                                     << caught + "handing over the training result" << 4 << 0;
    QTest::newRow("manual mode read by the refresh") << "referencePointManualMode" << FailingAction(attachATaughtTool)
                                                     << caught + "reading the reference point mode" << 4 << 0;
    QTest::newRow("settings read by the refresh")
        << "teachState" << FailingAction(attachAnUnreadableTool) << caught + "reading the settings" << 4 << 0;
    QTest::newRow("a setting") << "setMinScore" << FailingAction(changeTheScore) << caught + "changing the score" << 4
                               << 0;
    QTest::newRow("teach image") << "setTeachImage" << FailingAction(grabAnotherImage)
                                 << "Could not set teach image in tool" << 3 << 0;
    QTest::newRow("teach region") << "setTeachRegion" << FailingAction(paintAnotherRegion)
                                  << "Could not set teach region in tool" << 3 << 0;
    QTest::newRow("edge preview") << "previewTemplateEdges" << FailingAction(paintAnotherRegion)
                                  << "Could not get preview edges from tool" << 3 << 0;
    QTest::newRow("teach state") << "setTeachState" << FailingAction(paintAnotherRegion)
                                 << "Could not set teach state in tool" << 3 << 0;
    // The one call the user waits on is also told.
    QTest::newRow("OK") << "apply" << FailingAction(okKeepsTheDialogOpen) << caught + "applying the settings" << 4 << 1;
    QTest::newRow("hiding") << "revertTransientSetting" << FailingAction(hideTheDialog)
                            << caught + "reverting the settings" << 4 << 0;
}

// A tool call that fails in a slot or handler is logged and never leaves the slot; only a failed OK is
// also told in a box.
void tst_MatchingEditorBase::failingToolCallsAreCaughtInTheSlots()
{
    QFETCH(QString, failing);
    QFETCH(FailingAction, action);
    QFETCH(QString, logged);
    QFETCH(int, severity);
    QFETCH(int, boxes);
    ScriptedDialogs dialogs;
    // Created before the editor, so the log also covers its construction.
    LogCapture log;
    FailingEditor f;
    // Set only now, after the fixture has attached, grabbed and painted with a working tool.
    f.tool->failing = failing.toStdString();

    action(f);
    // A failed check inside the action returns from the action only, so the test has to stop here
    // itself.
    if (QTest::currentTestFailed())
        return;
    // At least one, since an action may reach the failing member more than once. The leading colon
    // ties the text to the start of the sentence.
    QVERIFY(log.count(": " + logged.toStdString() + ". Message: The tool failed.", severity) >= 1);
    // Shown from the event loop, if at all.
    QCoreApplication::processEvents();
    // A second round handles whatever the first one has put into the queue.
    QCoreApplication::processEvents();
    QCOMPARE(dialogs.messageBoxes.size(), boxes);
    for (const auto& box : dialogs.messageBoxes)
    {
        QCOMPARE(box.title, QString("Geometric Pattern Matching Pro"));
        QVERIFY2(box.text.contains("The tool failed."), qPrintable(box.text));
    }
}

// Without a tool, a call that must reach it is logged by its sentence alone (the constructor's teach
// state); a grab only empties the view, without a line of its own.
void tst_MatchingEditorBase::callsWithoutAToolAreLoggedOrSkipped()
{
    LogCapture log;
    ProEditor f(kPro);
    // The log line carries the editor's address, so the expected text has to be built at run time.
    const std::string teachState =
        QString::asprintf("MatchingEditor %p: Could not set teach state in tool", static_cast<void*>(f.editor.get()))
            .toStdString();
    QCOMPARE(log.count(teachState, 3), 1);
    // A full stop would follow only if a reason were added. Without a tool nothing is thrown, so
    // there is no reason to give.
    QCOMPARE(log.count(teachState + ".", 3), 0);

    f.grab(squareImage(100, 80, kSquare));
    QVERIFY(!qobject_cast<ImageOverlayEditor*>(f.view())->hasImage());
    QCOMPARE(log.count("grabbing"), 0);
}

void tst_MatchingEditorBase::executionSettingsOnlyWhenTaught_data()
{
    QTest::addColumn<bool>("unlimited");
    QTest::addColumn<bool>("noTimeout");
    QTest::newRow("limits") << false << false;
    QTest::newRow("unlimited, no time-out") << true << true;
}

void tst_MatchingEditorBase::executionSettingsOnlyWhenTaught()
{
    QFETCH(bool, unlimited);
    QFETCH(bool, noTimeout);
    Painted f;
    f.w<QCheckBox>("checkBoxMaxNumMatchesIsUnlimited")->setChecked(unlimited);
    f.w<QCheckBox>("checkBoxNoTimeout")->setChecked(noTimeout);
    // Another region makes the editor work out anew what is enabled, with both boxes already set.
    // Nothing has been taught yet, so all three stay disabled.
    f.paint(kRegion.translated(1, 0));
    auto* count = f.w<QSpinBox>("spinboxMaxNumMatches");
    auto* score = f.w<QDoubleSpinBox>("spinboxScore");
    auto* timeout = f.w<QDoubleSpinBox>("spinboxTimeout");
    QVERIFY(!count->isEnabled() && !score->isEnabled() && !timeout->isEnabled());

    f.invoke("doTrain");
    QTRY_COMPARE(f.state().id(), int(MatchingSettings::TeachState::Id_Taught));
    QVERIFY(score->isEnabled());
    QVERIFY(f.w<QCheckBox>("checkBoxNoTimeout")->isEnabled());
    // Two conditions meet here: the tool must be taught and the number of matches must be limited.
    QCOMPARE(count->isEnabled(), !unlimited);
    QCOMPARE(f.w<QSlider>("sliderMaxNumMatches")->isEnabled(), !unlimited);
    QCOMPARE(timeout->isEnabled(), !noTimeout);
    // A change of the region asks for teaching again and takes them away.
    f.paint(kRegion);
    // The model was taught with the region moved by one pixel, so the original region differs from
    // it.
    QCOMPARE(f.state().id(), int(MatchingSettings::TeachState::Id_InputsDifferFromModel));
    QVERIFY(!score->isEnabled());
}

// ---------------------------------------------------------------------------------------------

void tst_MatchingEditorBase::policies_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<bool>("contrast");
    QTest::addColumn<bool>("scaling");
    QTest::addColumn<bool>("polarity");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("expander");

    QTest::newRow("pro") << "GeometricPatternMatchingProEditor" << true << true << true << true << true;
    QTest::newRow("basic") << "GeometricPatternMatchingBasicEditor" << true << false << false << true << false;
    QTest::newRow("template") << "TemplateMatchingBasicEditor" << false << false << false << false << false;
}

void tst_MatchingEditorBase::policies()
{
    QFETCH(QString, module);
    QFETCH(bool, contrast);
    QFETCH(bool, scaling);
    QFETCH(bool, polarity);
    QFETCH(bool, preview);
    QFETCH(bool, expander);

    // The tool type does not matter for the form; the Pro stand-in serves all three.
    ProEditor f(module.toLatin1().constData());
    QWidget* e = f.editor.get();
    // Hidden groups are neither set up nor shown.
    QCOMPARE(child<QComboBox>(e, "cbScalingMethod")->count(), scaling ? 3 : 0);
    QCOMPARE(child<QComboBox>(e, "cbPolarity")->count(), polarity ? 3 : 0);
    // The property is there only if the colour buttons were set up.
    QCOMPARE(child<QToolButton>(e, "tbGreen")->property("edgeColorEnumValue").isValid(), contrast);
    // A contrast group that is set up gets the 8-bit range of 255; one that is not keeps a maximum
    // of 10.
    QCOMPARE(child<QSpinBox>(e, "spinboxContrast")->maximum(), contrast ? 255 : 10);
    QCOMPARE(child<QWidget>(e, "cbScalingMethod")->isHidden(), !scaling);
    QCOMPARE(child<QWidget>(e, "labelIconInfoPolarity")->isHidden(), !polarity);
    QCOMPARE(child<QWidget>(e, "widgetEdgeVisualization")->isHidden(), !contrast);
    QCOMPARE(child<QWidget>(e, "labelHeadModelSettings")->isHidden(), !contrast);
    QVERIFY(!child<QWidget>(e, "spinboxSearchAngleTarget")->isHidden());
    QCOMPARE(child<QWidget>(e, "buttonExpandModelSettings")->isHidden(), !expander);

    // Painting: the edge preview over the image, or never an overlay at all.
    f.attach();
    f.show();
    f.grab(squareImage(100, 80, kSquare));
    // Created after the grab, so it counts only the overlays that come from painting and from the
    // contrast.
    QSignalSpy overlays(f.view(), SIGNAL(overlayImageChanged(QImage)));
    f.paint(kRegion);
    // A new contrast is another occasion to draw the preview, and the template editor must not
    // draw one then either. With a contrast of 3 the square's edges still pass.
    f.w<QSpinBox>("spinboxContrast")->setValue(3);
    if (preview)
        QVERIFY(overlayEdgePixels(f.overlay()) > 100);
    else
        QVERIFY(overlays.isEmpty() && f.overlay().isNull());
    QCOMPARE(f.state().id(), int(MatchingSettings::TeachState::Id_TeachingNeeded));
}

void tst_MatchingEditorBase::expandButtonKeepsHiddenGroupsHidden()
{
    ProEditor f("GeometricPatternMatchingBasicEditor");
    f.show();
    auto* expand = f.w<QToolButton>("buttonExpandModelSettings");
    // This editor does not show the button, but it can still be toggled from code, and that must
    // follow the policy as well.
    expand->toggle();
    QVERIFY(f.w<QWidget>("spinboxSearchAngleTarget")->isHidden());
    expand->toggle();
    // The search angle comes back; scaling and polarity, which the tool does not offer, do not.
    QVERIFY(!f.w<QWidget>("spinboxSearchAngleTarget")->isHidden());
    QVERIFY(f.w<QWidget>("spinboxMinRow")->isHidden());
    QVERIFY(f.w<QWidget>("cbPolarity")->isHidden());
    QVERIFY(f.w<QWidget>("labelScaling")->isHidden());
}

void tst_MatchingEditorBase::newImageOfTheSameSizeRefreshesThePreview()
{
    Painted f;
    QVERIFY(overlayEdgePixels(f.overlay()) > 100);
    // A null square gives a dark image of the same size, so a refresh that looked at the size
    // alone would keep the old edges.
    f.grab(squareImage(100, 80, QRect()));
    // The region survives the new image, so the empty overlay below comes from the new pixels and
    // not from a lost region.
    QCOMPARE(f.tool->read([](MatchingBase& t) { return t.teachRegion()->getEntries().size(); }), size_t(60));
    QCOMPARE(overlayEdgePixels(f.overlay()), 0);
}

void tst_MatchingEditorBase::edgePreviewLiesOnTheRegion_data()
{
    QTest::addColumn<QRect>("region");
    QTest::newRow("around the square") << QRect(10, 10, 60, 60);
    // Starts inside the square, so just the right and bottom borders appear in it.
    QTest::newRow("its lower right corner") << QRect(45, 40, 30, 30);
    // Spans 50 to 129 by 30 to 109; clipped to the image, 50 to 99 by 30 to 79 remain, a box of 50
    // x 50.
    QTest::newRow("reaching past the image") << QRect(50, 30, 80, 80);
}

// The overlay is the part of the tool's preview (of the image's size) over the region's box, at its
// place and over the tool's own pixels: every edge it shows lies on the bright square's border, and
// every pixel of that border inside the region is shown.
void tst_MatchingEditorBase::edgePreviewLiesOnTheRegion()
{
    QFETCH(QRect, region);
    Editor<GeometricPatternMatchingPro, PreviewKeeping> f(kPro);
    f.attach();
    f.show();
    f.grab(squareImage(100, 80, kSquare));
    f.paint(QRegion(region));
    const QRect box = region & QRect(0, 0, 100, 80);
    const QImage overlay = f.overlay();
    // The overlay carries its place in the image as its offset.
    QCOMPARE(QRect(overlay.offset(), overlay.size()), box);
    const ImagePtr& preview = f.tool->lastPreview;
    QVERIFY(preview);
    QCOMPARE(QSize(int(preview->getWidth()), int(preview->getHeight())), QSize(100, 80));
    const auto* pixels = static_cast<const uchar*>(preview->getConstBuffer());
    // Equal addresses mean that the overlay looks into the tool's preview without a copy: whole
    // rows by the stride, then 3 bytes for each RGB pixel.
    QCOMPARE(overlay.constBits(), pixels + box.top() * preview->getStride() + box.left() * 3);
    // The border: the two pixel rings on either side of the square's edge, the corners outside it left out.
    const auto onBorder = [](int x, int y) {
        // The square spans 20 to 59, so 19 and 60 lie just outside it and 20 and 59 just inside.
        // The range on y leaves out corners such as (19, 19), which have no bright neighbour
        // above, below or beside them.
        const bool columns = (x == 19 || x == 20 || x == 59 || x == 60) && y >= 20 && y < 60;
        const bool rows = (y == 19 || y == 20 || y == 59 || y == 60) && x >= 20 && x < 60;
        return columns || rows;
    };
    for (int y = box.top(); y <= box.bottom(); ++y)
    {
        for (int x = box.left(); x <= box.right(); ++x)
        {
            // The overlay counts from the corner of the box, onBorder from the corner of the
            // image.
            const bool shown = (overlay.pixel(x - box.left(), y - box.top()) & 0xffffffu) != 0;
            if (shown != onBorder(x, y))
                QFAIL(qPrintable(QString("image pixel %1,%2: %3").arg(x).arg(y).arg(shown ? "edge" : "no edge")));
        }
    }
}

// The teach region property hands out the painted mask as an ARGB32 image: selected pixels opaque,
// the others at the unselected alpha.
void tst_MatchingEditorBase::templateRegionIsAnArgb32Mask()
{
    Painted f;
    const QImage mask = qvariant_cast<QImage>(f.editor->property("templateRegion"));
    QCOMPARE(mask.format(), QImage::Format_ARGB32);
    QCOMPARE(mask.size(), QSize(100, 80));
    // The region covers 10 to 69 both ways, so two opposite corners are tested here, and the
    // pixels right beside them in the next two lines.
    QCOMPARE(mask.pixel(10, 10), qRgba(0, 0, 0, 255));
    QCOMPARE(mask.pixel(69, 69), qRgba(0, 0, 0, 255));
    QCOMPARE(mask.pixel(70, 69), qRgba(0, 0, 0, 127));
    QCOMPARE(mask.pixel(9, 10), qRgba(0, 0, 0, 127));
}

// ---------------------------------------------------------------------------------------------

void tst_MatchingEditorBase::scalingBoundsPushedAtEditingFinished()
{
    Painted f;
    auto* method = f.w<QComboBox>("cbScalingMethod");
    // With this entry rows and columns have bounds of their own, so only the row pair can move
    // here.
    method->setCurrentIndex(2);
    auto* minRow = f.w<QDoubleSpinBox>("spinboxMinRow");
    auto* maxRow = f.w<QDoubleSpinBox>("spinboxMaxRow");
    maxRow->setValue(2.0);
    minRow->setValue(1.0);
    f.tool->calls.clear();

    // Typed: the maximum waits for the end of the editing.
    type(minRow, "3");
    // For a while the minimum stands above the maximum, and the tool gets it like that. Following
    // every key would let a half-typed number move the other box.
    QCOMPARE(maxRow->value(), 2.0);
    QVERIFY(f.tool->calls.contains("vMin 3"));
    QVERIFY(!f.tool->calls.contains("vMax 3"));
    QTest::keyClick(minRow, Qt::Key_Return);
    QCOMPARE(maxRow->value(), 3.0);
    QVERIFY(f.tool->calls.contains("vMax 3"));

    // A typed maximum below the minimum pulls it down at the end.
    type(maxRow, "0.5");
    // The minimum waits in the same way until Return ends the edit.
    QCOMPARE(minRow->value(), 3.0);
    QTest::keyClick(maxRow, Qt::Key_Return);
    QCOMPARE(minRow->value(), 0.5);

    // The slider pushes at once.
    f.w<QSlider>("sliderMinRow")->setValue(40);
    // The slider counts in tenths, so 40 is 4.0. That is above the maximum of 0.5, which follows
    // without waiting, as a slider has no half-typed values.
    QCOMPARE(maxRow->value(), 4.0);

    // No scaling sends the method alone and disables the bounds.
    f.tool->calls.clear();
    method->setCurrentIndex(0);
    // The whole list is compared, so a bound sent along with the method would fail here.
    QCOMPARE(f.tool->calls, QStringList{"method 0"});
    QVERIFY(!minRow->isEnabled() && !f.w<QWidget>("labelMaxColumn")->isEnabled());
}

void tst_MatchingEditorBase::isotropicSync()
{
    Painted f;
    f.w<QComboBox>("cbScalingMethod")->setCurrentIndex(1);
    QVERIFY(f.w<QWidget>("labelIconLockMin")->isVisible());
    f.tool->calls.clear();
    // Changing the column alone must move the row with it, and the tool gets the common bound
    // instead of one for each direction.
    f.w<QDoubleSpinBox>("spinboxMinColumn")->setValue(0.6);
    QCOMPARE(f.w<QDoubleSpinBox>("spinboxMinRow")->value(), 0.6);
    QVERIFY(f.tool->calls.contains("isoMin 0.6"));
    QVERIFY(!f.tool->calls.filter("vMin").size());
    f.w<QDoubleSpinBox>("spinboxMaxRow")->setValue(1.7);
    QCOMPARE(f.w<QDoubleSpinBox>("spinboxMaxColumn")->value(), 1.7);
    QCOMPARE(f.tool->read([](MatchingBase& t) { return t.teachScalingIsoMax(); }), 1.7);
}

void tst_MatchingEditorBase::angleWrap_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("shown");
    // 200 - 360 = -160, the same direction within the range of -180 to 180.
    QTest::newRow("200") << "200" << -160.0;
    QTest::newRow("-190") << "-190" << 170.0;
    // Both ends of the range stay as typed, although they mean the same direction.
    QTest::newRow("180") << "180" << 180.0;
    QTest::newRow("-180") << "-180" << -180.0;
}

void tst_MatchingEditorBase::angleWrap()
{
    QFETCH(QString, typed);
    QFETCH(double, shown);
    Painted f;
    auto* target = f.w<QDoubleSpinBox>("spinboxSearchAngleTarget");
    type(target, typed);
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(target->value(), shown);
    // The slider works in tenths of a degree: -160.0 is position -1600.
    QCOMPARE(f.w<QSlider>("sliderSearchAngleTarget")->value(), int(shown * 10));
    // The tool gets the wrapped angle in radians: -160 / 180 * pi is about -2.79.
    QCOMPARE(f.tool->read([](MatchingBase& t) { return t.teachSearchAngleTarget(); }), shown / 180.0 * kPi);
    f.w<QDoubleSpinBox>("spinboxSearchAngleTolerance")->setValue(45.0);
    QCOMPARE(f.tool->read([](MatchingBase& t) { return t.teachSearchAngleTolerance(); }), 0.7853981633974483);
}

void tst_MatchingEditorBase::unlimitedMatchesAndNoTimeout()
{
    Painted f;
    auto* unlimited = f.w<QCheckBox>("checkBoxMaxNumMatchesIsUnlimited");
    auto* noTimeout = f.w<QCheckBox>("checkBoxNoTimeout");
    // Both boxes start unticked, so that ticking them below is a real change and sends a signal.
    unlimited->setChecked(false);
    noTimeout->setChecked(false);
    f.tool->calls.clear();
    unlimited->setChecked(true);
    noTimeout->setChecked(true);
    // Exactly one call for each box. The second is reversed, as the box says no time-out and the
    // tool asks whether it is enabled.
    QCOMPARE(f.tool->calls, QStringList({"unlimited 1", "timeoutEnabled 0"}));
    // The count itself is still sent.
    f.w<QSpinBox>("spinboxMaxNumMatches")->setValue(7);
    QVERIFY(f.tool->calls.contains("matches 7"));
    // Execution settings never ask for teaching.
    QCOMPARE(f.state().id(), int(MatchingSettings::TeachState::Id_TeachingNeeded));
}

void tst_MatchingEditorBase::sliderPositionsRound()
{
    Painted f;
    auto* timeout = f.w<QDoubleSpinBox>("spinboxTimeout");
    // 0.29 * 100 is slightly below 29 in floating point, so cutting off the decimals would put the
    // slider at 28.
    timeout->setValue(0.29);
    QCOMPARE(f.w<QSlider>("sliderTimeout")->value(), 29);
    // The tool gets the spin box's value and not one worked back from the slider.
    QCOMPARE(f.tool->read([](MatchingBase& t) { return t.timeoutSeconds(); }), 0.29);
    f.w<QDoubleSpinBox>("spinboxMinRow")->setValue(0.7);
    QCOMPARE(f.w<QSlider>("sliderMinRow")->value(), 7);
}

void tst_MatchingEditorBase::contrastRangeByBitDepth()
{
    Painted f;
    auto* contrast = f.w<QSpinBox>("spinboxContrast");
    f.grab(squareImage(100, 80, kSquare, Vantix::PixelType_Mono16));
    // The largest 16-bit value; the range follows the pixel type of the teach image.
    QCOMPARE(contrast->maximum(), 65535);
    QCOMPARE(f.w<QSlider>("sliderContrast")->maximum(), 65535);
    contrast->setValue(1000);
    f.tool->calls.clear();
    f.grab(squareImage(100, 80, kSquare));
    QCOMPARE(contrast->maximum(), 255);
    // The 1000 set for 16 bits does not fit into 8 and is cut to 255.
    QCOMPARE(contrast->value(), 255);
    // The cut value must reach the tool as well, which would otherwise go on with 1000 while the
    // editor shows 255.
    QVERIFY(f.tool->calls.contains("contrast 255"));
}

void tst_MatchingEditorBase::automaticContrast()
{
    ProEditor f(kPro);
    f.attach();
    f.show();
    auto* automatic = f.w<QCheckBox>("checkBoxContrastAuto");
    auto* contrast = f.w<QSpinBox>("spinboxContrast");
    automatic->setChecked(true);
    // Without an image even the check box is disabled; the grab below enables it, while the value
    // stays disabled as long as the contrast is automatic.
    QVERIFY(!contrast->isEnabled() && !automatic->isEnabled());
    f.grab(squareImage(100, 80, kSquare));
    QVERIFY(!contrast->isEnabled() && automatic->isEnabled());
    f.paint(kRegion);
    // A contrast far above the edges' still finds them in automatic mode.
    contrast->setValue(250);
    QVERIFY(overlayEdgePixels(f.overlay()) > 100);
    automatic->setChecked(false);
    QVERIFY(contrast->isEnabled());
    // The square has the value 200, so its strongest edge pixels reach about 141. With automatic
    // mode off, the contrast of 250 finds none.
    QCOMPARE(overlayEdgePixels(f.overlay()), 0);
}

// ---------------------------------------------------------------------------------------------

void tst_MatchingEditorBase::refreshWritesNothingBack()
{
    ProEditor f(kPro);
    // Fills the tool before it is attached; these calls must not appear in the log compared at the
    // end.
    f.tool->preset([](MatchingBase& t) {
        t.setTeachSearchAngleTarget(0.1);
        t.setTeachScalingMethod(MatchingSettings::ScalingMethod_None);
        t.setTeachScalingIsoMin(0.5);
        t.setTeachScalingIsoMax(2.5);
        t.setEdgeColor(MatchingSettings::EdgeColor_Yellow);
        t.setTeachPolarity(MatchingSettings::Polarity_IgnoreLocalPolarity);
        t.setMinScore(0.456);
    });
    f.attach();
    f.show();
    // Degrees with one decimal; the tool keeps its own value.
    QCOMPARE(f.w<QDoubleSpinBox>("spinboxSearchAngleTarget")->value(), 5.7);
    // Writing the shown 5.7 degrees back would turn 0.1 into about 0.0995, so the rounded display
    // must never return to the tool.
    QCOMPARE(f.tool->read([](MatchingBase& t) { return t.teachSearchAngleTarget(); }), 0.1);
    QCOMPARE(f.w<QComboBox>("cbScalingMethod")->currentText(), QString("No scaling"));
    QCOMPARE(f.w<QDoubleSpinBox>("spinboxMaxColumn")->value(), 2.5);
    QVERIFY(f.w<QToolButton>("tbYellow")->isChecked());
    QCOMPARE(f.w<QComboBox>("cbPolarity")->currentIndex(), 2);
    QCOMPARE(f.w<QDoubleSpinBox>("spinboxScore")->value(), 0.46);
    // The same for the score: the box rounds to 0.46 and the tool keeps all three decimals.
    QCOMPARE(f.tool->read([](MatchingBase& t) { return t.minScore(); }), 0.456);
    QCOMPARE(f.w<QSpinBox>("spinboxContrast")->value(), MatchingSettings().teach.contrast);
    QVERIFY(!f.w<QCheckBox>("checkBoxNoTimeout")->isChecked());
    // Neither refresh (attaching, showing) called a setter.
    QCOMPARE(f.tool->calls, QStringList());
}

void tst_MatchingEditorBase::teachImageShownOverTheToolsPixels_data()
{
    QTest::addColumn<bool>("grab");
    QTest::newRow("stored teach image, refreshed on show") << false;
    QTest::newRow("single shot") << true;
}

void tst_MatchingEditorBase::teachImageShownOverTheToolsPixels()
{
    QFETCH(bool, grab);
    ProEditor f(kPro);
    const ImagePtr stored = squareImage(100, 80, kSquare);
    f.tool->preset([&stored](MatchingBase& t) { t.setTeachImage(stored); });
    f.attach();
    f.show();
    // Of another size than the stored image, so the two cannot be taken for each other.
    const ImagePtr input = squareImage(120, 90, kSquare);
    if (grab)
        f.grab(input);
    // No converted copy: the view shows the tool's own image.
    const ImagePtr& shown = grab ? input : stored;
    auto* view = qobject_cast<ImageOverlayEditor*>(f.view());
    QVERIFY(view);
    // Equal addresses show that no pixel was copied.
    QCOMPARE(static_cast<const void*>(view->image().constBits()), shown.get()->getConstBuffer());
    QCOMPARE(f.tool->read([](MatchingBase& t) { return t.teachImage().get(); }), shown.get());
}

void tst_MatchingEditorBase::refreshShowsTheStoredState()
{
    ProEditor f(kPro);
    f.tool->preset([](MatchingBase& t) {
        t.setTeachImage(squareImage(100, 80, kSquare));
        // A state that no evaluation of an image without a region would give, so it can only be
        // shown if it was read from the tool.
        t.setTeachState(MatchingSettings::TeachState(6, "No edges.", Severity_Error));
    });
    f.tool->setState(0);
    f.attach();
    QCOMPARE(f.message(), QString("No edges."));
    QVERIFY(f.w<QLabel>("labelTeachStateIcon")->text().contains("error_24.svg"));
    // The refresh has left the stored state in the tool instead of replacing it with one worked
    // out from the inputs.
    QCOMPARE(f.state().id(), 6);
    QVERIFY(!f.view()->property("isEnabledGrabLiveAction").toBool());
    QVERIFY(!f.w<QPushButton>("pushButtonOk")->isEnabled());
}

// A refresh whose read fails empties the view; the emptied view sends the taught tool nothing: no
// empty region or image, no teach state.
void tst_MatchingEditorBase::unreadableToolIsLeftAlone()
{
    FailingEditor f;
    f.invoke("doTrain");
    QTRY_COMPARE(f.state().id(), int(MatchingSettings::TeachState::Id_Taught));
    QTRY_VERIFY(f.editor->isEnabled());
    // OK applies the model, so the hide that follows reverts to a taught tool.
    f.w<QPushButton>("pushButtonOk")->click();
    QVERIFY(!f.dialog->isVisible());

    f.tool->failing = "teachState";
    // What the tool is sent from here on can only come from the refresh.
    f.tool->clearCallLog();
    f.show();
    QVERIFY(!qobject_cast<ImageOverlayEditor*>(f.view())->hasImage());
    // Cleared before the checks, since reading the state below calls the failing member itself.
    f.tool->failing.clear();
    // A name that begins with "set" would mean that the emptied view had written into the tool.
    for (const std::string& name : f.tool->calledNames())
        QVERIFY2(name.compare(0, 3, "set") != 0, name.c_str());
    QCOMPARE(f.state().id(), int(MatchingSettings::TeachState::Id_Taught));
    QVERIFY(f.tool->read([](MatchingBase& t) { return t.teachImage() && !t.anyTeachInputDirty(); }));
}

// ---------------------------------------------------------------------------------------------

void tst_MatchingEditorBase::columns_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("two");

    const QString pro = kPro;
    // The first width with two columns; at 800 in the next row there is one.
    QTest::newRow("801 x 600") << pro << QSize(801, 600) << true;
    QTest::newRow("800 x 600") << pro << QSize(800, 600) << false;
    // Wide enough, but higher than wide, which leaves it at one column.
    QTest::newRow("1000 x 1200") << pro << QSize(1000, 1200) << false;
    QTest::newRow("1394 x 1138") << pro << QSize(1394, 1138) << true;
    // These two editors keep one column at any shape tested, even at a width far beyond the limit.
    QTest::newRow("basic wide") << "GeometricPatternMatchingBasicEditor" << QSize(2000, 600) << false;
    QTest::newRow("template wide") << "TemplateMatchingBasicEditor" << QSize(2000, 600) << false;
}

void tst_MatchingEditorBase::columns()
{
    QFETCH(QString, module);
    QFETCH(QSize, size);
    QFETCH(bool, two);
    ProEditor f(module.toLatin1().constData());
    resize(f.editor.get(), size.width(), size.height());
    QCOMPARE(twoColumns(f.editor.get()), two);
    if (two)
    {
        // Two equal halves of the new width.
        const QList<int> sizes = f.w<QSplitter>("splitter")->sizes();
        QCOMPARE(sizes.size(), 2);
        // An odd width cannot be halved exactly, so one pixel of difference is allowed.
        QVERIFY(std::abs(sizes.at(0) - sizes.at(1)) <= 1);
    }
}

void tst_MatchingEditorBase::columnSwitchKeepsTheEditAndTheSplit()
{
    Painted f;
    QWidget* e = f.editor.get();
    f.dialog->resize(1200, 600);
    QTRY_VERIFY(twoColumns(e));

    // A split set by the user survives resizes that keep the mode.
    auto* splitter = f.w<QSplitter>("splitter");
    // Clearly uneven, so a return to equal halves could not go unnoticed.
    splitter->setSizes({300, 800});
    QCoreApplication::processEvents();
    f.dialog->resize(1250, 600);
    QCoreApplication::processEvents();
    // The splitter spreads the new width over both panes; it does not go back to halves.
    QVERIFY(splitter->sizes().at(0) < splitter->sizes().at(1) / 2);

    // Narrowing while a bound is being typed: focus and text stay, the edit has not finished.
    f.w<QComboBox>("cbScalingMethod")->setCurrentIndex(2);
    auto* minRow = f.w<QDoubleSpinBox>("spinboxMinRow");
    auto* maxRow = f.w<QDoubleSpinBox>("spinboxMaxRow");
    maxRow->setValue(2.0);
    // An unfinished number on purpose: writing the value back into the box would change this text,
    // so the comparison below notices it.
    type(minRow, "3.");
    QSignalSpy finished(minRow, &QDoubleSpinBox::editingFinished);
    // Below the limit of 800, so the settings widget changes its parent while the box is being
    // edited.
    f.dialog->resize(760, 600);
    QTRY_VERIFY(!twoColumns(e));
    QVERIFY(minRow->hasFocus());
    QCOMPARE(minRow->findChild<QLineEdit*>()->text(), QString("3."));
    // A spin box that loses the focus ends its edit, which would push the minimum to the maximum,
    // so the move must not even lose the focus for a moment.
    QCOMPARE(finished.count(), 0);
    QCOMPARE(maxRow->value(), 2.0);

    // Back and forth settles: one switch each way, no oscillation.
    f.dialog->resize(1200, 600);
    QTRY_VERIFY(twoColumns(e));
    // Time for a further switch: a layout that changes its own width by switching could otherwise
    // go back and forth.
    QTest::qWait(50);
    QVERIFY(twoColumns(e));
    f.dialog->resize(760, 600);
    QTRY_VERIFY(!twoColumns(e));
    QTest::qWait(50);
    QVERIFY(!twoColumns(e));
    // The settings stay at the top of the right pane.
    f.dialog->resize(1200, 600);
    QTRY_VERIFY(twoColumns(e));
    auto* layout = qobject_cast<QBoxLayout*>(f.w<QWidget>("scrollAreaWidgetContents2")->layout());
    // Index 0 after several moves, so coming back does not put the settings below what the pane
    // already holds.
    QCOMPARE(layout->indexOf(f.w<QWidget>("widgetSplit2")), 0);
}

// ---------------------------------------------------------------------------------------------

void tst_MatchingEditorBase::referencePointMarker()
{
    Painted f;
    QObject* marker = nullptr;
    for (QObject* o : f.view()->findChildren<QObject*>())
        if (QByteArray(o->metaObject()->className()) == "ImageEditorOverlayImageMarker")
            marker = o;
    QVERIFY(marker);
    // Follows the tool's point, derived from the region: the centroid of 10..69 x 10..69, clipped to
    // the 100 x 80 image.
    QCOMPARE(marker->property("imageCoordinates").toPointF(), QPointF(39.5, 39.5));

    QVERIFY(QMetaObject::invokeMethod(f.view(), "setCheckedReferencePointMode", Q_ARG(bool, true)));
    QVERIFY(QMetaObject::invokeMethod(f.view(), "setCheckedReferencePointManualMode", Q_ARG(bool, true)));
    QVERIFY(f.tool->read([](MatchingBase& t) { return t.referencePointManualMode(); }));

    // A drag beyond the image is clamped to it and stored row, then column, under one lock.
    f.tool->calls.clear();
    // Counts only accesses made by the drag.
    f.tool->resetAccessRecord();
    // x is the column and y the row: 150 is cut to the width of 100 and -20 to 0. Moving the
    // marker sends nothing by itself; the end of the drag does.
    marker->setProperty("imageCoordinates", QPointF(150.0, -20.0));
    QVERIFY(QMetaObject::invokeMethod(marker, "stoppedDragging"));
    QCOMPARE(f.tool->calls, QStringList({"row 0", "column 100"}));
    QCOMPARE(f.tool->unlockedAccessCount(), 0);

    // Kept in manual mode across a refresh.
    f.tool->preset([](MatchingBase& t) {
        t.setReferencePointManualMode(true);
        t.setReferencePointManualRow(30.0);
        t.setReferencePointManualColumn(25.0);
    });
    // Hiding reverts the tool and showing reads it again, so the point has to survive both.
    f.dialog->hide();
    f.dialog->show();
    QCOMPARE(f.tool->read([](MatchingBase& t) { return t.referencePointManualRow(); }), 30.0);
    // The marker takes column and row as x and y, so row 30 and column 25 become (25, 30).
    QCOMPARE(marker->property("imageCoordinates").toPointF(), QPointF(25.0, 30.0));

    // Switching the manual mode off derives the point again and fixes the marker.
    QVERIFY(QMetaObject::invokeMethod(f.view(), "setCheckedReferencePointManualMode", Q_ARG(bool, false)));
    QCOMPARE(marker->property("imageCoordinates").toPointF(), QPointF(39.5, 39.5));

    // Without a region the reference point actions go.
    f.paint(QRegion());
    QVERIFY(!f.view()->property("isEnabledReferencePointActions").toBool());
}

void tst_MatchingEditorBase::referencePointInForceOnANewImage_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPointF>("inForce");
    // 600 is beyond the width of 320 and 400 beyond the height of 240, so both coordinates move to
    // the border.
    QTest::newRow("smaller image: onto its border") << QSize(320, 240) << QPointF(320, 240);
    QTest::newRow("larger image: where it was") << QSize(800, 600) << QPointF(600, 400);
}

// A point placed by hand at (600, 400) on a 640 x 480 teach image: a new teach image holds the marker
// on it, and the tool teaches with the point the marker shows, until Cancel reverts both.
void tst_MatchingEditorBase::referencePointInForceOnANewImage()
{
    QFETCH(QSize, size);
    QFETCH(QPointF, inForce);
    ProEditor f(kPro);
    f.tool->preset([](MatchingBase& t) {
        t.setTeachImage(squareImage(640, 480, kSquare));
        t.setReferencePointManualMode(true);
        t.setReferencePointManualRow(400.0);
        t.setReferencePointManualColumn(600.0);
    });
    f.attach();
    f.show();
    // Attaching and showing read the point without sending it back.
    QCOMPARE(f.tool->calls, QStringList());
    const auto point = [&f] {
        return f.tool->read([](MatchingBase& t) {
            // (-1, -1) is expected by neither row, so losing the manual mode fails the comparison.
            return t.referencePointManualMode() ? QPointF(t.referencePointManualColumn(), t.referencePointManualRow())
                                                : QPointF(-1, -1);
        });
    };
    QCOMPARE(point(), QPointF(600, 400));

    f.grab(squareImage(size.width(), size.height(), kSquare));
    QCOMPARE(point(), inForce);
    ImageEditorOverlayImageMarker* marker = f.view()->findChild<ImageEditorOverlayImageMarker*>();
    QVERIFY(marker);
    // Tool and marker are checked apart, because a marker moved only on the screen would teach
    // with another point than it shows.
    QCOMPARE(marker->imageCoordinates(), inForce);

    // Hiding without OK acts as Cancel: neither the new image nor the moved point was applied, so
    // the old point returns.
    f.dialog->hide();
    QCOMPARE(point(), QPointF(600, 400));
}

// The editors are real widgets with windows, focus and keys, so the full application is needed
// here.
QTEST_MAIN(tst_MatchingEditorBase)
#include "tst_matchingeditorbase.moc"
