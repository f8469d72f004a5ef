/*
 * Qt Test suite for the image view on its own: its zoom and pan transform, the selection mask and
 * brush, the overlay image, the movable overlays and the fading text. Tests send mouse and wheel
 * events or call the setters, then compare numbers, masks and rendered pixels with values worked
 * out independently. Two methods recur for pixels: a reference computed in the test from the
 * transform and the mask, and a second, fresh view that must show the same as the one that was
 * updated piece by piece. Random strokes come from a seeded generator, so a failing stroke number
 * can be repeated. View coordinates and image coordinates differ by the current scale, which most
 * tests choose so that the numbers stay easy.
 */
#include "imageoverlaywidget.h"
#include "viewtesthelpers.h"

#include "picturedifference.h"

#include <QBitmap>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

using namespace ViewTest;

namespace {

// Fixture around one visible view, 200 x 100 unless a test asks for another size. Many expected
// numbers follow from that size: a 400 x 200 image, for example, is fitted at 0.5.
struct View
{
    // The text duration is set before the first image, because setting an image already puts a
    // zoom text up. Tests that compare pixels also clear the text itself.
    explicit View(const QSize& viewSize = QSize(200, 100))
    {
        widget.setTextOverlayDuration(0);
        widget.resize(viewSize);
        widget.show();
    }
    void setImage(const QImage& image) { widget.setImage(image, VantixImagePtr()); }
    // Where the image's pixel corner 0,0 lies in the view; pans and clamps are checked through
    // this one point.
    QPointF topLeft() const { return widget.mapToWidget(QPointF(0, 0)); }
    // Converted to one fixed format, so that images grabbed from two views can be compared
    // directly.
    QImage grabbed() { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // What the view paints on a device of `ratio` device pixels per view pixel.
    QImage paintedAt(int ratio)
    {
        // At ratio 1 the normal widget grab is used, which also includes the background and
        // whatever lies under the view's own painting.
        if (ratio == 1)
            return grabbed();
        // Sized in device pixels but painted in view coordinates: a 200 x 100 view at ratio 2
        // gives 400 x 200 pixels, and the device pixel ratio makes the painter scale by 2.
        QImage shown(widget.size() * ratio, QImage::Format_RGB32);
        shown.setDevicePixelRatio(ratio);
        // A new QImage holds undefined pixels. Without the fill, places the view leaves unpainted
        // would differ by chance between two images.
        shown.fill(Qt::white);
        QPainter painter(&shown);
        // Called directly, because grab() would use the screen's own device pixel ratio and not
        // the one asked for.
        widget.paintView(&painter, widget.rect());
        return shown;
    }
    ImageOverlayWidget widget;
};

bool finite(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// A small repeatable sequence of whole numbers below a given range.
struct Random
{
    int operator()(int range)
    {
        // Unsigned arithmetic wraps at 32 bits, so the sequence is the same on every platform for
        // a given seed.
        seed = seed * 1103515245u + 12345u;
        // The low eight bits are dropped because they repeat after short periods in such a
        // generator. The result runs from 0 to range - 1, so next(3) gives 0, 1 or 2; a range of 0
        // would divide by zero.
        return int((seed >> 8) % quint32(range));
    }
    // Has to be set where the object is made, as in Random next{77u}; there is no default seed.
    quint32 seed;
};

// Takes image coordinates. With the view's default colours a selected pixel has alpha 255 and an
// unselected one 127, the two numbers the tests compare with.
int selectedAlpha(const ImageOverlayWidget& view, int x, int y)
{
    return qAlpha(view.selection().pixel(x, y));
}

using TestPictures::firstDifference;

// Changes the selection of a view.
using SelectionAction = std::function<void(ImageOverlayWidget*)>;

} // namespace

// Needed so that a std::function can be stored in a QVariant and so serve as a test data column.
// The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(SelectionAction)

class tst_ImageOverlayWidget : public QObject
{
    Q_OBJECT

private slots:
    void zoomLimits_data();
    void zoomLimits();
    void zoomFitAndZoom100KeepTopLeft();
    void ctrlWheelZoomsAboutCursor();
    void plainWheelScrollsAndAltPassesOn();
    void panFollowsMouse_data();
    void panFollowsMouse();
    void relativePositionAndOnePixelRule();
    void degenerateSizesStayFinite_data();
    void degenerateSizesStayFinite();
    void zeroSizeViewKeepsFitForFirstRealSize();
    void resizeRefitsOnlyInFitMode_data();
    void resizeRefitsOnlyInFitMode();

    void setImageKeepsOrResetsContent();
    void nullImageClearsSelection();
    void regionSelectionAndThreshold();
    void maskKeepsOnlyWhatDiffersFromTheFill();
    void selectionPropertyRoundTrip_data();
    void selectionPropertyRoundTrip();
    void mismatchedMaskIsClippedToImage_data();
    void mismatchedMaskIsClippedToImage();
    void overlayImageTransparencyPerPixel_data();
    void overlayImageTransparencyPerPixel();
    void overlayImageShownAtEveryZoom_data();
    void overlayImageShownAtEveryZoom();
    void overlayImageAtItsOffset_data();
    void overlayImageAtItsOffset();
    void mouseTrackingWhileAnythingNeedsIt_data();
    void mouseTrackingWhileAnythingNeedsIt();
    void enableSwitchesOrder();

    void brushPaintsAndErases_data();
    void brushPaintsAndErases();
    void maskHoldsWhatTheBrushPaints_data();
    void maskHoldsWhatTheBrushPaints();
    void brushRadiusZeroPans();
    void switchingModifyOffEndsStroke();
    void shownPixelsFollowStrokes_data();
    void shownPixelsFollowStrokes();
    void zoomedPixelsShowAsBlocks();
    void shownPixelsMatchTheReference_data();
    void shownPixelsMatchTheReference();
    void pannedViewShowsWhatAFreshViewShows_data();
    void pannedViewShowsWhatAFreshViewShows();

