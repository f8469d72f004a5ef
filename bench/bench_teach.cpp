// The colour classifier editor in its dialog of 1280 x 800, on a 20-megapixel RGB8 teach image with a
// disc of 81 pixels across as its teach region (as the host marks it), as the user waits for it:
// - Stroke/20MP: one brush stroke (press, eight moves, release, with the large pen, painting and
//   erasing in turn at the disc's edge), the mask scanned into a region, the region sent to the tool,
//   the teach state evaluated, until the view has painted; beside Copy/20MP, one copy of the image
//   into a reused buffer.
// - Train/20MP: "Teach" to the end of the dialog's last paint: the teach
//   inputs to the tool, the training on its thread, the result shown and handed to the tool, the
//   dialog enabled again and painted, until nothing is left to paint. Its reference, in the same
//   iterations (counters reference_ms and per_reference): the tool's training function run directly
//   and its result handed over, then one repaint of the dialog. Goal: Train within 2 x the reference,
//   the dialog painted once per result (counter paints).
// - TrainFirst/20MP: the same from the teach state a new tool stores (none: no message, no icon, the
//   sensitivity disabled), as the first training on a new tool; the tool is given that state again
//   and the editor refreshed from it, untimed, before each training.
#include "editorbench.h"
#include "imageeditor/imageoverlayeditor.h"
#include "imageeditor/imageoverlaywidget.h"
#include "widgetbenchmarkmain.h"

#include <vantixlumettroveeditor_base/vantixqt.h>

#include <vantixlumettrove/colorclassifier.h>

#include <benchmark/benchmark.h>

#include <QAction>
#include <QActionGroup>
#include <QRegion>

#include <memory>

namespace {

using namespace EditorBench;
using Plugin::VantixLumetTrove::ColorClassifier;

constexpr const char* kModule = "ColorClassifierBasicEditor";
const QSize kWindow(1280, 800);

// The disc the host marks on its sample image.
const QRect kDisc(110, 100, 81, 81);

QRegion teachSelection()
{
    return QRegion(kDisc, QRegion::Ellipse);
}

struct Fixture
{
    Fixture()
        : tool(makeTool())
        , shown(kModule, tool, kWindow)
        , editor(shown.editor)
    {
        view = editor.child<ImageOverlayEditor>("imageOverlayEditor");
        widget = view->imageOverlayWidget();
    }

    static std::shared_ptr<ColorClassifier> makeTool()
    {
        auto tool = std::make_shared<ColorClassifier>();
        locked(*tool, [](ColorClassifier& t) {
            t.setTeachImage(cameraImage(Vantix::PixelType_RGB8));
            t.setTeachRegion(VantixQt::QRegionToVantixRegionPtr(teachSelection()));
            t.apply();
        });
        return tool;
    }

    // A first training shows its state (the layout makes room for it once), and the zoom that the
    // view then shows over the image has faded.
    void settle()
    {
        processUntil(requestTraining(*tool, editor.get()));
        waitForAnimations(shown.dialog);
        tool->clearCallLog();
    }

    std::shared_ptr<ColorClassifier> tool;
    EditorInDialog shown;
    PluginEditor& editor;
    ImageOverlayEditor* view = nullptr;
    ImageOverlayWidget* widget = nullptr;
};

void strokeCase(benchmark::State& state)
{
    Fixture f;
    f.view->m_penActionGroup->actions().value(2)->trigger(); // "Large Pen"
    // Along the right edge of the disc.
    const QPointF from = f.widget->mapToWidget(QPointF(kDisc.right(), kDisc.center().y() - 40));
    const QPointF to = f.widget->mapToWidget(QPointF(kDisc.right(), kDisc.center().y() + 40));
    PaintCount paints(f.widget);
    std::int64_t n = 0;
    bool painted = true;
    for (auto _ : state)
    {
        const int before = paints.count();
        stroke(f.widget, from, to, 8, n++ % 2 ? Qt::RightButton : Qt::LeftButton);
        painted = processUntil([&] { return paints.count() > before; }) && painted;
        if ((n & 255) == 0)
            f.tool->clearCallLog();
    }
    if (!painted)
        state.SkipWithError("the stroke was not painted");
}

void trainCase(benchmark::State& state)
{
    Fixture f;
    f.settle();
    WindowPaints paints(f.shown.dialog, f.editor.get());
    timeTraining(
        state, paints, [&f] { return requestTraining(*f.tool, f.editor.get()); },
        [&f] { return trainAndRepaint(*f.tool, f.editor.get()); });
}

void trainFirstCase(benchmark::State& state)
{
    Fixture f;
    f.settle();
    WindowPaints paints(f.shown.dialog, f.editor.get());
    timeTraining(
        state, paints, [&f] { return requestTraining(*f.tool, f.editor.get()); },
        [&f] { return trainAndRepaint(*f.tool, f.editor.get()); },
        [&f] {
            locked(*f.tool, [](ColorClassifier& t) {
                t.setTeachState(ColorClassifier::TeachState());
                t.apply();
            });
            f.editor->setObject(f.tool);
            waitForAnimations(f.shown.dialog);
        });
}

} // namespace

BENCHMARK(strokeCase)->Name("Stroke/20MP")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(copyImageCase)->Name("Copy/20MP")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(trainCase)->Name("Train/20MP")->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(trainFirstCase)->Name("TrainFirst/20MP")->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}
