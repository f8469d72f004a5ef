/*
 * Checks that the overlay built stroke by stroke equals a full conversion of each preview, and
 * that an image handed out earlier keeps its pixels. The test feeds previews with different boxes
 * to one EdgePreviewOverlay and holds each result until the next one has been compared.
 */
#include "matchingeditor_base/edgepreviewoverlay.h"

#include <vantixlumettroveeditor_base/vantixqt.h>

#include <vantixdataprocessingcore/bufferprovider.h>

#include <QtTest>

#include <cstring>

using Plugin::VantixLumetTroveCompanion::EdgePreviewOverlay;
using Vantix::DataProcessing::Core::HeapBufferProvider;
using Vantix::DataProcessing::Core::Image;
using ImagePtr = EdgePreviewOverlay::ImagePtr;

namespace {

// An RGB8 preview, black but for coloured pixels inside `box`.
ImagePtr preview(const QRect& box, int seed)
{
    auto* image = new Image(Vantix::PixelType_RGB8, 60, 40, 0, HeapBufferProvider::create(),
                            std::make_shared<Vantix::DataProcessing::Threading::RecursiveMutex>());
    auto* p = static_cast<std::uint8_t*>(image->getBuffer());
    std::memset(p, 0, image->getBufferSize());
    const std::size_t stride = image->getStride();
    // The values run from 1 to 250, so no pixel in the box is black, and the seed changes them
    // from stroke to stroke.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            for (int c = 0; c < 3; ++c)
                p[std::size_t(y) * stride + std::size_t(x) * 3 + std::size_t(c)] = std::uint8_t(1 + (x * 7 + y * 3 + c + seed) % 250);
    return ImagePtr(image);
}

} // namespace

class tst_EdgePreviewOverlay : public QObject
{
    Q_OBJECT

private slots:
    void strokesWhileTheViewHoldsTheLastOverlay();
};

// Each stroke's overlay is the full conversion of its preview, and the overlay the view still holds
// from the stroke before is never written into.
void tst_EdgePreviewOverlay::strokesWhileTheViewHoldsTheLastOverlay()
{
    // Apart, overlapping, smaller and larger boxes: whatever an earlier stroke left outside the
    // current box shows up in the comparison.
    const QRect boxes[] = {QRect(5, 5, 20, 10), QRect(30, 20, 25, 15), QRect(0, 0, 10, 10),
                           QRect(40, 2, 15, 30), QRect(10, 10, 30, 20)};
    EdgePreviewOverlay overlay;
    QImage held;
    QImage heldCopy;
    int seed = 0;
    for (const QRect& box : boxes) {
        const ImagePtr edges = preview(box, ++seed);
        QImage shown = overlay.update(edges, box);
        QCOMPARE(shown, VantixQt::VantixImageToQImage(edges));
        if (!held.isNull())
            QCOMPARE(held, heldCopy);
        // The held image may share its pixels with the overlay, while copy() is deep, so a later
        // write into shared pixels makes the two differ.
        held = std::move(shown);
        heldCopy = held.copy();
    }
}

QTEST_GUILESS_MAIN(tst_EdgePreviewOverlay)
#include "tst_edgepreviewoverlay.moc"