    void overlaysTakePressHoverAndDrag();
    void textOverlayFadesAndRestarts();
};

// ---------------------------------------------------------------------------------------------
// Transform

void tst_ImageOverlayWidget::zoomLimits_data()
{
    QTest::addColumn<QSize>("imageSize");
    // Comma-separated steps: in, out, 100 and fit call the methods of that name, and f followed by
    // a number zooms by that factor about a fixed image point.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("zoomSignals");

    // 400 x 200 in 200 x 100: the fit scale is 0.5.
    QTest::newRow("fit") << QSize(400, 200) << "" << 0.5 << 0;
    // One step in multiplies by 1.25: 0.5 * 1.25 = 0.625.
    QTest::newRow("in") << QSize(400, 200) << "in" << 0.625 << 1;
    QTest::newRow("in-out") << QSize(400, 200) << "in,out" << 0.5 << 2;
    // The fit scale is the lower bound, so the scale does not change and no signal is sent.
    QTest::newRow("out at fit") << QSize(400, 200) << "out" << 0.5 << 0;
    // 0.625 * 0 would be 0, a transform that cannot be inverted; the lower bound turns it into
    // 0.5. The negative factor in the next row ends there in the same way.
    QTest::newRow("factor 0 ends at fit") << QSize(400, 200) << "in,f0" << 0.5 << 2;
    QTest::newRow("negative factor ends at fit") << QSize(400, 200) << "in,f-3" << 0.5 << 2;
    // 0.5 * 100 = 50 is cut to the upper bound of 10.
    QTest::newRow("capped at 10") << QSize(400, 200) << "f100" << 10.0 << 1;
    QTest::newRow("in at 10 changes nothing") << QSize(400, 200) << "f100,in" << 10.0 << 1;
    QTest::newRow("100%") << QSize(400, 200) << "in,100" << 1.0 << 2;
    QTest::newRow("fit after 100%") << QSize(400, 200) << "100,fit" << 0.5 << 2;
    // 5 x 5 in 200 x 100: the fit scale 20 exceeds the upper bound; zooming in lands on 10.
    QTest::newRow("small image fit") << QSize(5, 5) << "" << 20.0 << 0;
    // 20 * 1.25 = 25 is cut to 10, so a step in makes this image smaller. The bound of 10 applies
    // to zoom steps, not to the fit.
    QTest::newRow("small image in") << QSize(5, 5) << "in" << 10.0 << 1;
}

void tst_ImageOverlayWidget::zoomLimits()
{
    QFETCH(QSize, imageSize);
    QFETCH(QString, steps);
    QFETCH(double, scale);
    QFETCH(int, zoomSignals);

    View v;
    v.setImage(patternImage(imageSize.width(), imageSize.height()));
    // Attached after the image is set, so that the first fit is not counted.
    QSignalSpy zoomed(&v.widget, &ImageOverlayWidget::zoomFactorChanged);
    // Splitting an empty string gives a list with one empty entry; removing it leaves no steps for
    // the rows that check the plain fit.
    QStringList list = steps.split(',');
    list.removeAll(QString());
    for (const QString& step : list)
    {
        // The name "fit" has to be tested before the prefix f. Otherwise "fit" would be read as a
        // factor, "it" would convert to 0, and the row would still end at the fit scale without
        // calling zoomFit.
        if (step == "in")
            v.widget.zoomIn();
        else if (step == "out")
            v.widget.zoomOut();
        else if (step == "100")
            v.widget.zoom100();
        else if (step == "fit")
            v.widget.zoomFit();
        else if (step.startsWith('f'))
            v.widget.zoomInAt(QPointF(10, 10), step.mid(1).toDouble());
    }
    QCOMPARE(v.widget.zoomFactor(), scale);
    QCOMPARE(zoomed.count(), zoomSignals);
    // The signal carries percent and not the scale itself: 0.625 is sent as 62.5.
    if (!zoomed.isEmpty())
        QCOMPARE(zoomed.last().at(0).toDouble(), 100.0 * scale);
    // Also holds for the row in which the last step changes nothing: the text is shown again even
    // though no signal is sent.
    if (list.endsWith("in") && scale == 10.0)
        QCOMPARE(v.widget.textOverlay(), QStringLiteral("Zoom 1000%"));
}

void tst_ImageOverlayWidget::zoomFitAndZoom100KeepTopLeft()
{
    View v;
    v.setImage(patternImage(50, 20));
    // The smaller of 200 / 50 = 4 and 100 / 20 = 5, so that the whole image is visible.
    QCOMPARE(v.widget.zoomFactor(), 4.0);
    // The fitted image is 200 x 80 and lies at the top left; it is not centred in the remaining
    // height.
    QCOMPARE(v.topLeft(), QPointF(0, 0));
    QVERIFY(v.widget.fitToWindow());
    v.widget.zoom100();
    QCOMPARE(v.topLeft(), QPointF(0, 0));
    QVERIFY(!v.widget.fitToWindow());
    // The number is padded to four characters, hence two spaces before 100 and one before 1000.
    QCOMPARE(v.widget.textOverlay(), QStringLiteral("Zoom  100%"));
}

// A wheel notch with Ctrl held multiplies by 1.1 upwards and by 0.9 downwards, and the image point
// under the cursor stays under it. Up and down do not cancel out: 1.1 * 0.9 = 0.99.
void tst_ImageOverlayWidget::ctrlWheelZoomsAboutCursor()
{
    View v;
    v.setImage(patternImage(1000, 500));
    v.widget.zoom100();
    // Moves the image to the middle of its range. Near an end the clamp could shift the image
    // after the zoom, and the point under the cursor would move.
    v.widget.applyPositionRelativeX(0.5);
    v.widget.applyPositionRelativeY(0.5);
    const QPoint cursor(73, 41);
    const QPointF under = v.widget.mapToImage(QPointF(cursor));
    wheel(&v.widget, cursor, QPoint(0, 120), Qt::ControlModifier);
    QCOMPARE(v.widget.zoomFactor(), 1.1);
    const QPointF after = v.widget.mapToWidget(under);
    QVERIFY2(std::abs(after.x() - cursor.x()) < 1e-9 && std::abs(after.y() - cursor.y()) < 1e-9,
             qPrintable(QString("%1,%2").arg(after.x()).arg(after.y())));
    wheel(&v.widget, cursor, QPoint(0, -120), Qt::ControlModifier);
    QCOMPARE(v.widget.zoomFactor(), 1.1 * 0.9);
}

void tst_ImageOverlayWidget::plainWheelScrollsAndAltPassesOn()
{
    View v;
    v.setImage(patternImage(1000, 500));
    v.widget.zoom100();
    v.widget.applyPositionRelativeY(0.5);
    wheel(&v.widget, QPoint(10, 10), QPoint(0, 120), Qt::NoModifier);
    // 120 wheel units are 15 degrees, and the position changes by degrees / 720: from 0.5 to about
    // 0.5208.
    QVERIFY(qAbs(v.widget.positionRelativeY() - (0.5 + 15.0 / 720.0)) < 1e-9);
    v.widget.applyPositionRelativeX(0.5);
    wheel(&v.widget, QPoint(10, 10), QPoint(-120, 0), Qt::NoModifier);
    QVERIFY(qAbs(v.widget.positionRelativeX() - (0.5 - 15.0 / 720.0)) < 1e-9);
    const QTransform before = v.widget.imageTransform();
    // With Alt held the view leaves its transform alone, so a parent may use the event.
    wheel(&v.widget, QPoint(10, 10), QPoint(0, 120), Qt::AltModifier);
    QCOMPARE(v.widget.imageTransform(), before);
}

void tst_ImageOverlayWidget::panFollowsMouse_data()
{
    QTest::addColumn<int>("imageWidth");
    QTest::addColumn<int>("startLeft");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("expectedLeft");

    // At 100 % in a 200 pixel wide view.
    QTest::newRow("wide image follows") << 1000 << -300 << 40 << -260;
    // -300 + 600 would put the left edge at 300, outside the view. It stops at 199, where one
    // column of the image is still visible in the 200 pixel view.
    QTest::newRow("wide image keeps one column") << 1000 << -300 << 600 << 199;
    // An image narrower than the view has to stay wholly inside: the left edge may go to 200 - 150
    // = 50 and no further.
    QTest::newRow("narrow image stays inside") << 150 << 0 << 80 << 50;
    // Slightly wider than the view: it covers the view and moves with the mouse, never against it.
    QTest::newRow("slightly wider, right") << 201 << -1 << 1 << 0;
    // A 201 pixel image in a 200 pixel view has room for one pixel: the left edge may be -1 or 0.
    // The four rows check both ends and both directions.
    QTest::newRow("slightly wider, right beyond") << 201 << -1 << 5 << 0;
    QTest::newRow("slightly wider, left") << 201 << 0 << -1 << -1;
    QTest::newRow("slightly wider, left beyond") << 201 << 0 << -7 << -1;
}

// The start position is set through startPanning and pan, then the real pan is done with mouse
// events, so the two ways have to agree on the same clamp.
void tst_ImageOverlayWidget::panFollowsMouse()
{
    QFETCH(int, imageWidth);
    QFETCH(int, startLeft);
    QFETCH(int, dx);
    QFETCH(int, expectedLeft);

    View v(QSize(200, 100));
    v.setImage(patternImage(imageWidth, 50));
    v.widget.zoom100();
    // At 100 % the image starts at 0, so a pan from 0 to startLeft puts its left edge exactly
    // there. The release then ends this pan before the mouse press starts another.
    v.widget.startPanning(QPoint(0, 0));
    v.widget.pan(QPoint(startLeft, 0));
    release(&v.widget, QPoint(startLeft, 0));
    QCOMPARE(v.topLeft().x(), double(startLeft));

    press(&v.widget, QPoint(100, 20));
    QVERIFY(v.widget.isPanning());
    // Four moves with whole-number division, so small distances give some moves without motion: 5
    // becomes 1, 2, 3, 5. The last step is dx itself, which makes the end position exact.
    for (int step = 1; step <= 4; ++step)
    {
        const double before = v.topLeft().x();
        move(&v.widget, QPoint(100 + dx * step / 4, 20));
        // Never against the mouse.
        QVERIFY(dx >= 0 ? v.topLeft().x() >= before : v.topLeft().x() <= before);
    }
    release(&v.widget, QPoint(100 + dx, 20));
    QVERIFY(!v.widget.isPanning());
    QCOMPARE(v.topLeft().x(), double(expectedLeft));
    QVERIFY(!v.widget.fitToWindow());
}

void tst_ImageOverlayWidget::relativePositionAndOnePixelRule()
{
    View v;
    v.setImage(patternImage(1000, 500));
    // The fit scale is 0.2, so the factor is 10 and the scale becomes 2: one image pixel covers
    // two view pixels.
    v.widget.zoomInAt(QPointF(0, 0), 2.0 / v.widget.zoomFactor());
    const double s = v.widget.zoomFactor();
    QCOMPARE(s, 2.0);
    // Position 0 pushes the image as far left as it goes. Its right edge then lies at x = 2, the
    // width of one image pixel.
    v.widget.setPositionRelativeX(0.0);
    // Only the last pixel column is left, at the view's left edge, and the clamp accepts it.
    QCOMPARE(v.widget.mapToWidget(QPointF(1000, 0)).x(), s);
    // The clamp must accept what setPositionRelativeX produced. If the two used different limits,
    // the next pan or resize would make the image jump.
    v.widget.clampView();
    QCOMPARE(v.widget.mapToWidget(QPointF(1000, 0)).x(), s);
    v.widget.setPositionRelativeX(1.0);
    // The other end: only the first column is visible, at the right edge of the view, so the image
    // starts at 200 - 2 = 198.
    QCOMPARE(v.topLeft().x(), 200.0 - s);
    v.widget.setPositionRelativeY(0.25);
    QVERIFY(qAbs(v.widget.positionRelativeY() - 0.25) < 1e-12);
    // The scroll slots stop at the ends of the range.
    v.widget.scrollHorizontally(5.0);
    // A step of 5 is far beyond the range from 0 to 1; the slots stop at the end instead of moving
    // the image out of the view.
    QCOMPARE(v.widget.positionRelativeX(), 1.0);
    v.widget.scrollVertically(-5.0);
    QCOMPARE(v.widget.positionRelativeY(), 0.0);
}

void tst_ImageOverlayWidget::degenerateSizesStayFinite_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QSize>("viewSize");
    QTest::newRow("1 pixel wide") << QSize(1, 100) << QSize(200, 100);
    QTest::newRow("1 pixel high") << QSize(100, 1) << QSize(200, 100);
    // One pixel images and empty views are where a range or a size in a quotient may become zero.
    // The rows cover the image, the view and both at once.
    QTest::newRow("1 x 1") << QSize(1, 1) << QSize(200, 100);
    QTest::newRow("1 x 1 in 1 x 1") << QSize(1, 1) << QSize(1, 1);
    QTest::newRow("zero view") << QSize(100, 50) << QSize(0, 0);
    QTest::newRow("zero width view") << QSize(1, 50) << QSize(0, 100);
}

// Runs through the zoom and scroll entry points and requires finite numbers and a scale above 0
// after each. One NaN in the transform would stay there through all later steps.
void tst_ImageOverlayWidget::degenerateSizesStayFinite()
{
    QFETCH(QSize, imageSize);
    QFETCH(QSize, viewSize);
    View v(viewSize);
    v.setImage(patternImage(imageSize.width(), imageSize.height()));
    // A failing QVERIFY2 leaves the lambda and not the test, so later steps still run; the step
    // name in the message tells which one failed first.
    const auto check = [&v](const char* step) {
        const double s = v.widget.zoomFactor();
        QVERIFY2(std::isfinite(s) && s > 0.0, step);
        QVERIFY2(finite(v.widget.positionRelative()), step);
        QVERIFY2(std::isfinite(v.widget.visiblePercentX()) && std::isfinite(v.widget.visiblePercentY()), step);
        QVERIFY2(finite(v.topLeft()), step);
    };
    check("fit");
    v.widget.zoomIn();
    check("in");
    v.widget.zoomOut();
    check("out");
    v.widget.scrollHorizontally(0.1);
    v.widget.scrollVertically(-0.1);
    check("scroll");
    v.widget.zoom100();
    v.widget.setPositionRelativeX(0.5);
    check("position");
    wheel(&v.widget, QPoint(0, 0), QPoint(0, -120), Qt::ControlModifier);
    check("wheel");
    // A view without an area has no pixels to grab, so painting is tried for the other rows.
    if (!viewSize.isEmpty())
        v.grabbed();
}

// With a 0 x 0 view there is no usable fit scale yet. Fit mode has to survive this, so that the
// first real size, 200 x 100, fits the 400 x 200 image at 0.5.
void tst_ImageOverlayWidget::zeroSizeViewKeepsFitForFirstRealSize()
{
    View v(QSize(0, 0));
    v.setImage(patternImage(400, 200));
    QVERIFY(v.widget.fitToWindow());
    v.widget.resize(200, 100);
    QCOMPARE(v.widget.zoomFactor(), 0.5);
    QVERIFY(v.widget.fitToWindow());
}

void tst_ImageOverlayWidget::resizeRefitsOnlyInFitMode_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("refits");

    // An empty list of steps leaves the fit that setImage made.
    QTest::newRow("fitted") << "" << true;
    QTest::newRow("fitted, resized while hidden") << "hide" << true;
    QTest::newRow("zoomed in") << "in" << false;
    QTest::newRow("1:1") << "100" << false;
    QTest::newRow("panned") << "pan" << false;
    QTest::newRow("scrolled") << "scroll" << false;
    QTest::newRow("zoomed in, fitted again") << "in,fit" << true;
    QTest::newRow("panned, fitted again") << "pan,fit" << true;
}

// A view embedded in a dialog gets its final size after the image: while the user has neither zoomed
// nor panned since the last fit, every resize fits the image anew.
void tst_ImageOverlayWidget::resizeRefitsOnlyInFitMode()
{
    QFETCH(QString, steps);
    QFETCH(bool, refits);

    View v;
    v.setImage(patternImage(400, 200));
    QCOMPARE(v.widget.zoomFactor(), 0.5);
    bool hidden = false;
    // Splitting an empty string gives one empty step, which is skipped.
    for (const QString& step : steps.split(','))
    {
        if (step.isEmpty())
            continue;
        if (step == "hide")
        {
            v.widget.hide();
            hidden = true;
        }
        else if (step == "in")
        {
            v.widget.zoomIn();
        }
        else if (step == "100")
        {
            v.widget.zoom100();
        }
        else if (step == "pan")
        {
            // At 0.5 the image covers the view exactly, so there is no room to move; starting a
            // pan and moving still ends fit mode. Scrolling does the same below.
            v.widget.startPanning(QPoint(50, 50));
            v.widget.pan(QPoint(40, 45));
        }
        else if (step == "scroll")
        {
            v.widget.scrollHorizontally(0.1);
        }
        else if (step == "fit")
        {
            v.widget.zoomFit();
        }
    }
    QCOMPARE(v.widget.fitToWindow(), refits);
    // Taken after the steps, so that the hidden view and the views that left fit mode are compared
    // with the state just before the resize.
    const QTransform before = v.widget.imageTransform();

    v.widget.resize(300, 120);
    if (hidden)
    {
        // The resize reaches a hidden widget when it is shown.
        QCOMPARE(v.widget.imageTransform(), before);
        v.widget.show();
    }
    if (refits)
    {
        // The smaller of 300 / 400 = 0.75 and 120 / 200 = 0.6.
        QCOMPARE(v.widget.zoomFactor(), 0.6);
        QCOMPARE(v.widget.mapToWidget(QPointF(0, 0)), QPointF(0, 0));
        QVERIFY(v.widget.fitToWindow());
        // And again on the next resize.
        v.widget.resize(100, 50);
        // The first refit must leave fit mode on, or this second resize would keep 0.6; 100 / 400
        // gives 0.25.
        QCOMPARE(v.widget.zoomFactor(), 0.25);
    }
    else
    {
        // Outside fit mode a resize keeps the scale. The position is not compared, since the clamp
        // may move the image for the new size.
        QCOMPARE(v.widget.zoomFactor(), before.m11());
        QVERIFY(!v.widget.fitToWindow());
    }
}

