/*
 * Runs a three-page wizard: the user picks a calibration plate, supplies a camera image and, if
 * switched on, a machine image with two markers. A change by the user is written to the tool
 * through ToolCall::guardedCall and then asks for a training with enqueueTrain, which merges
 * requests made in a row. The result comes back to onTrainingResult, fills the result images,
 * texts, markers and coordinates and is then handed to the tool. updateUiElements goes the other
 * way, from tool to widgets, with block flags raised so that filling the widgets neither writes
 * back nor trains.
 */
#include "calibrationeditor.h"
#include "ui_calibrationeditor.h"

#include "calibrationfilecopies.h"
#include "calibrationplatelist.h"
#include "calibrationresulttext.h"
#include "imageeditoroverlayimagemarker.h"
#include "imageoverlayeditor.h"
#include "imageoverlaywidget.h"
#include <vantixlumettroveeditor_base/editorlifecycle.h>
#include <vantixlumettroveeditor_base/imagefileloader.h>
#include <vantixlumettroveeditor_base/refreshguard.h>

#include <vantixlumettroveeditor_base/qtutils.h>
#include <vantixlumettroveeditor_base/teachstatedisplay.h>
#include <vantixlumettroveeditor_base/trainingjob.h>
#include <vantixlumettroveeditor_base/userdialogs.h>
#include <vantixlumettroveeditor_base/vantixlumettrovecompanionbase.h>
#include <vantixlumettroveeditor_base/vantixqt.h>

#include <vantixlumettrove/calibration.h>

#include <vantixdataprocessingcore/logging.h>
#include <vantixdataprocessingcore/utils/variant_impl.h>

#include <QAction>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHideEvent>
#include <QIcon>
#include <QLocale>
#include <QPainter>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <cmath>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace {
using Plugin::VantixLumetTrove::Calibration;
using Plugin::VantixLumetTrove::CalibrationTrainingResult;
using Plugin::VantixLumetTrove::InputImageCoordinatesMachine;
using Plugin::VantixLumetTrove::InputWorldCoordinatesMachine;
namespace Log = Vantix::DataProcessing::Utils;

constexpr const char* kLogCategory = "vantix.dataprocessing.lumet.CalibrationEditor";
// The checked axis box stands for from_camera and the unchecked one for to_camera. Reading back
// compares with from_camera alone, so a different text in the tool shows as unchecked.
constexpr const char* kFromCamera = "from_camera";
constexpr const char* kToCamera = "to_camera";
// updatePrintPdf stores the document's path under this property of the print button and
// printCalibrationPlate reads it there; an invalid value means there is nothing to print.
constexpr const char* kPrintPathProperty = "absolute_file_path";
// Sizes the tables in updateWizardButtons and bounds the page indices, so it has to agree with the
// pages of the form and with the pagination buttons listed in the code.
constexpr int kPageCount = 3;
// World coordinates are metres in the tool and millimetres in the spin boxes: 0.25 from the tool
// is shown as 250, and 250 is sent as 0.25.
constexpr double kMillimetresPerMetre = 1000.0;

// Kind of a combo box entry, kept as the first element of its item data. Missing data converts to
// 0, so having no current entry counts as Placeholder.
enum PlateItemKind
{
    Placeholder = 0,
    BrowseCustom = 1,
    BuiltIn = 2,
    Custom = 3
};

int logCategory()
{
    // The id is looked up on the first call only and then kept for the rest of the process.
    static const int id = Log::getCatId(kLogCategory);
    return id;
}

QString fromUtf8(const GenICam::gcstring& text)
{
    return QString::fromUtf8(text.c_str());
}

GenICam::gcstring toUtf8(const QString& text)
{
    return GenICam::gcstring(text.toUtf8().constData());
}

// Packs an entry's data as a list of two: currentPlateKind reads element 0 and plateItemPath
// element 1. Without a path the second element is an invalid variant, which reads back as an empty
// string.
QVariant plateItemData(int kind, const QVariant& path = QVariant())
{
    return QVariantList{kind, path};
}

// A result image of a training; a result that holds no image gives the empty pointer.
CalibrationEditor::ImagePtr resultImage(const Vantix::DataProcessing::Core::Variant& variant)
{
    return variant.convertTo<CalibrationEditor::ImagePtr>(false);
}

QPixmap iconPixmap(const QString& path, int size)
{
    const QPixmap pixmap = QIcon(path).pixmap(size, size, QIcon::Normal, QIcon::Off);
    // A missing icon is logged but does not stop the set-up: the null pixmap is returned, and it
    // draws nothing.
    if (pixmap.isNull())
        qWarning().noquote() << "could not load " + path;
    return pixmap;
}
} // namespace

// The order of the set-up steps matters. setupUi comes before the first use of a widget, the plate
// folder before the scan for plates, and the tool bars before the refresh that uses them. Signals
// sent meanwhile may already queue training requests; doTrain ignores these as long as no object
// is attached.
CalibrationEditor::CalibrationEditor()
    : ui(new Ui::CalibrationEditor)
    , m_title(tr("Calibration Basic", "title of this tool as used in message boxes"))
    , m_imageFiles(new ImageFileLoader(this))
{
    // Qt can carry a type of one's own in queued signals and in variants looked up by name only
    // after it is registered.
    qRegisterMetaType<TextResult>();
    ui->setupUi(this);
    m_trainingJobs = new TrainingJob(this, "CalibrationEditor", kLogCategory);
    m_trainingJobs->setUseSpinner(false);
    m_trainingJobs->setUseWaitCursor(false);
    connect(m_trainingJobs, &TrainingJob::finished, this, &CalibrationEditor::onTrainingResult);
    EditorWidgetBase::setWindowTitle(m_title);

    QString pluginFolder;
    // A failed lookup is logged and leaves the plate folder unset. Construction goes on, and the
    // entry for choosing a custom file is added to the combo box all the same.
    if (CalibrationPlateList::pluginFolder(pluginFolder))
        m_plateDirectory = toUtf8(pluginFolder + QStringLiteral("/VantixLumetTrove"));
    else
        Log::createLogEntry(Log::Severity_Error, logCategory(), "CalibrationEditor %p: Could not find assets path",
                            static_cast<void*>(this));

    connect(ui->pushButtonOk, &QPushButton::clicked, this, &CalibrationEditor::onOkClicked);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &CalibrationEditor::onCancelClicked);
    VantixLumetTroveCompanionBase::setStyle(this);
    VantixLumetTroveCompanionBase::setupEditorWidgetBackground(this);

    setupPlateSelection();
    connect(ui->tbPrintPdf, &QToolButton::clicked, ui->tbPrintPdf, [this] { printCalibrationPlate(); });
    setupImageEditors();
    clearResultPlaceholders();
    setupPagination();
    setupCoordinateTooltips();
    // The check box is also the context object of the connection, so the lambda is disconnected
    // when the box is destroyed. Other connections here name their sender or the page stack as
    // context in the same way.
    connect(ui->cbInvertedAxes, &QCheckBox::toggled, ui->cbInvertedAxes, [this](bool on) { onInvertAxesToggled(on); });
    ui->cbInvertedAxes->setChecked(false);
    connectBackNext();
    // Creates the tool bars and the toggle action, whose pointers updateActionEnableState
    // dereferences without a test, so it has to run before a refresh can get that far.
    setupToolbars();
    updateUiElements();
    ui->labelGetHelp->setKdqChapter(tr("<chaptername>", "set the KDQ mapid as 'translation' here"));
    ui->stackedWidgetMain->setCurrentIndex(0);
}

CalibrationEditor::~CalibrationEditor()
{
    // Running trainings are told to stop, so that their executors, deleted with this widget, end soon.
    m_trainingJobs->discard();
    // Deleting ui frees only the struct of pointers; the widgets themselves are children of this
    // one and go later, in the base class destructor. A signal sent by one of them then must not
    // reach a lambda that uses ui, so the silencing stands before the delete.
    EditorLifeCycle::silenceForDestruction(this);
    delete ui;
}

std::vector<Vantix::DataProcessing::Utils::TypeInfo> CalibrationEditor::getSupportedTypes() const
{
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::Calibration", true)};
}

