/*
 * Edits the settings of an attached Metrology1D tool beside a view of its teach image, over which
 * a rectangle and the found edges are drawn. Widget handlers write into the copy m_settings, move
 * the rectangle and end in pushAndPreview, which sends the copy to the tool and then draws the
 * edges the tool returns. A drag of the rectangle travels the other way, through the spin boxes
 * into the same handlers. While a refresh fills the widgets, m_blockSettingsToTool and
 * m_blockPreview hold back both steps. Pushed edits stay provisional until OK applies them, and
 * hiding the dialog reverts what was not applied.
 */
#include "metrology1deditor.h"
#include "ui_metrology1deditor.h"

#include "imageeditor/editortoolbarrow.h"
#include "imageeditor/imageeditoroverlaymeasureedges.h"
#include "imageeditor/imageeditoroverlayrectangle2.h"
#include "imageeditor/imageoverlayeditor.h"
#include "imageeditor/imageoverlaywidget.h"
#include <vantixlumettroveeditor_base/editorlifecycle.h>
#include <vantixlumettroveeditor_base/imagefileloader.h>
#include <vantixlumettroveeditor_base/qtutils.h>
#include <vantixlumettroveeditor_base/refreshguard.h>
#include <vantixlumettroveeditor_base/teachstatedisplay.h>
#include <vantixlumettroveeditor_base/userdialogs.h>
#include <vantixlumettroveeditor_base/vantixlumettrovecompanionbase.h>
#include <vantixlumettroveeditor_base/vantixqt.h>

#include <vantixlumettrove/imageprocessing.h>
#include <vantixlumettrove/metrology1d.h>

#include <vantixdataprocessingcore/bufferprovider.h>
#include <vantixdataprocessingcore/logging.h>

#include <vantixbase/pixeltype.h>

#include <QHideEvent>
#include <QShowEvent>

#include <cmath>
#include <exception>
#include <limits>
#include <utility>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace {
using Plugin::VantixLumetTrove::Metrology1D;
using Plugin::VantixLumetTrove::Metrology1DSettings;
namespace Log = Vantix::DataProcessing::Utils;

constexpr const char* kLogCategory = "vantix.dataprocessing.lumet.Metrology1DEditor";
// Maxima of the rectangle's spin boxes while no image is shown.
constexpr int kMaximumWithoutImage = 1024;
// The slider positions of angle, smoothing and threshold are tenths.
constexpr int kTenths = 10;

// A failed call is logged, as "Metrology1DEditor %p: Could not ... . Message: ...", and skipped.
ToolCall::FailureReport failures()
{
    return {QString(), kLogCategory, ToolCall::Notice::LogOnly, ToolCall::LogLine::Sentence};
}

void logError(const void* editor, const char* message)
{
    // Looked up on the first call and kept for the later ones.
    static const int categoryId = Log::getCatId(kLogCategory);
    Log::createLogEntry(Log::Severity_Error, categoryId, "Metrology1DEditor %p: %s", editor, message);
}

// A stored angle in [0, 360) as the spin box shows it, in (-180, 180].
double shownAngle(double stored)
{
    // 270 is shown as -90, while exactly 180 stays 180.
    return stored > 180.0 ? stored - 360.0 : stored;
}

// A shown angle in [-180, 180] as the record and the overlay store it.
double storedAngle(double shown)
{
    // Undoes shownAngle: -90 becomes 270. The spin box can also reach -180, which is stored as
    // 180, so both ends of its range mean the same direction.
    return shown < 0.0 ? shown + 360.0 : shown;
}

} // namespace

Metrology1DEditor::Metrology1DEditor()
    : ui(new Ui::Metrology1DEditor)
    , m_title(tr("Measurements Basic", "title of this tool as used in message boxes"))
    , m_imageSize(0, 0)
    , m_blockSettingsToTool(false)
    , m_blockPreview(false)
    , m_imageFiles(new ImageFileLoader(this))
{
    ui->setupUi(this);
    EditorWidgetBase::setWindowTitle(m_title);

    connect(ui->pushButtonOk, &QPushButton::clicked, this, &Metrology1DEditor::onOkClicked);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &Metrology1DEditor::onCancelClicked);

    VantixLumetTroveCompanionBase::setStyle(this);
    VantixLumetTroveCompanionBase::setupEditorWidgetBackground(this);

    setupImageOverlayEditor();
    // Must precede setupSettingsWidgets: the start values set there run the handlers, which
    // dereference m_rectangle and, through previewEdges, m_measureEdges.
    createOverlays();
    setupSettingsWidgets();
    ui->labelGetHelp->setKdqChapter(tr("<chaptername>", "set the KDQ mapid as 'translation' here"));

    fillTransitionCombo();
    fillSelectCombo();
    setupTransitionCombo();
    setupSelectCombo();

    updateTeachState(Metrology1D::TeachState_NotMeasured, -1);
    setupToolbarLayout();
    updateUiElements();
    // Supplies the buffers for the teach image copies made in refreshFromTool and
    // setTeachImageInTool. The refresh above does without it, because with no tool attached it
    // returns before it copies an image.
    m_bufferProvider = Vantix::DataProcessing::Core::HeapBufferProvider::create();
}

