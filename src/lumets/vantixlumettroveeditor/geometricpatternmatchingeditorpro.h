#pragma once

#include "matchingeditorbase.h"

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <vector>

namespace Plugin {
namespace VantixLumetTroveCompanion {

// Editor of the pro geometric pattern matching; until its settings are built it shows the common frame only.
class GeometricPatternMatchingEditorPro : public MatchingEditorBase
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(GeometricPatternMatchingEditorPro)

public:
    GeometricPatternMatchingEditorPro();
    ~GeometricPatternMatchingEditorPro() override;

    std::vector<Vantix::DataProcessing::Utils::TypeInfo> getSupportedTypes() const override;
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