// The pointer is moved on to attachObject, which also receives updateUiElements as the refresh to
// run.
void CalibrationEditor::setObject(std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object)
{
    EditorLifeCycle::attachObject(*this, ui->mainLayout, std::move(object), [this] { updateUiElements(); });
}

void CalibrationEditor::resetObject()
{
    EditorLifeCycle::detachObject(*this, ui->mainLayout);
}

void CalibrationEditor::showEvent(QShowEvent* event)
{
    EditorWidgetBase::showEvent(event);
    EditorLifeCycle::refreshOnShow(*this, event, {m_title, kLogCategory}, [this] { updateUiElements(); });
}

void CalibrationEditor::hideEvent(QHideEvent* event)
{
    EditorWidgetBase::hideEvent(event);
    // Trainings, requests and image loads still running belong to an editing that was left: none of
    // their results may reach the tool.
    if (!m_trainingJobs->handleEditorHide(event))
        return;
    // The set flag keeps a success that still arrives from being shown as text. With the counter
    // at 0, the timers already queued by enqueueTrain find nothing to do and start no training.
    m_trainingCanceled = true;
    m_pendingTrainRequests = 0;
    m_imageFiles->drop();
    EditorLifeCycle::revertOnHide<Calibration>(*this, event, {m_title, kLogCategory});
}

// Closes the dialog with 1 only if applyOnOk reports success; otherwise the dialog stays open with
// the user's input. Cancel closes with 0 and writes nothing to the tool itself.
void CalibrationEditor::onOkClicked()
{
    if (EditorLifeCycle::applyOnOk<Calibration>(*this, {m_title, kLogCategory}))
        emit closeDialog(1);
}

void CalibrationEditor::onCancelClicked()
{
    emit closeDialog(0);
}

// Shows the page of the given index, 0 to 2. Other indices return false and leave the current page
// as it is.
bool CalibrationEditor::internalSetupKdqScreenshotConfiguration(int configurationIndex)
{
    if (configurationIndex < 0 || configurationIndex >= kPageCount)
        return false;
    ui->stackedWidgetMain->setCurrentIndex(configurationIndex);
    return true;
}

// Rebuilds the plate list for another folder and selects the placeholder. Adding the first item to
// an empty combo box already makes index 0 current, while its signals are blocked, so
// setCurrentIndex(0) then reports no change and the print button has to be updated by hand.
void CalibrationEditor::internalSetPlateDirectory(const QString& directory)
{
    m_plateDirectory = toUtf8(directory);
    populateCalibrationPlates();
    m_lastPlateIndex = 0;
    ui->comboBoxSelectPlate->setCurrentIndex(0);
    updatePrintPdf();
}

// ---- Pages and tool bars ---------------------------------------------------------------------------

void CalibrationEditor::setupPagination()
{
    // Radio buttons and pages are tied in both directions: checking button i shows page i, and a
    // change to page i checks button i. This does not go round in circles, because neither widget
    // emits a signal when its value stays the same.
    const QList<QRadioButton*> buttons{ui->Pagination1, ui->Pagination2, ui->Pagination3};
    QStackedWidget* pages = ui->stackedWidgetMain;
    connect(pages, &QStackedWidget::currentChanged, pages, [this](int index) { updateWizardButtons(index); });
    for (int i = 0; i < buttons.size(); ++i)
    {
        QRadioButton* button = buttons[i];
        connect(button, &QRadioButton::toggled, pages, [pages, i](bool checked) {
            if (checked)
                pages->setCurrentIndex(i);
        });
        connect(pages, &QStackedWidget::currentChanged, button, [button, i](int index) {
            if (index == i)
                button->setChecked(true);
        });
    }
    ui->Pagination1->setChecked(true);
    // Page 0 may already be the current one, in which case no page change is signalled, so the
    // wizard buttons get their first state directly.
    updateWizardButtons(0);
}

// Looks up by page which buttons show: the first page has Next, the second Back and Next, the last
// Back and OK. OK and Next are not shown together, and the one shown becomes the default button.
// The range check also covers -1, the index of an empty page stack.
void CalibrationEditor::updateWizardButtons(int index)
{
    static const bool back[kPageCount] = {false, true, true};
    static const bool ok[kPageCount] = {false, false, true};
    static const bool next[kPageCount] = {true, true, false};
    if (index < 0 || index >= kPageCount)
        return;
    const QList<QRadioButton*> buttons{ui->Pagination1, ui->Pagination2, ui->Pagination3};
    // Clicking the button sets the stack to this same index, which is no change and so ends there.
    if (!buttons[index]->isChecked())
        buttons[index]->click();
    ui->pushButtonBack->setVisible(back[index]);
    ui->pushButtonOk->setVisible(ok[index]);
    if (ok[index])
        ui->pushButtonOk->setDefault(true);
    ui->pushButtonNext->setVisible(next[index]);
    if (next[index])
        ui->pushButtonNext->setDefault(true);
}

// Each step tests the range before it moves, so Back on the first page and Next on the last one do
// nothing. The page change itself then updates the buttons, through updateWizardButtons.
void CalibrationEditor::connectBackNext()
{
    QStackedWidget* pages = ui->stackedWidgetMain;
    connect(ui->pushButtonBack, &QPushButton::clicked, pages, [pages] {
        if (pages->currentIndex() - 1 >= 0)
            pages->setCurrentIndex(pages->currentIndex() - 1);
    });
    connect(ui->pushButtonNext, &QPushButton::clicked, pages, [pages] {
        if (pages->currentIndex() + 1 < pages->count())
            pages->setCurrentIndex(pages->currentIndex() + 1);
    });
}

// Each of the two image steps gets its own grab and zoom tool bar, because a widget can sit in
// only one place. Their actions share the same slots, which find out from the page shown which
// step is meant. Step 3 also gets the toggle for the machine calibration.
void CalibrationEditor::setupToolbars()
{
    for (QHBoxLayout* row : {ui->toolbarLayoutStep2, ui->toolbarLayoutStep3})
    {
        row->setContentsMargins(0, 0, 0, 0);
        QToolBar* grab = createGrabToolbar();
        QToolBar* zoom = createZoomToolbar();
        row->addWidget(grab);
        row->addWidget(ImageOverlayEditor::createSeparator());
        row->addWidget(zoom);
        if (row == ui->toolbarLayoutStep2)
        {
            m_grabToolbarCamera = grab;
            m_zoomToolbarCamera = zoom;
        }
        else
        {
            m_grabToolbarMachine = grab;
            m_zoomToolbarMachine = zoom;
            row->addWidget(ImageOverlayEditor::createSeparator());
            row->addWidget(createMachineCalibToggleToolbar());
        }
        row->addStretch();
    }
}

QToolBar* CalibrationEditor::createGrabToolbar()
{
    auto* toolbar = new QToolBar(tr("Grab image", "tooltip for tool button"));
    QAction* singleShot = ImageOverlayEditor::addSingleShotAction(toolbar);
    connect(singleShot, &QAction::triggered, this, &CalibrationEditor::grabLiveTriggered);
    // The method runs once for each image step, so the list collects the live action of both tool
    // bars and updateUiElements can switch them together.
    m_grabLiveActions.append(singleShot);
    QAction* selectImage = ImageOverlayEditor::addSelectImageAction(toolbar);
    connect(selectImage, &QAction::triggered, this, &CalibrationEditor::grabFromFileTriggered);
    QtUtils::setIsLastOnAction(selectImage);
    return toolbar;
}

QToolBar* CalibrationEditor::createZoomToolbar()
{
    auto* toolbar = new QToolBar(tr("Zoom", "tooltip for tool button"));
    connect(ImageOverlayEditor::addZoomInAction(toolbar), &QAction::triggered, this, &CalibrationEditor::zoomIn);
    connect(ImageOverlayEditor::addZoomOutAction(toolbar), &QAction::triggered, this, &CalibrationEditor::zoomOut);
    connect(ImageOverlayEditor::addZoom100Action(toolbar), &QAction::triggered, this, &CalibrationEditor::zoom100);
    QAction* fit = ImageOverlayEditor::addZoomFitAction(toolbar);
    connect(fit, &QAction::triggered, this, &CalibrationEditor::zoomFit);
    QtUtils::setIsLastOnAction(fit);
    return toolbar;
}

