#pragma once

#include <QString>

class QLabel;

// How the teach-based editors show a teach state: the severity icon in a rich-text label beside the
// message label. The texts of the states belong to each editor; the severities are the tool
// library's (0 none, 1 success, 2 information, 3 warning, 4 error).
namespace TeachStateDisplay {
enum Severity
{
    SeverityNone = 0,
    SeveritySuccess = 1,
    SeverityInformation = 2,
    SeverityWarning = 3,
    SeverityError = 4
};

// The icon resource of a severity (":/style/icons/..."); empty for 0 and unknown values.
QString iconPath(int severity);
// The rich-text image tag of the icon, "<img src='<path>'>"; empty when the severity has no icon.
QString iconTag(int severity);
// Shows the icon of `severity` in iconLabel and `message` in messageLabel (either may be null).
void show(QLabel* iconLabel, QLabel* messageLabel, int severity, const QString& message);
} // namespace TeachStateDisplay
