/*
 * Checks a draggable image marker laid over a widget: where its point is stored, when it is hit,
 * which cursor it shows, where it paints and how a drag ends. Most tests put the marker on a plain
 * QWidget and call its mouse and paint methods directly, passing the transform that maps image to
 * widget coordinates. The drag tests go through a real ImageOverlayWidget instead, so mouse events
 * travel from the view to the marker and signals come back. Each test builds its own host and
 * marker, so no state passes from one to the next.
 */
#include "imageeditoroverlayimagemarker.h"
#include "imageoverlaywidget.h"
#include "viewtesthelpers.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace ViewTest;

namespace {

QImage markerIcon(int size)
{
    // Opaque red on a premultiplied format survives drawing unchanged, so tests can compare
    // painted pixels with Qt::red exactly.
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::red);
    return icon;
}

// An icon of `size` logical pixels as a screen of that device pixel ratio renders it.
QImage markerIcon(int size, qreal ratio)
{
    // The image gets the physical pixel count, for example 48 at ratio 1.5 gives 72 x 72. Setting
    // the ratio afterwards makes Qt treat those 72 pixels as 48 logical ones.
    QImage icon = markerIcon(qRound(size * ratio));
    icon.setDevicePixelRatio(ratio);
    return icon;
}

} // namespace

class tst_ImageEditorOverlayImageMarker : public QObject
{
    Q_OBJECT

private slots:
    void initialState();
    void restrictionClamp_data();
    void restrictionClamp();
    void fuzzyComparison();
    void restrictionMovesPointFirst();
    void hitHoverAndDisabled();
    void restoresOnlyTheCursorItSet_data();
    void restoresOnlyTheCursorItSet();
    void paintPlacesHotSpot();
    void logicalPixelsAtEveryRatio_data();
    void logicalPixelsAtEveryRatio();
    void dragInView();
    void stoppedDraggingOnlyFromDraggedMarker();
    void outlivesItsView();
};

// A new marker sits at (-1, -1). Setting that same value again must count as no change, so the spy
// stays empty.
void tst_ImageEditorOverlayImageMarker::initialState()
{
    QWidget host;
    ImageEditorOverlayImageMarker marker(&host);
    QCOMPARE(marker.imageCoordinates(), QPointF(-1, -1));
    QCOMPARE(marker.restrictionImageCoordinates(), QRectF(0, 0, 0, 0));
    QVERIFY(marker.isEnabled());
    QVERIFY(!marker.isDragging());
    QSignalSpy changed(&marker, &ImageEditorOverlayImageMarker::imageCoordinatesChanged);
    marker.setImageCoordinates(QPointF(-1, -1));
    QCOMPARE(changed.count(), 0);
}

void tst_ImageEditorOverlayImageMarker::restrictionClamp_data()
{
    QTest::addColumn<QRectF>("restriction");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPointF>("stored");

    // x 5 is raised to the left edge 10, and y 200 is lowered to 20 + 50 = 70.
    QTest::newRow("left and below") << QRectF(10, 20, 100, 50) << QPointF(5, 200) << QPointF(10, 70);
    QTest::newRow("far edges allowed") << QRectF(10, 20, 100, 50) << QPointF(110, 70) << QPointF(110, 70);
    QTest::newRow("inside") << QRectF(10, 20, 100, 50) << QPointF(50, 30) << QPointF(50, 30);
    // With zero width the allowed x range is 10 to 10, yet y still moves between 20 and 70. A
    // check with QRectF::isEmpty() would wrongly skip this rectangle, because it is true as soon
    // as one side is zero.
    QTest::newRow("zero width pins x") << QRectF(10, 20, 0, 50) << QPointF(300, 100) << QPointF(10, 70);
    QTest::newRow("zero width keeps y") << QRectF(10, 20, 0, 50) << QPointF(-4, 40) << QPointF(10, 40);
    // Both sides zero is also the initial restriction, which stands for no restriction at all.
    QTest::newRow("empty clamps nothing") << QRectF(10, 20, 0, 0) << QPointF(-40, 900) << QPointF(-40, 900);
}