// ---------------------------------------------------------------------------------------------
// Content

void tst_ImageOverlayWidget::setImageKeepsOrResetsContent()
{
    // An image of the same size is taken as the next picture of the same scene, so selection,
    // overlay image and zoom stay. Another size makes all three meaningless, and the view starts
    // again with an empty selection, no overlay image and a new fit.
    View v;
    v.setImage(patternImage(400, 200));
    v.widget.setSelection(QRegion(10, 10, 5, 5));
    v.widget.setOverlayImage(patternImage(400, 200));
    v.widget.zoomIn();
    const QTransform zoomed = v.widget.imageTransform();

    QSignalSpy images(&v.widget, &ImageOverlayWidget::imageChanged);
    QSignalSpy selections(&v.widget, &ImageOverlayWidget::selectionChanged);
    QSignalSpy overlays(&v.widget, &ImageOverlayWidget::overlayImageChanged);
    // Mirroring changes the pixels but not the size, which is what decides between keeping and
    // resetting.
    v.setImage(patternImage(400, 200).mirrored());
    QCOMPARE(images.count(), 1);
    QCOMPARE(selections.count(), 0);
    QCOMPARE(overlays.count(), 0);
    QCOMPARE(v.widget.selectionRegion(), QRegion(10, 10, 5, 5));
    QVERIFY(!v.widget.overlayImage().isNull());
    QCOMPARE(v.widget.imageTransform(), zoomed);

    v.setImage(patternImage(300, 100));
    QCOMPARE(images.count(), 2);
    QCOMPARE(selections.count(), 1);
    QCOMPARE(overlays.count(), 1);
    QVERIFY(v.widget.selectionRegion().isEmpty());
    QVERIFY(!v.widget.hasSelectedPixels());
    // The mask has to follow the new size at once, or later reads by image coordinates would go
    // outside it.
    QCOMPARE(v.widget.selection().size(), QSize(300, 100));
    QVERIFY(v.widget.overlayImage().isNull());
    QVERIFY(v.widget.fitToWindow());
    // zoomIn now zooms about the new image's centre.
    v.widget.zoomIn();
    QCOMPARE(v.widget.mapToWidget(QPointF(150, 50)), v.widget.mapToWidget(QPointF(150, 50)));
}

// Without an image there is no size for a mask, so selection() becomes a null image rather than an
// empty mask; the listeners hear one change of each kind.
void tst_ImageOverlayWidget::nullImageClearsSelection()
{
    View v;
    v.setImage(patternImage(40, 20));
    v.widget.setSelection(QRegion(0, 0, 5, 5));
    QSignalSpy selections(&v.widget, &ImageOverlayWidget::selectionChanged);
    QSignalSpy images(&v.widget, &ImageOverlayWidget::imageChanged);
    v.widget.clearImage();
    QCOMPARE(selections.count(), 1);
    QCOMPARE(images.count(), 1);
    QVERIFY(v.widget.selection().isNull());
    QVERIFY(!v.widget.hasImage());
    QVERIFY(v.widget.selectionRegion().isEmpty());
    // Painting has to work without an image too, so the view is rendered once in this state.
    v.grabbed();
}

void tst_ImageOverlayWidget::regionSelectionAndThreshold()
{
    View v;
    v.setImage(patternImage(40, 20));
    // Two separate rectangles, so that a selection stored as its bounding box alone would be
    // caught.
    const QRegion region = QRegion(2, 3, 10, 4) + QRegion(20, 10, 3, 3);
    v.widget.setSelection(region);
    QCOMPARE(v.widget.selectionRegion(), region);
    QVERIFY(v.widget.hasSelectedPixels());
    // The bits are the reverse of the selection: 0 for a selected pixel and 1 for an unselected
    // one.
    QCOMPARE(v.widget.unselectedMask().pixelIndex(2, 3), 0);
    QCOMPARE(v.widget.unselectedMask().pixelIndex(0, 0), 1);

    v.widget.setSelection(QRegion());
    QVERIFY(v.widget.selectionRegion().isEmpty());
    // An empty region still leaves a mask filled with the unselected alpha, 127, not a null one.
    QCOMPARE(selectedAlpha(v.widget, 0, 0), 127);

    QImage mask(40, 20, QImage::Format_ARGB32);
    mask.fill(qRgba(0, 0, 0, 0));
    // The two alphas on either side of the threshold: 127 does not count as selected, 128 does.
    // That is why the default unselected colour can have alpha 127.
    mask.setPixel(5, 5, qRgba(0, 0, 0, 127));
    mask.setPixel(6, 5, qRgba(0, 0, 0, 128));
    v.widget.setSelection(mask);
    QCOMPARE(v.widget.selectionRegion(), QRegion(6, 5, 1, 1));

    v.widget.clearSelection();
    QVERIFY(!v.widget.hasSelectedPixels());
    QVERIFY(v.widget.selectionRegion().isEmpty());

    // Any mask: the same region as its 1-bit alpha mask, also after strokes that select and erase.
    QImage random(40, 20, QImage::Format_ARGB32);
    quint32 seed = 12345;
    // About a third of the pixels get 200; the rest depend on bands of four rows, 30 in rows 0 to
    // 3 and 255 in rows 4 to 7. This mixes single pixels with long runs.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
        {
            seed = seed * 1103515245u + 12345u;
            random.setPixel(x, y, qRgba(0, 0, 0, (seed >> 16) % 3 == 0 ? 200 : ((y / 4) % 2 ? 255 : 30)));
        }
    const auto alphaMask = [](const QImage& mask) {
        // Qt's own 1-bit conversion serves as the reference. The flag NoOpaqueDetection makes it
        // look at each pixel even where the whole mask is opaque.
        return mask.convertToFormat(QImage::Format_ARGB32).createAlphaMask(Qt::ThresholdDither | Qt::NoOpaqueDetection);
    };
    const auto bitmapRegion = [&alphaMask](const QImage& mask) { return QRegion(QBitmap::fromImage(alphaMask(mask))); };
    v.widget.setSelection(random);
    // The exclusive-or of two regions is empty when they cover the same pixels, however each is
    // divided into rectangles.
    QVERIFY((v.widget.selectionRegion() ^ bitmapRegion(random)).isEmpty());
    QImage unselected = alphaMask(random);
    // The alpha mask sets the bit for selected pixels and the view for unselected ones, so it is
    // inverted before comparing.
    unselected.invertPixels();
    QCOMPARE(v.widget.unselectedMask(), unselected);
    v.widget.setEnableModifySelection(true);
    v.widget.setBrushRadius(4);
    // The 40 x 20 image is shown at scale 5, so this stroke runs from image point 2,2 to 30,12.
    // The right button then erases across it.
    drag(&v.widget, QPoint(10, 10), QPoint(150, 60));
    drag(&v.widget, QPoint(60, 10), QPoint(90, 90), Qt::RightButton);
    QVERIFY((v.widget.selectionRegion() ^ bitmapRegion(v.widget.selection())).isEmpty());
}

// The view keeps the mask only where it differs from the unselected fill: nothing for a new image,
// the region's box for a region, and what the brush reaches; the signal carries that part at its
// place, and selection() the whole mask.
void tst_ImageOverlayWidget::maskKeepsOnlyWhatDiffersFromTheFill()
{
    View v;
    // Attached before the first image, because that image already reports a selection: a null one,
    // since nothing differs from the fill.
    QSignalSpy selections(&v.widget, &ImageOverlayWidget::selectionChanged);
    v.setImage(patternImage(200, 100));
    QCOMPARE(selections.count(), 1);
    QVERIFY(selections.last().at(0).value<QImage>().isNull());
    // Callers of selection() still get a mask of the whole image size, although the view stores no
    // part at all.
    QCOMPARE(v.widget.selection().size(), QSize(200, 100));
    QCOMPARE(selectedAlpha(v.widget, 199, 99), 127);

    v.widget.setSelection(QRegion(10, 10, 30, 20));
    QImage part = selections.last().at(0).value<QImage>();
    // The image offset is what places the part; without it a receiver would put the region at 0,0.
    QCOMPARE(QRect(part.offset(), part.size()), QRect(10, 10, 30, 20));
    QCOMPARE(v.widget.selectionRegion(), QRegion(10, 10, 30, 20));
    QCOMPARE(selectedAlpha(v.widget, 10, 10), 255);
    // The region covers columns 10 to 39, so column 40 is the first one outside.
    QCOMPARE(selectedAlpha(v.widget, 40, 10), 127);

    // A stroke elsewhere: the part grows to hold it, and the region's pixels stay as they were.
    v.widget.setEnableModifySelection(true);
    v.widget.zoom100();
    v.widget.setBrushRadius(3);
    // At scale 1 view and image coordinates are equal. With radius 3 the stroke reaches from 147
    // to 163 and from 77 to 83, which is the 17 x 7 rectangle checked below.
    drag(&v.widget, QPoint(150, 80), QPoint(160, 80));
    part = selections.last().at(0).value<QImage>();
    const QRect kept(part.offset(), part.size());
    QVERIFY(kept.contains(QRect(10, 10, 30, 20)));
    QVERIFY(kept.contains(QRect(147, 77, 17, 7)));
    QCOMPARE(v.widget.selectionRegion() & QRect(0, 0, 100, 50), QRegion(10, 10, 30, 20));
    QCOMPARE(selectedAlpha(v.widget, 155, 80), 255);

    // A part someone else still holds is left to them.
    const QImage held = part;
    v.widget.setSelection(QRegion(0, 0, 5, 5));
    // The part has its own coordinates from 0,0, so the offset is taken off the image point first.
    QCOMPARE(qAlpha(held.pixel(155 - kept.left(), 80 - kept.top())), 255);
    v.widget.clearSelection();
    QVERIFY(selections.last().at(0).value<QImage>().isNull());
    QVERIFY(!v.widget.hasSelectedPixels());
    QCOMPARE(selectedAlpha(v.widget, 0, 0), 127);
}

void tst_ImageOverlayWidget::selectionPropertyRoundTrip_data()
{
    // Each row is a function that changes the selection once; the last row clears it, in which
    // case the signal carries a null image.
    QTest::addColumn<SelectionAction>("action");

    QTest::newRow("a region") << SelectionAction(
        [](ImageOverlayWidget* w) { w->setSelection(QRegion(30, 20, 50, 40) + QRegion(120, 70, 9, 9)); });
    QTest::newRow("a brush stroke") << SelectionAction(
        [](ImageOverlayWidget* w) { drag(w, QPoint(0, 0), QPoint(60, 30)); });
    QTest::newRow("a stroke on the far corner")
        << SelectionAction([](ImageOverlayWidget* w) { drag(w, QPoint(170, 80), QPoint(199, 99)); });
    QTest::newRow("a clear") << SelectionAction([](ImageOverlayWidget* w) { w->clearSelection(); });
}

