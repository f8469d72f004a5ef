// The basic barcode editor: its group and number-of-codes entries, the whole record sent once per
// change, a refresh that sends nothing back, a tool value that no entry shows, and the screenshot
// configuration.

#include "codereadercases.h"

#include <QComboBox>
#include <QtTest>

using namespace EditorTest;

namespace {
using Fixture = CodeReaderFixture<BarcodeBasic>;

// An editor that shows group 2 and two codes, refreshed from a tool that then holds group and numCodes.
struct ReopenedFixture : Fixture
{
    ReopenedFixture(int group, int numCodes)
        : Fixture("BarcodeReaderBasicEditor", [](BarcodeSettings& s) {
            s.group = 2;
            s.numCodes = 2;
        })
    {
        tool->preset([&](BarcodeSettings& s) {
            s.group = group;
            s.numCodes = numCodes;
        });
        editor->hide();
        editor->show();
    }
};
} // namespace

class tst_BarcodeEditorBasic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { pluginHandle(); }
    void entries();
    void changeSendsTheWholeRecord_data();
    void changeSendsTheWholeRecord();
    void refreshSendsNothing_data();
    void refreshSendsNothing();
    void valueWithoutEntryIsKept_data();
    void valueWithoutEntryIsKept();
    void screenshotConfiguration();
};

void tst_BarcodeEditorBasic::entries()
{
    EditorPtr editor = createEditor("BarcodeReaderBasicEditor");
    auto* groups = child<QComboBox>(editor.get(), "cbGroups");
    const QStringList texts = {
        "Select barcode type group", "EAN", "UPC", "GS1", "2/5", "Code 39", "Codabar", "MSI", "PharmaCode"};
    QCOMPARE(groups->count(), texts.size());
    for (int i = 0; i < texts.size(); ++i)
    {
        QCOMPARE(groups->itemText(i), texts.at(i));
        QCOMPARE(groups->itemData(i).toInt(), i);
    }
    auto* numCodes = child<QComboBox>(editor.get(), "cbNumCodes");
    QCOMPARE(numCodes->count(), 2);
    QCOMPARE(numCodes->itemData(0).toInt(), 1);
    QCOMPARE(numCodes->itemData(1).toInt(), 2);
    // Without a tool the editor shows the edition's default record, the time-out switched off.
    QCOMPARE(groups->currentData().toInt(), BarcodeSettings::sm_defaultGroup);
    QCOMPARE(numCodes->currentData().toInt(), BarcodeBasic::csm_barcodePolicy.defaultNumCodes);
    QVERIFY(child<QCheckBox>(editor.get(), "cbNoTimeout")->isChecked());
}

void tst_BarcodeEditorBasic::changeSendsTheWholeRecord_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::newRow("group") << "cbGroups" << 3 << "group" << 3;
    QTest::newRow("no group is a choice too") << "cbGroups" << 0 << "group" << 0;
    QTest::newRow("two codes") << "cbNumCodes" << 1 << "numCodes" << 2;
}

void tst_BarcodeEditorBasic::changeSendsTheWholeRecord()
{
    QFETCH(QString, widget);
    QFETCH(int, index);
    QFETCH(QString, field);
    QFETCH(int, value);
    // Values away from the defaults, so that a field lost on the way shows.
    Fixture f("BarcodeReaderBasicEditor", [](BarcodeSettings& s) {
        s.group = 6;
        s.numCodes = 1;
        s.timeoutSecs = 0.7;
        s.types = {BarcodeType::Msi};
    });
    BarcodeSettings expected = f.tool->pendingSettings();
    (field == "group" ? expected.group : expected.numCodes) = value;

    f.w<QComboBox>(qPrintable(widget))->setCurrentIndex(index);
    QCOMPARE(f.pushCount(), 1);
    QCOMPARE(recordText(f.lastPush()), recordText(expected));
    QVERIFY(f.tool->settingsCalls().back().locked);
}

void tst_BarcodeEditorBasic::refreshSendsNothing_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("numCodes");
    QTest::newRow("group") << 5 << 2;
    QTest::newRow("number of codes") << 2 << 1;
}

// The entries follow the tool's record; their handlers send nothing while the refresh fills them.
void tst_BarcodeEditorBasic::refreshSendsNothing()
{
    QFETCH(int, group);
    QFETCH(int, numCodes);
    ReopenedFixture f(group, numCodes);
    QCOMPARE(f.w<QComboBox>("cbGroups")->currentData().toInt(), group);
    QCOMPARE(f.w<QComboBox>("cbNumCodes")->currentData().toInt(), numCodes);
    QCOMPARE(f.pushCount(), 0);
}

void tst_BarcodeEditorBasic::valueWithoutEntryIsKept_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("numCodes");
    QTest::addColumn<QString>("empty");
    QTest::newRow("group 9") << 9 << 1 << "cbGroups";
    QTest::newRow("group -1") << -1 << 1 << "cbGroups";
    QTest::newRow("3 codes") << 2 << 3 << "cbNumCodes";
    QTest::newRow("-1 codes") << 2 << -1 << "cbNumCodes";
}

void tst_BarcodeEditorBasic::valueWithoutEntryIsKept()
{
    QFETCH(int, group);
    QFETCH(int, numCodes);
    QFETCH(QString, empty);
    // The editor shows entries first; the refresh then finds values that no entry has.
    ReopenedFixture f(group, numCodes);
    QCOMPARE(f.w<QComboBox>(qPrintable(empty))->currentIndex(), -1);
    QCOMPARE(f.pushCount(), 0);

    // Another field's push carries the tool's own value, not the 0 of a box without an item.
    f.w<QDoubleSpinBox>("spinboxTimeout")->setValue(1.0);
    QCOMPARE(f.pushCount(), 1);
    QCOMPARE(f.lastPush().group, group);
    QCOMPARE(f.lastPush().numCodes, numCodes);
    QCOMPARE(f.lastPush().timeoutSecs, 1.0);
}

void tst_BarcodeEditorBasic::screenshotConfiguration()
{
    Fixture f("BarcodeReaderBasicEditor", [](BarcodeSettings& s) { s.group = 3; });
    bool done = false;
    auto configure = [&](int index) {
        QVERIFY(QMetaObject::invokeMethod(f.editor.get(), "internalSetupKdqScreenshotConfiguration",
                                          Q_RETURN_ARG(bool, done), Q_ARG(int, index)));
    };
    configure(1);
    QVERIFY(!done);
    QCOMPARE(f.pushCount(), 0);
    configure(0);
    QVERIFY(done);
    QCOMPARE(f.pushCount(), 1);
    QCOMPARE(f.lastPush().group, 1);
    configure(0);
    QCOMPARE(f.pushCount(), 1);
}

QTEST_MAIN(tst_BarcodeEditorBasic)
#include "tst_barcodeeditorbasic.moc"
