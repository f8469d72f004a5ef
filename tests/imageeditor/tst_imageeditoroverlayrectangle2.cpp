/*
 * Checks a rectangle overlay that can be moved, resized by eight handles and rotated with the
 * mouse, within length limits and a restricted area. Tests press, move and release in widget
 * coordinates with an explicit transform, then read back the centre, lengths, angle, signals and
 * host cursor. The point of the press selects the action: a handle resizes, the inside moves and a
 * place just beyond the right edge rotates. A small fixture holds the host and rectangle and plays
 * whole drags. Angles grow counter-clockwise on the screen although y points down.
 */
#include "imageeditoroverlayrectangle2.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The host is declared before the rectangle because the rectangle receives its address. Members
// are destroyed in reverse order, so the host also outlives it; swapping the two would break both.
struct Rect
{
    Rect(const QPointF& centre = QPointF(100, 100), double length1 = 60, double length2 = 40, double angleDeg = 0)
    {
        rect.setImageCoordinates(centre);
        rect.setFullLength1(length1);
        rect.setFullLength2(length2);
        rect.setAngleDeg(angleDeg);
    }
    // Plays a complete drag with one stop halfway. A result that depends on the path instead of
    // the end point would show up, as the same distance would be counted more than once.
    void drag(const QPoint& from, const QPoint& to, const QTransform& t = QTransform(), bool shift = false)
    {
        rect.mousePress(from, t);
        rect.mouseMove((from + to) / 2, t, shift);
        rect.mouseMove(to, t, shift);
        rect.mouseRelease();
    }
    QWidget host;
    ImageEditorOverlayRectangle2 rect{&host};
};

} // namespace

class tst_ImageEditorOverlayRectangle2 : public QObject
{
    Q_OBJECT

private slots:
    void initialState();
    void angleStaysInRange_data();
    void angleStaysInRange();
    void handlesFollowGeometry();
    void resizeWithinLimits_data();
    void resizeWithinLimits();
    void resizeKeepsOppositeSide();
    void hoverCursors_data();
    void hoverCursors();
    void restoresOnlyTheCursorItSet_data();
    void restoresOnlyTheCursorItSet();
    void moveAndShiftRounding();
    void rotateAndShiftSnap();
    void restrictionSlidesMoveAndDropsResize();
    void cornerResizeSignalOrder();
    void stoppedDraggingOnlyAfterDrag();
    void disabledIsHitButNotDragged();
    void paintsOutline();
};

void tst_ImageEditorOverlayRectangle2::initialState()
{
    // Built without the fixture, whose constructor would overwrite the initial values.
    QWidget host;
    ImageEditorOverlayRectangle2 rect(&host);
    QCOMPARE(rect.imageCoordinates(), QPointF(-1, -1));
    QCOMPARE(rect.angleRad(), 0.0);
    QCOMPARE(rect.length1(), 0.0);
    QCOMPARE(rect.minFullLength1(), 1.0);
    // A maximum of -1 means no limit, as the resize rows further down show.
    QCOMPARE(rect.maxFullLength2(), -1.0);
    QCOMPARE(rect.restrictionImageCoordinates(), QRectF(0, 0, 0, 0));
    const QList<QPointF> handles = rect.handlePositions();
    QCOMPARE(handles.size(), 8);
    for (const QPointF& h : handles)
        QCOMPARE(h, QPointF(-1, -1));
    // Equal distances: the lowest index wins, so the press starts a resize.
    rect.mousePress(QPoint(-1, -1), QTransform());
    QVERIFY(rect.isDragging());
    QSignalSpy length1(&rect, &ImageEditorOverlayRectangle2::fullLength1Changed);
    rect.mouseMove(QPoint(-11, -1), QTransform(), false);
    // All eight handles lie on (-1, -1), and the press takes handle 0, on the left side. Pulling
    // it 10 to the left makes the length 0 + 10. A handle on the right would have shrunk it
    // instead.
    QCOMPARE(rect.length1(), 10.0);
    QCOMPARE(length1.count(), 1);
}