void tst_ImageOverlayWidget::selectionPropertyRoundTrip()
{
    QFETCH(SelectionAction, action);
    // What selectionChanged carries, written to another view through the property, gives that
    // view the same selection, whatever it held before.
    View written;
    View read;
    for (View* v : {&written, &read})
    {
        v->setImage(patternImage(200, 100));
        v->widget.setEnableModifySelection(true);
        v->widget.setBrushRadius(4);
        // Leaves no text that could differ between the two views when their pixels are compared.
        v->widget.setTextOverlay(QString());
    }
    // The two views start with different selections, so a part that is merely added to the old
    // mask instead of replacing it would be noticed.
    written.widget.setSelection(QRegion(5, 50, 20, 20));
    read.widget.setSelection(QRegion(0, 0, 200, 10));
    QSignalSpy changes(&written.widget, &ImageOverlayWidget::selectionChanged);
    action(&written.widget);
    QCOMPARE(changes.count(), 1);
    // Goes through the meta-object system by name, as a binding would. It returns false if the
    // property is not writable or the value has the wrong type.
    QVERIFY(read.widget.setProperty("selection", changes.last().at(0)));
    QCOMPARE(read.widget.selectionRegion(), written.widget.selectionRegion());
    QCOMPARE(read.widget.selection(), written.widget.selection());
    QCOMPARE(read.widget.hasSelectedPixels(), written.widget.hasSelectedPixels());
    QCOMPARE(read.grabbed(), written.grabbed());

    // What the property reads back is taken too.
    View again;
    again.setImage(patternImage(200, 100));
    // The property reads as the whole mask with no offset, a different form from the part in the
    // signal; setSelection has to accept both.
    again.widget.setSelection(read.widget.property("selection").value<QImage>());
    QCOMPARE(again.widget.selectionRegion(), written.widget.selectionRegion());
}

void tst_ImageOverlayWidget::mismatchedMaskIsClippedToImage_data()
{
    QTest::addColumn<QRect>("placed"); // the mask's offset and size
    QTest::addColumn<bool>("warned");
    // The image is 40 x 20. A smaller mask is a part of one: the image's other pixels are unselected.
    QTest::newRow("smaller") << QRect(0, 0, 10, 6) << false;
    // Ends exactly at the image's corner, 30 + 10 = 40 and 14 + 6 = 20, so it still fits and gives
    // no warning.
    QTest::newRow("a part further in") << QRect(30, 14, 10, 6) << false;
    QTest::newRow("larger") << QRect(0, 0, 80, 50) << true;
    QTest::newRow("wider, lower") << QRect(0, 0, 80, 6) << true;
    // Five columns and three rows of the part remain inside the image.
    QTest::newRow("a part past the far corner") << QRect(35, 17, 10, 6) << true;
    // A negative offset cuts the part's own first columns and rows: 7 x 4 pixels remain, at the
    // image's corner.
    QTest::newRow("a part above and left of the image") << QRect(-3, -2, 10, 6) << true;
}

void tst_ImageOverlayWidget::mismatchedMaskIsClippedToImage()
{
    QFETCH(QRect, placed);
    QFETCH(bool, warned);
    View v;
    v.setImage(patternImage(40, 20));
    QImage mask(placed.size(), QImage::Format_ARGB32);
    mask.fill(qRgba(0, 0, 0, 255));
    mask.setOffset(placed.topLeft());
    // An expected message that does not arrive fails the test, so the call is made just for the
    // rows that warn.
    if (warned)
        QTest::ignoreMessage(QtWarningMsg, "ImageOverlayWidget: size of selection image does not match size of image");
    v.widget.setSelection(mask);
    const QRegion expected = QRegion(placed) & QRect(0, 0, 40, 20);
    QCOMPARE(v.widget.selectionRegion(), expected);
    QCOMPARE(v.widget.selectionBounds(), expected.boundingRect());
    // The image's top right pixel is covered in the two rows with a mask 80 pixels wide; in the
    // others it shows that the uncovered rest is filled as unselected.
    QCOMPARE(selectedAlpha(v.widget, 39, 0), expected.contains(QPoint(39, 0)) ? 255 : 127);
    QCOMPARE(v.widget.unselectedMask().size(), QSize(40, 20));
    QVERIFY(v.widget.hasSelectedPixels());

    // Painting and showing read the mask only where it covers the image.
    v.widget.setBrushRadius(15);
    drag(&v.widget, QPoint(10, 10), QPoint(190, 90));
    QVERIFY((v.widget.selectionRegion() - QRegion(0, 0, 40, 20)).isEmpty());
    const QImage shown = v.grabbed();
    QVERIFY(!shown.isNull());
    drag(&v.widget, QPoint(10, 10), QPoint(190, 90), Qt::RightButton);
    QCOMPARE(v.widget.hasSelectedPixels(), !v.widget.selectionRegion().isEmpty());
}

void tst_ImageOverlayWidget::overlayImageTransparencyPerPixel_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<uint>("pixel");
    // Exactly opaque black counts as transparent, with or without an alpha channel in the format.
    // The next value, 0xff010000, is a colour and stays, and black with a lower alpha keeps that
    // alpha.
    QTest::addColumn<uint>("stored"); // what the view lays over the image, as ARGB32

    const int rgb = QImage::Format_RGB32;
    const int argb = QImage::Format_ARGB32;
    QTest::newRow("opaque black, no alpha") << rgb << 0xff000000u << 0x00000000u;
    QTest::newRow("red, no alpha") << rgb << 0xffff0000u << 0xffff0000u;
    QTest::newRow("nearly black, no alpha") << rgb << 0xff010000u << 0xff010000u;
    QTest::newRow("opaque black, alpha") << argb << 0xff000000u << 0x00000000u;
    QTest::newRow("transparent stays transparent") << argb << 0x00000000u << 0x00000000u;
    QTest::newRow("transparent colour") << argb << 0x0000ff00u << 0x0000ff00u;
    QTest::newRow("translucent green keeps its alpha") << argb << 0x2800ff00u << 0x2800ff00u;
    QTest::newRow("translucent black keeps its alpha") << argb << 0x28000000u << 0x28000000u;
    QTest::newRow("opaque colour") << argb << 0xff00ff00u << 0xff00ff00u;
}

void tst_ImageOverlayWidget::overlayImageTransparencyPerPixel()
{
    QFETCH(int, format);
    QFETCH(uint, pixel);
    QFETCH(uint, stored);

    View v;
    v.setImage(patternImage(200, 100));
    // The selection tint and the text are switched off, so that what is shown is the image and the
    // overlay alone. The image has the view's size, so view pixel 10,10 is image pixel 10,10.
    v.widget.setEnableSelection(false);
    v.widget.setTextOverlay(QString());
    QImage overlay(200, 100, QImage::Format(format));
    // Opaque black everywhere else is transparent, so the pixels at 0,0 and 50,50 have to show the
    // plain image.
    overlay.fill(Qt::black);
    overlay.setPixel(10, 10, pixel);
    QSignalSpy changed(&v.widget, &ImageOverlayWidget::overlayImageChanged);
    v.widget.setOverlayImage(overlay);
    QCOMPARE(changed.count(), 1);
    // Shown over the image as the painter lays the pixel over it.
    QImage expected = patternImage(200, 100).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QImage laid(1, 1, QImage::Format_ARGB32);
        // A single pixel drawn by QPainter gives the expected blend, so the test does not depend
        // on a formula of its own.
        laid.setPixel(0, 0, stored);
        QPainter painter(&expected);
        painter.drawImage(10, 10, laid);
    }
    // Grabbed before the cache key is compared, so the key also shows that painting did not change
    // or replace the caller's image.
    const QImage shown = v.grabbed();
    // Kept as given, neither copied nor rewritten.
    QCOMPARE(v.widget.overlayImage().cacheKey(), overlay.cacheKey());
    QCOMPARE(shown.pixel(0, 0), patternImage(200, 100).pixel(0, 0));
    QCOMPARE(shown.pixel(50, 50), patternImage(200, 100).pixel(50, 50));
    const QRgb want = expected.pixel(10, 10);
    const QRgb got = shown.pixel(10, 10);
    // One step of rounding apart at most per channel.
    QVERIFY2(std::abs(qRed(got) - qRed(want)) <= 1 && std::abs(qGreen(got) - qGreen(want)) <= 1
                 && std::abs(qBlue(got) - qBlue(want)) <= 1,
             qPrintable(QString("%1 instead of %2").arg(got, 8, 16).arg(want, 8, 16)));
}

void tst_ImageOverlayWidget::overlayImageShownAtEveryZoom_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<double>("zoom"); // times the fit, which is 0.5

    // Formats with and without alpha, with another byte order, with premultiplied colours and with
    // one bit per pixel, as each may take its own way through the conversion.
    const struct
    {
        const char* name;
        QImage::Format format;
    } formats[] = {{"RGB32", QImage::Format_RGB32},       {"ARGB32", QImage::Format_ARGB32},
                   {"RGB888", QImage::Format_RGB888},     {"ARGB32 premultiplied", QImage::Format_ARGB32_Premultiplied},
                   {"RGBA8888", QImage::Format_RGBA8888}, {"mono", QImage::Format_Mono}};
    for (const auto& f : formats)
    {
        // At 1:2 several image pixels fall on one view pixel, and at 3:1 (6 * 0.5) each image
        // pixel covers nine; both have to choose the same pixel as the reference.
        QTest::addRow("%s, at fit (1:2)", f.name) << int(f.format) << 1.0;
        QTest::addRow("%s, 3:1", f.name) << int(f.format) << 6.0;
    }
}

// Every shown pixel: the image pixel under the widget pixel's centre with the overlay's pixel laid over
// it, the overlay read as its ARGB32 conversion with exactly opaque black made transparent. The overlay
// is smaller than the image and mixes opaque black, colours, translucent and transparent pixels.
void tst_ImageOverlayWidget::overlayImageShownAtEveryZoom()
{
    QFETCH(int, format);
    QFETCH(double, zoom);

    View v;
    const QImage image = patternImage(400, 200);
    v.setImage(image);
    v.widget.setEnableSelection(false);
    v.widget.setTextOverlay(QString());
    if (zoom != 1.0)
        v.widget.zoomInAt(QPointF(150, 70), zoom);
    QCOMPARE(v.widget.zoomFactor(), 0.5 * zoom);

    // Picked by (x / 3 + y) % 6: runs of three equal pixels, moved on by one kind in each row.
    // Both equal neighbours and changes therefore occur in every row and column.
    const QRgb kinds[] = {0xff000000u, 0xff20c040u, 0x60ff8000u, 0x00000000u, 0x28000000u, 0xff010000u};
    // Smaller than the 400 x 200 image, so that there is also a border where nothing lies over the
    // image.
    QImage source(320, 160, QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, kinds[(x / 3 + y) % 6]);
    QImage overlay = source.convertToFormat(QImage::Format(format));
    // Clearing the top byte turns 0xff20c040 into 0x0020c040. The pixel still has to be shown as
    // opaque, since RGB32 has no alpha.
    if (overlay.format() == QImage::Format_RGB32)
    {
        // The unused byte of RGB32 may hold anything.
        for (int y = 0; y < overlay.height(); ++y)
            for (int x = 0; x < overlay.width(); ++x)
                reinterpret_cast<QRgb*>(overlay.scanLine(y))[x] &= 0x00ffffffu;
    }
    v.widget.setOverlayImage(overlay);

    // Converted after the byte was cleared; the conversion from RGB32 sets the alpha to 255 again,
    // which gives the reference the opaque meaning.
    QImage laid = overlay.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < laid.height(); ++y)
        for (int x = 0; x < laid.width(); ++x)
            if (laid.pixel(x, y) == 0xff000000u)
                laid.setPixel(x, y, 0u);

    const QImage shown = v.grabbed();
    // The pixel's centre is mapped back and rounded down. At scale 0.5 with the image at 0, view
    // pixel 10 has its centre at 10.5 and so shows image column 21.
    const QTransform toImage = v.widget.imageTransform().inverted();
    int compared = 0;
    for (int y = 0; y < shown.height(); ++y)
    {
        for (int x = 0; x < shown.width(); ++x)
        {
            const QPointF at = toImage.map(QPointF(x + 0.5, y + 0.5));
            const int column = int(std::floor(at.x()));
            const int row = int(std::floor(at.y()));
            if (!image.rect().contains(column, row))
                continue;
            const QRgb under = image.pixel(column, row);
            const QRgb over = laid.rect().contains(column, row) ? laid.pixel(column, row) : 0u;
            const int a = qAlpha(over);
            // Adding 127 before dividing by 255 rounds to the nearest value: 32 over 200 with
            // alpha 96 is 34872 / 255 = 136.75, which gives 137.
            const auto channel = [a](int o, int u) { return (o * a + u * (255 - a) + 127) / 255; };
            const QRgb want = qRgb(channel(qRed(over), qRed(under)), channel(qGreen(over), qGreen(under)),
                                   channel(qBlue(over), qBlue(under)));
            const QRgb got = shown.pixel(x, y);
            if (std::abs(qRed(got) - qRed(want)) > 1 || std::abs(qGreen(got) - qGreen(want)) > 1
                || std::abs(qBlue(got) - qBlue(want)) > 1)
                QFAIL(qPrintable(QString("widget pixel %1,%2 (image %3,%4): %5 instead of %6")
                                     .arg(x)
                                     .arg(y)
                                     .arg(column)
                                     .arg(row)
                                     .arg(got, 8, 16)
                                     .arg(want, 8, 16)));
            ++compared;
        }
    }
    // Fails if no view pixel lay over the image, in which case the loop would have passed without
    // comparing anything.
    QVERIFY(compared > 0);
}

