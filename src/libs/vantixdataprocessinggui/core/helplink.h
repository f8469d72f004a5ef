#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLabel;
class QPoint;

namespace Vantix {
namespace DataProcessingGui {
namespace Core {
// Turns a QLabel into a "Get help" link for one documentation chapter. The link knows no
// addresses: it asks for them through its signals.
class HelpLink : public QObject
{
    Q_OBJECT

public:
    HelpLink(QString chapterName, QLabel* label, QObject* parent);
    ~HelpLink() override;

    QString getHyperLinkStyle() const;
    void updateHyperLink();

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void callHelpLink(QString const& chapterName);
    void getHelpLink(QString const& chapterName, QString& url);

public slots:
    void onHelpLinkActivated(QString const& link);
    void onHelpLinkCopyActionTriggered(bool checked);
    void showMenu(QPoint const& pos);

private:
    class Private;
    std::unique_ptr<Private> const d;
};
} // namespace Core
} // namespace DataProcessingGui
} // namespace Vantix
