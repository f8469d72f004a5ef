/*
 * Hides the differences between the six tool classes so that the same test code can drive them
 * all. A caller picks a name from codeReaderCaseNames() and passes it to codeReaderCase(), which
 * has fillCodeReaderCase() create a tool and bind it into the case's functions. Tests for a single
 * editor use CodeReaderFixture instead, which keeps the tool's real type and gives direct access
 * to the widgets. Both ways rest on FaultyCodeTool: preset() prepares a record and clears the log,
 * so what is found in the log afterwards came later.
 */
#pragma once

// The six code-reader editors as cases of the common life cycle, with tools that log every record
// sent to them and can fail on request.

#include "editorcases.h"
#include "recordingtool.h"

#include <vantixlumettrove/barcodebasic.h>
#include <vantixlumettrove/barcodepro.h>
#include <vantixlumettrove/datamatrixcodebasic.h>
#include <vantixlumettrove/datamatrixcodepro.h>
#include <vantixlumettrove/qrcodebasic.h>
#include <vantixlumettrove/qrcodepro.h>

#include <QDoubleSpinBox>
#include <QStringList>

#include <atomic>
#include <utility>

namespace EditorTest {

// Writes the record as one line so that a failed comparison prints both records in full. Types
// appear as their numbers and flags as 0 or 1, for example "group 6 types 27 codes 1 unlimited 0
// timeout 0.7 enabled 1".
inline QString recordText(const BarcodeSettings& s)
{
    QStringList types;
    for (BarcodeType t : s.types)
        types << QString::number(static_cast<int>(t));
    return QString("group %1 types %2 codes %3 unlimited %4 timeout %5 enabled %6")
        .arg(s.group)
        .arg(types.join(','))
        .arg(s.numCodes)
        .arg(s.numCodesUnlimited)
        .arg(s.timeoutSecs)
        .arg(s.timeoutEnabled);
}

// Shares its name with the barcode version, so fillCodeReaderCase() can call recordText() without
// knowing which kind of record its tool has.
inline QString recordText(const DataCodeSettings& s)
{
    return QString("codes %1 unlimited %2 timeout %3 enabled %4 mode %5 polarity %6")
        .arg(s.numCodes)
        .arg(s.numCodesUnlimited)
        .arg(s.timeoutSecs)
        .arg(s.timeoutEnabled)
        .arg(s.recognitionMode)
        .arg(s.polarity);
}

// A code-reader tool whose apply, revert and setSettings fail on request.
template <class Tool>
class FaultyCodeTool : public FaultyTool<Tool>
{
public:
    using Settings = decltype(std::declval<const Tool&>().settings());

    void setSettings(const Settings& settings) override
    {
        // Thrown before the base class is reached, so a refused record does not replace the
        // pending one.
        if (failSettings)
            throw toolError("The settings cannot be changed.");
        Tool::setSettings(settings);
    }

    // Sets the pending record with f, commits it and forgets the calls so far.
    template <class F>
    void preset(F&& f)
    {
        // Starts from the pending record, so f has to set just the fields that matter to the test.
        Settings s = this->pendingSettings();
        f(s);
        // The qualified call goes past the override above, so a preset also works while
        // failSettings is true.
        commitUnderLock(static_cast<Tool&>(*this), [&s](Tool& t) { t.Tool::setSettings(s); });
        // Without this the preset's own call would be counted as one sent by the editor.
        this->clearSettingsCalls();
        this->resetAccessRecord();
    }

