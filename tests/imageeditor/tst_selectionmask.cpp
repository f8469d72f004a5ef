/*
 * Tests SelectionMask, an alpha mask in which pixels from 128 up are selected and which keeps a
 * part of its pixels, the others sharing one alpha. Rows of characters become Alpha8 images in
 * maskOf, enter the mask through assign, and come back through whole() or region() to be compared.
 * The expected answers come from elsewhere: Qt's 1-bit alpha mask in qtRegion, a recount of each
 * pixel in verifyCounts, or the same painting done on a plain image. The alpha given to assign and
 * fill is that of the pixels not kept, and the image size given with it limits which pixels count.
 */
#include "selectionmask.h"

#include <QPainter>
#include <QtTest>

namespace {

// Mask pictures, one row of pixels a string: '#' alpha 255, '+' 128, '-' 127, '.' 0 ('*' any other).
uchar alphaOf(QChar c)
{
    // Every other character falls through to 0, '*' included, so '*' has a meaning in expected
    // pictures from pictureOf but not in input.
    return c == '#' ? 255 : c == '+' ? 128 : c == '-' ? 127 : 0;
}

// The first row sets the width, so later rows must be at least as long; no rows give an image of
// width 0. The offset travels inside the QImage, and assign takes the place of the part in the
// mask from there.
QImage maskOf(const QStringList& rows, const QPoint& offset = QPoint())
{
    const int width = rows.isEmpty() ? 0 : rows.first().size();
    QImage mask(width, rows.size(), QImage::Format_Alpha8);
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < width; ++x)
            mask.scanLine(y)[x] = alphaOf(rows.at(y).at(x));
    mask.setOffset(offset);
    return mask;
}

QStringList rowsOf(int count, const QString& row)
{
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows << row;
    return rows;
}

// The reverse of maskOf, so that a failed comparison prints a readable picture. An alpha other
// than 255, 128, 127 and 0 becomes '*', which tells that the pixel has some other value but not
// which one: 200 and 177 both print as '*'.
QStringList pictureOf(const QImage& mask)
{
    QStringList rows;
    for (int y = 0; y < mask.height(); ++y)
    {
        QString row;
        for (int x = 0; x < mask.width(); ++x)
        {
            const uchar a = mask.constScanLine(y)[x];
            row += a == 255 ? '#' : a == 128 ? '+' : a == 127 ? '-' : a == 0 ? '.' : '*';
        }
        rows << row;
    }
    return rows;
}

// The pixels of Qt's 1-bit alpha mask of a picture (alpha 128 or more inside) within `image`.
QRegion qtRegion(const QStringList& rows, const QRect& image)
{
    // Alpha8 goes to ARGB32 first so that the alphas sit in an ordinary alpha channel for
    // createAlphaMask. The threshold dither decides each pixel by itself; a diffusing dither would
    // let neighbours change the result near 128.
    const QImage bits = maskOf(rows)
                            .convertToFormat(QImage::Format_ARGB32)
                            .createAlphaMask(Qt::ThresholdDither | Qt::NoOpaqueDetection);
    // Built from single pixels; QRegion joins them into bands itself, so the order of adding does
    // not matter to the set of pixels.
    QRegion region;
    for (int y = 0; y < bits.height(); ++y)
        for (int x = 0; x < bits.width(); ++x)
            if (bits.pixelIndex(x, y) == 1 && image.contains(x, y))
                region += QRect(x, y, 1, 1);
    return region;
}

// Where a kept part lies in the mask. Nothing kept gives QRect(), so that tests can write both
// cases as one expected rectangle.
QRect placed(const QImage& part)
{
    return part.isNull() ? QRect() : QRect(part.offset(), part.size());
}

// A mask of a picture's size holding the picture's pixels, on an image of `imageSize`.
SelectionMask maskFrom(const QStringList& rows, const QSize& imageSize)
{
    SelectionMask mask;
    const QImage pixels = maskOf(rows);
    // The mask has exactly the size of the picture, so the fill of 127 shows in no pixel; it only
    // has to be an unselected value.
    mask.assign(pixels, pixels.size(), 127, imageSize);
    return mask;
}

