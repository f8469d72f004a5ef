// The measurement's edge preview on a 20-megapixel Mono8 image with a 1000 x 50 rectangle turned by
// 5 degrees. Preview/1000x50 (the tool's previewEdges) stands beside Sample/1000x50, a plain bilinear
// sampling of the same 50,000 points. DragStep/1000x50, one mouse move of the rectangle's body as the
// user waits for it (spin boxes, record, tool, preview, overlays, until the view has painted), stands
// beside PreviewAndRepaint/1000x50, the tool's preview and one repaint of the view.
#include <benchmark/benchmark.h>

#include "editorbench.h"
#include "imageeditor/imageeditoroverlayrectangle2.h"
#include "imageeditor/imageoverlayeditor.h"
#include "imageeditor/imageoverlaywidget.h"
#include "widgetbenchmarkmain.h"

#include <vantixlumettrove/metrology1d.h>

#include <vantixdataprocessingcore/bufferprovider.h>
#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/threading.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vantix::DataProcessing;
using Plugin::VantixLumetTrove::Metrology1D;
using Plugin::VantixLumetTrove::Metrology1DSettings;
using ImagePtr = Utils::COWPtr<Core::IImage>;

constexpr int kImageWidth = 5472;
constexpr int kImageHeight = 3648;
// Length and width are in pixels, the angle in degrees. sampleCase casts both sizes to whole
// counts, 1000 samples x 50 lines = 50,000 points, so a fractional size would make it sample less
// than the rectangle the tool gets.
constexpr double kLength = 1000.0;
constexpr double kWidth = 50.0;
constexpr double kAngle = 5.0;
constexpr double kPi = 3.14159265358979323846;

// Texture with a few vertical steps, so that the preview finds edges.
ImagePtr makeImage()
{
    auto* image = new Core::Image(Vantix::PixelType_Mono8, kImageWidth, kImageHeight, 0,
                                  Core::HeapBufferProvider::create(), std::make_shared<Threading::RecursiveMutex>());
    ImagePtr result(image);
    // The fill takes kImageWidth as the distance between rows, so it holds only while the rows
    // follow each other without padding.
    auto* pixels = static_cast<std::uint8_t*>(image->getBuffer());
    // Stripes of 150 pixels alternate between 60 and 180, plus a texture of 0 to 15, so no value
    // wraps in its byte. At x = 150, y = 0 it is 180 + (1050 & 15) = 190. The rectangle's middle
    // line runs from about x = 2238 to 3234 and crosses seven steps, at 2250, 2400 and on to 3150.
    for (int y = 0; y < kImageHeight; ++y)
        for (int x = 0; x < kImageWidth; ++x)
            pixels[std::size_t(y) * kImageWidth + x] =
                std::uint8_t(((x / 150) % 2 ? 180 : 60) + ((x * 7 + y * 13) & 15));
    return result;
}

// Filled on the first call, which each case makes before its timed loop, and then shared, so that
// the tool and the plain sampling read the same pixels.
const ImagePtr& image()
{
    static const ImagePtr shared = makeImage();
    return shared;
}

Metrology1DSettings settings()
{
    Metrology1DSettings s;
    s.setTeachImage(image(), Core::HeapBufferProvider::create());
    // The centre goes in as row, then column: (1824, 2736). sampleCase repeats this geometry by
    // hand, so a change here must be made there too.
    s.rect2() = Plugin::VantixLumetTrove::Rectangle2(kImageHeight / 2, kImageWidth / 2, kAngle, kLength, kWidth);
    s.setSigma(1.0);
    s.setThreshold(20.0);
    return s;
}

void previewCase(benchmark::State& state)
{
    Metrology1D tool;
    auto lock = tool.getLock();
    // Held across the whole loop, so that the time is that of the preview without any locking.
    lock->lock();
    tool.setMetrology1DSettings(settings());
    std::size_t edges = 0;
    std::int64_t n = 0;
    for (auto _ : state)
    {
        Metrology1D::TeachStateId id = Metrology1D::TeachState_None;
        edges = tool.previewEdges(id).size();
        benchmark::DoNotOptimize(edges);
        // The tool logs the calls made to it. Emptying the log every 4096 iterations keeps it from
        // growing with the length of the run.
        if ((++n & 4095) == 0)
            tool.clearCallLog();
    }
    lock->unlock();
    state.counters["edges"] = double(edges);
}

