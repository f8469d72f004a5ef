// The absolute threshold editor: the whole record reaches the tool with every change, the coupled
// gray range, soft limits with their range tooltips, and the refresh that shows the tool's record.

#include "recordingtool.h"

#include <vantixlumettrove/thresholdabsolute.h>

#include <QSlider>
#include <QSpinBox>
#include <QtTest>

using namespace EditorTest;
using Plugin::VantixLumetTrove::ThresholdAbsolute;
using Plugin::VantixLumetTrove::ThresholdAbsoluteSettings;

namespace {

// Every record that arrives through the virtual setSettings() is logged as "min max" before the
// real tool gets it. Tests compare the list as a whole, so extra, missing or reordered records
// show up as well as wrong values.
class RecordingThresholdAbsolute : public ThresholdAbsolute
{
public:
    void setSettings(const ThresholdAbsoluteSettings& s) override
    {
        records << QString("%1 %2").arg(s.minGray).arg(s.maxGray);
        ThresholdAbsolute::setSettings(s);
    }
    // The qualified call bypasses the override, so a preset leaves no entry in records. The list
    // is not cleared here; callers do that themselves once the editor has settled.
    void preset(int minGray, int maxGray)
    {
        commitUnderLock(*this, [&](ThresholdAbsolute& t) { t.ThresholdAbsolute::setSettings({minGray, maxGray}); });
    }
    QStringList records;
};

// The widget pointers are filled by member initialisers, which run after the ToolFixture base is
// built, so the editor exists when they are looked up. They must not be used once the editor has
// been reset.
struct Fixture : ToolFixture<RecordingThresholdAbsolute>
{
    Fixture()
        : ToolFixture("AbsoluteThresholdingBasicEditor")
    { }
    QSpinBox* min = w<QSpinBox>("spinboxMinGray");
    QSpinBox* max = w<QSpinBox>("spinboxMaxGray");
    QSlider* minSlider = w<QSlider>("sliderMinGray");
    QSlider* maxSlider = w<QSlider>("sliderMaxGray");

    // The tool gets its values before the editor sees it, and the log is cleared last, so a test
    // starts with an empty list whatever attaching and showing may have sent.
    void attach(int minGray, int maxGray)
    {
        tool->preset(minGray, maxGray);
        editor->setObject(tool);
        editor->show();
        tool->records.clear();
    }
    void focus(QWidget* widget)
    {
        // A widget reports hasFocus() only in the active window, so the window is activated and
        // awaited first. Without this the end of editing through a focus change could not be
        // tested.
        QApplication::setActiveWindow(editor.get());
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
        widget->setFocus();
        QTRY_VERIFY(widget->hasFocus());
    }
};

} // namespace

class tst_ThresholdAbsoluteEditor : public QObject
{
    Q_OBJECT

private slots:
    void typedMinimumWaitsForTheEndOfEditing();
    void sliderMovesThePartnerAtOnce();
    void grayValuesAboveTheSoftRange();
    void refreshShowsTheToolsRecord_data();
    void refreshShowsTheToolsRecord();
    void rangeToolTips_data();
    void rangeToolTips();
    void closingWhileEditingSendsNothing();
};

void tst_ThresholdAbsoluteEditor::typedMinimumWaitsForTheEndOfEditing()
{
    Fixture f;
    f.attach(0, 200);
    f.focus(f.min);
    // Selecting the text lets the first key replace the 0 instead of being inserted beside it.
    f.min->selectAll();
    QTest::keyClicks(f.min, "300");
    QCOMPARE(f.max->value(), 200);
    // One record goes out per key: 3, 30, then 300. The last one has a minimum above the maximum
    // of 200, which is tolerated while typing goes on.
    QCOMPARE(f.tool->records, (QStringList{"3 200", "30 200", "300 200"}));

    f.tool->records.clear();
    // Tab takes the focus away and so ends the editing. Only now is the maximum raised from 200 to
    // 300, and the pair goes out as a single record.
    QTest::keyClick(f.min, Qt::Key_Tab);
    QCOMPARE(f.max->value(), 300);
    QCOMPARE(f.tool->records, QStringList{"300 300"});
    QCOMPARE(f.tool->unlockedAccessCount(), 0);
}

void tst_ThresholdAbsoluteEditor::sliderMovesThePartnerAtOnce()
{
    Fixture f;
    f.attach(100, 200);
    // Setting 50 puts the maximum below the minimum of 100. Unlike typing, a slider move has no
    // end to wait for, so the minimum follows within this call.
    f.maxSlider->setValue(50);
    QCOMPARE(f.min->value(), 50);
    QCOMPARE(f.max->value(), 50);
    // The maximum's own record first, then the corrected one as the minimum follows.
    QCOMPARE(f.tool->records, (QStringList{"100 50", "50 50"}));
}

