/*
 * Checks how an integer slider and a number spin box stay in step once
 * QtUtils::entangleSpinboxSlider has coupled them, and how QtUtils::enableSoftLimit narrows the
 * slider while the spin box keeps its full range. The slider works in whole positions, value times
 * factor, so a value passes through rounding on its way to the slider and a division on its way
 * back. The tests watch that loop for a second write, a lost position or a value cut to the
 * slider's range. Each test builds its own pair, and a soft limit comes after the coupling.
 */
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
    void valueOutsideTheSliderWidensIt_data();
    void valueOutsideTheSliderWidensIt();
    void narrowedSliderFollowsBeyondItsRange();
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
    // Set before the coupling, so the slider's 1234 below shows that it takes its start from the
    // spin box.
    spin.setValue(1234);
    QtUtils::entangleSpinboxSlider(&slider, &spin, 0, 1, 65535, 1);
    QCOMPARE(slider.minimum(), 0);
    QCOMPARE(slider.maximum(), 65535);
    QCOMPARE(slider.singleStep(), 1);
    QCOMPARE(slider.pageStep(), 10);
    QCOMPARE(slider.value(), 1234);
    // The factor is kept on the slider as a dynamic property, so its name is part of what callers
    // may read. A property that was never set reads as false in the next check.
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
    // Positions are value x factor: 0.1 x 10 = 1, 5.0 x 10 = 50, and a step of 0.1 x 10 = 1. A
    // page is ten single steps.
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
    // The spies start after the coupling, so signals sent while it sets ranges and values are not
    // counted.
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
    // The decimals must be able to show 1 / factor: at factor 20 position 1 is 0.05, which a
    // single decimal would round away, and the typed value would lead to another position.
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
    // Visits positions between the steps too: with step 0.1 and factor 100 a step is 10 positions,
    // yet a drag to position 7 must stay there and show 0.07.
    for (int position = slider.minimum(); position <= slider.maximum(); ++position)
    {
        slider.setValue(position); // a drag to this position
        QCOMPARE(slider.value(), position);
        // Typing the value the drag showed lands on the same position.
        const double shown = spin.value();
        // Moving away first makes the next call a real change; setting the value already shown
        // would emit nothing and prove nothing.
        spin.setValue(spin.minimum());
        spin.setValue(shown);
        // setValue does not emit this signal, so it is sent by hand to run what happens at the end
        // of typing.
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
    // Only the slider shrinks. Both tooltips keep the text that was set on the slider alone, each
    // followed by its own widget's range.
    QtUtils::enableSoftLimit(&slider, &spin, 0, 255);
    QCOMPARE(slider.minimum(), 0);
    QCOMPARE(slider.maximum(), 255);
    QCOMPARE(spin.maximum(), 65535);
    QCOMPARE(slider.toolTip(), QString("Grey minimum\nRange: 0 - 255"));
    QCOMPARE(spin.toolTip(), QString("Grey minimum\nRange: 0 - 65535"));

    // Typed: the slider follows 1, 10 and 100, and waits with 1000 for the editing to finish.
    QTest::keyClick(&spin, Qt::Key_A, Qt::ControlModifier);
    // The old text is selected, so the first key replaces it. Each key gives the spin box a new
    // value because keyboard tracking is on by default.
    QTest::keyClicks(&spin, "1000");
    QCOMPARE(spin.value(), 1000);
    QCOMPARE(slider.value(), 100);
    QCOMPARE(slider.maximum(), 255);
    // Return ends the editing, and the maximum grows just as far as the typed value, from 255 to
    // 1000.
    QTest::keyClick(&spin, Qt::Key_Return);
    QCOMPARE(slider.maximum(), 1000);
    QCOMPARE(slider.value(), 1000);
    QCOMPARE(slider.toolTip(), QString("Grey minimum\nRange: 0 - 1000"));
    // The property repeats the last line of the slider's tooltip, so the two have to change
    // together.
    QCOMPARE(slider.property("LAST_RANGE_TEXT").toString(), QString("Range: 0 - 1000"));
    QCOMPARE(spin.toolTip(), QString("Grey minimum\nRange: 0 - 65535"));

    // After the editing a value beyond the range is no longer being typed.
    slider.setValue(20);
    spin.setValue(2000);
    QCOMPARE(slider.value(), 2000);
}

