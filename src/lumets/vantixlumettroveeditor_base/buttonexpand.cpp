/*
 * Ties the visibility of a set of widgets to the checked state of a tool button. The toggled
 * signal is the path for all of it: a click or setIsExpanded changes the state, and
 * setVisibleControlledWidgets then shows or hides both lists. The group matched by property is
 * searched once, at the first toggle, so widgets that join it later are not found.
 */
#include "buttonexpand.h"

#include <QVariant>

static void initButtonExpandBundle()
{
    Q_INIT_RESOURCE(button_expand);
}

ButtonExpand::ButtonExpand(QWidget* parent)
    : QToolButton(parent)
{
    initButtonExpandBundle();
    setCheckable(true);
    setChecked(true);
    // Connected after setChecked(true), so that the initial state does not start the group search
    // while the button is being built.
    connect(this, &QToolButton::toggled, this, &ButtonExpand::setVisibleControlledWidgets);

    m_icon.addFile(QStringLiteral(":/button_expand/icons/arrowdown_black_10.svg"), QSize(), QIcon::Normal, QIcon::Off);
    m_icon.addFile(QStringLiteral(":/button_expand/icons/arrowup_black_10.svg"), QSize(), QIcon::Normal, QIcon::On);
    setIcon(m_icon);
    setIconSize(QSize(10, 10));
}

void ButtonExpand::setControlledWidgets(QList<QWidget*> controlledWidgets)
{
    // The current state is not applied here: the new widgets follow from the next toggle on.
    m_controlledWidgets = std::move(controlledWidgets);
    for (QWidget* widget : qAsConst(m_controlledWidgets))
        forgetWhenDestroyed(widget);
}

void ButtonExpand::addControlledWidget(QWidget* w)
{
    m_controlledWidgets.append(w);
    forgetWhenDestroyed(w);
}

void ButtonExpand::forgetWhenDestroyed(QWidget* widget)
{
    if (!widget)
        return;
    // The lists hold plain pointers: a widget that dies before the button leaves both.
    connect(widget, &QObject::destroyed, this, [this](QObject* object) {
        // destroyed is emitted by the QObject destructor, when the QWidget part is gone, so the
        // pointer is only compared.
        m_controlledWidgets.removeAll(static_cast<QWidget*>(object));
        m_groupWidgets.removeAll(static_cast<QWidget*>(object));
    });
}

void ButtonExpand::setIsExpanded(bool checked)
{
    // Setting the state the button already has emits no toggled and leaves the widgets as they
    // are.
    setChecked(checked);
}

void ButtonExpand::setVisibleControlledWidgets(bool checked)
{
    if (!m_groupCollected)
    {
        const QString target = property("targetGroupName").toString();
        if (QWidget* parent = parentWidget())
        {
            const QList<QWidget*> candidates = parent->findChildren<QWidget*>();
            for (QWidget* candidate : candidates)
            {
                if (candidate == this)
                    continue;
                // The validity test keeps out widgets without groupName: their empty text would
                // match a button that has no targetGroupName.
                const QVariant group = candidate->property("groupName");
                if (group.isValid() && group.toString() == target)
                {
                    m_groupWidgets.append(candidate);
                    forgetWhenDestroyed(candidate);
                }
            }
        }
        m_groupCollected = true;
    }
    for (QWidget* widget : qAsConst(m_controlledWidgets))
    {
        if (widget)
            widget->setVisible(checked);
    }
    for (QWidget* widget : qAsConst(m_groupWidgets))
        widget->setVisible(checked);
}
