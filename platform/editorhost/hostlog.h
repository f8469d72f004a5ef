#pragma once

#include <QByteArray>

// What the framework, the plug-in and Qt log while the host runs. Standard error carries the host's
// own lines only (a failure is told there in one line, with its reason), so the log is held back;
// with --log it is printed as it comes. Qt's fatal messages always pass.
class HostLog
{
public:
    // Installs the handlers of the core's log and of Qt's messages, before the application exists.
    static void install(bool print);
    static bool prints();
    // Writes text that a library printed on standard error itself back there, without its lines
    // that begin with `heldBack` unless the log is printed.
    static void passOn(const QByteArray& text, const QByteArray& heldBack);
};
