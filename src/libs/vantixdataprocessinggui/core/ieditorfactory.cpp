/*
 * Defines the destructors of both factory interfaces out of line, giving their vtables a single
 * home under the Itanium ABI.
 */
#include <vantixdataprocessinggui/core/ieditorfactory.h>
#include <vantixdataprocessinggui/core/ieditorwidgetfactory.h>

namespace Vantix {
namespace DataProcessingGui {
namespace Core {

IEditorFactory::~IEditorFactory() = default;
IEditorWidgetFactory::~IEditorWidgetFactory() = default;

} // namespace Core
} // namespace DataProcessingGui
} // namespace Vantix
