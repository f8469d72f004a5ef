// What the six code-reader editors share beyond the common life cycle (tst_editorlifecycle): a
// refresh that commits first and sends nothing, every call under the node's lock (also one that
// throws), the time-out widgets, and each editor's identity: title, tool type, help chapter and
// exports.

#include "codereadercases.h"
#include "logcapture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

using namespace EditorTest;

namespace {
QPushButton* okButton(QWidget* editor)
{
    return child<QPushButton>(editor, "pushButtonOk");
}
} // namespace

// Each test slot is paired by Qt Test with the slot of the same name plus _data. Most of these
// forward to editors_data(), so their tests run once for each name in codeReaderCaseNames(); only
// timeoutShownAndSent has rows of its own.
class tst_CodeReaderEditors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { pluginHandle(); }

    void editors_data();
    void refreshCommitsAndSendsNothing_data() { editors_data(); }
    void refreshCommitsAndSendsNothing();
    void failingCallsReleaseTheLock_data() { editors_data(); }
    void failingCallsReleaseTheLock();
    void timeoutLimits_data() { editors_data(); }
    void timeoutLimits();
    void timeoutShownAndSent_data();
    void timeoutShownAndSent();
    void noTimeout_data() { editors_data(); }
    void noTimeout();
    void identity_data() { editors_data(); }
    void identity();
};

// A row carries only the name. Each test builds its own CodeReaderCase from it, along with a new
// editor, so no row depends on what an earlier one did to an editor.
void tst_CodeReaderEditors::editors_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : codeReaderCaseNames())
        QTest::newRow(qPrintable(name)) << name;
}

void tst_CodeReaderEditors::refreshCommitsAndSendsNothing()
{
    QFETCH(QString, name);
    CodeReaderCase c = codeReaderCase(name);
    // Values the editor has to change its widgets for.
    c.presetTimeout(1.5, false);
    EditorPtr editor = createEditor(c.module);
    editor->setObject(c.tool);
    // Attaching the tool is expected to commit it once, before the editor is even visible.
    QCOMPARE(c.tool->applyCount(), 1);
    c.tool->resetAccessRecord();

    editor->show();
    QCOMPARE(c.tool->applyCount(), 1);
    QCOMPARE(c.shown(editor.get()), QString("1.5"));
    QVERIFY(child<QCheckBox>(editor.get(), "cbNoTimeout")->isChecked());
    QCOMPARE(c.pushes(), QStringList());

    // Hiding without OK gives up the uncommitted state: one revert, and still no settings sent.
    // The last check then requires that no recorded access to the tool happened outside its lock.
    editor->hide();
    QCOMPARE(c.tool->revertCount(), 1);
    QCOMPARE(c.pushes(), QStringList());
    QCOMPARE(c.tool->unlockedAccessCount(), 0);
}

// Three steps on one editor: a settings call that throws, a settings call that works, and a commit
// that throws before it succeeds. The order matters, because each later step shows that the editor
// is still usable after the failure before it.
void tst_CodeReaderEditors::failingCallsReleaseTheLock()
{
    QFETCH(QString, name);
    CodeReaderCase c = codeReaderCase(name);
    EditorPtr editor = createEditor(c.module);
    editor->setObject(c.tool);
    editor->show();
    LogCapture log;

    c.failSettings(true);
    c.change(editor.get(), 1);
    QVERIFY(takeWarning().contains("The settings cannot be changed."));
    // An exception that skips the unlock would leave this thread as the owner of the lock. That is
    // why ownership is checked right after each failure, before a later call could hide it.
    QVERIFY(!c.tool->getLock()->isLockedByCurrentThread());
    // The thrown text has to reach both the user, through the warning, and the log, exactly once
    // and with severity 4. The capture starts after show(), so records from opening the editor are
    // not counted.
    QCOMPARE(log.count("Exception caught while changing the settings. Message: The settings cannot be changed.", 4), 1);

    c.failSettings(false);
    c.change(editor.get(), 2);
    // The failed attempt does not appear among the pushes, so the second change is the only one
    // listed.
    QCOMPARE(c.pushes().size(), 1);
    QVERIFY(c.pushesLocked());

    // OK stays open while the tool cannot commit.
    QSignalSpy closed(editor.get(), &EditorWidgetBase::closeDialog);
    c.faults->failApply = true;
    okButton(editor.get())->click();
    QVERIFY(takeWarning().contains("The settings cannot be committed."));
    QCOMPARE(closed.count(), 0);
    QVERIFY(!c.tool->getLock()->isLockedByCurrentThread());
    c.faults->failApply = false;
    okButton(editor.get())->click();
    // The spy counts from before the failed click. One signal in total therefore means that the
    // first click sent none and the second sent one.
    QCOMPARE(closed.count(), 1);
    QCOMPARE(c.tool->unlockedAccessCount(), 0);
}

