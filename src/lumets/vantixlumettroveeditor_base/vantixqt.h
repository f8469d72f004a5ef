#pragma once

#include <vantixdataprocessingcore/bufferprovider.h>
#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/region.h>
#include <vantixdataprocessingcore/utils/cowptr_impl.h>

#include <QImage>
#include <QRegion>

#include <memory>

// Conversions between data-processing images and regions and Qt's QImage and QRegion.
namespace VantixQt {
using ImagePtr = Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>;
using RegionPtr = Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IRegion>;

// The runs as a QRegion; runs in any order, overlapping or touching, give the same region as the
// area they cover built any other way.
QRegion VantixRegionToQRegion(const RegionPtr& region);
// A new region with one run per row of every rectangle of the QRegion.
RegionPtr QRegionToVantixRegionPtr(const QRegion& region);

// A QImage that owns its pixels: Grayscale8 (8-bit mono), RGBX64 (deeper mono and colour) or ARGB32
// (8-bit colour, Bayer, YUV). Null for an empty pointer or an empty image; throws RuntimeException
// "unknown image format" for a pixel type it does not take.
QImage VantixImageToQImage(const ImagePtr& image);
// The picture VantixImageToQImage gives, over the image's own pixels where a QImage format has their
// layout: Mono8 as Grayscale8, RGB8 as RGB888, BGR8 as BGR888 (Qt 5.14 on; converted on older Qt),
// RGBa8 as RGBA8888 and BGRa8 as ARGB32.
// The QImage holds a reference to the image, which keeps the pixels alive and unchanged (writers
// unshare a copy-on-write image first), and is read-only (Qt copies it before a write). Other pixel
// types, and lines that do not fit the buffer or Qt, are converted as VantixImageToQImage does.
QImage VantixImageToSharedQImage(const ImagePtr& image);
// A new Mono8, RGB8 or RGB16 image of the QImage; empty for a null QImage; throws RuntimeException
// "unknown image format" for a format it does not take.
ImagePtr QImageToVantixImagePtr(const QImage& image,
                                const std::shared_ptr<Vantix::DataProcessing::Core::IBufferProvider>& bufferProvider);

// Copies the QImage's bytes into the target's buffer in one block, at most as many as both hold.
void CopyQImageBitsToVantixImage(const QImage& source, ImagePtr& target);
// Copies the first three channels of every RGBX64 pixel into the RGB16 target, within both images.
void CopyQImageBitsRgbx64ToVantixImageRgb16Packed(const QImage& source, ImagePtr& target);
} // namespace VantixQt