// Whole turns are added or removed until the angle lies from 0 up to, but not including, 2 pi. For
// example -7 needs two turns and becomes about 5.57, while 7 loses one and becomes about 0.72.
void tst_ImageEditorOverlayRectangle2::angleStaysInRange_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("stored");
    QTest::newRow("-pi/2") << -kPi / 2 << 3 * kPi / 2;
    QTest::newRow("-7") << -7.0 << 4 * kPi - 7.0;
    QTest::newRow("2 pi") << 2 * kPi << 0.0;
    QTest::newRow("7") << 7.0 << 7.0 - 2 * kPi;
    QTest::newRow("-4 pi") << -4 * kPi << 0.0;
    QTest::newRow("1") << 1.0 << 1.0;
}

void tst_ImageEditorOverlayRectangle2::angleStaysInRange()
{
    QFETCH(double, angle);
    QFETCH(double, stored);
    // 45 degrees differs from all the stored results, so every row causes exactly one change.
    Rect r(QPointF(10, 10), 10, 10, 45);
    QSignalSpy changed(&r.rect, &ImageEditorOverlayRectangle2::angleChanged);
    r.rect.setAngleRad(angle);
    QVERIFY(qAbs(r.rect.angleRad() - stored) < 1e-9);
    QVERIFY(r.rect.angleRad() >= 0.0 && r.rect.angleRad() < 2 * kPi);
    QCOMPARE(changed.count(), 1);
    // The signal must carry the stored angle, not the value passed in.
    QCOMPARE(changed.at(0).at(0).toDouble(), r.rect.angleRad());
    // The same angle written another way changes nothing.
    r.rect.setAngleDeg(r.rect.angleDeg() - 360.0);
    // One full turn less is brought back to the same angle, so the count stays at 1.
    QCOMPARE(changed.count(), 1);
}

void tst_ImageEditorOverlayRectangle2::handlesFollowGeometry()
{
    // Unrotated, handle 0 lies at (-30, -20) from the centre. The quarter turn takes it to (-20,
    // 30), so to (80, 130). Even indices are corners and odd ones side middles, running round the
    // outline.
    Rect r(QPointF(100, 100), 60, 40, 90);
    const QList<QPointF> h = r.rect.handlePositions();
    // Turned by 90 degrees counter-clockwise on the screen: the rectangle's x axis points up.
    const QList<QPointF> expected = {QPointF(80, 130), QPointF(80, 100),  QPointF(80, 70),   QPointF(100, 70),
                                     QPointF(120, 70), QPointF(120, 100), QPointF(120, 130), QPointF(100, 130)};
    for (int i = 0; i < 8; ++i)
        QVERIFY2(QLineF(h.at(i), expected.at(i)).length() < 1e-9, qPrintable(QString::number(i)));
}

void tst_ImageEditorOverlayRectangle2::resizeWithinLimits_data()
{
    QTest::addColumn<double>("max1");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<double>("length1");
    QTest::addColumn<double>("length2");
    // Corner handle 4 of a 50 x 50 rectangle at (200, 200) sits at (225, 225).
    QTest::newRow("bounded") << 100.0 << QPoint(425, 235) << 100.0 << 60.0;
    // The pull of 200 to the right gives 50 + 200 = 250 without a limit, where the bounded row
    // stops at 100. The second side grows by 10 in both.
    QTest::newRow("max 0 unbounded") << 0.0 << QPoint(425, 235) << 250.0 << 60.0;
    QTest::newRow("max -1 unbounded") << -1.0 << QPoint(425, 235) << 250.0 << 60.0;
    // The target lies beyond the opposite corner, so both lengths would turn negative. They stop
    // at the minimum of 1 instead of flipping the rectangle over.
    QTest::newRow("shrunk to minimum") << -1.0 << QPoint(0, 0) << 1.0 << 1.0;
}

void tst_ImageEditorOverlayRectangle2::resizeWithinLimits()
{
    QFETCH(double, max1);
    QFETCH(QPoint, to);
    QFETCH(double, length1);
    QFETCH(double, length2);
    Rect r(QPointF(200, 200), 50, 50);
    r.rect.setMaxFullLength1(max1);
    // Starts exactly on corner handle 4, so the drag distance equals the change in length.
    r.drag(QPoint(225, 225), to);
    QCOMPARE(r.rect.length1(), length1);
    QCOMPARE(r.rect.length2(), length2);
    // The opposite corner (handle 0) stays where it was.
    QCOMPARE(r.rect.handlePositions().at(0), QPointF(175, 175));
}

