/*
 * Checks ImageViewRenderer::render against a slow, independent rendering written out pixel by
 * pixel. Each test builds a synthetic image, and mostly a selection mask too, fills a Content, and
 * renders it into a zeroed premultiplied target. Two tests compare that target with what
 * reference() computes from the same inputs, exactly or within one step per channel through
 * close(). The third compares renderings of differently described but equivalent masks with each
 * other. The transforms only scale uniformly and translate, which reference() relies on.
 */
#include "imageviewrenderer.h"

#include <QtTest>

#include <cmath>

namespace {

// Every combination of colour and alpha that tells formats apart, in a small image.
QImage variedImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // The factors differ per channel and the sums wrap at 256, so swapped channels or a shifted
    // row give other values. Pixel (1, 1), for example, is red 38, green 62, blue 22, alpha 42.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(
                x, y,
                qRgba((x * 37 + y) & 0xff, (y * 59 + x * 3) & 0xff, ((x + y) * 11) & 0xff, (x * 13 + y * 29) & 0xff));
    return image;
}

// The view's rendering, pixel by pixel: the pixel under each target pixel's centre of the image
// converted to RGB32, or with a selection to ARGB32 with the selection's alpha, over the
// checkerboard where it lies.
QImage reference(const QImage& image, const QTransform& t, const QSize& view, const QImage& mask, uint unselectedAlpha,
                 const ImageViewRenderer::Background* background)
{
    // RGB32 drops the image's own alpha. In the ARGB32 case the colour is kept unpremultiplied,
    // because the mask's alpha replaces the image's alpha below.
    const QImage shown = image.convertToFormat(mask.isNull() ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    QImage out(view, QImage::Format_ARGB32_Premultiplied);
    out.fill(0);
    for (int y = 0; y < out.height(); ++y)
    {
        for (int x = 0; x < out.width(); ++x)
        {
            // Inverts the transform at the pixel's centre; m11 serves both axes, so t must scale
            // uniformly and not rotate. With scale 2.5 and dx 3, x = 5 gives 2.5 / 2.5 = 1, column
            // 1. floor matters left of the image: x = 2 gives -0.2 and so column -1, outside,
            // where a plain cast would give column 0.
            const int c = int(std::floor((x + 0.5 - t.dx()) / t.m11()));
            const int r = int(std::floor((y + 0.5 - t.dy()) / t.m11()));
            QRgb pixel = 0;
            if (image.rect().contains(c, r))
            {
                int alpha = 255;
                // A mask smaller than the image leaves the remaining image pixels at
                // unselectedAlpha; without a mask the image is opaque.
                if (!mask.isNull())
                    alpha = mask.rect().contains(c, r) ? qAlpha(mask.pixel(c, r)) : int(unselectedAlpha);
                const QRgb rgb = shown.pixel(c, r);
                // The target is premultiplied and setPixel stores the value as given, so the
                // colour has to be multiplied by its alpha here.
                pixel = qPremultiply(qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), alpha));
            }
            if (background && background->area.contains(x, y))
            {
                const int g = int(background->squareSize);
                // Squares are counted from the view's origin, not from the area's corner, so
                // rendering only a part cannot shift the pattern. With size 7, pixel (0, 0) takes
                // grid2 and (7, 0) takes grid1.
                const bool second = ((x / g) & 1) == ((y / g) & 1);
                const QRgb grid = (second ? background->grid2 : background->grid1).rgb();
                const int rest = 255 - qAlpha(pixel);
                // Source-over for premultiplied colour, where adding 127 rounds to nearest. Alpha
                // 127 leaves rest 128, so a grid value of 200 adds (25600 + 127) / 255 = 100.
                // Where there is no image, rest is 255 and the grid colour comes through
                // unchanged.
                const auto over = [rest](int a, int b) { return a + (b * rest + 127) / 255; };
                pixel = qRgba(over(qRed(pixel), qRed(grid)), over(qGreen(pixel), qGreen(grid)),
                              over(qBlue(pixel), qBlue(grid)), 255);
            }
            out.setPixel(x, y, pixel);
        }
    }
    return out;
}

