// The warning box about an editor's failing tool: one at a time, later failures folded into it,
// shown from the event loop and never after its editor is gone.

#include "logcapture.h"
#include "messageboxwatch.h"
#include "scripteddialogs.h"

#include <vantixlumettroveeditor_base/toolcall.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <memory>
#include <stdexcept>
#include <utility>

namespace ToolCall = Plugin::VantixLumetTroveCompanion::ToolCall;
using ToolCall::reportFailure;

// Both enums are columns of the test table and travel in a QVariant, which needs these
// declarations.
Q_DECLARE_METATYPE(Plugin::VantixLumetTroveCompanion::ToolCall::Notice)
Q_DECLARE_METATYPE(Plugin::VantixLumetTroveCompanion::ToolCall::LogLine)

namespace {
constexpr const char* kCategory = "vantix.dataprocessing.lumet.TestEditor";

// Reports one failure as an editor would. Number 0 passes a null message, standing for an
// exception without a text. The pointer from qPrintable stays valid during the call because its
// temporaries live until the end of the full expression.
void fail(QWidget* editor, int number)
{
    reportFailure(editor, {"Test Tool", kCategory}, "changing the settings",
                  number == 0 ? nullptr : qPrintable(QString("Failure %1.").arg(number)));
}
} // namespace

class tst_ToolFailureReport : public QObject
{
    Q_OBJECT

private slots:
    void failureIsLoggedAndShownAsTheEditorAsks_data();
    void failureIsLoggedAndShownAsTheEditorAsks();
    void failuresFoldIntoTheBox_data();
    void failuresFoldIntoTheBox();
    void noBoxAfterTheEditorIsGone();
};

void tst_ToolFailureReport::failureIsLoggedAndShownAsTheEditorAsks_data()
{
    QTest::addColumn<ToolCall::Notice>("notice");
    QTest::addColumn<ToolCall::LogLine>("logLine");
    QTest::addColumn<QString>("action");
    // The exception's message; none: an exception of another type.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<int>("severity");
    QTest::addColumn<QStringList>("boxes");

    using ToolCall::LogLine;
    using ToolCall::Notice;
    const QString error = "Test Tool|The tool reported an error:\nThe tool failed.";
    QTest::newRow("warning box") << Notice::WarningBox << LogLine::ExceptionCaught << "changing the settings"
                                 << "The tool failed."
                                 << ": Exception caught while changing the settings. Message: The tool failed." << 4
                                 << QStringList{error};
    // A null QString in the message column makes the test throw something that is not a
    // std::exception, so neither the log line nor the box has a message to quote.
    QTest::newRow("warning box, unknown exception")
        << Notice::WarningBox << LogLine::ExceptionCaught << "changing the settings" << QString()
        << ": Unknown exception caught while changing the settings." << 4
        << QStringList{"Test Tool|The tool reported an unknown error."};
    QTest::newRow("log only") << Notice::LogOnly << LogLine::ExceptionCaught << "changing the settings"
                              << "The tool failed."
                              << ": Exception caught while changing the settings. Message: The tool failed." << 4
                              << QStringList{};
    // In the sentence form the action is the start of the log line itself instead of following
    // "Exception caught while", and the severity is 3 instead of 4.
    QTest::newRow("log only, as a sentence")
        << Notice::LogOnly << LogLine::Sentence << "Could not set the settings in tool"
        << "The tool failed."
        << ": Could not set the settings in tool. Message: The tool failed." << 3 << QStringList{};
    // With no message to add, the line ends after the action, without the "Message:" part.
    QTest::newRow("log only, as a sentence, unknown exception")
        << Notice::LogOnly << LogLine::Sentence << "Could not set the settings in tool" << QString()
        << ": Could not set the settings in tool" << 3 << QStringList{};
}

// The one wrapper of the editors' tool calls: the failure never leaves it, is logged in the editor's
// category, and is shown in the editor's box where the editor has one.
void tst_ToolFailureReport::failureIsLoggedAndShownAsTheEditorAsks()
{
    QFETCH(ToolCall::Notice, notice);
    QFETCH(ToolCall::LogLine, logLine);
    QFETCH(QString, action);
    QFETCH(QString, message);
    QFETCH(QString, logged);
    QFETCH(int, severity);
    QFETCH(QStringList, boxes);
    ScriptedDialogs dialogs;
    LogCapture log;
    QWidget editor;
    const ToolCall::FailureReport report{"Test Tool", kCategory, notice, logLine};
    // The callable throws on purpose. guarded has to catch it, whatever its type, and report the
    // failure through its return value.
    const bool returned = ToolCall::guarded(&editor, report, qPrintable(action), [&] {
        // An int is not derived from std::exception, so it can only be caught by a handler for all
        // types.
        if (message.isNull())
            throw 42;
        throw std::runtime_error(message.toStdString());
    });
    QVERIFY(!returned);
    // A call that does not throw returns true and logs nothing: the count of 1 for "TestEditor"
    // below covers both calls.
    QVERIFY(ToolCall::guarded(&editor, report, qPrintable(action), [] {}));

    // The log line starts with the editor's address, which tells apart several editors of the same
    // kind.
    const std::string line = QString::asprintf("TestEditor %p", static_cast<void*>(&editor)).toStdString();
    QCOMPARE(log.count(line + logged.toStdString(), severity), 1);
    QCOMPARE(log.count("TestEditor"), 1);
    QCOMPARE(log.records().front().category, std::string(kCategory));
    // Even with a warning box asked for, nothing is shown yet. The box comes only when the event
    // loop runs, which processEvents does next.
    QVERIFY(dialogs.messageBoxes.isEmpty());
    QCoreApplication::processEvents();
    QStringList shown;
    for (const auto& box : dialogs.messageBoxes)
        shown << box.title + "|" + box.text;
    QCOMPARE(shown, boxes);
}

