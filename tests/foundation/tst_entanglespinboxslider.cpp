#include <vantixlumettroveeditor_base/qtutils.h>

#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

class tst_EntangleSpinboxSlider : public QObject
{
    Q_OBJECT

private slots:
    void intPairSpansTheRange();
    void doublePairFollowsTheSlider();
    void positionsRoundInsteadOfTruncating();
    void everyPositionIsReachable_data();
    void everyPositionIsReachable();
    void softLimitNarrowsAndGrows();
    void programmaticValueOutsideSoftRangeLeavesSlider();
    void softLimitExcludingTheValueMovesBoth();
    void rangeTextUsesGeneralFormat();
    void tooltipIsShared();
    void mixedNumberLiterals();
    void typedValueOutsideSoftRangeStays();
};

void tst_EntangleSpinboxSlider::intPairSpansTheRange()
{
    QSlider slider;
    QSpinBox spin;
    spin.setRange(0, 100000);
    spin.setValue(1234);
    QtUtils::entangleSpinboxSlider(&slider, &spin, 0, 1, 65535, 1);
    QCOMPARE(slider.minimum(), 0);
    QCOMPARE(slider.maximum(), 65535);
    QCOMPARE(slider.singleStep(), 1);
    QCOMPARE(slider.pageStep(), 10);
    QCOMPARE(slider.value(), 1234);
    QCOMPARE(slider.property("SPINBOX_SLIDER_FACTOR").toInt(), 1);
    QCOMPARE(slider.property("IS_ENABLED_SOFT_LIMIT").toBool(), false);
    spin.setValue(77);
    QCOMPARE(slider.value(), 77);
    slider.setValue(500);
    QCOMPARE(spin.value(), 500);
}

void tst_EntangleSpinboxSlider::doublePairFollowsTheSlider()
{
    QSlider slider;
    QDoubleSpinBox spin;
    QtUtils::entangleSpinboxSlider(&slider, &spin, 0.1, 0.1, 5.0, 10);
    QCOMPARE(slider.minimum(), 1);
    QCOMPARE(slider.maximum(), 50);
    QCOMPARE(slider.singleStep(), 1);
    QCOMPARE(slider.pageStep(), 10);
    slider.setValue(37);
    QCOMPARE(spin.value(), 3.7);
    QCOMPARE(slider.value(), 37);
}

void tst_EntangleSpinboxSlider::positionsRoundInsteadOfTruncating()
{
    QSlider slider;
    QDoubleSpinBox spin;
    QtUtils::entangleSpinboxSlider(&slider, &spin, 0.0, 0.01, 1.0, 100);
    QSignalSpy sliderMoves(&slider, &QSlider::valueChanged);
    QSignalSpy spinChanges(&spin, QOverload<double>::of(&QDoubleSpinBox::valueChanged));
    spin.setValue(0.29); // 0.29 x 100 is 28.999...: the position is 29, not 28
    QCOMPARE(slider.value(), 29);
    QCOMPARE(sliderMoves.count(), 1);
    QCOMPARE(spinChanges.count(), 1); // the slider's move did not write back
    QCOMPARE(spin.value(), 0.29);
}

void tst_EntangleSpinboxSlider::everyPositionIsReachable_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("decimals");
    QTest::newRow("hundredths") << 0.0 << 0.01 << 1.0 << 100 << 2;
    QTest::newRow("rectangularity") << 0.0 << 0.1 << 1.0 << 100 << 2;
    QTest::newRow("time-out") << 0.02 << 0.02 << 10.0 << 100 << 2;
    QTest::newRow("mask radius") << 0.5 << 0.5 << 50.5 << 2 << 1;
    QTest::newRow("matching score") << 0.0 << 0.1 << 1.0 << 20 << 2;
    QTest::newRow("edge threshold") << 0.4 << 0.5 << 100.0 << 10 << 2;
    QTest::newRow("angles") << -360.0 << 1.0 << 360.0 << 10 << 1;
}

void tst_EntangleSpinboxSlider::everyPositionIsReachable()
{
    QFETCH(double, minimum);
    QFETCH(double, step);
    QFETCH(double, maximum);
    QFETCH(int, factor);
    QFETCH(int, decimals);
    QSlider slider;
    QDoubleSpinBox spin;
    spin.setDecimals(decimals);
    QtUtils::entangleSpinboxSlider(&slider, &spin, minimum, step, maximum, factor);
    for (int position = slider.minimum(); position <= slider.maximum(); ++position)
    {
        slider.setValue(position); // a drag to this position
        QCOMPARE(slider.value(), position);
        // Typing the value the drag showed lands on the same position.
        const double shown = spin.value();
        spin.setValue(spin.minimum());
        spin.setValue(shown);
        emit spin.editingFinished();
        QCOMPARE(slider.value(), position);
        QCOMPARE(spin.value(), shown);
    }
}

