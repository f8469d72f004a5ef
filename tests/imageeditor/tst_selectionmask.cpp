#include "selectionmask.h"

#include <QtTest>

namespace {

// A mask from rows of characters: '#' alpha 255, '+' 128, '-' 127, '.' 0.
QImage maskOf(const QStringList& rows)
{
    const int width = rows.isEmpty() ? 0 : rows.first().size();
    QImage mask(width, rows.size(), QImage::Format_Alpha8);
    for (int y = 0; y < rows.size(); ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const QChar c = rows.at(y).at(x);
            mask.scanLine(y)[x] = c == '#' ? 255 : c == '+' ? 128 : c == '-' ? 127 : 0;
        }
    }
    return mask;
}

// The pixels of Qt's 1-bit alpha mask of the mask (alpha 128 or more inside), united one by one.
QRegion qtRegion(const QImage& mask)
{
    const QImage bits =
        mask.convertToFormat(QImage::Format_ARGB32).createAlphaMask(Qt::ThresholdDither | Qt::NoOpaqueDetection);
    QRegion region;
    for (int y = 0; y < bits.height(); ++y)
        for (int x = 0; x < bits.width(); ++x)
            if (bits.pixelIndex(x, y) == 1)
                region += QRect(x, y, 1, 1);
    return region;
}

const QStringList kBlobs = {
    "--------", "-##-----", "-##--+--", "------#-", "-------#",
};

// Rows longer than a few words of eight alphas, with runs that start and end inside and across them.
const QStringList kLongRows = {
    "........########-------+###",
    "###########################",
    "-------------------------+-",
    "...........................",
};

} // namespace

class tst_SelectionMask : public QObject
{
    Q_OBJECT

private slots:
    void countAndBounds_data();
    void countAndBounds();
    void regionOfTheRuns_data();
    void regionOfTheRuns();
    void unselectedMaskInverts_data();
    void unselectedMaskInverts();
};

void tst_SelectionMask::countAndBounds_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QRect>("bounds");

    const QRect all(0, 0, 8, 5);
    QTest::newRow("nothing selected") << QStringList{"-.-", "..-"} << QRect(0, 0, 3, 2) << qint64(0) << QRect();
    QTest::newRow("127 out, 128 in") << QStringList{"-+-"} << QRect(0, 0, 3, 1) << qint64(1) << QRect(1, 0, 1, 1);
    QTest::newRow("blobs") << kBlobs << all << qint64(7) << QRect(1, 1, 7, 4);
    QTest::newRow("last pixel of the last row")
        << QStringList{"---", "---", "--#"} << QRect(0, 0, 3, 3) << qint64(1) << QRect(2, 2, 1, 1);
    QTest::newRow("first pixel only") << QStringList{"#--", "---"} << QRect(0, 0, 3, 2) << qint64(1)
                                      << QRect(0, 0, 1, 1);
    QTest::newRow("area holds a part") << kBlobs << QRect(2, 1, 4, 2) << qint64(3) << QRect(2, 1, 4, 2);
    QTest::newRow("area beyond the mask") << kBlobs << QRect(-3, -2, 20, 20) << qint64(7) << QRect(1, 1, 7, 4);
    QTest::newRow("area outside") << kBlobs << QRect(20, 0, 4, 4) << qint64(0) << QRect();
    QTest::newRow("full mask") << QStringList{"##", "##"} << QRect(0, 0, 2, 2) << qint64(4) << QRect(0, 0, 2, 2);
    QTest::newRow("long rows") << kLongRows << QRect(0, 0, 27, 4) << qint64(40) << QRect(0, 0, 27, 3);
    QTest::newRow("long rows, an area off the words")
        << kLongRows << QRect(5, 0, 20, 4) << qint64(30) << QRect(5, 0, 20, 2);
}

void tst_SelectionMask::countAndBounds()
{
    QFETCH(QStringList, rows);
    QFETCH(QRect, area);
    QFETCH(qint64, count);
    QFETCH(QRect, bounds);
    // The mask at the image's origin, and placed further in: what it gives moves with it.
    for (const QPoint& offset : {QPoint(0, 0), QPoint(7, 4)})
    {
        QImage mask = maskOf(rows);
        mask.setOffset(offset);
        QCOMPARE(SelectionMask::countSelected(mask, area.translated(offset)), count);
        const SelectionMask::Summary summary = SelectionMask::summarize(mask, area.translated(offset));
        QCOMPARE(summary.count, count);
        QCOMPARE(summary.bounds, bounds.isNull() ? QRect() : bounds.translated(offset));
    }
}

