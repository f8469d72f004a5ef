// Image and region conversion beside their references, in one run, at 1 MP and 20 MP:
// - Convert/<type>/<size>: CImageFormatConverter into a reused buffer, beside Reference/<type>/<size>
//   (the library or loop that does the same conversion, into a reused buffer) where there is one,
//   and Memcpy/<type>/<size> (the same number of output bytes copied into a reused buffer).
//   Convert also runs the reference in every iteration, one before the other in turn, so that the
//   machine's drift hits both alike: counters reference_ms (its mean) and per_reference.
// - ToQImage/<type>/<size>: VantixImageToQImage for the types it fills as RGBX64, beside
//   Memcpy/RGBX64/<type>/<size>.
//   Freed blocks stay in the heap (mallopt below), so that the QImage's buffer is reused memory like
//   every other case's and the figure is the conversion's, not the page faults of a fresh mapping.
// - Region/<runs>/{sorted,shuffled}: VantixRegionToQRegion beside SetRects/<runs> (QRegion::setRects
//   of the merged rectangles).
#include <vantixlumettroveeditor_base/vantixqt.h>

#include <vantixbase/pixeltype.h>
#include <vantixdataprocessingcore/threading.h>
#include <vantixutility/imageformatconverter.h>

#include <benchmark/benchmark.h>
#include <libyuv/convert_argb.h>
#ifdef VANTIX_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace Vantix;
using Vantix::DataProcessing::Core::HeapBufferProvider;
using Vantix::DataProcessing::Core::IImage;
using Vantix::DataProcessing::Core::Image;
using Vantix::DataProcessing::Core::Region;
using Vantix::DataProcessing::Core::RegionEntry;
using Vantix::DataProcessing::Threading::RecursiveMutex;