void tst_ThresholdAbsoluteEditor::grayValuesAboveTheSoftRange()
{
    Fixture f;
    f.attach(10, 20);
    QCOMPARE(f.maxSlider->maximum(), 255);
    f.focus(f.max);
    f.max->selectAll();
    QTest::keyClicks(f.max, "1000");
    // Just the last record is checked, since typing 1000 also sends the values for 1, 10 and 100
    // on the way.
    QCOMPARE(f.tool->records.last(), QString("10 1000"));
    QCOMPARE(f.maxSlider->maximum(), 255); // the slider waits for the end of editing
    QTest::keyClick(f.max, Qt::Key_Return);
    QCOMPARE(f.maxSlider->maximum(), 1000);
    QCOMPARE(f.maxSlider->value(), 1000);
    QVERIFY(f.maxSlider->toolTip().endsWith("Range: 0 - 1000"));
    // The old range has to be replaced, not left standing above the new one.
    QVERIFY(!f.maxSlider->toolTip().contains("Range: 0 - 255"));
    // The spin box keeps its hard limit of 65535; only the slider's soft limit moved from 255 to
    // 1000.
    QVERIFY(f.max->toolTip().endsWith("Range: 0 - 65535"));
}

void tst_ThresholdAbsoluteEditor::refreshShowsTheToolsRecord_data()
{
    QTest::addColumn<int>("toolMin");
    QTest::addColumn<int>("toolMax");
    // The editor shows 64 and 192 before the refresh.
    QTest::newRow("both differ, minimum above the old maximum") << 300 << 400;
    QTest::newRow("one differs") << 64 << 100;
    QTest::newRow("none differs") << 64 << 192;
    // Coupling during a refresh would turn 150 and 120 into an equal pair, so this row fails if
    // the refresh goes through the same path as a user's change.
    QTest::newRow("minimum above maximum is shown as read") << 150 << 120;
}

// The widgets show the record as read, and nothing goes back to the tool.
void tst_ThresholdAbsoluteEditor::refreshShowsTheToolsRecord()
{
    QFETCH(int, toolMin);
    QFETCH(int, toolMax);
    Fixture f;
    f.attach(64, 192);
    f.tool->preset(toolMin, toolMax);
    // Hiding and showing again triggers the refresh. The log is cleared in between, so that only
    // what show() sends is counted.
    f.editor->hide();
    f.tool->records.clear();
    f.editor->show();
    QCOMPARE(f.min->value(), toolMin);
    QCOMPARE(f.max->value(), toolMax);
    QCOMPARE(f.tool->records, QStringList());
}

void tst_ThresholdAbsoluteEditor::rangeToolTips_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("lastLine");
    const QString lower = "The output region contains all pixels with gray values above or the same as this value.";
    const QString upper = "The output region contains all pixels with gray values below or the same as this value.";
    QTest::newRow("lower spin box") << "spinboxMinGray" << lower << "Range: 0 - 65535";
    QTest::newRow("lower slider") << "sliderMinGray" << lower << "Range: 0 - 255";
    QTest::newRow("upper spin box") << "spinboxMaxGray" << upper << "Range: 0 - 65535";
    QTest::newRow("upper slider") << "sliderMaxGray" << upper << "Range: 0 - 255";
}

// attach() is not called here, so the tooltips must be in place before the tool has been handed to
// the editor.
void tst_ThresholdAbsoluteEditor::rangeToolTips()
{
    QFETCH(QString, widget);
    QFETCH(QString, firstLine);
    QFETCH(QString, lastLine);
    Fixture f;
    const QStringList lines = child<QWidget>(f.editor.get(), qPrintable(widget))->toolTip().split('\n');
    QCOMPARE(lines.first(), firstLine);
    QCOMPARE(lines.last(), lastLine);
}

void tst_ThresholdAbsoluteEditor::closingWhileEditingSendsNothing()
{
    Fixture f;
    // The pair starts with the minimum above the maximum, and 50 widens the gap. If the teardown
    // counted as an end of editing, the coupling would have something to correct and a record
    // would appear.
    f.attach(200, 100);
    f.focus(f.max);
    f.max->selectAll();
    QTest::keyClicks(f.max, "50");
    // Typing has already sent its own records, which are not the subject here.
    f.tool->records.clear();
    // The focus leaves the spin box while the editor is torn down: no coupling, no record.
    f.editor.reset();
    // The fixture still holds the tool, so its log can be read after the editor is gone.
    QCOMPARE(f.tool->records, QStringList());
}

QTEST_MAIN(tst_ThresholdAbsoluteEditor)
#include "tst_thresholdabsoluteeditor.moc"
