#pragma once

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>
#include <QVariant>

class QWidget;

// The message boxes and the open-file dialog of the editors, behind one replaceable seam. Without a
// handler they are the real modal dialogs; a test installs a DialogHandler that answers them in place
// of the user, without a modal loop.
//
// The handler is kept on the application object, not in a variable of this library, so that a test
// reaches the boxes of a plug-in however the plug-in was loaded (dlopen, the core's plug-in loader).
// A test-side handler that records the calls and returns scripted answers: tests/common/scripteddialogs.h.
namespace QtUtils {
enum class MessageBoxKind
{
    Question,
    Warning,
    Information
};

struct MessageBoxRequest
{
    MessageBoxKind kind = MessageBoxKind::Warning;
    QWidget* parent = nullptr;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

struct FileDialogRequest
{
    QWidget* parent = nullptr;
    QString caption;
    QString directory;
    QString filter;
};

// Answers the dialogs in place of the user.
class DialogHandler
{
public:
    virtual ~DialogHandler() = default;
    // The button that closed the box.
    virtual int messageBox(const MessageBoxRequest& request) = 0;
    // The chosen file, or a null string for a cancelled dialog.
    virtual QString openFileName(const FileDialogRequest& request) = 0;
};

namespace Detail {
constexpr const char* dialogHandlerProperty = "_vantixDialogHandler";
} // namespace Detail

// Installs the handler (null: the real dialogs again). The caller keeps it alive while installed.
inline void setDialogHandler(DialogHandler* handler)
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->setProperty(Detail::dialogHandlerProperty,
                                 handler ? QVariant::fromValue(static_cast<void*>(handler)) : QVariant());
}

inline DialogHandler* dialogHandler()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return nullptr;
    return static_cast<DialogHandler*>(application->property(Detail::dialogHandlerProperty).value<void*>());
}

// A modal box with the given buttons; questions and warnings carry the warning icon, information the
// information icon. `text` is shown as rich text when it looks like it: put user data such as file
// paths in through escapedPath. Returns the button that closed the box.
int messageBox(const MessageBoxRequest& request);
// The box that messageBox shows, not shown yet and not through the seam; the caller owns it.
QMessageBox* createMessageBox(const MessageBoxRequest& request);
int messageBox(MessageBoxKind kind, QWidget* parent, const QString& title, const QString& text,
               QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);
// Yes and No, default No.
int questionMessageBox(QWidget* parent, const QString& title, const QString& text,
                       QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::StandardButton defaultButton = QMessageBox::No);
// A notice with Ok.
int warningMessageBox(QWidget* parent, const QString& title, const QString& text);
int informationMessageBox(QWidget* parent, const QString& title, const QString& text);

// QFileDialog::getOpenFileName through the seam.
QString getOpenFileName(QWidget* parent, const QString& caption, const QString& directory, const QString& filter);

// A file path as a message box shows it: native separators, escaped for rich text.
QString escapedPath(const QString& path);
} // namespace QtUtils
