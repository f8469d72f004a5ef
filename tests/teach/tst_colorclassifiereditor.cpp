// The colour classifier editor and its teach workflow, end to end through the host's editor factory,
// the real executor and the stand-in tool, and table by table on an editor made by the plug-in.

#include "../editors/editordialog.h"
#include "../editors/editortestsupport.h"
#include "isolatedsettings.h"
#include "logcapture.h"
#include "nodelock.h"
#include "overridecursors.h"
#include "scripteddialogs.h"
#include "testtemporarydir.h"

#include "vantixlumettroveeditor/imageeditor/imageoverlayeditor.h"

#include <vantixdataprocessinggui/core/editorfactory.h>
#include <vantixlumettrove/colorclassifier.h>

#include <vantixdataprocessingcore/bufferprovider.h>
#include <vantixdataprocessingcore/igraphnode.h>

#include <QAbstractSlider>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QHideEvent>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace EditorTest;
using namespace Plugin::VantixLumetTrove;
using Vantix::DataProcessing::Core::GraphNode;
using Vantix::DataProcessing::Core::HeapBufferProvider;
using Vantix::DataProcessing::Core::Image;
using Vantix::DataProcessing::Threading::RecursiveMutex;
using Vantix::DataProcessing::Utils::TypeInfo;
using Vantix::DataProcessingGui::Core::EditorFactory;
using namespace std::chrono_literals;

namespace {
// The module name goes to createEditor for the attached tests, while the type name below is what
// the host's factory looks up for the dialog tests, so both must lead to the same editor.
const char* const kModule = "ColorClassifierBasicEditor";
const char* const kEditorType = "Plugin::VantixLumetTroveCompanion::ColorClassifierEditor";

// These texts are compared with the label character by character, markup included, so any change
// of wording or of the bold tags in the editor has to be made here too.
const QString kNeverTaught =
    "Changes have been made that require teaching. To teach the new model, click the <b>Teach</b> button.";
const QString kDiffers = "The image and/or the markings are different from the model taught. To create a model "
                         "with the current settings, click the <b>Teach</b> button.";
const QString kTaught = "Teaching was successful.";
const QString kCanceled = "Teaching canceled.";

// An RGB8 image of w x h with a colour gradient.
TeachInputs::ImagePtr rgbImage(std::uint32_t w, std::uint32_t h, int seed = 0)
{
    TeachInputs::ImagePtr image(
        new Image(Vantix::PixelType_RGB8, w, h, 0, HeapBufferProvider::create(), std::make_shared<RecursiveMutex>()));
    auto* bytes = static_cast<std::uint8_t*>(image->getBuffer());
    for (std::uint32_t y = 0; y < h; ++y)
        for (std::uint32_t x = 0; x < w; ++x)
        {
            // Rows are written without padding, three bytes to a pixel: in an image 64 wide, the
            // pixel at x 2, y 1 starts at byte (64 + 2) * 3 = 198.
            std::uint8_t* p = bytes + (y * w + x) * 3;
            // The cast wraps at 256, so red runs from 0 to 252 over the first 64 columns and
            // starts again at 0 in column 64. The seed shifts red alone, which is enough to tell
            // two images of one size apart.
            p[0] = std::uint8_t(x * 4 + seed);
            p[1] = std::uint8_t(y * 4);
            p[2] = 90;
        }
    return image;
}

// Builds a region as one horizontal run per row. Both ends of a run are inclusive, as are QRect's
// right() and bottom(): a QRect(0, 0, 8, 8) gives eight runs from 0 to 7 on rows 0 to 7. A
// rectangle of zero height gives no runs.
TeachInputs::RegionPtr regionOf(const QRect& rect)
{
    auto* region = new Vantix::DataProcessing::Core::Region(std::make_shared<RecursiveMutex>());
    std::vector<Vantix::DataProcessing::Core::RegionEntry> runs;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        runs.emplace_back(rect.left(), rect.right(), y);
    region->setEntries(runs);
    return TeachInputs::RegionPtr(region);
}

// A tool fed by a running graph: an input image for "Single Shot".
std::shared_ptr<ColorClassifier> runningTool(const TeachInputs::ImagePtr& input = rgbImage(64, 48))
{
    auto tool = std::make_shared<ColorClassifier>();
    tool->setInputImage(input);
    // State 1 stands for a running graph. A test that needs the stopped case sets the state back
    // to 0 afterwards, which takes the live grab action away.
    tool->setState(1);
    return tool;
}

// Trains the tool on its pending teach inputs on this thread's behalf and commits the model.
void teachDirectly(ColorClassifier& tool)
{
    // Training is split in three steps: the data is fetched under the tool's lock, the training
    // function runs on a thread of its own without that lock, and the result is handed back under
    // the lock again. This lets a test start out with a committed model and no editor involved.
    std::shared_ptr<TrainData> data;
    locked(tool, [&](ColorClassifier& t) { data = t.trainData(); });
    std::shared_ptr<BackgroundExecutorResult> result;
    // The join makes the call synchronous. It also keeps the captured references valid and makes
    // the result visible to this thread before it is read below.
    std::thread([&] { result = data->trainingFunction()(*data); }).join();
    locked(tool, [&](ColorClassifier& t) {
        // The result has to be handled before apply(), because the model it brings first lands in
        // the pending settings and apply() commits those.
        t.handleTrainingResult(result);
        t.apply();
    });
}

// Reads the pending side, which the editor changes at once. The ids the tests rely on are 1
// nothing there, 2 taught, 3 never taught, 4 image without marks, 5 canceled, 6 and 7 failed with
// and without a reason, 8 different from the model.
int stateId(const ColorClassifier& tool)
{
    return tool.pendingSettings().teachState.id();
}

bool contains(const std::vector<std::string>& names, const char* name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Fixes the editor type so that a test gives just the node and what to do while the dialog is
// open. A failed check inside the callback returns from the callback alone, so the checks after
// the dialog still run.
bool runDialog(EditorFactory& factory, const std::shared_ptr<GraphNode>& node,
               const std::function<void(QDialog*, EditorWidgetBase*)>& during)
{
    return EditorTest::runDialog(factory, TypeInfo::getByName(kEditorType, true), node, during);
}

// The parts of the form a test reads and drives.
struct Form
{
    // Looks the widgets up by object name, so renaming one in the form breaks the tests here. The
    // pointers are borrowed from the editor and must not be used once it is gone, which is why the
    // dialog tests build a Form inside the callback.
    explicit Form(QWidget* editor)
        : editor(editor)
        , view(child<QWidget>(editor, "imageOverlayEditor"))
        , message(child<QLabel>(editor, "labelTeachStateMessage"))
        , icon(child<QLabel>(editor, "labelTeachStateIcon"))
        , ok(child<QPushButton>(editor, "pushButtonOk"))
        , cancel(child<QPushButton>(editor, "pushButtonCancel"))
        , spinbox(child<QSpinBox>(editor, "spinboxRejectionThreshold"))
        , slider(child<QAbstractSlider>(editor, "sliderRejectionThreshold"))
        , invert(child<QCheckBox>(editor, "checkboxInvert"))
    { }
    // The view's members are invoked by name and, on the same thread, directly: the editor's
    // reaction has run by the time the call returns. The return value is dropped, so a renamed
    // member shows up only in the checks that follow.
    void grab() { QMetaObject::invokeMethod(view, "grabLiveTriggered"); }
    void openFile() { QMetaObject::invokeMethod(view, "grabFromFileTriggered"); }
    // The view has one action for both directions: the same trigger starts a training when idle
    // and cancels one that is running.
    void teach() { QMetaObject::invokeMethod(view, "trainTriggered"); }
    void paint(const QRegion& region) { QMetaObject::invokeMethod(view, "setSelection", Q_ARG(QRegion, region)); }
    // Single Shot, a painted square and Teach: a training of the gated tool, held at its gate.
    bool teachHeld(ColorClassifier& tool)
    {
        // The tool must have been gated before and must hold no teach image yet. Without the gate
        // nobody is seen waiting and this returns false after five seconds; with an image already
        // there, the grab would raise the replace question.
        grab();
        paint(QRegion(0, 0, 8, 8));
        teach();
        return QTest::qWaitFor([&] { return tool.trainingControl().waitingCount() == 1; }, 5000);
    }
    bool teachOffered() const { return view->property("isEnabledTrainActions").toBool(); }
    bool spinnerShown() const
    {
        // The spinner is recognised by what it is, a visible label that plays a movie, and not by
        // an object name. A label with a movie that is merely hidden does not count.
        const auto labels = editor->findChildren<QLabel*>();
        return std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return l->movie() && l->isVisible(); });
    }
    QString iconPath() const
    {
        // The icon label holds rich text with an image tag, so the resource path has to be cut out
        // of its src attribute. A label without one gives an empty string.
        const QString text = icon->text();
        const int start = text.indexOf("src='");
        // The 5 skips src=' itself. If the attribute starts at position 5 and the closing quote is
        // at 17, the path begins at 10 and is 17 - 5 - 5 = 7 characters long.
        return start < 0 ? QString() : text.mid(start + 5, text.indexOf('\'', start + 5) - start - 5);
    }

