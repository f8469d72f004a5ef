#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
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
        QImage image; // any format
        // The mask whose alpha tints the image, from the image's origin: its size, null for its
        // selection's size; with both null, no tint.
        QSize selectionSize;
        // The part of the mask that is kept (Alpha8), with its top-left pixel at the image pixel
        // QImage::offset() names; may be null when the mask is uniform.
        QImage selection;
        uint unselectedAlpha = 0; // image pixels outside a smaller mask
        // Image pixels; outside it (and outside the kept part), every mask pixel has selectionOutsideAlpha.
        QRect selectionDetail;
        uint selectionOutsideAlpha = 0;
        QImage overlay; // any format of 8 bits a pixel or more; null: none
        QPoint overlayOffset; // the image pixel under the overlay's top-left pixel
    };

    // The checkerboard behind the image, in target pixels.
    struct Background
    {
        QColor grid1;
        QColor grid2;
        double squareSize = 25; // edge of a square; the squares are anchored at the target's origin
        QRect area; // the checkerboard lies here only
    };

    // Renders `area` (target pixels) of the content under `transform` (a uniform scale and a
    // translation) into `target` (ARGB32_Premultiplied), over the checkerboard where a background
    // is given. Target pixels outside both the image and the checkerboard are transparent. With a
    // selection the image's colours are those of its ARGB32 conversion, without one those of its
    // RGB32 conversion.
    void render(QImage& target, const QRect& area, const QTransform& transform, const Content& content,
                const Background* background);

    // The area of the target that the image covers under `transform`, bounded to a few target
    // sizes around `view` so that its values stay within int range.
    static QRect imageOnWidget(const QSize& imageSize, const QTransform& transform, const QSize& view);
    // What render writes: the image's area and the checkerboard's, within the target.
    static QRect shownArea(const QSize& imageSize, const QTransform& transform, const QSize& target,
                           const Background* background);

    // The pixels of `image` at `columns` of `row` (a column below 0 gives 0) as
    // QImage::convertToFormat(`format`) gives them, opaque; `format` is RGB32 or ARGB32.
    void fetchRow(const QImage& image, int row, const int* columns, int count, QRgb* out,
                  QImage::Format format = QImage::Format_RGB32);

    // The pixels of the overlay image `overlay` at `columns` of `row` as ARGB32, non-premultiplied:
    // as QImage::convertToFormat(QImage::Format_ARGB32) gives them, with exactly opaque black made
    // transparent. Columns below 0 or past the overlay give transparent pixels.
    void fetchOverlayRow(const QImage& overlay, int row, const int* columns, int count, QRgb* out);

private:
    // The pixels of `image` (8 bits a pixel or more) at `columns` of `row`, converted by Qt to `format`.
    void convertGathered(const QImage& image, int row, const int* columns, int count, QImage::Format format, QRgb* out);
    void prepareTable(const QImage& image, QImage::Format format);

    std::vector<int> m_columns;
    std::vector<QRgb> m_row;
    std::vector<QRgb> m_overlayRow;
    std::vector<int> m_overlayColumns;
    std::vector<int> m_shiftedColumns; // image columns less the overlay's offset
    std::vector<uchar> m_squares; // checkerboard colour under each target column (kNoSquare: none)
    std::vector<uchar> m_noSquares; // all kNoSquare, for rows without checkerboard
    // Indexed and one-bit images: what each index shows, made by Qt's own conversion.
    qint64 m_tableKey = 0;
    QImage::Format m_tableFormat = QImage::Format_Invalid;
    std::vector<QRgb> m_table;
    QImage m_gathered; // other formats: the sampled pixels of one row, in the image's format
};
