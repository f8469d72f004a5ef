// The pro data-code editors (Data Matrix and QR): the texts, the number of codes within the
// policy's range, a refresh that sends nothing back, the polarity entries and values
// that no widget shows.

#include "codereadercases.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

using namespace EditorTest;

namespace {
using Fixture = CodeReaderFixture<QrCodePro>;

// What a row puts into the tool: numCodesUnlimited, recognitionMode and polarity of its
// DataCodeSettings.
struct State
{
    bool unlimited;
    int mode;
    int polarity;
};
} // namespace
// Lets QTest keep a State in a data column and QFETCH read it back. The macro specializes a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(State)

class tst_DataCodeEditorPro : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { pluginHandle(); }
    void texts_data();
    void texts();
    void numberOfCodes();
    void refreshSendsNothing_data();
    void refreshSendsNothing();
    void polarity();
    void enhanced();
};

void tst_DataCodeEditorPro::texts_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("code");
    QTest::newRow("Data Matrix") << "DataMatrixCodeReaderProEditor"
                                 << "Data Matrix";
    QTest::newRow("QR") << "QRCodeReaderProEditor"
                        << "QR";
}

// The expected texts have the code's name already filled in. The spin box's tooltip and the two
// texts on enhanced detection are the same for both codes.
void tst_DataCodeEditorPro::texts()
{
    QFETCH(QString, module);
    QFETCH(QString, code);
    EditorPtr editor = createEditor(module.toStdString());
    QCOMPARE(child<QLabel>(editor.get(), "labelNumCodesHead")->text(), QString("Number of %1 Codes").arg(code));
    QCOMPARE(child<QRadioButton>(editor.get(), "rbNumCodesSet")->text(),
             QString("Maximum number of %1 codes").arg(code));
    QCOMPARE(child<QSpinBox>(editor.get(), "spinboxNumCodes")->toolTip(),
             QString("Specify a maximum number of codes to detect."));
    QCOMPARE(child<QLabel>(editor.get(), "labelEnhancedHead")->text(), QString("Enhanced Detection"));
    QCOMPARE(child<QCheckBox>(editor.get(), "cbEnhanced")->text(), QString("Use enhanced detection"));
}

// The tool starts five above the policy's maximum, which the spin box cannot show. It stops at the
// maximum, and this limiting must not be sent to the tool as if the user had typed it.
void tst_DataCodeEditorPro::numberOfCodes()
{
    const DatacodePolicy policy = QrCodePro::csm_datacodePolicy;
    Fixture f("QRCodeReaderProEditor", [&](DataCodeSettings& s) { s.numCodes = policy.maxNumCodes + 5; });
    auto* spinBox = f.w<QSpinBox>("spinboxNumCodes");
    QCOMPARE(spinBox->minimum(), 1);
    QCOMPARE(spinBox->maximum(), policy.maxNumCodes);
    QCOMPARE(spinBox->value(), policy.maxNumCodes);
    QCOMPARE(f.pushCount(), 0);

    // Unlimited keeps the tool's number, shown bounded, and sends it along; the other choice sends false.
    f.w<QRadioButton>("rbNumCodesUnlimited")->click();
    QVERIFY(!spinBox->isEnabled());
    QCOMPARE(f.pushCount(), 1);
    QVERIFY(f.lastPush().numCodesUnlimited);
    // The tool's own number goes out here, five above what the spin box shows. Reading the widget
    // instead would lower it without the user having touched it.
    QCOMPARE(f.lastPush().numCodes, policy.maxNumCodes + 5);
    f.w<QRadioButton>("rbNumCodesSet")->click();
    QVERIFY(spinBox->isEnabled());
    QCOMPARE(f.pushCount(), 2);
    QVERIFY(!f.lastPush().numCodesUnlimited);
    // Only now does the user edit the number itself, so the value of the spin box replaces the one
    // kept so far.
    spinBox->setValue(2);
    QCOMPARE(f.pushCount(), 3);
    QCOMPARE(f.lastPush().numCodes, 2);

    // Without a tool the spin box shows the policy's default.
    EditorPtr editor = createEditor("DataMatrixCodeReaderProEditor");
    QCOMPARE(child<QSpinBox>(editor.get(), "spinboxNumCodes")->value(),
             DataMatrixCodePro::csm_datacodePolicy.defaultNumCodes);
    QCOMPARE(child<QSpinBox>(editor.get(), "spinboxNumCodes")->maximum(),
             DataMatrixCodePro::csm_datacodePolicy.maxNumCodes);
}

// Each row gives the tool's state and the polarity the editor must show for it. The rows change
// one field at a time, then all three, then use values without a widget state.
void tst_DataCodeEditorPro::refreshSendsNothing_data()
{
    QTest::addColumn<State>("tool");
    QTest::addColumn<int>("shownPolarity");
    // The editor shows the defaults before: a number, normal recognition, polarity any (2).
    QTest::newRow("same state") << State{false, 0, 2} << 2;
    QTest::newRow("unlimited") << State{true, 0, 2} << 2;
    QTest::newRow("enhanced") << State{false, 1, 2} << 2;
    QTest::newRow("dark on light") << State{false, 0, 0} << 0;
    QTest::newRow("all three") << State{true, 1, 1} << 1;
    // Only mode 1 checks the box, so mode 5 looks like normal recognition although the tool holds
    // something else.
    QTest::newRow("unknown mode, box unchecked") << State{false, 5, 2} << 2;
    // Polarity 7 has no entry, and the box shows "Any" (2). The push must nevertheless send 7.
    QTest::newRow("unknown polarity") << State{false, 0, 7} << 2;
}