// The newest message replaces the text, and the informative text counts the failures after the
// first. Failures 1, 2 and 3 give one box with "Failure 3." and "2 more time(s)", whether the
// later ones come before the box opens or while it is open.
void tst_ToolFailureReport::failuresFoldIntoTheBox_data()
{
    // Failures numbered from 1 (0: one without a message) before the box opens, while it is open,
    // and after it was answered; each box seen as its title, text and informative text.
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("whileOpen");
    QTest::addColumn<QList<int>>("afterAnswer");
    QTest::addColumn<QStringList>("boxes");

    const QString first = "Test Tool|The tool reported an error:\nFailure 1.|";
    QTest::newRow("one failure") << QList<int>{1} << QList<int>{} << QList<int>{} << QStringList{first};
    QTest::newRow("without a message") << QList<int>{0} << QList<int>{} << QList<int>{}
                                       << QStringList{"Test Tool|The tool reported an unknown error.|"};
    QTest::newRow("before the box opens")
        << QList<int>{1, 2, 3} << QList<int>{} << QList<int>{}
        << QStringList{"Test Tool|The tool reported an error:\nFailure 3.|The tool failed 2 more time(s) since."};
    QTest::newRow("while the box is open")
        << QList<int>{1} << QList<int>{2, 3} << QList<int>{}
        << QStringList{"Test Tool|The tool reported an error:\nFailure 3.|The tool failed 2 more time(s) since."};
    // Once the box is answered the count starts afresh: failure 2 opens a second box without an
    // informative text.
    QTest::newRow("after the answer") << QList<int>{1} << QList<int>{} << QList<int>{2}
                                      << QStringList{first, "Test Tool|The tool reported an error:\nFailure 2.|"};
}

void tst_ToolFailureReport::failuresFoldIntoTheBox()
{
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, whileOpen);
    QFETCH(QList<int>, afterAnswer);
    QFETCH(QStringList, boxes);
    LogCapture log;
    QWidget editor;
    for (int number : before)
        fail(&editor, number);
    // Shown from the event loop, not from inside the failing call.
    QVERIFY(MessageBoxWatch::openBoxes().isEmpty());

    QStringList seen;
    bool opened = false;
    // Copies that the callback empties as it uses them, while the fetched lists keep their sizes
    // for the log count at the end.
    QList<int> pendingWhileOpen = whileOpen;
    QList<int> pendingAfterAnswer = afterAnswer;
    // Works in steps over several calls. The first call that sees a box only raises the failures
    // meant for an open box, the next one reads and answers it, and a call without a box raises
    // those meant for after the answer. Reading a step later gives the folded failures time to
    // reach the text.
    MessageBoxWatch watch([&](const QList<QMessageBox*>& open) {
        if (open.isEmpty())
        {
            // Once the first box has closed.
            if (!seen.isEmpty())
                for (int number : std::exchange(pendingAfterAnswer, {}))
                    fail(&editor, number);
            return;
        }
        if (!opened)
        {
            opened = true;
            for (int number : std::exchange(pendingWhileOpen, {}))
                fail(&editor, number);
            return;
        }
        // Every box that opened is answered, boxes opened inside one another too.
        for (QMessageBox* box : open)
        {
            seen << QString("%1|%2|%3").arg(box->windowTitle(), box->text(), box->informativeText());
            // Closes the box by its result code, which lets the blocked or waiting owner of the
            // box go on.
            box->done(QMessageBox::Ok);
        }
        // The next box has to go through both steps again.
        opened = false;
    });
    // Waits for the expected number of boxes, at most five seconds; the result is judged by the
    // comparison below.
    QVERIFY(QTest::qWaitFor([&] { return seen.size() >= boxes.size(); }, 5000));
    // Leaves time for a box too many to appear, which the comparison with the expected list would
    // then show.
    QTest::qWait(100);
    QCOMPARE(seen, boxes);
    // Later failures must fold into the open box instead of opening a second one over it.
    QCOMPARE(watch.mostOpen(), 1);
    QVERIFY(MessageBoxWatch::openBoxes().isEmpty());
    // Every failure is logged, folded or not.
    QCOMPARE(log.count("TestEditor ", 4), before.size() + whileOpen.size() + afterAnswer.size());
}

void tst_ToolFailureReport::noBoxAfterTheEditorIsGone()
{
    // Held by pointer so that the editor can be destroyed in the middle of the test.
    auto editor = std::make_unique<QWidget>();
    fail(editor.get(), 1);
    // Destroyed before the event loop has run, so the box is still pending when its editor goes.
    editor.reset();
    // Gives the pending box its chance to open; without this wait the check below would pass even
    // if it was only late.
    QTest::qWait(50);
    QVERIFY(MessageBoxWatch::openBoxes().isEmpty());
}

QTEST_MAIN(tst_ToolFailureReport)
#include "tst_toolfailurereport.moc"
