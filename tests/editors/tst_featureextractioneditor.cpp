// The feature extraction editor: one toggle per check box, the refresh of the selected features,
// and the locked boxes while the graph runs.

#include "recordingtool.h"

#include <vantixlumettrove/featureextraction.h>

#include <QCheckBox>
#include <QtTest>

using namespace EditorTest;
using Plugin::VantixLumetTrove::FeatureExtraction;

namespace {

// Records every toggle that reaches the tool.
class RecordingFeatureExtraction : public FeatureExtraction
{
public:
    // Notes the call before forwarding it, so the base class still updates its pending features.
    // Switching roundness on is logged as "4:1", switching it off as "4:0".
    void toggleFeature(RegionFeature feature, bool on) override
    {
        toggles << QString("%1:%2").arg(feature).arg(on);
        FeatureExtraction::toggleFeature(feature, on);
    }
    // Holds the toggles in call order. Setting up a selection fills it too, so tests clear it
    // before the editor comes into play.
    QStringList toggles;
};

// The position of a name is the number of its feature, for example 3 for checkBoxAlignedBox.
// checkedBoxes() reports in this order, so expected lists have to keep it.
const char* const kBoxes[] = {"checkBoxArea",       "checkBoxCenterOfGravity", "checkBoxOrientedBox",
                              "checkBoxAlignedBox", "checkBoxRoundness",       "checkBoxRectangularity"};

// Gives the tool exactly the features listed and commits them.
void selectOnly(FeatureExtraction& tool, const QList<int>& features)
{
    // Each of the six features is set explicitly on or off, so the result does not depend on what
    // was selected before. An empty list clears the selection.
    commitUnderLock(tool, [&features](FeatureExtraction& t) {
        for (int f = 0; f < 6; ++f)
            t.toggleFeature(static_cast<FeatureExtraction::RegionFeature>(f), features.contains(f));
    });
}

// Returning the names of the ticked boxes lets one list comparison also catch a box that is ticked
// by mistake.
QStringList checkedBoxes(QWidget* editor)
{
    QStringList names;
    for (const char* name : kBoxes)
        if (child<QCheckBox>(editor, name)->isChecked())
            names << name;
    return names;
}

} // namespace

// The tests put a recording tool into a known state, hand it to the editor with setObject() and
// then compare both sides: the boxes for what the editor shows, the toggle log and
// pendingFeatures() for what it sends.
class tst_FeatureExtractionEditor : public QObject
{
    Q_OBJECT

private slots:
    void refreshShowsSelection_data();
    void refreshShowsSelection();
    void boxSendsOneToggle_data();
    void boxSendsOneToggle();
    void runningGraphLocksBoxes();
    void withoutToolAllBoxesOpen();
};

void tst_FeatureExtractionEditor::refreshShowsSelection_data()
{
    QTest::addColumn<QList<int>>("features");
    QTest::addColumn<QStringList>("checked");
    QTest::newRow("area and roundness") << QList<int>{0, 4} << QStringList{"checkBoxArea", "checkBoxRoundness"};
    // An empty selection catches a refresh that ticks boxes but does not untick them.
    QTest::newRow("none, although the form checks all") << QList<int>{} << QStringList{};
    QTest::newRow("bounding boxes") << QList<int>{2, 3} << QStringList{"checkBoxOrientedBox", "checkBoxAlignedBox"};
    QTest::newRow("all") << QList<int>{0, 1, 2, 3, 4, 5}
                         << QStringList{"checkBoxArea",       "checkBoxCenterOfGravity", "checkBoxOrientedBox",
                                        "checkBoxAlignedBox", "checkBoxRoundness",       "checkBoxRectangularity"};
}

void tst_FeatureExtractionEditor::refreshShowsSelection()
{
    QFETCH(QList<int>, features);
    QFETCH(QStringList, checked);
    auto tool = std::make_shared<RecordingFeatureExtraction>();
    selectOnly(*tool, features);
    // selectOnly() has just logged six toggles of its own; they must not count as the editor's.
    tool->toggles.clear();

    EditorPtr editor = createEditor("RegionFeatureExtractionEditor");
    editor->setObject(tool);
    // Checked once after setObject() and again after show(), so neither step may leave a different
    // selection on the form.
    QCOMPARE(checkedBoxes(editor.get()), checked);
    editor->show();
    QCOMPARE(checkedBoxes(editor.get()), checked);
    // Ticking a box from code during a refresh must not come back to the tool as a toggle.
    QCOMPARE(tool->toggles, QStringList());
}