Metrology1DEditor::~Metrology1DEditor()
{
    EditorLifeCycle::silenceForDestruction(this);
    // The overlays are QObject children of the view's image widget, owned here: they go before it.
    ui->imageOverlayEditor->setMarkers({});
    // An overlay still alive when the image widget deletes its children would be deleted a second
    // time by its shared pointer, hence the emptied marker list and the resets before the widgets
    // go.
    m_rectangle.reset();
    m_measureEdges.reset();
    // Frees just the struct of pointers; the widgets themselves are children of this editor and go
    // with the QWidget base.
    delete ui;
}

std::vector<Vantix::DataProcessing::Utils::TypeInfo> Metrology1DEditor::getSupportedTypes() const
{
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::Metrology1D", true)};
}

void Metrology1DEditor::setObject(std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object)
{
    // The refresh is handed over as a callback, so that it runs at the point attachObject chooses
    // and not before the object is in place.
    EditorLifeCycle::attachObject(*this, ui->mainLayout, std::move(object), [this] { updateUiElements(); });
}

void Metrology1DEditor::resetObject()
{
    EditorLifeCycle::detachObject(*this, ui->mainLayout);
}

void Metrology1DEditor::showEvent(QShowEvent* event)
{
    EditorWidgetBase::showEvent(event);
    // A window restored by the user keeps what is being edited.
    if (EditorLifeCycle::beginEditing(*this, event))
        updateUiElements();
}

void Metrology1DEditor::hideEvent(QHideEvent* event)
{
    EditorWidgetBase::hideEvent(event);
    // A window minimised by the user keeps the settings not applied yet.
    if (event->spontaneous())
        return;
    // A file still being read belongs to the editing that was left.
    m_imageFiles->drop();
    // Edits were pushed to the tool as they were made, so leaving without OK depends on this
    // revert to undo them. After OK the tool has already been told to apply, since onOkClicked
    // does that before it emits closeDialog.
    ToolCall::guarded(this, failures(), "Could not revert the settings in tool", [this] {
        ToolCall::withTool<Metrology1D>(*this, [](Metrology1D& tool) { tool.revertTransientSetting(); });
    });
    EditorLifeCycle::endEditing(*this, event);
}

// ---------------------------------------------------------------------------------------------
// Set-up

void Metrology1DEditor::setupImageOverlayEditor()
{
    ImageOverlayEditor* view = ui->imageOverlayEditor;
    view->setEnableSelection(false);
    view->setEnablePenActions(false);
    view->setEnableEraserActions(false);
    view->setPlaceholder(tr(""));
    // The view's own toolbar stays hidden; setupToolbarLayout places its grab and zoom toolbars in
    // this dialog's layout instead.
    view->setToolbarVisible(false);
}

