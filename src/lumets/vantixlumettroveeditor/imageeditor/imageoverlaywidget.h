#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRegion>
#include <QString>
#include <QTransform>
#include <QWidget>

#include <memory>

#include "imageviewcache.h"
#include "selectionmask.h"
#include "vantiximageptr.h"

class IImageEditorOverlay;
class QSequentialAnimationGroup;

// Zoomable, pannable image view with a painted selection mask, an overlay image,
// interactive overlays and a fading text overlay.
class ImageOverlayWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool internalTestMode READ internalTestMode WRITE setInternalTestMode NOTIFY internalTestModeChanged)
    Q_PROPERTY(QImage selection READ selection WRITE setSelection NOTIFY selectionChanged)
    Q_PROPERTY(bool enableSelection READ enableSelection WRITE setEnableSelection NOTIFY enableSelectionChanged)
    Q_PROPERTY(bool enableModifySelection READ enableModifySelection WRITE setEnableModifySelection NOTIFY
                   enableModifySelectionChanged)
    Q_PROPERTY(QImage overlayImage READ overlayImage WRITE setOverlayImage NOTIFY overlayImageChanged)
    Q_PROPERTY(QColor colorSelected READ colorSelected WRITE setColorSelected NOTIFY colorSelectedChanged)
    Q_PROPERTY(QColor colorUnselected READ colorUnselected WRITE setColorUnselected NOTIFY colorUnselectedChanged)
    Q_PROPERTY(int brushRadius READ brushRadius WRITE setBrushRadius NOTIFY brushRadiusChanged)
    Q_PROPERTY(bool eraseMode READ eraseMode WRITE setEraseMode NOTIFY eraseModeChanged)
    Q_PROPERTY(bool enablePanning READ enablePanning WRITE setEnablePanning NOTIFY enablePanningChanged)
    Q_PROPERTY(bool isPainting READ isPainting)
    Q_PROPERTY(bool isPanning READ isPanning)
    Q_PROPERTY(
        double positionRelativeX READ positionRelativeX WRITE setPositionRelativeX NOTIFY positionRelativeXChanged)
    Q_PROPERTY(
        double positionRelativeY READ positionRelativeY WRITE setPositionRelativeY NOTIFY positionRelativeYChanged)
    Q_PROPERTY(QColor colorBgGrid1 READ colorBgGrid1 WRITE setColorBgGrid1)
    Q_PROPERTY(QColor colorBgGrid2 READ colorBgGrid2 WRITE setColorBgGrid2)
    Q_PROPERTY(int bgGridSize READ bgGridSize WRITE setBgGridSize)
    Q_PROPERTY(QColor colorTextOverlay READ colorTextOverlay WRITE setColorTextOverlay)
    Q_PROPERTY(QColor backgroundTextOverlay READ backgroundTextOverlay WRITE setBackgroundTextOverlay)
    Q_PROPERTY(int textOverlayAlpha READ textOverlayAlpha WRITE setTextOverlayAlpha)
    Q_PROPERTY(int textOverlayDuration READ textOverlayDuration WRITE setTextOverlayDuration)
    Q_PROPERTY(QString textOverlay READ textOverlay WRITE setTextOverlay)

