// The basic data-code editors (Data Matrix and QR): the code type's name in the texts, the three
// number-of-codes entries, a refresh that sends nothing back, and a tool value that no entry shows.

#include "codereadercases.h"

#include <QComboBox>
#include <QLabel>
#include <QtTest>

using namespace EditorTest;

namespace {
// Maps the code names of the test rows to plug-in modules. Any text other than "QR" selects Data
// Matrix.
const char* moduleOf(const QString& code)
{
    return code == "QR" ? "QRCodeReaderBasicEditor" : "DataMatrixCodeReaderBasicEditor";
}

// An editor that shows two codes, refreshed from a tool that then holds numCodes.
template <class Tool>
struct ReopenedFixture : CodeReaderFixture<Tool>
{
    // The start value 2 differs from every number the rows pass in (3, 1, 4 and -1), so the
    // refresh always has to change the combo box. Hiding and showing again triggers that refresh.
    // The members need this-> because the base class depends on the template parameter.
    ReopenedFixture(const char* module, int numCodes)
        : CodeReaderFixture<Tool>(module, [](DataCodeSettings& s) { s.numCodes = 2; })
    {
        this->tool->preset([&](DataCodeSettings& s) { s.numCodes = numCodes; });
        this->editor->hide();
        this->editor->show();
    }
};

// A failing QCOMPARE returns from this helper only, not from the test slot. The slots therefore
// call it as their last step.
template <class Tool>
void checkRefreshSendsNothing(const char* module, int numCodes)
{
    ReopenedFixture<Tool> f(module, numCodes);
    QCOMPARE(f.template w<QComboBox>("cbNumCodes")->currentData().toInt(), numCodes);
    QCOMPARE(f.pushCount(), 0);
}

// With 4 in the tool, the box has no current item and its data would read as 0. The click on
// "cbNoTimeout" must still send 4. Choosing index 2 then sends 3, which shows that an entry can be
// picked again from the empty state.
template <class Tool>
void checkValueWithoutEntry(const char* module, int numCodes)
{
    // The editor shows an entry first; the refresh then finds a value that no entry has.
    ReopenedFixture<Tool> f(module, numCodes);
    QCOMPARE(f.template w<QComboBox>("cbNumCodes")->currentIndex(), -1);
    QCOMPARE(f.pushCount(), 0);
    // Another field's push carries the tool's own value, not the 0 of a box without an item.
    f.template w<QCheckBox>("cbNoTimeout")->click();
    QCOMPARE(f.pushCount(), 1);
    QCOMPARE(f.lastPush().numCodes, numCodes);
    QVERIFY(!f.lastPush().timeoutEnabled);

    f.template w<QComboBox>("cbNumCodes")->setCurrentIndex(2);
    QCOMPARE(f.pushCount(), 2);
    QCOMPARE(f.lastPush().numCodes, 3);
    // The time-out switched off by the push before must survive this one, so each push builds on
    // the last and not on the committed record.
    QVERIFY(!f.lastPush().timeoutEnabled);
}
} // namespace

class tst_DataCodeEditorBasic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { pluginHandle(); }
    void codes_data();
    void texts_data() { codes_data(); }
    void texts();
    void entries_data() { codes_data(); }
    void entries();
    void refreshSendsNothing_data();
    void refreshSendsNothing();
    void valueWithoutEntryIsKept_data();
    void valueWithoutEntryIsKept();
};

void tst_DataCodeEditorBasic::codes_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("Data Matrix") << "Data Matrix";
    QTest::newRow("QR") << "QR";
}

void tst_DataCodeEditorBasic::texts()
{
    QFETCH(QString, code);
    EditorPtr editor = createEditor(moduleOf(code));
    QCOMPARE(child<QLabel>(editor.get(), "labelNumCodesHead")->text(), QString("Number of %1 Codes").arg(code));
    QCOMPARE(child<QLabel>(editor.get(), "labelNumCodesText")->text(),
             QString("Specify the maximum number of %1 codes to detect in an image.").arg(code));
    QCOMPARE(child<QLabel>(editor.get(), "labelTimeoutText")->text(),
             QString("Specify a timeout for %1 code detection.").arg(code));
    QCOMPARE(child<QLabel>(editor.get(), "labelTimeoutHead")->text(), QString("Timeout"));
}