// The setter accepts a length of 0.5, below the minimum of 1, and a resize then raises it. Handles
// 3 and 7 lie at 100.25 and 99.75, equally far from the press. Pulling handle 3 left past the
// other side gives the minimum, measured from handle 7, which must stay at 99.75.
void tst_ImageEditorOverlayRectangle2::resizeKeepsOppositeSide()
{
    Rect r(QPointF(100, 100), 0.5, 20);
    r.drag(QPoint(100, 100), QPoint(50, 100)); // handle 3 (lower index than 7 at equal distance)
    QCOMPARE(r.rect.length1(), 1.0);
    QCOMPARE(r.rect.handlePositions().at(7).x(), 99.75);
    QCOMPARE(r.rect.length2(), 20.0);
}

// The resize cursor follows the direction in which the handle moves on the screen, so it depends
// on the handle and the angle together. The right edge turned by 90 degrees points up and needs
// the vertical cursor.
void tst_ImageEditorOverlayRectangle2::hoverCursors_data()
{
    QTest::addColumn<double>("angleDeg");
    QTest::addColumn<int>("handle");
    QTest::addColumn<int>("cursor");
    QTest::newRow("top edge") << 0.0 << 1 << int(Qt::SizeVerCursor);
    QTest::newRow("right edge") << 0.0 << 3 << int(Qt::SizeHorCursor);
    QTest::newRow("top right") << 0.0 << 2 << int(Qt::SizeBDiagCursor);
    QTest::newRow("top left") << 0.0 << 0 << int(Qt::SizeFDiagCursor);
    QTest::newRow("right edge turned 90") << 90.0 << 3 << int(Qt::SizeVerCursor);
    QTest::newRow("right edge turned 45") << 45.0 << 3 << int(Qt::SizeBDiagCursor);
}

void tst_ImageEditorOverlayRectangle2::hoverCursors()
{
    QFETCH(double, angleDeg);
    QFETCH(int, handle);
    QFETCH(int, cursor);
    Rect r(QPointF(100, 100), 60, 40, angleDeg);
    const QPointF h = r.rect.handlePositions().at(handle);
    QVERIFY(r.rect.hover(h, QTransform()));
    QCOMPARE(int(r.host.cursor().shape()), cursor);
    // Close to the centre but off it, this point is inside at all tested angles and away from the
    // handles, so the move cursor is due.
    QVERIFY(r.rect.hover(QPointF(110, 95), QTransform()));
    QCOMPARE(r.host.cursor().shape(), Qt::SizeAllCursor);
    QVERIFY(!r.rect.hover(QPointF(300, 300), QTransform()));
    QCOMPARE(r.host.cursor().shape(), Qt::ArrowCursor);
}

void tst_ImageEditorOverlayRectangle2::restoresOnlyTheCursorItSet_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("cursor");

    // The host shows a cursor of its own (the view's brush) throughout.
    QTest::newRow("hover elsewhere") << "away" << int(Qt::CrossCursor);
    QTest::newRow("release without drag") << "release" << int(Qt::CrossCursor);
    QTest::newRow("hover inside") << "inside" << int(Qt::SizeAllCursor);
    // The overlay changes from one of its own cursors to another. It must keep remembering the
    // host's cross and not take its own move cursor for the one to restore.
    QTest::newRow("inside, then a handle, then away") << "inside,handle,away" << int(Qt::CrossCursor);
    QTest::newRow("move and release") << "inside,press,release" << int(Qt::CrossCursor);
    QTest::newRow("resize and release") << "handle,press handle,release" << int(Qt::CrossCursor);
}

void tst_ImageEditorOverlayRectangle2::restoresOnlyTheCursorItSet()
{
    QFETCH(QString, steps);
    QFETCH(int, cursor);

    Rect r; // centre (100, 100), 60 x 40: right edge handle at (130, 100)
    r.host.setCursor(Qt::CrossCursor);
    const QTransform t;
    // Steps are separated by commas alone, so "press handle" is one step with a blank in it. It
    // presses the right edge, while "press" takes the centre.
    for (const QString& step : steps.split(','))
    {
        if (step == "away")
            QVERIFY(!r.rect.hover(QPointF(300, 300), t));
        else if (step == "inside")
            QVERIFY(r.rect.hover(QPointF(100, 100), t));
        else if (step == "handle")
            QVERIFY(r.rect.hover(QPointF(130, 100), t));
        else if (step == "press")
            r.rect.mousePress(QPoint(100, 100), t);
        else if (step == "press handle")
            r.rect.mousePress(QPoint(130, 100), t);
        else if (step == "release")
            r.rect.mouseRelease();
    }
    QCOMPARE(int(r.host.cursor().shape()), cursor);
}