void Metrology1DEditor::setupSettingsWidgets()
{
    const Metrology1DSettings defaults;
    const auto& rect = defaults.rect2();
    // Stands for "no soft limit". It has to be tested with isnan, as a NaN compares unequal even
    // to itself.
    const double none = std::numeric_limits<double>::quiet_NaN();
    // Ties a slider to its spin box, then connects the handler, then sets the start value. The
    // range must be there first or the value could be bounded by the form's old range; the handler
    // must be there first so that the value also reaches m_settings and the rectangle.
    const auto couple = [this](QSlider* slider, QDoubleSpinBox* spinBox, double min, double step, double max,
                               int decimals, int factor, double softMin, double softMax,
                               void (Metrology1DEditor::*handler)(double), double value) {
        QtUtils::entangleSpinboxSlider(slider, spinBox, min, step, max, factor);
        if (!std::isnan(softMin))
            QtUtils::enableSoftLimit(slider, spinBox, softMin, softMax);
        spinBox->setDecimals(decimals);
        connect(spinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, handler);
        spinBox->setValue(value);
    };
    // The maximum of 1000 for row, column, length and width is provisional: handleImageChanged
    // replaces it with limits taken from the image, or with kMaximumWithoutImage.
    couple(ui->sliderRow, ui->spinboxRow, 0, 1, 1000, 0, 1, none, none, &Metrology1DEditor::updateToTool_Row,
           rect.rowCenter());
    couple(ui->sliderColumn, ui->spinboxColumn, 0, 1, 1000, 0, 1, none, none, &Metrology1DEditor::updateToTool_Column,
           rect.columnCenter());
    couple(ui->sliderAngle, ui->spinboxAngle, -180, 1, 180, 1, kTenths, none, none,
           &Metrology1DEditor::updateToTool_Angle, shownAngle(rect.angleDeg()));
    couple(ui->sliderLength, ui->spinboxLength, 2, 1, 1000, 0, 1, none, none, &Metrology1DEditor::updateToTool_Length,
           rect.fullLength1());
    couple(ui->sliderWidth, ui->spinboxWidth, 1, 1, 1000, 0, 1, none, none, &Metrology1DEditor::updateToTool_Width,
           rect.fullLength2());
    couple(ui->sliderSmoothing, ui->spinboxSmoothing, 0.4, 0.5, 100, 1, kTenths, 0.5, 10,
           &Metrology1DEditor::updateToTool_Smoothing, defaults.sigma());
    // The threshold's tenths must exist before the coupling sets its range and step.
    ui->spinboxThreshold->setDecimals(1);
    couple(ui->sliderThreshold, ui->spinboxThreshold, 0.5, 0.5, 255, 1, kTenths, 5, 100,
           &Metrology1DEditor::updateToTool_Threshold, defaults.threshold());

    connect(ui->imageOverlayEditor, &ImageOverlayEditor::imageChanged, this, &Metrology1DEditor::handleImageChanged);

    // The labels copy the tooltips as they stand now; a tooltip changed later has to be set on the
    // label too.
    ui->labelRow->setToolTip(ui->spinboxRow->toolTip());
    ui->labelColumn->setToolTip(ui->spinboxColumn->toolTip());
    ui->labelAngle->setToolTip(ui->spinboxAngle->toolTip());
    ui->labelLength->setToolTip(ui->spinboxLength->toolTip());
    ui->labelWidth->setToolTip(ui->spinboxWidth->toolTip());
    ui->labelSmoothing->setToolTip(ui->spinboxSmoothing->toolTip());
    ui->labelThreshold->setToolTip(ui->spinboxThreshold->toolTip());
    ui->labelTransition->setToolTip(ui->cbTransition->toolTip());
    ui->labelSelect->setToolTip(ui->cbSelect->toolTip());
}

void Metrology1DEditor::fillTransitionCombo()
{
    // The enumerator travels as the item's data, so selection and handler work with the setting's
    // value and not with the position or the translated text of an item.
    QtUtils::setupComboBox(ui->cbTransition,
                           {{Metrology1DSettings::Transition_All, tr("All")},
                            {Metrology1DSettings::Transition_DarkToLight, tr("Dark to light")},
                            {Metrology1DSettings::Transition_LightToDark, tr("Light to dark")}},
                           [this](int transition) { updateToTool_Transition(transition); });
}

void Metrology1DEditor::fillSelectCombo()
{
    QtUtils::setupComboBox(ui->cbSelect,
                           {{Metrology1DSettings::Select_All, tr("All")},
                            {Metrology1DSettings::Select_First, tr("First")},
                            {Metrology1DSettings::Select_Last, tr("Last")},
                            {Metrology1DSettings::Select_Strongest, tr("Strongest")}},
                           [this](int select) { updateToTool_Select(select); });
}

// Once more with the default's item, also where it has none: the field is then 0. A refresh that finds
// no item for the tool's value leaves the field as the tool holds it.
void Metrology1DEditor::setupTransitionCombo()
{
    QtUtils::selectComboBoxItem(ui->cbTransition, int(Metrology1DSettings().transition()),
                                QtUtils::MissingItem::NoneCurrent);
    // Called directly, because selecting an item that is already current need not report a change.
    updateToTool_Transition(ui->cbTransition->currentData().toInt());
}

void Metrology1DEditor::setupSelectCombo()
{
    QtUtils::selectComboBoxItem(ui->cbSelect, int(Metrology1DSettings().select()), QtUtils::MissingItem::NoneCurrent);
    updateToTool_Select(ui->cbSelect->currentData().toInt());
}

void Metrology1DEditor::setupToolbarLayout()
{
    ImageOverlayEditor* view = ui->imageOverlayEditor;
    EditorToolbarRow::place(ui->toolbarLayout, view, {view->m_grabToolbar, view->m_zoomToolbar});
    connect(view, &ImageOverlayEditor::grabLiveTriggered, this, &Metrology1DEditor::grabLiveImage);
    connect(view, &ImageOverlayEditor::grabFromFileTriggered, this, &Metrology1DEditor::selectTemplateImageFile);
}

