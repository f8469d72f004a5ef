#pragma once

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixlumettrove/datacodesettings.h>
#include <vantixlumettroveeditor_base/initqttranslation.h>

#include <QByteArray>
#include <QString>

#include <memory>

class QHideEvent;
class QShowEvent;

namespace Plugin {
namespace VantixLumetTroveCompanion {

// What the Basic and the Pro data-code editor bases share, each over its own form: the copy of the
// tool's settings record with its guard, the time-out widgets, the life cycle, and the tool calls on
// the tool converted to DataCodeBase. The edition adds the widgets of the number of codes (and more)
// through setupCodeWidgets and fillCodeWidgets.
template <class Form>
class DataCodeEditorCommon
    : public Vantix::DataProcessingGui::Core::EditorWidgetBase
    , public InitQtTranslation
{
public:
    ~DataCodeEditorCommon() override;

    void setObject(std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object) override;
    void resetObject() override;

protected:
    explicit DataCodeEditorCommon(Plugin::VantixLumetTrove::DatacodePolicy policy);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // Sends the record to the tool unless a refresh is filling the widgets; every handler pushes
    // through here, also the unlimited choice, enhanced recognition and polarity.
    virtual void setSettingsInTool();
    virtual void getSettingsFromTool();
    // Commits the tool's pending settings; false when the tool failed.
    virtual bool applyInTool();

    // The edition's widgets: set up once the code type's name stands in the labels, and filled from
    // the record a refresh read, with the guard set.
    virtual void setupCodeWidgets(const QString& codeName) = 0;
    virtual void fillCodeWidgets(const Plugin::VantixLumetTrove::DataCodeSettings& read) = 0;

    // The rest of construction, run by the subclass once its title is set: the code type's name in
    // place of "%1", the widgets, the help chapter and the first refresh.
    void finishSetup(const QString& codeName, const QString& helpChapter);
    void setHelpChapter(const QString& chapter);
    void updateUiElements();

    Plugin::VantixLumetTrove::DataCodeSettings m_settings;
    Form* ui;
    bool m_updatingFromTool;

private:
    void setupTimeoutWidgets();
    void updateToTool_TimeoutSecs();
    void onOkClicked();
    void onCancelClicked();
    QByteArray logCategory() const;
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
