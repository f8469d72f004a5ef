#pragma once

#include <QString>

class QWidget;

// The look every editor applies to itself: the compiled-in style sheet and the window background.
namespace Plugin {
namespace VantixLumetTroveCompanionBase {
// Solid RGB(242, 242, 242) window background, auto-fill on, property "editorWidget" = "true".
void setupEditorWidgetBackground(QWidget* widget);
// The whole text of a style file; empty (with a warning) when it cannot be read.
QString loadStyleSheet(const QString& path);
// Applies the compiled-in style sheet ":/style/vantix.qss", read once per process. Spin boxes below the
// widget keep their own minimum widths each time the sheet polishes them, so that a layout short of room
// still leaves room for their values.
void setStyle(QWidget* widget);
} // namespace VantixLumetTroveCompanionBase
} // namespace Plugin
