#pragma once

#include "datacodeeditorpro.h"

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <vector>

namespace Plugin {
namespace VantixLumetTroveCompanion {

// Editor of the pro Data Matrix code reader; until its settings are built it shows the common frame only.
class DataMatrixCodeEditorPro : public DataCodeEditorPro
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(DataMatrixCodeEditorPro)

public:
    DataMatrixCodeEditorPro();
    ~DataMatrixCodeEditorPro() override;

    std::vector<Vantix::DataProcessing::Utils::TypeInfo> getSupportedTypes() const override;
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
