#pragma once

// Answers the editors' message boxes and open-file dialogs in place of the user, without a modal loop:
// while an object of ScriptedDialogs lives, every box goes to it (also the boxes of a plug-in loaded at
// run time). It records each request and returns the next scripted answer; without one, a box returns
// its default button and a file dialog is cancelled.
//
//     ScriptedDialogs dialogs;
//     dialogs.answerMessageBox(QMessageBox::Yes);
//     dialogs.answerFile("/tmp/a.png");
//     ... trigger ...
//     QCOMPARE(dialogs.messageBoxes.size(), 1);
//     QCOMPARE(dialogs.messageBoxes[0].text, ...);

#include <vantixlumettroveeditor_base/userdialogs.h>

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class ScriptedDialogs : public QtUtils::DialogHandler
{
public:
    ScriptedDialogs()
        : m_previous(QtUtils::dialogHandler())
    {
        QtUtils::setDialogHandler(this);
    }
    ~ScriptedDialogs() override { QtUtils::setDialogHandler(m_previous); }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Answers, used in order.
    void answerMessageBox(QMessageBox::StandardButton button) { m_buttons << button; }
    void answerFile(const QString& fileName) { m_files << fileName; }

    // The texts of the boxes shown so far.
    QStringList texts() const
    {
        QStringList result;
        for (const auto& request : messageBoxes)
            result << request.text;
        return result;
    }

    int messageBox(const QtUtils::MessageBoxRequest& request) override
    {
        messageBoxes << request;
        if (whileShown)
            whileShown(request);
        return m_buttons.isEmpty() ? int(request.defaultButton) : int(m_buttons.takeFirst());
    }

    QString openFileName(const QtUtils::FileDialogRequest& request) override
    {
        fileDialogs << request;
        return m_files.isEmpty() ? QString() : m_files.takeFirst();
    }

    QList<QtUtils::MessageBoxRequest> messageBoxes;
    QList<QtUtils::FileDialogRequest> fileDialogs;
    // Runs while a box is "open", before it is answered.
    std::function<void(const QtUtils::MessageBoxRequest&)> whileShown;

private:
    QtUtils::DialogHandler* m_previous;
    QList<QMessageBox::StandardButton> m_buttons;
    QStringList m_files;
};
