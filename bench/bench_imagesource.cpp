// Source/<type>: 5-megapixel images pushed through a DPImageSource until the surface has
// received each one. Convert/<type>: the same conversion to BGRa8, done bare into a reused buffer.
// Each case also runs its type's reference in every iteration, one before the other in turn, so
// that the machine's drift hits both alike: the best known way to do the same conversion into a
// reused buffer, giving the same bytes (checked before the run): libyuv for Mono8 and RGB8, for the
// deeper types a plain loop compiled as the converter is. Counters reference_ms (its mean) and
// per_reference (the case's time over it).
#include <vantixdataprocessinggui/qml/dpimagesource.h>

#include <vantixbase/pixeltype.h>
#include <vantixdataprocessingcore/bufferprovider.h>
#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/threading.h>
#include <vantixutility/imageformatconverter.h>

#include <QAbstractVideoSurface>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QVideoSurfaceFormat>

#include <benchmark/benchmark.h>
#include <libyuv/convert_argb.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using namespace Vantix::DataProcessing;
using ImagePtr = Utils::COWPtr<Core::IImage>;

namespace {

int const Width = 2592;
int const Height = 1944;
size_t const Pixels = size_t(Width) * Height;

class CountingSurface : public QAbstractVideoSurface
{
public:
    int received = 0;
    QList<QVideoFrame::PixelFormat> supportedPixelFormats(QAbstractVideoBuffer::HandleType) const override
    {
        return {QVideoFrame::Format_ARGB32};
    }
    bool present(QVideoFrame const&) override
    {
        ++received;
        return true;
    }
};

ImagePtr makeImage(Vantix::EPixelType type)
{
    ImagePtr image(new Core::Image(type, Width, Height, 0, Core::HeapBufferProvider::create(),
                                   std::make_shared<Threading::RecursiveMutex>()));
    size_t padding = 0;
    auto* buffer = static_cast<uchar*>(image->getBuffer(padding));
    for (size_t i = 0; i < image->getBufferSize(); ++i)
        buffer[i] = uchar(i * 7 + (i >> 12));
    return image;
}

// A 16-bit value rounded to the nearest 8-bit one, round(v / 257).
inline std::uint32_t nearest8(std::uint32_t v)
{
    std::uint32_t const t = v + 128u;
    return (t - (t >> 8)) >> 8;
}

// Grey values of Bits bits, scaled to 16 bits by repeating their top bits, into BGRa8.
template <unsigned int Bits>
__attribute__((target_clones("avx2", "default"))) void greyToBGRa(std::uint16_t const* __restrict in, std::size_t count,
                                                                  std::uint32_t* __restrict out)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        std::uint32_t v = in[i] & ((1u << Bits) - 1u);
        if (Bits < 16)
            v = (v << (16 - Bits)) | (v >> (2 * Bits - 16));
        out[i] = 0xFF000000u | nearest8(v) * 0x010101u;
    }
}

__attribute__((target_clones("avx2", "default"))) void rgb16ToBGRa(std::uint16_t const* __restrict in,
                                                                   std::size_t count, std::uint32_t* __restrict out)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        std::uint16_t const* p = in + 3 * i;
        out[i] = 0xFF000000u | (nearest8(p[0]) << 16) | (nearest8(p[1]) << 8) | nearest8(p[2]);
    }
}

// A whole image into BGRa8.
using Reference = void (*)(uchar const* in, std::uint32_t* out);

Reference referenceFor(Vantix::EPixelType type)
{
    switch (type)
    {
    case Vantix::PixelType_Mono8:
        return [](uchar const* in, std::uint32_t* out) {
            libyuv::J400ToARGB(in, Width, reinterpret_cast<uint8_t*>(out), Width * 4, Width, Height);
        };
    case Vantix::PixelType_RGB8:
        return [](uchar const* in, std::uint32_t* out) {
            libyuv::RAWToARGB(in, Width * 3, reinterpret_cast<uint8_t*>(out), Width * 4, Width, Height);
        };
    case Vantix::PixelType_Mono12:
        return [](uchar const* in, std::uint32_t* out) {
            greyToBGRa<12>(reinterpret_cast<std::uint16_t const*>(in), Pixels, out);
        };
    case Vantix::PixelType_Mono16:
        return [](uchar const* in, std::uint32_t* out) {
            greyToBGRa<16>(reinterpret_cast<std::uint16_t const*>(in), Pixels, out);
        };
    case Vantix::PixelType_RGB16:
        return [](uchar const* in, std::uint32_t* out) {
            rgb16ToBGRa(reinterpret_cast<std::uint16_t const*>(in), Pixels, out);
        };
    default:
        return nullptr;
    }
}

// The reference of a type, if it has one, run in the iterations of a case beside it.
class ReferenceRun
{
public:
    using Clock = std::chrono::steady_clock;

