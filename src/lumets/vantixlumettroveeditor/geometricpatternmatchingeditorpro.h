/*
 * Declares a matching editor on the same base class as the basic one, but tied to a different tool
 * type.
 */
#pragma once

#include "matchingeditor_base/matchingeditorbase.h"

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <vector>

namespace Plugin {
namespace VantixLumetTroveCompanion {

// Editor of the pro geometric pattern matching tool.
class GeometricPatternMatchingEditorPro : public MatchingEditorBase
{
    Q_OBJECT
    VANTIX_OBJECT_PROTOCOL(GeometricPatternMatchingEditorPro)

public:
    GeometricPatternMatchingEditorPro();
    ~GeometricPatternMatchingEditorPro() override;

    // Returned by value: the caller gets its own list, which it may keep or change.
    std::vector<Vantix::DataProcessing::Utils::TypeInfo> getSupportedTypes() const override;
    QString getToolTitle() const override;

private:
    QString m_title;
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
