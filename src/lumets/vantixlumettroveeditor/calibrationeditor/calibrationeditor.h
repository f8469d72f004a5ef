#pragma once

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixlumettroveeditor_base/initqttranslation.h>

#include <vantixlumettrove/calibrationtrainingresult.h>

#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/utils/cowptr_impl.h>
#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <gcbase/gcstring.h>

#include <QImage>
#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class QAction;
class QDoubleSpinBox;
class QToolBar;
class ImageEditorOverlayImageMarker;
class ImageOverlayEditor;

namespace Plugin {
namespace VantixLumetTroveCompanion {
class ImageFileLoader;
class TrainingJob;
namespace CalibrationFileCopies {
struct Copy;
} // namespace CalibrationFileCopies
struct TrainingOutcome;
namespace Ui {
class CalibrationEditor;
} // namespace Ui

// The three-step calibration wizard: the calibration plate, the camera calibration and the optional
// machine calibration. Every input change goes to the tool at once and asks for a training; the
// requests of one event-loop pass become one training, and only the newest training's result is
// shown and handed to the tool.
class CalibrationEditor
    : public Vantix::DataProcessingGui::Core::EditorWidgetBase
    , public InitQtTranslation
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(CalibrationEditor)

public:
    using ImagePtr = Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>;
    using TextResult = Plugin::VantixLumetTrove::CalibrationTrainingResult::TextResult;

    // Which input image a grab or a file load is meant for.
    enum TargetImageEditor
    {
        CameraImageEditor = 0,
        MachineImageEditor = 1
    };
    Q_ENUM(TargetImageEditor)

    CalibrationEditor();
    ~CalibrationEditor() override;

    std::vector<Vantix::DataProcessing::Utils::TypeInfo> getSupportedTypes() const override;
    void setObject(std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object) override;
    void resetObject() override;

    // Puts the editor into a fixed state for documentation pictures: 0, 1, 2 show steps 1, 2, 3.
    Q_INVOKABLE bool internalSetupKdqScreenshotConfiguration(int configurationIndex);
    // Lists the plates of another folder in place of the built-in one.
    Q_INVOKABLE void internalSetPlateDirectory(const QString& directory);

signals:
    void templateImageCameraChanged(QImage templateImage);
    void templateImageMachineChanged(QImage templateImage);

public slots:
    void selectTemplateImageFile(TargetImageEditor targetImageEditor);
    void grabLiveImage(TargetImageEditor targetImageEditor);
    void setTemplateImageCamera(QImage templateImage, ImagePtr ptrVantixImage);
    void setTemplateImageMachine(QImage templateImage, ImagePtr ptrVantixImage);
    void enqueueTrain();
    void doTrain();
    void cancelTraining();
    void setSelectedCalibrationPlate(QString fileName);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void grabLiveTriggered();
    void grabFromFileTriggered();
    void zoomIn();
    void zoomOut();
    void zoom100();
    void zoomFit();
    void machineCalibToggled();
    void updateActionEnableState();
    void calibrationPlateItemSelected(int index);
    void updatePrintPdf();
    void setResultRichText(Plugin::VantixLumetTrove::CalibrationTrainingResult::TextResult textResultCamera,
                           Plugin::VantixLumetTrove::CalibrationTrainingResult::TextResult textResultMachine);
    void setErrorRichText(QString errorMessageRichText);
    void updated_InputImageCoordinatesMachine();
    void liveUpdateInputImageCoordinatesMachine();
    void updated_InputWorldCoordinatesMachine();
    void onOkClicked();
    void onCancelClicked();
    void updateEnabledWorldCoordinates();

private:
    void updateUiElements();
    void setupPagination();
    void updateWizardButtons(int index);
    void connectBackNext();
    void setupToolbars();
    QToolBar* createGrabToolbar();
    QToolBar* createZoomToolbar();
    QToolBar* createMachineCalibToggleToolbar();
    void forwardZoom(void (ImageOverlayEditor::*zoomSignal)());
    void setEnabledBesideToolbar(QWidget* parent, bool enabled);

    // Plates.
    void setupPlateSelection();
    void populateCalibrationPlates();
    int currentPlateKind() const;
    QString plateItemPath(int index) const;
    QString currentPlateFilePath() const;
    void addCustomPlateItem(const QString& path);
    void onPlateActivated();
    void printCalibrationPlate();
    CalibrationFileCopies::Copy copyOfResource(const QString& path);
    void restoreLastPlate();

    // Training.
    void onTrainRequestDue();
    void onTrainingResult(const TrainingOutcome& outcome);
    void handleTrainingResultGui(const TrainingOutcome& outcome);

    // Images and markers.
    void setupImageEditors();
    void setupMarkers();
    void setupCoordinateTooltips();
    void clearResultPlaceholders();
    ImageOverlayEditor* imageEditorShown() const;
    ImageOverlayEditor* inputEditor(TargetImageEditor target) const;
    void onImageFileLoaded(const QString& path, TargetImageEditor target, ImagePtr image);
    void onCameraImageChanged();
    void onMachineImageChanged();
    void onCameraResultImageChanged();
    void onMachineResultImageChanged();
    void restrictMarkersToImage();
    void resetMarkers();
    void onMarkerStoppedDragging();
    void onUseAztecCoordinatesToggled(bool on);
    void onInvertAxesToggled(bool on);
    void sendWorldCoordinatesToTool();
    void setWorldCoordinateShown(int index, double metres);
    std::array<QDoubleSpinBox*, 4> worldCoordinateSpinBoxes() const;

    Ui::CalibrationEditor* ui;
    QString m_title;
    GenICam::gcstring m_plateDirectory;
    bool m_trainingCanceled = false;
    int m_lastPlateIndex = 0;
    // The trainings in flight; only the newest one's result is shown and reaches the tool.
    TrainingJob* m_trainingJobs = nullptr;
    bool m_blockTraining = false;
    bool m_blockMarkerReset = false;
    bool m_blockWorldCoordinatesToTool = false;
    bool m_blockSettingsToTool = false;
    std::shared_ptr<ImageEditorOverlayImageMarker> m_markerP1;
    std::shared_ptr<ImageEditorOverlayImageMarker> m_markerP2;
    int m_pendingTrainRequests = 0;
    QAction* m_machineCalibToggleAction = nullptr;
    QToolBar* m_zoomToolbarCamera = nullptr;
    QToolBar* m_zoomToolbarMachine = nullptr;
    QToolBar* m_grabToolbarCamera = nullptr;
    QToolBar* m_grabToolbarMachine = nullptr;
    QList<QAction*> m_grabLiveActions;

    ImageFileLoader* m_imageFiles = nullptr;
    // A world coordinate too large for its spin box: the exact metres, sent in place of the shown value.
    std::array<double, 4> m_exactWorldCoordinates{};
    std::array<bool, 4> m_worldCoordinateClamped{};
};
} // namespace VantixLumetTroveCompanion
} // namespace Plugin

Q_DECLARE_METATYPE(Plugin::VantixLumetTrove::CalibrationTrainingResult::TextResult)