namespace {
// One image size, passed by value into every image case. The name ends the benchmark's name, so it
// has to differ between entries.
struct Size
{
    const char* name;
    std::uint32_t width;
    std::uint32_t height;
};

// Both widths are even and multiples of four, so lines of the packed 12-bit types end on whole
// pixel pairs and those of YUV 4:1:1 on whole groups of four. The 20MP entry is 5472 x 3655 =
// 20,000,160 pixels. The widths must also differ from each other, because buffersFor tells sizes
// apart by width alone.
const Size sizes[] = {{"1MP", 1024, 1024}, {"20MP", 5472, 3655}};

using u8 = std::uint8_t;
using Reference = std::function<void(const u8* source, u8* target, std::uint32_t width, std::uint32_t height)>;

// Two pixels share three bytes, with the low bits first. The bytes BC 3A 12 give a = 0xBC | 0xA00
// = 0xABC and b = 0x3 | 0x120 = 0x123. The target must hold two bytes per pixel. The loop handles
// pairs, so a last pixel of an odd count would stay unwritten; the even widths in sizes rule that
// out.
void plainUnpack12p(const u8* source, u8* target, std::uint32_t width, std::uint32_t height)
{
    const std::size_t count = std::size_t(width) * height; // lines of even width: one bit stream
    auto* out = reinterpret_cast<std::uint16_t*>(target);
    for (std::size_t i = 0; i < count / 2; ++i)
    {
        const u8* p = source + 3 * i;
        const unsigned int a = p[0] | ((p[1] & 0x0Fu) << 8);
        const unsigned int b = (p[1] >> 4) | (unsigned(p[2]) << 4);
        // Repeating the top four bits at the bottom stretches 12 bits over the full 16-bit range:
        // 0xABC becomes 0xABCA, 0 stays 0 and 0xFFF becomes 0xFFFF. A plain shift would end at
        // 0xFFF0.
        out[2 * i] = std::uint16_t((a << 4) | (a >> 8));
        out[2 * i + 1] = std::uint16_t((b << 4) | (b >> 8));
    }
}

// Here the outer bytes hold the upper eight bits of each pixel and the middle byte both lower
// nibbles, the first pixel's in its low half. The bytes AB 3C 12 give a = 0xAB0 | 0xC = 0xABC and
// b = 0x120 | 0x3 = 0x123. Pairing and scaling are as in plainUnpack12p.
void plainUnpack12Packed(const u8* source, u8* target, std::uint32_t width, std::uint32_t height)
{
    const std::size_t count = std::size_t(width) * height;
    auto* out = reinterpret_cast<std::uint16_t*>(target);
    for (std::size_t i = 0; i < count / 2; ++i)
    {
        const u8* p = source + 3 * i;
        const unsigned int a = (unsigned(p[0]) << 4) | (p[1] & 0x0Fu);
        const unsigned int b = (unsigned(p[2]) << 4) | (p[1] >> 4);
        out[2 * i] = std::uint16_t((a << 4) | (a >> 8));
        out[2 * i + 1] = std::uint16_t((b << 4) | (b >> 8));
    }
}

// One row of the benchmark table. The target selects the path: PixelType_Undefined leads to
// toQImage, any other value to convert. An empty reference means that no Reference case is
// registered and that convert times the conversion alone.
struct Type
{
    const char* name;
    EPixelType type;
    EPixelType target; // Undefined: through VantixImageToQImage
    Reference reference;
};

// A source type may appear twice, as Mono12 and Mono12p do, but only once with a target other than
// Undefined: buffersFor does not compare targets and would hand out a buffer sized for the other
// one.
std::vector<Type> types()
{
    std::vector<Type> list = {
        {"RGB8", PixelType_RGB8, PixelType_BGRa8,
         [](const u8* s, u8* t, std::uint32_t w, std::uint32_t h) {
             // libyuv names formats by their little-endian word, not by byte order in memory: RAW
             // is R, G, B in memory, RGB24 is B, G, R, and ARGB is B, G, R, A, which is the layout
             // of BGRa8.
             libyuv::RAWToARGB(s, int(w) * 3, t, int(w) * 4, int(w), int(h));
         }},
        {"BGR8", PixelType_BGR8, PixelType_BGRa8,
         [](const u8* s, u8* t, std::uint32_t w, std::uint32_t h) {
             libyuv::RGB24ToARGB(s, int(w) * 3, t, int(w) * 4, int(w), int(h));
         }},
        {"YUV422_8_UYVY", PixelType_YUV422_8_UYVY, PixelType_BGRa8,
         [](const u8* s, u8* t, std::uint32_t w, std::uint32_t h) {
             libyuv::UYVYToARGB(s, int(w) * 2, t, int(w) * 4, int(w), int(h));
         }},
        {"Mono8", PixelType_Mono8, PixelType_BGRa8,
         [](const u8* s, u8* t, std::uint32_t w, std::uint32_t h) {
             // J400 is full-range grey, so a value is copied to B, G and R unchanged. The I400
             // variant would stretch video-range luma and do different work.
             libyuv::J400ToARGB(s, int(w), t, int(w) * 4, int(w), int(h));
         }},
#ifdef VANTIX_BENCH_OPENCV
        {"BayerRG8", PixelType_BayerRG8, PixelType_BGRa8,
         [](const u8* s, u8* t, std::uint32_t w, std::uint32_t h) {
             const cv::Mat in(int(h), int(w), CV_8UC1, const_cast<u8*>(s));
             // The Mat wraps the caller's buffer. cvtColor allocates only when size or type of the
             // output do not fit, so with CV_8UC4 at the same size it writes straight into t.
             cv::Mat out(int(h), int(w), CV_8UC4, t);
             // OpenCV names a Bayer pattern after the second row's second and third pixels, so the
             // pattern that begins with R, G is its BayerBG.
             cv::cvtColor(in, out, cv::COLOR_BayerBG2BGRA);
         }},
#else
        {"BayerRG8", PixelType_BayerRG8, PixelType_BGRa8, {}},
#endif
        {"Mono12p", PixelType_Mono12p, PixelType_Mono16, plainUnpack12p},
        {"Mono12Packed", PixelType_Mono12Packed, PixelType_Mono16, plainUnpack12Packed},
        // The other paths of the same groups, beside the copy alone.
        {"RGBa8", PixelType_RGBa8, PixelType_BGRa8, {}},
        {"RGB8_Planar", PixelType_RGB8_Planar, PixelType_BGRa8, {}},
        {"YUV422_8", PixelType_YUV422_8, PixelType_BGRa8, {}},
        {"YUV411_8_UYYVYY", PixelType_YUV411_8_UYYVYY, PixelType_BGRa8, {}},
        {"YUV8_UYV", PixelType_YUV8_UYV, PixelType_BGRa8, {}},
        {"BayerGB8", PixelType_BayerGB8, PixelType_BGRa8, {}},
        {"BayerRG12p", PixelType_BayerRG12p, PixelType_BGRa8, {}},
        {"BayerRG16", PixelType_BayerRG16, PixelType_BGRa8, {}},
        {"Mono8s", PixelType_Mono8s, PixelType_Mono8, {}},
        {"Custom_Mono4", PixelType_Custom_Mono4, PixelType_Mono8, {}},
        {"Mono10p", PixelType_Mono10p, PixelType_Mono16, {}},
        {"Mono10Packed", PixelType_Mono10Packed, PixelType_Mono16, {}},
        {"Mono12", PixelType_Mono12, PixelType_Mono16, {}},
        // VantixImageToQImage into RGBX64.
        {"Mono10", PixelType_Mono10, PixelType_Undefined, {}},
        {"Mono12", PixelType_Mono12, PixelType_Undefined, {}},
        {"Mono16", PixelType_Mono16, PixelType_Undefined, {}},
        {"Mono12p", PixelType_Mono12p, PixelType_Undefined, {}},
        {"RGB16", PixelType_RGB16, PixelType_Undefined, {}},
    };
    return list;
}

// Fills the image with a fixed-seed xorshift sequence, so every run converts the same noise and no
// conversion gains from uniform content. Writing every byte also maps the pages before any timing
// starts.
VantixQt::ImagePtr makeImage(EPixelType type, std::uint32_t width, std::uint32_t height)
{
    VantixQt::ImagePtr image(
        new Image(type, width, height, 0, HeapBufferProvider::create(), std::make_shared<RecursiveMutex>()));
    IImage& target = *image;
    auto* bytes = static_cast<u8*>(target.getBuffer());
    std::uint32_t state = 2463534242u;
    for (std::size_t i = 0; i < target.getBufferSize(); ++i)
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes[i] = u8(state);
    }
    // Only the unpacked 10 and 12-bit types need their unused upper bits cleared; all other types
    // keep the random bytes as they are.
    const unsigned int bits = type == PixelType_Mono10 ? 10 : type == PixelType_Mono12 ? 12 : 16;
    if (bits < 16)
    {
        // Samples are little-endian 16-bit words, so the odd bytes are the high ones. For Mono10
        // the mask is (1 << 2) - 1 = 0x03, which limits samples to 1023; for Mono12 it is 0x0F,
        // which limits them to 4095.
        for (std::size_t i = 1; i < target.getBufferSize(); i += 2)
            bytes[i] &= u8((1u << (bits - 8)) - 1u);
    }
    return image;
}

