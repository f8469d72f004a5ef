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

// One case of the coupled boxes: the tool's values that a refresh shows, what the user does
// afterwards, and what the boxes then show and stand for.
struct Case
{
    Case& tool(double min, double max)
    {
        toolMin = min;
        toolMax = max;
        return *this;
    }
    // The refresh shows the maximum first, so that showing the minimum moves it by the coupling.
    Case& maximumShownFirst()
    {
        maxFirst = true;
        return *this;
    }
    // What the user sets afterwards; kNone leaves a box as it is.
    Case& userSets(double min, double max)
    {
        userMin = min;
        userMax = max;
        return *this;
    }
    // The user then puts both fields in force (a check box, a radio button, a combo item).
    Case& putInForce()
    {
        inForce = true;
        return *this;
    }
    Case& shows(double min, double max)
    {
        shownMin = min;
        shownMax = max;
        return *this;
    }
    Case& standsFor(double min, double max)
    {
        keptMin = min;
        keptMax = max;
        return *this;
    }

    double toolMin = 1.0;
    double toolMax = 1.0;
    bool maxFirst = false;
    double userMin = kNone;
    double userMax = kNone;
    bool inForce = false;
    double shownMin = 1.0;
    double shownMax = 1.0;
    double keptMin = 1.0;
    double keptMax = 1.0;
};
} // namespace

Q_DECLARE_METATYPE(Case)

class tst_KeptValues : public QObject
{
    Q_OBJECT

private slots:
    void keptUntilChangedOutsideARefresh_data();
    void keptUntilChangedOutsideARefresh();
    void aBoxNeverShownStandsForWhatItShows();
    void putInForceGetsWhatTheBoxShowsUnlessRounded_data();
    void putInForceGetsWhatTheBoxShowsUnlessRounded();
    void aCountPutInForceGetsWhatItsBoxShows_data();
    void aCountPutInForceGetsWhatItsBoxShows();
};

void tst_KeptValues::keptUntilChangedOutsideARefresh_data()
{
    QTest::addColumn<Case>("c");

    QTest::newRow("bounded") << Case().tool(0.05, 7.5).shows(0.1, 5.0).standsFor(0.05, 7.5);
    QTest::newRow("rounded") << Case().tool(0.123456, 2.345678).shows(0.12, 2.35).standsFor(0.123456, 2.345678);
    QTest::newRow("coupled in the refresh")
        << Case().tool(3.0, 2.0).maximumShownFirst().shows(3.0, 3.0).standsFor(3.0, 2.0);
    QTest::newRow("changed outside a refresh")
        << Case().tool(0.05, 7.5).userSets(2.0, 4.0).shows(2.0, 4.0).standsFor(2.0, 4.0);
    // Set back to what the box showed: the box stands for its value now, not for the tool's.
    QTest::newRow("changed outside a refresh and back")
        << Case().tool(1.0, 7.5).userSets(kNone, 5.0).shows(1.0, 5.0).standsFor(1.0, 5.0);
    // Made effective, a bounded value gives way to what the box shows; a rounded one stays.
    QTest::newRow("bounded, put in force") << Case().tool(0.05, 7.5).putInForce().shows(0.1, 5.0).standsFor(0.1, 5.0);
    QTest::newRow("rounded, put in force")
        << Case().tool(0.123456, 2.345678).putInForce().shows(0.12, 2.35).standsFor(0.123456, 2.345678);
    QTest::newRow("coupled in the refresh, put in force")
        << Case().tool(3.0, 2.0).maximumShownFirst().putInForce().shows(3.0, 3.0).standsFor(3.0, 3.0);
    QTest::newRow("coupled outside a refresh")
        << Case().tool(1.0, 2.345678).userSets(3.0, kNone).shows(3.0, 3.0).standsFor(3.0, 3.0);
}

void tst_KeptValues::keptUntilChangedOutsideARefresh()
{
    QFETCH(Case, c);
    Bounds b;
    {
        ScopedFlag refresh(b.updating);
        if (c.maxFirst)
            b.kept.show(&b.max, c.toolMax);
        b.kept.show(&b.min, c.toolMin);
        if (!c.maxFirst)
            b.kept.show(&b.max, c.toolMax);
    }
    if (!std::isnan(c.userMax))
    {
        // Through another value first, so that setting back what the box showed is a change.
        b.max.setValue(4.5);
        b.max.setValue(c.userMax);
    }
    if (!std::isnan(c.userMin))
        b.min.setValue(c.userMin);
    if (c.inForce)
    {
        b.kept.putInForce(&b.min);
        b.kept.putInForce(&b.max);
    }

    QCOMPARE(b.min.value(), c.shownMin);
    QCOMPARE(b.max.value(), c.shownMax);
    QCOMPARE(b.kept.value(&b.min), c.keptMin);
    QCOMPARE(b.kept.value(&b.max), c.keptMax);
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

void tst_KeptValues::aCountPutInForceGetsWhatItsBoxShows_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("inForce");
    // A box of 1 to 20.
    QTest::newRow("inside") << 7 << 7;
    QTest::newRow("above") << 33 << 20;
    QTest::newRow("below") << 0 << 1;
}

void tst_KeptValues::aCountPutInForceGetsWhatItsBoxShows()
{
    QFETCH(int, held);
    QFETCH(int, inForce);
    QSpinBox count;
    count.setRange(1, 20);
    count.setValue(held);
    QCOMPARE(valueInForce(&count, held), inForce);
}

QTEST_MAIN(tst_KeptValues)
#include "tst_keptvalues.moc"
