/*
 * Declares the thin subclass that adapts the common matching editor to the basic tool: it adds the
 * supported type and a title, and leaves the rest to its base.
 */
#pragma once

#include "matchingeditor_base/matchingeditorbase.h"

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <vector>

namespace Plugin {
namespace VantixLumetTroveCompanion {

// Editor of the basic geometric pattern matching tool.
class GeometricPatternMatchingEditorBasic : public MatchingEditorBase
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(GeometricPatternMatchingEditorBasic)

public:
    GeometricPatternMatchingEditorBasic();
    ~GeometricPatternMatchingEditorBasic() override;

    std::vector<Vantix::DataProcessing::Utils::TypeInfo> getSupportedTypes() const override;
    QString getToolTitle() const override;

private:
    // Set in the constructor and returned by getToolTitle.
    QString m_title;
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