// Output size of one conversion, used both for the target buffer and for the Memcpy case, so that
// the copy moves as many bytes as the conversion writes.
std::size_t targetBytes(const Type& type, Size size)
{
    if (type.target == PixelType_Undefined)
        return std::size_t(size.width) * size.height * 8; // RGBX64
    CImageFormatConverter converter;
    converter.SetOutputPixelFormat(type.target);
    return converter.GetBufferSizeForConversion(size.width, size.height);
}

// The conversion and its reference read the same source and write the same target, so that both
// meet the same pages: the last type and size asked for are kept.
struct Buffers
{
    EPixelType type = PixelType_Undefined;
    std::uint32_t width = 0;
    VantixQt::ImagePtr image;
    std::vector<u8> target;
};

// The reference returned points to one static object, whose contents are replaced by the next call
// with another type or width. A benchmark may hold it through its loop because nothing else calls
// this function meanwhile.
Buffers& buffersFor(const Type& type, Size size)
{
    static Buffers buffers;
    if (buffers.type != type.type || buffers.width != size.width || !buffers.image)
    {
        // The old image and target are released before the new ones are allocated, so two 20 MP
        // sets never exist together.
        buffers.image = VantixQt::ImagePtr();
        buffers.target = std::vector<u8>();
        buffers.image = makeImage(type.type, size.width, size.height);
        // Filling with a value touches every page of the target, so the first timed pass does not
        // pay for page faults.
        buffers.target.assign(targetBytes(type, size), 1);
        buffers.type = type.type;
        buffers.width = size.width;
    }
    return buffers;
}

