/*
 * Adds nothing to QQmlComponent but its own type: the constructors pass engine and parent on, and
 * the creator sets the QML text.
 */
#include <vantixdataprocessinggui/qml/editorqmlcomponent.h>

namespace Vantix {
namespace DataProcessingGui {
namespace Qml {

EditorQmlComponent::EditorQmlComponent(QQmlEngine* engine, QObject* parent)
    : QQmlComponent(engine, parent)
{ }

EditorQmlComponent::EditorQmlComponent(QObject* parent)
    : QQmlComponent(parent)
{ }

EditorQmlComponent::~EditorQmlComponent() = default;

} // namespace Qml
} // namespace DataProcessingGui
} // namespace Vantix