void tst_ImageOverlayWidget::overlayImageAtItsOffset_data()
{
    // The overlay is 60 x 30 and the image 400 x 200, so the rows put it inside, across two
    // opposite corners and wholly outside.
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<double>("zoom"); // times the fit, which is 0.5
    const struct
    {
        const char* name;
        QPoint offset;
    } places[] = {{"inside", QPoint(130, 40)},
                  {"over the top left corner", QPoint(-20, -15)},
                  {"over the bottom right corner", QPoint(370, 180)},
                  {"beside the image", QPoint(500, 20)}};
    for (const auto& p : places)
    {
        QTest::addRow("%s, at fit (1:2)", p.name) << p.offset << 1.0;
        QTest::addRow("%s, 3:1", p.name) << p.offset << 6.0;
    }
}

// An overlay of part of the image, placed by its offset, shows what an overlay of the image's size
// shows that is black (transparent) but for that part.
void tst_ImageOverlayWidget::overlayImageAtItsOffset()
{
    QFETCH(QPoint, offset);
    QFETCH(double, zoom);

    // Used for every view in this test, so that zoom, selection and text are the same and any
    // difference comes from the overlay image.
    const auto setUp = [offset, zoom](View& view) {
        view.setImage(patternImage(400, 200));
        view.widget.setTextOverlay(QString());
        // Zoomed in on the part's middle, or as near to it as the image goes.
        if (zoom != 1.0)
            view.widget.zoomInAt(QPointF(qBound(0, offset.x() + 30, 399), qBound(0, offset.y() + 15, 199)), zoom);
        view.widget.setSelection(QRegion(100, 50, 120, 60));
    };
    View v;
    setUp(v);

    QImage part(60, 30, QImage::Format_ARGB32);
    // A third of the pixels is opaque black, which must be transparent; the others fade with x
    // from alpha 255 to 255 - 2 * 59 = 137.
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            part.setPixel(x, y, (x + y) % 3 == 0 ? 0xff000000u : qRgba(20 + 3 * x, 200 - 5 * y, 90, 255 - 2 * x));
    QImage whole(400, 200, QImage::Format_ARGB32);
    whole.fill(0xff000000u);
    {
        QPainter painter(&whole);
        // Copies the part's pixels with their alpha. The default mode would blend them onto the
        // black and make them all opaque.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(offset, part);
    }
    v.widget.setOverlayImage(whole);
    const QImage expected = v.grabbed();

    part.setOffset(offset);
    v.widget.setOverlayImage(part);
    QCOMPARE(v.widget.overlayImage().offset(), offset);
    // Must be equal to the last bit, since both overlays go through the same blending.
    QCOMPARE(v.grabbed(), expected);

    // Moved by less than its size, then taken away: the view renders anew where it was and where it
    // is, as a view that never had it shows.
    for (const QPoint& at : {offset + QPoint(25, 12), QPoint()})
    {
        // The null point stands for taking the overlay away. The moved positions of the four rows
        // are none of them 0,0, so the two cases cannot be confused.
        QImage moved = at.isNull() ? QImage() : part;
        moved.setOffset(at);
        v.widget.setOverlayImage(moved);
        // Rendered from the start, without an earlier overlay. A place the first view failed to
        // render anew would still show the old overlay there.
        View fresh;
        setUp(fresh);
        fresh.widget.setOverlayImage(moved);
        QCOMPARE(v.grabbed(), fresh.grabbed());
    }
}

void tst_ImageOverlayWidget::mouseTrackingWhileAnythingNeedsIt_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("tracking");

    QTest::newRow("nothing") << "" << false;
    QTest::newRow("overlays") << "overlays" << true;
    QTest::newRow("painting") << "modify on" << true;
    QTest::newRow("overlays, painting off") << "overlays,modify on,modify off" << true;
    // Switching selection off also ends painting, so the overlays alone have to keep the tracking
    // on.
    QTest::newRow("overlays, selection off") << "overlays,modify on,selection off" << true;
    // The reverse case: the overlays go, and painting still needs the mouse position.
    QTest::newRow("painting, overlays removed") << "overlays,modify on,no overlays" << true;
    QTest::newRow("both gone") << "overlays,modify on,no overlays,modify off" << false;
}

// Overlays and painting both need moves without a pressed button. The flag has to be worked out
// from both; if each switch set it directly, the last one called would win.
void tst_ImageOverlayWidget::mouseTrackingWhileAnythingNeedsIt()
{
    QFETCH(QString, steps);
    QFETCH(bool, tracking);

    // Never shown and without an image, since tracking depends on the switches alone.
    ImageOverlayWidget view;
    const auto overlay = std::make_shared<RecordingOverlay>(QRectF(0, 0, 10, 10));
    for (const QString& step : steps.split(','))
    {
        if (step.isEmpty())
            continue;
        if (step == "overlays")
            view.setMarkers({overlay});
        else if (step == "no overlays")
            view.setMarkers({});
        else if (step == "modify on")
            view.setEnableModifySelection(true);
        else if (step == "modify off")
            view.setEnableModifySelection(false);
        else if (step == "selection off")
            view.setEnableSelection(false);
    }
    QCOMPARE(view.hasMouseTracking(), tracking);
}

// Modifying needs a shown selection, so switching it on switches the selection on first, and
// switching the selection off ends modifying first. No listener sees modifying on while the
// selection is off.
void tst_ImageOverlayWidget::enableSwitchesOrder()
{
    ImageOverlayWidget view;
    QStringList order;
    connect(&view, &ImageOverlayWidget::enableSelectionChanged, this,
            [&order](bool on) { order << QString("selection %1").arg(on); });
    connect(&view, &ImageOverlayWidget::enableModifySelectionChanged, this,
            [&order](bool on) { order << QString("modify %1").arg(on); });
    view.setEnableModifySelection(true);
    view.setEnableModifySelection(true);
    view.setEnableSelection(false);
    // Four entries for three calls and their side effects: the repeated call in between adds none.
    QCOMPARE(order, QStringList({"selection 1", "modify 1", "modify 0", "selection 0"}));
    QVERIFY(!view.testAttribute(Qt::WA_MouseTracking));
}

// ---------------------------------------------------------------------------------------------
// Brush

void tst_ImageOverlayWidget::brushPaintsAndErases_data()
{
    // Stored as int, since that is a ready-made column type; the test casts it back to a button.
    QTest::addColumn<int>("buttonValue");
    QTest::addColumn<bool>("eraseMode");
    QTest::addColumn<bool>("startSelected");
    // 255 is the default selected alpha and 127 the unselected one.
    QTest::addColumn<int>("expectedAlpha");

    QTest::newRow("left selects") << int(Qt::LeftButton) << false << false << 255;
    QTest::newRow("left in erase mode erases") << int(Qt::LeftButton) << true << true << 127;
    QTest::newRow("right erases") << int(Qt::RightButton) << false << true << 127;
    QTest::newRow("right erases in erase mode too") << int(Qt::RightButton) << true << true << 127;
}

void tst_ImageOverlayWidget::brushPaintsAndErases()
{
    QFETCH(int, buttonValue);
    const auto button = Qt::MouseButton(buttonValue);
    QFETCH(bool, eraseMode);
    QFETCH(bool, startSelected);
    QFETCH(int, expectedAlpha);

    View v;
    v.setImage(patternImage(100, 50)); // fit scale 2
    v.widget.setEnableModifySelection(true);
    if (startSelected)
        v.widget.setSelection(QRegion(0, 0, 100, 50));
    // The radius is in view pixels, so it covers fewer image pixels the further the view is zoomed
    // in: 2.5 image pixels here.
    v.widget.setBrushRadius(5);
    v.widget.setEraseMode(eraseMode);
    QSignalSpy selections(&v.widget, &ImageOverlayWidget::selectionChanged);

    press(&v.widget, QPoint(40, 40), button);
    QVERIFY(v.widget.isPainting());
    move(&v.widget, QPoint(80, 40), button);
    move(&v.widget, QPoint(120, 40), button);
    // The strokes change the mask at once, but listeners are told a single time, on release, and
    // not for each mouse move.
    QCOMPARE(selections.count(), 0);
    release(&v.widget, QPoint(120, 40), button);
    QCOMPARE(selections.count(), 1);
    QVERIFY(!v.widget.isPainting());

    // The brush is 10 widget pixels wide: 5 image pixels at 200 %; the stroke runs along image row 20.
    for (int x : {20, 30, 40, 60})
        QCOMPARE(selectedAlpha(v.widget, x, 20), expectedAlpha);
    const int untouched = startSelected ? 255 : 127;
    // The stroke runs along row 20 with a reach of 2.5 rows, so row 26 is well outside.
    QCOMPARE(selectedAlpha(v.widget, 20, 26), untouched); // beyond the brush's reach
    // View x = 120 is image column 60; with the round cap the paint ends near 62.5, before 70. At
    // the start it begins near 17.5, after 15.
    QCOMPARE(selectedAlpha(v.widget, 70, 20), untouched); // beyond the stroke's end
    QCOMPARE(selectedAlpha(v.widget, 15, 20), untouched);
    QCOMPARE(v.widget.hasSelectedPixels(), !v.widget.selectionRegion().isEmpty());
}

void tst_ImageOverlayWidget::maskHoldsWhatTheBrushPaints_data()
{
    QTest::addColumn<QColor>("selected");
    QTest::addColumn<QColor>("unselected");
    QTest::addColumn<double>("zoom"); // 0: fit
    QTest::addColumn<int>("radius");

    QTest::newRow("default colours, fit") << QColor(0, 0, 0, 255) << QColor(0, 0, 0, 127) << 0.0 << 4;
    QTest::newRow("default colours, zoomed, thin pen") << QColor(0, 0, 0, 255) << QColor(0, 0, 0, 127) << 7.3 << 1;
    // Neither colour is opaque, so painting over an already selected or an unselected pixel gives
    // alphas other than the two colours' own.
    QTest::newRow("translucent colours") << QColor(200, 10, 0, 150) << QColor(0, 90, 0, 40) << 2.2 << 6;
    // Alpha 130 reaches the threshold of 128, so even untouched pixels belong to the region.
    QTest::newRow("unselected counts as selected") << QColor(0, 0, 255, 201) << QColor(9, 9, 9, 130) << 0.0 << 3;
}