    ReferenceRun(benchmark::State& state, ImagePtr const& image)
        : m_state(state)
        , m_reference(referenceFor(image->getPixelType()))
        , m_out(m_reference ? Pixels : 0)
    {
        ImagePtr const& source = image;
        m_in = static_cast<uchar const*>(source->getConstBuffer());
        if (!m_reference)
            return;
        // The same bytes as the converter's.
        std::vector<uchar> converted(Pixels * 4);
        Vantix::CImageFormatConverter converter;
        converter.SetOutputPixelFormat(Vantix::PixelType_BGRa8);
        converter.Convert(converted.data(), converted.size(), m_in, source->getBufferSize(), source->getPixelType(),
                          Width, Height, 0, Vantix::ImageOrientation_TopDown);
        run();
        if (std::memcmp(converted.data(), m_out.data(), converted.size()) != 0)
            m_state.SkipWithError("The reference gives other bytes than the converter.");
        m_total = 0;
    }

    // Runs the case's timed part with the reference before or after it, in turn.
    template <typename Case>
    double around(Case const& timedCase)
    {
        if (m_reference && m_first)
            run();
        double const seconds = timedCase();
        if (m_reference && !m_first)
            run();
        m_first = !m_first;
        m_caseTotal += seconds;
        return seconds;
    }

    ~ReferenceRun()
    {
        if (!m_reference || m_total <= 0 || m_state.iterations() == 0)
            return;
        m_state.counters["reference_ms"] = 1000 * m_total / double(m_state.iterations());
        m_state.counters["per_reference"] = m_caseTotal / m_total;
    }

private:
    void run()
    {
        Clock::time_point const start = Clock::now();
        m_reference(m_in, m_out.data());
        benchmark::DoNotOptimize(m_out.data());
        benchmark::ClobberMemory();
        m_total += std::chrono::duration<double>(Clock::now() - start).count();
    }

    benchmark::State& m_state;
    Reference const m_reference;
    uchar const* m_in = nullptr;
    std::vector<std::uint32_t> m_out;
    bool m_first = false;
    double m_total = 0;
    double m_caseTotal = 0;
};

template <typename Work>
double secondsOf(Work const& work)
{
    ReferenceRun::Clock::time_point const start = ReferenceRun::Clock::now();
    work();
    return std::chrono::duration<double>(ReferenceRun::Clock::now() - start).count();
}

void Convert(benchmark::State& state, Vantix::EPixelType type)
{
    ImagePtr const image = makeImage(type);
    ImagePtr const& source = image;
    size_t padding = 0;
    void const* buffer = source->getConstBuffer(padding);
    std::vector<uchar> out(size_t(Width) * Height * 4);
    Vantix::CImageFormatConverter converter;
    ReferenceRun reference(state, image);
    for (auto _ : state)
    {
        state.SetIterationTime(reference.around([&] {
            return secondsOf([&] {
                converter.SetOutputPixelFormat(Vantix::PixelType_BGRa8);
                converter.SetOutputPaddingX(0);
                converter.Convert(out.data(), out.size(), buffer, source->getBufferSize(), source->getPixelType(),
                                  Width, Height, padding, Vantix::ImageOrientation_TopDown);
                benchmark::DoNotOptimize(out.data());
                benchmark::ClobberMemory();
            });
        }));
    }
    state.SetItemsProcessed(state.iterations());
}

void Source(benchmark::State& state, Vantix::EPixelType type, bool fullSize)
{
    ImagePtr const image = makeImage(type);
    Vantix_DataProcessingGui_QmlDPImageSource item;
    CountingSurface surface;
    if (fullSize)
        item.setSize(QSize(Width, Height));
    item.setVideoSurface(&surface);
    ReferenceRun reference(state, image);
    for (auto _ : state)
    {
        state.SetIterationTime(reference.around([&] {
            return secondsOf([&] {
                int const before = surface.received;
                item.updateDpImage(image);
                while (surface.received == before)
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            });
        }));
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Source/<type>: at the item's default size (320 x 240); Source/<type>/FullSize: at the image's
    // size, every pixel converted straight into the frame.
    struct Type
    {
        char const* name;
        Vantix::EPixelType type;
    };
    for (Type const& t : {Type{"Mono8", Vantix::PixelType_Mono8}, Type{"RGB8", Vantix::PixelType_RGB8},
                          Type{"Mono12", Vantix::PixelType_Mono12}, Type{"Mono16", Vantix::PixelType_Mono16},
                          Type{"RGB16", Vantix::PixelType_RGB16}})
    {
        std::string const name = t.name;
        benchmark::RegisterBenchmark(("Source/" + name).c_str(), Source, t.type, false)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
        benchmark::RegisterBenchmark(("Source/" + name + "/FullSize").c_str(), Source, t.type, true)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
        benchmark::RegisterBenchmark(("Convert/" + name).c_str(), Convert, t.type)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