// The bookkeeping must equal a count of the whole mask from scratch.
void verifyCounts(const SelectionMask& mask, const QSize& imageSize)
{
    const QImage whole = mask.whole();
    // Both limits apply: a pixel counts if it lies in the mask and on the image. An empty or
    // invalid image size gives an empty rectangle whose bottom is above its top, so the loops
    // below do not run and the count stays 0.
    const QRect image = QRect(QPoint(0, 0), imageSize) & mask.rect();
    qint64 count = 0;
    QRect bounds;
    for (int y = image.top(); y <= image.bottom(); ++y)
        for (int x = image.left(); x <= image.right(); ++x)
            if (SelectionMask::isSelected(whole.constScanLine(y)[x]))
            {
                ++count;
                bounds |= QRect(x, y, 1, 1);
            }
    QCOMPARE(mask.selectedCount(), count);
    // The bounds need not be tight: after erasing they may still be larger than what is left, but
    // they must not miss a selected pixel. With nothing selected they must be null, so a stale
    // rectangle fails here.
    if (count == 0)
        QVERIFY(mask.selectedBounds().isNull());
    else
        QVERIFY(mask.selectedBounds().contains(bounds));
}

// clang-format off
const QStringList kBlobs = {
    "--------",
    "-##-----",
    "-##--+--",
    "------#-",
    "-------#",
};
// clang-format on

} // namespace

// Qt Test runs each slot once for every row that the slot of the same name ending in _data adds;
// the slots without such a partner run once.
class tst_SelectionMask : public QObject
{
    Q_OBJECT

private slots:
    void countBoundsAndRegion_data();
    void countBoundsAndRegion();
    void unselectedMaskInverts_data();
    void unselectedMaskInverts();
    void assignPlacesPixels_data();
    void assignPlacesPixels();
    void keepGrowsThePart_data();
    void keepGrowsThePart();
    void paintFollowsCounts();
    void fillRegion_data();
    void fillRegion();
    void uniformMask();
};

void tst_SelectionMask::countBoundsAndRegion_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QRect>("bounds");
    // QRegion stores rectangles in horizontal bands, and joins bands that touch and have the same
    // runs. The number therefore depends on how rows follow each other, not just on the number of
    // runs.
    QTest::addColumn<int>("rectangles"); // banded rectangles of the region

    // clang-format off
    // Rows longer than a few words of eight alphas, with runs that start and end inside and across them.
    const QStringList longRows = {
        "........########-------+###",
        "###########################",
        "-------------------------+-",
        "...........................",
    };
    QTest::newRow("nothing selected") << QStringList{
        "-.-",
        "..-",
    } << QSize(3, 2) << qint64(0) << QRect() << 0;
    QTest::newRow("127 out, 128 in") << QStringList{
        "-+-",
    } << QSize(3, 1) << qint64(1) << QRect(1, 0, 1, 1) << 1;
    // Rows 1 and 2 both have the run at x 1 to 2, but row 2 has a second run at x 5, so the bands
    // differ and stay apart: 1 + 2 + 1 + 1 = 5 rectangles for 7 pixels.
    QTest::newRow("blobs") << kBlobs << QSize(8, 5) << qint64(7) << QRect(1, 1, 7, 4) << 5;
    QTest::newRow("last pixel of the last row") << QStringList{
        "---",
        "---",
        "--#",
    } << QSize(3, 3) << qint64(1) << QRect(2, 2, 1, 1) << 1;
    QTest::newRow("first pixel only") << QStringList{
        "#--",
        "---",
    } << QSize(3, 2) << qint64(1) << QRect(0, 0, 1, 1) << 1;
    QTest::newRow("a block is one band") << QStringList{
        "-##-",
        "-##-",
        "-##-",
    } << QSize(4, 3) << qint64(6) << QRect(1, 0, 2, 3) << 1;
    // Two equal rows of two runs join downwards, so four runs become two rectangles, each two
    // pixels high.
    QTest::newRow("two runs in a row, two rows") << QStringList{
        "#-##",
        "#-##",
    } << QSize(4, 2) << qint64(6) << QRect(0, 0, 4, 2) << 2;
    QTest::newRow("rows that differ") << QStringList{
        "##--",
        "-##-",
        "--##",
    } << QSize(4, 3) << qint64(6) << QRect(0, 0, 4, 3) << 3;
    // The two bands have the same run but do not touch, so they must not be joined across the
    // empty row.
    QTest::newRow("a band, a gap, the same band") << QStringList{
        "-#-",
        "---",
        "-#-",
    } << QSize(3, 3) << qint64(2) << QRect(1, 0, 1, 3) << 2;
    QTest::newRow("whole mask") << QStringList{
        "##",
        "##",
    } << QSize(2, 2) << qint64(4) << QRect(0, 0, 2, 2) << 1;
    // Row 0 selects 8 + 4 pixels, row 1 all 27 and row 2 one, which makes 40. The rectangles are 2
    // + 1 + 1 = 4, and the last row, all 0, stays out of the bounds.
    QTest::newRow("long rows") << longRows << QSize(27, 4) << qint64(40) << QRect(0, 0, 27, 3) << 4;
    // Only the pixels that lie on the image count.
    QTest::newRow("image smaller than the mask") << kBlobs << QSize(6, 3) << qint64(5) << QRect(1, 1, 5, 2) << 3;
    // Cut at x 20, row 0 keeps its first run of 8, row 1 keeps 20 and row 2 loses its pixel at x
    // 25: 28 pixels in two bands.
    QTest::newRow("long rows on a narrower image") << longRows << QSize(20, 4) << qint64(28) << QRect(0, 0, 20, 2) << 2;
    QTest::newRow("image larger than the mask") << kBlobs << QSize(20, 9) << qint64(7) << QRect(1, 1, 7, 4) << 5;
    QTest::newRow("no image") << kBlobs << QSize() << qint64(0) << QRect() << 0;
    // clang-format on
}

