#pragma once

#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/utils/cowptr_impl.h>

#include <QImage>
#include <QRect>

namespace Plugin {
namespace VantixLumetTroveCompanion {

// The edge preview as the image view's overlay: the tool's RGB8 preview converted to ARGB32, as
// VantixQt::VantixImageToQImage does. The image is kept between strokes; since a preview is black
// outside the bounding box of its teach region, only the last and the new box are converted anew.
class EdgePreviewOverlay
{
public:
    using ImagePtr = Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>;

    // The overlay of `preview`, whose teach region lies inside `regionBox`; null for an empty preview.
    // Throws as VantixImageToQImage does.
    QImage update(const ImagePtr& preview, const QRect& regionBox);
    // Forgets the kept image; the next update converts the whole preview.
    void invalidate();

private:
    QImage m_image;
    // Where m_image may be other than black.
    QRect m_box;
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
