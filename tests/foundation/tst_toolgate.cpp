// The gate between an editor and its tool: open from the editor's creation, closed when its dialog
// ends (a hide by the program), open again with the next show or a new object. While it is closed no
// tool call of the editor reaches the tool, but the end of a training it started; a slider held when
// it closes stops paging, and a widget marked for it ends the drag or stroke it holds.

#include <vantixlumettroveeditor_base/editorlifecycle.h>
#include <vantixlumettroveeditor_base/toolcall.h>
#include <vantixlumettroveeditor_base/toolgate.h>

#include <vantixlumettrove/backgroundexecutorresult.h>
#include <vantixlumettrove/colorclassifier.h>
#include <vantixlumettrove/thresholdauto.h>

#include <QHBoxLayout>
#include <QHideEvent>
#include <QMouseEvent>
#include <QShowEvent>
#include <QSlider>
#include <QtTest>

#include <memory>

namespace ToolCall = Plugin::VantixLumetTroveCompanion::ToolCall;
namespace EditorLifeCycle = Plugin::VantixLumetTroveCompanion::EditorLifeCycle;
using Plugin::VantixLumetTrove::ColorClassifier;
using Plugin::VantixLumetTrove::ThresholdAuto;
using Plugin::VantixLumetTroveCompanion::ToolGate;

namespace {
class TestEditor : public Vantix::DataProcessingGui::Core::EditorWidgetBase
{
public:
    std::vector<Vantix::DataProcessing::Utils::TypeInfo> getSupportedTypes() const override { return {}; }
};

// Counts the mouse releases that reach it.
class ReleaseCounter : public QWidget
{
public:
    int releases = 0;

protected:
    void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
};

bool reachesTool(const TestEditor& editor)
{
    bool called = false;
    const bool attached = ToolCall::withTool<ThresholdAuto>(editor, [&called](ThresholdAuto&) { called = true; });
    return attached && called;
}
} // namespace

class tst_ToolGate : public QObject
{
    Q_OBJECT

private slots:
    void editingOpensAndClosesTheGate();
    void closedGateRefusesEveryCallButTheTrainingResult();
    void newObjectOpensTheGate();
    void heldSliderStopsWhenTheGateCloses();
    void markedWidgetIsLetGoWhenTheGateCloses();
};

void tst_ToolGate::editingOpensAndClosesTheGate()
{
    TestEditor editor;
    editor.setObject(std::make_shared<ThresholdAuto>());
    QVERIFY(ToolGate::isOpen(editor));
    QVERIFY(reachesTool(editor));

    // A window minimised and restored by the user goes on with the editing.
    QHideEvent minimised;
    QSpontaneKeyEvent::setSpontaneous(&minimised);
    EditorLifeCycle::endEditing(editor, &minimised);
    QVERIFY(reachesTool(editor));

    QHideEvent ended;
    EditorLifeCycle::endEditing(editor, &ended);
    QVERIFY(!ToolGate::isOpen(editor));
    QVERIFY(!reachesTool(editor));

    QShowEvent restored;
    QSpontaneKeyEvent::setSpontaneous(&restored);
    QVERIFY(!EditorLifeCycle::beginEditing(editor, &restored));
    QVERIFY(!reachesTool(editor));

    QShowEvent shown;
    QVERIFY(EditorLifeCycle::beginEditing(editor, &shown));
    QVERIFY(reachesTool(editor));
}

void tst_ToolGate::closedGateRefusesEveryCallButTheTrainingResult()
{
    TestEditor editor;
    auto tool = std::make_shared<ColorClassifier>();
    editor.setObject(tool);
    ToolGate::close(editor);
    const int accesses = tool->accessCount();

    QVERIFY(!ToolCall::withTool<ColorClassifier>(editor, [](ColorClassifier& t) { t.setRejectionValue(0.5); }));
    // The throwing form neither calls nor throws: the editing it belonged to has ended.
    QVERIFY(!ToolCall::withAttachedTool<ColorClassifier>(editor, [](ColorClassifier& t) { t.setInverseRegion(true); }));
    QVERIFY(ToolCall::guardedCall<ColorClassifier>(editor, {"Test Tool", "vantix.dataprocessing.lumet.TestEditor"},
                                                   "changing the settings",
                                                   [](ColorClassifier& t) { t.setRejectionValue(0.5); }));
    QCOMPARE(tool->accessCount(), accesses);

    // How a training ended reaches the tool still: it learns of every run it trained.
    const auto cancelled = std::make_shared<BackgroundExecutorResult>(BackgroundExecutorResult::Cancelled);
    QVERIFY(ToolCall::handOverTrainingResult<ColorClassifier>(
        editor, {"Test Tool", "vantix.dataprocessing.lumet.TestEditor"}, cancelled));
    QCOMPARE(tool->calledNames().back(), std::string("handleTrainingResult"));
}

void tst_ToolGate::newObjectOpensTheGate()
{
    TestEditor editor;
    QHBoxLayout layout(&editor);
    editor.setObject(std::make_shared<ThresholdAuto>());
    ToolGate::close(editor);
    // A detached editor counts a missing tool as a failure in the throwing form, whatever the gate.
    EditorLifeCycle::attachObject(editor, &layout, std::make_shared<ThresholdAuto>(), [] {});
    QVERIFY(ToolGate::isOpen(editor));
    QVERIFY(reachesTool(editor));
    editor.resetObject();
    QVERIFY_EXCEPTION_THROWN(ToolCall::withAttachedTool<ThresholdAuto>(editor, [](ThresholdAuto&) {}),
                             GenICam::RuntimeException);
}

void tst_ToolGate::heldSliderStopsWhenTheGateCloses()
{
    ReleaseCounter editor;
    auto* held = new QSlider(Qt::Horizontal, &editor);
    auto* idle = new QSlider(Qt::Horizontal, &editor);
    for (QSlider* slider : {held, idle})
    {
        slider->setRange(0, 100);
        slider->setPageStep(10);
        slider->resize(200, 20);
    }
    idle->move(0, 30);
    editor.resize(200, 60);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));

    QTest::mousePress(held, Qt::LeftButton, {}, QPoint(195, 10));
    QCOMPARE(held->value(), 10);
    ToolGate::close(editor);
    // Past the repeat's threshold and a few of its intervals: no page more.
    QTest::qWait(700);
    QCOMPARE(held->value(), 10);
    QCOMPARE(idle->value(), 0);
    // The release of the slider that was not held goes no further than the slider.
    QCOMPARE(editor.releases, 0);
    QVERIFY(!held->testAttribute(Qt::WA_NoMousePropagation));
}

// A widget that keeps a gesture from press to release (the image view) gets one release when the gate
// closes, wherever it sits in the editor; other widgets get none.
void tst_ToolGate::markedWidgetIsLetGoWhenTheGateCloses()
{
    ReleaseCounter editor;
    auto* marked = new ReleaseCounter;
    auto* other = new ReleaseCounter;
    auto* inner = new QWidget(&editor);
    marked->setParent(inner);
    other->setParent(&editor);
    ToolGate::releaseOnClose(*marked);
    ToolGate::close(editor);
    QCOMPARE(marked->releases, 1);
    QCOMPARE(other->releases, 0);
    QCOMPARE(editor.releases, 0);
    QVERIFY(!marked->testAttribute(Qt::WA_NoMousePropagation));
}

QTEST_MAIN(tst_ToolGate)
#include "tst_toolgate.moc"
