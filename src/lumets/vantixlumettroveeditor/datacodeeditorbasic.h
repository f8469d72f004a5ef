#pragma once

#include "datacodeeditorcommon.h"

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <QString>

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace Ui {
class DataCodeEditorBasic;
} // namespace Ui

// Common base of the basic Data Matrix and QR code editors: up to three codes and a time-out. The
// subclass names the code type that the texts show, the title and the help chapter.
class DataCodeEditorBasic : public DataCodeEditorCommon<Ui::DataCodeEditorBasic>
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(DataCodeEditorBasic)

public:
    ~DataCodeEditorBasic() override;

protected:
    explicit DataCodeEditorBasic(Plugin::VantixLumetTrove::DatacodePolicy policy);

    void setupCodeWidgets(const QString& codeName) override;
    void fillCodeWidgets(const Plugin::VantixLumetTrove::DataCodeSettings& read) override;
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
