/*
 * Adds a set or unlimited number of codes, enhanced recognition and polarity to the shared
 * data-code editor. Each handler stores its widget's value in m_settings and calls
 * setSettingsInTool, and fillCodeWidgets puts a record read from the tool back into the same
 * widgets.
 */
#include "datacodeeditorpro.h"
#include "ui_datacodeeditorpro.h"

#include "codereaderwidgets.h"
#include <vantixlumettroveeditor_base/qtutils.h>

#include <QRadioButton>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace {
using Settings = Plugin::VantixLumetTrove::DataCodeSettings;
} // namespace

DataCodeEditorPro::DataCodeEditorPro(Plugin::VantixLumetTrove::DatacodePolicy policy)
    : DataCodeEditorCommon(policy)
    , m_polarities({{2, tr("Any")}, {0, tr("Dark on Light")}, {1, tr("Light on Dark")}})
{ }

DataCodeEditorPro::~DataCodeEditorPro() = default;

void DataCodeEditorPro::setupCodeWidgets(const QString& codeName)
{
    CodeReaderWidgets::replaceCodeTypePlaceholder<QRadioButton>(this, QStringLiteral("%1"), codeName);
    setupNumCodesWidgets();
    setupEnhancedRecognition();
    setupPolarityComboBox();
}

void DataCodeEditorPro::setupNumCodesWidgets()
{
    ui->spinboxNumCodes->setToolTip(ui->rbNumCodesSet->toolTip());
    CodeReaderWidgets::setupUnlimitedChoice(this, ui->rbNumCodesSet, ui->rbNumCodesUnlimited, ui->spinboxNumCodes,
                                            m_settings.numCodes, m_settings.numCodesUnlimited, m_updatingFromTool,
                                            [this] { setSettingsInTool(); });
    // The range goes first because setValue clamps to it: with a maximum of 50, a default of 60
    // would end up as 50. Both run before the handler below is connected, so it does not see the
    // starting value.
    ui->spinboxNumCodes->setRange(1, m_settings.policy.maxNumCodes);
    ui->spinboxNumCodes->setValue(m_settings.policy.defaultNumCodes);
    connect(ui->spinboxNumCodes, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int value) {
        m_settings.numCodes = value;
        setSettingsInTool();
    });
}

void DataCodeEditorPro::setupEnhancedRecognition()
{
    connect(ui->cbEnhanced, &QCheckBox::toggled, this, [this](bool checked) {
        m_settings.recognitionMode = checked ? 1 : 0;
        setSettingsInTool();
    });
    // The handler is already connected, so if this call changes the box, it also stores the mode
    // and calls setSettingsInTool.
    ui->cbEnhanced->setChecked(Settings::sm_defaultRecognitionMode == 1);
}

void DataCodeEditorPro::setupPolarityComboBox()
{
    // The number in each pair is stored, not the row: Dark on Light is second in the list but
    // gives 0.
    QtUtils::setupComboBox(ui->cbPolarity, m_polarities, [this](int polarity) {
        m_settings.polarity = polarity;
        setSettingsInTool();
    });
    selectPolarity(Settings::sm_defaultPolarity);
}

void DataCodeEditorPro::selectPolarity(int polarity)
{
    QtUtils::selectComboBoxItem(ui->cbPolarity, polarity);
}

void DataCodeEditorPro::fillCodeWidgets(const Settings& read)
{
    ui->spinboxNumCodes->setValue(read.numCodes);
    ui->spinboxNumCodes->setEnabled(!read.numCodesUnlimited);
    (read.numCodesUnlimited ? ui->rbNumCodesUnlimited : ui->rbNumCodesSet)->setChecked(true);
    // Only mode 1 shows as checked; any other value shows as clear.
    ui->cbEnhanced->setChecked(read.recognitionMode == 1);
    selectPolarity(read.polarity);
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