void tst_EntangleSpinboxSlider::valueOutsideTheSliderWidensIt_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("factor");
    QTest::addColumn<double>("softMin");
    QTest::addColumn<double>("softMax");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("action");
    QTest::addColumn<double>("stepped");
    QTest::addColumn<QString>("rangeLine");
    // The column type is int, so the enumerators are stored as ints here and cast back to
    // SliderAction in the test.
    const int add = QAbstractSlider::SliderSingleStepAdd;
    const int sub = QAbstractSlider::SliderSingleStepSub;
    const int page = QAbstractSlider::SliderPageStepSub;
    QTest::newRow("gray value above the soft range")
        << 0.0 << 1.0 << 65535.0 << 1 << 0.0 << 255.0 << 1000.0 << sub << 999.0 << "Range: 0 - 1000";
    // The largest position, 1e7 x 10 = 1e8, still fits the slider's int. The range line has six
    // significant digits, hence 5e+06.
    QTest::newRow("area of a 5-megapixel image")
        << 0.0 << 1.0 << 1e7 << 10 << 0.0 << 999999.0 << 5e6 << sub << 4999999.0 << "Range: 0 - 5e+06";
    // Here the lower end gives way: 0.5 is position 5, below the soft minimum of 50, and one step
    // of 5 positions leads to 10, which is 1.0.
    QTest::newRow("threshold below the soft range")
        << 0.5 << 0.5 << 255.0 << 10 << 5.0 << 100.0 << 0.5 << add << 1.0 << "Range: 0.5 - 100";
    // A page is ten steps of 0.5 x 10 = 5 positions: 325 - 50 = 275, which is 27.5.
    QTest::newRow("smoothing above the soft range, a page")
        << 0.4 << 0.5 << 100.0 << 10 << 0.5 << 10.0 << 32.5 << page << 27.5 << "Range: 0.5 - 32.5";
}

// A value set by the program beyond the slider's soft range (one the tool holds) widens the range as
// typing does: the slider shows the value, and one step on it moves one step from there.
void tst_EntangleSpinboxSlider::valueOutsideTheSliderWidensIt()
{
    QFETCH(double, minimum);
    QFETCH(double, step);
    QFETCH(double, maximum);
    QFETCH(int, factor);
    QFETCH(double, softMin);
    QFETCH(double, softMax);
    QFETCH(double, value);
    QFETCH(int, action);
    QFETCH(double, stepped);
    QFETCH(QString, rangeLine);
    QSlider slider;
    QDoubleSpinBox spin;
    spin.setDecimals(1);
    slider.setToolTip("Setting");
    QtUtils::entangleSpinboxSlider(&slider, &spin, minimum, step, maximum, factor);
    QtUtils::enableSoftLimit(&slider, &spin, softMin, softMax);
    // Starts in the middle of the soft range, such as 127 for 0 - 255, so that the value set next
    // is a change in every row.
    slider.setValue((slider.minimum() + slider.maximum()) / 2);

    spin.setValue(value);
    QCOMPARE(slider.value(), qRound(value * factor));
    QCOMPARE(slider.toolTip(), "Setting\n" + rangeLine);
    slider.triggerAction(QAbstractSlider::SliderAction(action));
    QCOMPARE(spin.value(), stepped);
}

// A slider that the editor narrows below its spin box's range without a soft limit (the matching
// search angle) shows a value beyond it too, its tooltip unchanged.
void tst_EntangleSpinboxSlider::narrowedSliderFollowsBeyondItsRange()
{
    QSlider slider;
    QDoubleSpinBox spin;
    spin.setToolTip("Angle");
    QtUtils::entangleSpinboxSlider(&slider, &spin, -360.0, 1.0, 360.0, 10);
    // Set on the slider directly, so no soft limit is on record. At factor 10 this is -180.0 to
    // 180.0, and 225.0 needs position 2250.
    slider.setRange(-1800, 1800);
    spin.setDecimals(1);
    spin.setValue(225.0);
    QCOMPARE(slider.value(), 2250);
    QCOMPARE(slider.minimum(), -1800);
    QCOMPARE(slider.toolTip(), QString("Angle"));
    // One step is 1.0 x 10 = 10 positions: from 2250 to 2240, or 224.0. A slider held at 1800
    // would have led to 179.0.
    slider.triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(spin.value(), 224.0);
}

void tst_EntangleSpinboxSlider::softLimitExcludingTheValueMovesBoth()
{
    QSlider slider;
    QDoubleSpinBox spin;
    QtUtils::entangleSpinboxSlider(&slider, &spin, 0.0, 1.0, 1000.0, 10);
    spin.setValue(500.0);
    // The value is at position 5000 and the new maximum at 1000. Unlike a value set after the
    // limit, one already there does not widen the range: the slider stops at its end and takes the
    // spin box along.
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
    // Chosen on both sides of the switch to an exponent: 999999 has six digits and is written out,
    // while the spin box's 1000000 becomes 1e+06.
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
    // The template arguments may also be named outright; the call only has to compile and run. The
    // new spin box is a child of the slider, which deletes it.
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
    // The position is 10000000.7 rounded to 10000001, which would read 1000000.1 in the spin box.
    // Two decimals are finer than the slider's tenths, so any write back would show as a changed
    // value and a second signal.
    spin.setValue(1000000.07);
    emit spin.editingFinished();
    QCOMPARE(spin.value(), 1000000.07);
    QCOMPARE(values.count(), 1);
    QCOMPARE(slider.maximum(), 10000001);
    QCOMPARE(slider.value(), 10000001);
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(tst_EntangleSpinboxSlider)
#include "tst_entanglespinboxslider.moc"