void tst_SelectionMask::regionOfTheRuns_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QRect>("area");
    // How many banded rectangles the region has.
    QTest::addColumn<int>("rectangles");

    QTest::newRow("nothing") << QStringList{"---", "---"} << QRect(0, 0, 3, 2) << 0;
    QTest::newRow("blobs") << kBlobs << QRect(0, 0, 8, 5) << 5;
    QTest::newRow("a block is one band") << QStringList{"-##-", "-##-", "-##-"} << QRect(0, 0, 4, 3) << 1;
    QTest::newRow("two runs in a row, two rows") << QStringList{"#-##", "#-##"} << QRect(0, 0, 4, 2) << 2;
    QTest::newRow("rows that differ") << QStringList{"##--", "-##-", "--##"} << QRect(0, 0, 4, 3) << 3;
    QTest::newRow("runs to the right and bottom edges")
        << QStringList{"---#", "---#", "####"} << QRect(0, 0, 4, 3) << 2;
    QTest::newRow("a band, a gap, the same band") << QStringList{"-#-", "---", "-#-"} << QRect(0, 0, 3, 3) << 2;
    QTest::newRow("whole mask") << QStringList{"###", "###"} << QRect(0, 0, 3, 2) << 1;
    QTest::newRow("long rows") << kLongRows << QRect(0, 0, 27, 4) << 4;
    QTest::newRow("long rows, an area off the words") << kLongRows << QRect(5, 0, 20, 4) << 3;
}

void tst_SelectionMask::regionOfTheRuns()
{
    QFETCH(QStringList, rows);
    QFETCH(QRect, area);
    QFETCH(int, rectangles);
    for (const QPoint& offset : {QPoint(0, 0), QPoint(7, 4)})
    {
        QImage mask = maskOf(rows);
        const QRegion expected = (qtRegion(mask) & area).translated(offset);
        mask.setOffset(offset);
        const QRegion region = SelectionMask::toRegion(mask, area.translated(offset));
        QVERIFY((region ^ expected).isEmpty());
        QCOMPARE(region.boundingRect(), expected.boundingRect());
        QCOMPARE(region.rectCount(), rectangles);

        // An area within the mask gives the runs within it only.
        const QRect inner = area.adjusted(1, 0, 0, -1).translated(offset);
        QVERIFY((SelectionMask::toRegion(mask, inner) ^ (expected & inner)).isEmpty());
    }
}

void tst_SelectionMask::unselectedMaskInverts_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QSize>("imageSize");

    QTest::newRow("same size") << kBlobs << QSize(8, 5);
    QTest::newRow("image wider and higher than the mask") << kBlobs << QSize(11, 7);
    QTest::newRow("image smaller than the mask") << kBlobs << QSize(5, 3);
    QTest::newRow("threshold") << QStringList{"+-+-#."} << QSize(6, 1);
}

void tst_SelectionMask::unselectedMaskInverts()
{
    QFETCH(QStringList, rows);
    QFETCH(QSize, imageSize);
    for (const QPoint& offset : {QPoint(0, 0), QPoint(7, 4)})
    {
        QImage mask = maskOf(rows);
        const QRegion selected = qtRegion(mask).translated(offset);
        mask.setOffset(offset);
        const QSize size = imageSize + QSize(offset.x(), offset.y());
        const QImage unselected = SelectionMask::unselectedMask(mask, size);
        QCOMPARE(unselected.size(), size);
        QCOMPARE(unselected.format(), QImage::Format_MonoLSB);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                QCOMPARE(unselected.pixelIndex(x, y), selected.contains(QPoint(x, y)) ? 0 : 1);
        // In the colours of an alpha mask: the unselected pixels show black.
        QCOMPARE(unselected.color(1), 0xff000000u);
    }
    // Without a mask nothing is selected.
    const QImage none = SelectionMask::unselectedMask(QImage(), imageSize);
    QCOMPARE(none.size(), imageSize);
    QCOMPARE(none.pixelIndex(0, 0), 1);
    QCOMPARE(none.pixelIndex(imageSize.width() - 1, imageSize.height() - 1), 1);
}

QTEST_APPLESS_MAIN(tst_SelectionMask)
#include "tst_selectionmask.moc"
