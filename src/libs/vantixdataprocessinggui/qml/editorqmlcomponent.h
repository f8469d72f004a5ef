#pragma once

#include <QQmlComponent>

namespace Vantix {
namespace DataProcessingGui {
namespace Qml {

// What EditorFactory::getQmlComponent returns: a QML component whose item holds the "Open Settings" button
// of one node's editor, which runs the editor's dialog by its name when clicked. Its owner is whoever
// asked for it; it may outlive that dialog (the button then finds none, or a later one of that name).
class EditorQmlComponent : public QQmlComponent
{
    Q_OBJECT

public:
    EditorQmlComponent(QQmlEngine* engine, QObject* parent);
    explicit EditorQmlComponent(QObject* parent);
    ~EditorQmlComponent() override;
};

} // namespace Qml
} // namespace DataProcessingGui
} // namespace Vantix
