// The region morphology editor: the operation decides which mask widgets apply, the mask shapes
// and sizes reach the tool once per change, and the refresh's edge cases.

#include "recordingtool.h"

#include <vantixlumettrove/regionmorphology.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

using namespace EditorTest;
using Plugin::VantixLumetTrove::RegionMorphology;
using Params = Plugin::VantixLumetTrove::MorphOpParams;

namespace {

// Each override logs a short name with the value and then calls the real setter, so the tool
// behaves as usual while the tests can compare the exact calls. Enumerators appear as numbers and
// booleans as 0 or 1, as in "shape 1".
class RecordingRegionMorphology : public RecordingTool<RegionMorphology>
{
public:
    void setMorphOp(Params::MorphOp v) override
    {
        note("op", v);
        RegionMorphology::setMorphOp(v);
    }
    void setMaskShape(Params::MaskShape v) override
    {
        note("shape", v);
        RegionMorphology::setMaskShape(v);
    }
    void setMaskRadius(double v) override
    {
        note("radius", v);
        RegionMorphology::setMaskRadius(v);
    }
    void setMaskWidth(int v) override
    {
        note("width", v);
        RegionMorphology::setMaskWidth(v);
    }
    void setMaskHeight(int v) override
    {
        note("height", v);
        RegionMorphology::setMaskHeight(v);
    }
    void setFindConnectedComponents(bool v) override
    {
        note("split", v);
        RegionMorphology::setFindConnectedComponents(v);
    }
};

// Building the fixture does not attach the tool, which leaves room to preset it first, or to test
// the editor without one.
struct Fixture : ToolFixture<RecordingRegionMorphology>
{
    Fixture()
        : ToolFixture("RegionMorphologyEditor")
    { }
    // Call this after preset(), so that the editor reads the prepared values. The log is emptied
    // last and then holds just what the test itself triggers.
    void attach()
    {
        editor->setObject(tool);
        editor->show();
        tool->calls.clear();
    }
};

// The three lists differ in what enables them: the shape section needs an operation that uses a
// mask, the radius row also a circular mask, the rectangle rows a rectangular one.
const char* const kShapeSection[] = {"labelShapeHeader", "labelShape", "rbCircular", "rbRectangular"};
const char* const kRadiusRow[] = {"labelRadius", "spinBoxRadius", "sliderRadius"};
const char* const kRectangleRows[] = {"labelWidth",  "spinBoxWidth",  "sliderWidth",
                                      "labelHeight", "spinBoxHeight", "sliderHeight"};

} // namespace

// Most tests preset the tool, attach it, operate one widget and compare the recorded calls and the
// state of the other widgets. A new test should keep that order, since attaching empties the log.
class tst_RegionMorphologyEditor : public QObject
{
    Q_OBJECT

private slots:
    void operationDecidesTheMaskSection_data();
    void operationDecidesTheMaskSection();
    void maskShapeIsSentOnce();
    void maskSizes_data();
    void maskSizes();
    void refreshEdgeCases_data();
    void refreshEdgeCases();
    void withoutToolShowsTheDefaultRecord();
};

void tst_RegionMorphologyEditor::operationDecidesTheMaskSection_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<bool>("circular");
    QTest::addColumn<bool>("sectionEnabled");
    QTest::addColumn<QString>("text");
    // The index of a text is the number of its operation, which is also what the tool must
    // receive.
    const char* texts[] = {"Opening", "Closing", "Erosion", "Dilation", "Fill", "Off"};
    // Six operations with two shapes give twelve rows. Operations 0 to 3 use a mask; Fill (4) and
    // Off (5) do not, so they disable the section for both shapes.
    for (int op = 0; op < 6; ++op)
        for (bool circular : {true, false})
            QTest::addRow("%s, %s", texts[op], circular ? "circular" : "rectangular")
                << op << circular << (op < 4) << QString(texts[op]);
}

