// One brush stroke's edge-preview update of the matching editors inside a 1000 x 1000 teach region of
// a 20-megapixel teach image (Preview/20MP): the painted region to the tool, the tool's
// previewTemplateEdges, its conversion to the view's format and the overlay image set on the image
// view, as the editor does on every selectionChanged. Beside it, one plain copy of a 20-megapixel RGB8 image into a
// reused buffer (Copy/20MP). Goal: Preview within 4 x Copy, so that the preview follows the brush.
// For information: PreviewWithoutView/20MP leaves out setting the overlay image on the view.
#include <benchmark/benchmark.h>

#include "imageoverlayeditor.h"
#include "matchingeditor_base/edgepreviewoverlay.h"
#include "widgetbenchmarkmain.h"

#include <vantixlumettroveeditor_base/vantixqt.h>

#include <vantixlumettrove/geometricpatternmatchingpro.h>

#include <vantixdataprocessingcore/bufferprovider.h>

#include <QApplication>
#include <QRegion>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace Plugin::VantixLumetTrove;
using Vantix::DataProcessing::Core::HeapBufferProvider;
using Vantix::DataProcessing::Core::Image;
using ImagePtr = MatchingBase::ImagePtr;

constexpr int kWidth = 5472;
constexpr int kHeight = 3648;
constexpr int kRegion = 1000;

ImagePtr cameraImage(Vantix::EPixelType type)
{
    auto* image = new Image(type, kWidth, kHeight, 0, HeapBufferProvider::create(),
                            std::make_shared<Vantix::DataProcessing::Threading::RecursiveMutex>());
    auto* p = static_cast<std::uint8_t*>(image->getBuffer());
    const std::size_t stride = image->getStride();
    for (int y = 0; y < kHeight; ++y)
        for (std::size_t x = 0; x < stride; ++x)
            p[std::size_t(y) * stride + x] = std::uint8_t((x * 7 + std::size_t(y) * 13 + ((x * std::size_t(y)) >> 7)) & 0xff);
    return ImagePtr(image);
}

template <class F>
void locked(MatchingBase& tool, F&& f)
{
    auto lock = tool.getLock();
    lock->lock();
    f(tool);
    lock->unlock();
}

// withView: the overlay image is set on the view, as in the editor; without it, the case measures the
// tool's and the editor's own part (for information).
void previewCase(benchmark::State& state, bool withView)
{
    ImageOverlayEditor view;
    view.resize(1920, 1080);
    const ImagePtr teachImage = cameraImage(Vantix::PixelType_Mono8);
    view.setImage(VantixQt::VantixImageToQImage(teachImage), teachImage);
    GeometricPatternMatchingPro tool;
    locked(tool, [&](MatchingBase& t) {
        t.setTeachImage(teachImage);
        t.setTeachContrast(20);
    });
    Plugin::VantixLumetTroveCompanion::EdgePreviewOverlay overlay;
    int stroke = 0;
    for (auto _ : state) {
        // The region grows by one brush dab per stroke, as while painting.
        const QRegion region = QRegion(2000, 1200, kRegion, kRegion - 16) | QRegion(2000, 1200 + kRegion - 16, 16 + stroke % 64, 16);
        ++stroke;
        locked(tool, [&](MatchingBase& t) { t.setTeachRegion(VantixQt::QRegionToVantixRegionPtr(region)); });
        QImage preview;
        locked(tool, [&](MatchingBase& t) { preview = overlay.update(t.previewTemplateEdges(), region.boundingRect()); });
        if (withView) {
            view.setOverlayImage(std::move(preview));
            benchmark::DoNotOptimize(view.overlayImage().constBits());
        } else {
            benchmark::DoNotOptimize(preview.constBits());
        }
    }
}

void copyCase(benchmark::State& state)
{
    const ImagePtr source = cameraImage(Vantix::PixelType_RGB8);
    std::vector<std::uint8_t> target(source->getBufferSize());
    std::memset(target.data(), 1, target.size());
    for (auto _ : state) {
        std::memcpy(target.data(), source->getConstBuffer(), target.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK_CAPTURE(previewCase, view, true)->Name("Preview/20MP")->Unit(benchmark::kMillisecond);
BENCHMARK(copyCase)->Name("Copy/20MP")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(previewCase, noView, false)->Name("PreviewWithoutView/20MP")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}