// ---------------------------------------------------------------------------------------------
// The refresh and the tool

void Metrology1DEditor::updateUiElements()
{
    // A refresh that throws may leave the widgets half filled, so OK is disabled to keep such a
    // state from being applied.
    if (!ToolCall::guarded(this, failures(), "Could not refresh the editor from tool", [this] { refreshFromTool(); }))
        ui->pushButtonOk->setEnabled(false);
}

void Metrology1DEditor::refreshFromTool()
{
    Metrology1DSettings settings;
    // Comes before the read, so that the settings fetched below are those after the commit. Its
    // result is not checked: a failure is logged and the read still takes place.
    ToolCall::guarded(this, failures(), "Could not apply the settings in tool",
                      [this] { EditorLifeCycle::commit<Metrology1D>(*this); });

    int nodeState = -1;
    bool attached = false;
    const bool read = ToolCall::guarded(this, failures(), "Could not read the settings from tool", [&] {
        attached = ToolCall::withTool<Metrology1D>(*this, [&](Metrology1D& tool) {
            nodeState = tool.getState();
            settings = tool.metrology1DSettings();
        });
    });
    // Covers two cases: the read threw, or no tool is attached. Widgets and m_settings keep their
    // former content in both, and OK is disabled.
    if (!read || !attached)
    {
        ui->pushButtonOk->setEnabled(false);
        return;
    }

    {
        // Without the flags, the first setValue below would push a record in which some fields are
        // new and others still come from the widgets' old state, and a preview would run for one
        // field after another.
        RefreshGuard::ScopedFlag blockSettingsToTool(m_blockSettingsToTool);
        RefreshGuard::ScopedFlag blockPreview(m_blockPreview);
        // A state other than 0 or 1 leaves the live action as it was.
        if (nodeState == 0)
            ui->imageOverlayEditor->setEnableGrabLiveAction(false);
        else if (nodeState == 1)
            ui->imageOverlayEditor->setEnableGrabLiveAction(true);

        // Assigned before the widgets are filled, since their handlers write into m_settings even
        // while pushing is blocked.
        m_settings = settings;
        ImagePtr teachImage;
        QImage shown;
        if (!ToolCall::guarded(this, failures(), "Could not show the teach image", [&] {
                // The view shows the copy the record hands out, its picture over the copy's pixels.
                teachImage = settings.teachImage(m_bufferProvider);
                shown = VantixQt::VantixImageToSharedQImage(teachImage);
            }))
        {
            teachImage = ImagePtr();
            shown = QImage();
        }
        // The stored image keeps the stored rectangle: its size is known before it is shown.
        m_imageSize = shown.size();
        // Shown before the values are set, because handleImageChanged adapts the maxima to the
        // image. With the limits of a 1000 pixel high image still in place, a stored row of 1500
        // in a 2000 pixel high one would be cut to 1000.
        setTemplateImage(shown, teachImage);

        const auto& rect = settings.rect2();
        ui->spinboxRow->setValue(rect.rowCenter());
        ui->spinboxColumn->setValue(rect.columnCenter());
        ui->spinboxAngle->setValue(shownAngle(rect.angleDeg()));
        ui->spinboxLength->setValue(rect.fullLength1());
        ui->spinboxWidth->setValue(rect.fullLength2());
        ui->spinboxSmoothing->setValue(settings.sigma());
        ui->spinboxThreshold->setValue(settings.threshold());
        QtUtils::selectComboBoxItem(ui->cbTransition, int(settings.transition()), QtUtils::MissingItem::NoneCurrent);
        QtUtils::selectComboBoxItem(ui->cbSelect, int(settings.select()), QtUtils::MissingItem::NoneCurrent);
        // The widgets' handlers wrote what the widgets show into the copy; it holds the values read
        // again, so that a value a widget shows bounded or rounded (an angle of 180.03 shown as
        // -180.0) reaches the tool unchanged with the next push of another field. The teach image
        // stays the copy in the editor's own buffers.
        m_settings.rect2() = settings.rect2();
        m_settings.setSigma(settings.sigma());
        m_settings.setThreshold(settings.threshold());
        m_settings.setTransition(settings.transition());
        m_settings.setSelect(settings.select());
    }
    // Stands outside the block above: while m_blockPreview is raised, previewEdges returns at
    // once.
    previewEdges();
}

void Metrology1DEditor::writeSettingsToTool()
{
    ToolCall::guarded(this, failures(), "Could not set the settings in tool", [this] {
        // A push sends the whole record and not just the edited field. Whatever m_settings holds
        // for the other fields therefore overwrites the tool's values.
        ToolCall::withTool<Metrology1D>(*this, [this](Metrology1D& tool) { tool.setMetrology1DSettings(m_settings); });
    });
}