void tst_ImageEditorOverlayImageMarker::restrictionClamp()
{
    QFETCH(QRectF, restriction);
    QFETCH(QPointF, point);
    QFETCH(QPointF, stored);
    QWidget host;
    ImageEditorOverlayImageMarker marker(&host);
    // The restriction comes first here, so it is the point's setter that has to clamp.
    // restrictionMovesPointFirst covers the opposite order.
    marker.setRestrictionImageCoordinates(restriction);
    marker.setImageCoordinates(point);
    QCOMPARE(marker.imageCoordinates(), stored);
}

// The marker has to use the tolerance of QPointF's own comparison: 1e-13 next to 0 counts as
// equal, while 100.0000001 differs from 100 by about 1e-9 of its value and must be stored and
// reported.
void tst_ImageEditorOverlayImageMarker::fuzzyComparison()
{
    QWidget host;
    ImageEditorOverlayImageMarker marker(&host);
    marker.setImageCoordinates(QPointF(0, 100));
    QSignalSpy changed(&marker, &ImageEditorOverlayImageMarker::imageCoordinatesChanged);
    marker.setImageCoordinates(QPointF(1e-13, 100));
    QCOMPARE(changed.count(), 0);
    marker.setImageCoordinates(QPointF(0, 100.0000001));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toPointF(), QPointF(0, 100.0000001));
}

// Changing the restriction can move the point, and listeners must hear of the point before the
// rectangle. Both lambdas append to one list, since two separate spies could not show the order
// between the signals.
void tst_ImageEditorOverlayImageMarker::restrictionMovesPointFirst()
{
    QWidget host;
    ImageEditorOverlayImageMarker marker(&host);
    marker.setImageCoordinates(QPointF(500, 500));
    QStringList order;
    connect(&marker, &ImageEditorOverlayImageMarker::imageCoordinatesChanged, this, [&order] { order << "point"; });
    connect(&marker, &ImageEditorOverlayImageMarker::restrictionImageCoordinatesChanged, this,
            [&order] { order << "restriction"; });
    marker.setRestrictionImageCoordinates(QRectF(0, 0, 640, 480));
    // Only y lies outside 0 to 480, so x keeps its 500.
    QCOMPARE(marker.imageCoordinates(), QPointF(500, 480));
    // A new rectangle clamps against itself, not against the old one.
    marker.setRestrictionImageCoordinates(QRectF(600, 0, 10, 10));
    // x 500 is raised to the new left edge 600, and y 480 is lowered to the new bottom 10.
    QCOMPARE(marker.imageCoordinates(), QPointF(600, 10));
    QCOMPARE(order, QStringList({"point", "restriction", "point", "restriction"}));
    marker.setRestrictionImageCoordinates(QRectF(600, 0, 10, 10));
    // An equal rectangle emits neither signal, so the list keeps its four entries.
    QCOMPARE(order.size(), 4);
}

void tst_ImageEditorOverlayImageMarker::hitHoverAndDisabled()
{
    QWidget host;
    ImageEditorOverlayImageMarker marker(&host);
    const QTransform zoom2 = QTransform::fromScale(2, 2);
    marker.setImageCoordinates(QPointF(50, 50)); // widget (100, 100)
    QVERIFY(!marker.hitTest(QPointF(100, 100), zoom2)); // a null icon is never hit
    marker.setMarkerImage(markerIcon(20));
    marker.setHotSpot(QPointF(0, 0)); // the hit rectangle stays centred on the point
    // The icon keeps its 20 widget pixels at any zoom, so around (100, 100) it is hit from 90 to
    // 110. If it grew with the zoom it would reach 120, and the miss at 111 below would fail.
    QVERIFY(marker.hitTest(QPointF(91, 91), zoom2));
    QVERIFY(!marker.hitTest(QPointF(111, 100), zoom2));
    // hover() both answers whether the marker is under the pointer and changes the host's cursor.
    // The plain host has no cursor of its own, so leaving the marker gives the arrow back.
    QVERIFY(marker.hover(QPointF(105, 95), zoom2));
    QCOMPARE(host.cursor().shape(), Qt::OpenHandCursor);
    QVERIFY(!marker.hover(QPointF(150, 150), zoom2));
    QCOMPARE(host.cursor().shape(), Qt::ArrowCursor);

    // Disabling switches off hover and dragging but not the hit test, which still answers for the
    // geometry alone.
    marker.setEnabled(false);
    QVERIFY(!marker.hover(QPointF(100, 100), zoom2));
    QVERIFY(marker.hitTest(QPointF(100, 100), zoom2));
    marker.mousePress(QPoint(100, 100), zoom2);
    QVERIFY(!marker.isDragging());
}

