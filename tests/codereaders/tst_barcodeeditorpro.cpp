// The pro barcode editor: the 28 type boxes with their groups, clicks on the tri-state group boxes,
// folding, OK only with a type, resetting the types, and the number of codes.

#include "codereadercases.h"

#include <vantixdataprocessinggui/qml/editorwidgetdialog.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

using namespace EditorTest;

namespace {
using Fixture = CodeReaderFixture<BarcodePro>;
using Types = BarcodeSettings::Types;

// Turns type numbers as listed in typeBoxes_data() into a set, for example {1, 14, 23} for EAN-13,
// GS1-128 and 2/5 Interleaved. The cast does not check the range, so a wrong number compiles and
// shows up just as a failing comparison.
Types typesOf(std::initializer_list<int> values)
{
    Types types;
    for (int v : values)
        types.insert(static_cast<BarcodeType>(v));
    return types;
}

// Both lists name the same five groups in the same order, so a new group needs an entry in each.
// Codabar, MSI and PharmaCode have no group and are missing on purpose.
const char* const kGroupBoxes[] = {"cbGroupEan", "cbGroupUpc", "cbGroupGs1", "cbGroup2of5", "cbGroupCode39"};
const char* const kExpandButtons[] = {"buttonExpandEan", "buttonExpandUpc", "buttonExpandGs1", "buttonExpand2of5",
                                      "buttonExpandCode39"};
} // namespace

// Most of these tests start from a Fixture with a chosen set of types, work the widgets by object
// name and then look at what reached the tool: pushCount() tells how often, lastPush() what.
// Hiding and showing the editor again is their way to force a refresh. Since hiding drops pending
// changes, a record meant to survive it is set with preset(), which commits.
class tst_BarcodeEditorPro : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the others, so pluginHandle() has been called before the
    // first editor is created.
    void initTestCase() { pluginHandle(); }
    void typeBoxes_data();
    void typeBoxes();
    void groupClick_data();
    void groupClick();
    void groupStateSetByCodeSendsNothing();
    void foldingKeepsTheTypes();
    void okNeedsAType();
    void reset();
    void numberOfCodes();
    void refreshShowsTheUnlimitedChoice_data();
    void refreshShowsTheUnlimitedChoice();
    void screenshotConfiguration();
    void typeListScrollsOnlyVertically();
};

void tst_BarcodeEditorPro::typeBoxes_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("groupBox");
    const struct
    {
        int value;
        const char* box;
        const char* text;
        const char* groupBox;
    } rows[] = {{1, "cbEan13", "EAN-13", "cbGroupEan"},
                {2, "cbEan13Addon2", "EAN-13 Add-On 2", "cbGroupEan"},
                {3, "cbEan13Addon5", "EAN-13 Add-On 5", "cbGroupEan"},
                {4, "cbEan8", "EAN-8", "cbGroupEan"},
                {5, "cbEan8Addon2", "EAN-8 Add-On 2", "cbGroupEan"},
                {6, "cbEan8Addon5", "EAN-8 Add-On 5", "cbGroupEan"},
                {7, "cbUpca", "UPC-A", "cbGroupUpc"},
                {8, "cbUpcaAddon2", "UPC-A Add-On 2", "cbGroupUpc"},
                {9, "cbUpcaAddon5", "UPC-A Add-On 5", "cbGroupUpc"},
                {10, "cbUpce", "UPC-E", "cbGroupUpc"},
                {11, "cbUpceAddon2", "UPC-E Add-On 2", "cbGroupUpc"},
                {12, "cbUpceAddon5", "UPC-E Add-On 5", "cbGroupUpc"},
                {13, "cbCode128", "Code 128", "cbGroupGs1"},
                {14, "cbGs1128", "GS1-128", "cbGroupGs1"},
                {15, "cbGs1DatabarOmnidir", "GS1 DataBar Omnidirectional", "cbGroupGs1"},
                {16, "cbGs1DatabarTruncated", "GS1 DataBar Truncated", "cbGroupGs1"},
                {17, "cbGs1DatabarStacked", "GS1 DataBar Stacked", "cbGroupGs1"},
                {18, "cbGs1DatabarStackedOmnidir", "GS1 DataBar Stacked Omnidirectional", "cbGroupGs1"},
                {19, "cbGs1DatabarLimited", "GS1 DataBar Limited", "cbGroupGs1"},
                {20, "cbGs1DatabarExpanded", "GS1 DataBar Expanded", "cbGroupGs1"},
                {21, "cbGs1DatabarExpandedStacked", "GS1 DataBar Expanded Stacked", "cbGroupGs1"},
                {22, "cb2of5Industrial", "2/5 Industrial", "cbGroup2of5"},
                {23, "cb2of5Interleaved", "2/5 Interleaved", "cbGroup2of5"},
                {24, "cbCode39", "Code 39", "cbGroupCode39"},
                {25, "cbCode93", "Code 93", "cbGroupCode39"},
                {26, "cbCodabar", "Codabar", ""},
                {27, "cbMsi", "MSI", ""},
                {28, "cbPharmaCode", "PharmaCode", ""}};
    // The box name doubles as the row name, so a single type can be run alone, for example
    // typeBoxes:cbEan13.
    for (const auto& r : rows)
        QTest::newRow(r.box) << r.value << r.box << r.text << r.groupBox;
}