// Channels at most one step apart (the rounding of the blend may differ by one).
bool close(const QImage& a, const QImage& b, QString* where)
{
    // The loops follow a's size, so b must be at least as large. The first difference ends the
    // search, and where is written only then.
    for (int y = 0; y < a.height(); ++y)
    {
        for (int x = 0; x < a.width(); ++x)
        {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 1 || std::abs(qGreen(p) - qGreen(q)) > 1
                || std::abs(qBlue(p) - qBlue(q)) > 1 || std::abs(qAlpha(p) - qAlpha(q)) > 1)
            {
                *where = QString("(%1, %2): %3 instead of %4").arg(x).arg(y).arg(p, 8, 16).arg(q, 8, 16);
                return false;
            }
        }
    }
    return true;
}

} // namespace

// Qt Test calls each slot ending in _data first and then runs the slot of the same name once per
// row, with QFETCH reading that row's columns by name.
class tst_ImageViewRenderer : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryFormatAsItsConversion_data();
    void readsEveryFormatAsItsConversion();
    void tintAndCheckerboard_data();
    void tintAndCheckerboard();
    void uniformMaskPartsNeedNoReading();
};

void tst_ImageViewRenderer::readsEveryFormatAsItsConversion_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("selection");
    const QImage::Format formats[] = {
        QImage::Format_RGB32,
        QImage::Format_ARGB32,
        QImage::Format_ARGB32_Premultiplied,
        QImage::Format_RGB888,
#if QT_VERSION >= QT_VERSION_CHECK(5, 14, 0)
        QImage::Format_BGR888,
#endif
        QImage::Format_RGBX8888,
        QImage::Format_RGBA8888,
        QImage::Format_RGBA8888_Premultiplied,
        QImage::Format_Grayscale8,
#if QT_VERSION >= QT_VERSION_CHECK(5, 13, 0)
        QImage::Format_Grayscale16,
#endif
        QImage::Format_Indexed8,
        QImage::Format_Mono,
        QImage::Format_MonoLSB,
        QImage::Format_RGB16,
        QImage::Format_RGB444,
        QImage::Format_ARGB8565_Premultiplied,
        QImage::Format_RGB30,
        QImage::Format_A2BGR30_Premultiplied,
        QImage::Format_A2RGB30_Premultiplied,
        QImage::Format_RGBX64,
        QImage::Format_RGBA64,
        QImage::Format_RGBA64_Premultiplied,
        QImage::Format_Alpha8
    };
    for (QImage::Format f : formats)
    {
        // Row names carry the format's enum number, and each format gets one row without and one
        // with a selection.
        QTest::addRow("%d", int(f)) << int(f) << false;
        QTest::addRow("%d, selection shown", int(f)) << int(f) << true;
    }
}

void tst_ImageViewRenderer::readsEveryFormatAsItsConversion()
{
    QFETCH(int, format);
    QFETCH(bool, selection);
    // Shown as it comes, the image looks as its RGB32 conversion would, at any scale; with the
    // selection shown, as its ARGB32 conversion under the selection's alpha.
    const QImage image = variedImage(61, 37).convertToFormat(QImage::Format(format));
    // Stays null without a selection, which makes reference() take its RGB32 path.
    QImage mask;
    ImageViewRenderer renderer;
    ImageViewRenderer::Content content;
    content.image = image;
    if (selection)
    {
        mask = QImage(image.size(), QImage::Format_ARGB32);
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                mask.setPixel(x, y, qRgba(0, 0, 0, (x + y) % 3 == 0 ? 255 : 127));
        content.selection = mask.convertToFormat(QImage::Format_Alpha8);
        // The detail spans the whole mask, so no part of it is declared uniform.
        content.selectionDetail = mask.rect();
    }
    for (const double scale : {1.0, 0.37, 2.5})
    {
        // Qt applies the left factor first, so the translation is not scaled: dx stays 3 and dy
        // stays 2 at every scale.
        const QTransform t = QTransform::fromScale(scale, scale) * QTransform::fromTranslate(3, 2);
        QImage shown(80, 60, QImage::Format_ARGB32_Premultiplied);
        // A new QImage is uninitialised, and reference() leaves 0 wherever no image lies.
        shown.fill(0);
        renderer.render(shown, shown.rect(), t, content, nullptr);
        const QImage expected = reference(image, t, shown.size(), mask, 0, nullptr);
        // Without a selection every image pixel is opaque and nothing is blended, so there is no
        // rounding to allow for and the match must be exact.
        if (!selection)
        {
            QCOMPARE(shown, expected);
            continue;
        }
        QString where;
        QVERIFY2(close(shown, expected, &where), qPrintable(where));
    }
}

