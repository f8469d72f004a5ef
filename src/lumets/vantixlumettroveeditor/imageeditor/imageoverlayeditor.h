/*
 * Declares a widget that puts an image view behind properties, slots and signals and also exposes
 * its tool bars and actions as public members. Requests enter through the slots, many of which go
 * straight on to the view, and changes return as signals. The enabled state exists twice, in the
 * flags behind the getters and in the actions themselves, and the setters keep both in step.
 * Enabling an action directly through its public pointer leaves the flag as it was and emits no
 * change signal from the editor.
 */
#pragma once

#include <QImage>
#include <QList>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <memory>

#include "vantiximageptr.h"

// Forward declarations are enough for the pointers below, so users of this header do not pull in
// the view, the overlays or the tool bar headers.
class IImageEditorOverlay;
class ImageOverlayWidget;
class QAction;
class QActionGroup;
class QToolBar;

namespace Ui {
// The form class generated by Qt's uic, distinct from the widget of the same name below.
class ImageOverlayEditor;
} // namespace Ui

// The image editor embedded by the teach-based and calibration editors: the image view with its
// tool bars (grab, zoom, pens, reference point, teach), scroll bars and a placeholder page.
class ImageOverlayEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool internalTestMode READ internalTestMode WRITE setInternalTestMode NOTIFY internalTestModeChanged)
    Q_PROPERTY(QImage selection READ selection WRITE setSelection NOTIFY selectionChanged)
    Q_PROPERTY(QImage overlayImage READ overlayImage WRITE setOverlayImage NOTIFY overlayImageChanged)
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder)
    Q_PROPERTY(bool isToolbarVisible READ isToolbarVisible WRITE setToolbarVisible NOTIFY toolbarVisibleChanged)
    Q_PROPERTY(bool enableSelection READ enableSelection WRITE setEnableSelection NOTIFY enableSelectionChanged)
    Q_PROPERTY(bool enableModifySelection READ enableModifySelection WRITE setEnableModifySelection NOTIFY
                   enableModifySelectionChanged)
    Q_PROPERTY(
        bool isEnabledGrabActions READ isEnabledGrabActions WRITE setEnableGrabActions NOTIFY enableGrabActionsChanged)
    Q_PROPERTY(bool isEnabledGrabLiveAction READ isEnabledGrabLiveAction WRITE setEnableGrabLiveAction NOTIFY
                   enableGrabLiveActionChanged)
    Q_PROPERTY(
        bool isEnabledZoomActions READ isEnabledZoomActions WRITE setEnableZoomActions NOTIFY enableZoomActionsChanged)
    Q_PROPERTY(
        bool isEnabledPenActions READ isEnabledPenActions WRITE setEnablePenActions NOTIFY enablePenActionsChanged)
    Q_PROPERTY(bool isEnabledEraserActions READ isEnabledEraserActions WRITE setEnableEraserActions NOTIFY
                   enableEraserActionsChanged)
    Q_PROPERTY(bool isEnabledTrashActions READ isEnabledTrashActions WRITE setEnableTrashActions NOTIFY
                   enableTrashActionsChanged)
    Q_PROPERTY(bool isEnabledReferencePointActions READ isEnabledReferencePointActions WRITE
                   setEnableReferencePointActions NOTIFY enableReferencePointActionsChanged)
    Q_PROPERTY(bool isEnabledTrainActions READ isEnabledTrainActions WRITE setEnableTrainActions NOTIFY
                   enableTrainActionsChanged)

