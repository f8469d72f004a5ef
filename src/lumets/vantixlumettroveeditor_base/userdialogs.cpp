/*
 * Builds and shows the editors' message boxes and asks for files to open. The shorter box
 * functions fill in a MessageBoxRequest and end in messageBox(request), which prefers an installed
 * DialogHandler and otherwise runs the box from createMessageBox() modally. getOpenFileName()
 * makes the same choice for itself, and the handler is looked up anew at every call.
 */
#include "userdialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QPixmap>

#include <memory>

// Kept at global scope, because Q_INIT_RESOURCE cannot be used inside a namespace.
static void initStyleBundle()
{
    Q_INIT_RESOURCE(vantix);
}

namespace QtUtils {
namespace {
QString iconPath(MessageBoxKind kind)
{
    return kind == MessageBoxKind::Information ? QStringLiteral(":/style/icons/info_blue_24.svg")
                                               : QStringLiteral(":/style/icons/warning_yellow_24.svg");
}
} // namespace

QMessageBox* createMessageBox(const MessageBoxRequest& request)
{
    // Runs once, at the first box, and ahead of the QPixmap below, whose icon path needs the
    // resources registered.
    static const bool styleBundleRegistered = [] {
        initStyleBundle();
        return true;
    }();
    Q_UNUSED(styleBundleRegistered)
    // Parentless, as every box of the editors: the style of the editor does not reach it.
    auto* box = new QMessageBox;
    box->setWindowTitle(request.title);
    box->setText(request.text);
    box->setStandardButtons(request.buttons);
    // Qt looks this button up among those already in the box, so it has to follow
    // setStandardButtons().
    box->setDefaultButton(request.defaultButton);
    box->setIconPixmap(QPixmap(iconPath(request.kind)));
    return box;
}

int messageBox(const MessageBoxRequest& request)
{
    if (DialogHandler* handler = dialogHandler())
        return handler->messageBox(request);
    // request.parent reaches only a handler; the real box is made without it.
    const std::unique_ptr<QMessageBox> box(createMessageBox(request));
    return box->exec();
}

int messageBox(MessageBoxKind kind, QWidget* parent, const QString& title, const QString& text,
               QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    MessageBoxRequest request;
    request.kind = kind;
    request.parent = parent;
    request.title = title;
    request.text = text;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    return messageBox(request);
}

int questionMessageBox(QWidget* parent, const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
                       QMessageBox::StandardButton defaultButton)
{
    return messageBox(MessageBoxKind::Question, parent, title, text, buttons, defaultButton);
}

int warningMessageBox(QWidget* parent, const QString& title, const QString& text)
{
    return messageBox(MessageBoxKind::Warning, parent, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

int informationMessageBox(QWidget* parent, const QString& title, const QString& text)
{
    return messageBox(MessageBoxKind::Information, parent, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

QString getOpenFileName(QWidget* parent, const QString& caption, const QString& directory, const QString& filter)
{
    if (DialogHandler* handler = dialogHandler())
        return handler->openFileName(FileDialogRequest{parent, caption, directory, filter});
    return QFileDialog::getOpenFileName(parent, caption, directory, filter);
}

QString escapedPath(const QString& path)
{
    // For example, a&b.png becomes a&amp;b.png, which a rich-text box shows as the original name.
    return QDir::toNativeSeparators(path).toHtmlEscaped();
}
} // namespace QtUtils