    QWidget* editor;
    QWidget* view;
    QLabel* message;
    QLabel* icon;
    QPushButton* ok;
    QPushButton* cancel;
    QSpinBox* spinbox;
    QAbstractSlider* slider;
    QCheckBox* invert;
};

// An editor made by the plug-in with a tool attached, outside any dialog.
struct Attached
{
    explicit Attached(std::shared_ptr<ColorClassifier> t = runningTool())
        : tool(std::move(t))
        , editor(createEditor(kModule))
        , form(editor.get())
    {
        // The tool is attached after the form has found its widgets, so whatever the editor does
        // on receiving it is already visible through the form.
        editor->setObject(tool);
    }
    // The order of these members matters: the form is built from the editor, so the editor has to
    // come first. On destruction the editor goes before this reference to the tool is given up.
    std::shared_ptr<ColorClassifier> tool;
    EditorPtr editor;
    Form form;
};

// A tool whose training cannot be handed out.
class ThrowingClassifier : public ColorClassifier
{
public:
    // Throws at the point where the editor asks for the training data, so the start itself fails
    // and no training ever runs.
    std::shared_ptr<TrainData> trainData() override { throw std::runtime_error("busy"); }
};
} // namespace

// Each slot with a matching _data slot runs once per row of that table. The tests share only the
// members at the end of the class; every test makes its own tool, so no teach state passes from
// one to the next.
class tst_ColorClassifierEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls this after every test function and row, so a wait cursor left behind is
    // reported against the row that left it.
    void cleanup() { QCOMPARE(restoreOverrideCursors(), 0); }

    // End to end through the host's dialog.
    void paintTeachReleaseOk();
    void teachThenCancel_data();
    void teachThenCancel();
    void replaceQuestion_data();
    void replaceQuestion();
    void closeQuestionWhileTraining_data();
    void closeQuestionWhileTraining();
    void hostRemovesTheDialogWhileTraining();
    void escapeToTheWindow_data();
    void escapeToTheWindow();
    void refreshShowsStoredState_data();
    void refreshShowsStoredState();
    void teachImageShownOverTheToolsPixels_data();
    void teachImageShownOverTheToolsPixels();
    void unreadableFile_data();
    void unreadableFile();
    void minimisingKeepsTheTraining();

    // Tables on an attached editor.
    void teachStateEvaluation_data();
    void teachStateEvaluation();
    void trainingResults_data();
    void trainingResults();
    void sensitivityFromTheTool_data();
    void sensitivityFromTheTool();
    void sensitivityToTheTool_data();
    void sensitivityToTheTool();
    void teachNeedsImageAndRegion_data();
    void teachNeedsImageAndRegion();
    void trainingThatCannotStartIsLogged();
    void fileReadOutlivingTheEditor_data();
    void fileReadOutlivingTheEditor();