void tst_BarcodeEditorPro::typeBoxes()
{
    QFETCH(int, value);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, groupBox);
    // Starts without types, so the set sent by one click can hold nothing but the clicked type.
    Fixture f("BarcodeReaderProEditor", [](BarcodeSettings& s) { s.types.clear(); });
    auto* typeBox = f.w<QCheckBox>(qPrintable(box));
    QCOMPARE(typeBox->text(), text);
    QVERIFY(!typeBox->isTristate());

    // A click sends the whole set, which holds exactly this type.
    typeBox->click();
    QCOMPARE(f.pushCount(), 1);
    QVERIFY(f.lastPush().types == typesOf({value}));
    // Compares text, not pointers, because groupBox is a QString. The smallest groups have two
    // members, so one ticked type can never fill a group and its box has to be partially checked.
    for (const char* name : kGroupBoxes)
        QCOMPARE(f.w<QCheckBox>(name)->checkState(), name == groupBox ? Qt::PartiallyChecked : Qt::Unchecked);

    // And a refresh shows the tool's set in the same box.
    f.tool->preset([&](BarcodeSettings& s) { s.types = typesOf({value}); });
    f.editor->hide();
    // Unticked while the editor is hidden, so the tick checked below can come from the refresh
    // alone and not be left over from the click.
    typeBox->setChecked(false);
    f.editor->show();
    QVERIFY(typeBox->isChecked());
    int checked = 0;
    // isChecked() is also true for a partially checked box. The tri-state group boxes are
    // therefore left out, or a type with a group would be counted twice.
    for (QCheckBox* b : f.editor->findChildren<QCheckBox*>())
        checked += b->isChecked() && !b->isTristate();
    QCOMPARE(checked, 1);
}

void tst_BarcodeEditorPro::groupClick_data()
{
    // The sets are written as comma-separated type numbers, the states as int values of
    // Qt::CheckState.
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("stateBefore");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("stateAfter");
    // EAN (1 to 6) next to MSI (27), which a group click leaves alone.
    QTest::newRow("unchecked") << "27" << int(Qt::Unchecked) << "1,2,3,4,5,6,27" << int(Qt::Checked);
    // A partly filled group is completed by the click, not cleared.
    QTest::newRow("partial") << "2,5,27" << int(Qt::PartiallyChecked) << "1,2,3,4,5,6,27" << int(Qt::Checked);
    QTest::newRow("checked") << "1,2,3,4,5,6,27" << int(Qt::Checked) << "27" << int(Qt::Unchecked);
}

void tst_BarcodeEditorPro::groupClick()
{
    QFETCH(QString, before);
    QFETCH(int, stateBefore);
    QFETCH(QString, after);
    QFETCH(int, stateAfter);
    Fixture f("BarcodeReaderProEditor", [&](BarcodeSettings& s) {
        s.types.clear();
        for (const QString& v : before.split(','))
            s.types.insert(static_cast<BarcodeType>(v.toInt()));
    });
    auto* group = f.w<QCheckBox>("cbGroupEan");
    // Nothing has been clicked yet, so this state was worked out from the tool's types by the
    // refresh.
    QCOMPARE(int(group->checkState()), stateBefore);

    // A plain tri-state QCheckBox goes from unchecked to partially checked on a click. The group
    // box has to go straight to checked, which the "unchecked" row would show if it failed.
    group->click();
    QCOMPARE(int(group->checkState()), stateAfter);
    QCOMPARE(f.pushCount(), 1);
    // Read after the click, with the types replaced by those of the row. The comparison thus
    // checks the types against the table and the remaining fields against the tool's own record.
    BarcodeSettings expected = f.tool->pendingSettings();
    expected.types.clear();
    for (const QString& v : after.split(','))
        expected.types.insert(static_cast<BarcodeType>(v.toInt()));
    QCOMPARE(recordText(f.lastPush()), recordText(expected));
    // The six members are ticked or unticked together, including those that had the right state
    // before.
    for (const char* name : {"cbEan13", "cbEan13Addon2", "cbEan13Addon5", "cbEan8", "cbEan8Addon2", "cbEan8Addon5"})
        QCOMPARE(f.w<QCheckBox>(name)->isChecked(), stateAfter == Qt::Checked);

    // A member click updates the group box and sends once.
    f.w<QCheckBox>("cbEan8")->click();
    // Holds for all rows: the click leaves five of six members ticked after a filled group and one
    // of six after a cleared one.
    QCOMPARE(group->checkState(), Qt::PartiallyChecked);
    QCOMPARE(f.pushCount(), 2);
}