void tst_FeatureExtractionEditor::boxSendsOneToggle_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("feature");
    // The form lists the axis-aligned box before the oriented one.
    QTest::newRow("area") << "checkBoxArea" << 0;
    QTest::newRow("center of gravity") << "checkBoxCenterOfGravity" << 1;
    QTest::newRow("oriented box, fourth on the form") << "checkBoxOrientedBox" << 2;
    QTest::newRow("axis-aligned box, third on the form") << "checkBoxAlignedBox" << 3;
    QTest::newRow("roundness") << "checkBoxRoundness" << 4;
    QTest::newRow("rectangularity") << "checkBoxRectangularity" << 5;
}

void tst_FeatureExtractionEditor::boxSendsOneToggle()
{
    QFETCH(QString, box);
    QFETCH(int, feature);
    auto tool = std::make_shared<RecordingFeatureExtraction>();
    // Starting with no feature selected makes the first click a switch-on and the second a
    // switch-off. For checkBoxAlignedBox the log reads "3:1", then "3:0".
    selectOnly(*tool, {});
    tool->toggles.clear();
    EditorPtr editor = createEditor("RegionFeatureExtractionEditor");
    editor->setObject(tool);
    editor->show();

    auto* checkBox = child<QCheckBox>(editor.get(), qPrintable(box));
    checkBox->click();
    QCOMPARE(tool->toggles, QStringList{QString("%1:1").arg(feature)});
    QCOMPARE(tool->pendingFeatures().count(static_cast<FeatureExtraction::RegionFeature>(feature)), std::size_t(1));
    checkBox->click();
    QCOMPARE(tool->toggles, (QStringList{QString("%1:1").arg(feature), QString("%1:0").arg(feature)}));
    // The second click has to take the feature out again, leaving the pending set as empty as it
    // was at the start.
    QVERIFY(tool->pendingFeatures().empty());
    QCOMPARE(tool->unlockedAccessCount(), 0);
}

void tst_FeatureExtractionEditor::runningGraphLocksBoxes()
{
    auto tool = std::make_shared<RecordingFeatureExtraction>();
    // The state is set before the tool is attached, so the first refresh already finds the graph
    // running.
    tool->setState(1);
    EditorPtr editor = createEditor("RegionFeatureExtractionEditor");
    editor->setObject(tool);
    editor->show();
    for (const char* name : kBoxes)
    {
        auto* box = child<QCheckBox>(editor.get(), name);
        QVERIFY2(!box->isEnabled(), name);
        // This is the reworded text of the English catalogue, not the source string in the code,
        // so the check also needs that catalogue to be in effect.
        QCOMPARE(box->toolTip(), QString("These settings are not available while the recipe is running."));
    }

    // The lock state follows the next refresh only.
    tool->setState(0);
    QVERIFY(!child<QCheckBox>(editor.get(), "checkBoxArea")->isEnabled());
    // Hiding and showing again brings about the refresh that picks up the new state.
    editor->hide();
    editor->show();
    for (const char* name : kBoxes)
        QVERIFY2(child<QCheckBox>(editor.get(), name)->isEnabled(), name);
    // Unlocking must also give a box its own tooltip back in place of the shared one about the
    // running recipe.
    QCOMPARE(child<QCheckBox>(editor.get(), "checkBoxArea")->toolTip(), QString("Size of the region in pixels."));
    QCOMPARE(child<QCheckBox>(editor.get(), "checkBoxRoundness")->toolTip(),
             QString("Roundness of the region as a value between 0.0 and 1.0."));
    QCOMPARE(tool->toggles, QStringList());
}

// setObject() is not called here, so the editor has to get by without a tool: nothing ticked,
// nothing locked.
void tst_FeatureExtractionEditor::withoutToolAllBoxesOpen()
{
    EditorPtr editor = createEditor("RegionFeatureExtractionEditor");
    QCOMPARE(checkedBoxes(editor.get()), QStringList());
    for (const char* name : kBoxes)
        QVERIFY2(child<QCheckBox>(editor.get(), name)->isEnabled(), name);
    QCOMPARE(child<QCheckBox>(editor.get(), "checkBoxCenterOfGravity")->text(), QString("Center of gravity"));
}

QTEST_MAIN(tst_FeatureExtractionEditor)
#include "tst_featureextractioneditor.moc"