// The same 50,000 positions, each read bilinearly with the border clamped, summed per line.
void sampleCase(benchmark::State& state)
{
    const Core::IImage& img = *image().get();
    const auto* pixels = static_cast<const std::uint8_t*>(img.getConstBuffer());
    const std::size_t stride = img.getStride();
    const double a = kAngle * kPi / 180.0;
    // Unit vectors along the rectangle's length (u) and width (v). With y pointing down, the minus
    // sign makes a positive angle turn counterclockwise on the screen.
    const double ux = std::cos(a), uy = -std::sin(a), vx = std::sin(a), vy = std::cos(a);
    const int samples = int(kLength), lines = int(kWidth);
    std::vector<float> profile(static_cast<std::size_t>(samples));
    for (auto _ : state)
    {
        for (int i = 0; i < samples; ++i)
        {
            // Offsets lie symmetrically about the centre: u from -499.5 to 499.5, v from -24.5 to
            // 24.5.
            const double u = -(samples - 1) / 2.0 + i;
            float sum = 0.0f;
            for (int j = 0; j < lines; ++j)
            {
                const double v = -(lines - 1) / 2.0 + j;
                // The 0.5 converts from coordinates with pixel centres at halves to pixel indices.
                // For i = 0, j = 0 this gives x = 2736 - 497.60 - 2.14 - 0.5 = 2235.77, so columns
                // 2235 and 2236 are mixed with fx = 0.77.
                const double x =
                    std::min(std::max(kImageWidth / 2 + u * ux + v * vx - 0.5, 0.0), double(kImageWidth - 1));
                const double y =
                    std::min(std::max(kImageHeight / 2 + u * uy + v * vy - 0.5, 0.0), double(kImageHeight - 1));
                const int x0 = int(x), y0 = int(y);
                // In the last column or row the neighbour is the pixel itself, which keeps the
                // read inside the image.
                const int x1 = std::min(x0 + 1, kImageWidth - 1), y1 = std::min(y0 + 1, kImageHeight - 1);
                const float fx = float(x - x0), fy = float(y - y0);
                const std::uint8_t* r0 = pixels + std::size_t(y0) * stride;
                const std::uint8_t* r1 = pixels + std::size_t(y1) * stride;
                const float top = r0[x0] + fx * (r0[x1] - r0[x0]);
                const float bottom = r1[x0] + fx * (r1[x1] - r1[x0]);
                sum += top + fy * (bottom - top);
            }
            profile[std::size_t(i)] = sum / float(lines);
        }
        benchmark::DoNotOptimize(profile.data());
        benchmark::ClobberMemory();
    }
}

// The measurement editor on the tool, shown at one image pixel per widget pixel.
struct DragFixture
{
    DragFixture()
        : tool(std::make_shared<Metrology1D>())
        , editor("MeasurementsBasicEditor")
    {
        auto lock = tool->getLock();
        lock->lock();
        tool->setMetrology1DSettings(settings());
        tool->apply();
        lock->unlock();
        editor->setObject(tool);
        EditorBench::showWindow(editor.get(), QSize(1280, 1400));
        view = editor.child<ImageOverlayEditor>("imageOverlayEditor");
        widget = view->imageOverlayWidget();
        rectangle = std::dynamic_pointer_cast<ImageEditorOverlayRectangle2>(view->markers().value(0));
        // One widget pixel is one image pixel, so that a step moves the centre by whole pixels both ways.
        emit view->zoom100();
        // Lets the zoom take effect before a case maps points through the view's transform.
        QCoreApplication::processEvents();
    }

    std::shared_ptr<Metrology1D> tool;
    EditorBench::PluginEditor editor;
    ImageOverlayEditor* view = nullptr;
    ImageOverlayWidget* widget = nullptr;
    std::shared_ptr<ImageEditorOverlayRectangle2> rectangle;
};

void dragStepCase(benchmark::State& state)
{
    DragFixture f;
    // Mapped from the rectangle's own coordinates to the image, then to the widget.
    const QPointF press = f.widget->imageTransform().map(f.rectangle->rectangleTransform().map(QPointF(200.0, 3.0)));
    EditorBench::mouse(f.widget, QEvent::MouseButtonPress, press);
    if (!f.rectangle->isDragging())
        state.SkipWithError("the press did not catch the rectangle");

    // Taken in turn, so each move after the first shifts the rectangle by (6, 4) pixels and it
    // never drifts away.
    const QPointF steps[2] = {press + QPointF(3.0, 2.0), press - QPointF(3.0, 2.0)};
    EditorBench::PaintCount paints(f.widget);
    std::int64_t n = 0;
    std::int64_t previews = 0;
    bool painted = true;
    // Adds the logged previews to the total and empties the log, so that no call counts twice. A
    // run of 5000 steps is counted at step 4096 and again after the loop for the other 904.
    const auto countPreviews = [&] {
        for (const std::string& name : f.tool->calledNames())
            previews += name == "previewEdges" ? 1 : 0;
        f.tool->clearCallLog();
    };
    // Drops the calls made while the editor was set up and the rectangle pressed.
    f.tool->clearCallLog();
    for (auto _ : state)
    {
        const int before = paints.count();
        EditorBench::mouse(f.widget, QEvent::MouseMove, steps[n & 1]);
        // The wait stands first in the condition, so it still runs for each step after one has
        // failed, and a single failure stays recorded.
        painted = EditorBench::processUntil([&] { return paints.count() > before; }) && painted;
        if ((++n & 4095) == 0)
            countPreviews();
    }
    countPreviews();
    EditorBench::mouse(f.widget, QEvent::MouseButtonRelease, steps[n & 1]);
    if (!painted)
        state.SkipWithError("a step was not painted");
    // If the press missed, the loop does not run and n is 0.
    state.counters["previews/step"] = n ? double(previews) / double(n) : 0.0;
}

void previewAndRepaintCase(benchmark::State& state)
{
    DragFixture f;
    auto lock = f.tool->getLock();
    std::int64_t n = 0;
    for (auto _ : state)
    {
        Metrology1D::TeachStateId id = Metrology1D::TeachState_None;
        lock->lock();
        benchmark::DoNotOptimize(f.tool->previewEdges(id).size());
        lock->unlock();
        // Paints at once, without going through the event loop, and outside the tool's lock.
        f.widget->repaint();
        if ((++n & 4095) == 0)
            f.tool->clearCallLog();
    }
}

} // namespace

BENCHMARK(previewCase)->Name("Preview/1000x50")->Unit(benchmark::kMicrosecond);
BENCHMARK(sampleCase)->Name("Sample/1000x50")->Unit(benchmark::kMicrosecond);
// Wall time, so that waiting for the paint counts even while the thread sleeps.
BENCHMARK(dragStepCase)->Name("DragStep/1000x50")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(previewAndRepaintCase)->Name("PreviewAndRepaint/1000x50")->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}
