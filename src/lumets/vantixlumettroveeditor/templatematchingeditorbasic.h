#pragma once

#include "matchingeditorbase.h"

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <vector>

namespace Plugin {
namespace VantixLumetTroveCompanion {

// Editor of the basic template matching; until its settings are built it shows the common frame only.
class TemplateMatchingEditorBasic : public MatchingEditorBase
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(TemplateMatchingEditorBasic)

public:
    TemplateMatchingEditorBasic();
    ~TemplateMatchingEditorBasic() override;

    std::vector<Vantix::DataProcessing::Utils::TypeInfo> getSupportedTypes() const override;
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