void tst_SelectionMask::countBoundsAndRegion()
{
    QFETCH(QStringList, rows);
    QFETCH(QSize, imageSize);
    QFETCH(qint64, count);
    QFETCH(QRect, bounds);
    QFETCH(int, rectangles);
    const SelectionMask mask = maskFrom(rows, imageSize);
    QCOMPARE(mask.selectedCount(), count);
    QCOMPARE(mask.selectedBounds(), bounds);
    const QRegion region = mask.region();
    const QRegion expected = qtRegion(rows, QRect(QPoint(0, 0), imageSize));
    // An empty symmetric difference means the same pixels, however each region is cut into
    // rectangles. The cut itself is checked by the count of rectangles below.
    QVERIFY((region ^ expected).isEmpty());
    QCOMPARE(region.boundingRect(), expected.boundingRect());
    QCOMPARE(region.rectCount(), rectangles);

    // Kept as a part further in, with unselected pixels around: the same selection there.
    const QPoint offset(7, 4);
    SelectionMask inner;
    // With the offset of (7, 4) this leaves two unselected columns to the right and two rows below
    // the part, so it touches no edge of the mask.
    const QSize grown = maskOf(rows).size() + QSize(9, 6);
    // The image grows by the offset so that the same pixels of the picture lie on it. An invalid
    // size has to stay invalid: QSize() is (-1, -1), and adding (7, 4) would turn it into a real
    // image of 6 x 3.
    inner.assign(maskOf(rows, offset), grown, 127,
                 imageSize.isValid() ? imageSize + QSize(offset.x(), offset.y()) : QSize());
    QCOMPARE(inner.selectedCount(), count);
    // A null rectangle must not be moved: translated, it would sit at (7, 4) with no size and no
    // longer equal QRect().
    QCOMPARE(inner.selectedBounds(), bounds.isNull() ? QRect() : bounds.translated(offset));
    QVERIFY((inner.region() ^ expected.translated(offset)).isEmpty());
}

