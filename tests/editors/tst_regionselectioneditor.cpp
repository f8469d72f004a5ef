// The region selection editor: coupled minima and maxima, the area unit, the unlimited maximum,
// the criterion switches, the range tooltips and a refresh that sends nothing back.

#include "recordingtool.h"

#include <vantixlumettrove/regionselection.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSlider>
#include <QtTest>

using namespace EditorTest;
using Plugin::VantixLumetTrove::RegionSelection;
using Params = Plugin::VantixLumetTrove::RegionSelectionParams;

namespace {

// Records every setter call that reaches the tool.
class RecordingRegionSelection : public RecordingTool<RegionSelection>
{
public:
    // As in the other overrides, the call is logged before the real setter runs, so the log keeps
    // the order in which the editor sends its changes.
    void setAreaIsEnabled(bool v) override
    {
        note("areaEnabled", v);
        RegionSelection::setAreaIsEnabled(v);
    }
    void setAreaUnit(Params::AreaUnit v) override
    {
        note("unit", v);
        RegionSelection::setAreaUnit(v);
    }
    // The bounds are logged in the unit the tool stores, not the one on the form: 2 square
    // millimetres appear as "min 2e-06".
    void setAreaMin(double v) override
    {
        note("min", v);
        RegionSelection::setAreaMin(v);
    }
    void setAreaMax(double v) override
    {
        note("max", v);
        RegionSelection::setAreaMax(v);
    }
    void setAreaMaxIsUnlimited(bool v) override
    {
        note("unlimited", v);
        RegionSelection::setAreaMaxIsUnlimited(v);
    }
    void setRoundnessIsEnabled(bool v) override
    {
        note("roundnessEnabled", v);
        RegionSelection::setRoundnessIsEnabled(v);
    }
    void setRoundnessMin(double v) override
    {
        note("roundnessMin", v);
        RegionSelection::setRoundnessMin(v);
    }
    void setRoundnessMax(double v) override
    {
        note("roundnessMax", v);
        RegionSelection::setRoundnessMax(v);
    }
    void setRectangularityIsEnabled(bool v) override
    {
        note("rectangularityEnabled", v);
        RegionSelection::setRectangularityIsEnabled(v);
    }
    void setRectangularityMin(double v) override
    {
        note("rectangularityMin", v);
        RegionSelection::setRectangularityMin(v);
    }
    void setRectangularityMax(double v) override
    {
        note("rectangularityMax", v);
        RegionSelection::setRectangularityMax(v);
    }
};

// Pairs a fresh recording tool with a fresh editor for each test, or each data row, so no
// selection carries over.
struct Fixture : ToolFixture<RecordingRegionSelection>
{
    Fixture()
        : ToolFixture("RegionSelectionEditor")
    { }
    // Does not show the editor; tests that depend on visibility or focus call show() themselves.
    // Since the log is emptied here, preset the tool before attaching it.
    void attach()
    {
        editor->setObject(tool);
        tool->calls.clear();
    }
};

} // namespace

// The tests follow a bound in both directions. Going in, stored values are scaled and ordered for
// display; going out, an edit is converted back to the tool's unit and may pull the other bound
// along. The call log shows what was sent and in which order, pendingParams() what the tool holds
// afterwards.
class tst_RegionSelectionEditor : public QObject
{
    Q_OBJECT

private slots:
    void sliderRaisesTheMaximumAtOnce();
    void typedMinimumWaitsForTheFocus_data();
    void typedMinimumWaitsForTheFocus();
    void areaUnitOnRefresh_data();
    void areaUnitOnRefresh();
    void areaUnitSwitchSendsTheShownValues();
    void unlimitedAndEnableSwitches();
    void refreshPutsStoredRangesInOrder();
    void rangeToolTips_data();
    void rangeToolTips();
    void withoutToolShowsZeros();
};

// The slider moves its partner immediately, unlike typing, which typedMinimumWaitsForTheFocus()
// covers.
void tst_RegionSelectionEditor::sliderRaisesTheMaximumAtOnce()
{
    Fixture f;
    f.tool->preset([](RegionSelection& t) {
        t.setAreaMin(100);
        t.setAreaMax(200);
    });
    f.attach();
    QCOMPARE(f.tool->calls, QStringList());

    // The slider has ten steps per unit, so 3000 stands for 300.0. That is above the stored
    // maximum of 200, which therefore has to rise to 300 as well.
    f.w<QSlider>("sliderAreaMin")->setValue(3000);
    QCOMPARE(f.w<QDoubleSpinBox>("spinBoxAreaMin")->value(), 300.0);
    QCOMPARE(f.w<QDoubleSpinBox>("spinBoxAreaMax")->value(), 300.0);
    // The minimum's change, then the raised maximum's: each bound alone.
    QCOMPARE(f.tool->calls, (QStringList{"min 300", "max 300"}));
    QCOMPARE(f.tool->unlockedAccessCount(), 0);
}