private:
    IsolatedSettings m_settings;
    TestTemporaryDir m_files;
    // One factory serves all the dialog tests. It is made in initTestCase and released in
    // cleanupTestCase, not left to the destruction of the test object.
    std::unique_ptr<EditorFactory> m_factory;
};

void tst_ColorClassifierEditor::initTestCase()
{
    pluginHandle();
    QVERIFY(m_files.isValid());
    m_factory = std::make_unique<EditorFactory>(Vantix::DataProcessing::Core::PluginLoaderFlags{});
    m_factory->addSearchPath(pluginDirectory().toUtf8().constData());
}

void tst_ColorClassifierEditor::cleanupTestCase()
{
    m_factory.reset();
}

void tst_ColorClassifierEditor::paintTeachReleaseOk()
{
    ScriptedDialogs dialogs;
    auto tool = runningTool();
    // The gate stops the training at a known point, so the state in between can be checked without
    // depending on how fast the training is.
    tool->trainingControl().setGated(true);
    auto node = std::make_shared<GraphNode>(tool);
    QVERIFY(runDialog(*m_factory, node, [&](QDialog*, EditorWidgetBase* editor) {
        Form form(editor);
        // There is no model yet, so the dialog must not be accepted.
        QVERIFY(!form.ok->isEnabled());
        form.grab();
        // The state follows the teach inputs step by step: an image alone gives 4, marks on it
        // give 3, and only a handled success gives 2. Teaching is offered in state 3 and in
        // neither of the other two.
        QCOMPARE(stateId(*tool), 4);
        QVERIFY(!form.teachOffered());
        form.paint(QRegion(10, 10, 20, 15));
        QCOMPARE(stateId(*tool), 3);
        QCOMPARE(form.message->text(), kNeverTaught);
        QVERIFY(form.teachOffered());

        form.teach();
        // The editor locks itself within the call, so this can be checked at once. The spinner and
        // the worker's arrival at the gate take the event loop or another thread and need waiting
        // for.
        QVERIFY(!editor->isEnabled());
        QTRY_VERIFY(form.spinnerShown());
        QTRY_COMPARE(tool->trainingControl().waitingCount(), 1);
        // A running training leaves the stored state alone; it changes when the result has been
        // handled.
        QCOMPARE(stateId(*tool), 3);

        tool->trainingControl().release(1);
        QTRY_COMPARE(stateId(*tool), 2);
        // The state changes before the editor is usable again, so a separate wait is needed before
        // the widgets are looked at.
        QTRY_VERIFY(editor->isEnabled());
        QVERIFY(!form.spinnerShown());
        QCOMPARE(form.message->text(), kTaught);
        QCOMPARE(form.iconPath(), QString(":/style/icons/checkmark_green_24.svg"));
        QVERIFY(form.ok->isEnabled());
        QVERIFY(form.slider->isEnabled());
        QVERIFY(form.invert->isEnabled());
        // The model now matches the image and the marks, so there is nothing left to teach.
        QVERIFY(!form.teachOffered());
        // Teaching fills the pending settings only. The committed model must stay empty until OK
        // is clicked, which the checks after the dialog confirm.
        QVERIFY(tool->pendingSettings().model);
        QVERIFY(!tool->committedSettings().model);
        form.ok->click();
    }));
    QVERIFY(tool->committedSettings().model);
    QCOMPARE(tool->committedSettings().teachState.id(), 2);
    // Comparing the whole list proves both that the result was a success and that exactly one was
    // handed to the tool.
    QCOMPARE(tool->trainingControl().handledErrors(), std::vector<int>{0});
    QVERIFY(dialogs.messageBoxes.isEmpty());
    // Whatever the editor called on the tool must have been called with the tool's lock held; the
    // message names the call that was not.
    for (const auto& call : tool->callLog())
        QVERIFY2(call.locked, call.name.c_str());
}

void tst_ColorClassifierEditor::teachThenCancel_data()
{
    QTest::addColumn<int>("when"); // 0 before the interruptor arrived, 1 at the gate, 2 after a success
    QTest::addColumn<int>("state");
    QTest::newRow("before the interruptor arrived") << 0 << 5;
    QTest::newRow("while the training runs") << 1 << 5;
    // The training has succeeded here but its result has not been handled. The cancel still wins,
    // and the state stays at 3, never taught, instead of becoming 5.
    QTest::newRow("success already on its way") << 2 << 3;
}

void tst_ColorClassifierEditor::teachThenCancel()
{
    QFETCH(int, when);
    QFETCH(int, state);
    auto tool = runningTool();
    tool->trainingControl().setGated(true);
    auto node = std::make_shared<GraphNode>(tool);
    QVERIFY(runDialog(*m_factory, node, [&](QDialog*, EditorWidgetBase* editor) {
        Form form(editor);
        form.grab();
        form.paint(QRegion(0, 0, 8, 8));
        form.teach();
        // For row 0 nothing runs the event loop between the two triggers, so the cancel comes as
        // early as it can. The wait here does run the loop and must be left out for that row.
        if (when >= 1)
            QTRY_COMPARE(tool->trainingControl().waitingCount(), 1);
        if (when == 2)
        {
            tool->trainingControl().release(1);
            // Waits for the worker to be done, so that the cancel below meets a finished training
            // and not one still at its gate.
            QVERIFY(tool->trainingControl().waitForFinished(1, 5s));
        }
        form.teach(); // the same action cancels
        // Cancelling also ends with a result that the tool has to handle; the state and the
        // widgets are final only after that.
        QTRY_COMPARE(tool->trainingControl().handledResultCount(), 1);
        QTRY_VERIFY(editor->isEnabled());
        QCOMPARE(stateId(*tool), state);
        if (state == 5)
        {
            QCOMPARE(form.message->text(), kCanceled);
            QCOMPARE(form.iconPath(), QString(":/style/icons/info_blue_24.svg"));
        }
        // A canceled run leaves no model, so OK stays off, but the image and the marks are kept
        // and teaching can be tried again.
        QVERIFY(!form.ok->isEnabled());
        QVERIFY(form.teachOffered());
        form.cancel->click();
    }));
    // The tool is told 3, cancelled, once in every row, even where the training itself had
    // succeeded.
    QCOMPARE(tool->trainingControl().handledErrors(), std::vector<int>{3});
    QVERIFY(!tool->pendingSettings().model);
    QVERIFY(!tool->committedSettings().model);
}

