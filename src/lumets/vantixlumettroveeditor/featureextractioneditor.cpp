/*
 * Lets the user choose by check box which region features the tool computes. A toggled box sends
 * its one feature to the tool at once, and OK applies the settings before the dialog closes. In
 * the other direction updateUiElements commits, reads the tool's selection and state, and rewrites
 * the boxes with m_updatingFromTool set, so that their handlers do not write back. One map from
 * feature to check box drives connecting, refreshing and the tool tips.
 */
#include "featureextractioneditor.h"
#include "ui_featureextractioneditor.h"

#include <vantixlumettroveeditor_base/editorlifecycle.h>
#include <vantixlumettroveeditor_base/refreshguard.h>
#include <vantixlumettroveeditor_base/vantixlumettrovecompanionbase.h>

#include <vantixlumettrove/featureextraction.h>

#include <QCheckBox>
#include <QHideEvent>
#include <QShowEvent>

#include <set>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace {
using Plugin::VantixLumetTrove::FeatureExtraction;
constexpr const char* kLogCategory = "vantix.dataprocessing.lumet.FeatureExtractionEditor";
constexpr const char* kToolTipBackup = "ttb";
} // namespace

FeatureExtractionEditor::FeatureExtractionEditor()
    : m_updatingFromTool(false)
    , ui(new Ui::FeatureExtractionEditor)
    , m_title(tr("Region Feature Extraction", "title of this tool as used in message boxes"))
{
    ui->setupUi(this);
    EditorWidgetBase::setWindowTitle(m_title);
    VantixLumetTroveCompanionBase::setStyle(this);
    VantixLumetTroveCompanionBase::setupEditorWidgetBackground(this);

    connect(ui->pushButtonOk, &QPushButton::clicked, this, &FeatureExtractionEditor::onOkClicked);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &FeatureExtractionEditor::onCancelClicked);

    connectFeatureCheckBoxes();
    // Must follow setupUi, which sets the original tool tips, and precede the first refresh, which
    // already reads the backup.
    backupCheckBoxToolTips();
    updateUiElements();
    ui->labelGetHelp->setKdqChapter(tr("<chaptername>", "set the KDQ mapid as 'translation' here"));
}

FeatureExtractionEditor::~FeatureExtractionEditor()
{
    // Comes first because ui is still needed by handlers that a focus change could trigger.
    // Deleting ui frees only the struct of pointers; the widgets go later, with their parent.
    EditorLifeCycle::silenceForDestruction(this);
    delete ui;
}

std::vector<Vantix::DataProcessing::Utils::TypeInfo> FeatureExtractionEditor::getSupportedTypes() const
{
    return {Vantix::DataProcessing::Utils::TypeInfo::getByName("Plugin::VantixLumetTrove::FeatureExtraction", true)};
}

void FeatureExtractionEditor::setObject(std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object)
{
    EditorLifeCycle::attachObject(*this, ui->mainLayout, std::move(object), [this] { updateUiElements(); });
}

void FeatureExtractionEditor::resetObject()
{
    EditorLifeCycle::detachObject(*this, ui->mainLayout);
}

void FeatureExtractionEditor::showEvent(QShowEvent* event)
{
    EditorWidgetBase::showEvent(event);
    EditorLifeCycle::refreshOnShow(*this, event, {m_title, kLogCategory}, [this] { updateUiElements(); });
}

void FeatureExtractionEditor::hideEvent(QHideEvent* event)
{
    EditorWidgetBase::hideEvent(event);
    EditorLifeCycle::revertOnHide<FeatureExtraction>(*this, event, {m_title, kLogCategory});
}

void FeatureExtractionEditor::onOkClicked()
{
    // When applying fails the dialog stays open, so the user can correct the settings or cancel.
    if (EditorLifeCycle::applyOnOk<FeatureExtraction>(*this, {m_title, kLogCategory}))
        emit closeDialog(1);
}

void FeatureExtractionEditor::onCancelClicked()
{
    // The tool is not touched here; the revert is requested in hideEvent.
    emit closeDialog(0);
}

