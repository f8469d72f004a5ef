#pragma once

#include "datacodeeditorcommon.h"

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <QList>
#include <QPair>
#include <QString>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace Ui {
class DataCodeEditorPro;
} // namespace Ui

// Common base of the pro Data Matrix and QR code editors: a bounded or unlimited number of codes,
// enhanced recognition, the code polarity and a time-out. The subclass names the code type that
// the texts show, the title and the help chapter.
class DataCodeEditorPro : public DataCodeEditorCommon<Ui::DataCodeEditorPro>
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(DataCodeEditorPro)

public:
    ~DataCodeEditorPro() override;

protected:
    explicit DataCodeEditorPro(Plugin::VantixLumetTrove::DatacodePolicy policy);

    void setupCodeWidgets(const QString& codeName) override;
    void fillCodeWidgets(const Plugin::VantixLumetTrove::DataCodeSettings& read) override;
    void selectPolarity(int polarity);

private:
    void setupNumCodesWidgets();
    void setupEnhancedRecognition();
    void setupPolarityComboBox();

    QList<QPair<int, QString>> m_polarities;
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
