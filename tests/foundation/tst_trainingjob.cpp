/*
 * Runs trainings through a job and checks what is delivered when they succeed, are cancelled,
 * superseded, hidden away or cannot start. The tool holds each training at a gate until the test
 * releases it by its run number, so the test decides what happens before a result exists. Outcomes
 * arrive through the event loop, which is why the tests wait for them with the QTRY macros. An
 * outcome keeps the training's own result apart from the one meant for the tool, and the two
 * differ when a success comes too late.
 */
#include <vantixlumettroveeditor_base/trainingjob.h>

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixlumettrove/trainingcontrol.h>

#include <vantixdataprocessingcore/nodebase.h>

#include "logcapture.h"

#include <QDialog>
#include <QHideEvent>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

#include <stdexcept>

using Plugin::VantixLumetTrove::Interruptor;
using Plugin::VantixLumetTrove::TrainData;
using Plugin::VantixLumetTrove::TrainingControl;
using Plugin::VantixLumetTroveCompanion::TrainingJob;
using Plugin::VantixLumetTroveCompanion::TrainingOutcome;
using Result = std::shared_ptr<BackgroundExecutorResult>;

Q_DECLARE_METATYPE(TrainingOutcome)

namespace {
// The base class requires the override; an empty list is enough, as the tests never attach an
// object to this editor.
class TestEditor : public Vantix::DataProcessingGui::Core::EditorWidgetBase
{
public:
    std::vector<Vantix::DataProcessing::Utils::TypeInfo> getSupportedTypes() const override { return {}; }
};

// A trainable node whose trainings go through a TrainingControl and succeed.
class GatedTool
    : public Vantix::DataProcessing::Core::NodeBase
    , public Plugin::VantixLumetTrove::TrainableTool
{
public:
    Vantix::DataProcessing::Utils::TypeInfo getTypeInfo(bool) const override { return {}; }
    void* getRawPointer() override { return this; }
    const void* getRawPointer() const override { return this; }

    // Either throws, to make a start fail, or wraps a body that succeeds with error code 0. The
    // body ignores its interruptor, so a cancelled result never comes from the body itself.
    std::shared_ptr<TrainData> trainData() override
    {
        if (throwOnTrainData)
            throw std::runtime_error("no teach image");
        return std::make_shared<TrainData>(TrainingControl::controlledTraining(
            control, [](TrainData&, const Interruptor&) { return std::make_shared<BackgroundExecutorResult>(0); }));
    }
    // Passes the result on to the control, which keeps the bookkeeping of handled results.
    void handleTrainingResult(Result result) override { control->noteHandledResult(result); }

    std::shared_ptr<TrainingControl> control = std::make_shared<TrainingControl>();
    bool throwOnTrainData = false;
};
} // namespace

class tst_TrainingJob : public QObject
{
    Q_OBJECT

private slots:
    void runDisablesEditorAndDelivers();
    void cancel_data();
    void cancel();
    void successArrivingAfterCancelIsNotTaken();
    void onlyTheNewestRunIsTaken();
    void escapeOnTheWindow();
    void hide_data();
    void hide();
    void startFailureIsLogged_data();
    void startFailureIsLogged();

private:
    struct Fixture
    {
        // The gate is closed before a test can start a training, so no run finishes before it is
        // released or cancelled.
        Fixture()
        {
            tool.control->setGated(true);
            QObject::connect(&job, &TrainingJob::finished, [this](const TrainingOutcome& o) { outcomes << o; });
        }
        // Returns the run's number, counted from 1 for each job; 0 means that nothing was started.
        quint64 start() { return job.start(&tool, tool.getLock()); }
        // The order of these members matters: the job is given the editor's address, so the editor
        // must be built before it. Members are destroyed in reverse, so the job goes before the
        // editor and the tool.
        GatedTool tool;
        TestEditor editor;
        TrainingJob job{&editor, "TestEditor", "vantix.dataprocessing.lumet.TestEditor"};
        QList<TrainingOutcome> outcomes;
    };
};

