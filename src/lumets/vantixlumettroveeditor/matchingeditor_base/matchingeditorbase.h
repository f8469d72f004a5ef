#pragma once

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixlumettroveeditor_base/initqttranslation.h>

#include <vantixlumettroveeditor_base/keptvalues.h>

#include <vantixlumettrove/backgroundexecutorresult.h>
#include <vantixlumettrove/matchingpolicy.h>

#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/utils/cowptr_impl.h>
#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <QImage>
#include <QList>
#include <QPointer>
#include <QRegion>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class IImageEditorOverlay;
class ImageEditorOverlayImageMarker;

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace Ui {
class MatchingEditorBase;
} // namespace Ui
class ImageFileLoader;
class TrainingJob;
struct TrainingOutcome;

// Common editor of the pattern and template matching tools: teach image and region, training on a
// worker thread, edge preview, reference point, model and execution settings. The tool's policy
// decides which groups of model settings exist.
class MatchingEditorBase
    : public Vantix::DataProcessingGui::Core::EditorWidgetBase
    , public InitQtTranslation
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(MatchingEditorBase)
    Q_PROPERTY(QImage templateRegion READ templateRegion WRITE setTemplateRegion NOTIFY templateRegionChanged)

public:
    ~MatchingEditorBase() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Where the policy allows two columns, wide enough for halves that each hold their pane's content.
    QSize sizeHint() const override;

    void setObject(std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object) override;
    void resetObject() override;

    // Title of every message box of the editor.
    virtual QString getToolTitle() const = 0;

    // The painted teach region as a mask in QImage::Format_ARGB32 (alpha 128 or more: selected), made
    // on each call from the view's one-byte mask.
    QImage templateRegion() const;

    Q_INVOKABLE bool internalSetupKdqScreenshotConfiguration(int configurationIndex);

signals:
    void templateRegionChanged(QImage templateRegion);

public slots:
    void selectTemplateImageFile();
    void grabLiveImage();
    void
    setTemplateImage(const QImage& image,
                     const Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>& vantixImage);
    void setTemplateRegion(const QImage& selection);
    void setTemplateRegion(const QRegion& region);
    void doTrain();
    void cancelTraining();

private slots:
    void onOkClicked();
    void onCancelClicked();
    void setTeachImageInTool();
    void setTeachRegionInTool();
    void evaluateTeachStateAfterChange();
    void previewEdges();
    void updateScalingsToTool();
    void enableReferencePointMode(bool enabled);
    void enableReferencePointManualMode(bool manual);
    void referencePointMarkerToTool();
    void updateReferencePointMarker();
    void addReferencePointMarker();
    void removeReferencePointMarker();
    void updateScalingSliders();

protected:
    explicit MatchingEditorBase(const Plugin::VantixLumetTrove::MatchingPolicy& policy);

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    void setHowto(const QString& header, const QString& text);
    void setHelpChapter(const QString& chapter);

private:
    using MessageFormatter = std::function<QString(const QString&)>;

    struct PolarityEntry
    {
        int value;
        QString text;
    };

    // Teaching.
    void updateTeachState(int id, const MessageFormatter& formatter = MessageFormatter());
    void setTeachStateIcon(int severity);
    void enableExecutionSettings(int id);
    void updateTrainActionEnabled(int id);
    void onTrainTriggered();
    void handleTrainingResultGui(const TrainingOutcome& outcome);

    // Image and refresh.
    void connectOverlayEditor();
    void setupToolbarLayout();
    void updateUiElements();
    void onImageLoaded(const QString& fileName,
                       const Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>& image);
    QImage getPreviewEdges();
    void updateContrastRange(const Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>& image);

    // Reference point.
    void setupReferencePointMarker();
    void updateReferencePointAvailability();
    void restrictReferencePointToImage(const QImage& image);

    // Settings panel.
    void setupContrastWidgets();
    void setupEdgeColorButtons();
    void fillScalingMethodComboBox();
    void setupScalingWidgets();
    void onScalingMethodChosen();
    void fillPolarityComboBox();
    void setupPolarityComboBox();
    void onPolarityChosen(int value);
    void setupSearchAngleWidgets();
    void setupMaxNumMatchesWidgets();
    void setupScoreWidgets();
    void setupTimeoutWidgets();
    void hideContrastSettings();
    void hideScalingSettings();
    void hidePolaritySettings();
    void hideSettingsGroup(const char* propertyName);
    void updateTeachWidgetsEnabled();

    // Layout.
    bool twoColumnsAllowed() const;
    void applyColumnMode(bool twoColumns, int width);

    // A setting's f(tool) under the node lock, unless the refresh writes the widgets; a failure is
    // logged and skipped.
    template <class F>
    void sendToTool(const char* action, F&& f) noexcept;

    Ui::MatchingEditorBase* ui;
    Plugin::VantixLumetTrove::MatchingPolicy m_policy;
    // The trainings started by this editor.
    TrainingJob* m_training = nullptr;
    ImageFileLoader* m_imageFiles = nullptr;
    std::shared_ptr<ImageEditorOverlayImageMarker> m_referencePointMarker;
    QList<std::shared_ptr<IImageEditorOverlay>> m_overlays;
    // Set while the refresh writes the widgets: nothing is sent to the tool and nothing evaluated.
    bool m_updatingFromTool = false;
    QList<PolarityEntry> m_polarityEntries;
    // The scaling bounds the tool holds, sent with every scaling push for the boxes not changed since.
    KeptValues m_scalingBounds{m_updatingFromTool};
    // -1 until the first resize decides; then 1 for two columns, 0 for one.
    int m_columnMode = -1;
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
