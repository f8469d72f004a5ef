// The relative threshold editor: filter size, threshold and polarity in one record, the soft
// ranges of the two sliders, and the refresh that shows the record and sends nothing.

#include "recordingtool.h"

#include <vantixlumettrove/thresholdrelative.h>

#include <QComboBox>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

using namespace EditorTest;
using Plugin::VantixLumetTrove::ThresholdRelative;
using Settings = Plugin::VantixLumetTrove::ThresholdRelativeSettings;

namespace {

// Logs each record as "filterSize threshold polarity", for example "15 12 1", then passes it on.
// Having the three values in one string shows whether a change to one of them carried the other
// two along.
class RecordingThresholdRelative : public ThresholdRelative
{
public:
    void setSettings(const Settings& s) override
    {
        records << QString("%1 %2 %3").arg(s.filterSize).arg(s.threshold).arg(s.polarity);
        ThresholdRelative::setSettings(s);
    }
    // Sets the tool's record without logging it, because the qualified call does not reach the
    // override. The log is emptied afterwards, so later entries come from the editor alone.
    void preset(int filterSize, int threshold, int polarity)
    {
        commitUnderLock(*this, [&](ThresholdRelative& t) {
            t.ThresholdRelative::setSettings({filterSize, threshold, polarity});
        });
        records.clear();
    }
    QStringList records;
};

} // namespace

class tst_ThresholdRelativeEditor : public QObject
{
    Q_OBJECT

private slots:
    void refresh_data();
    void refresh();
    void changesSendTheWholeRecord_data();
    void changesSendTheWholeRecord();
    void softRanges_data();
    void softRanges();
};

void tst_ThresholdRelativeEditor::refresh_data()
{
    QTest::addColumn<int>("filterSize");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("polarity");
    QTest::addColumn<QString>("shownPolarity");
    // The editor shows 15, 12 and "Darker" before.
    QTest::newRow("all differ") << 31 << 40 << 3 << "Darker or lighter";
    // Filter size and threshold stay the same, so the polarity must be refreshed even when nothing
    // else changed.
    QTest::newRow("polarity only") << 15 << 12 << 0 << "Lighter";
    QTest::newRow("nothing differs") << 15 << 12 << 1 << "Darker";
    // Polarity 7 has no entry, so the combo keeps "Darker" from the earlier 1. The filter size
    // must still move from 15 to 21: the unknown polarity may not stop the rest of the refresh.
    QTest::newRow("polarity without entry") << 21 << 12 << 7 << "Darker";
}

void tst_ThresholdRelativeEditor::refresh()
{
    QFETCH(int, filterSize);
    QFETCH(int, threshold);
    QFETCH(int, polarity);
    QFETCH(QString, shownPolarity);
    auto tool = std::make_shared<RecordingThresholdRelative>();
    tool->preset(15, 12, 1);
    EditorPtr editor = createEditor("RelativeThresholdingBasicEditor");
    editor->setObject(tool);
    // The first preset is what the editor was given; this one changes the tool behind its back, so
    // show() has to read the record again.
    tool->preset(filterSize, threshold, polarity);
    editor->show();
    QCOMPARE(child<QSpinBox>(editor.get(), "spinboxFilterSize")->value(), filterSize);
    QCOMPARE(child<QSpinBox>(editor.get(), "spinboxThreshold")->value(), threshold);
    QCOMPARE(child<QComboBox>(editor.get(), "cbPolarity")->currentText(), shownPolarity);
    // The refresh sends nothing back.
    QCOMPARE(tool->records, QStringList());
}

// Each row changes one widget of an editor that starts at 15, 12 and 1. The expected record holds
// the new value in its place and the starting values in the other two.
void tst_ThresholdRelativeEditor::changesSendTheWholeRecord_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("record");
    QTest::newRow("filter size") << "spinboxFilterSize" << 25 << "25 12 1";
    // The filter size has a slider and a spin box. Moving the slider to 40 must still send one
    // record, not a second one from its partner.
    QTest::newRow("filter size slider") << "sliderFilterSize" << 40 << "40 12 1";
    QTest::newRow("threshold") << "spinboxThreshold" << 30 << "15 30 1";
    // For the combo box the value is the polarity stored as item data, not the position in the
    // list.
    QTest::newRow("similar") << "cbPolarity" << 2 << "15 12 2";
    QTest::newRow("darker or lighter") << "cbPolarity" << 3 << "15 12 3";
}

