#pragma once

#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/utils/cowptr_impl.h>

#include <QImage>
#include <QRect>

namespace Plugin {
namespace VantixLumetTroveCompanion {

// The edge preview as the image view's overlay: the tool's RGB8 preview converted to ARGB32, as
// VantixQt::VantixImageToQImage does. Two images are kept between strokes and handed out in turn, so
// that the one written is not the one the view still shares. Since a preview is black outside the
// bounding box of its teach region, only that image's last box and the new box are converted anew.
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
    struct Kept
    {
        QImage image;
        QRect box;  // where image may be other than black
    };
    Kept m_kept[2];
    int m_next = 0;  // the one written next
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