void tst_ColorClassifierEditor::replaceQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(QMessageBox::Yes);
    QTest::newRow("no") << int(QMessageBox::No);
}

void tst_ColorClassifierEditor::replaceQuestion()
{
    QFETCH(int, answer);
    ScriptedDialogs dialogs;
    auto tool = runningTool();
    auto node = std::make_shared<GraphNode>(tool);
    QVERIFY(runDialog(*m_factory, node, [&](QDialog*, EditorWidgetBase* editor) {
        Form form(editor);
        form.grab();
        QVERIFY(dialogs.messageBoxes.isEmpty()); // nothing to replace yet
        form.paint(QRegion(0, 0, 8, 8));
        // Holding on to the old image keeps its address from being reused, so the pointer
        // comparison after a No is reliable.
        const auto shown = tool->pendingSettings().teachImage;
        // The new input differs in size from the first 64 x 48 image, which makes a replacement
        // visible and leaves the old marks without a meaning.
        tool->setInputImage(rgbImage(32, 32, 1));

        // The answer has to be queued before the grab, because the question is asked and answered
        // within that call.
        dialogs.answerMessageBox(QMessageBox::StandardButton(answer));
        form.grab();
        QCOMPARE(dialogs.messageBoxes.size(), 1);
        const QtUtils::MessageBoxRequest& box = dialogs.messageBoxes[0];
        QCOMPARE(box.text,
                 QString("The current image will be discarded if you add a new image.<br>Do you really "
                         "want to add a new image?"));
        QCOMPARE(box.title, QString("Color Classifier Basic"));
        QCOMPARE(int(box.buttons), int(QMessageBox::Yes | QMessageBox::No));
        // No is the default, so pressing Enter by reflex keeps the current image and its marks.
        QCOMPARE(box.defaultButton, QMessageBox::No);
        if (answer == QMessageBox::Yes)
        {
            QCOMPARE(tool->pendingSettings().teachImage->getWidth(), 32u);
            QVERIFY(
                TeachInputs::normalizedRuns(tool->pendingSettings().teachRegion).empty()); // another size: the marks go
            QCOMPARE(stateId(*tool), 4);
        }
        else
        {
            // After a No the very same image object must still be in place, not merely an equal
            // one.
            QVERIFY(tool->pendingSettings().teachImage.get() == shown.get());
            QVERIFY(!TeachInputs::normalizedRuns(tool->pendingSettings().teachRegion).empty());
            QCOMPARE(stateId(*tool), 3);
        }
        form.cancel->click();
    }));
}

void tst_ColorClassifierEditor::closeQuestionWhileTraining_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("no keeps it running") << int(QMessageBox::No);
    QTest::newRow("yes cancels and reverts") << int(QMessageBox::Yes);
}

void tst_ColorClassifierEditor::closeQuestionWhileTraining()
{
    QFETCH(int, answer);
    ScriptedDialogs dialogs;
    auto tool = runningTool();
    tool->trainingControl().setGated(true);
    auto node = std::make_shared<GraphNode>(tool);
    // Kept outside the callback so that it can be checked once the dialog has gone.
    bool stayedOpen = false;
    QVERIFY(runDialog(*m_factory, node, [&](QDialog* dialog, EditorWidgetBase* editor) {
        Form form(editor);
        QVERIFY(form.teachHeld(*tool));
        // Queued first, since close() does not return until the question has been answered.
        dialogs.answerMessageBox(QMessageBox::StandardButton(answer));
        dialog->close();
        QCOMPARE(dialogs.messageBoxes.size(), 1);
        QCOMPARE(dialogs.messageBoxes[0].text,
                 QString("The teaching hasn’t been completed. If you close the Color Classifier Lumet now, no model "
                         "will be created and all changes will be lost. Do you really want to close the Color "
                         "Classifier Lumet?"));
        stayedOpen = dialog->isVisible();
        if (stayedOpen)
        {
            // Gives the event loop time to carry out a cancel, if the answer had wrongly caused
            // one, before the gate is checked to be still occupied.
            QTest::qWait(20);
            QCOMPARE(tool->trainingControl().waitingCount(), 1);
            QVERIFY(tool->pendingSettings().teachImage);
            tool->trainingControl().release(1);
            QTRY_COMPARE(stateId(*tool), 2);
            QTRY_VERIFY(editor->isEnabled()); // until the run's executor is gone
            // With the training over, Cancel leaves without another question. The fresh model is
            // pending only and is thrown away with the rest, as the checks at the end show.
            form.cancel->click();
        }
    }));
    QCOMPARE(stayedOpen, answer == QMessageBox::No);
    // After a Yes the dialog is gone before the cancelled result has necessarily reached the tool,
    // so this has to wait.
    QTRY_COMPARE(tool->trainingControl().handledResultCount(), 1);
    QCOMPARE(tool->trainingControl().handledErrors(), std::vector<int>{answer == QMessageBox::No ? 0 : 3});
    // Either way the dialog was left without OK: nothing of it stays.
    QVERIFY(!tool->pendingSettings().teachImage);
    QVERIFY(!tool->pendingSettings().model);
    QVERIFY(!tool->committedSettings().model);
}

