/*
 * Defines the constructor and destructor of the editors' common base, both defaulted.
 */
#include "matchingeditorbase.h"

namespace Plugin {
namespace VantixLumetTroveCompanion {

MatchingEditorBase::MatchingEditorBase() = default;

MatchingEditorBase::~MatchingEditorBase() = default;

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
