// The framework's QML headers, as a QML host includes them.

#include <vantixdataprocessinggui/qml/dpimagesource.h>
#include <vantixdataprocessinggui/qml/editorqmlcomponent.h>