void tst_ImageViewRenderer::tintAndCheckerboard_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("maskSize");
    QTest::addColumn<bool>("checkerboard");

    QTest::newRow("grey, fit") << int(QImage::Format_Grayscale8) << 0.37 << QSize(61, 37) << true;
    QTest::newRow("grey, zoomed") << int(QImage::Format_Grayscale8) << 2.5 << QSize(61, 37) << true;
    QTest::newRow("grey, no checkerboard") << int(QImage::Format_Grayscale8) << 1.0 << QSize(61, 37) << false;
    // Image columns from 40 and rows from 20 lie outside this mask and take unselectedAlpha.
    QTest::newRow("grey, smaller mask") << int(QImage::Format_Grayscale8) << 1.0 << QSize(40, 20) << true;
    QTest::newRow("rgb32, fit") << int(QImage::Format_RGB32) << 0.37 << QSize(61, 37) << true;
    QTest::newRow("rgb888, smaller mask") << int(QImage::Format_RGB888) << 2.5 << QSize(40, 20) << true;
    QTest::newRow("rgbx64, no checkerboard") << int(QImage::Format_RGBX64) << 1.0 << QSize(61, 37) << false;
    QTest::newRow("rgba64 premultiplied, zoomed")
        << int(QImage::Format_RGBA64_Premultiplied) << 2.5 << QSize(61, 37) << true;
}

void tst_ImageViewRenderer::tintAndCheckerboard()
{
    QFETCH(int, format);
    QFETCH(double, scale);
    QFETCH(QSize, maskSize);
    QFETCH(bool, checkerboard);

    QImage mask(maskSize, QImage::Format_ARGB32);
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            mask.setPixel(x, y, qRgba(0, 0, 0, (x * 7 + y * 17) & 0xff));
    ImageViewRenderer::Content content;
    content.image = variedImage(61, 37).convertToFormat(QImage::Format(format));
    content.selection = mask.convertToFormat(QImage::Format_Alpha8);
    content.unselectedAlpha = 127;
    content.selectionDetail = mask.rect();
    // The negative offset pushes the image's left edge out of the view: at scale 2.5, x = 0 shows
    // column (0.5 + 2) / 2.5 = 1.
    const QTransform t = QTransform::fromScale(scale, scale) * QTransform::fromTranslate(-2, 5);
    // The checkerboard lies where the view rounds the image's rectangle to, which may leave a
    // partly covered pixel at its edge without image, or an image pixel without checkerboard.
    ImageViewRenderer::Background background{QColor(Qt::lightGray), QColor(Qt::gray), 7,
                                             t.mapRect(content.image.rect()) & QRect(0, 0, 90, 70)};
    const ImageViewRenderer::Background* behind = checkerboard ? &background : nullptr;

    QImage shown(90, 70, QImage::Format_ARGB32_Premultiplied);
    shown.fill(0);
    ImageViewRenderer renderer;
    renderer.render(shown, shown.rect(), t, content, behind);
    const QImage expected = reference(content.image, t, shown.size(), mask, 127, behind);
    QString where;
    QVERIFY2(close(shown, expected, &where), qPrintable(where));

    // A part rendered again is the same as that part of the whole.
    QImage part = shown;
    const QRect area(13, 9, 31, 17);
    // Clearing detaches part from shown, so what is compared below can only come from the second
    // rendering. The area's corner (13, 9) is not on a boundary of the 7-pixel squares, so a
    // pattern started at the area would differ.
    part.fill(0);
    renderer.render(part, area, t, content, behind);
    QCOMPARE(part.copy(area), shown.copy(area));
}

