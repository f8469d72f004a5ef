// Source/<type>: 5-megapixel images pushed through a DPImageSource until the surface has
// received each one. Convert/<type>: the same conversion to BGRa8, done bare into a reused buffer.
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

#include <vector>

using namespace Vantix::DataProcessing;
using ImagePtr = Utils::COWPtr<Core::IImage>;

namespace {

int const Width = 2592;
int const Height = 1944;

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

void Convert(benchmark::State& state, Vantix::EPixelType type)
{
    ImagePtr const image = makeImage(type);
    ImagePtr const& source = image;
    size_t padding = 0;
    void const* buffer = source->getConstBuffer(padding);
    std::vector<uchar> out(size_t(Width) * Height * 4);
    Vantix::CImageFormatConverter converter;
    for (auto _ : state)
    {
        converter.SetOutputPixelFormat(Vantix::PixelType_BGRa8);
        converter.SetOutputPaddingX(0);
        converter.Convert(out.data(), out.size(), buffer, source->getBufferSize(), source->getPixelType(), Width,
                          Height, padding, Vantix::ImageOrientation_TopDown);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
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
    for (auto _ : state)
    {
        int const before = surface.received;
        item.updateDpImage(image);
        while (surface.received == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

// Source/<type>: at the item's default size (320 x 240); Source/<type>/FullSize: at the image's size,
// every pixel converted straight into the frame. The names are stringised as written.
// clang-format off
BENCHMARK_CAPTURE(Source, Mono8, Vantix::PixelType_Mono8, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Source, Mono8/FullSize, Vantix::PixelType_Mono8, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Convert, Mono8, Vantix::PixelType_Mono8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Source, RGB8, Vantix::PixelType_RGB8, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Source, RGB8/FullSize, Vantix::PixelType_RGB8, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Convert, RGB8, Vantix::PixelType_RGB8)->Unit(benchmark::kMillisecond)->UseRealTime();
// clang-format on

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