void tst_SelectionMask::unselectedMaskInverts_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QPoint>("offset"); // of the kept part
    QTest::addColumn<QSize>("imageSize");

    // clang-format off
    QTest::newRow("same size") << kBlobs << QPoint() << QSize(8, 5);
    QTest::newRow("image wider and higher than the mask") << kBlobs << QPoint() << QSize(11, 7);
    QTest::newRow("image smaller than the mask") << kBlobs << QPoint() << QSize(5, 3);
    QTest::newRow("a part further in") << kBlobs << QPoint(7, 4) << QSize(15, 9);
    QTest::newRow("a part further in, the image smaller") << kBlobs << QPoint(7, 4) << QSize(12, 7);
    // Both sides of the limit next to each other: the expected bits are 0 1 0 1 0 1, with 128
    // selected and 127 not.
    QTest::newRow("threshold") << QStringList{
        "+-+-#.",
    } << QPoint() << QSize(6, 1);
    // clang-format on
}

void tst_SelectionMask::unselectedMaskInverts()
{
    QFETCH(QStringList, rows);
    QFETCH(QPoint, offset);
    QFETCH(QSize, imageSize);
    SelectionMask mask;
    const QImage pixels = maskOf(rows, offset);
    mask.assign(pixels, pixels.size() + QSize(offset.x(), offset.y()), 127, imageSize);
    // The region is in the coordinates of the picture, so the image is shortened by the offset.
    // For a part at (7, 4) on an image of 12 x 7 just the first 5 x 3 pixels of the picture count.
    const QRegion selected = qtRegion(rows, QRect(QPoint(0, 0), imageSize - QSize(offset.x(), offset.y())));
    const QImage unselected = mask.unselectedMask(imageSize);
    QCOMPARE(unselected.size(), imageSize);
    QCOMPARE(unselected.format(), QImage::Format_MonoLSB);
    // The result covers the image, not the mask. Where the image reaches beyond the mask, as with
    // 11 x 7 over 8 x 5, the region holds no pixel, so the bit must be 1, unselected.
    for (int y = 0; y < imageSize.height(); ++y)
        for (int x = 0; x < imageSize.width(); ++x)
            QCOMPARE(unselected.pixelIndex(x, y), selected.contains(QPoint(x, y) - offset) ? 0 : 1);
    // In the colours of an alpha mask: the unselected pixels show black.
    QCOMPARE(unselected.color(1), 0xff000000u);

    // Without a mask nothing is selected.
    const QImage none = SelectionMask().unselectedMask(imageSize);
    QCOMPARE(none.size(), imageSize);
    QCOMPARE(none.pixelIndex(0, 0), 1);
    QCOMPARE(none.pixelIndex(imageSize.width() - 1, imageSize.height() - 1), 1);
}

void tst_SelectionMask::assignPlacesPixels_data()
{
    QTest::addColumn<QStringList>("pixels");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("fill"); // the alpha of the mask's other pixels
    QTest::addColumn<QStringList>("whole");
    QTest::addColumn<QRect>("kept");
    QTest::addColumn<bool>("shared"); // the given pixels are kept, not copied

    // clang-format off
    const QStringList pixels = {
        "#.",
        "+#",
    };
    QTest::newRow("the whole mask") << QStringList{
        "#..",
        "+#-",
        "---",
    } << QPoint() << 127 << QStringList{
        "#..",
        "+#-",
        "---",
    } << QRect(0, 0, 3, 3) << true;
    QTest::newRow("a part in the corner") << pixels << QPoint() << 127 << QStringList{
        "#.-",
        "+#-",
        "---",
    } << QRect(0, 0, 2, 2) << true;
    QTest::newRow("a part further in") << pixels << QPoint(1, 1) << 127 << QStringList{
        "---",
        "-#.",
        "-+#",
    } << QRect(1, 1, 2, 2) << true;
    // Of the four pixels just the '+' at (0, 1) lands in the mask, at (2, 0). The part must be cut
    // to that one pixel, so it cannot share the memory of the given image.
    QTest::newRow("a part beyond the mask") << pixels << QPoint(2, -1) << 127 << QStringList{
        "--+",
        "---",
        "---",
    } << QRect(2, 0, 1, 1) << false;
    // Nothing of the picture meets the mask, so no part is kept and all pixels have the fill.
    QTest::newRow("outside the mask") << pixels << QPoint(5, 5) << 0 << QStringList{
        "...",
        "...",
        "...",
    } << QRect() << false;
    // An unselected colour that selects: the mask is kept whole.
    QTest::newRow("a part on a selected fill") << pixels << QPoint(1, 0) << 200 << QStringList{
        "*#.",
        "*+#",
        "***",
    } << QRect(0, 0, 3, 3) << false;
    // clang-format on
}

