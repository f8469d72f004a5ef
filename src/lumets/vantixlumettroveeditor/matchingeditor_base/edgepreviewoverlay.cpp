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
    if (m_image.size() != bounds.size() || m_image.format() != QImage::Format_ARGB32) {
        m_image = VantixQt::VantixImageToQImage(preview);
        m_box = box;
        return m_image;
    }

    const QRect changed = m_box | box;
    const auto* source = static_cast<const std::uint8_t*>(preview->getConstBuffer());
    const std::size_t stride = preview->getStride();
    for (int y = changed.top(); y <= changed.bottom(); ++y) {
        const std::uint8_t* in = source + std::size_t(y) * stride + std::size_t(changed.left()) * 3;
        auto* out = reinterpret_cast<QRgb*>(m_image.scanLine(y)) + changed.left();
        for (int x = 0, n = changed.width(); x < n; ++x, in += 3)
            out[x] = 0xff000000u | (std::uint32_t(in[0]) << 16) | (std::uint32_t(in[1]) << 8) | in[2];
    }
    m_box = box;
    return m_image;
}

void EdgePreviewOverlay::invalidate()
{
    m_image = QImage();
    m_box = QRect();
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