// No tool is set here: the limits must already hold when the editor has just been created. The
// expected bounds come from the settings type that the case's name selects, BarcodeSettings for
// names starting with "Barcode" and DataCodeSettings for the others.
void tst_CodeReaderEditors::timeoutLimits()
{
    QFETCH(QString, name);
    CodeReaderCase c = codeReaderCase(name);
    EditorPtr editor = createEditor(c.module);
    auto* spinBox = child<QDoubleSpinBox>(editor.get(), "spinboxTimeout");
    auto* slider = child<QSlider>(editor.get(), "sliderTimeout");
    const bool barcode = name.startsWith("Barcode");
    const double min = barcode ? BarcodeSettings::sm_minTimeoutSecs : DataCodeSettings::sm_minTimeoutSecs;
    const double max = barcode ? BarcodeSettings::sm_maxTimeoutSecs : DataCodeSettings::sm_maxTimeoutSecs;
    QCOMPARE(spinBox->minimum(), min);
    QCOMPARE(spinBox->maximum(), max);
    QCOMPARE(spinBox->singleStep(), 0.02);
    QCOMPARE(spinBox->decimals(), 2);
    // The slider holds whole hundredths of a second, so 0.02 s is 2 and 2 s is 200. Rounding is
    // needed because the product of a double and 100 can land just below the whole number, which a
    // plain conversion to int would cut off.
    QCOMPARE(slider->minimum(), qRound(min * 100));
    QCOMPARE(slider->maximum(), qRound(max * 100));
    // The fixed tooltip states the tool's range.
    const QString range = QString("Range: %1..%2 seconds").arg(min).arg(max);
    QCOMPARE(spinBox->toolTip(), range);
    QCOMPARE(slider->toolTip(), range);
    QCOMPARE(child<QLabel>(editor.get(), "labelTimeout")->toolTip(), range);
}

// Builds every combination of editor and time-out, four rows for each editor. The spin box keeps
// two decimals and its range, so 0.123 is shown as 0.12, 0.001 as the lower bound 0.02 and 5.0 as
// the upper bound 2.0.
void tst_CodeReaderEditors::timeoutShownAndSent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("toolSecs");
    QTest::addColumn<double>("shown");
    const struct
    {
        const char* row;
        double toolSecs;
        double shown;
    } values[] = {{"in range", 1.5, 1.5}, {"rounded", 0.123, 0.12}, {"below", 0.001, 0.02}, {"above", 5.0, 2.0}};
    for (const QString& name : codeReaderCaseNames())
        for (const auto& v : values)
            QTest::addRow("%s %s", qPrintable(name), v.row) << name << v.toolSecs << v.shown;
}

void tst_CodeReaderEditors::timeoutShownAndSent()
{
    QFETCH(QString, name);
    QFETCH(double, toolSecs);
    QFETCH(double, shown);
    CodeReaderCase c = codeReaderCase(name);
    // The time-out starts enabled, so the single click on the check box below must turn it off.
    c.presetTimeout(toolSecs, true);
    EditorPtr editor = createEditor(c.module);
    editor->setObject(c.tool);
    editor->show();
    auto* spinBox = child<QDoubleSpinBox>(editor.get(), "spinboxTimeout");
    QCOMPARE(spinBox->value(), shown);
    QCOMPARE(c.pushes(), QStringList());

    // The next push of another field sends the value the tool holds, not the one shown.
    child<QCheckBox>(editor.get(), "cbNoTimeout")->click();
    QCOMPARE(c.pushes().size(), 1);
    // The pair is compared with ==, without the tolerance QCOMPARE has for plain doubles. In the
    // "rounded" row 0.123 has to come back, and 0.12 would fail.
    QCOMPARE(c.lastTimeout(), std::make_pair(toolSecs, false));
}