public:
    explicit ImageOverlayEditor(QWidget* parent = nullptr);
    ~ImageOverlayEditor() override;

    // Gives direct access to the view. Switching selection on or off there bypasses the editor's
    // setters, so enableSelectionChanged and enableModifySelectionChanged are not emitted.
    ImageOverlayWidget* imageOverlayWidget() const;
    QWidget* toolbarWidget() const;

    QImage image() const;
    VantixImagePtr vantixImage() const;
    bool hasImage() const;
    QImage selection() const;
    QRegion selectionRegion() const;
    // Some pixel is selected: selectionRegion() is not empty, known without building it.
    bool hasSelectedPixels() const;
    // A rectangle of image pixels that holds every selected pixel; null when none is selected.
    QRect selectionBounds() const;
    QImage unselectedMask() const;
    QList<std::shared_ptr<IImageEditorOverlay>> markers() const;
    QImage overlayImage() const;
    QString placeholder() const;

    bool internalTestMode() const { return m_internalTestMode; }
    bool isToolbarVisible() const { return m_isToolbarVisible; }
    bool enableSelection() const;
    bool enableModifySelection() const;
    bool isEnabledGrabActions() const { return m_isEnabledGrabActions; }
    // Reports the request, not the result: it can be true while "Single Shot" is disabled because
    // the grab actions are off.
    bool isEnabledGrabLiveAction() const { return m_isEnabledGrabLiveAction; }
    bool isEnabledZoomActions() const { return m_isEnabledZoomActions; }
    bool isEnabledPenActions() const { return m_isEnabledPenActions; }
    bool isEnabledEraserActions() const { return m_isEnabledEraserActions; }
    // Reports the effective state, so it is false in reference point mode even when there is a
    // selection.
    bool isEnabledTrashActions() const { return m_isEnabledTrashActions; }
    bool isEnabledReferencePointActions() const { return m_isEnabledReferencePointActions; }
    bool isEnabledTrainActions() const { return m_isEnabledTrainActions; }
    bool isCheckedReferencePointMode() const;
    bool isCheckedReferencePointManualMode() const;

    // Returns a tool bar without a parent, so the caller owns it until it is added to a layout or
    // given a parent.
    static QToolBar* createSeparator();
    // The static add functions need no editor, so they also work on a foreign tool bar. They set
    // icon, tooltip and any shortcut but connect nothing; the caller has to connect triggered.
    static QAction* addSingleShotAction(QToolBar* toolbar);
    static QAction* addSelectImageAction(QToolBar* toolbar);
    static QAction* addZoomInAction(QToolBar* toolbar);
    static QAction* addZoomOutAction(QToolBar* toolbar);
    static QAction* addZoom100Action(QToolBar* toolbar);
    static QAction* addZoomFitAction(QToolBar* toolbar);

    // The actions and tool bars below are filled in by setupToolbars() during construction and
    // belong to the Qt object tree, so users must not delete them.
    QAction* m_actionSingleShot = nullptr;
    QAction* m_actionSelectImage = nullptr;
    QToolBar* m_toolbarGrab = nullptr;
    QToolBar* m_toolbarZoom = nullptr;
    QToolBar* m_toolbarPens = nullptr;
    QToolBar* m_toolbarReferencePoint = nullptr;
    QToolBar* m_toolbarTrain = nullptr;
    // The same tool bars under the names the embedding editors use.
    QToolBar* const& m_grabToolbar = m_toolbarGrab;
    // A reference to the member, not a copy of the pointer: it is bound while the tool bar is
    // still null and shows the real one as soon as it is assigned. The const prevents reassigning
    // the pointer through this name.
    QToolBar* const& m_zoomToolbar = m_toolbarZoom;
    QToolBar* const& m_penToolbar = m_toolbarPens;
    QToolBar* const& m_referencePointToolbar = m_toolbarReferencePoint;
    QToolBar* const& m_trainToolbar = m_toolbarTrain;
    // Owned by the editor, not by the pen tool bar that shows its actions.
    QActionGroup* m_penActionGroup = nullptr;
    QAction* m_actionErase = nullptr;
    QAction* m_actionDelete = nullptr;
    QAction* m_actionSetRef = nullptr;
    QAction* m_actionSetRefPointManualMode = nullptr;

signals:
    // The image pointer type is written in full, while the .cpp file uses the shorter
    // VantixImagePtr for the same type. Qt's moc records the spelling found here, so string-based
    // SIGNAL() and SLOT() connections must use the long form.
    void imageChanged(QImage image,
                      Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage> ptrVantixImage);
    void selectionChanged(QImage selection);
    void markerPositionChanged();
    void grabLiveTriggered();
    void grabFromFileTriggered();
    void trainTriggered();
    // Emitted with true on entering and false on leaving the mode, whether a click or code caused
    // the change.
    void referencePointModeTriggered(bool enabled);
    void referencePointManualModeTriggered(bool enabled);
    void internalTestModeChanged(bool internalTestMode);
    // The four zoom signals are inputs: they are connected to the view's zoom slots, so emitting
    // one zooms the view.
    void zoomIn();
    void zoomOut();
    void zoom100();
    void zoomFit();
    void toolbarVisibleChanged(bool toolbarIsVisible);
    void enableSelectionChanged(bool enableSelection);
    void enableModifySelectionChanged(bool enableModifySelection);
    void overlayImageChanged(QImage overlayImage);
    // The enable signals are emitted when the stored flag changes; repeating a value emits
    // nothing.
    void enableGrabActionsChanged(bool enableGrabActions);
    void enableGrabLiveActionChanged(bool enableGrabLiveAction);
    void enableZoomActionsChanged(bool enableZoomActions);
    void enablePenActionsChanged(bool enablePenActions);
    void enableEraserActionsChanged(bool enableEraserActions);
    void enableTrashActionsChanged(bool enableTrashActions);
    void enableReferencePointActionsChanged(bool enableReferencePointActions);
    void enableTrainActionsChanged(bool enableTrainActions);