void tst_ColorClassifierEditor::hostRemovesTheDialogWhileTraining()
{
    auto tool = runningTool();
    tool->trainingControl().setGated(true);
    auto node = std::make_shared<GraphNode>(tool);
    QVERIFY(runDialog(*m_factory, node, [&](QDialog*, EditorWidgetBase* editor) {
        Form form(editor);
        QVERIFY(form.teachHeld(*tool));
        // The host takes the dialog away from within its own event handling. Form and editor may
        // be gone afterwards, so nothing in the callback follows this call.
        m_factory->removeEditor(node);
    }));
    // The training was stopped, not left to finish, and nothing of the dialog stays in the tool.
    QVERIFY(tool->trainingControl().waitForFinished(1, 5s));
    // Left unset until gateOutcome() fills it in; the check on that call's return value keeps the
    // comparison from reading an unset value.
    TrainingControl::GateOutcome outcome;
    QVERIFY(tool->trainingControl().gateOutcome(1, &outcome));
    QVERIFY(outcome == TrainingControl::GateOutcome::Interrupted);
    // Lets a late result come through, so that the checks below would notice if it put something
    // back into the tool.
    QTest::qWait(20);
    QVERIFY(!tool->pendingSettings().teachImage);
    QVERIFY(!tool->pendingSettings().model);
    // The test leaves open whether the tool still receives a result after the removal, hence a
    // loop that also accepts an empty list. If one arrives, it must be a cancellation.
    for (int error : tool->trainingControl().handledErrors())
        QCOMPARE(error, int(BackgroundExecutorResult::Cancelled));
}

void tst_ColorClassifierEditor::escapeToTheWindow_data()
{
    QTest::addColumn<bool>("training");
    QTest::newRow("while training") << true;
    QTest::newRow("idle") << false;
}

void tst_ColorClassifierEditor::escapeToTheWindow()
{
    QFETCH(bool, training);
    ScriptedDialogs dialogs;
    auto tool = runningTool();
    tool->trainingControl().setGated(true);
    auto node = std::make_shared<GraphNode>(tool);
    QVERIFY(runDialog(*m_factory, node, [&](QDialog* dialog, EditorWidgetBase* editor) {
        Form form(editor);
        form.grab();
        form.paint(QRegion(0, 0, 8, 8));
        if (training)
        {
            form.teach();
            QTRY_COMPARE(tool->trainingControl().waitingCount(), 1);
        }
        // The key goes to the dialog window and not to the editor, because the editor is disabled
        // while training and its widgets take no keys.
        QTest::keyClick(dialog, Qt::Key_Escape);
        if (training)
        {
            QVERIFY(dialog->isVisible());
            // The first Escape only cancels the training. The second must wait until the editor is
            // enabled again, or it would meet the same running training.
            QTRY_COMPARE(stateId(*tool), 5);
            QTRY_VERIFY(editor->isEnabled());
            QTest::keyClick(dialog, Qt::Key_Escape); // idle now: leaves the dialog
        }
        QVERIFY(!dialog->isVisible());
    }));
    QVERIFY(dialogs.messageBoxes.isEmpty());
    // Left without OK: the next opening's apply commits nothing of it.
    QVERIFY(!tool->pendingSettings().teachImage);
    QVERIFY(runDialog(*m_factory, node, [&](QDialog*, EditorWidgetBase* editor) {
        QCOMPARE(Form(editor).message->text(), QString());
        Form(editor).ok->click();
    }));
    QVERIFY(!tool->committedSettings().teachImage);
    QCOMPARE(tool->committedSettings().teachState.id(), 0);
}

void tst_ColorClassifierEditor::refreshShowsStoredState_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("severity");
    QTest::addColumn<QString>("icon");
    // Each row pairs the stored severity with the icon expected for it: 3 with the yellow warning,
    // 4 with the error.
    QTest::newRow("differs from the model") << 8 << kDiffers << 3 << ":/style/icons/warning_yellow_24.svg";
    QTest::newRow("failed with reason") << 6 << "Teaching failed. Reason: Too dark." << 4
                                        << ":/style/icons/error_24.svg";
}

void tst_ColorClassifierEditor::refreshShowsStoredState()
{
    QFETCH(int, id);
    QFETCH(QString, message);
    QFETCH(int, severity);
    QFETCH(QString, icon);
    auto tool = runningTool();
    // The settings are copied, changed and put back whole, which brings the tool into a stored
    // state without a training and without an editor.
    ColorClassifierSettings stored = tool->pendingSettings();
    stored.teachImage = rgbImage(64, 48);
    stored.teachRegion = regionOf(QRect(2, 2, 10, 10));
    stored.teachRuns.reset();
    // The message is stored with the state, so the label must show this text as it is, including a
    // reason that the editor could not work out by itself.
    stored.teachState = ColorClassifier::TeachState(id, message.toUtf8().constData(), Severity(severity));
    tool->presetSettings(stored);
    // Stops the graph that runningTool() had started; the live grab action has to be off in that
    // case.
    tool->setState(0);
    auto node = std::make_shared<GraphNode>(tool);
    QVERIFY(runDialog(*m_factory, node, [&](QDialog*, EditorWidgetBase* editor) {
        Form form(editor);
        QCOMPARE(form.message->text(), message);
        QCOMPARE(form.iconPath(), icon);
        QVERIFY(!form.ok->isEnabled());
        QVERIFY(form.teachOffered());
        // The threshold can be changed only while there is a valid model, that is in state 2, and
        // neither row is in that state.
        QVERIFY(!form.slider->isEnabled());
        QCOMPARE(form.view->property("isEnabledGrabLiveAction").toBool(), false); // graph stopped
        form.cancel->click();
    }));
    // Taken after the dialog was left, so the list covers opening, showing and cancelling. Showing
    // a stored state must neither evaluate it again nor overwrite it.
    const auto calls = tool->calledNames();
    QVERIFY(!contains(calls, "anyTeachInputDirty"));
    QVERIFY(!contains(calls, "setTeachState"));
    // The tool keeps its own teach inputs: nothing goes back.
    QVERIFY(!contains(calls, "setTeachRegion"));
    QVERIFY(!contains(calls, "setTeachImage"));
    QCOMPARE(tool->pendingSettings().teachState.id(), id);
}

