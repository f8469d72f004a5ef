/*
 * Checks an overlay that draws a short line across every measured edge, and that it stays out of
 * the way of the mouse. The painting tests draw it on a transparent canvas and compare the
 * bounding box of the touched pixels with the expected one. The last test places it in a real view
 * and presses on a line, where the view's brush has to start painting.
 */
#include "imageeditoroverlaymeasureedges.h"
#include "imageoverlaywidget.h"
#include "viewtesthelpers.h"

#include <QPainter>
#include <QtTest>

#include <memory>

using namespace ViewTest;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Paints the overlay on a transparent canvas and returns the painted pixels' bounding box.
QRect paintedBox(ImageEditorOverlayMeasureEdges& edges, const QTransform& t, QImage* out = nullptr)
{
    QImage canvas(300, 300, QImage::Format_ARGB32_Premultiplied);
    // Any pixel that is no longer transparent was painted by the overlay. The canvas size must
    // exceed the largest expected coordinate, 240 in the zoomed row.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    edges.paint(&painter, t);
    painter.end();
    // A default QRect is null, and uniting it with a pixel gives that pixel. If nothing is painted
    // it stays null, which nothingWithoutEdges relies on.
    QRect box;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(canvas.pixel(x, y)) > 0)
                box |= QRect(x, y, 1, 1);
    if (out)
        *out = canvas;
    return box;
}

} // namespace

class tst_ImageEditorOverlayMeasureEdges : public QObject
{
    Q_OBJECT

private slots:
    void linesWhereTheyBelong_data();
    void linesWhereTheyBelong();
    void nothingWithoutEdges();
    void neverTakesTheMouse();
};

void tst_ImageEditorOverlayMeasureEdges::linesWhereTheyBelong_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QRect>("box");
    // Edge at row 100, column 50, line length 40.
    QTest::newRow("angle 0: vertical") << 0.0 << 1.0 << QRect(QPoint(50, 80), QPoint(50, 120));
    // The line runs 20 to each side of column 50, so from 30 to 70 in row 100. QRect built from
    // two points includes both.
    QTest::newRow("angle pi/2: horizontal") << kPi / 2 << 1.0 << QRect(QPoint(30, 100), QPoint(70, 100));
    // Position and length scale with the zoom: column 50 becomes 100, and rows 80 to 120 become
    // 160 to 240.
    QTest::newRow("200 %: twice as long, 1 pixel wide") << 0.0 << 2.0 << QRect(QPoint(100, 160), QPoint(100, 240));
}

void tst_ImageEditorOverlayMeasureEdges::linesWhereTheyBelong()
{
    QFETCH(double, angle);
    QFETCH(double, zoom);
    QFETCH(QRect, box);
    QWidget host;
    ImageEditorOverlayMeasureEdges edges(&host);
    // An edge holds its row in x and its column in y, so (100, 50) is painted at x 50, y 100.
    edges.setEdges({QPointF(100, 50)});
    edges.setLineLength(40);
    edges.setAngle(angle);
    QImage canvas;
    const QRect painted = paintedBox(edges, QTransform::fromScale(zoom, zoom), &canvas);
    // A square cap may reach half a pixel beyond the ends.
    QVERIFY2(qAbs(painted.left() - box.left()) <= 1 && qAbs(painted.right() - box.right()) <= 1
                 && qAbs(painted.top() - box.top()) <= 1 && qAbs(painted.bottom() - box.bottom()) <= 1,
             qPrintable(
                 QString("%1,%2 %3x%4").arg(painted.x()).arg(painted.y()).arg(painted.width()).arg(painted.height())));
    // The line must be thin in one direction at double zoom too, so the pen width may not follow
    // the transform.
    QVERIFY(painted.width() <= 2 || painted.height() <= 2);
    // The middle pixel must have the full colour. A line smeared over two pixels by antialiasing
    // would be paler.
    QCOMPARE(QColor(canvas.pixel(box.center())).rgb(), QColor("#00953D").rgb());
}

void tst_ImageEditorOverlayMeasureEdges::nothingWithoutEdges()
{
    QWidget host;
    ImageEditorOverlayMeasureEdges edges(&host);
    // Length and angle are set, so the missing edges alone are the reason that nothing is drawn.
    edges.setLineLength(40);
    edges.setAngle(1.0);
    QVERIFY(paintedBox(edges, QTransform()).isNull());
    const std::vector<QPointF> list = {QPointF(10, 10), QPointF(20, 30)};
    edges.setEdges(list);
    edges.setEdges(edges.edges()); // assigning its own list keeps it
    QCOMPARE(edges.edges().size(), size_t(2));
}

void tst_ImageEditorOverlayMeasureEdges::neverTakesTheMouse()
{
    // A press on a drawn line goes on to the view's brush.
    ImageOverlayWidget view;
    view.resize(200, 100);
    view.show();
    view.setImage(patternImage(200, 100), VantixImagePtr());
    view.setEnableModifySelection(true);
    view.setBrushRadius(3);
    auto edges = std::make_shared<ImageEditorOverlayMeasureEdges>(&view);
    edges->setEdges({QPointF(50, 50)});
    edges->setLineLength(40);
    edges->setAngle(0);
    view.setMarkers({edges});
    // Even exactly on the line the overlay reports no hit, which leaves the press to the view.
    QVERIFY(!edges->hitTest(QPointF(50, 50), view.imageTransform()));
    QVERIFY(!edges->hover(QPointF(50, 50), view.imageTransform()));
    QVERIFY(!edges->isEnabled());
    press(&view, QPoint(50, 50));
    // Checked between press and release, while the brush stroke is still going on. The selected
    // pixels afterwards show that it had an effect.
    QVERIFY(view.isPainting());
    release(&view, QPoint(50, 50));
    QVERIFY(view.hasSelectedPixels());
    QVERIFY(!edges->isDragging());
}

QTEST_MAIN(tst_ImageEditorOverlayMeasureEdges)
#include "tst_imageeditoroverlaymeasureedges.moc"