void tst_TrainingJob::runDisablesEditorAndDelivers()
{
    Fixture f;
    QSignalSpy running(&f.job, &TrainingJob::runningChanged);
    bool disabledOnDelivery = false;
    // Records the editor's state at the moment of delivery: it must still be disabled while the
    // outcome is being handled.
    connect(&f.job, &TrainingJob::finished, this, [&] { disabledOnDelivery = !f.editor.isEnabled(); });

    QCOMPARE(f.start(), quint64(1));
    QVERIFY(f.job.isRunning());
    QVERIFY(!f.editor.isEnabled());
    QTRY_COMPARE(f.tool.control->waitingCount(), 1);
    // Time for a result to slip past the gate, which would show as an early outcome.
    QTest::qWait(20);
    QVERIFY(f.outcomes.isEmpty()); // held at its gate

    f.tool.control->release(1);
    QTRY_COMPARE(f.outcomes.size(), 1);
    QVERIFY(disabledOnDelivery);
    QVERIFY(f.outcomes[0].isTaken());
    QVERIFY(f.outcomes[0].isSuccess());
    // For a run that is taken, the tool gets the very result the training produced.
    QCOMPARE(f.outcomes[0].toolResult(), f.outcomes[0].result);
    QVERIFY(!f.job.isRunning());
    // The editor may be enabled slightly after the delivery, so this waits instead of checking
    // once.
    QTRY_VERIFY(f.editor.isEnabled());
    // One change to running and one back, with no repeats in between.
    QCOMPARE(running.size(), 2);
    QCOMPARE(running[0][0].toBool(), true);
    QCOMPARE(running[1][0].toBool(), false);
}

void tst_TrainingJob::cancel_data()
{
    QTest::addColumn<bool>("waitForGate");
    // Without waiting for the gate, the cancel can come before the training has its interruptor
    // and must not get lost.
    QTest::newRow("before the interruptor arrived") << false;
    QTest::newRow("while held at the gate") << true;
}

void tst_TrainingJob::cancel()
{
    QFETCH(bool, waitForGate);
    Fixture f;
    f.start();
    if (waitForGate)
        QTRY_COMPARE(f.tool.control->waitingCount(), 1);
    // The gate is never released here: the cancel alone has to end the run.
    f.job.cancel();
    QTRY_COMPARE(f.outcomes.size(), 1);
    const TrainingOutcome& outcome = f.outcomes[0];
    QVERIFY(outcome.cancelled);
    QVERIFY(!outcome.isTaken());
    QCOMPARE(outcome.result->error(), int(BackgroundExecutorResult::Cancelled));
    QCOMPARE(outcome.toolResult()->error(), int(BackgroundExecutorResult::Cancelled));
}

void tst_TrainingJob::successArrivingAfterCancelIsNotTaken()
{
    Fixture f;
    f.start();
    QTRY_COMPARE(f.tool.control->waitingCount(), 1);
    f.tool.control->release(1);
    // Waits until the training has finished but before its outcome is handled here, which puts the
    // cancel below exactly between success and delivery.
    QVERIFY(f.tool.control->waitForFinished(1, std::chrono::seconds(5)));
    f.job.cancel(); // the success is already on its way to this thread
    QTRY_COMPARE(f.outcomes.size(), 1);
    QVERIFY(f.outcomes[0].isSuccess());
    QVERIFY(f.outcomes[0].cancelled);
    // The training itself succeeded, but the user had cancelled, so the tool is told Cancelled and
    // does not take the result.
    QCOMPARE(f.outcomes[0].toolResult()->error(), int(BackgroundExecutorResult::Cancelled));
}

void tst_TrainingJob::onlyTheNewestRunIsTaken()
{
    Fixture f;
    QCOMPARE(f.start(), quint64(1));
    QCOMPARE(f.start(), quint64(2));
    // A second start does not wait for the first: both runs are under way and both reach the gate.
    QCOMPARE(f.job.runningCount(), 2);
    QTRY_COMPARE(f.tool.control->waitingCount(), 2);
    // The newer run is let go first, so the older one finishes last and could overwrite the newer
    // result if it were taken.
    f.tool.control->release(2);
    QTRY_COMPARE(f.outcomes.size(), 1);
    QCOMPARE(f.outcomes[0].run, quint64(2));
    QVERIFY(f.outcomes[0].isTaken());
    QVERIFY(f.job.isRunning());
    // Lets events run, so that an editor enabled too early would show in the next check.
    QTest::qWait(1);
    QVERIFY(!f.editor.isEnabled()); // the older run still holds it

    f.tool.control->release(1);
    QTRY_COMPARE(f.outcomes.size(), 2);
    QCOMPARE(f.outcomes[1].run, quint64(1));
    QVERIFY(f.outcomes[1].superseded);
    QVERIFY(f.outcomes[1].isSuccess());
    // The older run succeeded, yet the tool is told Cancelled because a newer run had replaced it.
    QCOMPARE(f.outcomes[1].toolResult()->error(), int(BackgroundExecutorResult::Cancelled));
    QTRY_VERIFY(f.editor.isEnabled());
}

