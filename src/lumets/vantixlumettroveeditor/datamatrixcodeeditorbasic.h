#pragma once

#include "datacodeeditorbasic.h"

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <vector>

namespace Plugin {
namespace VantixLumetTroveCompanion {

// Editor of the basic Data Matrix code reader; until its settings are built it shows the common frame only.
class DataMatrixCodeEditorBasic : public DataCodeEditorBasic
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(DataMatrixCodeEditorBasic)

public:
    DataMatrixCodeEditorBasic();
    ~DataMatrixCodeEditorBasic() override;

    std::vector<Vantix::DataProcessing::Utils::TypeInfo> getSupportedTypes() const override;
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
