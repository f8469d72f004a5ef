#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QTransform>

#include <vector>

// Renders an image as the image view shows it: nearest pixel, no smoothing, each widget pixel
// taking the image pixel under its centre. Pixels are read from the image in its own format, so a
// shown image needs no converted copy; the selection tint and the overlay image are laid on the
// sampled pixels only, where they are shown.
class ImageViewRenderer
{
public:
    struct Content
    {
        QImage image;             // any format
        QImage selection;         // ARGB32 mask whose alpha tints the image; null: no tint
        uint unselectedAlpha = 0; // image pixels outside a smaller mask
        QRect selectionDetail;    // outside it, every mask pixel has selectionOutsideAlpha
        uint selectionOutsideAlpha = 0;
        QImage overlay;           // any format of 8 bits a pixel or more; null: none
    };

    struct Background
    {
        QColor grid1;
        QColor grid2;
        int gridSize = 25;
    };

    // Renders `area` (widget coordinates) of the content under `transform` (a uniform scale and a
    // translation) into `target` (ARGB32_Premultiplied), over the checkerboard when a background is
    // given (anchored at the widget's origin); widget pixels outside the image show the
    // checkerboard, or are transparent without one.
    void render(QImage& target, const QRect& area, const QTransform& transform, const Content& content,
                const Background* background);

    // The area of the widget that the image covers under `transform`, bounded to a few view sizes
    // around `view` so that its values stay within int range.
    static QRect imageOnWidget(const QSize& imageSize, const QTransform& transform, const QSize& view);

    // The pixels of `image` at `columns` of `row` (a column below 0 gives 0) as
    // QImage::convertToFormat(QImage::Format_RGB32) gives them.
    void fetchRow(const QImage& image, int row, const int* columns, int count, QRgb* out);

    // The pixels of the overlay image `overlay` at `columns` of `row` as ARGB32, non-premultiplied:
    // as QImage::convertToFormat(QImage::Format_ARGB32) gives them, with exactly opaque black made
    // transparent. Columns below 0 or past the overlay give transparent pixels.
    void fetchOverlayRow(const QImage& overlay, int row, const int* columns, int count, QRgb* out);

private:
    // The pixels of `image` (8 bits a pixel or more) at `columns` of `row`, converted by Qt to `format`.
    void convertGathered(const QImage& image, int row, const int* columns, int count, QImage::Format format,
                         QRgb* out);
    void prepareTable(const QImage& image);

    std::vector<int> m_columns;
    std::vector<QRgb> m_row;
    std::vector<QRgb> m_overlayRow;
    std::vector<int> m_overlayColumns;
    std::vector<uchar> m_squares;  // checkerboard colour under each widget column
    // Indexed and one-bit images: what each index shows, made by Qt's own conversion.
    qint64 m_tableKey = 0;
    std::vector<QRgb> m_table;
    QImage m_gathered;  // other formats: the sampled pixels of one row, in the image's format
};
