/*
 * Turns a severity number into an icon path, wraps the path in an image tag and puts tag and
 * message into two labels. Only show registers the icon resources; iconPath and iconTag just build
 * strings.
 */
#include "teachstatedisplay.h"

#include <QLabel>

// Stays at global scope because Q_INIT_RESOURCE cannot be used inside a namespace.
static void initStyleBundle()
{
    Q_INIT_RESOURCE(vantix);
}

namespace TeachStateDisplay {
QString iconPath(int severity)
{
    switch (severity)
    {
    case SeveritySuccess:
        return QStringLiteral(":/style/icons/checkmark_green_24.svg");
    case SeverityInformation:
        return QStringLiteral(":/style/icons/info_blue_24.svg");
    case SeverityWarning:
        return QStringLiteral(":/style/icons/warning_yellow_24.svg");
    case SeverityError:
        return QStringLiteral(":/style/icons/error_24.svg");
    default:
        return QString();
    }
}

QString iconTag(int severity)
{
    const QString path = iconPath(severity);
    return path.isEmpty() ? QString() : QStringLiteral("<img src='%1'>").arg(path);
}

void show(QLabel* iconLabel, QLabel* messageLabel, int severity, const QString& message)
{
    // The static's initializer runs once, on the first call, before a label is given a path into
    // the resources.
    static const bool styleBundleRegistered = [] {
        initStyleBundle();
        return true;
    }();
    Q_UNUSED(styleBundleRegistered)
    if (iconLabel)
        iconLabel->setText(iconTag(severity));
    if (messageLabel)
        messageLabel->setText(message);
}
} // namespace TeachStateDisplay