void tst_ColorClassifierEditor::teachImageShownOverTheToolsPixels_data()
{
    QTest::addColumn<bool>("grab");
    QTest::newRow("stored teach image, refreshed on show") << false;
    QTest::newRow("single shot") << true;
}

void tst_ColorClassifierEditor::teachImageShownOverTheToolsPixels()
{
    QFETCH(bool, grab);
    const TeachInputs::ImagePtr input = rgbImage(64, 48);
    auto tool = runningTool(input);
    ColorClassifierSettings stored = tool->pendingSettings();
    // Differs from the input in size and in seed, so the two can't be confused whichever of them
    // is shown.
    const TeachInputs::ImagePtr teachImage = rgbImage(80, 60, 3);
    stored.teachImage = teachImage;
    tool->presetSettings(stored);
    Attached a(tool);
    a.editor->show();
    // The stored image is brought into the view by the show, so the window has to be up before the
    // view is examined.
    QVERIFY(QTest::qWaitForWindowExposed(a.editor.get()));
    ScriptedDialogs dialogs;
    if (grab)
    {
        dialogs.answerMessageBox(QMessageBox::Yes); // the stored image is replaced
        a.form.grab();
    }
    // No converted copy: the view shows the tool's own image, which the tool is handed back.
    const TeachInputs::ImagePtr& shown = grab ? input : teachImage;
    // The view's image accessors belong to the concrete class, whereas the form knows it just as a
    // QWidget.
    auto* view = qobject_cast<ImageOverlayEditor*>(a.form.view);
    QVERIFY(view);
    // Comparing addresses proves that the pixels are shared. constBits() is used because it does
    // not detach; bits() could make a copy and with it a different address.
    QCOMPARE(static_cast<const void*>(view->image().constBits()), shown.get()->getConstBuffer());
    QCOMPARE(view->vantixImage().get(), shown.get());
}

void tst_ColorClassifierEditor::unreadableFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "broken.png"
                           << "broken.png";
    // The message box text is rich text, so the characters with a meaning in markup must arrive
    // escaped or they would be taken for tags.
    QTest::newRow("markup in the name") << "a<b>&c.png"
                                        << "a&lt;b&gt;&amp;c.png";
}

void tst_ColorClassifierEditor::unreadableFile()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    const QString path = m_files.filePath(name);
    // The file exists and can be opened, so the failure comes from decoding its contents and not
    // from a missing path.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not an image");
    file.close();

    ScriptedDialogs dialogs;
    auto tool = runningTool();
    auto node = std::make_shared<GraphNode>(tool);
    QVERIFY(runDialog(*m_factory, node, [&](QDialog*, EditorWidgetBase* editor) {
        Form form(editor);
        dialogs.answerFile(path);
        form.openFile();
        QCOMPARE(dialogs.fileDialogs.size(), 1);
        QCOMPARE(dialogs.fileDialogs[0].caption, QString("Open Image"));
        QCOMPARE(dialogs.fileDialogs[0].filter, QString("Image Files (*.png *.jpg *.bmp)"));
        // The file dialog comes up within the call, but the file is read in the background, so the
        // failure message has to be waited for.
        QTRY_COMPARE(dialogs.messageBoxes.size(), 1);
        // A failed read must give everything back: the editor is usable and the wait cursor is
        // gone.
        QVERIFY(editor->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
        form.cancel->click();
    }));
    QCOMPARE(dialogs.texts(),
             QStringList{"Couldn't open image file: " + QDir::toNativeSeparators(m_files.path()) + "/" + shown});
    QVERIFY(!tool->pendingSettings().teachImage);
}

void tst_ColorClassifierEditor::minimisingKeepsTheTraining()
{
    auto tool = runningTool();
    tool->trainingControl().setGated(true);
    auto node = std::make_shared<GraphNode>(tool);
    QVERIFY(runDialog(*m_factory, node, [&](QDialog*, EditorWidgetBase* editor) {
        Form form(editor);
        QVERIFY(form.teachHeld(*tool));
        // Drops the calls made by the grab, the marks and the start of the training, so that the
        // log shows just what the two events cause.
        tool->clearCallLog();
        // Minimising reaches a widget as a spontaneous hide event, one that comes from the window
        // system. The editor must tell it from a real hide, which stops the training and reverts
        // the changes.
        QHideEvent hide;
        QSpontaneKeyEvent::setSpontaneous(&hide);
        QApplication::instance()->notify(editor, &hide); // sendEvent would make it a program's hide
        QShowEvent show;
        QSpontaneKeyEvent::setSpontaneous(&show);
        QApplication::instance()->notify(editor, &show);
        QTest::qWait(20);
        QCOMPARE(tool->trainingControl().waitingCount(), 1);
        QVERIFY(tool->callLog().empty()); // neither reverted nor refreshed
        tool->trainingControl().release(1);
        QTRY_COMPARE(stateId(*tool), 2);
        QTRY_VERIFY(editor->isEnabled()); // until the run's executor is gone
        form.ok->click();
    }));
    QVERIFY(tool->committedSettings().model);
}