    // Atomic, so a test may switch it while another thread is calling setSettings().
    std::atomic<bool> failSettings{false};
};

// The functions hide the tool's class, which lets one test body run over tools with different
// record types. They all act on the same tool, the one stored in the base part.
struct CodeReaderCase : EditorCase
{
    QString title;
    QString toolType;
    QString chapter;
    std::function<void(bool)> failSettings;
    // Records received so far, each as text, and whether all came with the node's lock held.
    std::function<QStringList()> pushes;
    std::function<bool()> pushesLocked;
    std::function<void(double secs, bool enabled)> presetTimeout;
    // timeoutSecs and timeoutEnabled of the last record received.
    std::function<std::pair<double, bool>()> lastTimeout;
};

// Creates the tool and fills both the common and the code-reader part of c. The lambdas hold the
// shared pointer by value, so the tool lives as long as the case or a copy of it.
template <class Tool>
void fillCodeReaderCase(CodeReaderCase& c, const char* module, const char* editor, const char* title,
                        const char* toolType, const char* chapter)
{
    auto tool = std::make_shared<FaultyCodeTool<Tool>>();
    c.module = module;
    c.editorType = QStringLiteral("Plugin::VantixLumetTroveCompanion::") + editor;
    c.title = title;
    c.toolType = toolType;
    c.chapter = chapter;
    c.tool = tool;
    // A bare pointer: it stays valid because c.tool and the lambdas own the object.
    c.faults = tool.get();
    // Different n give different time-outs, 0.1 for 0, 0.12 for 1 and 0.2 for 5. That matters
    // because a spin box signals a change just when the value differs from the one shown.
    c.change = [](QWidget* e, int n) { child<QDoubleSpinBox>(e, "spinboxTimeout")->setValue(0.1 + 0.02 * n); };
    c.shown = [](QWidget* e) { return QString::number(child<QDoubleSpinBox>(e, "spinboxTimeout")->value()); };
    c.settings = [tool](bool committed) {
        return recordText(committed ? tool->committedSettings() : tool->pendingSettings());
    };
    // A tool of a class that none of the six editors is paired with here.
    c.foreignTool = std::make_shared<ThresholdAuto>();
    c.failSettings = [tool](bool fail) { tool->failSettings = fail; };
    c.pushes = [tool] {
        QStringList texts;
        for (const auto& call : tool->settingsCalls())
            texts << recordText(call.settings);
        return texts;
    };
    // Also true for an empty log, so a test has to check separately that something was sent.
    c.pushesLocked = [tool] {
        for (const auto& call : tool->settingsCalls())
            if (!call.locked)
                return false;
        return true;
    };
    c.presetTimeout = [tool](double secs, bool enabled) {
        tool->preset([=](typename FaultyCodeTool<Tool>::Settings& s) {
            s.timeoutSecs = secs;
            s.timeoutEnabled = enabled;
        });
    };
    c.lastTimeout = [tool] {
        const auto& calls = tool->settingsCalls();
        // back() must not be called on an empty log; -1 and false stand for "nothing received".
        if (calls.empty())
            return std::make_pair(-1.0, false);
        return std::make_pair(calls.back().settings.timeoutSecs, calls.back().settings.timeoutEnabled);
    };
}

// These names have to match the comparisons in codeReaderCase(); one without a branch there ends
// in qFatal().
inline QStringList codeReaderCaseNames()
{
    return {"BarcodeBasic", "BarcodePro", "DataMatrixCodeBasic", "DataMatrixCodePro", "QrCodeBasic", "QrCodePro"};
}

inline CodeReaderCase codeReaderCase(const QString& name)
{
    CodeReaderCase c;
    if (name == "BarcodeBasic")
        fillCodeReaderCase<BarcodeBasic>(c, "BarcodeReaderBasicEditor", "BarcodeEditor", "Barcode Reader Basic",
                                         "Plugin::VantixLumetTrove::Barcode", "vantixLumetBarcodeReader");
    else if (name == "BarcodePro")
        fillCodeReaderCase<BarcodePro>(c, "BarcodeReaderProEditor", "BarcodeEditorPro", "Barcode Reader Pro",
                                       "Plugin::VantixLumetTrove::BarcodePro", "vantixLumetBarcodeReader");
    else if (name == "DataMatrixCodeBasic")
        fillCodeReaderCase<DataMatrixCodeBasic>(
            c, "DataMatrixCodeReaderBasicEditor", "DataMatrixCodeEditor", "Data Matrix Code Reader Basic",
            "Plugin::VantixLumetTrove::DataMatrixCode", "vantixLumetDataMatrixCodeReader");
    else if (name == "DataMatrixCodePro")
        fillCodeReaderCase<DataMatrixCodePro>(
            c, "DataMatrixCodeReaderProEditor", "DataMatrixCodeEditorPro", "Data Matrix Code Reader Pro",
            "Plugin::VantixLumetTrove::DataMatrixCodePro", "vantixLumetDataMatrixCodeReader");
    else if (name == "QrCodeBasic")
        fillCodeReaderCase<QrCodeBasic>(c, "QRCodeReaderBasicEditor", "QrCodeEditor", "QR Code Reader Basic",
                                        "Plugin::VantixLumetTrove::QrCode", "vantixLumetQRCodeReader");
    else if (name == "QrCodePro")
        fillCodeReaderCase<QrCodePro>(c, "QRCodeReaderProEditor", "QrCodeEditorPro", "QR Code Reader Pro",
                                      "Plugin::VantixLumetTrove::QrCodePro", "vantixLumetQRCodeReader");
    else
        qFatal("unknown code reader case");
    return c;
}

// An editor of one module with a tool of class Tool whose settings are set by preset, attached
// and shown, with the calls of the refresh forgotten.
template <class Tool>
struct CodeReaderFixture
{
    // The order matters: the record is committed before the editor gets the tool, so the first
    // refresh already shows it, and the log is cleared last, so pushCount() starts at 0.
    template <class F>
    CodeReaderFixture(const char* module, F&& preset)
        : editor(createEditor(module))
    {
        tool->preset(std::forward<F>(preset));
        editor->setObject(tool);
        editor->show();
        tool->clearSettingsCalls();
    }

    template <class W>
    W* w(const char* name)
    {
        return child<W>(editor.get(), name);
    }
    // Converted to int so that QCOMPARE can compare it with a plain number.
    int pushCount() const { return static_cast<int>(tool->settingsCalls().size()); }
    // Needs at least one push, so check pushCount() first. Returns a copy, which later pushes do
    // not change.
    typename FaultyCodeTool<Tool>::Settings lastPush() const { return tool->settingsCalls().back().settings; }

    // Declared before the editor and therefore destroyed after it: the fixture still holds the
    // tool while the editor is being taken down.
    std::shared_ptr<FaultyCodeTool<Tool>> tool = std::make_shared<FaultyCodeTool<Tool>>();
    EditorPtr editor;
};

} // namespace EditorTest