QToolBar* CalibrationEditor::createMachineCalibToggleToolbar()
{
    const QString text = tr("Toggle Machine Calibration", "should not be visible to the user");
    auto* toolbar = new QToolBar(text);
    toolbar->setStyleSheet(QStringLiteral("QToolButton {border: none;}"));
    QIcon icon;
    // Both pictures belong to one icon; Qt takes the off or the on file by the checked state of
    // the action.
    icon.addFile(QStringLiteral(":/calibrationeditor/resource/icons/toggleoff_blue_24.svg"), QSize(), QIcon::Normal,
                 QIcon::Off);
    icon.addFile(QStringLiteral(":/calibrationeditor/resource/icons/toggleon_blue_24.svg"), QSize(), QIcon::Normal,
                 QIcon::On);
    m_machineCalibToggleAction = toolbar->addAction(icon, text);
    m_machineCalibToggleAction->setObjectName(QStringLiteral("actionToggleMachineCalibration"));
    m_machineCalibToggleAction->setCheckable(true);
    m_machineCalibToggleAction->setChecked(false);
    // triggered is emitted when the user clicks but not by setChecked, so updateUiElements can
    // show the tool's state without running machineCalibToggled.
    connect(m_machineCalibToggleAction, &QAction::triggered, this, &CalibrationEditor::machineCalibToggled);
    return toolbar;
}

// Serves the grab action of both tool bars: the page shown decides which step receives the image,
// and on a page that is neither tab2 nor tab3 nothing is grabbed.
void CalibrationEditor::grabLiveTriggered()
{
    if (ui->stackedWidgetMain->currentWidget() == ui->tab2)
        grabLiveImage(CameraImageEditor);
    else if (ui->stackedWidgetMain->currentWidget() == ui->tab3)
        grabLiveImage(MachineImageEditor);
}

void CalibrationEditor::grabFromFileTriggered()
{
    if (ui->stackedWidgetMain->currentWidget() == ui->tab2)
        selectTemplateImageFile(CameraImageEditor);
    else if (ui->stackedWidgetMain->currentWidget() == ui->tab3)
        selectTemplateImageFile(MachineImageEditor);
}

void CalibrationEditor::zoomIn()
{
    forwardZoom(&ImageOverlayEditor::zoomIn);
}
void CalibrationEditor::zoomOut()
{
    forwardZoom(&ImageOverlayEditor::zoomOut);
}
void CalibrationEditor::zoom100()
{
    forwardZoom(&ImageOverlayEditor::zoom100);
}
void CalibrationEditor::zoomFit()
{
    forwardZoom(&ImageOverlayEditor::zoomFit);
}

// Emits the zoom signal on the image editor shown, which zooms its view.
void CalibrationEditor::forwardZoom(void (ImageOverlayEditor::*zoomSignal)())
{
    // On a page without an image editor imageEditorShown gives null, and the zoom request is
    // dropped.
    if (ImageOverlayEditor* editor = imageEditorShown())
        emit(editor->*zoomSignal)();
}

// Works out the enabled state of the controls from what is shown now. Zooming needs an image in
// the editor visible in its step, be it the input or the result; in the machine step it needs the
// toggle as well. It must be called again whenever the toggle, an image shown or the page inside a
// step may have changed.
void CalibrationEditor::updateActionEnableState()
{
    ImageOverlayEditor* camera = ui->stackedCamera1_2->currentWidget() == ui->pageCameraResult
        ? ui->imageEditorCameraCalibResult
        : ui->imageEditorCameraCalib;
    m_zoomToolbarCamera->setEnabled(camera->hasImage());

    const bool on = m_machineCalibToggleAction->isChecked();
    m_grabToolbarMachine->setEnabled(on);
    ImageOverlayEditor* machine = ui->stackedMachine1_2->currentWidget() == ui->pageMachineResult
        ? ui->imageEditorMachineCalibResult
        : ui->imageEditorMachineCalib;
    m_zoomToolbarMachine->setEnabled(on && machine->hasImage());

    // The row with the toggle has to be spared: if it were disabled along with the step, the user
    // could not switch the machine calibration on again.
    setEnabledBesideToolbar(ui->tab3, on);
    // The walk above can enable a coordinate box directly, so the boxes' stricter condition is
    // applied after it.
    updateEnabledWorldCoordinates();
    m_machineCalibToggleAction->setToolTip(on ? tr("Disable machine calibration", "tooltip for tool button")
                                              : tr("Enable machine calibration", "tooltip for tool button"));
}