void tst_ImageViewRenderer::uniformMaskPartsNeedNoReading()
{
    // Outside the detail the mask's pixels are all of one alpha: the renderer takes that alpha,
    // and shows what reading the whole mask shows, also where only the detail of the mask is kept.
    QImage mask(61, 37, QImage::Format_ARGB32);
    mask.fill(qRgba(0, 0, 0, 90));
    const QRect detail(20, 10, 15, 12);
    // QRect's bottom() and right() are inclusive: rows 10 to 21, columns 20 to 34.
    for (int y = detail.top(); y <= detail.bottom(); ++y)
        for (int x = detail.left(); x <= detail.right(); ++x)
            mask.setPixel(x, y, qRgba(0, 0, 0, (x * y) & 0xff));
    ImageViewRenderer::Content whole;
    whole.image = variedImage(61, 37).convertToFormat(QImage::Format_Grayscale8);
    whole.selection = mask.convertToFormat(QImage::Format_Alpha8);
    whole.unselectedAlpha = 127;
    whole.selectionDetail = mask.rect();
    ImageViewRenderer::Content uniform = whole;
    uniform.selectionDetail = detail;
    // Must equal the alpha the mask was filled with, or the two descriptions would not mean the
    // same.
    uniform.selectionOutsideAlpha = 90;
    // Painted over outside the detail, so that reading it there would show.
    QImage painted = mask.copy();
    // Row 0 lies above the detail, which starts at row 10. Reading it would give 255 instead of
    // the declared 90.
    for (int x = 0; x < 61; ++x)
        painted.setPixel(x, 0, qRgba(0, 0, 0, 255));
    uniform.selection = painted.convertToFormat(QImage::Format_Alpha8);
    // Only the detail kept, at its place in the mask.
    ImageViewRenderer::Content part = uniform;
    // The selection image is now only 15 by 12, so the full mask size is given separately. Taking
    // the image's own size for the mask's would show 127, the unselected alpha, where 90 is
    // expected.
    part.selectionSize = mask.size();
    part.selection = mask.copy(detail).convertToFormat(QImage::Format_Alpha8);
    // Pixel (0, 0) of the kept piece stands for mask pixel (20, 10).
    part.selection.setOffset(detail.topLeft());
    for (const double scale : {0.6, 1.0, 3.0})
    {
        const QTransform t = QTransform::fromScale(scale, scale);
        const ImageViewRenderer::Background background{QColor(Qt::lightGray), QColor(Qt::gray), 5,
                                                       t.mapRect(mask.rect())};
        QImage a(100, 80, QImage::Format_ARGB32_Premultiplied);
        QImage b = a.copy();
        QImage c = a.copy();
        a.fill(0);
        b.fill(0);
        c.fill(0);
        // One renderer draws all three contents in turn, so anything it kept from one call must
        // not affect the next.
        ImageViewRenderer renderer;
        renderer.render(a, a.rect(), t, whole, &background);
        renderer.render(b, b.rect(), t, uniform, &background);
        renderer.render(c, c.rect(), t, part, &background);
        // Exact equality, since all three pass through the same renderer and no second way of
        // rounding is involved.
        QCOMPARE(a, b);
        QCOMPARE(a, c);
    }
}

QTEST_MAIN(tst_ImageViewRenderer)
#include "tst_imageviewrenderer.moc"