void tst_ColorClassifierEditor::teachStateEvaluation_data()
{
    QTest::addColumn<bool>("image");
    QTest::addColumn<QRegion>("region");
    QTest::addColumn<bool>("taught"); // on the region 0,0 8x8
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("teach");
    const QRegion model(0, 0, 8, 8);
    QTest::newRow("nothing") << false << QRegion() << false << 1 << false;
    QTest::newRow("image without marks") << true << QRegion() << false << 4 << false;
    QTest::newRow("never taught") << true << model << false << 3 << true;
    // One column wider than the taught 8 x 8 square, the smallest kind of difference that must
    // call for teaching.
    QTest::newRow("differs from the model") << true << QRegion(0, 0, 9, 8) << true << 8 << true;
    // Two halves of 8 x 4, on rows 0 to 3 and 4 to 7, cover exactly the taught square. What counts
    // is the area covered, not how it was painted.
    QTest::newRow("back at the model") << true << (QRegion(0, 0, 8, 4) + QRegion(0, 4, 8, 4)) << true << 2 << false;
    // The -1 is no state but a mark for the test: painting without an image must leave the state
    // as it was.
    QTest::newRow("marks without image") << false << model << false << -1 << false;
}

void tst_ColorClassifierEditor::teachStateEvaluation()
{
    QFETCH(bool, image);
    QFETCH(QRegion, region);
    QFETCH(bool, taught);
    QFETCH(int, state);
    QFETCH(bool, teach);
    auto tool = runningTool();
    if (taught)
    {
        // The model is made before an editor exists, so the editor starts out on a tool that is
        // already taught.
        locked(*tool, [](ColorClassifier& t) {
            t.setTeachImage(t.inputImage());
            t.setTeachRegion(regionOf(QRect(0, 0, 8, 8)));
        });
        teachDirectly(*tool);
    }
    Attached a(tool);
    // A taught tool brings its own teach image. Grabbing again would raise the replace question,
    // and no answer is scripted in this test.
    if (!taught && image)
        a.form.grab();
    if (!image)
        QMetaObject::invokeMethod(a.form.view, "clearImage");
    // Read after the image has been grabbed or cleared, so the comparison isolates the effect of
    // painting.
    const int before = stateId(*tool);
    a.form.paint(region);
    QCOMPARE(stateId(*tool), state < 0 ? before : state);
    if (state < 0)
        return;
    QCOMPARE(a.form.teachOffered(), teach);
    // OK, the threshold and the inversion all depend on a model that matches the inputs, hence on
    // state 2 alone.
    QCOMPARE(a.form.ok->isEnabled(), state == 2);
    QCOMPARE(a.form.spinbox->isEnabled(), state == 2);
    QCOMPARE(a.form.invert->isEnabled(), state == 2);
}

void tst_ColorClassifierEditor::trainingResults_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("icon");
    // The rows map the result's error to the state: 0 gives 2, 1 gives 6 with the reason added to
    // the message, 2 gives 7 and 3 gives 5.
    QTest::newRow("success") << 0 << QString() << 2 << kTaught << ":/style/icons/checkmark_green_24.svg";
    QTest::newRow("failed with a reason") << 1 << "Too dark." << 6 << "Teaching failed. Reason: Too dark."
                                          << ":/style/icons/error_24.svg";
    QTest::newRow("failed") << 2 << QString() << 7 << "Teaching failed."
                            << ":/style/icons/error_24.svg";
    QTest::newRow("cancelled") << 3 << QString() << 5 << kCanceled << ":/style/icons/info_blue_24.svg";
}

void tst_ColorClassifierEditor::trainingResults()
{
    QFETCH(int, error);
    QFETCH(QString, reason);
    QFETCH(int, state);
    QFETCH(QString, message);
    QFETCH(QString, icon);
    Attached a;
    a.form.grab();
    a.form.paint(QRegion(4, 4, 8, 8));
    // The outcome is set before the start. The tool is not gated here, so the training runs
    // straight through to this result.
    a.tool->trainingControl().setNextResult(error, reason.toUtf8().constData());
    a.form.teach();
    QTRY_COMPARE(a.tool->trainingControl().handledResultCount(), 1);
    QCOMPARE(stateId(*a.tool), state);
    QCOMPARE(a.form.message->text(), message);
    // The message is kept in the tool as well as in the label, so that a later opening can show it
    // again.
    QCOMPARE(QString::fromUtf8(a.tool->pendingSettings().teachState.messageRich().c_str()), message);
    QCOMPARE(a.form.iconPath(), icon);
    QCOMPARE(a.form.ok->isEnabled(), state == 2);
    // After a failure or a cancellation the inputs still lack a model, so teaching stays on offer;
    // only a success withdraws it.
    QCOMPARE(a.form.teachOffered(), state != 2);
    QCOMPARE(a.tool->trainingControl().handledErrors(), std::vector<int>{error});
    QCOMPARE(a.tool->pendingSettings().model != nullptr, error == 0);
}

void tst_ColorClassifierEditor::sensitivityFromTheTool_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("shown");
    // The tool's rejection value is a tenth of the sensitivity, from 1 to 100.
    QTest::newRow("step 1") << 0.1 << 1;
    QTest::newRow("step 7") << 0.7 << 7;
    QTest::newRow("step 33") << 3.3 << 33;
    QTest::newRow("step 77") << 7.7 << 77;
    QTest::newRow("step 100") << 10.0 << 100;
    // Tenfold this is 33.1, which the integer widgets show as 33.
    QTest::newRow("between two steps") << 3.31 << 33;
}

