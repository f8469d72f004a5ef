// The measurement stand-in: its settings record, the preview's states and the edges it finds in
// synthetic images, in the frame in which the image is drawn.

#include "testimages.h"

#include <vantixlumettrove/metrology1d.h>

#include <gcbase/exceptions.h>

#include <QtTest>

#include <cmath>
#include <limits>
#include <vector>

using namespace MetrologyTest;
using Vantix::DataProcessing::Core::HeapBufferProvider;
using Plugin::VantixLumetTrove::EdgePoint;
using Plugin::VantixLumetTrove::Metrology1D;
using Plugin::VantixLumetTrove::Metrology1DSettings;
using Plugin::VantixLumetTrove::Rectangle2;
using State = Metrology1D::TeachStateId;

// Checks Metrology1D and its settings record on drawn images, without any widgets. settingsOn
// turns an image, a rectangle and two limits into a record; preview pushes that record into a
// fresh tool and returns the edges with the state; columns turns the edges into text that the
// tables can compare. Since each preview makes its own tool, nothing carries over from one
// measurement to the next. Positions are in the image's frame, where column 100 is the border
// between pixels 99 and 100.
Q_DECLARE_METATYPE(Metrology1D::TeachStateId)
Q_DECLARE_METATYPE(Metrology1DSettings::Transition)
Q_DECLARE_METATYPE(Metrology1DSettings::Select)

namespace {

struct Preview
{
    // In the order in which the tool returned them; the selection tests depend on it.
    std::vector<EdgePoint> edges;
    // Handed to previewEdges by reference, which overwrites it.
    State state = Metrology1D::TeachState_None;
};

// Previews with the tool as the editor does: the record pushed, then the edges asked for under the lock.
Preview preview(const Metrology1DSettings& settings)
{
    Metrology1D tool;
    auto lock = tool.getLock();
    // Held over both calls, so that the edges belong to the record just pushed and not to one set
    // in between by another thread.
    lock->lock();
    tool.setMetrology1DSettings(settings);
    Preview p;
    p.edges = tool.previewEdges(p.state);
    lock->unlock();
    return p;
}

// Transition and selection stay at the record's defaults unless the test sets them afterwards. An
// empty image is allowed and leaves the record without a teach image, which the "no image" state
// needs.
Metrology1DSettings settingsOn(const ImagePtr& image, const Rectangle2& rectangle, double sigma = 1.0,
                               double threshold = 10.0)
{
    Metrology1DSettings s;
    s.setTeachImage(image, HeapBufferProvider::create());
    s.rect2() = rectangle;
    s.setSigma(sigma);
    s.setThreshold(threshold);
    return s;
}

// Heap buffers, each noted as it is handed out.
class RecordingBufferProvider : public Vantix::DataProcessing::Core::IBufferProvider
{
public:
    std::shared_ptr<std::uint8_t> allocate(std::size_t size) override
    {
        // The temporary provider is gone after this line; the returned shared pointer keeps the
        // buffer alive on its own.
        std::shared_ptr<std::uint8_t> buffer = HeapBufferProvider().allocate(size);
        buffers.push_back(buffer.get());
        return buffer;
    }
    // Addresses without ownership, in order of allocation. They serve to compare and to count, and
    // say nothing about whether a buffer still lives.
    std::vector<const std::uint8_t*> buffers;
};

// Two decimals set the tolerance: 99.996 still reads "100.00", 99.99 does not. No edges give an
// empty string, which the tables write as "".
QString columns(const std::vector<EdgePoint>& edges)
{
    QStringList c;
    for (const EdgePoint& e : edges)
        c << QString::number(e.column, 'f', 2);
    return c.join(' ');
}

} // namespace

class tst_Metrology1D : public QObject
{
    Q_OBJECT

private slots:
    void angleIsNormalised_data();
    void angleIsNormalised();
    void recordCopiesShareTheTeachImage();
    void teachImageNeedsAProvider();
    void defaultsMeasureOnTheirOwnImage();
    void states_data();
    void states();
    void stepEdgeAtItsColumn_data();
    void stepEdgeAtItsColumn();
    void selection_data();
    void selection();
    void threshold();
    void rotatedRectangleFollowsItsAxis();
    void outsideSamplesRepeatTheBorder();
};

