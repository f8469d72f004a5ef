#pragma once

#include <QString>

namespace Vantix {
namespace DataProcessingGui {
namespace Core {
class EditorWidgetBase;
}
} // namespace DataProcessingGui
} // namespace Vantix

namespace Plugin {
namespace VantixLumetTroveCompanion {

// Builds the frame every editor form has: `mainLayout` with the help label `labelGetHelp` and the
// buttons `pushButtonOk` (default, closes with 1) and `pushButtonCancel` (closes with 0). The help
// label asks for the chapter's address whenever the editor is shown and requests the chapter when
// its link is clicked.
void setupPlaceholderFrame(Vantix::DataProcessingGui::Core::EditorWidgetBase* editor, const QString& objectName,
                           const QString& chapterName);

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