void tst_ImageEditorOverlayRectangle2::moveAndShiftRounding()
{
    Rect r(QPointF(10, 10), 20, 20);
    const QTransform zoom2 = QTransform::fromScale(2, 2);
    r.drag(QPoint(20, 20), QPoint(-5, 20), zoom2);
    // At zoom 2 the 25 widget pixels are 12.5 image pixels, so x goes from 10 to -2.5. Without
    // shift the fraction is kept.
    QCOMPARE(r.rect.imageCoordinates(), QPointF(-2.5, 10));
    r.drag(QPoint(-5, 20), QPoint(-6, 21), zoom2, true);
    QCOMPARE(r.rect.imageCoordinates(), QPointF(-3, 11)); // -3.0 and 10.5 rounded: halves upwards
    Rect s(QPointF(10, 10), 20, 20);
    s.drag(QPoint(20, 20), QPoint(-5, 20), zoom2, true);
    // The same move with shift: -2.5 is rounded upwards to -2. std::round would give -3, as it
    // rounds halves away from zero.
    QCOMPARE(s.rect.imageCoordinates(), QPointF(-2, 10));
}

void tst_ImageEditorOverlayRectangle2::rotateAndShiftSnap()
{
    Rect r(QPointF(100, 100), 60, 40);
    // The right side ends at x 130, so this point is outside the outline but still belongs to the
    // overlay. Pressing there starts a rotation.
    QVERIFY(r.rect.hitTest(QPointF(137.5, 100), QTransform()));
    r.rect.mousePress(QPoint(138, 100), QTransform());
    QVERIFY(r.rect.isDragging());
    QCOMPARE(r.host.cursor().shape(), Qt::ClosedHandCursor);
    r.rect.mouseMove(QPoint(100, 50), QTransform(), false);
    // The pointer is straight above the centre, which is a quarter turn.
    QVERIFY(qAbs(r.rect.angleRad() - kPi / 2) < 1e-12);
    r.rect.mouseMove(QPoint(160, 48), QTransform(), true); // about 41 degrees: snaps to 45
    QVERIFY(qAbs(r.rect.angleRad() - kPi / 4) < 1e-12);
    // Slightly below the positive x axis: snaps to a full turn, kept as 0.
    QSignalSpy changed(&r.rect, &ImageEditorOverlayRectangle2::angleChanged);
    r.rect.mouseMove(QPoint(200, 101), QTransform(), true);
    QCOMPARE(r.rect.angleRad(), 0.0);
    // The angle goes from pi / 4 to 0 in one step. A stored 2 pi, or a second signal for the
    // correction to 0, would fail here.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toDouble(), 0.0);
    r.rect.mouseRelease();
    QVERIFY(!r.rect.isDragging());
}

void tst_ImageEditorOverlayRectangle2::restrictionSlidesMoveAndDropsResize()
{
    Rect r(QPointF(50, 50), 20, 20);
    r.rect.setRestrictionImageCoordinates(QRectF(0, 0, 60, 60));
    r.drag(QPoint(50, 50), QPoint(80, 45));
    // The restriction applies to the centre, not the outline: x 80 is cut to 60 and y stays free,
    // while the right side reaches x 70.
    QCOMPARE(r.rect.imageCoordinates(), QPointF(60, 45));

    // A resize from handle 3 moves the centre right: beyond x 60 it is dropped as a whole.
    QSignalSpy length1(&r.rect, &ImageEditorOverlayRectangle2::fullLength1Changed);
    QSignalSpy centre(&r.rect, &ImageEditorOverlayRectangle2::imageCoordinatesChanged);
    // Handle 3 sits at x 70. At the halfway stop the length would be 30 with the centre at 65, and
    // at the end 40 with 70. Both centres are beyond 60, so neither changes anything or emits a
    // signal.
    r.drag(QPoint(70, 45), QPoint(90, 45));
    QCOMPARE(r.rect.length1(), 20.0);
    QCOMPARE(r.rect.imageCoordinates(), QPointF(60, 45));
    QCOMPARE(length1.count(), 0);
    QCOMPARE(centre.count(), 0);
    // Towards the inside it is allowed.
    r.drag(QPoint(50, 45), QPoint(40, 45)); // handle 7: the left side moves, the centre goes left
    // The left side moves by 10 and the right one stays at 70, so the length is 30 and the centre
    // moves by half the distance, from 60 to 55.
    QCOMPARE(r.rect.length1(), 30.0);
    QCOMPARE(r.rect.imageCoordinates(), QPointF(55, 45));
}

