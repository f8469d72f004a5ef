#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>

// The bookkeeping of the image view's selection mask: a QImage::Format_Alpha8 image in which a pixel
// whose alpha is 128 or more is selected, its top-left pixel at the image pixel QImage::offset()
// names; image pixels outside it count as unselected. Areas and results are in image pixels; every
// function reads the mask within the part of `area` that the mask covers and leaves it as it is.
namespace SelectionMask {

// The selected pixels and the smallest rectangle that holds them (null when none is selected).
struct Summary
{
    qint64 count = 0;
    QRect bounds;
};

// Whether an alpha value counts as selected.
inline bool isSelected(uchar alpha)
{
    return alpha >> 7;
}

qint64 countSelected(const QImage& mask, const QRect& area);
Summary summarize(const QImage& mask, const QRect& area);

// The selected pixels as a QRegion of Qt's banded rectangles: the runs of each row, and rows with the
// same runs as the row above joined into one band.
QRegion toRegion(const QImage& mask, const QRect& area);

// The inverted 1-bit alpha mask of an image of `imageSize`, in the format and colours of
// QImage::createAlphaMask: set where a pixel is not selected, also outside the mask (all of it for a
// null mask).
QImage unselectedMask(const QImage& mask, const QSize& imageSize);

} // namespace SelectionMask