void tst_SelectionMask::assignPlacesPixels()
{
    QFETCH(QStringList, pixels);
    QFETCH(QPoint, offset);
    QFETCH(int, fill);
    QFETCH(QStringList, whole);
    QFETCH(QRect, kept);
    QFETCH(bool, shared);
    const QImage given = maskOf(pixels, offset);
    SelectionMask mask;
    mask.assign(given, QSize(3, 3), uint(fill), QSize(3, 3));
    QCOMPARE(mask.rect(), QRect(0, 0, 3, 3));
    QCOMPARE(pictureOf(mask.whole()), whole);
    QCOMPARE(placed(mask.part()), kept);
    // Compares addresses, not pixels: equal addresses show that the mask holds the given image by
    // implicit sharing. constBits() is used because bits() would detach and make a copy of its
    // own.
    QCOMPARE(mask.part().constBits() == given.constBits(), shared);
    verifyCounts(mask, QSize(3, 3));

    // Given in another format, the same alphas.
    SelectionMask converted;
    // The alphas have to be converted, so sharing is not asked for here. The offset must survive
    // as well, or the whole masks would differ for the rows with a part further in.
    converted.assign(given.convertToFormat(QImage::Format_ARGB32), QSize(3, 3), uint(fill), QSize(3, 3));
    QCOMPARE(converted.whole(), mask.whole());
    QVERIFY(converted.part().isNull() || converted.part().format() == QImage::Format_Alpha8);
}

void tst_SelectionMask::keepGrowsThePart_data()
{
    QTest::addColumn<QRect>("kept");
    QTest::addColumn<QRect>("needed");
    QTest::addColumn<int>("margin");
    // Example for growth to the right: the kept part spans x 5 to 24 and x 26 is needed. Half of
    // the width of 20 is 10, more than the margin of 2, so the part ends at 26 + 10 = 36 and is 32
    // wide. The other sides stay.
    QTest::addColumn<QRect>("grown");

    // The mask is 40 x 30.
    QTest::newRow("nothing kept: the needed pixels and the margin")
        << QRect() << QRect(10, 10, 4, 4) << 2 << QRect(8, 8, 8, 8);
    // Needed pixels and margin span x -5 to 4 and y 23 to 36; cut to the mask, that leaves x 0 to
    // 4 and y 23 to 29.
    QTest::newRow("within the mask only") << QRect() << QRect(-3, 25, 6, 10) << 2 << QRect(0, 23, 5, 7);
    QTest::newRow("already kept: unchanged") << QRect(5, 5, 20, 10) << QRect(6, 6, 3, 3) << 2 << QRect(5, 5, 20, 10);
    // A side that grows takes half the kept extent more, at least the margin.
    QTest::newRow("right, by half the width") << QRect(5, 5, 20, 10) << QRect(24, 6, 3, 3) << 2 << QRect(5, 5, 32, 10);
    // Half the kept extent is 2, less than the margin, so the margin of 3 counts: the left side
    // goes to 4 - 3 = 1 and the top to 3 - 3 = 0, while right and bottom stay at 8.
    QTest::newRow("up and left, by the margin") << QRect(5, 5, 4, 4) << QRect(4, 3, 2, 2) << 3 << QRect(1, 0, 8, 9);
    // The bottom would go to 28 + 5 = 33 but stops at the last row, 29.
    QTest::newRow("down to the mask's edge") << QRect(5, 5, 20, 10) << QRect(6, 26, 3, 3) << 2 << QRect(5, 5, 20, 25);
    QTest::newRow("outside the mask: nothing") << QRect() << QRect(50, 50, 3, 3) << 2 << QRect();
}