// Each typed value lies above the row's maximum, so the maximum has to follow sooner or later. The
// last column says whether Enter is enough: it is for the area, while roundness and rectangularity
// wait until the focus leaves.
void tst_RegionSelectionEditor::typedMinimumWaitsForTheFocus_data()
{
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<bool>("enterRaisesMaximum");
    QTest::newRow("roundness") << "Roundness"
                               << "0.9" << 0.5 << false;
    QTest::newRow("rectangularity") << "Rectangularity"
                                    << "0.8" << 0.5 << false;
    QTest::newRow("area") << "Area"
                          << "900" << 500.0 << true;
}

// Goes through three stages: typing changes the minimum alone, Enter raises the maximum for the
// area row, and Tab raises it in any case. Raising it during typing could react to a half-entered
// number.
void tst_RegionSelectionEditor::typedMinimumWaitsForTheFocus()
{
    QFETCH(QString, criterion);
    QFETCH(QString, typed);
    QFETCH(double, maximum);
    QFETCH(bool, enterRaisesMaximum);
    Fixture f;
    // All three criteria are switched on because a disabled spin box accepts neither focus nor
    // keys. They share the row's maximum, though just the criterion named by the row is examined.
    f.tool->preset([&](RegionSelection& t) {
        t.setAreaIsEnabled(true);
        t.setAreaMin(0);
        t.setAreaMax(maximum);
        t.setRoundnessIsEnabled(true);
        t.setRoundnessMin(0);
        t.setRoundnessMax(maximum);
        t.setRectangularityIsEnabled(true);
        t.setRectangularityMin(0);
        t.setRectangularityMax(maximum);
    });
    f.attach();
    f.editor->show();
    QApplication::setActiveWindow(f.editor.get());
    // Widgets get keyboard focus in the active window only, so without this wait the focus check
    // below could fail.
    QVERIFY(QTest::qWaitForWindowActive(f.editor.get()));

    auto* min = f.w<QDoubleSpinBox>(qPrintable("spinBox" + criterion + "Min"));
    auto* max = f.w<QDoubleSpinBox>(qPrintable("spinBox" + criterion + "Max"));
    min->setFocus();
    QTRY_VERIFY(min->hasFocus());
    // With the old text selected, the first key replaces it; otherwise the digits would be
    // inserted into the number already there.
    min->selectAll();
    QTest::keyClicks(min, typed);
    QCOMPARE(min->value(), typed.toDouble());
    QCOMPARE(max->value(), maximum); // the partner waits while the user types
    // The exact calls are left open, as a spin box can report intermediate values: typing 900 may
    // pass through 9 and 90.
    QVERIFY(!f.tool->calls.isEmpty());

    // Enter commits the text but leaves the focus in the box. The area maximum goes from 500 to
    // 900 here, the roundness maximum stays at 0.5.
    QTest::keyClick(min, Qt::Key_Return);
    QCOMPARE(max->value(), enterRaisesMaximum ? typed.toDouble() : maximum);

    // Tab takes the focus away, which is the point where a maximum that is still too low has to
    // catch up.
    QTest::keyClick(min, Qt::Key_Tab);
    QVERIFY(!min->hasFocus());
    QCOMPARE(max->value(), typed.toDouble());
    QCOMPARE(f.tool->unlockedAccessCount(), 0);
}

// toolMin and toolMax are in the tool's unit, shownMin and shownMax are what the form displays.
// Unit 1 is pixels and unit 2 the world unit, where 2e-6 square metres are shown as 2 square
// millimetres.
void tst_RegionSelectionEditor::areaUnitOnRefresh_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("toolMin");
    QTest::addColumn<double>("toolMax");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("current");
    QTest::addColumn<double>("shownMin");
    QTest::addColumn<double>("shownMax");
    const QStringList both{"Pixels", "Square Millimeters"};
    QTest::newRow("pixels") << false << 1 << 20.0 << 80.0 << QStringList{"Pixels"} << "Pixels" << 20.0 << 80.0;
    QTest::newRow("pixels, world unit offered") << true << 1 << 20.0 << 80.0 << both << "Pixels" << 20.0 << 80.0;
    QTest::newRow("square metres shown as square millimetres")
        << true << 2 << 2e-6 << 5e-6 << both << "Square Millimeters" << 2.0 << 5.0;
    // The transformation is gone: only pixels are offered, the values still scaled by a million.
    QTest::newRow("world unit without transformation")
        << false << 2 << 2e-6 << 5e-6 << QStringList{"Pixels"} << "Pixels" << 2.0 << 5.0;
}

