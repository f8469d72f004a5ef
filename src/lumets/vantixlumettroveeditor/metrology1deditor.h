#pragma once

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixlumettroveeditor_base/initqttranslation.h>

#include <vantixlumettrove/metrology1dsettings.h>

#include <vantixdataprocessingcore/bufferprovider.h>
#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/utils/cowptr_impl.h>
#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class ImageEditorOverlayMeasureEdges;
class ImageEditorOverlayRectangle2;

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace Ui {
class Metrology1DEditor;
} // namespace Ui
class ImageFileLoader;

// Configures the 1-D edge measurement: a gray teach image grabbed or loaded, the measuring rectangle
// dragged on it or typed in, the detection settings, and the edges the tool finds previewed at once.
class Metrology1DEditor
    : public Vantix::DataProcessingGui::Core::EditorWidgetBase
    , public InitQtTranslation
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(Metrology1DEditor)

public:
    Metrology1DEditor();
    ~Metrology1DEditor() override;

    std::vector<Vantix::DataProcessing::Utils::TypeInfo> getSupportedTypes() const override;
    void setObject(std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object) override;
    void resetObject() override;

public slots:
    void selectTemplateImageFile();
    void grabLiveImage();
    void setTemplateImage(QImage templateImage,
                          Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage> ptrVantixImage);
    void onOkClicked();
    void onCancelClicked();
    void setTeachImageInTool();
    void previewEdges();
    void updateSettingsToTool();

public:
    Q_INVOKABLE bool internalSetupKdqScreenshotConfiguration(int configurationIndex);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    using ImagePtr = Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>;

    void updateUiElements();
    void refreshFromTool();
    void writeSettingsToTool();
    void setupImageOverlayEditor();
    void setupSettingsWidgets();
    void fillTransitionCombo();
    void fillSelectCombo();
    void setupTransitionCombo();
    void setupSelectCombo();
    void setupToolbarLayout();
    void showGrayImage(const ImagePtr& image);
    void onImageLoaded(const QString& fileName, const ImagePtr& image);

    void createOverlays();
    void createRectangleOverlay();
    void createEdgesOverlay();
    void resetRectangle();
    void updateTeachState(int state, int count);
    void setTeachStateIcon(int severity);

    // The view's imageChanged: ranges, restriction, reset and the teach image.
    void handleImageChanged(QImage image, ImagePtr vantixImage);
    void updateThresholdRange(const ImagePtr& image);

    // Overlay to spin boxes.
    void onRectangleCentreChanged(QPointF centre);
    void onRectangleAngleChanged(double angleRad);
    void onRectangleLength1Changed(double length);
    void onRectangleLength2Changed(double length);

    // One per widget: the field of m_settings, then the record to the tool and a preview.
    void updateToTool_Row(double value);
    void updateToTool_Column(double value);
    void updateToTool_Angle(double value);
    void updateToTool_Length(double value);
    void updateToTool_Width(double value);
    void updateToTool_Smoothing(double value);
    void updateToTool_Threshold(double value);
    void updateToTool_Transition(int transition);
    void updateToTool_Select(int select);
    void pushAndPreview();

    Ui::Metrology1DEditor* ui;
    QString m_title;
    Plugin::VantixLumetTrove::Metrology1DSettings m_settings;
    QSize m_imageSize;
    // Holds the copies of teach images that m_settings keeps and hands out.
    std::shared_ptr<Vantix::DataProcessing::Core::IBufferProvider> m_bufferProvider;
    std::shared_ptr<ImageEditorOverlayRectangle2> m_rectangle;
    std::shared_ptr<ImageEditorOverlayMeasureEdges> m_measureEdges;
    bool m_blockSettingsToTool;
    bool m_blockPreview;
    ImageFileLoader* m_imageFiles;
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
