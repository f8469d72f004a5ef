#pragma once

#include "matchingeditorbase.h"

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <vector>

namespace Plugin {
namespace VantixLumetTroveCompanion {

// Editor of the basic geometric pattern matching; until its settings are built it shows the common frame only.
class GeometricPatternMatchingEditorBasic : public MatchingEditorBase
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(GeometricPatternMatchingEditorBasic)

public:
    GeometricPatternMatchingEditorBasic();
    ~GeometricPatternMatchingEditorBasic() override;

    std::vector<Vantix::DataProcessing::Utils::TypeInfo> getSupportedTypes() const override;
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