// Stored angles lie in the half-open range from 0 to below 360, so 360 and -720 both become 0, and
// 725 becomes 725 - 2 * 360 = 5.
void tst_Metrology1D::angleIsNormalised_data()
{
    QTest::addColumn<double>("given");
    QTest::addColumn<double>("stored");
    QTest::newRow("0") << 0.0 << 0.0;
    QTest::newRow("359.9") << 359.9 << 359.9;
    QTest::newRow("360") << 360.0 << 0.0;
    QTest::newRow("725") << 725.0 << 5.0;
    QTest::newRow("-90") << -90.0 << 270.0;
    QTest::newRow("-180") << -180.0 << 180.0;
    QTest::newRow("-720") << -720.0 << 0.0;
    // Adding 360 to -1e-14 rounds to exactly 360.0 in a double, which lies outside the range, so
    // this input must end at 0.
    QTest::newRow("tiny negative") << -1e-14 << 0.0;
    // A stored NaN would fail the range check, as comparisons with NaN are false; 0 takes its
    // place.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.0;
}

void tst_Metrology1D::angleIsNormalised()
{
    QFETCH(double, given);
    QFETCH(double, stored);
    Rectangle2 r;
    r.setAngleDeg(given);
    QVERIFY(r.angleDeg() >= 0.0 && r.angleDeg() < 360.0);
    // QCOMPARE compares doubles by relative difference, which near 0 accepts practically nothing
    // but 0 itself. Adding 1 to both sides turns it into a usable absolute tolerance.
    QCOMPARE(r.angleDeg() + 1.0, stored + 1.0);
}

void tst_Metrology1D::recordCopiesShareTheTeachImage()
{
    const ImagePtr image = stepImage(100);
    Metrology1DSettings s;
    QVERIFY(!s.sharedTeachImage());
    const auto kept = std::make_shared<RecordingBufferProvider>();
    s.setTeachImage(image, kept);
    // The record keeps a copy of its own, in the buffers of the provider it was given ...
    QVERIFY(s.sharedTeachImage());
    // Exactly one allocation: a second one would mean that the image was copied twice on its way
    // into the record.
    QCOMPARE(kept->buffers.size(), std::size_t(1));
    QCOMPARE(s.sharedTeachImage()->getConstBuffer(), static_cast<const void*>(kept->buffers.front()));
    QCOMPARE(std::memcmp(s.sharedTeachImage()->getConstBuffer(), image->getConstBuffer(), image->getBufferSize()), 0);
    // ... which every copy of the record shares.
    const Metrology1DSettings copy = s;
    // Compares the addresses of the image objects, not their pixels: copying or assigning a record
    // must not duplicate a large image.
    QCOMPARE(copy.sharedTeachImage().get(), s.sharedTeachImage().get());
    Metrology1DSettings assigned;
    assigned = copy;
    QCOMPARE(assigned.sharedTeachImage().get(), s.sharedTeachImage().get());

    // Handing it out copies again, in the buffers of the provider asked with; clearing it takes an
    // empty pointer or an error image.
    const auto given = std::make_shared<RecordingBufferProvider>();
    const ImagePtr out = s.teachImage(given);
    QCOMPARE(given->buffers.size(), std::size_t(1));
    QVERIFY(out && out->getConstBuffer() == static_cast<const void*>(given->buffers.front()));
    QCOMPARE(std::memcmp(out->getConstBuffer(), image->getConstBuffer(), image->getBufferSize()), 0);
    using namespace Vantix::DataProcessing;
    s.setTeachImage(ImagePtr(new Core::Image(Core::InvalidValueError("invalid file", Core::DateTime::now()),
                                             std::make_shared<Threading::RecursiveMutex>())),
                    HeapBufferProvider::create());
    QVERIFY(!s.sharedTeachImage());
    // With no image stored, a valid provider still gets an empty result and no exception.
    QVERIFY(!s.teachImage(HeapBufferProvider::create()));
}

void tst_Metrology1D::teachImageNeedsAProvider()
{
    Metrology1DSettings s;
    s.setTeachImage(stepImage(100), HeapBufferProvider::create());
    // The address of the stored image, kept to show further down that the refused calls did not
    // replace it.
    const void* stored = s.sharedTeachImage().get();
    QVERIFY_EXCEPTION_THROWN(s.setTeachImage(stepImage(50), nullptr), GenICam::InvalidArgumentException);
    // The provider is checked before the image counts: clearing needs no buffer, and a null
    // provider is refused all the same.
    QVERIFY_EXCEPTION_THROWN(s.setTeachImage(ImagePtr(), nullptr), GenICam::InvalidArgumentException);
    QVERIFY_EXCEPTION_THROWN(s.teachImage(nullptr), GenICam::InvalidArgumentException);
    // A refused image leaves the record's own.
    QCOMPARE(static_cast<const void*>(s.sharedTeachImage().get()), stored);
    // Likewise on a record that has no image to copy.
    QVERIFY_EXCEPTION_THROWN(Metrology1DSettings().teachImage(nullptr), GenICam::InvalidArgumentException);
}