void Metrology1DEditor::updateSettingsToTool()
{
    if (!m_blockSettingsToTool)
        writeSettingsToTool();
}

void Metrology1DEditor::pushAndPreview()
{
    // The write has to come first, as the tool computes the preview from the settings it holds.
    // The two flags act separately: a blocked write does not by itself suppress the preview.
    if (!m_blockSettingsToTool)
        writeSettingsToTool();
    previewEdges();
}

void Metrology1DEditor::onOkClicked()
{
    const bool applied = ToolCall::guarded(this, failures(), "Could not apply the settings in tool", [this] {
        ToolCall::withTool<Metrology1D>(*this, [](Metrology1D& tool) { tool.apply(); });
    });
    // A failed apply keeps the dialog open rather than report success.
    if (!applied)
    {
        QtUtils::warningMessageBox(this, m_title, tr("The settings could not be applied."));
        return;
    }
    emit closeDialog(1);
}

void Metrology1DEditor::onCancelClicked()
{
    // Reverts nothing here; the pushed edits are undone in hideEvent once the dialog is hidden.
    emit closeDialog(0);
}

bool Metrology1DEditor::internalSetupKdqScreenshotConfiguration(int configurationIndex)
{
    return QtUtils::setupScrollingScreenshotConfiguration(ui->scrollArea, ui->labelGetHelp, configurationIndex);
}

// ---------------------------------------------------------------------------------------------
// Images

void Metrology1DEditor::grabLiveImage()
{
    ImagePtr input;
    try
    {
        ToolCall::withAttachedTool<Metrology1D>(*this, [&input](Metrology1D& tool) { input = tool.inputImage(); });
    }
    catch (...)
    {
        // A grab that fails empties the view, so that the previous picture is not taken for the
        // live one.
        ui->imageOverlayEditor->clearImage();
        return;
    }
    showGrayImage(input);
}

void Metrology1DEditor::selectTemplateImageFile()
{
    const QString fileName =
        QtUtils::getOpenFileName(this, tr("Open Image", "file dialog title"), QString(),
                                 tr("Image Files (*.png *.jpg *.bmp)", "file dialog: supported extensions"));
    // Qt's file dialog returns a null name on cancel; the current image then stays.
    if (fileName.isNull())
        return;

    // The name is captured by value because the callback can run after this method has returned.
    // Hiding the dialog drops a file still being read.
    m_imageFiles->start(fileName, [this, fileName](const ImagePtr& image) { onImageLoaded(fileName, image); });
}

void Metrology1DEditor::onImageLoaded(const QString& fileName, const ImagePtr& image)
{
    const Vantix::DataProcessing::Core::IImage* read = image.get();
    if (!read || read->isEmpty(true))
    {
        // The loader's error image is never shown nor sent to the tool.
        QtUtils::warningMessageBox(this, m_title,
                                   tr("Could not open the image file %1").arg(QtUtils::escapedPath(fileName)));
        ui->imageOverlayEditor->clearImage();
        return;
    }
    showGrayImage(image);
}

// Common path of live and file images: converts to gray, lays a QImage over the result and shows
// both. The tool receives the image afterwards, through handleImageChanged.
void Metrology1DEditor::showGrayImage(const ImagePtr& image)
{
    ImagePtr gray;
    QImage shown;
    const bool converted = ToolCall::guarded(this, failures(), "Could not convert the image", [&] {
        gray = VantixLumetTrove::ImageProcessing::ColorToGray(
            image, Vantix::DataProcessing::Core::HeapBufferProvider::create());
        shown = VantixQt::VantixImageToSharedQImage(gray);
    });
    if (!converted)
    {
        ui->imageOverlayEditor->clearImage();
        // Placed after clearImage, because a preview started by the cleared view sets the OK
        // button itself and would override an earlier disable.
        ui->pushButtonOk->setEnabled(false);
        return;
    }
    setTemplateImage(shown, gray);
}

void Metrology1DEditor::setTemplateImage(QImage templateImage, ImagePtr ptrVantixImage)
{
    // Both forms of the image go in together, since the picture may lie over the pixels of the
    // other and needs them alive. The change is reported back through imageChanged.
    ui->imageOverlayEditor->setImage(templateImage, ptrVantixImage);
}

void Metrology1DEditor::setTeachImageInTool()
{
    // Takes the image from the view, so the tool is taught with what is shown, copied into buffers
    // of m_bufferProvider.
    m_settings.setTeachImage(ui->imageOverlayEditor->vantixImage(), m_bufferProvider);
    pushAndPreview();
}

