// One brush stroke in the Pro matching editor on a 20-megapixel RGB8 teach image whose teach region is
// a 1000 x 1000 square, as the user waits for it (Stroke/20MP): the mouse events on the image view
// (press, eight moves, release, with the large pen, painting and erasing in turn at the region's
// edge), the mask scanned into a region, the region sent to the tool, the tool's edge preview laid
// over the image, until the view has painted it. Beside it Copy/20MP, one copy of the image into a
// reused buffer. Goal: Stroke within 2 x Copy.
// For information: ToolPreview/20MP, the tool's share (the region to the tool and its preview).
// Train/20MP: "Teach" in the editor's dialog of 1280 x 800 to the end of the dialog's last paint (the
// training on its thread, the teach state shown and the result handed to the tool, the dialog enabled
// again and painted until nothing is left to paint), beside its reference in the same iterations: the
// tool's training function run directly and its result handed over, then one repaint of the dialog.
// Goal: within 2 x the reference (per_reference), the dialog painted once per training (paints).
#include "editorbench.h"
#include "imageeditor/imageoverlayeditor.h"
#include "imageeditor/imageoverlaywidget.h"
#include "widgetbenchmarkmain.h"

#include <vantixlumettroveeditor_base/vantixqt.h>

#include <vantixlumettrove/geometricpatternmatchingpro.h>

#include <benchmark/benchmark.h>

#include <QAction>
#include <QActionGroup>
#include <QRegion>

#include <memory>

namespace {

using namespace EditorBench;
using Plugin::VantixLumetTrove::GeometricPatternMatchingPro;
using Plugin::VantixLumetTrove::MatchingBase;

const QRect kTeachRegion(2000, 1200, 1000, 1000);

std::shared_ptr<GeometricPatternMatchingPro> matchingTool(const ImagePtr& image)
{
    auto tool = std::make_shared<GeometricPatternMatchingPro>();
    locked(*tool, [&](MatchingBase& t) {
        t.setTeachImage(image);
        t.setTeachRegion(VantixQt::QRegionToVantixRegionPtr(QRegion(kTeachRegion)));
        t.setTeachContrast(20);
        t.setTeachContrastIsAuto(false);
        t.apply();
    });
    return tool;
}

void strokeCase(benchmark::State& state)
{
    const ImagePtr image = cameraImage(Vantix::PixelType_RGB8);
    const auto tool = matchingTool(image);
    PluginEditor editor("GeometricPatternMatchingProEditor");
    editor->setObject(tool);
    showWindow(editor.get(), QSize(1280, 960));
    auto* view = editor.child<ImageOverlayEditor>("imageOverlayEditor");
    ImageOverlayWidget* widget = view->imageOverlayWidget();
    view->m_penActionGroup->actions().value(2)->trigger(); // "Large Pen"
    const QPointF from = widget->mapToWidget(QPointF(kTeachRegion.right(), kTeachRegion.top() + 300));
    const QPointF to = widget->mapToWidget(QPointF(kTeachRegion.right(), kTeachRegion.top() + 600));
    PaintCount paints(widget);
    std::int64_t n = 0;
    bool painted = true;
    for (auto _ : state)
    {
        const int before = paints.count();
        stroke(widget, from, to, 8, n++ % 2 ? Qt::RightButton : Qt::LeftButton);
        painted = processUntil([&] { return paints.count() > before; }) && painted;
    }
    if (!painted || view->overlayImage().isNull())
        state.SkipWithError("the stroke did not end in a painted edge preview");
    tool->clearCallLog();
}

void toolPreviewCase(benchmark::State& state)
{
    const auto tool = matchingTool(cameraImage(Vantix::PixelType_RGB8));
    int stroke = 0;
    for (auto _ : state)
    {
        const QRegion region =
            QRegion(kTeachRegion) | QRegion(kTeachRegion.right(), kTeachRegion.top() + 300, 16 + stroke++ % 64, 300);
        locked(*tool, [&](MatchingBase& t) {
            t.setTeachRegion(VantixQt::QRegionToVantixRegionPtr(region));
            benchmark::DoNotOptimize(t.previewTemplateEdges());
        });
        if ((stroke & 1023) == 0)
            tool->clearCallLog();
    }
}

void trainCase(benchmark::State& state)
{
    const auto tool = matchingTool(cameraImage(Vantix::PixelType_RGB8));
    EditorInDialog shown("GeometricPatternMatchingProEditor", tool, QSize(1280, 800));
    // A first training shows its state (the layout makes room for it once), and the zoom that the
    // view then shows over the image has faded.
    processUntil(requestTraining(*tool, shown.editor.get()));
    waitForAnimations(shown.dialog);
    WindowPaints paints(shown.dialog, shown.editor.get());
    timeTraining(
        state, paints, [&] { return requestTraining(*tool, shown.editor.get()); },
        [&] { return trainAndRepaint(*tool, shown.editor.get()); });
}

} // namespace

BENCHMARK(strokeCase)->Name("Stroke/20MP")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(copyImageCase)->Name("Copy/20MP")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(toolPreviewCase)->Name("ToolPreview/20MP")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(trainCase)->Name("Train/20MP")->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}