// One corner move changes three values, and listeners rely on hearing of the centre before the two
// lengths. One shared list records the order across the signals.
void tst_ImageEditorOverlayRectangle2::cornerResizeSignalOrder()
{
    Rect r(QPointF(100, 100), 60, 40);
    QStringList order;
    connect(&r.rect, &ImageEditorOverlayRectangle2::imageCoordinatesChanged, this, [&order] { order << "centre"; });
    connect(&r.rect, &ImageEditorOverlayRectangle2::fullLength1Changed, this, [&order] { order << "length1"; });
    connect(&r.rect, &ImageEditorOverlayRectangle2::fullLength2Changed, this, [&order] { order << "length2"; });
    r.rect.mousePress(QPoint(130, 120), QTransform());
    r.rect.mouseMove(QPoint(140, 130), QTransform(), false);
    QCOMPARE(order, QStringList({"centre", "length1", "length2"}));
    // Both lengths grow by 10 with the opposite corner fixed, so the centre moves by 5 on each
    // axis.
    QCOMPARE(r.rect.imageCoordinates(), QPointF(105, 105));
}

// A release counts as the end of a drag only if one was going on. This holds before the first
// press and again after a finished drag.
void tst_ImageEditorOverlayRectangle2::stoppedDraggingOnlyAfterDrag()
{
    Rect r;
    QSignalSpy stopped(&r.rect, &ImageEditorOverlayRectangle2::stoppedDragging);
    r.rect.mouseRelease();
    QCOMPARE(stopped.count(), 0);
    r.drag(QPoint(100, 100), QPoint(110, 100));
    QCOMPARE(stopped.count(), 1);
    r.rect.mouseRelease();
    QCOMPARE(stopped.count(), 1);
}

// A disabled rectangle still answers the hit test from its geometry, but neither hovers nor starts
// a drag.
void tst_ImageEditorOverlayRectangle2::disabledIsHitButNotDragged()
{
    Rect r;
    r.rect.setEnabled(false);
    QVERIFY(r.rect.hitTest(QPointF(100, 100), QTransform()));
    QVERIFY(!r.rect.hover(QPointF(100, 100), QTransform()));
    r.rect.mousePress(QPoint(100, 100), QTransform());
    QVERIFY(!r.rect.isDragging());
    QVERIFY(!r.rect.hitTest(QPointF(300, 300), QTransform()));
}

void tst_ImageEditorOverlayRectangle2::paintsOutline()
{
    // The outline spans x 20 to 80 and y 30 to 70, leaving a free margin on the 120-pixel canvas.
    Rect r(QPointF(50, 50), 60, 40);
    QImage canvas(120, 120, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    r.rect.paint(&painter, QTransform());
    painter.end();
    const QColor orange("#F59D21");
    // The outline runs through the handle square centres: the top side near y 30.5.
    const QColor top = canvas.pixelColor(40, 30);
    // x 40 lies between the handles at 20 and 50, so the probe meets the line itself and not a
    // handle square.
    QCOMPARE(top.rgb(), orange.rgb());
    QCOMPARE(canvas.pixelColor(50, 40).alpha(), 0); // inside, away from the x axis line
    // Only the presence of paint is tested here, so the colour and strength of the axis line stay
    // open.
    QVERIFY(canvas.pixelColor(40, 50).alpha() > 0); // the x axis line
}

QTEST_MAIN(tst_ImageEditorOverlayRectangle2)
#include "tst_imageeditoroverlayrectangle2.moc"
