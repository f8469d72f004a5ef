#pragma once

#include <QLabel>
#include <QString>

namespace Vantix {
namespace DataProcessingGui {
namespace Core {
class HelpLink;
} // namespace Core
} // namespace DataProcessingGui
} // namespace Vantix

// The help label of an editor form: shows the "Get help" link of the editor's chapter and routes
// its requests to the enclosing editor's callHelpUrl and getHelpUrl signals.
class LabelGetHelp : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString kdqChapter READ kdqChapter WRITE setKdqChapter NOTIFY kdqChapterChanged)

public:
    explicit LabelGetHelp(QWidget* parent = nullptr);

    QString kdqChapter() const;

signals:
    void kdqChapterChanged(QString kdqChapter);

public slots:
    void setKdqChapter(QString kdqChapter);

private:
    QString m_kdqChapter;
    Vantix::DataProcessingGui::Core::HelpLink* m_helpLink = nullptr;
};