void tst_Metrology1D::defaultsMeasureOnTheirOwnImage()
{
    // A default record with a 640 x 480 image is measured, not refused.
    Metrology1DSettings s;
    s.setTeachImage(stepImage(320, 640, 480), HeapBufferProvider::create());
    const Preview p = preview(s);
    QCOMPARE(p.state, Metrology1D::TeachState_Measured);
    // The one edge also shows that the default rectangle crosses column 320 and that the default
    // threshold lets a step of 150 gray values pass.
    QCOMPARE(columns(p.edges), QString("320.00"));
}

void tst_Metrology1D::states_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<double>("row");
    QTest::addColumn<double>("column");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("sigma");
    QTest::addColumn<State>("state");
    const QString step = "step";
    const QString flat = "flat";
    const QString packed = "packed";
    // "none" matches no branch in states(), so the image pointer stays empty.
    QTest::newRow("no image") << "none" << 50.0 << 100.0 << 60.0 << 1.0 << Metrology1D::TeachState_NoImage;
    QTest::newRow("measured") << step << 50.0 << 100.0 << 60.0 << 1.0 << Metrology1D::TeachState_Measured;
    QTest::newRow("measured, no edge") << flat << 50.0 << 100.0 << 60.0 << 1.0 << Metrology1D::TeachState_Measured;
    // The centre must lie in the image, from 0 up to but not including its size: 200.0 fails on
    // 200 columns and 100.0 on 100 rows, while 199.9 and 99.9 are measured.
    QTest::newRow("centre left of the image") << step << 50.0 << -0.5 << 60.0 << 1.0 << Metrology1D::TeachState_Failed;
    QTest::newRow("centre on the right border")
        << step << 50.0 << 200.0 << 60.0 << 1.0 << Metrology1D::TeachState_Failed;
    QTest::newRow("centre below the image") << step << 100.0 << 100.0 << 60.0 << 1.0 << Metrology1D::TeachState_Failed;
    QTest::newRow("last pixel") << step << 99.9 << 199.9 << 60.0 << 1.0 << Metrology1D::TeachState_Measured;
    QTest::newRow("packed pixels") << packed << 50.0 << 100.0 << 60.0 << 1.0 << Metrology1D::TeachState_Failed;
    QTest::newRow("two pixels") << step << 50.0 << 100.0 << 2.0 << 0.4 << Metrology1D::TeachState_RectangleTooShort;
    QTest::newRow("three pixels, sigma 0.3") << step << 50.0 << 100.0 << 3.0 << 0.3 << Metrology1D::TeachState_Measured;
    // Sigma 3 smooths over 19 samples.
    QTest::newRow("18 pixels, sigma 3") << step << 50.0 << 100.0 << 18.9 << 3.0
                                        << Metrology1D::TeachState_RectangleTooShort;
    QTest::newRow("19 pixels, sigma 3") << step << 50.0 << 100.0 << 19.0 << 3.0 << Metrology1D::TeachState_Measured;
    // The rectangle is also three times as wide as the image. That alone is no failure, so the
    // state speaks of the length and not of a failed measurement.
    QTest::newRow("sigma 100, length 600")
        << step << 50.0 << 100.0 << 600.0 << 100.0 << Metrology1D::TeachState_RectangleTooShort;
}

void tst_Metrology1D::states()
{
    QFETCH(QString, image);
    QFETCH(double, row);
    QFETCH(double, column);
    QFETCH(double, length);
    QFETCH(double, sigma);
    QFETCH(State, state);
    ImagePtr teachImage;
    if (image == "step")
        teachImage = stepImage(100);
    else if (image == "flat")
        teachImage = grayImage(Vantix::PixelType_Mono8, 200, 100, [](int, int) { return 80; });
    else if (image == "packed")
        teachImage = ImagePtr(new Vantix::DataProcessing::Core::Image(
            Vantix::PixelType_Mono12p, 200, 100, 0, HeapBufferProvider::create(),
            std::make_shared<Vantix::DataProcessing::Threading::RecursiveMutex>()));
    const Preview p = preview(settingsOn(teachImage, Rectangle2(row, column, 0.0, length, 10.0), sigma));
    QCOMPARE(p.state, state);
    // Edges are ruled out in the other states. A measured profile may have none either, as on the
    // flat image, so nothing is required of it here.
    if (state != Metrology1D::TeachState_Measured)
        QVERIFY(p.edges.empty());
}