void tst_EntangleSpinboxSlider::softLimitNarrowsAndGrows()
{
    QSlider slider;
    QSpinBox spin;
    slider.setToolTip("Grey minimum");
    QtUtils::entangleSpinboxSlider(&slider, &spin, 0, 1, 65535, 1);
    QtUtils::enableSoftLimit(&slider, &spin, 0, 255);
    QCOMPARE(slider.minimum(), 0);
    QCOMPARE(slider.maximum(), 255);
    QCOMPARE(spin.maximum(), 65535);
    QCOMPARE(slider.toolTip(), QString("Grey minimum\nRange: 0 - 255"));
    QCOMPARE(spin.toolTip(), QString("Grey minimum\nRange: 0 - 65535"));

    spin.setValue(1000); // typed: outside the slider's range, the slider waits for editing to finish
    QCOMPARE(slider.value(), 0);
    emit spin.editingFinished();
    QCOMPARE(slider.maximum(), 1000);
    QCOMPARE(slider.value(), 1000);
    QCOMPARE(slider.toolTip(), QString("Grey minimum\nRange: 0 - 1000"));
    QCOMPARE(slider.property("LAST_RANGE_TEXT").toString(), QString("Range: 0 - 1000"));
    QCOMPARE(spin.toolTip(), QString("Grey minimum\nRange: 0 - 65535"));
}

void tst_EntangleSpinboxSlider::programmaticValueOutsideSoftRangeLeavesSlider()
{
    QSlider slider;
    QSpinBox spin;
    QtUtils::entangleSpinboxSlider(&slider, &spin, 0, 1, 65535, 1);
    QtUtils::enableSoftLimit(&slider, &spin, 0, 255);
    slider.setValue(100);
    spin.setValue(4000);
    QCOMPARE(slider.value(), 100);
    QCOMPARE(slider.maximum(), 255);
}

void tst_EntangleSpinboxSlider::softLimitExcludingTheValueMovesBoth()
{
    QSlider slider;
    QDoubleSpinBox spin;
    QtUtils::entangleSpinboxSlider(&slider, &spin, 0.0, 1.0, 1000.0, 10);
    spin.setValue(500.0);
    QtUtils::enableSoftLimit(&slider, &spin, 5.0, 100.0);
    QCOMPARE(slider.value(), 1000);
    QCOMPARE(spin.value(), 100.0);
}

void tst_EntangleSpinboxSlider::rangeTextUsesGeneralFormat()
{
    QSlider slider;
    QDoubleSpinBox spin;
    spin.setDecimals(1);
    QtUtils::entangleSpinboxSlider(&slider, &spin, 0.5, 1.0, 1000000.0, 10);
    QtUtils::enableSoftLimit(&slider, &spin, 0.5, 999999.0);
    QVERIFY2(slider.toolTip().endsWith("Range: 0.5 - 999999"), qPrintable(slider.toolTip()));
    QVERIFY2(spin.toolTip().endsWith("Range: 0.5 - 1e+06"), qPrintable(spin.toolTip()));
}

void tst_EntangleSpinboxSlider::tooltipIsShared()
{
    QSlider slider;
    QSpinBox spin;
    spin.setToolTip("Only the spin box");
    QtUtils::entangleSpinboxSlider(&slider, &spin, 0, 1, 10, 1);
    QCOMPARE(slider.toolTip(), QString("Only the spin box"));
    QCOMPARE(spin.toolTip(), QString("Only the spin box"));
}

void tst_EntangleSpinboxSlider::mixedNumberLiterals()
{
    // The value type comes from the spin box: integer and decimal literals may be mixed.
    QSlider slider;
    QDoubleSpinBox spin;
    QtUtils::entangleSpinboxSlider(&slider, &spin, 0, 0.5, 100, 2);
    QtUtils::enableSoftLimit(&slider, &spin, 0, 10.0);
    QCOMPARE(slider.minimum(), 0);
    QCOMPARE(slider.maximum(), 20);
    QtUtils::entangleSpinboxSlider<QSpinBox, int>(&slider, new QSpinBox(&slider), 0, 1, 10, 1);
}

// The region selection's area pair: a typed value beyond the soft range widens the slider, whose
// rounded position must not come back into the spin box as a second value.
void tst_EntangleSpinboxSlider::typedValueOutsideSoftRangeStays()
{
    QSlider slider;
    QDoubleSpinBox spin;
    spin.setDecimals(2);
    QtUtils::entangleSpinboxSlider(&slider, &spin, 0.0, 1.0, 99999999.0, 10);
    QtUtils::enableSoftLimit(&slider, &spin, 0.0, 999999.0);
    QSignalSpy values(&spin, static_cast<void (QDoubleSpinBox::*)(double)>(&QDoubleSpinBox::valueChanged));
    spin.setValue(1000000.07);
    emit spin.editingFinished();
    QCOMPARE(spin.value(), 1000000.07);
    QCOMPARE(values.count(), 1);
    QCOMPARE(slider.maximum(), 10000001);
    QCOMPARE(slider.value(), 10000001);
}

QTEST_MAIN(tst_EntangleSpinboxSlider)
#include "tst_entanglespinboxslider.moc"