// Each row is a comma-separated script played by the test below, with the cursor the host must
// show at its end. The marker may take back a cursor it set itself, but must leave one set by the
// host.
void tst_ImageEditorOverlayImageMarker::restoresOnlyTheCursorItSet_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("cursor");

    // The host shows a cursor of its own (the view's brush) throughout.
    QTest::newRow("hover elsewhere") << "away" << int(Qt::CrossCursor);
    QTest::newRow("release without drag") << "release" << int(Qt::CrossCursor);
    QTest::newRow("hover on") << "on" << int(Qt::OpenHandCursor);
    QTest::newRow("hover on, then away") << "on,away" << int(Qt::CrossCursor);
    // The release gives the host's cursor back at once, although the pointer is still over the
    // marker.
    QTest::newRow("drag and release") << "on,press,release" << int(Qt::CrossCursor);
    // After the release there is nothing left to restore, so the late hover must not touch the
    // cursor a second time.
    QTest::newRow("drag, hover away late") << "on,press,release,away" << int(Qt::CrossCursor);
    // The host replaces the hand while the marker is hovered. Restoring the remembered cross would
    // then overwrite the newer I-beam.
    QTest::newRow("host changed its cursor meanwhile") << "on,host,away" << int(Qt::IBeamCursor);
}

void tst_ImageEditorOverlayImageMarker::restoresOnlyTheCursorItSet()
{
    QFETCH(QString, steps);
    QFETCH(int, cursor);

    QWidget host;
    // Set before the marker exists and before any hover, so that this is the cursor the marker
    // finds and has to bring back.
    host.setCursor(Qt::CrossCursor);
    ImageEditorOverlayImageMarker marker(&host);
    marker.setImageCoordinates(QPointF(50, 50));
    marker.setMarkerImage(markerIcon(20));
    const QTransform t;
    // A word that matches no branch is skipped silently, so a misspelt step in a new row would
    // test less than it seems to.
    for (const QString& step : steps.split(','))
    {
        if (step == "away")
            QVERIFY(!marker.hover(QPointF(150, 150), t));
        else if (step == "on")
            QVERIFY(marker.hover(QPointF(50, 50), t));
        else if (step == "press")
            marker.mousePress(QPoint(50, 50), t);
        else if (step == "release")
            marker.mouseRelease();
        else if (step == "host")
            host.setCursor(Qt::IBeamCursor);
    }
    QCOMPARE(int(host.cursor().shape()), cursor);
}

