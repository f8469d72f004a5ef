#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QMessageBox;
class QWidget;

namespace Plugin {
namespace VantixLumetTroveCompanion {

// The warning box of one editor about its failing tool: at most one is open at a time; failures that
// come while it is due or open fold into it, which then shows the latest reason and how many more
// there were. It lives as a child of the editor and goes with it.
class ToolFailureReport : public QObject
{
    Q_OBJECT

public:
    // The editor's report, made at its first failure.
    static ToolFailureReport* of(QWidget* editor);

    // A failure with its text: shown from the event loop, so that the failing handler, which may run
    // inside a show or hide of the dialog, ends first.
    void add(const QString& title, const QString& text);

private:
    explicit ToolFailureReport(QWidget* editor);

    void show();
    QWidget* editor() const;
    QString furtherText() const;
    void updateBox();

    QPointer<QMessageBox> m_box;
    bool m_due = false;
    int m_further = 0;
    QString m_title;
    QString m_text;
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
