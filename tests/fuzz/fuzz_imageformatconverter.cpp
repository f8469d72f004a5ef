// The converter on any geometry: a conversion either succeeds with buffers that hold every line it
// reads and writes (worked out here in 128 bits), or is refused with the converter's own
// exception; the buffers are exactly as large as given, so that the sanitizer sees any stray
// access.

#include "fuzzinput.h"

#include <vantixutility/imageformatconverter.h>

#include <gcbase/exceptions.h>

#include <iterator>
#include <memory>
#include <vector>

using namespace Vantix;
using u128 = unsigned __int128;

namespace {

const EPixelType SourceTypes[] = {PixelType_Mono1p,
                                  PixelType_Mono2p,
                                  PixelType_Mono4p,
                                  PixelType_Mono8,
                                  PixelType_Mono8s,
                                  PixelType_Mono10,
                                  PixelType_Mono10Packed,
                                  PixelType_Mono10p,
                                  PixelType_Mono12,
                                  PixelType_Mono12Packed,
                                  PixelType_Mono12p,
                                  PixelType_Mono14,
                                  PixelType_Mono16,
                                  PixelType_BayerGR8,
                                  PixelType_BayerRG8,
                                  PixelType_BayerGB8,
                                  PixelType_BayerBG8,
                                  PixelType_BayerGR10,
                                  PixelType_BayerRG10,
                                  PixelType_BayerGB10,
                                  PixelType_BayerBG10,
                                  PixelType_BayerGR12,
                                  PixelType_BayerRG12,
                                  PixelType_BayerGB12,
                                  PixelType_BayerBG12,
                                  PixelType_BayerGR12Packed,
                                  PixelType_BayerRG12Packed,
                                  PixelType_BayerGB12Packed,
                                  PixelType_BayerBG12Packed,
                                  PixelType_BayerGR10p,
                                  PixelType_BayerRG10p,
                                  PixelType_BayerGB10p,
                                  PixelType_BayerBG10p,
                                  PixelType_BayerGR12p,
                                  PixelType_BayerRG12p,
                                  PixelType_BayerGB12p,
                                  PixelType_BayerBG12p,
                                  PixelType_BayerGR16,
                                  PixelType_BayerRG16,
                                  PixelType_BayerGB16,
                                  PixelType_BayerBG16,
                                  PixelType_RGB8,
                                  PixelType_BGR8,
                                  PixelType_RGBa8,
                                  PixelType_BGRa8,
                                  PixelType_RGB10,
                                  PixelType_BGR10,
                                  PixelType_RGB12,
                                  PixelType_BGR12,
                                  PixelType_RGB16,
                                  PixelType_RGB8_Planar,
                                  PixelType_RGB10_Planar,
                                  PixelType_RGB12_Planar,
                                  PixelType_RGB16_Planar,
                                  PixelType_YUV411_8_UYYVYY,
                                  PixelType_YUV422_8_UYVY,
                                  PixelType_YUV8_UYV,
                                  PixelType_YUV422_8,
                                  PixelType_Custom_Mono1,
                                  PixelType_Custom_Mono2,
                                  PixelType_Custom_Mono4,
                                  PixelType_Custom_Color12,
                                  PixelType_Custom_Color16,
                                  PixelType_Custom_Color24};

const EPixelType TargetTypes[] = {PixelType_Mono8, PixelType_Mono16, PixelType_RGB16, PixelType_RGB8_Planar,
                                  PixelType_BGRa8};

// Output buffers beyond this are not allocated: the case then checks that a small one is refused.
constexpr std::size_t MaxTargetBytes = std::size_t(64) << 20;

bool isPlanar(EPixelType type)
{
    return type == PixelType_RGB8_Planar || type == PixelType_RGB10_Planar || type == PixelType_RGB12_Planar
        || type == PixelType_RGB16_Planar;
}

// Bytes of the pixels of one line (of one plane for planar types).
u128 lineBytes(EPixelType type, std::uint32_t width)
{
    const unsigned bits = (std::uint32_t(type) >> 16) & 0xff;
    return isPlanar(type) ? u128(width) * (bits / 24) : (u128(width) * bits + 7) / 8;
}

// The bytes a buffer of that geometry must hold: every line with its padding but the very last
// line's; planar types hold three planes of one channel each.
u128 requiredBytes(EPixelType type, std::uint32_t width, std::uint32_t height, std::size_t padding)
{
    const u128 line = lineBytes(type, width);
    if (line == 0 || height == 0)
        return 0;
    const u128 stride = line + padding;
    const u128 lastLine = stride * (height - 1) + line;
    return isPlanar(type) ? 2 * stride * height + lastLine : lastLine;
}

// Every line with its padding.
u128 wholeBytes(EPixelType type, std::uint32_t width, std::uint32_t height, std::size_t padding)
{
    return (isPlanar(type) ? 3 : 1) * (lineBytes(type, width) + padding) * height;
}

// A size of 64 bits: small most of the time, raw when the mode says so (to reach the overflows).
std::uint64_t sized(std::uint64_t raw, bool rawMode, std::uint64_t modulus)
{
    return rawMode ? raw : raw % modulus;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Input in(data, size);
    const EPixelType sourceType = SourceTypes[in.take<std::uint8_t>() % std::size(SourceTypes)];
    const EPixelType targetType = TargetTypes[in.take<std::uint8_t>() % std::size(TargetTypes)];
    const std::uint8_t mode = in.take<std::uint8_t>();
    const auto width = std::uint32_t(sized(in.take<std::uint32_t>(), mode & 1, 64) + ((mode & 1) ? 0 : 1));
    const auto height = std::uint32_t(sized(in.take<std::uint32_t>(), mode & 2, 32) + ((mode & 2) ? 0 : 1));
    const std::size_t sourcePadding = sized(in.take<std::uint64_t>(), mode & 4, 16);
    const std::size_t targetPadding = sized(in.take<std::uint64_t>(), mode & 8, 16);
    const auto targetSlack = std::int8_t(in.take<std::uint8_t>());
    const EImageOrientation orientation = (mode & 16) ? ImageOrientation_BottomUp : ImageOrientation_TopDown;
    // The source: exactly the bytes that are left.
    const std::vector<std::uint8_t> source(in.rest(), in.rest() + in.restSize());

    CImageFormatConverter converter;
    converter.SetOutputPixelFormat(targetType);
    converter.SetOutputPaddingX(targetPadding);

    const u128 targetNeeded = requiredBytes(targetType, width, height, targetPadding);
    std::size_t targetSize = 64;
    if (targetNeeded <= MaxTargetBytes)
    {
        const std::int64_t wanted = std::int64_t(targetNeeded) + targetSlack;
        targetSize = std::size_t(wanted < 0 ? 0 : wanted);
    }
    std::unique_ptr<std::uint8_t[]> target(new std::uint8_t[targetSize == 0 ? 1 : targetSize]);

    // The output size the converter reports: every line with its padding, or a refusal when that,
    // or one line of it, does not fit in size_t.
    const u128 targetWhole = wholeBytes(targetType, width, height, targetPadding);
    try
    {
        FUZZ_EXPECT(u128(converter.GetBufferSizeForConversion(width, height)) == targetWhole);
    }
    catch (const GenICam::InvalidArgumentException&)
    {
        FUZZ_EXPECT(targetWhole > u128(SIZE_MAX) || wholeBytes(targetType, width, 1, targetPadding) > u128(SIZE_MAX));
    }

    bool converted = false;
    try
    {
        converter.Convert(target.get(), targetSize, source.empty() ? nullptr : source.data(), source.size(), sourceType,
                          width, height, sourcePadding, orientation);
        converted = true;
    }
    catch (const GenICam::InvalidArgumentException&)
    { }
    if (converted)
    {
        FUZZ_EXPECT(CImageFormatConverter::IsSupportedConversion(sourceType, targetType));
        FUZZ_EXPECT(requiredBytes(sourceType, width, height, sourcePadding) <= source.size());
        FUZZ_EXPECT(targetNeeded <= targetSize);
    }
    else if (CImageFormatConverter::IsSupportedConversion(sourceType, targetType) && !source.empty())
    {
        // A refusal of a supported conversion with both buffers given: one of them is too small,
        // or a line with its padding does not fit in size_t.
        FUZZ_EXPECT(requiredBytes(sourceType, width, height, sourcePadding) > source.size() || targetNeeded > targetSize
                    || wholeBytes(sourceType, width, 1, sourcePadding) > u128(SIZE_MAX)
                    || wholeBytes(targetType, width, 1, targetPadding) > u128(SIZE_MAX));
    }
    return 0;
}