void tst_BarcodeEditorPro::groupStateSetByCodeSendsNothing()
{
    // UPC-A is one of six types in its group, hence the partial state.
    Fixture f("BarcodeReaderProEditor", [](BarcodeSettings& s) { s.types = typesOf({7}); });
    auto* group = f.w<QCheckBox>("cbGroupUpc");
    QCOMPARE(group->checkState(), Qt::PartiallyChecked);
    // Starting from partially checked, each of the three calls really changes the state, so the
    // box signals three changes. None of them is a click, and sending has to depend on a click;
    // otherwise the editor's own updates of a group box would alter the types.
    for (Qt::CheckState state : {Qt::Checked, Qt::PartiallyChecked, Qt::Unchecked})
        group->setCheckState(state);
    QCOMPARE(f.pushCount(), 0);
    // The box now says unchecked, yet the type is still in the tool's record.
    QVERIFY(f.tool->pendingSettings().types == typesOf({7}));
}

void tst_BarcodeEditorPro::foldingKeepsTheTypes()
{
    // One type each from EAN, GS1 and 2/5, so three group boxes are partially checked and a state
    // lost in folding would show.
    Fixture f("BarcodeReaderProEditor", [](BarcodeSettings& s) { s.types = typesOf({1, 14, 23}); });
    const QList<QCheckBox*> boxes = f.editor->findChildren<QCheckBox*>();
    // Keeps checkState() instead of isChecked(), which could not tell partially checked from
    // checked.
    QMap<QCheckBox*, Qt::CheckState> states;
    for (QCheckBox* b : boxes)
        states[b] = b->checkState();

    // The groups start folded: their members are hidden, the single types are not.
    QVERIFY(f.w<QCheckBox>("cbEan13")->isHidden());
    // isHidden() looks at the box's own flag and not at its parents. Folding therefore has to hide
    // the boxes themselves; hiding a container around them would not satisfy this check.
    QVERIFY(f.w<QCheckBox>("cbCode93")->isHidden());
    QVERIFY(!f.w<QCheckBox>("cbMsi")->isHidden());
    for (const char* name : kExpandButtons)
    {
        auto* button = f.w<QToolButton>(name);
        // Three clicks unfold, fold and unfold again, so both directions are covered and the group
        // ends up open for the checks below.
        button->click();
        button->click();
        button->click();
    }
    QVERIFY(!f.w<QCheckBox>("cbEan13")->isHidden());
    QVERIFY(!f.w<QCheckBox>("cbGs1DatabarExpandedStacked")->isHidden());
    QVERIFY(!f.w<QCheckBox>("cbCode93")->isHidden());
    for (QCheckBox* b : boxes)
        QCOMPARE(b->checkState(), states[b]);
    QCOMPARE(f.pushCount(), 0);
}

void tst_BarcodeEditorPro::okNeedsAType()
{
    // With Codabar as the single type, one click is enough to empty the set.
    Fixture f("BarcodeReaderProEditor", [](BarcodeSettings& s) { s.types = typesOf({26}); });
    auto* ok = f.w<QPushButton>("pushButtonOk");
    QVERIFY(ok->isEnabled());
    QCOMPARE(ok->toolTip(), QString());

    f.w<QCheckBox>("cbCodabar")->click();
    QVERIFY(!ok->isEnabled());
    QCOMPARE(ok->toolTip(), QString("You have to select at least one barcode type."));
    // The empty set is sent like any other change; it is OK that stops the user from accepting it.
    QVERIFY(f.lastPush().types.empty());

    // Ticks both 2/5 types at once, so OK has to react to group clicks as well as to single boxes.
    f.w<QCheckBox>("cbGroup2of5")->click();
    QVERIFY(ok->isEnabled());
    QCOMPARE(ok->toolTip(), QString());

    // A tool without types opens with OK disabled.
    f.tool->preset([](BarcodeSettings& s) { s.types.clear(); });
    // The refresh happens on showing, so the editor is hidden and shown to make it read the
    // emptied record.
    f.editor->hide();
    f.editor->show();
    QVERIFY(!ok->isEnabled());
}