public slots:
    void setImage(QImage image,
                  Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage> ptrVantixImage);
    void setVantixImage(Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage> ptrVantixImage);
    void clearImage();
    // Overloaded with the QRegion version below, so a connection by member pointer has to pick
    // one, for example with QOverload.
    void setSelection(QImage selection);
    void setSelection(QRegion selectionRegion);
    void setInternalTestMode(bool internalTestMode);
    void setPlaceholder(QString placeholder);
    void setToolbarVisible(bool toolbarVisible);
    void setEnableSelection(bool enableSelection);
    void setEnableModifySelection(bool enableModifySelection);
    void setOverlayImage(QImage overlayImage);
    void setEnableGrabActions(bool enableGrabActions);
    // Combined with setEnableGrabActions(): "Single Shot" is enabled when both were last given
    // true, in whichever order they were called.
    void setEnableGrabLiveAction(bool enableGrabLiveAction);
    void setEnableZoomActions(bool enableZoomActions);
    void setEnablePenActions(bool enablePenActions);
    void setEnableEraserActions(bool enableEraserActions);
    void setEnableTrashActions(bool enableTrashActions);
    void setEnableReferencePointActions(bool enableReferencePointActions);
    void setEnableTrainActions(bool enableTrainActions);
    void setCheckedReferencePointMode(bool checked);
    void setCheckedReferencePointManualMode(bool checked);
    void setMarkers(QList<std::shared_ptr<IImageEditorOverlay>> markers);

private slots:
    void updateActionEnableState();

private:
    void connectImageOverlayWidget();
    void setupToolbars();
    void setupScrollBars();
    QToolBar* createGrabToolbar();
    QToolBar* createZoomToolbar();
    QToolBar* createPenToolbar();
    QToolBar* createReferencePointToolbar();
    QToolBar* createTrainToolbar();
    void onPenTriggered(QAction* pen);
    void onEraseTriggered();
    void onReferencePointToggled(bool checked);
    void uncheckPens();
    void updateScrollBarsForZoom();
    void updatePageSteps();
    // Changes the pens without touching m_penActionsChosen, which is what sets it apart from
    // setEnablePenActions().
    void applyPenActions(bool enable);
    void applyTrashActions();

    // Created in the constructor and deleted in the destructor; the pointer itself is fixed in
    // between.
    Ui::ImageOverlayEditor* const ui;
    // The pen that a further click would switch off; null when the next click on any pen has to
    // switch it on.
    QAction* m_lastCheckedPen = nullptr;
    // The pen clicked last, even if that click switched it off. The eraser takes its size from
    // here, so it is not cleared together with m_lastCheckedPen.
    QAction* m_lastTriggeredPen = nullptr;
    // The two grab flags start as true, like new actions, because the image and selection rule
    // does not touch them. The flags that start as false are matched to their actions by the
    // constructor's first call of updateActionEnableState().
    bool m_isEnabledGrabActions = true;
    bool m_isEnabledGrabLiveAction = true;
    bool m_isEnabledZoomActions = false;
    bool m_isEnabledPenActions = false;
    bool m_isEnabledEraserActions = false;
    bool m_isEnabledTrashActions = false;
    bool m_isEnabledReferencePointActions = false;
    bool m_isEnabledTrainActions = false;
    // The editor's own copy of the mode, which internalTestMode() returns without asking the view.
    bool m_internalTestMode = false;
    bool m_isToolbarVisible = true;
    // The embedding editor's own choice for the pens; the enable rule never enables them against it.
    bool m_penActionsChosen = true;
    // What the enable rule or the embedding editor last asked of "Delete"; reference-point mode keeps
    // it disabled on top of that.
    bool m_trashActionsWanted = false;
};