// A new feature needs only an entry here to be connected, refreshed and given its tool tip
// handling. The keys are enum values held as int, which the users of the map cast back.
QMap<int, QCheckBox*> FeatureExtractionEditor::getFeatureCheckBoxes() const
{
    return {
        {FeatureExtraction::Area, ui->checkBoxArea},
        {FeatureExtraction::CenterOfGravity, ui->checkBoxCenterOfGravity},
        {FeatureExtraction::OrientedBoundingBox, ui->checkBoxOrientedBox},
        {FeatureExtraction::AxisAlignedBoundingBox, ui->checkBoxAlignedBox},
        {FeatureExtraction::Roundness, ui->checkBoxRoundness},
        {FeatureExtraction::Rectangularity, ui->checkBoxRectangularity},
    };
}

void FeatureExtractionEditor::connectFeatureCheckBoxes()
{
    // Kept in a variable because cbegin and cend must come from the same map; each call builds a
    // new one.
    const auto boxes = getFeatureCheckBoxes();
    for (auto it = boxes.cbegin(); it != boxes.cend(); ++it)
    {
        const auto feature = static_cast<FeatureExtraction::RegionFeature>(it.key());
        connect(it.value(), &QCheckBox::toggled, this, [this, feature](bool on) {
            // toggled also fires when setChecked changes a box from code, so without this test a
            // refresh would send its own changes to the tool.
            if (m_updatingFromTool)
                return;
            ToolCall::guardedCall<FeatureExtraction>(
                *this, {m_title, kLogCategory}, "selecting a feature",
                [feature, on](FeatureExtraction& tool) { tool.toggleFeature(feature, on); });
        });
    }
}

void FeatureExtractionEditor::backupCheckBoxToolTips()
{
    for (QCheckBox* box : getFeatureCheckBoxes())
        box->setProperty(kToolTipBackup, box->toolTip());
}

void FeatureExtractionEditor::restoreCheckBoxToolTips()
{
    // A box without a backup would get an empty tool tip, as a missing property converts to an
    // empty string.
    for (QCheckBox* box : getFeatureCheckBoxes())
        box->setToolTip(box->property(kToolTipBackup).toString());
}

void FeatureExtractionEditor::updateUiElements()
{
    // Commits before reading, so a refresh is not neutral: do not call it where pending edits must
    // stay revertible.
    EditorLifeCycle::commit<FeatureExtraction>(*this);

    const auto boxes = getFeatureCheckBoxes();
    {
        RefreshGuard::ScopedFlag updating(m_updatingFromTool);
        // Clears the old selection first, so that if the read below throws, the boxes do not go on
        // showing it.
        for (QCheckBox* box : boxes)
            box->setChecked(false);
    }

    std::set<FeatureExtraction::RegionFeature> selected;
    // These defaults stand when no tool is attached: the boxes end up unchecked and enabled, with
    // their own tool tips.
    bool unlocked = true;
    ToolCall::withTool<FeatureExtraction>(*this, [&](FeatureExtraction& tool) {
        // State 1 locks the boxes. With Area and Roundness selected in that state, those two are
        // shown checked, and all six are disabled and get the locked tool tip.
        unlocked = tool.getState() != 1;
        selected = tool.featuresSelected();
    });

    {
        RefreshGuard::ScopedFlag updating(m_updatingFromTool);
        for (auto it = boxes.cbegin(); it != boxes.cend(); ++it)
        {
            it.value()->setChecked(selected.count(static_cast<FeatureExtraction::RegionFeature>(it.key())) != 0);
            it.value()->setEnabled(unlocked);
        }
    }

    if (unlocked)
    {
        restoreCheckBoxToolTips();
    }
    else
    {
        const QString lockedToolTip = tr("These settings cannot be modified while the graph is running.",
                                         "this is the tooltip used while the checkboxes are disabled");
        for (QCheckBox* box : boxes)
            box->setToolTip(lockedToolTip);
    }
}
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