void tst_ImageEditorOverlayImageMarker::paintPlacesHotSpot()
{
    QWidget host;
    ImageEditorOverlayImageMarker marker(&host);
    marker.setMarkerImage(markerIcon(48));
    marker.setImageCoordinates(QPointF(50, 50));
    // Hot spot (24, 24) puts the 48-pixel icon on pixels 26 to 73, and (0, 0) puts it on 50 to 97.
    // The default hot spot is not relied on.
    for (const QPointF hotSpot : {QPointF(24, 24), QPointF(0, 0)})
    {
        marker.setHotSpot(hotSpot);
        QImage canvas(200, 200, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        marker.paint(&painter, QTransform());
        // The painter must be finished before the canvas pixels are read.
        painter.end();
        const QPoint topLeft = (QPointF(50, 50) - hotSpot).toPoint();
        // The first and last pixel of the icon must be red and their diagonal neighbours outside
        // it untouched. Together the four probes catch a shift by one pixel and a wrong size.
        QCOMPARE(canvas.pixelColor(topLeft), QColor(Qt::red));
        QCOMPARE(canvas.pixelColor(topLeft + QPoint(47, 47)), QColor(Qt::red));
        QCOMPARE(canvas.pixelColor(topLeft - QPoint(1, 1)).alpha(), 0);
        QCOMPARE(canvas.pixelColor(topLeft + QPoint(48, 48)).alpha(), 0);
    }
}

void tst_ImageEditorOverlayImageMarker::logicalPixelsAtEveryRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    // 1.5 is the ratio at which logical and physical pixels do not line up one to one or two to
    // one, so rounding shows.
    QTest::newRow("1") << qreal(1.0);
    QTest::newRow("1.5") << qreal(1.5);
    QTest::newRow("2") << qreal(2.0);
}

