#include "vantixqt.h"

#include <vantixbase/pixeltype.h>
#include <vantixdataprocessingcore/threading.h>
#include <vantixutility/imageformatconverter.h>

#include <gcbase/exceptions.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace VantixQt
{
using Vantix::EPixelType;
using Vantix::DataProcessing::Core::HeapBufferProvider;
using Vantix::DataProcessing::Core::IBufferProvider;
using Vantix::DataProcessing::Core::IImage;
using Vantix::DataProcessing::Core::Image;
using Vantix::DataProcessing::Core::Region;
using Vantix::DataProcessing::Core::RegionEntry;
using Vantix::DataProcessing::Threading::RecursiveMutex;

namespace
{
[[noreturn]] void unknownImageFormat(unsigned int line)
{
    throw GenICam::RuntimeException("unknown image format", "vantixqt", line);
}

EPixelType normalisedType(EPixelType type)
{
    using namespace Vantix;
    switch (type) {
    case PixelType_Mono8s: case PixelType_Custom_Mono1: case PixelType_Custom_Mono2: case PixelType_Custom_Mono4:
        return PixelType_Mono8;
    case PixelType_Mono10: case PixelType_Mono10Packed: case PixelType_Mono10p: case PixelType_Mono12:
    case PixelType_Mono12Packed: case PixelType_Mono12p:
        return PixelType_Mono16;
    case PixelType_RGB10: case PixelType_BGR10: case PixelType_RGB12: case PixelType_BGR12: case PixelType_RGB16_Planar:
        return PixelType_RGB16;
    case PixelType_YUV411_8_UYYVYY: case PixelType_YUV422_8_UYVY: case PixelType_YUV8_UYV: case PixelType_YUV422_8:
    case PixelType_Custom_Color12: case PixelType_Custom_Color16: case PixelType_Custom_Color24:
        return PixelType_RGB8_Planar;
    default:
        return IsBayer(type) ? PixelType_RGB8_Planar : PixelType_Undefined;
    }
}

// Bytes from one line to the next; a stride past size_t saturates, so that only the first line fits.
std::size_t strideOf(std::size_t lineBytes, std::size_t padding)
{
    std::size_t stride;
    return __builtin_add_overflow(lineBytes, padding, &stride) ? SIZE_MAX : stride;
}

// Number of whole lines of `lineBytes` bytes, `stride` apart, that a buffer of `size` bytes holds.
std::uint32_t wholeLines(std::size_t size, std::size_t lineBytes, std::size_t stride, std::uint32_t height)
{
    if (size < lineBytes || stride == 0)
        return 0;
    return std::uint32_t(std::min<std::size_t>(height, (size - lineBytes) / stride + 1));
}

// 16-bit grey or RGB lines into an RGBX64 QImage; the fourth channel is opaque. With a row conversion
// each source line is first converted on its own into a line of that type (in cache, no second image).
template <int Channels>
void fillRgbx64(const IImage& source, QImage& target, EPixelType rowConversion)
{
    const std::uint32_t width = source.getWidth();
    const EPixelType sourceType = source.getPixelType();
    const std::size_t lineBytes = std::size_t(width) * 2 * Channels;
    const bool convertRows = rowConversion != Vantix::PixelType_Undefined;
    const std::size_t rowBytes = convertRows ? Vantix::ComputeStride(width, sourceType) : lineBytes;
    const std::size_t stride = strideOf(rowBytes, source.getPaddingX());
    const auto* buffer = static_cast<const std::uint8_t*>(source.getConstBuffer());
    const std::uint32_t lines = wholeLines(source.getBufferSize(), rowBytes, stride, source.getHeight());
    Vantix::CImageFormatConverter converter;
    converter.SetOutputPixelFormat(convertRows ? rowConversion : Vantix::PixelType_Mono16);
    std::vector<quint16> values(std::size_t(width) * Channels);
    for (std::uint32_t y = 0; y < lines; ++y) {
        const std::uint8_t* row = buffer + stride * y;
        if (convertRows)
            converter.Convert(values.data(), lineBytes, row, rowBytes, sourceType, width, 1, 0,
                              Vantix::ImageOrientation_TopDown);
        else
            std::memcpy(values.data(), row, lineBytes); // any padding, odd ones included
        auto* out = reinterpret_cast<quint16*>(target.scanLine(int(y)));
        const quint16* v = values.data();
        for (std::size_t x = 0; x < width; ++x) {
            out[4 * x] = v[Channels * x];
            out[4 * x + 1] = v[Channels * x + (Channels == 3 ? 1 : 0)];
            out[4 * x + 2] = v[Channels * x + (Channels == 3 ? 2 : 0)];
            out[4 * x + 3] = 0xFFFF;
        }
    }
    for (std::uint32_t y = lines; y < source.getHeight(); ++y)
        std::memset(target.scanLine(int(y)), 0, std::size_t(target.bytesPerLine()));
}
} // namespace

QRegion VantixRegionToQRegion(const RegionPtr& region)
{
    const Vantix::DataProcessing::Core::IRegion* source = region.get();
    if (!source)
        return QRegion();
    std::vector<RegionEntry> runs = source->getEntries();
    runs.erase(std::remove_if(runs.begin(), runs.end(),
                              [](const RegionEntry& run) { return run.endColumn < run.startColumn; }),
               runs.end());
    if (runs.empty())
        return QRegion();

    const auto byRowThenColumn = [](const RegionEntry& a, const RegionEntry& b) {
        return a.row != b.row ? a.row < b.row : a.startColumn < b.startColumn;
    };
    if (!std::is_sorted(runs.begin(), runs.end(), byRowThenColumn))
        std::sort(runs.begin(), runs.end(), byRowThenColumn);

    // Merge the runs of each row that overlap or touch: one span per row and gap.
    std::size_t count = 0;
    for (std::size_t i = 1; i < runs.size(); ++i) {
        RegionEntry& last = runs[count];
        const RegionEntry& run = runs[i];
        if (run.row == last.row && std::int64_t(run.startColumn) <= std::int64_t(last.endColumn) + 1)
            last.endColumn = std::max(last.endColumn, run.endColumn);
        else
            runs[++count] = run;
    }
    runs.resize(count + 1);

    // Banded rectangles, as Qt keeps them: adjacent rows with the same spans form one band.
    std::vector<QRect> rects;
    rects.reserve(runs.size());
    std::size_t bandStart = 0; // first rect of the current band
    std::size_t rowStart = 0;
    while (rowStart < runs.size()) {
        std::size_t rowEnd = rowStart;
        while (rowEnd < runs.size() && runs[rowEnd].row == runs[rowStart].row)
            ++rowEnd;
        const int row = runs[rowStart].row;
        const std::size_t spans = rowEnd - rowStart;
        bool extends = bandStart < rects.size() && rects.size() - bandStart == spans &&
                       std::int64_t(rects[bandStart].bottom()) + 1 == row;
        for (std::size_t k = 0; extends && k < spans; ++k) {
            const QRect& r = rects[bandStart + k];
            extends = r.left() == runs[rowStart + k].startColumn && r.right() == runs[rowStart + k].endColumn;
        }
        if (extends) {
            for (std::size_t k = bandStart; k < rects.size(); ++k)
                rects[k].setBottom(row);
        } else {
            bandStart = rects.size();
            for (std::size_t k = rowStart; k < rowEnd; ++k)
                rects.emplace_back(QPoint(runs[k].startColumn, row), QPoint(runs[k].endColumn, row));
        }
        rowStart = rowEnd;
    }

    QRegion result;
    result.setRects(rects.data(), int(rects.size()));
    return result;
}

RegionPtr QRegionToVantixRegionPtr(const QRegion& region)
{
    // Rows counted in 64 bits: a rectangle may reach either end of the int range.
    std::size_t count = 0;
    for (const QRect& rect : region)
        count += std::size_t(std::int64_t(rect.bottom()) - std::int64_t(rect.top()) + 1);
    std::vector<RegionEntry> runs;
    runs.reserve(count);
    for (const QRect& rect : region) {
        for (std::int64_t row = rect.top(); row <= std::int64_t(rect.bottom()); ++row)
            runs.emplace_back(rect.left(), rect.right(), int(row));
    }
    RegionPtr result(new Region(std::make_shared<RecursiveMutex>()));
    result->setEntries(runs);
    return result;
}

QImage VantixImageToQImage(const ImagePtr& image)
{
    const IImage* source = image.get();
    if (!source || source->isEmpty(true))
        return QImage();

    const EPixelType sourceType = source->getPixelType();
    const std::uint32_t width = source->getWidth();
    const std::uint32_t height = source->getHeight();

    ImagePtr normalised;
    const EPixelType normalisedTo = normalisedType(sourceType);
    if (normalisedTo == Vantix::PixelType_Mono8 || normalisedTo == Vantix::PixelType_RGB8_Planar) {
        // The 8-bit targets need no second step: the converter writes straight into the QImage
        // (Mono8 lines are Grayscale8 lines, BGRa8 lines are ARGB32 lines).
        const bool grey = normalisedTo == Vantix::PixelType_Mono8;
        QImage result(int(width), int(height), grey ? QImage::Format_Grayscale8 : QImage::Format_ARGB32);
        if (result.isNull())
            return result;
        Vantix::CImageFormatConverter converter;
        converter.SetOutputPixelFormat(grey ? Vantix::PixelType_Mono8 : Vantix::PixelType_BGRa8);
        converter.SetOutputPaddingX(std::size_t(result.bytesPerLine()) - (grey ? 1u : 4u) * std::size_t(width));
        converter.Convert(result.bits(), std::size_t(result.sizeInBytes()), source->getConstBuffer(),
                          source->getBufferSize(), sourceType, width, height, source->getPaddingX(),
                          Vantix::ImageOrientation_TopDown);
        return result;
    }
    if ((normalisedTo == Vantix::PixelType_Mono16 || normalisedTo == Vantix::PixelType_RGB16) &&
        !Vantix::IsPlanar(sourceType)) {
        // Deeper mono and colour: normalised line by line straight into the QImage.
        QImage result(int(width), int(height), QImage::Format_RGBX64);
        if (result.isNull())
            return result;
        if (normalisedTo == Vantix::PixelType_Mono16)
            fillRgbx64<1>(*source, result, normalisedTo);
        else
            fillRgbx64<3>(*source, result, normalisedTo);
        return result;
    }
    if (normalisedTo != Vantix::PixelType_Undefined) {
        const std::size_t stride = Vantix::ComputeStride(width, normalisedTo);
        const std::size_t padding = Vantix::ComputePaddingX(width, normalisedTo, stride);
        normalised = ImagePtr(new Image(normalisedTo, width, height, padding, HeapBufferProvider::create(),
                                        std::make_shared<RecursiveMutex>()));
        Vantix::CImageFormatConverter converter;
        converter.SetOutputPixelFormat(normalisedTo);
        converter.SetOutputPaddingX(padding);
        IImage& target = *normalised;
        converter.Convert(target.getBuffer(), target.getBufferSize(), source->getConstBuffer(), source->getBufferSize(),
                          sourceType, width, height, source->getPaddingX(), Vantix::ImageOrientation_TopDown);
        source = normalised.get();
    }

    const EPixelType type = source->getPixelType();
    const std::size_t padding = source->getPaddingX();
    const auto* buffer = static_cast<const std::uint8_t*>(source->getConstBuffer());
    switch (type) {
    case Vantix::PixelType_Mono8: {
        QImage result(int(width), int(height), QImage::Format_Grayscale8);
        if (result.isNull())
            return result;
        const std::size_t qtPadding = std::size_t(result.bytesPerLine()) - width;
        const std::size_t bytes = std::size_t(result.sizeInBytes());
        if (padding == qtPadding && source->getBufferSize() >= bytes) {
            std::memcpy(result.bits(), buffer, bytes);
        } else {
            const std::size_t stride = strideOf(width, padding);
            const std::uint32_t lines = wholeLines(source->getBufferSize(), width, stride, height);
            for (std::uint32_t y = 0; y < lines; ++y)
                std::memcpy(result.scanLine(int(y)), buffer + stride * y, width);
            for (std::uint32_t y = lines; y < height; ++y)
                std::memset(result.scanLine(int(y)), 0, std::size_t(result.bytesPerLine()));
        }
        return result;
    }
    case Vantix::PixelType_Mono16: {
        QImage result(int(width), int(height), QImage::Format_RGBX64);
        if (!result.isNull())
            fillRgbx64<1>(*source, result, Vantix::PixelType_Undefined);
        return result;
    }
    case Vantix::PixelType_RGB16: {
        QImage result(int(width), int(height), QImage::Format_RGBX64);
        if (!result.isNull())
            fillRgbx64<3>(*source, result, Vantix::PixelType_Undefined);
        return result;
    }
    case Vantix::PixelType_RGB8:
    case Vantix::PixelType_BGR8:
    case Vantix::PixelType_RGBa8:
    case Vantix::PixelType_BGRa8:
    case Vantix::PixelType_RGB8_Planar: {
        QImage result(int(width), int(height), QImage::Format_ARGB32);
        if (result.isNull())
            return result;
        Vantix::CImageFormatConverter converter;
        converter.SetOutputPixelFormat(Vantix::PixelType_BGRa8);
        converter.SetOutputPaddingX(std::size_t(result.bytesPerLine()) - 4 * std::size_t(width));
        converter.Convert(result.bits(), std::size_t(result.sizeInBytes()), buffer, source->getBufferSize(), type, width,
                          height, padding, Vantix::ImageOrientation_TopDown);
        return result;
    }
    default:
        unknownImageFormat(__LINE__);
    }
}

ImagePtr QImageToVantixImagePtr(const QImage& image, const std::shared_ptr<IBufferProvider>& bufferProvider)
{
    if (image.isNull())
        return ImagePtr();

    QImage source;
    EPixelType type = Vantix::PixelType_Undefined;
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        source = image.convertToFormat(QImage::Format_Grayscale8);
        type = Vantix::PixelType_Mono8;
        break;
    case QImage::Format_Grayscale8:
    case QImage::Format_Indexed8:
        source = image;
        type = Vantix::PixelType_Mono8;
        break;
    case QImage::Format_RGB32: case QImage::Format_ARGB32: case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGB16: case QImage::Format_ARGB8565_Premultiplied: case QImage::Format_RGB666:
    case QImage::Format_ARGB6666_Premultiplied: case QImage::Format_RGB555: case QImage::Format_ARGB8555_Premultiplied:
    case QImage::Format_RGB444: case QImage::Format_ARGB4444_Premultiplied: case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888: case QImage::Format_RGBA8888_Premultiplied: case QImage::Format_BGR30:
    case QImage::Format_A2BGR30_Premultiplied: case QImage::Format_RGB30: case QImage::Format_A2RGB30_Premultiplied:
        source = image.convertToFormat(QImage::Format_RGB888);
        type = Vantix::PixelType_RGB8;
        break;
    case QImage::Format_RGB888:
        source = image;
        type = Vantix::PixelType_RGB8;
        break;
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
        source = image;
        type = Vantix::PixelType_RGB16;
        break;
    case QImage::Format_RGBA64_Premultiplied:
        source = image.convertToFormat(QImage::Format_RGBX64);
        type = Vantix::PixelType_RGB16;
        break;
    default:
        unknownImageFormat(__LINE__);
    }
    if (source.isNull())
        return ImagePtr();

    const auto width = std::uint32_t(source.width());
    const auto height = std::uint32_t(source.height());
    const std::size_t bytesPerLine = std::size_t(source.bytesPerLine());
    std::size_t padding = 0;
    if (type == Vantix::PixelType_Mono8)
        padding = bytesPerLine - width;
    else if (type == Vantix::PixelType_RGB8)
        padding = bytesPerLine - 3 * std::size_t(width);

    ImagePtr result(new Image(type, width, height, padding, bufferProvider, std::make_shared<RecursiveMutex>()));
    if (type == Vantix::PixelType_RGB16)
        CopyQImageBitsRgbx64ToVantixImageRgb16Packed(source, result);
    else
        CopyQImageBitsToVantixImage(source, result);
    return result;
}