void tst_RegionMorphologyEditor::operationDecidesTheMaskSection()
{
    QFETCH(int, operation);
    QFETCH(bool, circular);
    QFETCH(bool, sectionEnabled);
    QFETCH(QString, text);
    Fixture f;
    f.tool->preset([&](RegionMorphology& t) {
        // The start must differ from the operation under test, because a combo box emits no change
        // when its current index is set again. Opening therefore starts from Closing, the others
        // from Opening.
        t.setMorphOp(operation == 0 ? Params::MorphOp_Closing : Params::MorphOp_Opening);
        t.setMaskShape(circular ? Params::MaskShape_Circular : Params::MaskShape_Rectangular);
    });
    f.attach();

    auto* combo = f.w<QComboBox>("cbMorphOp");
    // Selecting by text leaves the order of the entries open; the logged number then shows that
    // the text stands for the right operation.
    combo->setCurrentIndex(combo->findText(text));
    QCOMPARE(f.tool->calls, QStringList{QString("op %1").arg(operation)});

    for (const char* name : kShapeSection)
        QCOMPARE(f.w<QWidget>(name)->isEnabled(), sectionEnabled);
    // With "Erosion, rectangular" the shape section and the rectangle rows are enabled and this
    // row is not. With "Fill, circular" all three groups are disabled.
    for (const char* name : kRadiusRow)
        QCOMPARE(f.w<QWidget>(name)->isEnabled(), sectionEnabled && circular);
    for (const char* name : kRectangleRows)
        QCOMPARE(f.w<QWidget>(name)->isEnabled(), sectionEnabled && !circular);
}

// Clicking one radio button also unchecks the other, so two buttons change at once. The tool must
// still get a single call with the new shape.
void tst_RegionMorphologyEditor::maskShapeIsSentOnce()
{
    Fixture f;
    f.tool->preset([](RegionMorphology& t) {
        // Dilation uses a mask and keeps the radio buttons enabled; click() has no effect on a
        // disabled button.
        t.setMorphOp(Params::MorphOp_Dilation);
        t.setMaskShape(Params::MaskShape_Circular);
    });
    f.attach();
    QVERIFY(f.w<QSpinBox>("spinBoxWidth")->isEnabled() == false);

    f.w<QRadioButton>("rbRectangular")->click();
    QCOMPARE(f.tool->calls, QStringList{"shape 1"});
    QVERIFY(f.w<QSpinBox>("spinBoxWidth")->isEnabled());
    QVERIFY(!f.w<QDoubleSpinBox>("spinBoxRadius")->isEnabled());

    f.tool->calls.clear();
    f.w<QRadioButton>("rbCircular")->click();
    QCOMPARE(f.tool->calls, QStringList{"shape 0"});
    QCOMPARE(f.tool->pendingParams().maskShape, Params::MaskShape_Circular);
}

// A size can be changed through its spin box or its slider, and each follows the other. The
// expected list has one entry, so the partner's update must not send the value a second time.
void tst_RegionMorphologyEditor::maskSizes_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("calls");
    // One slider step is half a pixel of radius.
    QTest::newRow("radius slider, one step") << "sliderRadius" << 12 << QStringList{"radius 6"};
    QTest::newRow("radius spin box") << "spinBoxRadius" << 9 << QStringList{"radius 9"};
    QTest::newRow("width spin box, through its slider") << "spinBoxWidth" << 15 << QStringList{"width 15"};
    QTest::newRow("width slider") << "sliderWidth" << 21 << QStringList{"width 21"};
    QTest::newRow("height spin box") << "spinBoxHeight" << 4 << QStringList{"height 4"};
    QTest::newRow("height slider") << "sliderHeight" << 33 << QStringList{"height 33"};
}

void tst_RegionMorphologyEditor::maskSizes()
{
    QFETCH(QString, widget);
    QFETCH(int, value);
    QFETCH(QStringList, calls);
    Fixture f;
    // These start values differ from the value each row sets, as otherwise no change would be
    // signalled. The half pixel in the radius also tests the slider's scale: 5.5 is step 11.
    f.tool->preset([](RegionMorphology& t) {
        t.setMaskRadius(5.5);
        t.setMaskWidth(7);
        t.setMaskHeight(5);
    });
    f.attach();
    QCOMPARE(f.w<QSlider>("sliderRadius")->value(), 11);

    QWidget* target = f.w<QWidget>(qPrintable(widget));
    // The slider and the two spin box classes share no base with setValue(), so the type has to be
    // found at run time. The radius box is the one that takes a double.
    if (auto* slider = qobject_cast<QSlider*>(target))
        slider->setValue(value);
    else if (auto* spin = qobject_cast<QSpinBox*>(target))
        spin->setValue(value);
    else
        qobject_cast<QDoubleSpinBox*>(target)->setValue(value);
    QCOMPARE(f.tool->calls, calls);
    QCOMPARE(f.tool->unlockedAccessCount(), 0);
}