// A 48 x 48 icon of a high-resolution screen has more pixels than that: it is hit and drawn on its 48
// logical pixels, and its hot spot counts in them.
void tst_ImageEditorOverlayImageMarker::logicalPixelsAtEveryRatio()
{
    QFETCH(qreal, ratio);
    QWidget host;
    ImageEditorOverlayImageMarker marker(&host);
    marker.setMarkerImage(markerIcon(48, ratio));
    marker.setHotSpot(QPointF(24, 24));
    marker.setImageCoordinates(QPointF(50, 50));
    const QTransform t;
    // 48 logical pixels centred on 50 reach from 26 to 74. If the hit test counted physical
    // pixels, ratio 2 would give 96 of them, reaching to 98, and the miss at 75 would fail.
    QVERIFY(marker.hitTest(QPointF(73, 50), t));
    QVERIFY(!marker.hitTest(QPointF(75, 50), t));
    QVERIFY(marker.hitTest(QPointF(50, 27), t));
    QVERIFY(!marker.hitTest(QPointF(50, 25), t));

    // A canvas of the same ratio, as the view's backing store on that screen.
    QImage canvas(QSize(100, 100) * ratio, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, the painter works in logical coordinates, while pixelColor() below still
    // addresses physical pixels.
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    marker.paint(&painter, t);
    painter.end();
    // Whether the icon covers the logical point.
    const auto shown = [&](double x, double y) {
        // Converts a logical point to the physical pixel holding it: at ratio 1.5, 26.5 becomes
        // 39.75 and so pixel 39, the icon's first one.
        return canvas.pixelColor(QPoint(int(x * ratio), int(y * ratio))).alpha() > 0;
    };
    // The half values name the middle of a logical pixel. At ratio 1.5 the icon covers physical
    // pixels 39 to 110, while 25.5 falls on 38 and 74.5 on 111, just outside.
    QVERIFY(shown(26.5, 26.5));
    QVERIFY(shown(73.5, 73.5));
    QVERIFY(!shown(25.5, 50));
    QVERIFY(!shown(50, 74.5));
}

// Drags through the view at double size, so widget distances are halved in the image. The point
// begins at image (20, 20), which is widget (40, 40), where the press lands.
void tst_ImageEditorOverlayImageMarker::dragInView()
{
    ImageOverlayWidget view;
    view.resize(200, 100);
    view.show();
    QImage image(100, 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    view.setImage(image, VantixImagePtr()); // 200 %
    auto marker = std::make_shared<ImageEditorOverlayImageMarker>(&view);
    marker->setMarkerImage(markerIcon(16));
    marker->setImageCoordinates(QPointF(20, 20));
    marker->setRestrictionImageCoordinates(QRectF(0, 0, 30, 40));
    view.setMarkers({marker});
    QSignalSpy moved(marker.get(), &ImageEditorOverlayImageMarker::imageCoordinatesChanged);
    QSignalSpy stopped(marker.get(), &ImageEditorOverlayImageMarker::stoppedDragging);
    QSignalSpy markerPosition(&view, &ImageOverlayWidget::markerPositionChanged);

    press(&view, QPoint(40, 40));
    QVERIFY(marker->isDragging());
    QCOMPARE(view.cursor().shape(), Qt::ClosedHandCursor);
    move(&view, QPoint(70, 40));
    QCOMPARE(marker->imageCoordinates(), QPointF(30, 20)); // 15 image pixels to x 35, clamped to 30
    move(&view, QPoint(50, 44));
    // The move is measured from the press, not from the last clamped position: (10, 4) widget
    // pixels make (5, 2), so (25, 22). Adding the step from (70, 40) to the clamped 30 would give
    // x 20.
    QCOMPARE(marker->imageCoordinates(), QPointF(25, 22));
    move(&view, QPoint(120, 200)); // slides along the restriction's border
    // Unclamped this would be (60, 100). Each axis is limited on its own.
    QCOMPARE(marker->imageCoordinates(), QPointF(30, 40));
    release(&view, QPoint(120, 200));
    QVERIFY(!marker->isDragging());
    QCOMPARE(stopped.count(), 1);
    // The view reports the drag once, although the marker's own signal fired for the intermediate
    // positions too.
    QCOMPARE(markerPosition.count(), 1);
    QVERIFY(moved.count() >= 3);
}

// The image is as large as the view, so widget and image coordinates agree here. The marker that
// is not dragged comes first in the list, so a view that told its first marker about the release
// would be caught.
void tst_ImageEditorOverlayImageMarker::stoppedDraggingOnlyFromDraggedMarker()
{
    ImageOverlayWidget view;
    view.resize(200, 100);
    view.show();
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    view.setImage(image, VantixImagePtr());
    auto dragged = std::make_shared<ImageEditorOverlayImageMarker>(&view);
    auto other = std::make_shared<ImageEditorOverlayImageMarker>(&view);
    for (const auto& marker : {dragged, other})
        marker->setMarkerImage(markerIcon(10));
    dragged->setImageCoordinates(QPointF(20, 20));
    other->setImageCoordinates(QPointF(150, 50));
    view.setMarkers({other, dragged});
    QSignalSpy draggedStopped(dragged.get(), &ImageEditorOverlayImageMarker::stoppedDragging);
    QSignalSpy otherStopped(other.get(), &ImageEditorOverlayImageMarker::stoppedDragging);
    drag(&view, QPoint(20, 20), QPoint(40, 30));
    QCOMPARE(dragged->imageCoordinates(), QPointF(40, 30));
    QCOMPARE(draggedStopped.count(), 1);
    QCOMPARE(otherStopped.count(), 0);
    QCOMPARE(other->imageCoordinates(), QPointF(150, 50));
    // A release with no drag at all reports nothing.
    other->mouseRelease();
    QCOMPARE(otherStopped.count(), 0);
}

void tst_ImageEditorOverlayImageMarker::outlivesItsView()
{
    // An editor that keeps its marker longer than the view keeps a working, unhosted marker.
    auto* view = new ImageOverlayWidget;
    // The marker has two owners in effect: the view passed to it as host, and this shared pointer.
    // The view's destructor must let go of the marker without deleting it, or the shared pointer
    // would delete it again.
    auto marker = std::make_shared<ImageEditorOverlayImageMarker>(view);
    view->setMarkers({marker});
    delete view;
    QVERIFY(!marker->parent());
    marker->setImageCoordinates(QPointF(3, 4));
    // There is no widget left to set a cursor on, so this call has to cope with a missing host.
    marker->hover(QPointF(3, 4), QTransform());
    QCOMPARE(marker->imageCoordinates(), QPointF(3, 4));
}

QTEST_MAIN(tst_ImageEditorOverlayImageMarker)
#include "tst_imageeditoroverlayimagemarker.moc"
