/*
 * Converts an RGB8 edge preview to an ARGB32 overlay, rewriting just the pixels that may differ
 * from the image kept two calls earlier. An empty preview or another pixel type drops both kept
 * images.
 */
#include "edgepreviewoverlay.h"

#include <vantixlumettroveeditor_base/vantixqt.h>

#include <cstring>

namespace Plugin {
namespace VantixLumetTroveCompanion {

QImage EdgePreviewOverlay::update(const ImagePtr& preview, const QRect& regionBox)
{
    if (!preview || preview->isEmpty(true)) {
        invalidate();
        return QImage();
    }
    const QRect bounds(0, 0, int(preview->getWidth()), int(preview->getHeight()));
    const QRect box = regionBox & bounds;
    if (preview->getPixelType() != Vantix::PixelType_RGB8) {
        invalidate();
        return VantixQt::VantixImageToQImage(preview);
    }
    Kept& kept = m_kept[m_next];
    m_next ^= 1;
    // A first use, a new size or an image the caller still shares takes the full conversion;
    // otherwise scanLine() writes in place without detaching.
    if (kept.image.size() != bounds.size() || kept.image.format() != QImage::Format_ARGB32 || !kept.image.isDetached()) {
        kept.image = VantixQt::VantixImageToQImage(preview);
        kept.box = box;
        return kept.image;
    }

    // Both boxes are rewritten, so edges left from the older preview turn black. An empty union
    // has its bottom above its top and skips the loop.
    const QRect changed = kept.box | box;
    const auto* source = static_cast<const std::uint8_t*>(preview->getConstBuffer());
    const std::size_t stride = preview->getStride();
    for (int y = changed.top(); y <= changed.bottom(); ++y) {
        const std::uint8_t* in = source + std::size_t(y) * stride + std::size_t(changed.left()) * 3;
        auto* out = reinterpret_cast<QRgb*>(kept.image.scanLine(y)) + changed.left();
        for (int x = 0, n = changed.width(); x < n; ++x, in += 3)
            out[x] = 0xff000000u | (std::uint32_t(in[0]) << 16) | (std::uint32_t(in[1]) << 8) | in[2];
    }
    kept.box = box;
    return kept.image;
}

void EdgePreviewOverlay::invalidate()
{
    m_kept[0] = Kept();
    m_kept[1] = Kept();
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