// Times the conversion by hand, since an iteration may also contain a reference run that must not
// count. Only the seconds given to SetIterationTime enter the reported time; converter setup and
// buffer creation lie outside the loop.
void convert(benchmark::State& state, const Type& type, Size size)
{
    using Clock = std::chrono::steady_clock;
    Buffers& buffers = buffersFor(type, size);
    const VantixQt::ImagePtr& image = buffers.image;
    const auto* source = static_cast<const u8*>(image->getConstBuffer());
    CImageFormatConverter converter;
    converter.SetOutputPixelFormat(type.target);
    std::vector<u8>& target = buffers.target;
    const auto run = [&] {
        const Clock::time_point start = Clock::now();
        converter.Convert(target.data(), target.size(), image->getConstBuffer(), image->getBufferSize(), type.type,
                          size.width, size.height, 0, ImageOrientation_TopDown);
        // These two calls make the compiler treat the target as read, so the writes cannot be
        // dropped or moved past the second clock reading.
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    const auto runReference = [&] {
        const Clock::time_point start = Clock::now();
        type.reference(source, target.data(), size.width, size.height);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    double total = 0, referenceTotal = 0;
    bool referenceFirst = false;
    for (auto _ : state)
    {
        double seconds = 0;
        if (!type.reference)
        {
            seconds = run();
        }
        else if (referenceFirst)
        {
            referenceTotal += runReference();
            seconds = run();
        }
        else
        {
            seconds = run();
            referenceTotal += runReference();
        }
        // Whichever runs second finds caches warmed by the first, so the order flips each
        // iteration and the advantage is shared.
        referenceFirst = !referenceFirst;
        total += seconds;
        state.SetIterationTime(seconds);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(target.size()));
    if (type.reference && referenceTotal > 0)
    {
        // With 10 iterations, 0.05 s of reference and 0.08 s of conversion in total, reference_ms
        // is 5 and per_reference is 1.6.
        state.counters["reference_ms"] = 1000 * referenceTotal / double(state.iterations());
        state.counters["per_reference"] = total / referenceTotal;
    }
}

// Must be registered only for types with a reference, since calling an empty std::function throws.
void reference(benchmark::State& state, const Type& type, Size size)
{
    Buffers& buffers = buffersFor(type, size);
    const VantixQt::ImagePtr& image = buffers.image;
    std::vector<u8>& target = buffers.target;
    const auto* source = static_cast<const u8*>(image->getConstBuffer());
    for (auto _ : state)
    {
        type.reference(source, target.data(), size.width, size.height);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(target.size()));
}

// The QImage is created and destroyed inside the loop, so its allocation is part of the figure.
void toQImage(benchmark::State& state, const Type& type, Size size)
{
    const VantixQt::ImagePtr image = makeImage(type.type, size.width, size.height);
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        QImage result = VantixQt::VantixImageToQImage(image);
        benchmark::DoNotOptimize(result.constBits());
        bytes = std::size_t(result.sizeInBytes());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes));
}