void tst_BarcodeEditorPro::reset()
{
    // Without a tool the editor keeps its own record.
    {
        // In its own block, so this editor is gone before the fixture creates the next one.
        EditorPtr editor = createEditor("BarcodeReaderProEditor");
        child<QCheckBox>(editor.get(), "cbGroupEan")->click();
        child<QPushButton>(editor.get(), "pbResetTypes")->click();
        // The click has unticked EAN, and it stays that way. The preset would tick it, as the
        // checks with a tool below show, so the button has left the record alone here.
        QCOMPARE(child<QCheckBox>(editor.get(), "cbGroupEan")->checkState(), Qt::Unchecked);
        QVERIFY(child<QPushButton>(editor.get(), "pushButtonOk")->isEnabled());
    }

    // MSI is not part of the preset and 7 has to survive the reset, so both a missing reset and
    // one that goes too far are noticed.
    Fixture f("BarcodeReaderProEditor", [](BarcodeSettings& s) {
        s.types = typesOf({27});
        s.numCodes = 7;
    });
    auto* reset = f.w<QPushButton>("pbResetTypes");
    // A default or auto-default button in a dialog can be triggered by the Enter key, which would
    // throw away the user's choice of types.
    QVERIFY(!reset->isDefault() && !reset->autoDefault());
    QCOMPARE(reset->text(), QString("Restore Default"));
    // Empties the set and so disables OK, which the reset then has to enable again.
    f.w<QCheckBox>("cbMsi")->click();
    QVERIFY(!f.w<QPushButton>("pushButtonOk")->isEnabled());

    reset->click();
    QVERIFY(f.tool->pendingSettings().types == BarcodeSettings::presetTypes());
    // The reset replaces the types and nothing else.
    QCOMPARE(f.tool->pendingSettings().numCodes, 7);
    QVERIFY(f.w<QPushButton>("pushButtonOk")->isEnabled());
    for (const char* name : kGroupBoxes)
        QCOMPARE(f.w<QCheckBox>(name)->checkState(), Qt::Checked);
    QVERIFY(f.w<QCheckBox>("cbCodabar")->isChecked());
    QVERIFY(!f.w<QCheckBox>("cbMsi")->isChecked());
    QVERIFY(!f.w<QCheckBox>("cbPharmaCode")->isChecked());

    // The preset is pending like any change: Cancel drops it.
    f.editor->hide();
    // What comes back is the committed MSI, not the empty set that was pending before the reset.
    QVERIFY(f.tool->pendingSettings().types == typesOf({27}));
    // Counted since the fixture's preset, which clears the access record, so it covers the clicks,
    // the reset and the hiding.
    QCOMPARE(f.tool->unlockedAccessCount(), 0);
}

void tst_BarcodeEditorPro::numberOfCodes()
{
    // Taken from the tool's policy, so the test follows a changed limit.
    const int max = BarcodePro::csm_barcodePolicy.maxNumCodes;
    // Ten above the limit, a number the spin box cannot show.
    Fixture f("BarcodeReaderProEditor", [&](BarcodeSettings& s) { s.numCodes = max + 10; });
    auto* spinBox = f.w<QSpinBox>("spinboxNumCodes");
    auto* unlimited = f.w<QRadioButton>("rbNumCodesUnlimited");
    auto* set = f.w<QRadioButton>("rbNumCodesSet");
    QCOMPARE(spinBox->minimum(), 1);
    QCOMPARE(spinBox->maximum(), max);
    QCOMPARE(spinBox->toolTip(), set->toolTip());
    QCOMPARE(set->text(), QString("Maximum number of barcodes"));
    // Shown as the maximum; the tool's number stays in the copy, which the next push sends.
    QCOMPARE(spinBox->value(), max);
    QVERIFY(set->isChecked() && spinBox->isEnabled());

    unlimited->click();
    QVERIFY(!spinBox->isEnabled());
    // Disabling the box keeps its number, so it is still there when the user goes back to a fixed
    // maximum.
    QCOMPARE(spinBox->value(), max);
    // Clicking one radio button also switches the other one off. Two buttons change, but one
    // record may be sent.
    QCOMPARE(f.pushCount(), 1);
    QVERIFY(f.lastPush().numCodesUnlimited);
    // The clamped number on display must not leak into the record: the box shows max while max +
    // 10 is sent, as the user never touched it.
    QCOMPARE(f.lastPush().numCodes, max + 10);

    set->click();
    QVERIFY(spinBox->isEnabled());
    QCOMPARE(f.pushCount(), 2);
    QVERIFY(!f.lastPush().numCodesUnlimited);

    // Now the number itself is edited, and this does replace the one that was out of range.
    spinBox->setValue(3);
    QCOMPARE(f.pushCount(), 3);
    QCOMPARE(f.lastPush().numCodes, 3);
}

