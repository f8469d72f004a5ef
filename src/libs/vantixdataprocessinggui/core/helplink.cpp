#include "helplink.h"

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QUrl>

namespace Vantix {
namespace DataProcessingGui {
namespace Core {
class HelpLink::Private
{
public:
    QString m_chapterName;
    QString m_linkText;
    bool m_pressed = false;
    // The label as an object for the liveness check (it may be half destroyed when this link, its
    // child, goes), and as a label for use while it lives.
    QPointer<QObject> m_labelObject;
    QLabel* m_labelWidget = nullptr;
    // A child of the label; it goes with this link, so that a label given a new link keeps one menu.
    QPointer<QMenu> m_menu;

    QLabel* label() const { return m_labelObject ? m_labelWidget : nullptr; }
};

HelpLink::HelpLink(QString chapterName, QLabel* label, QObject* parent)
    : QObject(parent)
    , d(new Private)
{
    d->m_chapterName = std::move(chapterName);
    d->m_labelObject = label;
    d->m_labelWidget = label;
    if (!label)
        return;

    updateHyperLink();
    label->setOpenExternalLinks(false);
    label->setContextMenuPolicy(Qt::CustomContextMenu);
    label->installEventFilter(this);

    d->m_menu = new QMenu(label);
    QAction* copyAction = d->m_menu->addAction(tr("Copy Link Location"));

    connect(label, &QLabel::customContextMenuRequested, this, &HelpLink::showMenu);
    connect(label, &QLabel::linkActivated, this, &HelpLink::onHelpLinkActivated);
    connect(copyAction, &QAction::triggered, this, &HelpLink::onHelpLinkCopyActionTriggered);
}

HelpLink::~HelpLink()
{
    delete d->m_menu.data();
}

QString HelpLink::getHyperLinkStyle() const
{
    if (QLabel* label = d->label(); label && !label->isEnabled())
        return QStringLiteral("text-decoration: underline; color:#999999;");
    if (d->m_pressed)
        return QStringLiteral("text-decoration: underline; color:#666666;");
    return QStringLiteral("text-decoration: underline; color:#00457C;");
}

void HelpLink::updateHyperLink()
{
    QLabel* label = d->label();
    if (!label)
        return;
    // The chapter id is percent-encoded, so that no character of it can end the attribute or the tag.
    d->m_linkText = QStringLiteral("<a href=\"%1\"><span style=\"%2\">Get help</span></a>")
                        .arg(QString::fromLatin1(QUrl::toPercentEncoding(d->m_chapterName)), getHyperLinkStyle());
    label->setText(d->m_linkText);
}

bool HelpLink::eventFilter(QObject* watched, QEvent* event)
{
    if (watched && watched == d->m_labelObject.data())
    {
        switch (event->type())
        {
        case QEvent::EnabledChange:
            updateHyperLink();
            break;
        case QEvent::MouseButtonPress:
            d->m_pressed = true;
            updateHyperLink();
            break;
        case QEvent::MouseButtonRelease:
            d->m_pressed = false;
            updateHyperLink();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void HelpLink::onHelpLinkActivated(QString const& link)
{
    Q_UNUSED(link)
    emit callHelpLink(d->m_chapterName);
}

void HelpLink::onHelpLinkCopyActionTriggered(bool checked)
{
    Q_UNUSED(checked)
    QString url;
    emit getHelpLink(d->m_chapterName, url);
    if (url.isEmpty())
        return;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(url);
}

void HelpLink::showMenu(QPoint const& pos)
{
    Q_UNUSED(pos)
    if (d->m_menu)
        d->m_menu->exec(QCursor::pos());
}
} // namespace Core
} // namespace DataProcessingGui
} // namespace Vantix