// The mask keeps one byte a pixel; its alphas are those that painting the same region and strokes
// on an ARGB32 mask gives.
void tst_ImageOverlayWidget::maskHoldsWhatTheBrushPaints()
{
    QFETCH(QColor, selected);
    QFETCH(QColor, unselected);
    QFETCH(double, zoom);
    QFETCH(int, radius);

    View v;
    v.setImage(patternImage(120, 70));
    // Set before the region and the strokes, since the mask is filled with the alphas of these
    // colours.
    v.widget.setColorSelected(selected);
    v.widget.setColorUnselected(unselected);
    v.widget.setEnableModifySelection(true);
    // The factor is relative to the current scale, so dividing by it makes the column an absolute
    // scale: 7.3 means 730 %.
    if (zoom > 0.0)
        v.widget.zoomInAt(QPointF(40, 30), zoom / v.widget.zoomFactor());
    const QRegion region = QRegion(10, 5, 30, 20) + QRegion(60, 40, 50, 25);
    v.widget.setSelection(region);
    v.widget.setBrushRadius(radius);

    QImage expected(120, 70, QImage::Format_ARGB32);
    expected.fill(unselected);
    {
        QPainter painter(&expected);
        // The region is laid over the fill and not copied: with alphas 150 and 40 the result is
        // 150 + 40 * 105 / 255, about 166.
        painter.setClipRegion(region, Qt::ReplaceClip);
        painter.fillRect(expected.rect(), selected);
    }
    const QTransform toImage = v.widget.imageTransform().inverted();
    Random next{77u};
    for (int stroke = 0; stroke < 12; ++stroke)
    {
        const bool erase = next(3) == 0;
        const Qt::MouseButton button = erase ? Qt::RightButton : Qt::LeftButton;
        QPoint last(next(200), next(100));
        press(&v.widget, last, button);
        // The press is stored as a step without length, because the brush already paints a dot
        // there before the first move.
        QVector<QPair<QPoint, QPoint>> steps{{last, last}};
        for (int step = next(4); step > 0; --step)
        {
            // next(61) - 30 gives a shift from -30 to 30, so strokes may also leave the view.
            const QPoint pos = last + QPoint(next(61) - 30, next(61) - 30);
            move(&v.widget, pos, button);
            steps.append({last, pos});
            last = pos;
        }
        release(&v.widget, last, button);
        for (const auto& step : steps)
        {
            QPainter painter(&expected);
            const QColor colour = erase ? unselected : selected;
            // Erasing replaces the pixel. Selecting combines the bits with OR, so painting twice
            // over a pixel never lowers its alpha.
            painter.setCompositionMode(erase ? QPainter::CompositionMode_Source
                                             : QPainter::RasterOp_SourceOrDestination);
            // The pen is given in view pixels and the painter maps it to the image, which narrows
            // it by the scale just as the view's brush is.
            painter.setPen(QPen(colour, 2.0 * radius, Qt::SolidLine, Qt::RoundCap));
            painter.setWorldTransform(toImage);
            // The point is drawn as well as the line, so that a step without length leaves its
            // dot.
            painter.drawPoint(QPointF(step.second));
            painter.drawLine(QPointF(step.first), QPointF(step.second));
        }
    }

    const QImage mask = v.widget.selection();
    // One byte a pixel also in what the view hands out, not just in what it stores.
    QCOMPARE(mask.depth(), 8);
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 120; ++x)
            if (qAlpha(mask.pixel(x, y)) != qAlpha(expected.pixel(x, y)))
                QFAIL(qPrintable(QString("mask pixel %1,%2: alpha %3 instead of %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(qAlpha(mask.pixel(x, y)))
                                     .arg(qAlpha(expected.pixel(x, y)))));
    // The region is checked against Qt's alpha mask of the same selection, so the threshold has to
    // hold for translucent colours as well.
    const QImage argb = v.widget.selection().convertToFormat(QImage::Format_ARGB32);
    QVERIFY((v.widget.selectionRegion()
             ^ QRegion(QBitmap::fromImage(argb.createAlphaMask(Qt::ThresholdDither | Qt::NoOpaqueDetection))))
                .isEmpty());
}

// Modifying is on, but without a radius there is no brush, so the left button pans: 150 to 100
// moves the image by -50. With panning switched off the same drag does nothing at all.
void tst_ImageOverlayWidget::brushRadiusZeroPans()
{
    View v;
    v.setImage(patternImage(1000, 500));
    v.widget.setEnableModifySelection(true);
    v.widget.zoom100();
    QSignalSpy selections(&v.widget, &ImageOverlayWidget::selectionChanged);
    drag(&v.widget, QPoint(150, 50), QPoint(100, 50));
    QCOMPARE(v.topLeft().x(), -50.0);
    QCOMPARE(selections.count(), 0);
    QVERIFY(!v.widget.hasSelectedPixels());

    v.widget.setEnablePanning(false);
    drag(&v.widget, QPoint(150, 50), QPoint(100, 50));
    QCOMPARE(v.topLeft().x(), -50.0);
}

// Modifying may be switched off while the button is still down. The stroke then ends as if
// released: what was painted stays, one signal reports it, and the real release later adds none.
void tst_ImageOverlayWidget::switchingModifyOffEndsStroke()
{
    View v;
    v.setImage(patternImage(100, 50));
    v.widget.setEnableModifySelection(true);
    v.widget.setBrushRadius(5);
    QSignalSpy selections(&v.widget, &ImageOverlayWidget::selectionChanged);
    press(&v.widget, QPoint(40, 40));
    move(&v.widget, QPoint(60, 40));
    v.widget.setEnableModifySelection(false);
    QVERIFY(!v.widget.isPainting());
    QCOMPARE(selections.count(), 1);
    QVERIFY(v.widget.hasSelectedPixels());
    release(&v.widget, QPoint(60, 40));
    QCOMPARE(selections.count(), 1);
}

void tst_ImageOverlayWidget::shownPixelsFollowStrokes_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QSize>("viewSize");
    QTest::addColumn<double>("zoom"); // 0: fit
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("ratio"); // device pixels per view pixel
    QTest::addColumn<QPolygon>("placed"); // view pixels where a stroke starts, each on a cleared mask
    QTest::addColumn<QPoint>("reach"); // where each of them ends, from its start
    QTest::addColumn<int>("strokes"); // random strokes after them
    QTest::addColumn<bool>("edges"); // they end on the image's right or bottom edge or at its corner

    // Rows without placed strokes use random ones; their number is the last but one column.
    const QPolygon none;
    QTest::newRow("fit (200 %)") << QSize(100, 50) << QSize(200, 100) << 0.0 << 7 << 1 << none << QPoint() << 4
                                 << false;
    QTest::newRow("100 %") << QSize(100, 50) << QSize(200, 100) << 1.0 << 7 << 1 << none << QPoint() << 4 << false;
    QTest::newRow("370 %") << QSize(100, 50) << QSize(200, 100) << 3.7 << 3 << 1 << none << QPoint() << 6 << false;
    // A brush far thinner than one image pixel: Qt paints the pixel at the rounded point.
    QTest::newRow("fit (1370 %), radius 1")
        << QSize(30, 21) << QSize(411, 300) << 0.0 << 1 << 1 << none << QPoint() << 40 << false;
    // One image pixel is 10 view pixels wide and the brush 4, so a whole dot can lie inside a
    // single image pixel.
    QTest::newRow("1000 %, radius 2") << QSize(30, 21) << QSize(200, 150) << 10.0 << 2 << 1 << none << QPoint() << 40
                                      << false;
    // 111 / 300 = 0.37: about 2.7 image pixels fall on one view pixel, so a small error in the
    // touched rectangle already leaves out a row or column.
    QTest::newRow("fit (37 %), radius 1")
        << QSize(300, 200) << QSize(111, 74) << 0.0 << 1 << 1 << none << QPoint() << 20 << false;
    // At ratio 2 half a view pixel is a device pixel of its own, so the touched rectangle has to
    // be rounded in device pixels.
    QTest::newRow("370 %, ratio 2") << QSize(100, 50) << QSize(200, 100) << 3.7 << 3 << 2 << none << QPoint() << 20
                                    << false;
    QTest::newRow("fit (37 %), ratio 2") << QSize(300, 200) << QSize(111, 74) << 0.0 << 2 << 2 << none << QPoint() << 20
                                         << false;
    // The last column and row: zoomed in, the view shows the image's bottom-right corner.
    QTest::newRow("edges, fit (200 %)") << QSize(100, 50) << QSize(200, 100) << 0.0 << 7 << 1 << none << QPoint() << 12
                                        << true;
    QTest::newRow("edges, 370 %") << QSize(100, 50) << QSize(200, 100) << 3.7 << 3 << 1 << none << QPoint() << 12
                                  << true;
    QTest::newRow("edges, fit (1370 %), radius 1")
        << QSize(30, 21) << QSize(411, 300) << 0.0 << 1 << 1 << none << QPoint() << 20 << true;
    QTest::newRow("edges, 1000 %, radius 2")
        << QSize(30, 21) << QSize(200, 150) << 10.0 << 2 << 1 << none << QPoint() << 20 << true;
    QTest::newRow("edges, fit (37 %), radius 1")
        << QSize(300, 200) << QSize(111, 74) << 0.0 << 1 << 1 << none << QPoint() << 20 << true;
    QTest::newRow("edges, 370 %, ratio 2")
        << QSize(100, 50) << QSize(200, 100) << 3.7 << 3 << 2 << none << QPoint() << 12 << true;
    QTest::newRow("edges, fit (37 %), ratio 2")
        << QSize(300, 200) << QSize(111, 74) << 0.0 << 2 << 2 << none << QPoint() << 12 << true;

    // Strokes placed so that each edge of what a brush step renders anew is reached: `count`
    // starts from `from` on, `step` apart.
    const auto line = [](const QPoint& from, const QPoint& step, int count) {
        QPolygon starts;
        for (int i = 0; i < count; ++i)
            starts << from + i * step;
        return starts;
    };
    // Steps of one view pixel in either direction; the null point named dot is the reach of a
    // stroke that ends where it starts.
    const QPoint down(0, 1);
    const QPoint across(1, 0);
    const QPoint dot;
    // Zoomed out, a dot at the view's top or left edge reaches its first row or column, which is
    // the first the brush renders anew.
    const QPolygon topAndLeft = line({50, -1}, down, 5) + line({-1, 30}, across, 5);
    // The starts run from -1 to 3 across each edge, so a dot just outside the view whose brush
    // reaches in is covered as well.
    QTest::newRow("dots at the top and left edges, fit (37 %)")
        << QSize(300, 200) << QSize(111, 74) << 0.0 << 1 << 1 << topAndLeft << dot << 0 << false;
    QTest::newRow("dots at the top and left edges, fit (37 %), ratio 2")
        << QSize(300, 200) << QSize(111, 74) << 0.0 << 2 << 2 << topAndLeft << dot << 0 << false;
    // Zoomed in, a pen thinner than an image pixel paints the pixel at the rounded point: near the
    // image's last row and column (above the view's bottom edge, at its right edge) that pixel is
    // the last the brush renders anew, and anywhere it may lie beyond the brush's own rectangle.
    QTest::newRow("dots at the last row and column, fit (1370 %)")
        << QSize(30, 21) << QSize(411, 300) << 0.0 << 1 << 1
        << QPolygon(line({200, 255}, down, 45) + line({380, 150}, across, 31)) << dot << 0 << false;
    // An image pixel is 13.7 view pixels wide, so 15 starts one apart pass through each position
    // within it, in both directions.
    QTest::newRow("dots across an image pixel, fit (1370 %)")
        << QSize(30, 21) << QSize(411, 300) << 0.0 << 1 << 1
        << QPolygon(line({200, 150}, down, 15) + line({200, 150}, across, 15)) << dot << 0 << false;
    // Here an image pixel is 10 view pixels wide and 11 starts cover it.
    QTest::newRow("dots across an image pixel, 1000 %, radius 2")
        << QSize(30, 21) << QSize(200, 150) << 10.0 << 2 << 1
        << QPolygon(line({90, 70}, down, 11) + line({90, 70}, across, 11)) << dot << 0 << false;
    // A short line of such a pen paints pixels beyond its ends.
    QTest::newRow("short strokes across an image pixel, fit (1370 %)")
        << QSize(30, 21) << QSize(411, 300) << 0.0 << 1 << 1 << line({90, 70}, across, 14) << QPoint(5, 5) << 0
        << false;
    QTest::newRow("short strokes across an image pixel, 1000 %, radius 2")
        << QSize(30, 21) << QSize(200, 150) << 10.0 << 2 << 1 << line({90, 64}, across, 10) << QPoint(5, 5) << 0
        << false;
}

