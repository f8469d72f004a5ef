#include "datacodeeditorpro.h"

namespace Plugin {
namespace VantixLumetTroveCompanion {

DataCodeEditorPro::DataCodeEditorPro() = default;

DataCodeEditorPro::~DataCodeEditorPro() = default;

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