public:
    using OverlayList = QList<std::shared_ptr<IImageEditorOverlay>>;

    explicit ImageOverlayWidget(QWidget* parent = nullptr);
    ~ImageOverlayWidget() override;

    // Geometry
    double zoomFactor() const;
    double fitZoomFactor() const;
    double visiblePercentX() const;
    double visiblePercentY() const;
    QPointF positionRelative() const;
    double positionRelativeX() const { return positionRelative().x(); }
    double positionRelativeY() const { return positionRelative().y(); }
    QPointF mapToWidget(const QPointF& imagePoint) const;
    QPointF mapToImage(const QPointF& widgetPoint) const;
    QTransform imageTransform() const { return m_transform; }
    bool fitToWindow() const { return m_fitToWindow; }
    void clampView();
    void applyPositionRelativeX(double positionRelativeX);
    void applyPositionRelativeY(double positionRelativeY);
    void startPanning(const QPoint& widgetPos);
    void pan(const QPoint& widgetPos);

    // Content
    QImage image() const { return m_image; }
    VantixImagePtr vantixImage() const { return m_ptrVantixImage; }
    bool hasImage() const { return !m_image.isNull(); }
    // The selection mask (Format_Alpha8, the image's size): a pixel whose alpha is 128 or more is
    // selected. The view keeps only the part of it that differs from the unselected fill, so the
    // whole mask is made for the call; selectionChanged() carries the part as the view keeps it,
    // its top-left pixel at the image pixel QImage::offset() names, null while nothing is kept.
    // setSelection(QImage) takes either: the image's pixels that it does not cover are unselected.
    QImage selection() const;
    QRegion selectionRegion() const;
    QImage unselectedMask() const;
    // True when at least one pixel of the image is selected; kept up to date without scanning the mask.
    bool hasSelectedPixels() const { return m_mask.selectedCount() > 0; }
    // A rectangle of image pixels that holds every selected pixel (after erasing it may hold more);
    // null when none is selected.
    QRect selectionBounds() const { return m_mask.selectedBounds(); }
    QImage overlayImage() const { return m_overlayImage; }
    OverlayList markers() const { return m_markers; }

    bool internalTestMode() const { return m_internalTestMode; }
    bool enableSelection() const { return m_enableSelection; }
    bool enableModifySelection() const { return m_enableModifySelection; }
    QColor colorSelected() const { return m_colorSelected; }
    QColor colorUnselected() const { return m_colorUnselected; }
    int brushRadius() const { return m_brushRadius; }
    bool eraseMode() const { return m_eraseMode; }
    bool enablePanning() const { return m_enablePanning; }
    bool isPainting() const { return m_isPainting; }
    bool isPanning() const { return m_isPanning; }
    QColor colorBgGrid1() const { return m_colorBgGrid1; }
    QColor colorBgGrid2() const { return m_colorBgGrid2; }
    int bgGridSize() const { return m_bgGridSize; }
    QColor colorTextOverlay() const { return m_colorTextOverlay; }
    QColor backgroundTextOverlay() const { return m_backgroundTextOverlay; }
    int textOverlayAlpha() const { return m_textOverlayAlpha; }
    int textOverlayDuration() const { return m_textOverlayDuration; }
    QString textOverlay() const { return m_textOverlay; }

    static int countPaintEvents();
    // Paints the view's content within `exposed` (widget coordinates) with a painter that has no
    // world transform; paintEvent uses it for the event's rectangle.
    void paintView(QPainter* painter, const QRect& exposed);

signals:
    void internalTestModeChanged(bool internalTestMode);
    void imageChanged(QImage image,
                      Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage> ptrVantixImage);
    void zoomFactorChanged(double zoomPercent);
    void brushRadiusChanged(int m_brushRadius);
    void eraseModeChanged(bool eraseMode);
    void selectionChanged(QImage selection);
    void markerPositionChanged();
    void overlayImageChanged(QImage overlayImage);
    void colorSelectedChanged(QColor colorSelected);
    void colorUnselectedChanged(QColor colorUnselected);
    void enableModifySelectionChanged(bool enableModifySelection);
    void enableSelectionChanged(bool enableSelection);
    void enablePanningChanged(bool enablePanning);
    void positionRelativeXChanged(double positionRelativeX);
    void positionRelativeYChanged(double positionRelativeY);