void tst_SelectionMask::keepGrowsThePart()
{
    QFETCH(QRect, kept);
    QFETCH(QRect, needed);
    QFETCH(int, margin);
    QFETCH(QRect, grown);
    const QSize size(40, 30);
    SelectionMask mask;
    // An unselected fill keeps no part, which is the start for the rows whose kept rectangle is
    // null.
    mask.fill(size, 127, size);
    if (!kept.isNull())
    {
        // A selected pixel in each corner of the kept part.
        QImage part(kept.size(), QImage::Format_Alpha8);
        part.fill(QColor(0, 0, 0, 127));
        // The top left and bottom right pixels suffice to stretch the selected bounds over the
        // entire part.
        for (const QPoint& p : {QPoint(0, 0), QPoint(kept.width() - 1, kept.height() - 1)})
            part.scanLine(p.y())[p.x()] = 255;
        part.setOffset(kept.topLeft());
        mask.assign(part, size, 127, size);
    }
    const QImage before = mask.whole();
    mask.keep(needed, margin);
    QCOMPARE(placed(mask.part()), grown);
    // Growing changes what is stored, not what the mask means: pixels that join the part must take
    // the alpha of the fill they had before.
    QCOMPARE(mask.whole(), before);
    verifyCounts(mask, size);
}

void tst_SelectionMask::paintFollowsCounts()
{
    // Strokes that select and erase, at the edges and across the kept part: the counts, the
    // bounds and the pixels are those of the same painting on a whole mask.
    const QSize size(50, 30);
    SelectionMask mask;
    mask.fill(size, 127, QSize(45, 30)); // the image is narrower than the mask
    QImage reference(size, QImage::Format_Alpha8);
    reference.fill(QColor(0, 0, 0, 127));
    struct Stroke
    {
        QRect rect;
        bool select;
    };
    // The selected pixels on the image after each stroke are 20, 70, 66, 111, 36, 45 and 46. The
    // second stroke counts 50 of its 100 pixels because columns 45 to 49 lie beyond the image, and
    // the sixth counts 9 because it starts left of the mask.
    const Stroke strokes[] = {{QRect(2, 2, 5, 4), true},  {QRect(40, 20, 10, 10), true}, {QRect(3, 3, 2, 2), false},
                              {QRect(0, 0, 50, 1), true}, {QRect(20, 0, 30, 30), false}, {QRect(-5, 10, 8, 3), true},
                              {QRect(44, 25, 1, 1), true}};
    for (const Stroke& stroke : strokes)
    {
        const QColor color(0, 0, 0, stroke.select ? 255 : 127);
        const auto draw = [&stroke, &color](QPainter& painter) {
            // Source replaces the alpha. With the default mode, laying 127 over 255 would leave
            // 255, and the erasing strokes would erase nothing.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(stroke.rect, color);
        };
        // The announced rectangle is one pixel larger on each side than what is drawn, so paint
        // must count the pixels that really change rather than the area it was told.
        mask.paint(stroke.rect.adjusted(-1, -1, 1, 1), stroke.select, draw);
        QPainter painter(&reference);
        draw(painter);
        painter.end();
        QCOMPARE(mask.whole(), reference);
        verifyCounts(mask, QSize(45, 30));
        // Erasing strokes are included: their area belongs to the detail although nothing in it is
        // selected.
        QVERIFY(mask.detail().contains(stroke.rect & mask.rect()));
    }
}