void tst_ThresholdRelativeEditor::changesSendTheWholeRecord()
{
    QFETCH(QString, widget);
    QFETCH(int, value);
    QFETCH(QString, record);
    auto tool = std::make_shared<RecordingThresholdRelative>();
    tool->preset(15, 12, 1);
    EditorPtr editor = createEditor("RelativeThresholdingBasicEditor");
    editor->setObject(tool);
    editor->show();
    // Whatever setting up and showing may have sent is dropped, so the list compared below belongs
    // to the one change.
    tool->records.clear();
    QWidget* target = child<QWidget>(editor.get(), qPrintable(widget));
    // The widget's type decides how the value is applied. For a combo box findData() turns the
    // polarity into an index; what is neither combo box nor slider is taken to be a spin box.
    if (auto* combo = qobject_cast<QComboBox*>(target))
        combo->setCurrentIndex(combo->findData(value));
    else if (auto* slider = qobject_cast<QSlider*>(target))
        slider->setValue(value);
    else
        qobject_cast<QSpinBox*>(target)->setValue(value);
    // Comparing with a list of one entry also rules out partial or repeated records.
    QCOMPARE(tool->records, QStringList{record});
    QCOMPARE(tool->unlockedAccessCount(), 0);
}

void tst_ThresholdRelativeEditor::softRanges_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("lastLine");
    // The spin boxes span the limits of the settings type. Range and tooltip are built from the
    // same constants, so this row follows when a limit changes.
    QTest::newRow("filter size spin box")
        << "spinboxFilterSize" << Settings::sm_minFilterSize << Settings::sm_maxFilterSize
        << QString("Range: %1 - %2").arg(Settings::sm_minFilterSize).arg(Settings::sm_maxFilterSize);
    // The slider's soft range is written out as numbers, because it is the editor's own choice and
    // does not come from the settings constants used above.
    QTest::newRow("filter size slider") << "sliderFilterSize" << 0 << 101 << "Range: 0 - 101";
    QTest::newRow("threshold spin box")
        << "spinboxThreshold" << Settings::sm_minThreshold << Settings::sm_maxThreshold
        << QString("Range: %1 - %2").arg(Settings::sm_minThreshold).arg(Settings::sm_maxThreshold);
    QTest::newRow("threshold slider") << "sliderThreshold" << 0 << 255 << "Range: 0 - 255";
}

void tst_ThresholdRelativeEditor::softRanges()
{
    QFETCH(QString, widget);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, lastLine);
    // The editor has no tool here, so ranges and tooltips must be right from its creation on.
    EditorPtr editor = createEditor("RelativeThresholdingBasicEditor");
    QWidget* w = child<QWidget>(editor.get(), qPrintable(widget));
    // QSlider and QSpinBox share no base class that offers minimum() and maximum(), hence a branch
    // for each.
    if (auto* slider = qobject_cast<QSlider*>(w))
    {
        QCOMPARE(slider->minimum(), minimum);
        QCOMPARE(slider->maximum(), maximum);
    }
    else
    {
        auto* spin = qobject_cast<QSpinBox*>(w);
        QCOMPARE(spin->minimum(), minimum);
        QCOMPARE(spin->maximum(), maximum);
    }
    QCOMPARE(w->toolTip().split('\n').last(), lastLine);
    // The help text is chosen by the widget's name: names containing "Filter" belong to the filter
    // size, the rest to the threshold.
    QVERIFY(w->toolTip().split('\n').first().startsWith(widget.contains("Filter") ? "The input image is filtered"
                                                                                  : "Specify the threshold"));
}

QTEST_MAIN(tst_ThresholdRelativeEditor)
#include "tst_thresholdrelativeeditor.moc"