void tst_Metrology1D::stepEdgeAtItsColumn_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<double>("centre");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("length");
    QTest::addColumn<Metrology1DSettings::Transition>("transition");
    QTest::addColumn<QString>("found");
    const auto all = Metrology1DSettings::Transition_All;
    const auto up = Metrology1DSettings::Transition_DarkToLight;
    const auto down = Metrology1DSettings::Transition_LightToDark;
    QTest::newRow("even length") << 100 << 100.0 << 0.0 << 60.0 << all << "100.00";
    // The profile runs from 72.8 to 113.8, so its samples fall between the pixel borders, and the
    // edge must still come out at 100.00.
    QTest::newRow("odd length, centre off the edge") << 100 << 93.3 << 0.0 << 41.0 << all << "100.00";
    QTest::newRow("step at 37") << 37 << 40.0 << 0.0 << 30.0 << all << "37.00";
    QTest::newRow("dark to light kept") << 100 << 100.0 << 0.0 << 60.0 << up << "100.00";
    // The step rises from left to right, so asking for falling edges leaves none; the state is
    // still "measured".
    QTest::newRow("light to dark dropped") << 100 << 100.0 << 0.0 << 60.0 << down << "";
    // Turned round, the profile runs from light to dark.
    QTest::newRow("reversed, light to dark kept") << 100 << 100.0 << 180.0 << 60.0 << down << "100.00";
    QTest::newRow("reversed, dark to light dropped") << 100 << 100.0 << 180.0 << 60.0 << up << "";
}

void tst_Metrology1D::stepEdgeAtItsColumn()
{
    QFETCH(int, step);
    QFETCH(double, centre);
    QFETCH(double, angle);
    QFETCH(double, length);
    QFETCH(Metrology1DSettings::Transition, transition);
    QFETCH(QString, found);
    Metrology1DSettings s = settingsOn(stepImage(step), Rectangle2(42.0, centre, angle, length, 20.0));
    s.setTransition(transition);
    const Preview p = preview(s);
    QCOMPARE(p.state, Metrology1D::TeachState_Measured);
    QCOMPARE(columns(p.edges), found);
    // At 0 and 180 degrees the axis is horizontal, so an edge must keep the row of the centre.
    for (const EdgePoint& e : p.edges)
        QVERIFY(std::fabs(e.row - 42.0) < 1e-9);
}

void tst_Metrology1D::selection_data()
{
    QTest::addColumn<Metrology1DSettings::Select>("select");
    QTest::addColumn<Metrology1DSettings::Transition>("transition");
    QTest::addColumn<QString>("found");
    // The three steps are +80 at 60, -120 at 100 and +100 at 140; strength goes by size, whatever
    // the sign, so the strongest is the one at 100.
    const auto all = Metrology1DSettings::Transition_All;
    QTest::newRow("all") << Metrology1DSettings::Select_All << all << "60.00 100.00 140.00";
    QTest::newRow("first") << Metrology1DSettings::Select_First << all << "60.00";
    QTest::newRow("last") << Metrology1DSettings::Select_Last << all << "140.00";
    QTest::newRow("strongest") << Metrology1DSettings::Select_Strongest << all << "100.00";
    // The transition filter comes before the selection. The other way round, "last" would pick the
    // rising edge at 140, and the filter would then leave nothing.
    QTest::newRow("last falling") << Metrology1DSettings::Select_Last << Metrology1DSettings::Transition_LightToDark
                                  << "100.00";
    // Among the rising steps of 80 and 100 the one at 140 wins. Choosing the strongest first would
    // take the falling edge at 100 and lose it to the filter.
    QTest::newRow("strongest rising") << Metrology1DSettings::Select_Strongest
                                      << Metrology1DSettings::Transition_DarkToLight << "140.00";
    QTest::newRow("unknown selection keeps all") << Metrology1DSettings::Select(9) << all << "60.00 100.00 140.00";
}

void tst_Metrology1D::selection()
{
    QFETCH(Metrology1DSettings::Select, select);
    QFETCH(Metrology1DSettings::Transition, transition);
    QFETCH(QString, found);
    // 40 -> 120 at 60, 120 -> 0 at 100, 0 -> 100 at 140.
    const ImagePtr image = grayImage(Vantix::PixelType_Mono8, 200, 60, [](int x, int) {
        return x < 60 ? 40 : x < 100 ? 120 : x < 140 ? 0 : 100;
    });
    // 160 long around column 100, the rectangle spans columns 20 to 180 and so crosses the three
    // steps.
    Metrology1DSettings s = settingsOn(image, Rectangle2(30.0, 100.0, 0.0, 160.0, 5.0));
    s.setSelect(select);
    s.setTransition(transition);
    QCOMPARE(columns(preview(s).edges), found);
}