// The first four columns are what the tool stores, the last four what the editor should show for
// it.
void tst_RegionMorphologyEditor::refreshEdgeCases_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("shape");
    QTest::addColumn<double>("radius");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("shownOperation");
    QTest::addColumn<bool>("circularChecked");
    QTest::addColumn<double>("shownRadius");
    QTest::addColumn<int>("shownWidth");
    QTest::newRow("as stored") << 3 << 1 << 2.5 << 9 << "Dilation" << false << 2.5 << 9;
    // Operation 9 has no entry in the combo box, so the selection stays at Opening while the other
    // values are still taken over.
    QTest::newRow("unknown operation stays on the editor's own")
        << 9 << 1 << 2.5 << 9 << "Opening" << false << 2.5 << 9;
    QTest::newRow("unknown shape keeps circular") << 2 << 2 << 2.5 << 9 << "Erosion" << true << 2.5 << 9;
    // A radius of 500 is shown as 50 and a width of 0 as 1, the nearest values the spin boxes
    // accept.
    QTest::newRow("out of range values are clamped") << 0 << 0 << 500.0 << 0 << "Opening" << true << 50.0 << 1;
}

void tst_RegionMorphologyEditor::refreshEdgeCases()
{
    QFETCH(int, operation);
    QFETCH(int, shape);
    QFETCH(double, radius);
    QFETCH(int, width);
    QFETCH(QString, shownOperation);
    QFETCH(bool, circularChecked);
    QFETCH(double, shownRadius);
    QFETCH(int, shownWidth);
    Fixture f;
    f.tool->preset([&](RegionMorphology& t) {
        // The casts let numbers without an enumerator through, as the rows with operation 9 and
        // shape 2 need.
        t.setMorphOp(static_cast<Params::MorphOp>(operation));
        t.setMaskShape(static_cast<Params::MaskShape>(shape));
        t.setMaskRadius(radius);
        t.setMaskWidth(width);
    });
    f.attach();
    QCOMPARE(f.w<QComboBox>("cbMorphOp")->currentText(), shownOperation);
    QCOMPARE(f.w<QRadioButton>("rbCircular")->isChecked(), circularChecked);
    QCOMPARE(f.w<QDoubleSpinBox>("spinBoxRadius")->value(), shownRadius);
    QCOMPARE(f.w<QSpinBox>("spinBoxWidth")->value(), shownWidth);
    QCOMPARE(f.tool->calls, QStringList()); // nothing is sent back, not even a clamp
}

void tst_RegionMorphologyEditor::withoutToolShowsTheDefaultRecord()
{
    Fixture f;
    // The expected values come from a default-constructed record and not from literals, so the
    // test follows when a default changes.
    const Params defaults;
    QCOMPARE(f.w<QComboBox>("cbMorphOp")->currentData().toInt(), int(defaults.morphOp));
    QCOMPARE(f.w<QRadioButton>("rbRectangular")->isChecked(), defaults.maskShape == Params::MaskShape_Rectangular);
    QCOMPARE(f.w<QDoubleSpinBox>("spinBoxRadius")->value(), defaults.maskRadius);
    QCOMPARE(f.w<QSpinBox>("spinBoxWidth")->value(), defaults.maskWidth);
    QCOMPARE(f.w<QSpinBox>("spinBoxHeight")->value(), defaults.maskHeight);
    QCOMPARE(f.w<QCheckBox>("cbConnectedComponents")->isChecked(), defaults.findConnectedComponents);

    // Changes go nowhere; showing again shows the default record.
    f.editor->show();
    // 30 has to differ from the default width; otherwise the comparison after showing again would
    // pass even without a refresh.
    f.w<QSpinBox>("spinBoxWidth")->setValue(30);
    f.editor->hide();
    f.editor->show();
    QCOMPARE(f.w<QSpinBox>("spinBoxWidth")->value(), defaults.maskWidth);
    QCOMPARE(f.w<QLabel>("labelOperationsHeader")->text(), QString("Morphology Operation"));
}

QTEST_MAIN(tst_RegionMorphologyEditor)
#include "tst_regionmorphologyeditor.moc"
