/*
 * Table-driven Qt tests for the helpers that normalize run lists and compare regions and images.
 * Each _data slot fills rows that the slot of the same name fetches and checks, one call per row.
 * Regions and images are built by two local helpers, so a test states just runs or sizes. The
 * comparisons are about content: run order, run splitting and line padding must not change the
 * answer, and a null pointer counts as equal to an empty region or an error image.
 */
#include <vantixlumettrove/teachinputs.h>

#include <vantixdataprocessingcore/bufferprovider.h>

#include <QtTest>

#include <cstring>

namespace TeachInputs = Plugin::VantixLumetTrove::TeachInputs;
using Vantix::DataProcessing::Core::HeapBufferProvider;
using Vantix::DataProcessing::Core::Image;
using Vantix::DataProcessing::Core::InvalidValueError;
using Vantix::DataProcessing::Core::Region;
using Vantix::DataProcessing::Core::RegionEntry;
using Vantix::DataProcessing::Threading::RecursiveMutex;
using Runs = TeachInputs::Runs;

// Lets QVariant hold the run list, which addColumn and QFETCH need to carry it from the data slot
// to the test.
Q_DECLARE_METATYPE(Runs)

namespace {
// Passes the runs on in the order given, without sorting or merging them here, so the comparison
// under test meets the raw layout.
TeachInputs::RegionPtr regionOf(const Runs& runs)
{
    auto* region = new Region(std::make_shared<RecursiveMutex>());
    region->setEntries(runs);
    return TeachInputs::RegionPtr(region);
}

// A Mono8 image whose pixel (x, y) is x + y, with `pad` bytes of garbage after each line.
TeachInputs::ImagePtr imageOf(std::uint32_t w, std::uint32_t h, std::size_t pad, int changedPixel = -1)
{
    // changedPixel is a row-major index that leaves padding out, and -1 matches no pixel. With w =
    // 7 and pad = 3, index 12 is x = 5, y = 1: it lies at byte 1 * 10 + 5 = 15 and holds 7 instead
    // of 6.
    TeachInputs::ImagePtr image(new Image(Vantix::PixelType_Mono8, w, h, pad, HeapBufferProvider::create(),
                                          std::make_shared<RecursiveMutex>()));
    auto* bytes = static_cast<std::uint8_t*>(image->getBuffer());
    // Fills the whole buffer first, so the padding keeps this value once the pixels are written. A
    // pad of 3 gives bytes of 51.
    std::memset(bytes, int(pad * 17), image->getBufferSize());
    for (std::uint32_t y = 0; y < h; ++y)
        for (std::uint32_t x = 0; x < w; ++x)
            bytes[y * (w + pad) + x] = std::uint8_t(x + y + (int(y * w + x) == changedPixel ? 1 : 0));
    return image;
}
} // namespace

class tst_TeachInputs : public QObject
{
    Q_OBJECT

private slots:
    void normalizedRuns_data();
    void normalizedRuns();
    void isCanonicalBanded_data();
    void isCanonicalBanded();
    void sameRegion_data();
    void sameRegion();
    void sameImage_data();
    void sameImage();
};

void tst_TeachInputs::normalizedRuns_data()
{
    // A run is {first column, last column, row} with both ends inclusive, which is why {0, 4, 1}
    // and {5, 9, 1} touch and merge while {6, 9, 1} leaves column 5 as a gap.
    QTest::addColumn<Runs>("runs");
    QTest::addColumn<Runs>("expected");
    QTest::newRow("empty") << Runs{} << Runs{};
    QTest::newRow("sorted by row then column")
        << Runs{{5, 6, 2}, {0, 1, 2}, {3, 3, 0}} << Runs{{3, 3, 0}, {0, 1, 2}, {5, 6, 2}};
    // The last run lies inside the second, so merging has to keep the larger end, 9, and not take
    // the end of the run merged last.
    QTest::newRow("overlapping merge") << Runs{{0, 5, 1}, {3, 9, 1}, {4, 4, 1}} << Runs{{0, 9, 1}};
    QTest::newRow("touching merge") << Runs{{0, 4, 1}, {5, 9, 1}} << Runs{{0, 9, 1}};
    QTest::newRow("gap stays") << Runs{{0, 4, 1}, {6, 9, 1}} << Runs{{0, 4, 1}, {6, 9, 1}};
    QTest::newRow("other rows stay apart") << Runs{{0, 4, 1}, {5, 9, 2}} << Runs{{0, 4, 1}, {5, 9, 2}};
    // A last column before the first means no pixels, so the run vanishes instead of being
    // swapped.
    QTest::newRow("reversed run dropped") << Runs{{5, 4, 1}, {0, 0, 0}} << Runs{{0, 0, 0}};
    QTest::newRow("negative columns") << Runs{{-3, -1, 0}, {0, 2, 0}} << Runs{{-3, 2, 0}};
}

void tst_TeachInputs::normalizedRuns()
{
    QFETCH(Runs, runs);
    QFETCH(Runs, expected);
    QVERIFY(TeachInputs::normalizedRuns(runs) == expected);
}

