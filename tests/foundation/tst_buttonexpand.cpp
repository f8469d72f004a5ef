/*
 * Checks that an expand button hides and shows the widgets of its group, matched by their
 * groupName property, along with widgets handed to it in code. The two tests that toggle it set
 * the properties on a form first, because the first toggle settles who belongs to the group.
 */
#include <vantixlumettroveeditor_base/buttonexpand.h>

#include <QLabel>
#include <QtTest>

class tst_ButtonExpand : public QObject
{
    Q_OBJECT

private slots:
    void controlsItsGroupAndWidgetsGivenInCode();
    void arrowFollowsTheState();
    void widgetDestroyedBeforeToggle();
};

void tst_ButtonExpand::controlsItsGroupAndWidgetsGivenInCode()
{
    QWidget form;
    auto* button = new ButtonExpand(&form);
    button->setProperty("targetGroupName", "A");
    auto* a1 = new QLabel(&form);
    a1->setProperty("groupName", "A");
    // The box itself has no group name: the button has to find a2 one level deeper and leave its
    // parent visible.
    auto* box = new QWidget(&form);
    auto* a2 = new QLabel(box);
    a2->setProperty("groupName", "A");
    auto* b = new QLabel(&form);
    b->setProperty("groupName", "B");
    auto* lowerCase = new QLabel(&form);
    lowerCase->setProperty("groupName", "a");
    auto* inCode = new QLabel(&form);
    button->addControlledWidget(inCode);
    // New widgets count as hidden until shown, so without this the isHidden() checks would prove
    // nothing.
    form.show();
    QVERIFY(button->isChecked());

    button->setIsExpanded(false);
    QVERIFY(a1->isHidden());
    QVERIFY(a2->isHidden());
    QVERIFY(inCode->isHidden());
    QVERIFY(!b->isHidden());
    QVERIFY(!lowerCase->isHidden());
    QVERIFY(!box->isHidden());

    // The first toggle fixed the group: a late member is not controlled.
    auto* late = new QLabel(&form);
    late->setProperty("groupName", "A");
    // A child added after its form was shown stays hidden until it is shown itself.
    late->show();
    button->setIsExpanded(true);
    QVERIFY(!a1->isHidden());
    QVERIFY(!a2->isHidden());
    QVERIFY(!inCode->isHidden());
    button->click();
    QVERIFY(!button->isChecked());
    QVERIFY(a1->isHidden());
    QVERIFY(!late->isHidden());
    QVERIFY(!b->isHidden());
}

void tst_ButtonExpand::arrowFollowsTheState()
{
    ButtonExpand button;
    QCOMPARE(button.iconSize(), QSize(10, 10));
    const QImage up = QIcon(":/button_expand/icons/arrowup_black_10.svg").pixmap(10, 10).toImage();
    const QImage down = QIcon(":/button_expand/icons/arrowdown_black_10.svg").pixmap(10, 10).toImage();
    // Icons that failed to load would give two equal empty images and let the comparisons below
    // pass.
    QVERIFY(up != down);
    QCOMPARE(button.icon().pixmap(10, 10, QIcon::Normal, QIcon::On).toImage(), up);
    QCOMPARE(button.icon().pixmap(10, 10, QIcon::Normal, QIcon::Off).toImage(), down);
}

void tst_ButtonExpand::widgetDestroyedBeforeToggle()
{
    QWidget form;
    auto* button = new ButtonExpand(&form);
    button->setProperty("targetGroupName", "A");
    auto* member = new QLabel(&form);
    member->setProperty("groupName", "A");
    auto* inCode = new QLabel(&form);
    button->setControlledWidgets({inCode});
    button->setIsExpanded(false);
    // Both are deleted after the first toggle, when the button has already dealt with them.
    delete member;
    delete inCode;
    button->setIsExpanded(true); // touches no dead widget
    QVERIFY(button->isChecked());
}

QTEST_MAIN(tst_ButtonExpand)
#include "tst_buttonexpand.moc"