// Adapts the dialog to a new or cleared image, in an order that matters: first the limits, then
// the rectangle that must fit them, then the threshold range. The teach image goes last, so that
// its push carries the new image together with the final rectangle.
void Metrology1DEditor::handleImageChanged(QImage image, ImagePtr vantixImage)
{
    const bool hasImage = !image.isNull();
    // The casts give the braced list a single element type, which pointers to spin boxes and
    // sliders would not yield. Smoothing, threshold and the combo boxes stay usable without an
    // image.
    for (QWidget* w : {static_cast<QWidget*>(ui->spinboxAngle), static_cast<QWidget*>(ui->sliderAngle),
                       static_cast<QWidget*>(ui->spinboxRow), static_cast<QWidget*>(ui->sliderRow),
                       static_cast<QWidget*>(ui->spinboxColumn), static_cast<QWidget*>(ui->sliderColumn),
                       static_cast<QWidget*>(ui->spinboxWidth), static_cast<QWidget*>(ui->sliderWidth),
                       static_cast<QWidget*>(ui->spinboxLength), static_cast<QWidget*>(ui->sliderLength)})
        w->setEnabled(hasImage);

    const int rows = hasImage ? image.height() : kMaximumWithoutImage;
    const int columns = hasImage ? image.width() : kMaximumWithoutImage;
    // The longest line that fits into the image bounds length and width: 640 x 480 gives 800.
    // Multiplying as double keeps large sizes from overflowing int, and the result is cut to whole
    // pixels.
    const int diagonal = hasImage
        ? int(std::sqrt(double(image.width()) * image.width() + double(image.height()) * image.height()))
        : kMaximumWithoutImage;
    // Fits just the pairs whose slider counts whole units; angle, smoothing and threshold count
    // tenths. Lowering a maximum below the current value makes Qt bound the value and emit
    // valueChanged, so the handler runs right here.
    const auto setMaximum = [](QDoubleSpinBox* spinBox, QSlider* slider, int maximum) {
        spinBox->setMaximum(maximum);
        slider->setMaximum(int(spinBox->maximum()));
    };
    setMaximum(ui->spinboxRow, ui->sliderRow, rows);
    setMaximum(ui->spinboxColumn, ui->sliderColumn, columns);
    setMaximum(ui->spinboxWidth, ui->sliderWidth, diagonal);
    setMaximum(ui->spinboxLength, ui->sliderLength, diagonal);

    m_rectangle->setRestrictionImageCoordinates(QRectF(0, 0, ui->spinboxColumn->maximum(), ui->spinboxRow->maximum()));
    // A drag stops where the spin boxes stop: what is drawn is what the tool measures.
    m_rectangle->setMaxFullLength1(ui->spinboxLength->maximum());
    m_rectangle->setMaxFullLength2(ui->spinboxWidth->maximum());

    // An image of the same size keeps the rectangle, so a part can be grabbed again without
    // placing it anew. Clearing the view leaves m_imageSize alone: after 640 x 480, an empty view
    // and 640 x 480 again, the rectangle is not reset.
    if (hasImage && image.size() != m_imageSize)
    {
        resetRectangle();
        m_imageSize = image.size();
    }
    updateThresholdRange(vantixImage);
    setTeachImageInTool();
}

void Metrology1DEditor::updateThresholdRange(const ImagePtr& image)
{
    const Vantix::DataProcessing::Core::IImage* shown = image.get();
    if (!shown)
        return;
    // In slider tenths: up to 8 bits per pixel the threshold ends at 2550 / 10 = 255, above that
    // at 655350 / 10 = 65535.
    ui->sliderThreshold->setMaximum(Vantix::BitDepth(shown->getPixelType()) < 9 ? 2550 : 655350);
    // Derived from the slider, so the two cannot drift apart; both maxima divide by ten without
    // remainder. On a change from a 16 bit to an 8 bit image, a threshold of 1000 is bounded to
    // 255.
    ui->spinboxThreshold->setMaximum(double(ui->sliderThreshold->maximum() / kTenths));
}

// ---------------------------------------------------------------------------------------------
// The rectangle

void Metrology1DEditor::createOverlays()
{
    createRectangleOverlay();
    createEdgesOverlay();
    ui->imageOverlayEditor->setMarkers({m_rectangle, m_measureEdges});
    ui->imageOverlayEditor->imageOverlayWidget()->update();
}

