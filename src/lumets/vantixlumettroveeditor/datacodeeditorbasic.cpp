#include "datacodeeditorbasic.h"

namespace Plugin {
namespace VantixLumetTroveCompanion {

DataCodeEditorBasic::DataCodeEditorBasic() = default;

DataCodeEditorBasic::~DataCodeEditorBasic() = default;

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
