#pragma once

#include <QIcon>
#include <QList>
#include <QToolButton>

// A checkable arrow button that shows (checked, expanded) or hides a group of widgets: those given in
// code and those below its parent whose property "groupName" equals its own "targetGroupName".
class ButtonExpand : public QToolButton
{
    Q_OBJECT

public:
    explicit ButtonExpand(QWidget* parent = nullptr);

public slots:
    void setControlledWidgets(QList<QWidget*> controlledWidgets);
    void addControlledWidget(QWidget* w);
    void setIsExpanded(bool checked);

private slots:
    void setVisibleControlledWidgets(bool checked);

private:
    void forgetWhenDestroyed(QWidget* widget);

    QList<QWidget*> m_controlledWidgets;
    bool m_groupCollected = false;
    QList<QWidget*> m_groupWidgets;
    QIcon m_icon;
};