public slots:
    void setInternalTestMode(bool internalTestMode);
    void zoomIn();
    void zoomInAt(QPointF imageCoords, double factor = 1.25);
    void zoomOut();
    void zoomOutAt(QPointF imageCoords, double factor = 1.25);
    void zoom100();
    void zoomFit();
    void showCurrentZoomFactor();
    void resetView();
    void setImage(QImage image,
                  Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage> ptrVantixImage);
    void setVantixImage(Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage> ptrVantixImage);
    void setBrushRadius(int brushRadius);
    void setEraseMode(bool eraseMode);
    void clearImage();
    void clearSelection();
    // The alpha of `selection` from the image pixel its offset names (a whole mask at (0, 0), or
    // a part of one); the other pixels of the image as clearSelection() leaves them; null clears.
    void setSelection(QImage selection);
    void setSelection(QRegion selectionRegion);
    void setOverlayImage(QImage overlayImage);
    void setColorSelected(QColor colorSelected);
    void setColorUnselected(QColor colorUnselected);
    void setEnableModifySelection(bool enableModifySelection);
    void setMarkers(QList<std::shared_ptr<IImageEditorOverlay>> markers);
    void setColorBgGrid1(QColor colorBgGrid1);
    void setColorBgGrid2(QColor colorBgGrid2);
    void setBgGridSize(int bgGridSize);
    void setEnableSelection(bool enableSelection);
    void setEnablePanning(bool enablePanning);
    void setColorTextOverlay(QColor colorTextOverlay);
    void setBackgroundTextOverlay(QColor backgroundTextOverlay);
    void setTextOverlayAlpha(int textOverlayAlpha);
    void setTextOverlay(QString textOverlay);
    void setTextOverlayDuration(int textOverlayDuration_msecs);
    void setPositionRelativeX(double positionRelativeX);
    void setPositionRelativeY(double positionRelativeY);
    void scrollHorizontally(double steps);
    void scrollVertically(double steps);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void startPainting(const QPoint& widgetPos, bool erase);
    void paintBrush(const QPointF& widgetPos, bool erase);
    void endPainting();
    void switchOffModifySelection();
    void updateMouseTracking();
    void updateBrushCursor();
    QPixmap brushCursorPixmap() const;
    void releaseOverlays();
    QRect textOverlayBox(const QFont& font) const;
    QFont textOverlayFont() const;

    // Selection bookkeeping
    void resetSelection();
    void invalidateView();
    ImageViewRenderer::Content viewContent() const;
    const ImageViewRenderer::Background* viewBackground();
    QRect imageRectOnWidget() const;

    // View state
    QTransform m_transform;
    QTransform m_transformAtPanStart;
    bool m_fitToWindow = false;
    QPointF m_lastZoomPosition;
    QPoint m_panStartPosition;
    bool m_enablePanning = true;
    bool m_isPanning = false;

    // Content state
    QImage m_image;
    VantixImagePtr m_ptrVantixImage;
    SelectionMask m_mask;
    // As given: exactly opaque black shows transparent, other pixels their own alpha; its top-left
    // pixel lies at the image pixel QImage::offset() names, so that it may cover only a part.
    QImage m_overlayImage;
    QImage m_overlayShown; // m_overlayImage, or its ARGB32 conversion when it has fewer than 8 bits a pixel
    OverlayList m_markers;
    QColor m_colorSelected = QColor(0, 0, 0, 255);
    QColor m_colorUnselected = QColor(0, 0, 0, 127);
    int m_brushRadius = 0;
    bool m_eraseMode = false;
    bool m_enableSelection = false;
    bool m_enableModifySelection = false;
    bool m_isPainting = false;
    bool m_strokeErases = false;
    QPointF m_lastBrushPosition;
    QColor m_colorBgGrid1 = QColor(Qt::lightGray);
    QColor m_colorBgGrid2 = QColor(Qt::gray);
    int m_bgGridSize = 25;
    QString m_textOverlay;
    QRect m_textOverlayBox; // where the text overlay is drawn, widget coordinates
    QFont m_textOverlayBoxFont; // the widget font the box was measured with
    QColor m_colorTextOverlay = QColor(Qt::black);
    QColor m_backgroundTextOverlay = QColor(Qt::white);
    int m_textOverlayAlpha = 255;
    int m_textOverlayDuration = 1000;
    QSequentialAnimationGroup* m_textOverlayAnimation = nullptr;
    bool m_internalTestMode = false;

    ImageViewCache m_viewCache;
    ImageViewRenderer::Background m_background;
};