void tst_ColorClassifierEditor::sensitivityFromTheTool()
{
    QFETCH(double, value);
    QFETCH(int, shown);
    auto tool = runningTool();
    ColorClassifierSettings settings = tool->pendingSettings();
    settings.rejectionValue = value;
    tool->presetSettings(settings);
    // Opened twice: the value shown is the nearest step, and the tool keeps its own.
    for (int opening = 0; opening < 2; ++opening)
    {
        Attached a(tool);
        QCOMPARE(a.form.spinbox->value(), shown);
        QCOMPARE(a.form.slider->value(), shown);
        // Commits whatever the opening left pending. Had the editor written the rounded value
        // back, 3.31 would have turned into 3.3 and the comparison at the end would fail.
        locked(*tool, [](ColorClassifier& t) { t.apply(); });
    }
    QCOMPARE(tool->committedSettings().rejectionValue, value);
}

void tst_ColorClassifierEditor::sensitivityToTheTool_data()
{
    QTest::addColumn<bool>("bySlider");
    QTest::newRow("slider") << true;
    QTest::newRow("spin box") << false;
}

void tst_ColorClassifierEditor::sensitivityToTheTool()
{
    QFETCH(bool, bySlider);
    Attached a;
    // Attaching the tool makes calls of its own; without this they would be mixed with those of
    // the change.
    a.tool->clearCallLog();
    if (bySlider)
        a.form.slider->setValue(61);
    else
        a.form.spinbox->setValue(61);
    const auto calls = a.tool->calledNames();
    // Slider and spin box show the same value, so changing one also updates the other. That echo
    // must not reach the tool as a second call.
    QCOMPARE(std::count(calls.begin(), calls.end(), std::string("setRejectionValue")), 1);
    // Step 61 becomes 6.1, a tenth, and arrives in the pending settings at once, without OK.
    QCOMPARE(a.tool->pendingSettings().rejectionValue, 6.1);
}

void tst_ColorClassifierEditor::teachNeedsImageAndRegion_data()
{
    QTest::addColumn<bool>("image");
    QTest::addColumn<QString>("warning");
    QTest::newRow("no image") << false << "Grab a live image, or open an image file from disk.";
    QTest::newRow("no region") << true << "Select a region first.";
}

void tst_ColorClassifierEditor::teachNeedsImageAndRegion()
{
    QFETCH(bool, image);
    QFETCH(QString, warning);
    ScriptedDialogs dialogs;
    Attached a;
    if (image)
        a.form.grab();
    else
        a.form.paint(QRegion(0, 0, 4, 4));
    // The view offers no teaching in these states, so the editor's own slot is called instead. Its
    // guard must hold by itself, and the check also fails if the slot can't be found by name.
    QVERIFY(QMetaObject::invokeMethod(a.editor.get(), "doTrain"));
    QCOMPARE(dialogs.texts(), QStringList{warning});
    QCOMPARE(dialogs.messageBoxes[0].title, QString("Color Classifier Basic"));
    // The warning has to come before the tool is asked for training data, and the editor must not
    // have been locked.
    QCOMPARE(a.tool->trainingControl().trainDataCount(), 0);
    QVERIFY(a.editor->isEnabled());
}

void tst_ColorClassifierEditor::trainingThatCannotStartIsLogged()
{
    auto tool = std::make_shared<ThrowingClassifier>();
    tool->setInputImage(rgbImage(16, 16));
    Attached a(tool);
    a.form.grab();
    a.form.paint(QRegion(0, 0, 4, 4));
    // Starts capturing right before the teach, so messages from the grab and the painting are left
    // out.
    LogCapture log;
    a.form.teach();
    // The message carries the editor's address, so it has to be built at run time in the same
    // format. Exactly one such entry is expected.
    QCOMPARE(log.count(QString::asprintf("ColorClassifierEditor %p: Could not start training",
                                         static_cast<void*>(a.editor.get()))
                           .toStdString(),
                       3),
             1);
    // The failed start must undo its preparations: the editor is enabled, the state is still 3 and
    // teaching can be tried again.
    QVERIFY(a.editor->isEnabled());
    QCOMPARE(stateId(*tool), 3);
    QVERIFY(a.form.teachOffered());
}

void tst_ColorClassifierEditor::fileReadOutlivingTheEditor_data()
{
    QTest::addColumn<bool>("destroy");
    QTest::newRow("editor hidden") << false;
    QTest::newRow("editor destroyed") << true;
}

void tst_ColorClassifierEditor::fileReadOutlivingTheEditor()
{
    QFETCH(bool, destroy);
    const QString path = m_files.filePath("good.png");
    // A real picture that loads without error, so a result arriving late would have something to
    // put into the tool.
    QImage picture(40, 30, QImage::Format_RGB888);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(path));

    ScriptedDialogs dialogs;
    auto tool = runningTool();
    // Held by pointer so that one row can destroy the editor in the middle of the test, while the
    // tool lives on to be examined.
    auto a = std::make_unique<Attached>(tool);
    a->editor->show();
    dialogs.answerFile(path);
    a->form.openFile(); // the result is queued; nothing below lets it in before the editor goes
    QVERIFY(QApplication::overrideCursor());
    if (destroy)
        a.reset();
    else
        a->editor->hide();
    // Checked without running the event loop: hiding or destroying the editor must take the wait
    // cursor off by itself, not the late result.
    QVERIFY(!QApplication::overrideCursor());
    // Now the queued result gets its chance to arrive. It has to be dropped, with neither an image
    // in the tool nor a message to the user.
    QTest::qWait(100);
    QVERIFY(!tool->pendingSettings().teachImage);
    QVERIFY(dialogs.messageBoxes.isEmpty());
    // The pointer is null in the row that destroyed the editor, so the check is limited to the
    // hidden one, which must be usable when shown again.
    if (!destroy)
        QVERIFY(a->editor->isEnabled());
}

// Supplies main() with an application object. The class with Q_OBJECT is defined in this source
// file and not in a header, so the generated moc code has to be included below it.
QTEST_MAIN(tst_ColorClassifierEditor)
#include "tst_colorclassifiereditor.moc"
