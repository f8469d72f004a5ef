// The markers that the editors place on their images (the matching editors' reference point, the
// calibration's P1 and P2) on a screen of the device pixel ratio the program runs with (CTest runs it
// with QT_SCALE_FACTOR 1, 1.5 and 2), with and without high-resolution icons: the crosshair's centre
// is drawn on the marked point, and the marker is hit within its logical size.

#include "editortestsupport.h"

#include "imageeditor/imageeditoroverlayimagemarker.h"

#include <QPainter>
#include <QtTest>

using namespace EditorTest;

class tst_EditorMarkerPixelRatio : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void crosshairOnTheMarkedPoint_data();
    void crosshairOnTheMarkedPoint();
};

void tst_EditorMarkerPixelRatio::initTestCase()
{
    pluginHandle();
    QCOMPARE(qApp->devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
}

void tst_EditorMarkerPixelRatio::cleanup()
{
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, false);
}

void tst_EditorMarkerPixelRatio::crosshairOnTheMarkedPoint_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<bool>("highDpiPixmaps");
    for (const char* module : {"GeometricPatternMatchingBasicEditor", "GeometricPatternMatchingProEditor",
                               "TemplateMatchingBasicEditor", "CalibrationBasicEditor"})
    {
        QTest::addRow("%s, high-resolution icons", module) << module << true;
        QTest::addRow("%s, icons of the logical size", module) << module << false;
    }
}

void tst_EditorMarkerPixelRatio::crosshairOnTheMarkedPoint()
{
    QFETCH(QString, module);
    QFETCH(bool, highDpiPixmaps);
    // Most hosts set it; the icons are rendered when the editor is made.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, highDpiPixmaps);
    const EditorPtr editor = createEditor(module.toStdString());
    const auto markers = editor->findChildren<ImageEditorOverlayImageMarker*>();
    QVERIFY(!markers.isEmpty());

    const qreal ratio = qApp->devicePixelRatio();
    const QPointF point(100, 100);
    for (ImageEditorOverlayImageMarker* marker : markers)
    {
        marker->setImageCoordinates(point);
        // The view's backing store on this screen, at zoom 100 %.
        QImage canvas(QSize(200, 200) * ratio, QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(ratio);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        marker->paint(&painter, QTransform());
        painter.end();
        const auto alpha = [&](QPointF logical) { return canvas.pixelColor((logical * ratio).toPoint()).alpha(); };

        // The crosshair's centre dot on the point, clear space between it and the ring around it.
        QCOMPARE(alpha(point), 255);
        for (const QPointF away : {QPointF(6, 6), QPointF(-6, 6), QPointF(6, -6), QPointF(-6, -6)})
            QCOMPARE(alpha(point + away), 0);
        // A press within the marker grabs it, one beyond its logical size does not.
        QVERIFY(marker->hitTest(point + QPointF(20, 0), QTransform()));
        QVERIFY(!marker->hitTest(point + QPointF(30, 0), QTransform()));
        QVERIFY(!marker->hitTest(point + QPointF(0, -30), QTransform()));
    }
}

QTEST_MAIN(tst_EditorMarkerPixelRatio)
#include "tst_editormarkerpixelratio.moc"