// The check box is the inverse of the tool's flag: checked means that the time-out is disabled.
// The pushes are counted through the whole test, so each step adds exactly one.
void tst_CodeReaderEditors::noTimeout()
{
    QFETCH(QString, name);
    CodeReaderCase c = codeReaderCase(name);
    c.presetTimeout(0.4, true);
    EditorPtr editor = createEditor(c.module);
    editor->setObject(c.tool);
    editor->show();
    auto* box = child<QCheckBox>(editor.get(), "cbNoTimeout");
    auto* spinBox = child<QDoubleSpinBox>(editor.get(), "spinboxTimeout");
    auto* slider = child<QSlider>(editor.get(), "sliderTimeout");
    QCOMPARE(box->text(), QString("No timeout"));
    QVERIFY(!box->isChecked());
    QVERIFY(spinBox->isEnabled() && slider->isEnabled());

    box->click();
    QVERIFY(!spinBox->isEnabled() && !slider->isEnabled());
    QCOMPARE(c.pushes().size(), 1);
    // Switching the time-out off does not lose its length: 0.4 is sent along and is still there
    // when the box is cleared again.
    QCOMPARE(c.lastTimeout(), std::make_pair(0.4, false));

    box->click();
    QVERIFY(spinBox->isEnabled() && slider->isEnabled());
    QCOMPARE(c.pushes().size(), 2);
    QCOMPARE(c.lastTimeout(), std::make_pair(0.4, true));

    // The slider moves the spin box, which sends once.
    slider->setValue(120);
    // 120 hundredths are 1.2 s. If slider and spin box both sent the change, or set each other off
    // again, the count below would be above 3.
    QCOMPARE(spinBox->value(), 1.2);
    QCOMPARE(c.pushes().size(), 3);
    QCOMPARE(c.lastTimeout(), std::make_pair(1.2, true));
}

void tst_CodeReaderEditors::identity()
{
    QFETCH(QString, name);
    CodeReaderCase c = codeReaderCase(name);
    EditorPtr editor = createEditor(c.module);
    QCOMPARE(editor->getWindowTitle(), c.title);
    QCOMPARE(QString(editor->getTypeInfo(true).getName().c_str()), c.editorType);
    // Both sides are untyped pointers, so the addresses must be identical; no base-class
    // adjustment can make up for a difference.
    QCOMPARE(editor->getRawPointer(), static_cast<void*>(editor.get()));
    const auto types = editor->getSupportedTypes();
    QCOMPARE(types.size(), std::size_t(1));
    QCOMPARE(QString(types.front().getName().c_str()), c.toolType);
    QCOMPARE(child<QLabel>(editor.get(), "labelGetHelp")->property("kdqChapter").toString(), c.chapter);
    // The plug-in must export the destroy function under its plain name, "destroy_" followed by
    // the module's name, or dlsym finds nothing.
    QVERIFY(dlsym(pluginHandle(), ("destroy_" + c.module).c_str()));

    // Every text of the form is finished: no marker left for the code type.
    for (const QLabel* label : editor->findChildren<QLabel*>())
        QVERIFY2(!label->text().contains("%1"), qPrintable(label->objectName()));
    // Labels and radio buttons are the widgets checked here; tooltips and check boxes are not.
    for (const QRadioButton* button : editor->findChildren<QRadioButton*>())
        QVERIFY2(!button->text().contains("%1"), qPrintable(button->objectName()));
}

QTEST_MAIN(tst_CodeReaderEditors)
#include "tst_codereadereditors.moc"
