// The automatic threshold editor: the polarity entries, the record sent on a choice, and the
// refresh of a polarity that has no entry.

#include "recordingtool.h"

#include <vantixlumettrove/thresholdauto.h>

#include <QComboBox>
#include <QtTest>

using namespace EditorTest;
using Plugin::VantixLumetTrove::ThresholdAuto;
using Plugin::VantixLumetTrove::ThresholdAutoSettings;

namespace {

// Logs the polarity of each record the editor sends before handing the record on to the real tool.
class RecordingThresholdAuto : public ThresholdAuto
{
public:
    void setSettings(const ThresholdAutoSettings& s) override
    {
        records << s.polarity;
        ThresholdAuto::setSettings(s);
    }
    // Starts from default settings and changes the polarity alone. The qualified call skips the
    // logging override, and the log is emptied at the end, so a second preset in mid-test also
    // drops whatever was sent before it.
    void preset(int polarity)
    {
        ThresholdAutoSettings s;
        s.polarity = polarity;
        commitUnderLock(*this, [&s](ThresholdAuto& t) { t.ThresholdAuto::setSettings(s); });
        records.clear();
    }
    QList<int> records;
};

} // namespace

class tst_ThresholdAutoEditor : public QObject
{
    Q_OBJECT

private slots:
    void entries();
    void refresh_data();
    void refresh();
    void choosingSendsTheRecord();
};

void tst_ThresholdAutoEditor::entries()
{
    EditorPtr editor = createEditor("AutoThresholdingBasicEditor");
    auto* combo = child<QComboBox>(editor.get(), "cbPolarity");
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QString("Light"));
    // The item data is the value the tool works with, so text and data are checked in pairs:
    // swapping the numbers would invert the polarity without any visible change in the list.
    QCOMPARE(combo->itemData(0).toInt(), 0);
    QCOMPARE(combo->itemText(1), QString("Dark"));
    QCOMPARE(combo->itemData(1).toInt(), 1);
    // No tool has been set yet, so the new editor has to start on the default polarity by itself.
    QCOMPARE(combo->currentData().toInt(), ThresholdAutoSettings::sm_defaultPolarity);
    QCOMPARE(combo->toolTip(),
             QString("The polarity indicates whether dark or light pixels are included in the output region."));
}

void tst_ThresholdAutoEditor::refresh_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("toolPolarity");
    QTest::addColumn<QString>("shown");
    QTest::newRow("dark") << 0 << 1 << "Dark";
    QTest::newRow("light") << 1 << 0 << "Light";
    QTest::newRow("unchanged") << 1 << 1 << "Dark";
    // Polarity 2 matches no item data. The combo stays on "Light" from the earlier 0 instead of
    // going blank.
    QTest::newRow("no entry keeps the combo") << 0 << 2 << "Light";
}

void tst_ThresholdAutoEditor::refresh()
{
    QFETCH(int, before);
    QFETCH(int, toolPolarity);
    QFETCH(QString, shown);
    auto tool = std::make_shared<RecordingThresholdAuto>();
    tool->preset(before);
    EditorPtr editor = createEditor("AutoThresholdingBasicEditor");
    editor->setObject(tool);
    // The tool changes after the editor has received it but before it is shown, so the expected
    // text can only come from a refresh that reads the tool again.
    tool->preset(toolPolarity);
    editor->show();
    QCOMPARE(child<QComboBox>(editor.get(), "cbPolarity")->currentText(), shown);
    // The refresh sends nothing back.
    QCOMPARE(tool->records, QList<int>());
}

void tst_ThresholdAutoEditor::choosingSendsTheRecord()
{
    auto tool = std::make_shared<RecordingThresholdAuto>();
    tool->preset(0);
    EditorPtr editor = createEditor("AutoThresholdingBasicEditor");
    editor->setObject(tool);
    editor->show();
    tool->records.clear();
    child<QComboBox>(editor.get(), "cbPolarity")->setCurrentText("Dark");
    // The comparison covers the whole list, so the choice must send exactly one record.
    QCOMPARE(tool->records, QList<int>{1});
    QCOMPARE(tool->pendingSettings().polarity, 1);
    // The editor only leaves the new polarity pending: 1 is waiting while the committed record
    // still holds 0.
    QCOMPARE(tool->committedSettings().polarity, 0);
    QCOMPARE(tool->unlockedAccessCount(), 0);
}

QTEST_MAIN(tst_ThresholdAutoEditor)
#include "tst_thresholdautoeditor.moc"