// The widgets follow the tool without sending anything; the next push sends the tool's values,
// also those no widget shows.
void tst_DataCodeEditorPro::refreshSendsNothing()
{
    QFETCH(State, tool);
    QFETCH(int, shownPolarity);
    // The tool is set by hand instead of through the fixture, so that the calls are counted from
    // the very first refresh in setObject().
    EditorPtr editor = createEditor("QRCodeReaderProEditor");
    auto qr = std::make_shared<FaultyCodeTool<QrCodePro>>();
    qr->preset([&](DataCodeSettings& s) {
        s.numCodesUnlimited = tool.unlimited;
        s.recognitionMode = tool.mode;
        s.polarity = tool.polarity;
        s.timeoutSecs = 0.3;
    });
    editor->setObject(qr);
    QCOMPARE(int(qr->settingsCalls().size()), 0);
    QCOMPARE(child<QComboBox>(editor.get(), "cbPolarity")->currentData().toInt(), shownPolarity);
    QCOMPARE(child<QRadioButton>(editor.get(), "rbNumCodesUnlimited")->isChecked(), tool.unlimited);
    QCOMPARE(child<QCheckBox>(editor.get(), "cbEnhanced")->isChecked(), tool.mode == 1);

    // Showing the editor must be as quiet as setting the tool was.
    editor->show();
    QCOMPARE(int(qr->settingsCalls().size()), 0);
    // Any edit sends the whole record, so a click on an unrelated field reveals what the editor
    // kept for the others. In the "unknown polarity" row that is 7, while the box shows 2.
    child<QCheckBox>(editor.get(), "cbNoTimeout")->click();
    QCOMPARE(int(qr->settingsCalls().size()), 1);
    QVERIFY(qr->settingsCalls().back().locked);
    const DataCodeSettings sent = qr->settingsCalls().back().settings;
    QCOMPARE(sent.numCodesUnlimited, tool.unlimited);
    QCOMPARE(sent.recognitionMode, tool.mode);
    QCOMPARE(sent.polarity, tool.polarity);
    QCOMPARE(sent.timeoutSecs, 0.3);
}

// The order of the entries is not the order of their values: indexes 0, 1 and 2 hold 2, 0 and 1.
// Code that took the index for the value would send 1 for "Dark on light" instead of 0.
void tst_DataCodeEditorPro::polarity()
{
    Fixture f("QRCodeReaderProEditor", [](DataCodeSettings& s) { s.polarity = 1; });
    auto* combo = f.w<QComboBox>("cbPolarity");
    const QStringList texts = {"Any", "Dark on light", "Light on dark"};
    const QList<int> values = {2, 0, 1};
    QCOMPARE(combo->count(), 3);
    for (int i = 0; i < 3; ++i)
    {
        QCOMPARE(combo->itemText(i), texts.at(i));
        QCOMPARE(combo->itemData(i).toInt(), values.at(i));
    }
    // The preset value 1 is found by its data at index 2.
    QCOMPARE(combo->currentText(), QString("Light on dark"));
    combo->setCurrentIndex(1);
    QCOMPARE(f.pushCount(), 1);
    // The committed record still holds polarity 1, so it serves as the base for the expected push,
    // with only the polarity replaced.
    DataCodeSettings expected = f.tool->committedSettings();
    expected.polarity = 0;
    QCOMPARE(recordText(f.lastPush()), recordText(expected));
}

void tst_DataCodeEditorPro::enhanced()
{
    Fixture f("QRCodeReaderProEditor", [](DataCodeSettings& s) { s.recognitionMode = 1; });
    auto* box = f.w<QCheckBox>("cbEnhanced");
    QVERIFY(box->isChecked());
    box->click();
    QCOMPARE(f.pushCount(), 1);
    // Clearing the box sends mode 0, the normal recognition.
    QCOMPARE(f.lastPush().recognitionMode, 0);

    // An unknown mode unchecks a checked box; the tool keeps it, and the next push sends it.
    box->click();
    // The second click has checked the box again, so the refresh has something to uncheck when it
    // finds mode 4.
    f.tool->preset([](DataCodeSettings& s) { s.recognitionMode = 4; });
    f.editor->hide();
    // Drops the two pushes made by the clicks. It has to come before show(), so that the zero
    // below speaks for the refresh alone.
    f.tool->clearSettingsCalls();
    f.editor->show();
    QVERIFY(!box->isChecked());
    QCOMPARE(f.pushCount(), 0);
    f.w<QCheckBox>("cbNoTimeout")->click();
    QCOMPARE(f.pushCount(), 1);
    // The unchecked box alone would mean 0; the tool's 4 must be sent instead.
    QCOMPARE(f.lastPush().recognitionMode, 4);
}

QTEST_MAIN(tst_DataCodeEditorPro)
#include "tst_datacodeeditorpro.moc"