void tst_ImageOverlayWidget::shownPixelsFollowStrokes()
{
    QFETCH(QSize, imageSize);
    QFETCH(QSize, viewSize);
    QFETCH(double, zoom);
    QFETCH(int, radius);
    QFETCH(int, ratio);
    QFETCH(QPolygon, placed);
    QFETCH(QPoint, reach);
    QFETCH(int, strokes);
    QFETCH(bool, edges);
    // The view keeps what it shows and updates only where the brush touched; what it then shows
    // must equal a fresh rendering of the same mask, after every stroke.
    const QImage image = patternImage(imageSize.width(), imageSize.height());
    // One view paints and updates in pieces, the other gets the finished mask. Both have the same
    // image, zoom and anchor, so their transforms agree.
    View painted(viewSize);
    View fresh(viewSize);
    for (View* v : {&painted, &fresh})
    {
        v->setImage(image);
        v->widget.setEnableModifySelection(true);
        // For the edge rows the zoom is made about the bottom right corner, which keeps the last
        // row and column in the view.
        const QPointF anchor = edges ? QPointF(imageSize.width(), imageSize.height())
                                     : QPointF(imageSize.width() * 0.3, imageSize.height() * 0.4);
        if (zoom > 0.0)
            v->widget.zoomInAt(anchor, zoom / v->widget.zoomFactor());
        v->widget.setTextOverlay(QString());
    }
    painted.paintedAt(ratio); // fills what the view keeps
    painted.widget.setBrushRadius(radius);
    // Hands the painted mask to the fresh view and compares the pixels; an empty string means no
    // difference. It also paints the first view, so the next stroke starts from a kept picture
    // that is up to date.
    const auto difference = [&]() {
        fresh.widget.setSelection(painted.widget.selection());
        return firstDifference(painted.paintedAt(ratio), fresh.paintedAt(ratio));
    };
    for (const QPoint& pos : placed)
    {
        // Each on a cleared mask, so that it paints every pixel it reaches anew.
        painted.widget.clearSelection();
        // Renders the cleared state into the kept picture, so that the stroke after it is the one
        // change still to be updated.
        painted.paintedAt(ratio);
        press(&painted.widget, pos);
        // Without a reach the stroke is a press and a release at one point, which tests the dot
        // alone.
        if (!reach.isNull())
            move(&painted.widget, pos + reach);
        release(&painted.widget, pos + reach);
        const QString differs = difference();
        QVERIFY2(differs.isEmpty(),
                 qPrintable(QString("stroke from %1,%2: %3").arg(pos.x()).arg(pos.y()).arg(differs)));
    }
    Random next{2024u};
    for (int stroke = 0; stroke < strokes; ++stroke)
    {
        // Mostly selecting, sometimes erasing with the right button; one to three steps.
        const Qt::MouseButton button = next(4) == 0 ? Qt::RightButton : Qt::LeftButton;
        if (edges)
        {
            // From up to 30 view pixels inside to the view pixel over the last column, the last
            // row or the corner pixel, a quarter pixel from the image's edge.
            const QRectF seen = QRectF(painted.widget.mapToImage(QPointF(0, 0)),
                                       painted.widget.mapToImage(QPointF(viewSize.width(), viewSize.height())))
                & QRectF(QPointF(0, 0), QSizeF(imageSize));
            // 0 ends at the right edge, 1 at the bottom edge and 2 at the corner; the coordinate
            // that is free is drawn from the visible part.
            const int side = next(3);
            // At least 1 is passed as the range, since the generator divides by it.
            const double x =
                side == 1 ? seen.left() + next(std::max(1, int(seen.width()))) + 0.5 : imageSize.width() - 0.25;
            const double y =
                side == 0 ? seen.top() + next(std::max(1, int(seen.height()))) + 0.5 : imageSize.height() - 0.25;
            const QPointF at = painted.widget.mapToWidget(QPointF(x, y));
            // Rounded down to the view pixel that contains the point, because mouse events carry
            // whole positions.
            const QPoint end(int(std::floor(at.x())), int(std::floor(at.y())));
            // The start lies up to 30 pixels to the left and above, so the stroke runs towards the
            // edge.
            press(&painted.widget, end - QPoint(next(31), next(31)), button);
            move(&painted.widget, end, button);
            release(&painted.widget, end, button);
        }
        else
        {
            QPoint pos(next(viewSize.width()), next(viewSize.height()));
            press(&painted.widget, pos, button);
            // None, one or two moves, each by -20 to 20 in both directions; positions outside the
            // view are allowed.
            for (int step = next(3); step > 0; --step)
            {
                pos += QPoint(next(41) - 20, next(41) - 20);
                move(&painted.widget, pos, button);
            }
            release(&painted.widget, pos, button);
        }
        const QString differs = difference();
        QVERIFY2(differs.isEmpty(), qPrintable(QString("stroke %1: %2").arg(stroke).arg(differs)));
    }
    // A placed stroke leaves too little selected for what follows; the random strokes do not.
    if (strokes == 0)
        return;
    QVERIFY(painted.widget.hasSelectedPixels());

    // Fully selected pixels show the image itself; the others are tinted.
    const QImage a = painted.paintedAt(ratio);
    // The view's transform is scaled up to device pixels before it is inverted, since the loop
    // below counts device pixels.
    const QTransform toImage = (painted.widget.imageTransform() * QTransform::fromScale(ratio, ratio)).inverted();
    const QImage mask = painted.widget.selection();
    int selectedChecked = 0;
    for (int y = 0; y < a.height(); ++y)
    {
        for (int x = 0; x < a.width(); ++x)
        {
            const QPointF pf = toImage.map(QPointF(x + 0.5, y + 0.5));
            const QPoint ip(int(std::floor(pf.x())), int(std::floor(pf.y())));
            // Widget pixels near the edge of an image pixel may sample either neighbour.
            const double fx = pf.x() - ip.x();
            const double fy = pf.y() - ip.y();
            if (!image.rect().contains(ip) || fx < 0.2 || fx > 0.8 || fy < 0.2 || fy > 0.8)
                continue;
            // (An erasing pen thinner than a pixel may leave a pixel partly selected.)
            if (qAlpha(mask.pixel(ip)) == 255)
            {
                QCOMPARE(a.pixel(x, y), image.pixel(ip));
                ++selectedChecked;
            }
        }
    }
    // Makes sure that the skips above did not leave the loop with next to nothing to compare.
    QVERIFY(selectedChecked > 10);
}

// A zoomed image has to keep hard pixel edges: at scale 4 each image pixel is an even block of 4 x
// 4 view pixels without smoothing. Pixel 49,24 checks the last block, 196 to 199 by 96 to 99.
void tst_ImageOverlayWidget::zoomedPixelsShowAsBlocks()
{
    View v(QSize(200, 100));
    v.setImage(patternImage(50, 25)); // fit scale 4
    v.widget.setEnableSelection(false);
    v.widget.setTextOverlay(QString());
    const QImage shown = v.grabbed();
    const QImage image = patternImage(50, 25);
    for (const QPoint& ip : {QPoint(0, 0), QPoint(7, 3), QPoint(49, 24)})
    {
        for (int dy = 0; dy < 4; ++dy)
            for (int dx = 0; dx < 4; ++dx)
                QCOMPARE(shown.pixel(ip.x() * 4 + dx, ip.y() * 4 + dy), image.pixel(ip));
    }
}

void tst_ImageOverlayWidget::shownPixelsMatchTheReference_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QSize>("viewSize");
    QTest::addColumn<double>("zoom"); // times the fit scale, about the image point below
    QTest::addColumn<QPointF>("zoomAt");
    // The three states paint differently: hidden shows the plain image, shown tints it by the
    // mask's alpha, and modifiable adds a checkerboard below.
    QTest::addColumn<int>("selection"); // 0 hidden, 1 shown, 2 shown and modifiable (checkerboard)
    QTest::addColumn<int>("ratio"); // device pixels per view pixel

    const int argb = QImage::Format_ARGB32;
    const int rgba64pm = QImage::Format_RGBA64_Premultiplied;
    const QSize view(200, 100);
    QTest::newRow("rgba64 premultiplied, hidden")
        << rgba64pm << QSize(61, 37) << view << 1.7 << QPointF(30, 20) << 0 << 1;
    QTest::newRow("rgba64 premultiplied, shown")
        << rgba64pm << QSize(61, 37) << view << 1.7 << QPointF(30, 20) << 1 << 1;
    QTest::newRow("rgba64 premultiplied, checkerboard")
        << rgba64pm << QSize(61, 37) << view << 1.0 << QPointF() << 2 << 1;
    // The image's right and bottom edges at fractions of a view pixel, inside the view.
    QTest::newRow("checkerboard, edges at fractions")
        << argb << QSize(1203, 901) << QSize(300, 200) << 4.0 << QPointF(1200, 899) << 2 << 1;
    QTest::newRow("checkerboard, zoomed, edges at fractions")
        << int(QImage::Format_Grayscale8) << QSize(41, 23) << view << 1.93 << QPointF(40, 22) << 2 << 1;
    // A fit scale of 0.5 at ratio 2 is exactly one device pixel for each image pixel.
    QTest::newRow("ratio 2, fit") << argb << QSize(400, 200) << view << 1.0 << QPointF() << 2 << 2;
    QTest::newRow("ratio 2, zoomed") << argb << QSize(400, 200) << view << 3.3 << QPointF(399, 199) << 2 << 2;
    QTest::newRow("ratio 2, shown") << int(QImage::Format_RGB888) << QSize(400, 200) << view << 1.0 << QPointF() << 1
                                    << 2;
    QTest::newRow("ratio 2, hidden") << int(QImage::Format_Grayscale8) << QSize(400, 200) << view << 2.0
                                     << QPointF(5, 5) << 0 << 2;
}