void tst_SelectionMask::fillRegion_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("fill"); // the alpha of the pixels not kept
    QTest::addColumn<QRegion>("region");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<QStringList>("after");

    const QRegion twoBlocks = QRegion(0, 0, 2, 1) + QRegion(2, 2, 2, 2);
    // clang-format off
    const QStringList uniform = rowsOf(4, "----");
    QTest::newRow("on a uniform mask") << QStringList() << 127 << twoBlocks << 255 << QStringList{
        "##--",
        "----",
        "--##",
        "--##",
    };
    // The region spans x 2 to 6 and y -2 to 0, of which two pixels lie in the mask.
    QTest::newRow("beyond the mask") << QStringList() << 127 << QRegion(2, -2, 5, 3) << 255 << QStringList{
        "--##",
        "----",
        "----",
        "----",
    };
    QTest::newRow("over selected pixels") << QStringList{
        "----",
        "-#--",
        "----",
        "-#-#",
    } << 127 << twoBlocks << 255 << QStringList{
        "##--",
        "-#--",
        "--##",
        "-###",
    };
    // A colour that is not opaque is laid over: 100 over 127 gives 177, selected.
    QTest::newRow("a colour that is not opaque") << QStringList() << 127 << twoBlocks << 100 << QStringList{
        "**--",
        "----",
        "--**",
        "--**",
    };
    QTest::newRow("on a selected fill") << QStringList() << 128 << twoBlocks << 255 << QStringList{
        "##++",
        "++++",
        "++##",
        "++##",
    };
    QTest::newRow("an empty region") << QStringList() << 127 << QRegion() << 255 << uniform;
    // clang-format on
}

void tst_SelectionMask::fillRegion()
{
    QFETCH(QStringList, before);
    QFETCH(int, fill);
    QFETCH(QRegion, region);
    QFETCH(int, alpha);
    QFETCH(QStringList, after);
    // Without a picture, the uniform mask.
    SelectionMask mask;
    // No rows stand for a mask without a kept part, so fillRegion has to make one itself;
    // otherwise it paints into the part given to assign.
    if (before.isEmpty())
        mask.fill(QSize(4, 4), uint(fill), QSize(4, 4));
    else
        mask.assign(maskOf(before), QSize(4, 4), uint(fill), QSize(4, 4));
    mask.fillRegion(region, QColor(0, 0, 0, alpha));
    QCOMPARE(pictureOf(mask.whole()), after);
    verifyCounts(mask, QSize(4, 4));
    // Here the bounds must be tight, unlike in verifyCounts, unless all 4 x 4 pixels are selected.
    // For the empty selection both sides are QRect().
    QVERIFY(mask.selectedBounds() == mask.region().boundingRect() || mask.selectedCount() == 16);
}

void tst_SelectionMask::uniformMask()
{
    // Unselected, nothing is kept; selected, all of it, counted where it lies on the image.
    SelectionMask mask;
    mask.fill(QSize(6, 4), 127, QSize(6, 4));
    QVERIFY(mask.part().isNull());
    QCOMPARE(mask.selectedCount(), qint64(0));
    QCOMPARE(pictureOf(mask.whole()), rowsOf(4, "------"));
    QVERIFY(mask.region().isEmpty());

    // The image is narrower but higher than the mask, so 4 x 4 pixels count while all 6 x 4 are
    // kept.
    mask.fill(QSize(6, 4), 128, QSize(4, 5));
    QCOMPARE(placed(mask.part()), QRect(0, 0, 6, 4));
    QCOMPARE(mask.selectedCount(), qint64(16));
    QCOMPARE(mask.selectedBounds(), QRect(0, 0, 4, 4));
    QCOMPARE(mask.region(), QRegion(0, 0, 4, 4));

    // A filled mask of the same size reuses its pixels unless someone else holds them.
    const uchar* bits = mask.part().constBits();
    mask.fill(QSize(6, 4), 200, QSize(6, 4));
    QCOMPARE(mask.part().constBits(), bits);
    // This second reference to the pixels forces the next fill to take new memory; written in
    // place, the held picture would change from 200 to 255.
    const QImage held = mask.part();
    mask.fill(QSize(6, 4), 255, QSize(6, 4));
    QCOMPARE(held.constScanLine(0)[0], uchar(200));
    QCOMPARE(mask.whole().constScanLine(0)[0], uchar(255));

    mask.clear();
    QVERIFY(mask.isNull());
    QVERIFY(mask.whole().isNull());
    QCOMPARE(mask.selectedCount(), qint64(0));
}

// No application object is created: filling rectangles in a QImage needs none.
QTEST_APPLESS_MAIN(tst_SelectionMask)
#include "tst_selectionmask.moc"
