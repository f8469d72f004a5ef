#pragma once

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixlumettroveeditor_base/initqttranslation.h>

#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/utils/cowptr_impl.h>
#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <QImage>
#include <QRegion>
#include <QString>

#include <functional>
#include <vector>

class QCloseEvent;

namespace Plugin {
namespace VantixLumetTrove {
class ColorClassifier;
} // namespace VantixLumetTrove
} // namespace Plugin

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace Ui {
class ColorClassifierEditor;
} // namespace Ui
class ImageFileLoader;
class TrainingJob;
struct TrainingOutcome;

// Editor of the colour classifier: the user takes a teach image from the tool's last input or from a
// file, paints the pixels of the wanted colour, teaches the tool on a worker thread (cancellable) and
// sets the sensitivity and the inversion of the result. The teach state shows what the model needs.
// Only OK keeps the changes; leaving the dialog any other way cancels a running training and reverts.
class ColorClassifierEditor
    : public Vantix::DataProcessingGui::Core::EditorWidgetBase
    , public InitQtTranslation
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(ColorClassifierEditor)
    Q_PROPERTY(QImage templateRegion READ templateRegion WRITE setTemplateRegion NOTIFY templateRegionChanged)

public:
    ColorClassifierEditor();
    ~ColorClassifierEditor() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    std::vector<Vantix::DataProcessing::Utils::TypeInfo> getSupportedTypes() const override;
    void setObject(std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object) override;
    void resetObject() override;
    void dialogCloseEvent(QCloseEvent* event) override;

    // The painted teach region as a mask in QImage::Format_ARGB32 (alpha 128 or more: selected), made
    // on each call from the view's one-byte mask.
    QImage templateRegion() const;

signals:
    void templateRegionChanged(QImage templateRegion);

public slots:
    void selectTemplateImageFile();
    void grabLiveImage();
    void setTemplateImage(QImage templateImage,
                          Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage> ptrVantixImage);
    void setTemplateRegion(QImage templateRegion);
    void setTemplateRegion(QRegion templateRegion);
    void doTrain();
    void cancelTraining();

private slots:
    void updateToPluginRejectionThreshold();
    void setTeachImageInTool();
    void setTeachRegionInTool();
    void evaluateTeachStateAfterChange();
    void onOkClicked();
    void onCancelClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void connectOverlayEditor();
    void setupToolbarLayout();
    void setupRejectionThreshold();
    void updateUiElements();
    void handleTrainingResultGui(const TrainingOutcome& outcome);
    void updateTeachState(int id, const std::function<QString(const QString&)>& formatter = {});
    void showTeachState(int id, int severity, const QString& message);
    void setTeachStateIcon(int severity);
    void updateTrainActionEnabled(int id);
    bool confirmImageReplacement();
    void onImageLoaded(const QString& fileName,
                       const Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>& image);
    void logError(const char* message) const;

    Ui::ColorClassifierEditor* ui;
    QString m_title;
    TrainingJob* m_training;
    bool m_updatingFromTool;
    ImageFileLoader* m_imageFiles;
};
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
