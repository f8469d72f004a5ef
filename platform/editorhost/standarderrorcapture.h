#pragma once

#include <QByteArray>

#include <cstdio>

// Sends what the process writes to standard error (file descriptor 2) into a temporary file while
// it lives; for libraries that print there themselves. Where the file cannot be made, nothing is
// captured and standard error stays as it is.
class StandardErrorCapture
{
public:
    StandardErrorCapture();
    ~StandardErrorCapture();

    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    // Gives standard error back and returns what was written to it meanwhile; empty afterwards.
    QByteArray finish();

private:
    std::FILE* m_file = nullptr;
    int m_savedDescriptor = -1;
};