void copy(benchmark::State& state, std::size_t outputBytes)
{
    const std::vector<u8> source(outputBytes, 0x5A);
    std::vector<u8> target(outputBytes, 1);
    for (auto _ : state)
    {
        std::memcpy(target.data(), source.data(), outputBytes);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(outputBytes));
}

// Runs as a tool hands them out: sorted, several per row, no two adjacent rows alike.
std::vector<RegionEntry> regionRuns(int count, bool shuffled)
{
    std::vector<RegionEntry> runs;
    for (int row = 0; int(runs.size()) < count; ++row)
    {
        int column = (row * 7) % 13;
        for (int k = 0; k < 4 && int(runs.size()) < count; ++k)
        {
            // Lengths run from 5 to 44 and gaps from 3 to 7 columns, so runs in a row never touch.
            // Row 0 starts with columns 0 to 4, then 8 to 29, then 34 to 72; the end column is
            // inclusive.
            const int length = 5 + (row * 31 + k * 17) % 40;
            runs.emplace_back(column, column + length - 1, row);
            column += length + 3 + (row + k) % 5;
        }
    }
    if (shuffled)
        std::shuffle(runs.begin(), runs.end(), std::mt19937(4711));
    return runs;
}

void region(benchmark::State& state, int count, bool shuffled)
{
    VantixQt::RegionPtr source(new Region(std::make_shared<RecursiveMutex>()));
    source->setEntries(regionRuns(count, shuffled));
    for (auto _ : state)
    {
        QRegion result = VantixQt::VantixRegionToQRegion(source);
        benchmark::DoNotOptimize(result.rectCount());
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * count);
}

// QRegion::setRects requires sorted, non-overlapping rectangles in bands, so they are taken from a
// finished QRegion. Items are counted in source runs, not rectangles, to keep the rate comparable
// with region.
void setRects(benchmark::State& state, int count)
{
    VantixQt::RegionPtr source(new Region(std::make_shared<RecursiveMutex>()));
    source->setEntries(regionRuns(count, false));
    const QRegion merged = VantixQt::VantixRegionToQRegion(source);
    const std::vector<QRect> rects(merged.begin(), merged.end());
    for (auto _ : state)
    {
        QRegion result;
        result.setRects(rects.data(), int(rects.size()));
        benchmark::DoNotOptimize(result.rectCount());
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * count);
}
} // namespace

int main(int argc, char** argv)
{
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
#ifdef VANTIX_BENCH_OPENCV
    // The other references run on one thread, so OpenCV is held to one as well.
    cv::setNumThreads(1);
#endif
    static const std::vector<Type> list = types();
    for (const Type& type : list)
    {
        for (const Size& size : sizes)
        {
            const std::string suffix = std::string(type.name) + "/" + size.name;
            if (type.target == PixelType_Undefined)
            {
                benchmark::RegisterBenchmark(("ToQImage/" + suffix).c_str(), toQImage, type, size)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
            }
            else
            {
                benchmark::RegisterBenchmark(("Convert/" + suffix).c_str(), convert, type, size)
                    ->Unit(benchmark::kMillisecond)
                    ->UseManualTime();
                if (type.reference)
                    benchmark::RegisterBenchmark(("Reference/" + suffix).c_str(), reference, type, size)
                        ->Unit(benchmark::kMillisecond)
                        ->UseRealTime();
            }
            // Mono12 and Mono12p are listed for both paths with different output sizes; the longer
            // prefix keeps their copy cases apart.
            const std::string copyName = type.target == PixelType_Undefined ? "Memcpy/RGBX64/" : "Memcpy/";
            benchmark::RegisterBenchmark((copyName + suffix).c_str(), copy, targetBytes(type, size))
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
    for (const int count : {20000, 200000})
    {
        const std::string runs = std::to_string(count);
        benchmark::RegisterBenchmark(("Region/" + runs + "/sorted").c_str(), region, count, false)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Region/" + runs + "/shuffled").c_str(), region, count, true)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("SetRects/" + runs).c_str(), setRects, count)->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