void tst_BarcodeEditorPro::refreshShowsTheUnlimitedChoice_data()
{
    QTest::addColumn<bool>("unlimited");
    QTest::newRow("unchanged") << false;
    QTest::newRow("changed") << true;
}

// The radio buttons follow the tool; the refresh sends nothing back.
void tst_BarcodeEditorPro::refreshShowsTheUnlimitedChoice()
{
    QFETCH(bool, unlimited);
    Fixture f("BarcodeReaderProEditor", [](BarcodeSettings& s) { s.numCodes = 4; });
    // Changes the tool behind the editor's back; the editor learns of it at the next refresh.
    f.tool->preset([&](BarcodeSettings& s) {
        s.numCodesUnlimited = unlimited;
        s.timeoutSecs = 1.1;
    });
    f.editor->hide();
    // Cleared after hiding, so that the count covers the refresh on showing and not what hiding
    // may do to the tool.
    f.tool->clearSettingsCalls();
    f.editor->show();
    QCOMPARE(f.pushCount(), 0);
    QCOMPARE(f.w<QRadioButton>("rbNumCodesUnlimited")->isChecked(), unlimited);
    // The spin box has to follow the choice on a refresh too, not just after a click on a radio
    // button.
    QCOMPARE(f.w<QSpinBox>("spinboxNumCodes")->isEnabled(), !unlimited);
}

void tst_BarcodeEditorPro::screenshotConfiguration()
{
    // Type 2 is EAN-13 Add-On 2, so the EAN-13 box starts unticked and its tick below is the work
    // of the call.
    Fixture f("BarcodeReaderProEditor", [](BarcodeSettings& s) { s.types = typesOf({2}); });
    bool done = false;
    // The return value of invokeMethod() tells that the slot was found and called; the slot's own
    // answer arrives in done. Index 1 is answered with false and leaves the box as it was.
    QVERIFY(QMetaObject::invokeMethod(f.editor.get(), "internalSetupKdqScreenshotConfiguration",
                                      Q_RETURN_ARG(bool, done), Q_ARG(int, 1)));
    QVERIFY(!done);
    QVERIFY(!f.w<QCheckBox>("cbEan13")->isChecked());
    QVERIFY(QMetaObject::invokeMethod(f.editor.get(), "internalSetupKdqScreenshotConfiguration",
                                      Q_RETURN_ARG(bool, done), Q_ARG(int, 0)));
    QVERIFY(done);
    QVERIFY(f.w<QCheckBox>("cbEan13")->isChecked());
    QCOMPARE(f.w<QCheckBox>("cbGroupEan")->checkState(), Qt::PartiallyChecked);
    // The box is ticked for the picture alone: the tool receives nothing.
    QCOMPARE(f.pushCount(), 0);
}

// In the host's dialog the list is as wide as its widest styled row (a group unfolded too) and the
// vertical scroll bar.
void tst_BarcodeEditorPro::typeListScrollsOnlyVertically()
{
    // Made first, so that the editor, freed first, leaves the dialog.
    std::unique_ptr<Vantix::DataProcessingGui::Qml::EditorWidgetDialog> dialog;
    EditorPtr editor = createEditor("BarcodeReaderProEditor");
    editor->setObject(std::make_shared<FaultyCodeTool<BarcodePro>>());
    dialog = std::make_unique<Vantix::DataProcessingGui::Qml::EditorWidgetDialog>(editor.get(), nullptr);
    dialog->show();
    // Sizes are final once the window has been laid out and shown, so nothing is measured before
    // that.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // The widest row may belong to a folded group, so all five are opened before measuring.
    for (const char* name : kExpandButtons)
        child<QToolButton>(editor.get(), name)->click();
    // Unfolding posts layout requests, which are handled in the event loop. Without this call the
    // sizes below could still be those of the folded list.
    QCoreApplication::processEvents();

    auto* list = child<QScrollArea>(editor.get(), "scrollArea");
    // A maximum of 0 means that there is nothing to scroll sideways.
    QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
    // The vertical bar takes its width from the list, so the list has to be wide enough for the
    // rows and the bar together.
    QVERIFY(list->width() >= list->widget()->minimumSizeHint().width() + list->verticalScrollBar()->sizeHint().width());
}

QTEST_MAIN(tst_BarcodeEditorPro)
#include "tst_barcodeeditorpro.moc"