void tst_TrainingJob::escapeOnTheWindow()
{
    GatedTool tool;
    tool.control->setGated(true);
    QDialog dialog;
    // Adding it to the layout makes the dialog its parent and owner. The job is declared after the
    // dialog and so is destroyed before the editor.
    auto* editor = new TestEditor;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(editor);
    TrainingJob job(editor, "TestEditor", "vantix.dataprocessing.lumet.TestEditor");
    QList<TrainingOutcome> outcomes;
    connect(&job, &TrainingJob::finished, this, [&](const TrainingOutcome& o) { outcomes << o; });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    job.start(&tool, tool.getLock());
    QTRY_COMPARE(tool.control->waitingCount(), 1);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // The key went to the dialog, not to the editor, and would normally close it. During a
    // training it cancels the run instead and the dialog stays.
    QVERIFY(dialog.isVisible());
    QTRY_COMPARE(outcomes.size(), 1);
    QVERIFY(outcomes[0].cancelled);
    QCOMPARE(outcomes[0].result->error(), int(BackgroundExecutorResult::Cancelled));

    // Without a training Escape is the dialog's again.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
}

void tst_TrainingJob::hide_data()
{
    QTest::addColumn<bool>("spontaneous");
    QTest::newRow("by the program") << false;
    QTest::newRow("minimised by the user") << true;
}

void tst_TrainingJob::hide()
{
    QFETCH(bool, spontaneous);
    Fixture f;
    f.start();
    QTRY_COMPARE(f.tool.control->waitingCount(), 1);
    QHideEvent event;
    // A hide event built by hand counts as sent by the program; a window system's minimise is
    // spontaneous, so the flag is set through Qt Test's helper.
    if (spontaneous)
        QSpontaneKeyEvent::setSpontaneous(&event);
    // True means the hide ended the editing and the run is discarded. A minimised window leaves
    // the training running.
    QCOMPARE(f.job.handleEditorHide(&event), !spontaneous);
    if (spontaneous)
    {
        QVERIFY(f.job.isRunning());
        // Only the run that goes on needs its gate opened; the discarded one ends with Cancelled.
        f.tool.control->release(1);
    }
    QTRY_COMPARE(f.outcomes.size(), 1);
    QCOMPARE(f.outcomes[0].discarded, !spontaneous);
    QCOMPARE(f.outcomes[0].isTaken(), spontaneous);
    QCOMPARE(f.outcomes[0].result->error(), spontaneous ? 0 : int(BackgroundExecutorResult::Cancelled));
}

void tst_TrainingJob::startFailureIsLogged_data()
{
    QTest::addColumn<int>("cause");
    QTest::newRow("no tool") << 0;
    QTest::newRow("trainData throws") << 1;
    QTest::newRow("editor without object") << 2;
}

void tst_TrainingJob::startFailureIsLogged()
{
    QFETCH(int, cause);
    LogCapture log;
    Fixture f;
    // Set for every cause but only met by the second, where trainData is called on this tool.
    f.tool.throwOnTrainData = true;
    quint64 run = 0;
    switch (cause)
    {
    case 0:
        run = f.job.start(nullptr, f.tool.getLock());
        break;
    case 1:
        run = f.start();
        break;
    default:
        // This form looks for the tool in the editor, which has no object here.
        run = f.job.start<GatedTool>();
        break;
    }
    QCOMPARE(run, quint64(0));
    QVERIFY(!f.job.isRunning());
    QVERIFY(f.editor.isEnabled());
    // A failed start must not leave the tool locked, or later users of the tool would wait for it.
    QVERIFY(!f.tool.getLock()->isLockedByCurrentThread());
    const auto records = log.records();
    // Whatever the cause, there is one record with the same severity and text, and the exception's
    // message "no teach image" is not part of it.
    QCOMPARE(int(records.size()), 1);
    QCOMPARE(records[0].severity, 3);
    QCOMPARE(records[0].category, std::string("vantix.dataprocessing.lumet.TestEditor"));
    const QString expected =
        QString::asprintf("TestEditor %p: Could not start training", static_cast<void*>(&f.editor));
    QCOMPARE(QString::fromStdString(records[0].message), expected);
}

QTEST_MAIN(tst_TrainingJob)
#include "tst_trainingjob.moc"
