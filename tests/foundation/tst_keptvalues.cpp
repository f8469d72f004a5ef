// The values a refresh gives to two coupled spin boxes (a minimum held at or below its maximum, as in
// the matching editors' scaling bounds): what each box stands for after the refresh and after the
// user's change, against what it shows.

#include <vantixlumettroveeditor_base/keptvalues.h>
#include <vantixlumettroveeditor_base/refreshguard.h>

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

using Plugin::VantixLumetTroveCompanion::KeptValues;
using Plugin::VantixLumetTroveCompanion::RefreshGuard::ScopedFlag;
using Plugin::VantixLumetTroveCompanion::RefreshGuard::valueInForce;

namespace {
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// Two boxes of 0.1 to 5.0 with two decimals; a change of the minimum raises the maximum.
struct Bounds
{
    Bounds()
    {
        for (QDoubleSpinBox* box : {&min, &max})
        {
            box->setRange(0.1, 5.0);
            box->setDecimals(2);
            box->setValue(1.0);
        }
        QObject::connect(&min, QOverload<double>::of(&QDoubleSpinBox::valueChanged), &max,
                         [this](double v) { max.setValue(std::max(v, max.value())); });
    }

    QDoubleSpinBox min;
    QDoubleSpinBox max;
    bool updating = false;
    KeptValues kept{updating};
};
} // namespace

class tst_KeptValues : public QObject
{
    Q_OBJECT

private slots:
    void keptUntilChangedOutsideARefresh_data();
    void keptUntilChangedOutsideARefresh();
    void aBoxNeverShownStandsForWhatItShows();
    void putInForceGetsWhatTheBoxShowsUnlessRounded_data();
    void putInForceGetsWhatTheBoxShowsUnlessRounded();
    void aCountPutInForceGetsWhatItsBoxShows();
};

void tst_KeptValues::keptUntilChangedOutsideARefresh_data()
{
    QTest::addColumn<double>("toolMin");
    QTest::addColumn<double>("toolMax");
    // The refresh shows the maximum first, so that showing the minimum moves it by the coupling.
    QTest::addColumn<bool>("maxFirst");
    // What the user sets afterwards; none where not a number.
    QTest::addColumn<double>("userMin");
    QTest::addColumn<double>("userMax");
    // The user then puts both fields in force (a check box, a radio button, a combo item).
    QTest::addColumn<bool>("putInForce");
    QTest::addColumn<double>("shownMin");
    QTest::addColumn<double>("shownMax");
    QTest::addColumn<double>("valueMin");
    QTest::addColumn<double>("valueMax");

    QTest::newRow("bounded") << 0.05 << 7.5 << false << kNone << kNone << false << 0.1 << 5.0 << 0.05 << 7.5;
    QTest::newRow("rounded") << 0.123456 << 2.345678 << false << kNone << kNone << false << 0.12 << 2.35 << 0.123456
                             << 2.345678;
    QTest::newRow("coupled in the refresh")
        << 3.0 << 2.0 << true << kNone << kNone << false << 3.0 << 3.0 << 3.0 << 2.0;
    QTest::newRow("changed outside a refresh")
        << 0.05 << 7.5 << false << 2.0 << 4.0 << false << 2.0 << 4.0 << 2.0 << 4.0;
    // Set back to what the box showed: the box stands for its value now, not for the tool's.
    QTest::newRow("changed outside a refresh and back")
        << 1.0 << 7.5 << false << kNone << 5.0 << false << 1.0 << 5.0 << 1.0 << 5.0;
    // Made effective, a bounded value gives way to what the box shows; a rounded one stays.
    QTest::newRow("bounded, put in force")
        << 0.05 << 7.5 << false << kNone << kNone << true << 0.1 << 5.0 << 0.1 << 5.0;
    QTest::newRow("rounded, put in force")
        << 0.123456 << 2.345678 << false << kNone << kNone << true << 0.12 << 2.35 << 0.123456 << 2.345678;
    QTest::newRow("coupled in the refresh, put in force")
        << 3.0 << 2.0 << true << kNone << kNone << true << 3.0 << 3.0 << 3.0 << 3.0;
    QTest::newRow("coupled outside a refresh")
        << 1.0 << 2.345678 << false << 3.0 << kNone << false << 3.0 << 3.0 << 3.0 << 3.0;
}

void tst_KeptValues::keptUntilChangedOutsideARefresh()
{
    QFETCH(double, toolMin);
    QFETCH(double, toolMax);
    QFETCH(bool, maxFirst);
    QFETCH(double, userMin);
    QFETCH(double, userMax);
    QFETCH(bool, putInForce);
    QFETCH(double, shownMin);
    QFETCH(double, shownMax);
    QFETCH(double, valueMin);
    QFETCH(double, valueMax);
    Bounds b;
    {
        ScopedFlag refresh(b.updating);
        if (maxFirst)
            b.kept.show(&b.max, toolMax);
        b.kept.show(&b.min, toolMin);
        if (!maxFirst)
            b.kept.show(&b.max, toolMax);
    }
    if (!std::isnan(userMax))
    {
        // Through another value first, so that setting back what the box showed is a change.
        b.max.setValue(4.5);
        b.max.setValue(userMax);
    }
    if (!std::isnan(userMin))
        b.min.setValue(userMin);
    if (putInForce)
    {
        b.kept.putInForce(&b.min);
        b.kept.putInForce(&b.max);
    }

    QCOMPARE(b.min.value(), shownMin);
    QCOMPARE(b.max.value(), shownMax);
    QCOMPARE(b.kept.value(&b.min), valueMin);
    QCOMPARE(b.kept.value(&b.max), valueMax);
}

void tst_KeptValues::aBoxNeverShownStandsForWhatItShows()
{
    Bounds b;
    b.max.setValue(3.25);
    QCOMPARE(b.kept.value(&b.max), 3.25);
}

void tst_KeptValues::putInForceGetsWhatTheBoxShowsUnlessRounded_data()
{
    QTest::addColumn<double>("held");
    QTest::addColumn<double>("inForce");
    QTest::newRow("shown as it is") << 2.5 << 2.5;
    QTest::newRow("rounded") << 0.123456 << 0.123456;
    QTest::newRow("below the range") << 0.05 << 0.1;
    QTest::newRow("above the range") << 7.5 << 5.0;
    // Rounded onto the maximum, but beyond it.
    QTest::newRow("just above the range") << 5.004 << 5.0;
    QTest::newRow("no number") << kNone << 1.0;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 5.0;
}

// The rule on its own, as editors that ask their tool for the held value use it.
void tst_KeptValues::putInForceGetsWhatTheBoxShowsUnlessRounded()
{
    QFETCH(double, held);
    QFETCH(double, inForce);
    Bounds b;
    b.min.setValue(held);
    if (std::isnan(held))
        b.min.setValue(1.0);
    QCOMPARE(valueInForce(&b.min, held), inForce);
}

void tst_KeptValues::aCountPutInForceGetsWhatItsBoxShows()
{
    QSpinBox count;
    count.setRange(1, 20);
    for (int held : {7, 33, 0})
    {
        count.setValue(held);
        QCOMPARE(valueInForce(&count, held), qBound(1, held, 20));
    }
}

QTEST_MAIN(tst_KeptValues)
#include "tst_keptvalues.moc"