// Every device pixel as the view's painting rules give it: the image pixel under the pixel's centre,
// from the image's ARGB32 conversion under the selection's alpha while the selection is shown and
// from its RGB32 conversion otherwise, over the checkerboard that fills the image's rectangle as
// QTransform::mapRect rounds it, and over whatever lies below the view elsewhere.
void tst_ImageOverlayWidget::shownPixelsMatchTheReference()
{
    QFETCH(int, format);
    QFETCH(QSize, imageSize);
    QFETCH(QSize, viewSize);
    QFETCH(double, zoom);
    QFETCH(QPointF, zoomAt);
    QFETCH(int, selection);
    QFETCH(int, ratio);

    // Colour and alpha change from pixel to pixel with different steps, so a reference off by one
    // row or column would not match by chance.
    QImage source(imageSize, QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(
                x, y,
                qRgba((x * 37 + y) & 0xff, (y * 59 + x * 3) & 0xff, ((x + y) * 11) & 0xff, (x * 13 + y * 29) & 0xff));
    const QImage image = source.convertToFormat(QImage::Format(format));
    View v(viewSize);
    v.setImage(image);
    // The selection switch comes first: modifying can then switch on top of it, and for the hidden
    // state both are off.
    v.widget.setEnableSelection(selection >= 1);
    v.widget.setEnableModifySelection(selection == 2);
    if (selection >= 1)
    {
        // A block in the middle and one in each of two opposite corners, so selected pixels also
        // lie at the image's edges, where the rounding is decided.
        const QRect r = image.rect();
        v.widget.setSelection(QRegion(r.width() / 5, r.height() / 4, r.width() / 2, r.height() / 2)
                              + QRegion(0, 0, 3, 2) + QRegion(r.width() - 4, r.height() - 3, 4, 3));
    }
    if (zoom != 1.0)
        v.widget.zoomInAt(zoomAt, zoom);
    v.widget.setTextOverlay(QString());

    // The destination is filled beforehand, so places outside the image have to keep this colour
    // and translucent ones have to blend with what is there.
    const QRgb below = qRgb(255, 0, 255);
    QImage shown(viewSize * ratio, QImage::Format_ARGB32_Premultiplied);
    shown.setDevicePixelRatio(ratio);
    shown.fill(below);
    {
        QPainter painter(&shown);
        v.widget.paintView(&painter, v.widget.rect());
    }

    const QTransform t = v.widget.imageTransform();
    // Device pixels per image pixel, the view's scale times the ratio.
    const double s = t.m11() * ratio;
    const QRect board = t.mapRect(image.rect());
    const int g = v.widget.bgGridSize();
    const QImage colours = image.convertToFormat(selection >= 1 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const QImage mask = v.widget.selection();
    for (int y = 0; y < shown.height(); ++y)
    {
        for (int x = 0; x < shown.width(); ++x)
        {
            // The checkerboard is laid out in view pixels, so at ratio 2 device pixels 4 and 5
            // both belong to view pixel 2.
            const QPoint logical(x / ratio, y / ratio);
            QRgb under = below;
            if (selection == 2 && board.contains(logical))
            {
                // Cells whose column and row are both even or both odd get the second colour, so
                // the view's top left cell has colorBgGrid2 and its right neighbour colorBgGrid1.
                const bool second = ((logical.x() / g) & 1) == ((logical.y() / g) & 1);
                under = (second ? v.widget.colorBgGrid2() : v.widget.colorBgGrid1()).rgb();
            }
            QRgb want = under;
            // The transform inverted by hand at the pixel's centre. With s = 1 and no shift,
            // device pixel 7 gives 7.5 and so column 7.
            const int c = int(std::floor((x + 0.5 - t.dx() * ratio) / s));
            const int r = int(std::floor((y + 0.5 - t.dy() * ratio) / s));
            if (image.rect().contains(c, r))
            {
                const QRgb pixel = colours.pixel(c, r);
                // Without a shown selection the mask does not count, and the image covers what
                // lies below completely.
                const int a = selection >= 1 ? qAlpha(mask.pixel(c, r)) : 255;
                const auto over = [a](int o, int u) { return (o * a + u * (255 - a) + 127) / 255; };
                want = qRgb(over(qRed(pixel), qRed(under)), over(qGreen(pixel), qGreen(under)),
                            over(qBlue(pixel), qBlue(under)));
            }
            const QRgb got = shown.pixel(x, y);
            // The alpha has to stay 255: painting a translucent selection must not make holes in
            // an opaque destination.
            if (std::abs(qRed(got) - qRed(want)) > 1 || std::abs(qGreen(got) - qGreen(want)) > 1
                || std::abs(qBlue(got) - qBlue(want)) > 1 || qAlpha(got) != 255)
                QFAIL(qPrintable(QString("device pixel %1,%2 (image %3,%4): %5 instead of %6")
                                     .arg(x)
                                     .arg(y)
                                     .arg(c)
                                     .arg(r)
                                     .arg(got, 8, 16)
                                     .arg(want, 8, 16)));
        }
    }
}

void tst_ImageOverlayWidget::pannedViewShowsWhatAFreshViewShows_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPoint>("shift");
    // Small shifts in both directions, so the strip that comes into view lies once at the right
    // and bottom and once at the left and top.
    QTest::newRow("370 %, small pan") << 3.7 << QPoint(-7, -3);
    QTest::newRow("370 %, pan down right") << 3.7 << QPoint(11, 5);
    // At 100 % the 150 x 70 image is smaller than the view and has to stay inside, so this far pan
    // ends at the left and bottom edges.
    QTest::newRow("100 %, pan into the clamp") << 1.0 << QPoint(-500, 300);
    QTest::newRow("fit, no room to pan") << 0.0 << QPoint(9, 9);
}

void tst_ImageOverlayWidget::pannedViewShowsWhatAFreshViewShows()
{
    QFETCH(double, zoom);
    QFETCH(QPoint, shift);
    // The view moves what it keeps on a pan by whole pixels and renders only what came into view.
    View panned;
    // Gets the same pan later in a single call and without having been grabbed before.
    View fresh;
    for (View* v : {&panned, &fresh})
    {
        v->setImage(patternImage(150, 70));
        v->widget.setEnableModifySelection(true);
        v->widget.setSelection(QRegion(20, 10, 40, 30));
        if (zoom > 0.0)
            v->widget.zoomInAt(QPointF(40, 20), zoom / v->widget.zoomFactor());
        v->widget.setTextOverlay(QString());
    }
    panned.grabbed();
    const QPoint start(100, 50);
    // Modifying is on but no brush radius is set, so the press starts a pan and not a stroke.
    press(&panned.widget, start);
    for (int step = 1; step <= 3; ++step)
    {
        // Three moves; the last one is the whole shift, whatever the rounding of the first two.
        move(&panned.widget, start + shift * step / 3);
        // Rendered after each move, so the kept picture is shifted three times and an error in one
        // strip is carried on into the last image.
        panned.grabbed();
    }
    release(&panned.widget, start + shift);
    fresh.widget.startPanning(start);
    fresh.widget.pan(start + shift);
    // Checked before the pixels: with different transforms a difference between the images would
    // say nothing about the rendering.
    QCOMPARE(fresh.widget.imageTransform(), panned.widget.imageTransform());
    QCOMPARE(panned.grabbed(), fresh.grabbed());
}

// ---------------------------------------------------------------------------------------------
// Overlays

void tst_ImageOverlayWidget::overlaysTakePressHoverAndDrag()
{
    View v;
    v.setImage(patternImage(400, 200));
    v.widget.setEnableModifySelection(true);
    v.widget.setBrushRadius(5);
    // Point 20,20 lies in both rectangles and 40,40 in the second alone. The first comes first in
    // the list, so the order decides wherever they overlap.
    auto first = std::make_shared<RecordingOverlay>(QRectF(10, 10, 20, 20));
    auto second = std::make_shared<RecordingOverlay>(QRectF(0, 0, 50, 50));
    v.widget.setMarkers({first, second});
    QVERIFY(v.widget.testAttribute(Qt::WA_MouseTracking));
    QSignalSpy markerMoved(&v.widget, &ImageOverlayWidget::markerPositionChanged);
    QSignalSpy selections(&v.widget, &ImageOverlayWidget::selectionChanged);

    // Hover goes in list order until one answers true.
    move(&v.widget, QPoint(20, 20), Qt::NoButton);
    QCOMPARE(first->hovers, 1);
    QCOMPARE(second->hovers, 0);
    // The first overlay is asked again and declines, so the second one gets its turn; that is why
    // both counters go up.
    move(&v.widget, QPoint(40, 40), Qt::NoButton);
    QCOMPARE(first->hovers, 2);
    QCOMPARE(second->hovers, 1);

    // The first overlay hit takes the press: no stroke, no pan.
    const QTransform before = v.widget.imageTransform();
    press(&v.widget, QPoint(20, 20));
    QCOMPARE(first->presses, 1);
    QCOMPARE(second->presses, 0);
    QVERIFY(!v.widget.isPainting());
    QVERIFY(!v.widget.isPanning());
    // The move goes to the overlay that took the press and not to the one below it, and the state
    // of the Shift key is passed along.
    move(&v.widget, QPoint(25, 22), Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(first->moves, 1);
    QCOMPARE(first->lastMove, QPoint(25, 22));
    QVERIFY(first->lastShift);
    QCOMPARE(second->moves, 0);
    // The release reaches both overlays, unlike press and move, but the moved signal is sent once.
    // The view itself has neither painted nor panned.
    release(&v.widget, QPoint(25, 22));
    QCOMPARE(first->releases, 1);
    QCOMPARE(second->releases, 1);
    QCOMPARE(markerMoved.count(), 1);
    QCOMPARE(selections.count(), 0);
    QCOMPARE(v.widget.imageTransform(), before);

    // A move with another button state ends a drag as a release does.
    press(&v.widget, QPoint(40, 40));
    QCOMPARE(second->presses, 1);
    // The drag is over without a release event, and the new position is reported as after a normal
    // one.
    move(&v.widget, QPoint(45, 45), Qt::LeftButton | Qt::RightButton);
    QVERIFY(!second->dragging);
    QCOMPARE(markerMoved.count(), 2);

    // Overlays are painted over the image.
    const int paints = first->paints;
    v.grabbed();
    QVERIFY(first->paints > paints);
    QVERIFY(second->paints > 0);
}

void tst_ImageOverlayWidget::textOverlayFadesAndRestarts()
{
    View v;
    // Replaces the fixture's duration of 0, as this test needs a fade that really runs.
    v.widget.setTextOverlayDuration(200);
    v.widget.setTextOverlay("first");
    // A new text starts invisible and fades in from 0.
    QCOMPARE(v.widget.textOverlayAlpha(), 0);
    QTRY_VERIFY(v.widget.textOverlayAlpha() > 100);
    v.widget.setTextOverlay("second");
    QCOMPARE(v.widget.textOverlay(), QStringLiteral("second"));
    // The first text was already more than 100 strong. The new one must not take that over but
    // starts its own fade at 0.
    QCOMPARE(v.widget.textOverlayAlpha(), 0);
    QTRY_VERIFY(v.widget.textOverlayAlpha() > 100);
    // After the fade the text is invisible but not removed, so it can still be read.
    QTRY_COMPARE(v.widget.textOverlayAlpha(), 0);
    QCOMPARE(v.widget.textOverlay(), QStringLiteral("second"));
    // A zoom shows its factor through the same text.
    v.setImage(patternImage(400, 200));
    QCOMPARE(v.widget.textOverlay(), QStringLiteral("Zoom   50%"));
    // A factor far below the limit ends at the fit scale, so this leaves 0.5.
    v.widget.zoomInAt(QPointF(0, 0), 0.0001);
    v.widget.resize(2, 1);
    v.widget.zoomFit();
    // 2 / 400 and 1 / 200 both give 0.005, which is 0.5 %. Such small values are written with
    // three decimals, as padding to whole percent would show 0 or 1.
    QCOMPARE(v.widget.textOverlay(), QStringLiteral("Zoom 0.500%"));
}

// Supplies main() with a widget application; the moc include below is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(tst_ImageOverlayWidget)
#include "tst_imageoverlaywidget.moc"