void Metrology1DEditor::createRectangleOverlay()
{
    m_rectangle = std::make_shared<ImageEditorOverlayRectangle2>(ui->imageOverlayEditor->imageOverlayWidget());
    // Runs before the connections below and before setupSettingsWidgets connects the handlers, so
    // at this point it changes nothing but the spin boxes.
    resetRectangle();
    // Same minima as the length and width spin boxes; a smaller value here would let a drag go
    // below what they can show.
    m_rectangle->setMinFullLength1(2.0);
    m_rectangle->setMinFullLength2(1.0);
    // Overlay and spin boxes report to each other. The circle ends because a QDoubleSpinBox emits
    // valueChanged only when its value really changes.
    connect(m_rectangle.get(), &ImageEditorOverlayRectangle2::imageCoordinatesChanged, this,
            &Metrology1DEditor::onRectangleCentreChanged);
    connect(m_rectangle.get(), &ImageEditorOverlayRectangle2::angleChanged, this,
            &Metrology1DEditor::onRectangleAngleChanged);
    connect(m_rectangle.get(), &ImageEditorOverlayRectangle2::fullLength1Changed, this,
            &Metrology1DEditor::onRectangleLength1Changed);
    connect(m_rectangle.get(), &ImageEditorOverlayRectangle2::fullLength2Changed, this,
            &Metrology1DEditor::onRectangleLength2Changed);
}

void Metrology1DEditor::createEdgesOverlay()
{
    m_measureEdges = std::make_shared<ImageEditorOverlayMeasureEdges>(ui->imageOverlayEditor->imageOverlayWidget());
}

// Centres a rectangle of 100 x 20 in the view's current image by way of the spin boxes, whose
// handlers, once connected, carry it on to the overlay and the tool. The view must therefore
// already hold the new image.
void Metrology1DEditor::resetRectangle()
{
    const QImage image = ui->imageOverlayEditor->image();
    double row = 0, column = 0, angle = 0, length = 0, width = 0;
    if (!image.isNull())
    {
        // Integer division gives a whole pixel: a height of 480 yields 479 / 2 = 239.
        row = (0 + image.height() - 1) / 2;
        column = (0 + image.width() - 1) / 2;
        // The spin box bounds this in small images: 40 x 30 has a diagonal of 50, so the length
        // becomes 50.
        length = 100;
        width = 20;
    }
    ui->spinboxRow->setValue(row);
    ui->spinboxColumn->setValue(column);
    ui->spinboxAngle->setValue(angle);
    ui->spinboxLength->setValue(length);
    ui->spinboxWidth->setValue(width);
}

void Metrology1DEditor::onRectangleCentreChanged(QPointF centre)
{
    // One write and one preview for the new centre, not one per coordinate. The flags are put back
    // as they were: the spin boxes move the rectangle, which reports here again.
    const bool settingsBlocked = std::exchange(m_blockSettingsToTool, true);
    const bool previewBlocked = std::exchange(m_blockPreview, true);
    // Remembered before either box is set, since the nested report from the rectangle may already
    // move them.
    const double row = ui->spinboxRow->value();
    const double column = ui->spinboxColumn->value();
    ui->spinboxRow->setValue(centre.y());
    ui->spinboxColumn->setValue(centre.x());
    m_blockSettingsToTool = settingsBlocked;
    m_blockPreview = previewBlocked;
    // Compares what the boxes show, which is rounded to whole pixels: a drag from row 30 to 30.4
    // leaves 30 and causes no push. During a refresh the restored flags make pushAndPreview do
    // nothing.
    if (ui->spinboxRow->value() != row || ui->spinboxColumn->value() != column)
        pushAndPreview();
}

void Metrology1DEditor::onRectangleAngleChanged(double)
{
    // Asks the overlay for degrees instead of using the signal's argument. An angle of 270 is
    // shown as -90, and updateToTool_Angle turns that back into 270, so the round trip settles.
    ui->spinboxAngle->setValue(shownAngle(m_rectangle->angleDeg()));
}

void Metrology1DEditor::onRectangleLength1Changed(double length)
{
    ui->spinboxLength->setValue(length);
}

void Metrology1DEditor::onRectangleLength2Changed(double length)
{
    // Full length 2 is what the dialog calls width; full length 1 is its length.
    ui->spinboxWidth->setValue(length);
}

void Metrology1DEditor::updateToTool_Row(double value)
{
    m_settings.rect2().setRowCenter(value);
    // Replaces y and keeps x. The rectangle reports back to onRectangleCentreChanged, which finds
    // the row box already at this value, so the push below is the one that counts.
    m_rectangle->setImageCoordinates(QPointF(m_rectangle->imageCoordinates().x(), value));
    pushAndPreview();
}

void Metrology1DEditor::updateToTool_Column(double value)
{
    m_settings.rect2().setColumnCenter(value);
    m_rectangle->setImageCoordinates(QPointF(value, m_rectangle->imageCoordinates().y()));
    pushAndPreview();
}