void tst_TeachInputs::isCanonicalBanded_data()
{
    // Banded order lists a band of rows rectangle by rectangle: all rows of the left rectangle,
    // then all rows of the next one. Bands go from top to bottom.
    QTest::addColumn<Runs>("runs");
    QTest::addColumn<bool>("banded");
    QTest::newRow("empty") << Runs{} << true;
    QTest::newRow("one rectangle") << Runs{{0, 9, 0}, {0, 9, 1}, {0, 9, 2}} << true;
    QTest::newRow("band of two rectangles") << Runs{{0, 4, 0}, {0, 4, 1}, {6, 9, 0}, {6, 9, 1}} << true;
    QTest::newRow("bands of other columns") << Runs{{0, 4, 0}, {6, 9, 0}, {0, 9, 1}} << true;
    // The same pixels as "band of two rectangles", but ordered by row first, so this checks the
    // order and not the area.
    QTest::newRow("same band row by row") << Runs{{0, 4, 0}, {6, 9, 0}, {0, 4, 1}, {6, 9, 1}} << false;
    QTest::newRow("touching in a band") << Runs{{0, 4, 0}, {5, 9, 0}} << false;
    QTest::newRow("bands upside down") << Runs{{0, 4, 3}, {0, 9, 1}} << false;
    QTest::newRow("reversed run") << Runs{{4, 0, 0}} << false;
}

void tst_TeachInputs::isCanonicalBanded()
{
    QFETCH(Runs, runs);
    QFETCH(bool, banded);
    QCOMPARE(TeachInputs::isCanonicalBanded(runs), banded);
}

void tst_TeachInputs::sameRegion_data()
{
    QTest::addColumn<Runs>("a");
    QTest::addColumn<Runs>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("split differently") << Runs{{0, 9, 0}, {0, 9, 1}} << Runs{{5, 9, 1}, {0, 4, 1}, {0, 9, 0}} << true;
    QTest::newRow("one pixel more") << Runs{{0, 9, 0}} << Runs{{0, 10, 0}} << false;
    QTest::newRow("other row") << Runs{{0, 9, 0}} << Runs{{0, 9, 1}} << false;
    QTest::newRow("both empty") << Runs{} << Runs{} << true;
    // One side is banded and the other is not, though both cover the same pixels, so comparing the
    // lists entry by entry would give the wrong answer.
    QTest::newRow("banded and row by row")
        << Runs{{0, 4, 0}, {0, 4, 1}, {6, 9, 0}, {6, 9, 1}} << Runs{{0, 4, 0}, {6, 9, 0}, {0, 4, 1}, {6, 9, 1}} << true;
    // Both sides are banded with four runs each, so only the last column, 9 against 8, tells them
    // apart.
    QTest::newRow("both banded, one pixel apart") << Runs{{0, 4, 0}, {0, 4, 1}, {6, 9, 0}, {6, 9, 1}}
                                                  << Runs{{0, 4, 0}, {0, 4, 1}, {6, 8, 0}, {6, 8, 1}} << false;
}

void tst_TeachInputs::sameRegion()
{
    QFETCH(Runs, a);
    QFETCH(Runs, b);
    QFETCH(bool, same);
    QCOMPARE(TeachInputs::sameRegion(regionOf(a), regionOf(b)), same);
    QCOMPARE(TeachInputs::sameRegion(regionOf(b), regionOf(a)), same);
    // A null region equals a region without runs, so the expected value depends on a alone and not
    // on the same column.
    QCOMPARE(TeachInputs::sameRegion(TeachInputs::RegionPtr(), regionOf(a)), a.empty());
}

void tst_TeachInputs::sameImage_data()
{
    // The number picks a case in sameImage(), where the images are built.
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("same");
    QTest::newRow("same object") << 0 << true;
    QTest::newRow("equal pixels, other padding") << 1 << true;
    QTest::newRow("one pixel differs") << 2 << false;
    QTest::newRow("other size") << 3 << false;
    QTest::newRow("no image and error image") << 4 << true;
    QTest::newRow("no image and an image") << 5 << false;
}

void tst_TeachInputs::sameImage()
{
    QFETCH(int, which);
    QFETCH(bool, same);
    const TeachInputs::ImagePtr image = imageOf(7, 5, 0);
    TeachInputs::ImagePtr a = image;
    TeachInputs::ImagePtr b;
    switch (which)
    {
    case 0:
        b = image;
        break;
    case 1:
        // The pixels match but the lines are 10 bytes apart instead of 7, so a comparison has to
        // go line by line and skip the padding.
        b = imageOf(7, 5, 3);
        break;
    case 2:
        b = imageOf(7, 5, 3, 12);
        break;
    case 3:
        // 5 x 7 and 7 x 5 both have 35 pixels, so the pixel count alone can't reveal the
        // difference.
        b = imageOf(5, 7, 0);
        break;
    case 4:
        a = TeachInputs::ImagePtr();
        b = TeachInputs::ImagePtr(new Image(InvalidValueError("invalid file", {}), std::make_shared<RecursiveMutex>()));
        break;
    default:
        a = TeachInputs::ImagePtr();
        b = image;
        break;
    }
    QCOMPARE(TeachInputs::sameImage(a, b), same);
    QCOMPARE(TeachInputs::sameImage(b, a), same);
}

// The test needs no GUI application. The moc include has to follow because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(tst_TeachInputs)
#include "tst_teachinputs.moc"