// The step's own controls, that is the widgets below `parent` but for the tool-bar row of step 3, follow
// `enabled` as subtrees: the controls inside them (such as an image editor's buttons) keep their own
// state and are usable again exactly when they were before.
void CalibrationEditor::setEnabledBesideToolbar(QWidget* parent, bool enabled)
{
    // A widget that contains the tool-bar row is entered but not switched itself, as disabling it
    // would disable the row too. If the parent holds A and B and the row sits in A, B is switched
    // as a whole, while A is left alone and its other children are switched one by one.
    for (QWidget* widget : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    {
        if (widget == ui->widgetToolbarStep3)
            continue;
        if (widget->isAncestorOf(ui->widgetToolbarStep3))
            setEnabledBesideToolbar(widget, enabled);
        else
            widget->setEnabled(enabled);
    }
}

// Runs for a click in either direction. The setting goes to the tool before the training is
// requested, so that the training works with the new state, and switching off trains just as
// switching on does.
void CalibrationEditor::machineCalibToggled()
{
    const bool on = m_machineCalibToggleAction->isChecked();
    if (!m_blockSettingsToTool)
        ToolCall::guardedCall<Calibration>(*this, {m_title, kLogCategory}, "switching the machine calibration",
                                           [on](Calibration& tool) { tool.setApplyMachineCalib(on); });
    updateActionEnableState();
    enqueueTrain();
}

// ---- Refresh ---------------------------------------------------------------------------------------

void CalibrationEditor::updateUiElements()
{
    EditorLifeCycle::commit<Calibration>(*this);
    ui->stackedWidgetMain->setCurrentIndex(0);

    // The tool's values are all collected here before a widget is filled. If no object is
    // attached, or a read throws halfway, the method returns with the widgets unchanged apart from
    // the page, and no training starts.
    struct Read
    {
        int nodeState = -1;
        QString platePath;
        QString direction;
        bool applyMachine = false;
        InputWorldCoordinatesMachine world;
        ImagePtr cameraImage;
        QImage cameraQImage;
        ImagePtr machineImage;
        QImage machineQImage;
    } read;
    try
    {
        const bool attached = ToolCall::withTool<Calibration>(*this, [&read](Calibration& tool) {
            read.nodeState = tool.getState();
            read.platePath = fromUtf8(tool.teachCalibPlateDescriptionPath());
            read.direction = fromUtf8(tool.teachMachineCszDirection());
            read.applyMachine = tool.getApplyMachineCalib();
            read.world = tool.teachInputWorldCoordinatesMachine();
            read.cameraImage = tool.teachCameraImage();
            read.cameraQImage = VantixQt::VantixImageToSharedQImage(read.cameraImage);
            read.machineImage = tool.teachMachineImage();
            read.machineQImage = VantixQt::VantixImageToSharedQImage(read.machineImage);
        });
        if (!attached)
            return;
    }
    catch (...)
    {
        return;
    }

    {
        // The setters below emit the same signals as a change by the user. The flags keep these
        // from requesting trainings, resetting the markers and sending coordinates or settings
        // back to the tool. They are lowered at the end of this block, and that has to come before
        // doTrain, which returns at once while m_blockTraining is set.
        RefreshGuard::ScopedFlag training(m_blockTraining);
        RefreshGuard::ScopedFlag markers(m_blockMarkerReset);
        RefreshGuard::ScopedFlag world(m_blockWorldCoordinatesToTool);
        RefreshGuard::ScopedFlag settings(m_blockSettingsToTool);
        // State 1 enables the live grab and state 0 disables it; with other states the actions
        // stay as they are.
        if (read.nodeState == 0 || read.nodeState == 1)
        {
            for (QAction* action : m_grabLiveActions)
                action->setEnabled(read.nodeState == 1);
        }
        setTemplateImageCamera(read.cameraQImage, read.cameraImage);
        // Without the marker flag, onMachineImageChanged would take the tool's own image for a new
        // one and move the markers to their starting places.
        setTemplateImageMachine(read.machineQImage, read.machineImage);
        m_lastPlateIndex = 0;
        setSelectedCalibrationPlate(read.platePath);
        ui->cbInvertedAxes->setChecked(read.direction == QLatin1String(kFromCamera));
        // A record with valid 0 holds no coordinates entered by the user, which the form shows as
        // the automatic box being checked.
        ui->cbWorldCoordsAuto->setChecked(read.world.valid == 0);
        m_machineCalibToggleAction->setChecked(read.applyMachine);
        setWorldCoordinateShown(0, read.world.p1X);
        setWorldCoordinateShown(1, read.world.p1Y);
        setWorldCoordinateShown(2, read.world.p2X);
        setWorldCoordinateShown(3, read.world.p2Y);
        // Setting the toggle above by code does not run machineCalibToggled, so the enabled states
        // have to be brought up to date here.
        updateActionEnableState();
    }
    // Requests made before, also by the set-up of the widgets, are answered by this training.
    m_pendingTrainRequests = 0;
    doTrain();
}

// ---- Plates ----------------------------------------------------------------------------------------

void CalibrationEditor::setupPlateSelection()
{
    QtUtils::setupComboBoxPopup(ui->comboBoxSelectPlate);
    populateCalibrationPlates();
    m_lastPlateIndex = 0;
    ui->comboBoxSelectPlate->setCurrentIndex(0);
    connect(ui->comboBoxSelectPlate, QOverload<int>::of(&QComboBox::activated), this, [this] { onPlateActivated(); });
    // The print button follows the current plate however it changes.
    connect(ui->comboBoxSelectPlate, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CalibrationEditor::updatePrintPdf);
    // The index was set before the connections were made, so the print button needs this first
    // update.
    updatePrintPdf();
}

// The order of the entries is a rule other methods rely on: the placeholder at index 0, then the
// built-in plates, and the browse entry last. onPlateActivated takes index 0 to mean that no plate
// was accepted yet, and addCustomPlateItem inserts just before the last entry. Refilling drops the
// custom plates added before. Signals are blocked so that no slot sees a half-filled list.
void CalibrationEditor::populateCalibrationPlates()
{
    QComboBox* combo = ui->comboBoxSelectPlate;
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItem(QIcon(), tr("Select plate"), plateItemData(Placeholder));
    for (const CalibrationPlateEntry& entry : CalibrationPlateList::scan(fromUtf8(m_plateDirectory)))
    {
        combo->addItem(QIcon(),
                       tr("%1 %2", "built-in vcal files in combo box shown with value (%1) and unit (%2), e.g. 400 mm")
                           .arg(entry.size, entry.unit),
                       plateItemData(BuiltIn, entry.fileName));
    }
    combo->addItem(QIcon(), tr("Select custom file...", "last entry in 'Select plate' combo box"),
                   plateItemData(BrowseCustom));
}

int CalibrationEditor::currentPlateKind() const
{
    return ui->comboBoxSelectPlate->currentData().toList().value(0).toInt();
}

// Gives an empty string for the placeholder, for the browse entry and for an index outside the
// list.
QString CalibrationEditor::plateItemPath(int index) const
{
    return ui->comboBoxSelectPlate->itemData(index).toList().value(1).toString();
}

// Gives a path at which the plate can be found on its own. A bare file name such as plate.vcal is
// completed with the plate folder; a path that has a folder, as one picked in the file dialog
// does, is returned unchanged, and an empty path stays empty.
QString CalibrationEditor::currentPlateFilePath() const
{
    const QString path = plateItemPath(ui->comboBoxSelectPlate->currentIndex());
    if (!path.isEmpty() && path == QFileInfo(path).fileName())
        return QDir(fromUtf8(m_plateDirectory)).filePath(path);
    return path;
}

// Adds the plate just before the browse entry, which has to remain last, and selects it. With 5
// entries the position is 4: the new plate takes index 4 and the browse entry moves to 5. An empty
// path, as when no file was chosen, changes nothing. Selecting by code does not emit activated, so
// onPlateActivated is not entered again.
void CalibrationEditor::addCustomPlateItem(const QString& path)
{
    if (path.isEmpty())
        return;
    QComboBox* combo = ui->comboBoxSelectPlate;
    const int pos = combo->count() - 1;
    combo->insertItem(pos, QIcon(), QFileInfo(path).fileName(), plateItemData(Custom, path));
    combo->setItemData(pos, QDir::toNativeSeparators(path), Qt::ToolTipRole);
    combo->setCurrentIndex(pos);
    m_lastPlateIndex = pos;
}

// Selects the entry whose stored path equals the given one and adds a custom entry only if there
// is none. An empty name matches the placeholder, the first entry without a path, so a tool that
// has no plate shows the placeholder.
void CalibrationEditor::setSelectedCalibrationPlate(QString fileName)
{
    QComboBox* combo = ui->comboBoxSelectPlate;
    for (int i = 0; i < combo->count(); ++i)
    {
        if (plateItemPath(i) == fileName)
        {
            combo->setCurrentIndex(i);
            m_lastPlateIndex = i;
            return;
        }
    }
    addCustomPlateItem(fileName);
}

// Goes back to the entry accepted last. Since the signals are blocked, the print button does not
// hear of the change and is updated by hand.
void CalibrationEditor::restoreLastPlate()
{
    const QSignalBlocker blocker(ui->comboBoxSelectPlate);
    ui->comboBoxSelectPlate->setCurrentIndex(m_lastPlateIndex);
    updatePrintPdf();
}

// Runs when the user chooses an entry, and settles whether the choice counts before anything
// reaches the tool. m_lastPlateIndex still names the accepted entry here: if that is 2, the user
// picks 3 and answers No, the combo box returns to 2 and the tool keeps its plate.
void CalibrationEditor::onPlateActivated()
{
    const int previous = m_lastPlateIndex;
    const int index = ui->comboBoxSelectPlate->currentIndex();
    const int kind = currentPlateKind();
    if (kind == Placeholder)
    {
        restoreLastPlate();
        return;
    }
    // No question is asked for the first plate, when the previous index is 0, nor for the browse
    // entry, where no file has been chosen yet.
    if (previous != 0 && kind != BrowseCustom)
    {
        // If the tool cannot be read, this stays false and the choice proceeds without a question.
        bool taught = false;
        ToolCall::guardedCall<Calibration>(*this, {m_title, kLogCategory}, "reading the calibration",
                                           [&taught](Calibration& tool) { taught = tool.isTeached(); });
        if (taught)
        {
            const int answer = QtUtils::questionMessageBox(
                this, m_title,
                tr("You have selected a different calibration plate than the one used previously. If you proceed, the "
                   "camera will be recalibrated using the current calibration plate. Do you want to proceed and "
                   "recalibrate the camera?"));
            if (answer != QMessageBox::Yes)
            {
                restoreLastPlate();
                return;
            }
        }
    }
    calibrationPlateItemSelected(index);
}

// Takes over the chosen entry, sends its path to the tool and asks for a training. The index
// accepted before is remembered first, because both branches below may change m_lastPlateIndex and
// a failed copy has to return to it.
void CalibrationEditor::calibrationPlateItemSelected(int index)
{
    const int accepted = m_lastPlateIndex;
    if (currentPlateKind() == BrowseCustom)
    {
        // The combo box leaves the browse entry before the dialog opens, so that entry does not
        // stay selected. If no file is chosen, the former plate remains current, and the steps
        // below send its path again and request a training.
        restoreLastPlate();
        const QString path = QtUtils::getOpenFileName(
            this, tr("Open custom vantix camera calibration file", "file dialog title"), QString(),
            tr("vantix calibration files (*.vcal)", "file dialog: support extensions"));
        addCustomPlateItem(path);
    }
    else
    {
        m_lastPlateIndex = index;
    }
    updatePrintPdf();

    QString path = plateItemPath(ui->comboBoxSelectPlate->currentIndex());
    // isNativePath is false for Qt's compiled-in resources, whose paths begin with a colon. For
    // those the tool receives the path of the copied file, while the combo box entry keeps the
    // resource path.
    if (!path.isEmpty() && !QFileInfo(path).isNativePath())
    {
        path = copyOfResource(path).plate;
        if (path.isEmpty())
        {
            // The tool keeps the plate it holds, and the combo box shows that one again.
            m_lastPlateIndex = accepted;
            restoreLastPlate();
            return;
        }
    }
    if (!m_blockSettingsToTool)
    {
        const GenICam::gcstring platePath = toUtf8(path);
        ToolCall::guardedCall<Calibration>(
            *this, {m_title, kLogCategory}, "setting the calibration plate",
            [&platePath](Calibration& tool) { tool.setTeachCalibPlateDescriptionPath(platePath); });
    }
    enqueueTrain();
}

// The copies by which the tool and the document viewer can read a compiled-in plate and its document;
// without them, the user is told why and the log says it too.
CalibrationFileCopies::Copy CalibrationEditor::copyOfResource(const QString& path)
{
    const CalibrationFileCopies::Copy copy = CalibrationFileCopies::copyOf(path);
    if (copy.plate.isEmpty())
    {
        const QString text = CalibrationFileCopies::problemText(path, copy);
        // The message is rich text for the message box, so its line breaks become spaces in the
        // log. replace changes a string in place and therefore works on a copy.
        const QByteArray logged = QString(text).replace(QLatin1String("<br>"), QLatin1String(" ")).toUtf8();
        Log::createLogEntry(Log::Severity_Error, logCategory(), "CalibrationEditor %p: Could not copy %s: %s",
                            static_cast<void*>(this), path.toUtf8().constData(), logged.constData());
        QtUtils::warningMessageBoxCustom(this, m_title, text, QMessageBox::Ok, QMessageBox::Ok);
    }
    // After a failure the plate path in the returned copy is empty, so callers have to test the
    // path they need before using it.
    return copy;
}

void CalibrationEditor::updatePrintPdf()
{
    QToolButton* button = ui->tbPrintPdf;
    // The old path is removed first, so that the early returns below cannot leave the button with
    // the document of the plate chosen before.
    button->setProperty(kPrintPathProperty, QVariant());
    const int kind = currentPlateKind();
    if (kind == Placeholder || kind == BrowseCustom)
    {
        button->setEnabled(false);
        return;
    }
    // The document is expected beside the plate under the same name: plate.vcal leads to
    // plate.pdf. completeBaseName cuts only the last suffix, so plate.v2.vcal leads to
    // plate.v2.pdf.
    const QFileInfo plate(currentPlateFilePath());
    const QFileInfo document(QDir(plate.path()), plate.completeBaseName() + QStringLiteral(".pdf"));
    if (!document.exists())
    {
        button->setEnabled(false);
        button->setToolTip(tr("Printing isn't possible because the corresponding PDF file wasn't found.",
                              "one alterative tooltip for print plate button"));
        return;
    }
    button->setProperty(kPrintPathProperty, document.absoluteFilePath());
    button->setEnabled(true);
    // A file on disk is named with its full path in the tool tip; a compiled-in one only by its
    // file name, since its path means nothing to the user.
    const QString shown =
        document.isNativePath() ? QDir::toNativeSeparators(document.absoluteFilePath()) : document.fileName();
    button->setToolTip(
        tr("Print calibration plate\nFile: %1", "one alterative tooltip for print plate button").arg(shown));
}

// Opens the document found by updatePrintPdf in the program the desktop uses for it; the printing
// itself is done there. Without a stored path the click does nothing.
void CalibrationEditor::printCalibrationPlate()
{
    const QVariant property = ui->tbPrintPdf->property(kPrintPathProperty);
    if (!property.isValid())
        return;
    QString path = property.toString();
    if (!QFileInfo(path).isNativePath())
    {
        // A compiled-in document is opened from its copy, beside the copy of its plate.
        path = copyOfResource(currentPlateFilePath()).document;
        if (path.isEmpty())
            return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// ---- Training --------------------------------------------------------------------------------------

void CalibrationEditor::enqueueTrain()
{
    // Each request raises the counter and queues a zero timer; onTrainRequestDue lowers it and
    // trains only on reaching 0. After three changes in a row the counter is 3, the timers take it
    // to 2, 1 and 0, and one training starts, once the changes are all made. Requests made while
    // m_blockTraining is set are dropped, not postponed, so whoever sets the flag must start a
    // needed training itself.
    if (m_blockTraining)
        return;
    ++m_pendingTrainRequests;
    QTimer::singleShot(0, Qt::PreciseTimer, this, [this] { onTrainRequestDue(); });
}

void CalibrationEditor::onTrainRequestDue()
{
    // updateUiElements and hideEvent set the counter to 0 while timers may still be waiting; those
    // timers end here, and the counter cannot fall below 0.
    if (m_pendingTrainRequests <= 0)
        return;
    if (--m_pendingTrainRequests == 0)
        doTrain();
}

void CalibrationEditor::doTrain()
{
    if (m_blockTraining || !hasObject())
        return;
    // An earlier cancel must not carry over, or the texts of this training's success would not be
    // shown.
    m_trainingCanceled = false;
    m_trainingJobs->start<Calibration>();
}

// The flag is set besides the call to the job, so that a success which is delivered nevertheless
// does not overwrite the texts.
void CalibrationEditor::cancelTraining()
{
    m_trainingCanceled = true;
    m_trainingJobs->cancel();
}

// Only the newest training counts: an older one's result, or one that arrives after the editor was
// closed, is neither shown nor handed to the tool.
void CalibrationEditor::onTrainingResult(const TrainingOutcome& outcome)
{
    if (outcome.discarded)
        qDebug() << "result of training discarded, the editor was closed in the meantime";
    else if (outcome.superseded)
        qDebug() << "result of an older training discarded";
    else
        handleTrainingResultGui(outcome);
}

// Shows the newest training and then hands it to the tool. The error kind decides only about the
// texts: the result images are set for failed and cancelled trainings too, and an editor left
// without an image makes its step show the input image again.
void CalibrationEditor::handleTrainingResultGui(const TrainingOutcome& outcome)
{
    // A result of another type converts to null; it is then neither shown nor handed over.
    auto calibration = std::dynamic_pointer_cast<CalibrationTrainingResult>(outcome.result);
    if (!calibration)
        return;
    switch (calibration->error())
    {
    case BackgroundExecutorResult::Cancelled:
        qDebug() << "training was cancelled/interrupted";
        break;
    case BackgroundExecutorResult::FailedWithMessage:
    {
        const QString message = fromUtf8(calibration->userMessage());
        qDebug().noquote() << message;
        setErrorRichText(message);
        break;
    }
    case BackgroundExecutorResult::FailedWithoutMessage:
        setErrorRichText(tr("An unknown error occured during teaching."));
        break;
    default:
        if (outcome.cancelled || m_trainingCanceled)
            qDebug() << "result of training discarded, dialog was canceled in the meantime";
        else
            setResultRichText(calibration->getTextResultCamera(), calibration->getTextResultMachine());
        break;
    }

    const ImagePtr plane = resultImage(calibration->getImageResultPlane());
    ui->imageEditorCameraCalibResult->setImage(VantixQt::VantixImageToSharedQImage(plane), plane);
    // Setting the image emits imageChanged, on which restrictMarkersToImage gives the markers the
    // bounds of the new picture. The detected positions are therefore set only after it.
    const ImagePtr machine = resultImage(calibration->getImageResultMachine());
    ui->imageEditorMachineCalibResult->setImage(VantixQt::VantixImageToSharedQImage(machine), machine);

    const InputImageCoordinatesMachine& image = calibration->getDetectedImageCoordsMachine();
    // A column is an x value and a row a y value, so each pair is swapped against the row-first
    // order used for sending. Setting a marker this way updates the labels but does not write to
    // the tool, as only the end of a drag does that.
    if (image.valid == 1)
    {
        m_markerP1->setImageCoordinates(QPointF(image.p1Column, image.p1Row));
        m_markerP2->setImageCoordinates(QPointF(image.p2Column, image.p2Row));
        ui->imageEditorMachineCalibResult->update();
    }
    const InputWorldCoordinatesMachine& world = calibration->getDetectedWorldCoordsMachine();
    if (world.valid == 1)
    {
        // A result must not request the next training, or trainings would follow one another
        // without end. The coordinates are not sent back either: setValue does not emit
        // editingFinished, the signal that leads to sending.
        RefreshGuard::ScopedFlag blockTraining(m_blockTraining);
        setWorldCoordinateShown(0, world.p1X);
        setWorldCoordinateShown(1, world.p1Y);
        setWorldCoordinateShown(2, world.p2X);
        setWorldCoordinateShown(3, world.p2Y);
    }
    // A success the user cancelled reaches the tool as cancelled: it keeps no model it was told to drop.
    const std::shared_ptr<BackgroundExecutorResult> toolResult = outcome.toolResult();
    ToolCall::handOverTrainingResult<Calibration>(*this, {m_title, kLogCategory}, toolResult);
    // The result images may have changed which editor each step shows, and with it whether zooming
    // is possible.
    updateActionEnableState();
}

// Treats the camera and the machine step alike by running one loop over their labels. StepLabels
// refers to the two parameters by reference, which is valid because they outlive the loop. A step
// whose result table is empty hides the caption and the expand button and shows state and header
// only.
void CalibrationEditor::setResultRichText(TextResult textResultCamera, TextResult textResultMachine)
{
    struct StepLabels
    {
        const TextResult& text;
        QLabel* state;
        QLabel* header;
        QLabel* caption;
        QLabel* table;
        QWidget* expand;
    };
    for (const StepLabels& step :
         {StepLabels{textResultCamera, ui->labelCalibCameraState, ui->labelCalibCameraHeader,
                     ui->labelCalibCameraResults, ui->labelCalibCameraResultsRichText, ui->buttonExpand2b},
          StepLabels{textResultMachine, ui->labelCalibMachineState, ui->labelCalibMachineHeader,
                     ui->labelCalibMachineResults, ui->labelCalibMachineResultsRichText, ui->buttonExpand3b}})
    {
        step.state->setText(TeachStateDisplay::iconTag(step.text.state));
        step.header->setText(fromUtf8(step.text.header));
        const QString table =
            CalibrationResultText::asRichTextTable(step.text.criteria, step.text.values, step.text.quality);
        step.table->setText(table);
        step.caption->setVisible(!table.isEmpty());
        step.expand->setVisible(!table.isEmpty());
    }
}

// The same message goes to both steps, because one training covers both. The tables are cleared so
// that values of an earlier result do not stand beside the error.
void CalibrationEditor::setErrorRichText(QString errorMessageRichText)
{
    const QString icon = TeachStateDisplay::iconTag(TeachStateDisplay::SeverityError);
    for (QLabel* label : {ui->labelCalibCameraState, ui->labelCalibMachineState})
        label->setText(icon);
    for (QLabel* label : {ui->labelCalibCameraHeader, ui->labelCalibMachineHeader})
        label->setText(errorMessageRichText);
    for (QLabel* label : {ui->labelCalibCameraResultsRichText, ui->labelCalibMachineResultsRichText})
        label->clear();
}

// ---- Images and markers ----------------------------------------------------------------------------

void CalibrationEditor::setupImageEditors()
{
    ui->imageEditorCameraCalib->setPlaceholder(tr(""));
    ui->imageEditorMachineCalib->setPlaceholder(tr(""));
    for (ImageOverlayEditor* editor : {ui->imageEditorCameraCalib, ui->imageEditorCameraCalibResult,
                                       ui->imageEditorMachineCalib, ui->imageEditorMachineCalibResult})
    {
        editor->setToolbarVisible(false);
        editor->setEnableSelection(false);
    }
    // A change in an input editor goes on to the tool and requests a training. A change in a
    // result editor only selects the page to show and, in the machine step, limits the markers.
    connect(ui->imageEditorCameraCalib, &ImageOverlayEditor::imageChanged, ui->imageEditorCameraCalib,
            [this] { onCameraImageChanged(); });
    connect(ui->imageEditorMachineCalib, &ImageOverlayEditor::imageChanged, ui->imageEditorMachineCalib,
            [this] { onMachineImageChanged(); });
    connect(ui->imageEditorCameraCalibResult, &ImageOverlayEditor::imageChanged, this,
            [this] { onCameraResultImageChanged(); });
    connect(ui->imageEditorMachineCalibResult, &ImageOverlayEditor::imageChanged, this,
            [this] { onMachineResultImageChanged(); });
    connect(ui->imageEditorMachineCalibResult, &ImageOverlayEditor::imageChanged, this,
            [this] { restrictMarkersToImage(); });
    ui->stackedCamera1_2->setCurrentWidget(ui->pageCamera);
    ui->stackedMachine1_2->setCurrentWidget(ui->pageMachine);
    setupMarkers();
}

void CalibrationEditor::setupMarkers()
{
    const QPixmap crosshair =
        iconPixmap(QStringLiteral(":/calibrationeditor/resource/icons/crosshair_orange_48.svg"), 48);
    ImageOverlayWidget* host = ui->imageEditorMachineCalibResult->imageOverlayWidget();
    m_markerP1 = std::make_shared<ImageEditorOverlayImageMarker>(host);
    m_markerP2 = std::make_shared<ImageEditorOverlayImageMarker>(host);
    const QList<std::shared_ptr<ImageEditorOverlayImageMarker>> markers{m_markerP1, m_markerP2};
    // Laid out in logical pixels, at the crosshair's device pixel ratio, which a high-resolution
    // screen gives the icons.
    const qreal ratio = crosshair.devicePixelRatio();
    // For example, a crosshair of 96 device pixels at a ratio of 2 is 48 logical pixels wide. With
    // 8 added for the label the marker measures 56, and its image is created with 112 device
    // pixels.
    const QSizeF crosshairSize = QSizeF(crosshair.size()) / ratio;
    const QSizeF markerSize = crosshairSize + QSizeF(8, 8);
    for (int n = 0; n < markers.size(); ++n)
    {
        // The markers count from 0 and the icon files from 1, so the first marker loads
        // p1_orange_16.svg.
        const QPixmap label =
            iconPixmap(QStringLiteral(":/calibrationeditor/resource/icons/p%1_orange_16.svg").arg(n + 1), 16);
        QImage image((markerSize * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.drawPixmap(QPointF(0, 0), label);
        painter.drawPixmap(QPointF(8, 8), crosshair);
        painter.end();
        markers[n]->setMarkerImage(image);
        // The crosshair is drawn 8 pixels right of and below the label, so its centre is shifted
        // as well: for a width of 48 it lies at 24 + 8 = 32. Without this shift the cross would be
        // drawn beside the position it marks.
        markers[n]->setHotSpot(QPointF(crosshairSize.width() * 0.5 + 8, crosshairSize.height() * 0.5 + 8));
    }
    // Placing the markers before their signals are connected keeps this from filling the
    // coordinate labels.
    resetMarkers();
    ui->imageEditorMachineCalibResult->setMarkers({m_markerP1, m_markerP2});
    for (const auto& marker : markers)
    {
        // While a marker is being dragged only the labels follow it. The tool gets the position,
        // and a training is requested, when the drag ends.
        connect(marker.get(), &ImageEditorOverlayImageMarker::stoppedDragging, this,
                [this] { onMarkerStoppedDragging(); });
        connect(marker.get(), &ImageEditorOverlayImageMarker::imageCoordinatesChanged, this,
                &CalibrationEditor::liveUpdateInputImageCoordinatesMachine);
    }
    for (QLabel* label :
         {ui->labelP1_Row_Value, ui->labelP1_Column_Value, ui->labelP2_Row_Value, ui->labelP2_Column_Value})
        label->clear();
}

// Empties the form's placeholder texts of the results, so that nothing shows before the first result.
void CalibrationEditor::clearResultPlaceholders()
{
    for (QLabel* label : {ui->labelCalibCameraState, ui->labelCalibCameraResultsRichText, ui->labelCalibMachineState,
                          ui->labelCalibMachineResultsRichText})
        label->clear();
}

void CalibrationEditor::setupCoordinateTooltips()
{
    const QString tip = ui->labelP1->toolTip();
    // The list mixes labels and spin boxes, so its element type has to be written out; it could
    // not be deduced from the different pointers.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui->labelP1_X, ui->spinboxP1_X, ui->labelP1_Y, ui->spinboxP1_Y, ui->labelP2, ui->labelP2_X,
             ui->spinboxP2_X, ui->labelP2_Y, ui->spinboxP2_Y, ui->labelMillimeters, ui->labelMillimeters_2,
             ui->labelMillimeters_3, ui->labelMillimeters_4})
        widget->setToolTip(tip);
    connect(ui->cbWorldCoordsAuto, &QCheckBox::toggled, this, [this](bool on) { onUseAztecCoordinatesToggled(on); });
    // The form lets the boxes take -100 m to 100 m: machine positions may lie on either side of the origin.
    const std::array<QDoubleSpinBox*, 4> boxes = worldCoordinateSpinBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
    {
        // editingFinished comes with the Enter key or when the box loses the focus, not with each
        // key, so a half-typed number is not sent.
        connect(boxes[i], &QDoubleSpinBox::editingFinished, this,
                &CalibrationEditor::updated_InputWorldCoordinatesMachine);
        // A value the user changes is the value to send, no longer a clamped one.
        connect(boxes[i], QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                [this, i] { m_worldCoordinateClamped[i] = false; });
        boxes[i]->setButtonSymbols(QAbstractSpinBox::NoButtons);
    }
    // The slot this can call runs before setupToolbars has made the toggle action, which is why
    // updateEnabledWorldCoordinates tests that pointer.
    ui->cbWorldCoordsAuto->setChecked(true);
}

// The order P1 X, P1 Y, P2 X, P2 Y is shared by the indices of setWorldCoordinateShown, the arrays
// of exact values and clamped flags, and the record sent to the tool. Changing it here alone would
// mix up the coordinates.
std::array<QDoubleSpinBox*, 4> CalibrationEditor::worldCoordinateSpinBoxes() const
{
    return {ui->spinboxP1_X, ui->spinboxP1_Y, ui->spinboxP2_X, ui->spinboxP2_Y};
}

// Shows a world coordinate in millimetres. A value outside the spin box's range is kept exactly and
// sent in its place, so that the clamped value shown never reaches the tool as valid.
void CalibrationEditor::setWorldCoordinateShown(int index, double metres)
{
    QDoubleSpinBox* box = worldCoordinateSpinBoxes()[std::size_t(index)];
    const double millimetres = metres * kMillimetresPerMetre;
    box->setValue(millimetres);
    // With a range of -100000 to 100000 millimetres, 150 metres becomes 150000: the box shows
    // 100000, and 150 is kept as the value to send. Values that are not finite do not count as
    // clamped.
    const bool clamped = std::isfinite(millimetres) && (millimetres < box->minimum() || millimetres > box->maximum());
    // The flag has to be written after setValue, because the valueChanged slot that setValue
    // triggers clears it.
    m_worldCoordinateClamped[std::size_t(index)] = clamped;
    m_exactWorldCoordinates[std::size_t(index)] = metres;
}

// Finds the editor the user sees, which takes two choices: the wizard page, and within it the
// input or the result. Other pages give null, so callers have to test the pointer.
ImageOverlayEditor* CalibrationEditor::imageEditorShown() const
{
    QWidget* page = ui->stackedWidgetMain->currentWidget();
    if (page == ui->tab2)
        return ui->stackedCamera1_2->currentWidget() == ui->pageCameraResult ? ui->imageEditorCameraCalibResult
                                                                             : ui->imageEditorCameraCalib;
    if (page == ui->tab3)
        return ui->stackedMachine1_2->currentWidget() == ui->pageMachineResult ? ui->imageEditorMachineCalibResult
                                                                               : ui->imageEditorMachineCalib;
    return nullptr;
}

ImageOverlayEditor* CalibrationEditor::inputEditor(TargetImageEditor target) const
{
    switch (target)
    {
    case CameraImageEditor:
        return ui->imageEditorCameraCalib;
    case MachineImageEditor:
        return ui->imageEditorMachineCalib;
    }
    // Reached for a value that matches neither case; both callers test for null before they go on.
    return nullptr;
}

// Takes the tool's current input image as the image of the given step. The tool is not written to
// here: setting the image in the editor emits imageChanged, and the slot connected to it sends the
// image and requests the training.
void CalibrationEditor::grabLiveImage(TargetImageEditor targetImageEditor)
{
    ImageOverlayEditor* target = inputEditor(targetImageEditor);
    if (!target)
        return;
    try
    {
        ImagePtr image;
        // A missing object is turned into an exception, so that it ends like a failed read or
        // conversion: the handler below clears the target image.
        if (!ToolCall::withTool<Calibration>(*this, [&image](Calibration& tool) { image = tool.inputImage(); }))
            throw std::runtime_error("not attached");
        const QImage qimage = VantixQt::VantixImageToSharedQImage(image);
        if (targetImageEditor == CameraImageEditor)
            setTemplateImageCamera(qimage, image);
        else
            setTemplateImageMachine(qimage, image);
    }
    catch (...)
    {
        target->clearImage();
    }
}

void CalibrationEditor::selectTemplateImageFile(TargetImageEditor targetImageEditor)
{
    if (!inputEditor(targetImageEditor))
        return;
    const QString path =
        QtUtils::getOpenFileName(this, tr("Open Image", "file dialog title"), QString(),
                                 tr("Image Files (*.png *.jpg *.bmp)", "file dialog: supported extensions"));
    if (path.isNull())
        return;
    // The target step is captured by value when the file is chosen, so turning the page before the
    // image is loaded does not send it to the other step.
    m_imageFiles->start(path, [this, path, targetImageEditor](const ImagePtr& image) {
        onImageFileLoaded(path, targetImageEditor, image);
    });
}

// The warning does not end the method: the editor is set in either case, so a file that cannot be
// read does not leave the former image standing as if it were the chosen one.
void CalibrationEditor::onImageFileLoaded(const QString& path, TargetImageEditor target, ImagePtr image)
{
    if (!image.isValid() || image->isEmpty(true))
    {
        QtUtils::warningMessageBox(this, m_title,
                                   tr("Could not open the image file %1").arg(QtUtils::escapedPath(path)));
    }
    QImage qimage;
    try
    {
        qimage = VantixQt::VantixImageToSharedQImage(image);
    }
    catch (...)
    {
        // If the conversion throws, qimage is still null; clearing the pointer as well keeps the
        // picture shown and the image sent to the tool in agreement.
        image = ImagePtr();
    }
    if (target == CameraImageEditor)
        setTemplateImageCamera(qimage, image);
    else
        setTemplateImageMachine(qimage, image);
}

void CalibrationEditor::setTemplateImageCamera(QImage templateImage, ImagePtr ptrVantixImage)
{
    ui->imageEditorCameraCalib->setImage(templateImage, ptrVantixImage);
}

void CalibrationEditor::setTemplateImageMachine(QImage templateImage, ImagePtr ptrVantixImage)
{
    ui->imageEditorMachineCalib->setImage(templateImage, ptrVantixImage);
}

void CalibrationEditor::onCameraImageChanged()
{
    if (!m_blockSettingsToTool)
    {
        const ImagePtr image = ui->imageEditorCameraCalib->vantixImage();
        ToolCall::guardedCall<Calibration>(*this, {m_title, kLogCategory}, "setting the camera image",
                                           [&image](Calibration& tool) { tool.setTeachCameraImage(image); });
    }
    enqueueTrain();
}

void CalibrationEditor::onMachineImageChanged()
{
    // During a refresh the image comes from the tool itself, so neither the markers nor the tool's
    // record of them may be reset.
    if (m_blockMarkerReset)
        return;
    resetMarkers();
    if (!m_blockSettingsToTool)
    {
        // Marker positions refer to pixels of the former image, so the tool gets a
        // default-constructed record in their place before the new image is set.
        ToolCall::guardedCall<Calibration>(
            *this, {m_title, kLogCategory}, "setting the machine image",
            [](Calibration& tool) { tool.setTeachInputImageCoordinatesMachine(InputImageCoordinatesMachine()); });
        const ImagePtr image = ui->imageEditorMachineCalib->vantixImage();
        ToolCall::guardedCall<Calibration>(*this, {m_title, kLogCategory}, "setting the machine image",
                                           [&image](Calibration& tool) { tool.setTeachMachineImage(image); });
    }
    enqueueTrain();
}

void CalibrationEditor::onCameraResultImageChanged()
{
    ui->stackedCamera1_2->setCurrentWidget(ui->imageEditorCameraCalibResult->hasImage() ? ui->pageCameraResult
                                                                                        : ui->pageCamera);
}

void CalibrationEditor::onMachineResultImageChanged()
{
    ui->stackedMachine1_2->setCurrentWidget(ui->imageEditorMachineCalibResult->hasImage() ? ui->pageMachineResult
                                                                                          : ui->pageMachine);
}

// The markers are shown on the result image, so its size limits them: a picture of 1000 by 600
// gives a rectangle from (0, 0) with that width and height. Without an image an empty rectangle is
// passed.
void CalibrationEditor::restrictMarkersToImage()
{
    const QImage image = ui->imageEditorMachineCalibResult->image();
    const QRectF bounds = image.isNull() ? QRectF() : QRectF(0, 0, image.width(), image.height());
    m_markerP1->setRestrictionImageCoordinates(bounds);
    m_markerP2->setRestrictionImageCoordinates(bounds);
}

// Puts the markers side by side at half the height, at 33 and 66 percent of the width: in an image
// of 1000 by 600 they stand at (330, 300) and (660, 300). The input image is measured, because a
// changed input has no result of its own yet. Without an image both go to the origin.
void CalibrationEditor::resetMarkers()
{
    if (m_blockMarkerReset)
        return;
    const QImage image = ui->imageEditorMachineCalib->image();
    if (!image.isNull())
    {
        m_markerP1->setImageCoordinates(QPointF(0.33 * image.width(), 0.5 * image.height()));
        m_markerP2->setImageCoordinates(QPointF(0.66 * image.width(), 0.5 * image.height()));
    }
    else
    {
        m_markerP1->setImageCoordinates(QPointF(0, 0));
        m_markerP2->setImageCoordinates(QPointF(0, 0));
    }
    ui->imageEditorMachineCalibResult->update();
}

// Writes both positions to the labels with one decimal and the decimal sign of the system's
// locale; x is the column and y the row. It only displays, so it may run for each small movement
// of a marker.
void CalibrationEditor::liveUpdateInputImageCoordinatesMachine()
{
    const QLocale locale = QLocale::system();
    const QPointF p1 = m_markerP1->imageCoordinates();
    const QPointF p2 = m_markerP2->imageCoordinates();
    ui->labelP1_Row_Value->setText(locale.toString(p1.y(), 'f', 1));
    ui->labelP1_Column_Value->setText(locale.toString(p1.x(), 'f', 1));
    ui->labelP2_Row_Value->setText(locale.toString(p2.y(), 'f', 1));
    ui->labelP2_Column_Value->setText(locale.toString(p2.x(), 'f', 1));
}

void CalibrationEditor::onMarkerStoppedDragging()
{
    // Dragging a marker means positions set by hand, which the automatic mode excludes. Unchecking
    // the box first sends the world coordinates shown, then the marker positions follow; the
    // training requests of both steps are merged into one.
    ui->cbWorldCoordsAuto->setChecked(false);
    updated_InputImageCoordinatesMachine();
}

void CalibrationEditor::updated_InputImageCoordinatesMachine()
{
    const QPointF p1 = m_markerP1->imageCoordinates();
    const QPointF p2 = m_markerP2->imageCoordinates();
    // The record begins with 1 for valid and then takes row before column for each point, hence y
    // before x.
    const InputImageCoordinatesMachine record{1, p1.y(), p1.x(), p2.y(), p2.x()};
    if (!m_blockSettingsToTool)
        ToolCall::guardedCall<Calibration>(
            *this, {m_title, kLogCategory}, "setting the marker positions",
            [&record](Calibration& tool) { tool.setTeachInputImageCoordinatesMachine(record); });
    enqueueTrain();
}

void CalibrationEditor::updated_InputWorldCoordinatesMachine()
{
    if (!m_blockWorldCoordinatesToTool)
        sendWorldCoordinatesToTool();
}

// With the automatic box checked, a default-constructed record is sent in place of coordinates.
// Otherwise the boxes are converted to metres, so 250 becomes 0.25, except that a clamped entry
// sends the exact value kept by setWorldCoordinateShown.
void CalibrationEditor::sendWorldCoordinatesToTool()
{
    InputWorldCoordinatesMachine record;
    if (!ui->cbWorldCoordsAuto->isChecked())
    {
        const std::array<QDoubleSpinBox*, 4> boxes = worldCoordinateSpinBoxes();
        std::array<double, 4> metres{};
        for (std::size_t i = 0; i < boxes.size(); ++i)
            metres[i] =
                m_worldCoordinateClamped[i] ? m_exactWorldCoordinates[i] : boxes[i]->value() / kMillimetresPerMetre;
        record = {1, metres[0], metres[1], metres[2], metres[3]};
    }
    if (!m_blockSettingsToTool)
        ToolCall::guardedCall<Calibration>(
            *this, {m_title, kLogCategory}, "setting the world coordinates",
            [&record](Calibration& tool) { tool.setTeachInputWorldCoordinatesMachine(record); });
    enqueueTrain();
}

// Switching the automatic mode on also replaces the marker positions in the tool by a default
// record, so that positions set by hand do not stay in force. Switching it off puts the
// coordinates in the boxes to use.
void CalibrationEditor::onUseAztecCoordinatesToggled(bool on)
{
    if (on && !m_blockSettingsToTool)
        ToolCall::guardedCall<Calibration>(
            *this, {m_title, kLogCategory}, "setting the marker positions",
            [](Calibration& tool) { tool.setTeachInputImageCoordinatesMachine(InputImageCoordinatesMachine()); });
    // Stands before the early return, so that the boxes are enabled or disabled correctly during a
    // refresh too.
    updateEnabledWorldCoordinates();
    if (m_blockWorldCoordinatesToTool)
        return;
    // The coordinates the user puts in force are the ones shown, no longer the clamped ones.
    if (!on)
        m_worldCoordinateClamped.fill(false);
    sendWorldCoordinatesToTool();
}

// The boxes can be edited only while the machine calibration is on and the automatic mode is off.
// If the toggle action does not exist yet, they are disabled.
void CalibrationEditor::updateEnabledWorldCoordinates()
{
    const bool enabled =
        !ui->cbWorldCoordsAuto->isChecked() && m_machineCalibToggleAction && m_machineCalibToggleAction->isChecked();
    for (QDoubleSpinBox* box : worldCoordinateSpinBoxes())
        box->setEnabled(enabled);
}

// Sends the direction that belongs to the state of the box and requests a training.
// updateUiElements translates the text back by the same rule, so the two have to be changed
// together.
void CalibrationEditor::onInvertAxesToggled(bool on)
{
    const GenICam::gcstring direction = on ? kFromCamera : kToCamera;
    if (!m_blockSettingsToTool)
        ToolCall::guardedCall<Calibration>(
            *this, {m_title, kLogCategory}, "setting the axis direction",
            [&direction](Calibration& tool) { tool.setTeachMachineCszDirection(direction); });
    enqueueTrain();
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