// Checks the list itself first, then what choosing an entry sends. Entry i has the text and the
// data i + 1, so index 0 stands for one code and index 2 for three.
void tst_DataCodeEditorBasic::entries()
{
    QFETCH(QString, code);
    EditorPtr editor = createEditor(moduleOf(code));
    auto* combo = child<QComboBox>(editor.get(), "cbNumCodes");
    QCOMPARE(combo->count(), 3);
    for (int i = 0; i < 3; ++i)
    {
        QCOMPARE(combo->itemText(i), QString::number(i + 1));
        QCOMPARE(combo->itemData(i).toInt(), i + 1);
    }
    // Ties the literal 3 of the loop to the policies: if either maximum changes, this test stops
    // compiling.
    static_assert(DataMatrixCodeBasic::csm_datacodePolicy.maxNumCodes == 3
                      && QrCodeBasic::csm_datacodePolicy.maxNumCodes == 3,
                  "The Basic edition's maximum is the last entry.");
    // No tool has been set on this editor, so the box shows the default number.
    QCOMPARE(combo->currentData().toInt(), DataMatrixCodeBasic::csm_datacodePolicy.defaultNumCodes);

    // This part uses the QR tool in both rows. The mode, polarity and time-out are preset so that
    // the comparison below can tell whether a push carries the other fields along.
    CodeReaderFixture<QrCodeBasic> f("QRCodeReaderBasicEditor", [](DataCodeSettings& s) {
        s.recognitionMode = 1;
        s.polarity = 0;
        s.timeoutSecs = 0.9;
    });
    f.w<QComboBox>("cbNumCodes")->setCurrentIndex(1);
    QCOMPARE(f.pushCount(), 1);
    // The push is not committed yet, so the committed record is still the state before the choice.
    // Index 1 means two codes, and numCodes must be the only field that differs.
    DataCodeSettings expected = f.tool->committedSettings();
    expected.numCodes = 2;
    QCOMPARE(recordText(f.lastPush()), recordText(expected));
}

void tst_DataCodeEditorBasic::refreshSendsNothing_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("numCodes");
    QTest::newRow("Data Matrix 3") << "Data Matrix" << 3;
    QTest::newRow("QR 1") << "QR" << 1;
}

// The entry follows the tool's record; its handler sends nothing while the refresh fills it.
void tst_DataCodeEditorBasic::refreshSendsNothing()
{
    QFETCH(QString, code);
    QFETCH(int, numCodes);
    // The tool type is a template argument and must be fixed at compile time, so the row's text
    // picks between two instantiations.
    if (code == "QR")
        checkRefreshSendsNothing<QrCodeBasic>(moduleOf(code), numCodes);
    else
        checkRefreshSendsNothing<DataMatrixCodeBasic>(moduleOf(code), numCodes);
}

// The entries cover 1 to 3; the rows take one number above that range and one below it.
void tst_DataCodeEditorBasic::valueWithoutEntryIsKept_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("numCodes");
    QTest::newRow("Data Matrix 4") << "Data Matrix" << 4;
    QTest::newRow("QR -1") << "QR" << -1;
}

void tst_DataCodeEditorBasic::valueWithoutEntryIsKept()
{
    QFETCH(QString, code);
    QFETCH(int, numCodes);
    if (code == "QR")
        checkValueWithoutEntry<QrCodeBasic>(moduleOf(code), numCodes);
    else
        checkValueWithoutEntry<DataMatrixCodeBasic>(moduleOf(code), numCodes);
}

QTEST_MAIN(tst_DataCodeEditorBasic)
#include "tst_datacodeeditorbasic.moc"
