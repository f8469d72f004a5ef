// Image and region conversion against the bare copy of the same output: each Convert/<type>/<size>
// beside Memcpy/<type>/<size> (the same number of output bytes into a new buffer of that size), and
// Region/<runs> beside SetRects/<runs> (QRegion::setRects of the same rectangles, already merged).
#include <vantixlumettroveeditor_base/vantixqt.h>

#include <vantixbase/pixeltype.h>
#include <vantixdataprocessingcore/threading.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace Vantix;
using Vantix::DataProcessing::Core::HeapBufferProvider;
using Vantix::DataProcessing::Core::IImage;
using Vantix::DataProcessing::Core::Image;
using Vantix::DataProcessing::Core::Region;
using Vantix::DataProcessing::Core::RegionEntry;
using Vantix::DataProcessing::Threading::RecursiveMutex;

namespace
{
struct Size
{
    const char* name;
    std::uint32_t width;
    std::uint32_t height;
};

const Size sizes[] = {{"1MP", 1024, 1024}, {"20MP", 5472, 3655}};

struct Type
{
    const char* name;
    EPixelType type;
};

// One or more types per group of the conversion table.
const Type types[] = {
    {"Mono8", PixelType_Mono8},
    {"Mono8s", PixelType_Mono8s},
    {"Custom_Mono4", PixelType_Custom_Mono4},
    {"Mono12", PixelType_Mono12},
    {"Mono12Packed", PixelType_Mono12Packed},
    {"Mono12p", PixelType_Mono12p},
    {"Mono16", PixelType_Mono16},
    {"BayerRG8", PixelType_BayerRG8},
    {"BayerRG12", PixelType_BayerRG12},
    {"BayerRG12Packed", PixelType_BayerRG12Packed},
    {"BayerRG12p", PixelType_BayerRG12p},
    {"BayerRG16", PixelType_BayerRG16},
    {"YUV422_8_UYVY", PixelType_YUV422_8_UYVY},
    {"Custom_Color16", PixelType_Custom_Color16},
    {"RGB8", PixelType_RGB8},
    {"BGRa8", PixelType_BGRa8},
    {"RGB8_Planar", PixelType_RGB8_Planar},
    {"RGB12", PixelType_RGB12},
    {"RGB16", PixelType_RGB16},
};

VantixQt::ImagePtr makeImage(EPixelType type, std::uint32_t width, std::uint32_t height)
{
    VantixQt::ImagePtr image(
        new Image(type, width, height, 0, HeapBufferProvider::create(), std::make_shared<RecursiveMutex>()));
    IImage& target = *image;
    auto* bytes = static_cast<std::uint8_t*>(target.getBuffer());
    std::uint32_t state = 2463534242u;
    for (std::size_t i = 0; i < target.getBufferSize(); ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes[i] = std::uint8_t(state);
    }
    if (type == PixelType_Mono12 || type == PixelType_BayerRG12 || type == PixelType_RGB12) {
        for (std::size_t i = 1; i < target.getBufferSize(); i += 2)
            bytes[i] &= 0x0F;
    }
    return image;
}

void convert(benchmark::State& state, EPixelType type, Size size)
{
    const VantixQt::ImagePtr image = makeImage(type, size.width, size.height);
    std::size_t bytes = 0;
    for (auto _ : state) {
        QImage result = VantixQt::VantixImageToQImage(image);
        benchmark::DoNotOptimize(result.constBits());
        bytes = std::size_t(result.sizeInBytes());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes));
}

void copy(benchmark::State& state, std::size_t outputBytes)
{
    std::vector<std::uint8_t> source(outputBytes, 0x5A);
    for (auto _ : state) {
        auto* target = static_cast<std::uint8_t*>(std::malloc(outputBytes));
        std::memcpy(target, source.data(), outputBytes);
        benchmark::DoNotOptimize(target);
        benchmark::ClobberMemory();
        std::free(target);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(outputBytes));
}

// 20,000 runs as a tool hands them out: sorted, several per row, no two adjacent rows alike.
std::vector<RegionEntry> regionRuns(int count)
{
    std::vector<RegionEntry> runs;
    for (int row = 0; int(runs.size()) < count; ++row) {
        int column = (row * 7) % 13;
        for (int k = 0; k < 4 && int(runs.size()) < count; ++k) {
            const int length = 5 + (row * 31 + k * 17) % 40;
            runs.emplace_back(column, column + length - 1, row);
            column += length + 3 + (row + k) % 5;
        }
    }
    return runs;
}

void region(benchmark::State& state, int count)
{
    VantixQt::RegionPtr source(new Region(std::make_shared<RecursiveMutex>()));
    source->setEntries(regionRuns(count));
    for (auto _ : state) {
        QRegion result = VantixQt::VantixRegionToQRegion(source);
        benchmark::DoNotOptimize(result.rectCount());
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * count);
}

void setRects(benchmark::State& state, int count)
{
    VantixQt::RegionPtr source(new Region(std::make_shared<RecursiveMutex>()));
    source->setEntries(regionRuns(count));
    const QRegion merged = VantixQt::VantixRegionToQRegion(source);
    const std::vector<QRect> rects(merged.begin(), merged.end());
    for (auto _ : state) {
        QRegion result;
        result.setRects(rects.data(), int(rects.size()));
        benchmark::DoNotOptimize(result.rectCount());
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * count);
}

std::size_t outputBytes(EPixelType type, Size size)
{
    const VantixQt::ImagePtr image = makeImage(type, 4, 2);
    const QImage probe = VantixQt::VantixImageToQImage(image);
    return std::size_t(QImage(int(size.width), int(size.height), probe.format()).sizeInBytes());
}
} // namespace

int main(int argc, char** argv)
{
    for (const Type& type : types) {
        for (const Size& size : sizes) {
            const std::string suffix = std::string(type.name) + "/" + size.name;
            benchmark::RegisterBenchmark(("Convert/" + suffix).c_str(), convert, type.type, size)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
            benchmark::RegisterBenchmark(("Memcpy/" + suffix).c_str(), copy, outputBytes(type.type, size))
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
    benchmark::RegisterBenchmark("Region/20000", region, 20000)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SetRects/20000", setRects, 20000)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
