/*
 * Checks that message boxes and file dialogs opened through QtUtils can be answered by a script
 * instead of a user. While a ScriptedDialogs object lives, each request is recorded in it and gets
 * either the answer queued beforehand or a default, and no window appears. Handlers nest by scope,
 * so the order in which these objects are created and destroyed decides who answers. One test runs
 * with no handler and closes a real box from a timer, and the last checks how paths are escaped
 * for display.
 */
#include <vantixlumettroveeditor_base/qtutils.h>
#include <vantixlumettroveeditor_base/userdialogs.h>

#include "scripteddialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

using QtUtils::MessageBoxKind;

class tst_UserDialogs : public QObject
{
    Q_OBJECT

private slots:
    void handlerAnswersEveryBox_data();
    void handlerAnswersEveryBox();
    void handlerAnswersFileDialog();
    void handlersNestAndRestore();
    void withoutHandlerTheRealBoxShows();
    void escapedPath_data();
    void escapedPath();
};

void tst_UserDialogs::handlerAnswersEveryBox_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    const int yesNo = int(QMessageBox::Yes | QMessageBox::No);
    // The enums travel as plain int, so the columns need no metatype of their own.
    QTest::newRow("question") << 0 << int(MessageBoxKind::Question) << yesNo << int(QMessageBox::No);
    QTest::newRow("warning") << 1 << int(MessageBoxKind::Warning) << int(QMessageBox::Ok) << int(QMessageBox::Ok);
    QTest::newRow("information") << 2 << int(MessageBoxKind::Information) << int(QMessageBox::Ok)
                                 << int(QMessageBox::Ok);
    // The same custom function is expected to report Question when it offers Yes and No, but
    // Warning when Ok is its only button.
    QTest::newRow("custom box asking") << 3 << int(MessageBoxKind::Question) << yesNo << int(QMessageBox::No);
    QTest::newRow("custom notice") << 4 << int(MessageBoxKind::Warning) << int(QMessageBox::Ok) << int(QMessageBox::Ok);
}

void tst_UserDialogs::handlerAnswersEveryBox()
{
    QFETCH(int, which);
    QFETCH(int, kind);
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    ScriptedDialogs dialogs;
    QWidget parent;
    const auto show = [&] {
        switch (which)
        {
        case 0:
            return QtUtils::questionMessageBox(&parent, "Title", "Text");
        case 1:
            return QtUtils::warningMessageBox(&parent, "Title", "Text");
        case 2:
            return QtUtils::informationMessageBox(&parent, "Title", "Text");
        case 3:
            return QtUtils::warningMessageBoxCustom(&parent, "Title", "Text", QMessageBox::Yes | QMessageBox::No,
                                                    QMessageBox::No);
        default:
            return QtUtils::warningMessageBoxCustom(&parent, "Title", "Text", QMessageBox::Ok, QMessageBox::Ok);
        }
    };

    // Unscripted, a box closes with its default button.
    QCOMPARE(show(), defaultButton);
    // The answer is used for the next box. It comes back as Yes even in the rows that offer only
    // Ok.
    dialogs.answerMessageBox(QMessageBox::Yes);
    QCOMPARE(show(), int(QMessageBox::Yes));

    QCOMPARE(dialogs.messageBoxes.size(), 2);
    const QtUtils::MessageBoxRequest& request = dialogs.messageBoxes.first();
    QCOMPARE(int(request.kind), kind);
    QCOMPARE(request.parent, &parent);
    QCOMPARE(request.title, QString("Title"));
    QCOMPARE(request.text, QString("Text"));
    QCOMPARE(int(request.buttons), buttons);
    QCOMPARE(int(request.defaultButton), defaultButton);
    // The limit is 1 and not 0 because the hidden parent is itself a top-level widget.
    QVERIFY(QApplication::topLevelWidgets().size() <= 1); // no real box was made
}

void tst_UserDialogs::handlerAnswersFileDialog()
{
    ScriptedDialogs dialogs;
    // With no answer queued the result is an empty path, the same as a cancelled dialog.
    QCOMPARE(QtUtils::getOpenFileName(nullptr, "Open Image", QString(), "Image Files (*.png)"), QString());
    dialogs.answerFile("/tmp/a.png");
    QCOMPARE(QtUtils::getOpenFileName(nullptr, "Open Image", QString(), "Image Files (*.png)"), QString("/tmp/a.png"));
    QCOMPARE(dialogs.fileDialogs.size(), 2);
    QCOMPARE(dialogs.fileDialogs[1].caption, QString("Open Image"));
    QCOMPARE(dialogs.fileDialogs[1].filter, QString("Image Files (*.png)"));
}

void tst_UserDialogs::handlersNestAndRestore()
{
    ScriptedDialogs outer;
    {
        ScriptedDialogs inner;
        QtUtils::warningMessageBox(nullptr, "T", "inner");
        QCOMPARE(inner.messageBoxes.size(), 1);
    }
    QtUtils::warningMessageBox(nullptr, "T", "outer");
    // Only the second text is here, so the inner handler kept its box to itself and handed control
    // back when its scope ended.
    QCOMPARE(outer.texts(), QStringList{"outer"});
}

void tst_UserDialogs::withoutHandlerTheRealBoxShows()
{
    // A handler left over from another test would answer the box, and the timer below would find
    // nothing.
    QVERIFY(!QtUtils::dialogHandler());
    QString shownText;
    // The call below blocks in the box's own event loop, so only something driven by events can
    // close it. The timer repeats until the box is visible.
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
        {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box && box->isVisible())
            {
                shownText = box->text();
                box->done(QMessageBox::Yes);
            }
        }
    });
    timer.start(10);
    QCOMPARE(QtUtils::questionMessageBox(nullptr, "Title", "Real box"), int(QMessageBox::Yes));
    QCOMPARE(shownText, QString("Real box"));
}

void tst_UserDialogs::escapedPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "/data/parts.png"
                           << "/data/parts.png";
    QTest::newRow("markup") << "/data/<b>x</b>.png"
                            << "/data/&lt;b&gt;x&lt;/b&gt;.png";
    // The ampersands of the entities themselves must not be escaped again: a quote becomes &quot;
    // and not &amp;quot;.
    QTest::newRow("ampersand and quotes") << "/a&b/\"c\".png"
                                          << "/a&amp;b/&quot;c&quot;.png";
}

void tst_UserDialogs::escapedPath()
{
    QFETCH(QString, path);
    QFETCH(QString, shown);
    QCOMPARE(QtUtils::escapedPath(path), shown);
}

QTEST_MAIN(tst_UserDialogs)
#include "tst_userdialogs.moc"