void tst_RegionSelectionEditor::areaUnitOnRefresh()
{
    QFETCH(bool, connected);
    QFETCH(int, unit);
    QFETCH(double, toolMin);
    QFETCH(double, toolMax);
    QFETCH(QStringList, entries);
    QFETCH(QString, current);
    QFETCH(double, shownMin);
    QFETCH(double, shownMax);
    Fixture f;
    // The connection decides which units the combo box offers, so it is set before the refresh
    // that attach() brings about.
    f.tool->setTransformationConnected(connected);
    f.tool->preset([&](RegionSelection& t) {
        t.setAreaUnit(static_cast<Params::AreaUnit>(unit));
        t.setAreaMin(toolMin);
        t.setAreaMax(toolMax);
    });
    f.attach();
    f.editor->show();

    auto* combo = f.w<QComboBox>("cbAreaUnit");
    // Comparing the whole list also catches a surplus entry or a changed order.
    QStringList shownEntries;
    for (int i = 0; i < combo->count(); ++i)
        shownEntries << combo->itemText(i);
    QCOMPARE(shownEntries, entries);
    QCOMPARE(combo->currentText(), current);
    QCOMPARE(f.w<QDoubleSpinBox>("spinBoxAreaMin")->value(), shownMin);
    QCOMPARE(f.w<QDoubleSpinBox>("spinBoxAreaMax")->value(), shownMax);
    QCOMPARE(f.tool->calls, QStringList()); // the refresh sends nothing

    // The next change of a bound sends that bound alone, in the unit the tool holds: a unit that the
    // combo does not offer stays.
    f.w<QDoubleSpinBox>("spinBoxAreaMin")->setValue(shownMin + 1);
    // Converts the displayed number back to what the tool stores. In the world rows the minimum
    // goes from 2 to 3 and is sent as 3e-06; in the pixel rows it goes from 20 to 21 and is sent
    // as 21.
    const double factor = unit == Params::AreaUnit_World ? 1e-6 : 1.0;
    QCOMPARE(f.tool->calls, QStringList{QString("min %1").arg((shownMin + 1) * factor)});
    QCOMPARE(int(f.tool->pendingParams().areaUnit), unit);
    QCOMPARE(f.tool->pendingParams().areaMin, (shownMin + 1) * factor);
    // The maximum must still be the stored number, not one that was scaled for display and back.
    QCOMPARE(f.tool->pendingParams().areaMax, toolMax);
}

// Switching the unit keeps the numbers on the form and gives them a new meaning; it does not
// convert the area. A minimum of 2 pixels becomes 2 square millimetres, which the tool stores as
// 2e-06.
void tst_RegionSelectionEditor::areaUnitSwitchSendsTheShownValues()
{
    Fixture f;
    // Without a connected transformation the combo box would have no second entry to select.
    f.tool->setTransformationConnected(true);
    f.tool->preset([](RegionSelection& t) {
        t.setAreaMin(2);
        t.setAreaMax(5);
    });
    f.attach();
    f.editor->show();

    f.w<QComboBox>("cbAreaUnit")->setCurrentIndex(1);
    // The unit comes first, so the bounds that follow are already meant in the new unit. Both are
    // sent again because their stored scale changes with it.
    QCOMPARE(f.tool->calls, (QStringList{"unit 2", "min 2e-06", "max 5e-06"}));
    QCOMPARE(f.w<QDoubleSpinBox>("spinBoxAreaMin")->value(), 2.0);
    f.tool->calls.clear();
    f.w<QComboBox>("cbAreaUnit")->setCurrentIndex(0);
    QCOMPARE(f.tool->calls, (QStringList{"unit 1", "min 2", "max 5"}));
}

void tst_RegionSelectionEditor::unlimitedAndEnableSwitches()
{
    Fixture f;
    // The area criterion has to be on, as its controls are disabled otherwise and a click on the
    // unlimited box would do nothing.
    f.tool->preset([](RegionSelection& t) { t.setAreaIsEnabled(true); });
    f.attach();
    f.editor->show();

    f.w<QCheckBox>("cbAreaMaxUnlimited")->click();
    QCOMPARE(f.tool->calls, QStringList{"unlimited 1"});
    QVERIFY(!f.w<QLabel>("labelAreaMax")->isEnabled());
    QVERIFY(!f.w<QDoubleSpinBox>("spinBoxAreaMax")->isEnabled());
    QVERIFY(!f.w<QSlider>("sliderAreaMax")->isEnabled());
    // An unlimited maximum disables the maximum's own controls but must leave the minimum
    // editable.
    QVERIFY(f.w<QDoubleSpinBox>("spinBoxAreaMin")->isEnabled());

    // A change of the minimum sends the minimum alone.
    f.tool->calls.clear();
    f.w<QDoubleSpinBox>("spinBoxAreaMin")->setValue(60);
    QCOMPARE(f.tool->calls, QStringList{"min 60"});

    f.tool->calls.clear();
    f.w<QCheckBox>("cbAreaEnable")->click();
    QCOMPARE(f.tool->calls, QStringList{"areaEnabled 0"});
    // Switching the criterion off disables the whole group, including the unlimited box and the
    // unit. The enable box is not in the list, since it is the way back.
    for (const char* name : {"cbAreaUnit", "labelAreaMin", "spinBoxAreaMin", "sliderAreaMin", "labelAreaMax",
                             "spinBoxAreaMax", "sliderAreaMax", "cbAreaMaxUnlimited"})
        QVERIFY2(!f.w<QWidget>(name)->isEnabled(), name);

    f.tool->calls.clear();
    // Expecting "roundnessEnabled 1" relies on the criterion being off by default, because this
    // test does not preset it.
    f.w<QCheckBox>("cbRoundnessEnable")->click();
    QCOMPARE(f.tool->calls, QStringList{"roundnessEnabled 1"});
    QVERIFY(f.w<QSlider>("sliderRoundnessMax")->isEnabled());
}

