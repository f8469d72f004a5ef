#pragma once

#include <QQmlComponent>

namespace Vantix {
namespace DataProcessingGui {
namespace Qml {

// The QML component of an editor's "Open Settings" button; its owner is whoever asked for it.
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
