// The teach-state evaluation after one brush stroke on a 20-megapixel teach image whose selection has
// about 20,000 runs: Evaluate/20000 (the selection converted and sent to the tool under its lock, then
// the dirty and taught queries) beside Convert/20000 (the conversion of the same selection alone).
#include <vantixlumettroveeditor_base/vantixqt.h>
#include <vantixlumettrove/colorclassifier.h>

#include <vantixbase/pixeltype.h>
#include <vantixdataprocessingcore/bufferprovider.h>

#include <benchmark/benchmark.h>

#include <QRegion>

#include <malloc.h>

#include <cstring>
#include <memory>

using namespace Plugin::VantixLumetTrove;
using Vantix::DataProcessing::Core::HeapBufferProvider;
using Vantix::DataProcessing::Core::Image;
using Vantix::DataProcessing::Threading::RecursiveMutex;

namespace
{
constexpr std::uint32_t kWidth = 5472;
constexpr std::uint32_t kHeight = 3655;

// Six tall ellipses side by side: about 20,000 runs, several per row.
QRegion teachSelection()
{
    QRegion region;
    for (int i = 0; i < 6; ++i)
        region += QRegion(QRect(40 + i * 900, 100, 800, 3380), QRegion::Ellipse);
    return region;
}

long long runsOf(const QRegion& region)
{
    long long runs = 0;
    for (const QRect& rect : region)
        runs += rect.height();
    return runs;
}

struct Fixture
{
    Fixture()
    {
        // Buffers of a few hundred kilobytes come and go every iteration: keep them on the heap, so
        // that neither case pays for the allocator handing memory back to the system and faulting
        // it in again, which would measure the allocator's trimming instead of the work.
        mallopt(M_MMAP_THRESHOLD, 64 << 20);
        mallopt(M_TRIM_THRESHOLD, 256 << 20);
        TeachInputs::ImagePtr image(
            new Image(Vantix::PixelType_RGB8, kWidth, kHeight, 0, HeapBufferProvider::create(), std::make_shared<RecursiveMutex>()));
        std::memset(image->getBuffer(), 0x5a, image->getBufferSize());
        const QRegion taught = teachSelection();
        // The stroke: a round pen dab between two of the ellipses, added to the taught selection.
        stroke = taught + QRegion(QRect(850, 1700, 40, 40), QRegion::Ellipse);

        auto lock = tool.getLock();
        lock->lock();
        tool.setTeachImage(image);
        tool.setTeachRegion(VantixQt::QRegionToVantixRegionPtr(taught));
        const std::shared_ptr<TrainData> training = tool.trainData();
        lock->unlock();
        const auto result = training->trainingFunction()(*training);
        lock->lock();
        tool.handleTrainingResult(result);
        lock->unlock();
    }
    ColorClassifier tool;
    QRegion stroke;
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void Convert(benchmark::State& state)
{
    Fixture& f = fixture();
    // The previous result lives until the next is made, as the tool keeps the region it was sent,
    // so that both cases meet the allocator alike.
    VantixQt::RegionPtr region;
    for (auto _ : state) {
        region = VantixQt::QRegionToVantixRegionPtr(f.stroke);
        benchmark::DoNotOptimize(region);
    }
    state.counters["runs"] = double(runsOf(f.stroke));
}

void Evaluate(benchmark::State& state)
{
    Fixture& f = fixture();
    auto lock = f.tool.getLock();
    bool dirty = false;
    bool taught = false;
    for (auto _ : state) {
        const auto region = VantixQt::QRegionToVantixRegionPtr(f.stroke);
        lock->lock();
        f.tool.setTeachRegion(region);
        lock->unlock();
        lock->lock();
        dirty = f.tool.anyTeachInputDirty();
        taught = f.tool.isTeached();
        lock->unlock();
        benchmark::DoNotOptimize(dirty);
        benchmark::DoNotOptimize(taught);
    }
    if (!dirty || !taught)
        state.SkipWithError("the stroke should leave the model taught and the inputs dirty");
    f.tool.clearCallLog();
    state.counters["runs"] = double(runsOf(f.stroke));
}
} // namespace

BENCHMARK(Convert)->Name("Convert/20000")->Unit(benchmark::kMicrosecond);
BENCHMARK(Evaluate)->Name("Evaluate/20000")->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