// For stored bounds in the wrong order the maximum wins: 500 to 100 is displayed as 100 to 100.
// This is the reverse of editing, where a minimum that is too high raises the maximum.
void tst_RegionSelectionEditor::refreshPutsStoredRangesInOrder()
{
    Fixture f;
    f.tool->preset([](RegionSelection& t) {
        t.setAreaMin(500);
        t.setAreaMax(100);
        t.setRoundnessMin(0.9);
        t.setRoundnessMax(0.2);
    });
    f.attach();
    f.editor->show();
    QCOMPARE(f.w<QDoubleSpinBox>("spinBoxAreaMin")->value(), 100.0);
    QCOMPARE(f.w<QDoubleSpinBox>("spinBoxAreaMax")->value(), 100.0);
    QCOMPARE(f.w<QDoubleSpinBox>("spinBoxRoundnessMin")->value(), 0.2);
    QCOMPARE(f.w<QDoubleSpinBox>("spinBoxRoundnessMax")->value(), 0.2);
    QCOMPARE(f.tool->calls, QStringList());
    // The correction concerns the display alone; the tool keeps its minimum of 500.
    QCOMPARE(f.tool->pendingParams().areaMin, 500.0);
}

// The area widgets end their tooltip with a range line. The spin box names the hard limit for
// typed values, the sliders the smaller soft range they cover.
void tst_RegionSelectionEditor::rangeToolTips_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("lastLine");
    QTest::newRow("area spin box: hard range") << "spinBoxAreaMin"
                                               << "Range: 0 - 1e+07";
    QTest::newRow("area slider: soft range") << "sliderAreaMin"
                                             << "Range: 0 - 999999";
    QTest::newRow("area maximum slider") << "sliderAreaMax"
                                         << "Range: 0 - 999999";
    // Roundness has no range line, so the last line is the label's text itself.
    QTest::newRow("roundness: label text only") << "sliderRoundnessMin"
                                                << "Minimum roundness of the region.";
}

void tst_RegionSelectionEditor::rangeToolTips()
{
    QFETCH(QString, widget);
    QFETCH(QString, lastLine);
    Fixture f;
    // No tool is attached, so the tooltips must be complete once the editor is built.
    const QString toolTip = f.w<QWidget>(qPrintable(widget))->toolTip();
    QCOMPARE(toolTip.split('\n').last(), lastLine);
    if (widget.startsWith("sliderArea"))
        QVERIFY(toolTip.startsWith("M")); // the label's tooltip comes first
}

// With no tool the bounds read zero and both switches are off, and the switched-off criteria in
// turn disable their spin boxes.
void tst_RegionSelectionEditor::withoutToolShowsZeros()
{
    Fixture f;
    for (const char* name : {"spinBoxAreaMin", "spinBoxAreaMax", "spinBoxRoundnessMin", "spinBoxRoundnessMax",
                             "spinBoxRectangularityMin", "spinBoxRectangularityMax"})
        QCOMPARE(f.w<QDoubleSpinBox>(name)->value(), 0.0);
    // Pixels need no transformation, so a single unit remains on offer, as in the rows of
    // areaUnitOnRefresh_data() without a connection.
    QCOMPARE(f.w<QComboBox>("cbAreaUnit")->count(), 1);
    QVERIFY(!f.w<QCheckBox>("cbAreaEnable")->isChecked());
    QVERIFY(!f.w<QCheckBox>("cbAreaMaxUnlimited")->isChecked());
    QVERIFY(!f.w<QDoubleSpinBox>("spinBoxAreaMin")->isEnabled());
    QVERIFY(!f.w<QDoubleSpinBox>("spinBoxRoundnessMin")->isEnabled());
}

QTEST_MAIN(tst_RegionSelectionEditor)
#include "tst_regionselectioneditor.moc"