void CopyQImageBitsToVantixImage(const QImage& source, ImagePtr& target)
{
    if (source.isNull() || !target)
        return;
    target.detach();
    IImage& image = *target;
    void* buffer = image.getBuffer();
    if (!buffer)
        return;
    const std::size_t bytes = std::min(image.getBufferSize(), std::size_t(source.sizeInBytes()));
    std::memcpy(buffer, source.constBits(), bytes);
}

void CopyQImageBitsRgbx64ToVantixImageRgb16Packed(const QImage& source, ImagePtr& target)
{
    if (source.isNull() || !target)
        return;
    target.detach();
    IImage& image = *target;
    auto* buffer = static_cast<std::uint8_t*>(image.getBuffer());
    if (!buffer)
        return;
    const std::uint32_t width = std::min(image.getWidth(), std::uint32_t(source.width()));
    const std::size_t lineBytes = std::size_t(width) * 6;
    const std::size_t stride = strideOf(std::size_t(image.getWidth()) * 6, image.getPaddingX());
    const std::uint32_t lines =
        std::min(wholeLines(image.getBufferSize(), lineBytes, stride, image.getHeight()), std::uint32_t(source.height()));
    std::vector<quint16> values(std::size_t(width) * 3);
    for (std::uint32_t y = 0; y < lines; ++y) {
        const auto* in = reinterpret_cast<const quint16*>(source.constScanLine(int(y)));
        for (std::size_t x = 0; x < width; ++x) {
            values[3 * x] = in[4 * x];
            values[3 * x + 1] = in[4 * x + 1];
            values[3 * x + 2] = in[4 * x + 2];
        }
        std::memcpy(buffer + stride * y, values.data(), lineBytes);
    }
}
} // namespace VantixQt