void tst_Metrology1D::threshold()
{
    // A step of 40 gray values: its smoothed slope peaks near 12.5 per pixel with sigma 1.
    const ImagePtr image = grayImage(Vantix::PixelType_Mono8, 200, 60, [](int x, int) { return x < 100 ? 100 : 140; });
    QCOMPARE(columns(preview(settingsOn(image, Rectangle2(30, 100, 0, 60, 5), 1.0, 10.0)).edges), QString("100.00"));
    // The thresholds 10 and 14 lie on either side of the peak of 12.5, so the first keeps the edge
    // and the second drops it.
    QCOMPARE(columns(preview(settingsOn(image, Rectangle2(30, 100, 0, 60, 5), 1.0, 14.0)).edges), QString());

    // Sixteen bits: the same in the deeper range.
    const ImagePtr deep = grayImage(
        Vantix::PixelType_Mono16, 200, 60, [](int x, int) { return x < 100 ? 1000 : 41000; }, 3);
    QCOMPARE(columns(preview(settingsOn(deep, Rectangle2(30, 100, 0, 60, 5), 1.0, 10000.0)).edges), QString("100.00"));
    QCOMPARE(columns(preview(settingsOn(deep, Rectangle2(30, 100, 0, 60, 5), 1.0, 14000.0)).edges), QString());
}

void tst_Metrology1D::rotatedRectangleFollowsItsAxis()
{
    // An edge along the diagonal column - row = -50.5 in a 200 x 200 image (between the pixels with
    // x - y = -51 and -50); measured across it at 45 degrees (the major axis points right and up) and at
    // 225 (left and down), with the centre on the edge's dark side.
    const ImagePtr image =
        grayImage(Vantix::PixelType_Mono8, 200, 200, [](int x, int y) { return x - y < -50 ? 30 : 220; });
    for (double angle : {45.0, 225.0})
    {
        // The centre has column - row = 50 - 103 = -53, just on the dark side. Following the axis
        // right and up by 1.25 each way reaches column 51.25, row 101.75, where the difference is
        // -50.5: the edge.
        Metrology1DSettings s = settingsOn(image, Rectangle2(103.0, 50.0, angle, 80.0, 7.0));
        const Preview p = preview(s);
        QCOMPARE(p.edges.size(), std::size_t(1));
        const EdgePoint e = p.edges[0];
        // On the major axis through the centre: row - 103 = -(column - 50) ...
        QVERIFY2(std::fabs((e.row - 103.0) + (e.column - 50.0)) < 1e-9, qPrintable(columns(p.edges)));
        // ... where it crosses the edge.
        QVERIFY2(std::fabs(e.column - e.row + 50.5) < 0.1, qPrintable(columns(p.edges)));
    }

    // Vertically (90 degrees points up): a step between rows, found at its row.
    const ImagePtr rows = grayImage(Vantix::PixelType_Mono8, 100, 200, [](int, int y) { return y < 120 ? 200 : 20; });
    // Upright and 80 long around row 100, the profile spans rows 60 to 140 and crosses the step at
    // 120; the column must stay that of the centre.
    const Preview p = preview(settingsOn(rows, Rectangle2(100.0, 50.0, 90.0, 80.0, 9.0)));
    QCOMPARE(p.edges.size(), std::size_t(1));
    QCOMPARE(QString::number(p.edges[0].row, 'f', 2), QString("120.00"));
    QVERIFY(std::fabs(p.edges[0].column - 50.0) < 1e-9);
}

void tst_Metrology1D::outsideSamplesRepeatTheBorder()
{
    // Half the rectangle lies left of the image and its width reaches past the top: the border pixels
    // repeat, so the only edge is the real one.
    const ImagePtr image = stepImage(20, 100, 40);
    // The rectangle covers columns -25 to 35 and rows -13 to 17. Taking outside samples as black
    // would put a step from 0 to 50 at column 0, in addition to the one at 20.
    const Preview p = preview(settingsOn(image, Rectangle2(2.0, 5.0, 0.0, 60.0, 30.0)));
    QCOMPARE(p.state, Metrology1D::TeachState_Measured);
    QCOMPARE(columns(p.edges), QString("20.00"));
}

// No widget is used, so a plain QCoreApplication does and no display is needed.
QTEST_GUILESS_MAIN(tst_Metrology1D)
#include "tst_metrology1d.moc"