void Metrology1DEditor::updateToTool_Angle(double value)
{
    // Record and overlay both get the stored form, so a shown -90 reaches them as 270.
    const double angle = storedAngle(value);
    m_settings.rect2().setAngleDeg(angle);
    m_rectangle->setAngleDeg(angle);
    pushAndPreview();
}

void Metrology1DEditor::updateToTool_Length(double value)
{
    m_settings.rect2().setFullLength1(value);
    m_rectangle->setFullLength1(value);
    pushAndPreview();
}

void Metrology1DEditor::updateToTool_Width(double value)
{
    m_settings.rect2().setFullLength2(value);
    m_rectangle->setFullLength2(value);
    pushAndPreview();
}

void Metrology1DEditor::updateToTool_Smoothing(double value)
{
    // Smoothing and threshold have no counterpart in the rectangle, so copying and pushing is
    // enough.
    m_settings.setSigma(value);
    pushAndPreview();
}

void Metrology1DEditor::updateToTool_Threshold(double value)
{
    m_settings.setThreshold(value);
    pushAndPreview();
}

void Metrology1DEditor::updateToTool_Transition(int transition)
{
    // The number is the data of an item from fillTransitionCombo, or 0 when no item is current;
    // the cast itself checks nothing.
    m_settings.setTransition(static_cast<Metrology1DSettings::Transition>(transition));
    pushAndPreview();
}

void Metrology1DEditor::updateToTool_Select(int select)
{
    m_settings.setSelect(static_cast<Metrology1DSettings::Select>(select));
    pushAndPreview();
}

// ---------------------------------------------------------------------------------------------
// The preview

void Metrology1DEditor::previewEdges()
{
    if (m_blockPreview)
        return;
    std::vector<QPointF> points;
    // Remains in place when no image is shown. It leads to the default branch of updateTeachState,
    // with no message and OK disabled.
    Metrology1D::TeachStateId state = Metrology1D::TeachState_None;
    if (!ui->imageOverlayEditor->image().isNull())
    {
        try
        {
            std::vector<VantixLumetTrove::EdgePoint> edges;
            ToolCall::withAttachedTool<Metrology1D>(
                *this, [&edges, &state](Metrology1D& tool) { edges = tool.previewEdges(state); });
            points.reserve(edges.size());
            for (const VantixLumetTrove::EdgePoint& e : edges)
                points.emplace_back(e.row, e.column);
        }
        catch (...)
        {
            logError(this, "Could not get preview edges from tool");
            points.clear();
        }
    }
    // Reached with an empty list too, which removes the marks of the previous preview. Line length
    // and angle are taken from the rectangle anew, so the marks follow it.
    m_measureEdges->setEdges(points);
    m_measureEdges->setLineLength(m_rectangle->length2());
    m_measureEdges->setAngle(m_rectangle->angleRad());
    ui->imageOverlayEditor->imageOverlayWidget()->update();
    // The count matters to the measured state alone; -1 fills the place otherwise.
    updateTeachState(state, state == Metrology1D::TeachState_Measured ? int(points.size()) : -1);
}

// Turns a state into message, icon and OK button. States without a case of their own give an empty
// message, which hides both labels.
void Metrology1DEditor::updateTeachState(int state, int count)
{
    QString message;
    int severity = 0;
    switch (state)
    {
    case Metrology1D::TeachState_Measured:
        // Qt puts the count in place of %n and picks the plural form: 3 gives "Detected 3 edges."
        message = tr("Detected %n edges.", "", count);
        severity = 1;
        break;
    case Metrology1D::TeachState_Failed:
        message = tr("Teaching failed.");
        severity = 4;
        break;
    case Metrology1D::TeachState_NoImage:
        message = tr("No image");
        severity = 2;
        break;
    case Metrology1D::TeachState_RectangleTooShort:
        message = tr("The length of the measurement rectangle is too small regarding the current smoothing.");
        severity = 4;
        break;
    default:
        break;
    }
    const bool visible = !message.isEmpty();
    ui->labelTeachStateIcon->setVisible(visible);
    ui->labelTeachStateMessage->setVisible(visible);
    setTeachStateIcon(severity);
    TeachStateDisplay::show(nullptr, ui->labelTeachStateMessage, severity, message);
    // The state decides and not the count, so a measurement that found no edge can still be
    // confirmed. As this runs after each unblocked preview, code that wants OK disabled has to do
    // so afterwards.
    ui->pushButtonOk->setEnabled(state == Metrology1D::TeachState_Measured);
}

void Metrology1DEditor::setTeachStateIcon(int severity)
{
    TeachStateDisplay::show(ui->labelTeachStateIcon, nullptr, severity, QString());
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
