/*
 * Swaps file descriptor 2 for a temporary file and back; a non-null m_file marks a running
 * capture, so the destructor does nothing after finish().
 */
#include "standarderrorcapture.h"

#include <unistd.h>

StandardErrorCapture::StandardErrorCapture()
{
    // Flushed before the swap, so that earlier text still goes to the real standard error and not
    // into the file.
    std::fflush(stderr);
    m_file = std::tmpfile();
    if (!m_file)
        return;
    m_savedDescriptor = dup(STDERR_FILENO);
    if (m_savedDescriptor < 0 || dup2(fileno(m_file), STDERR_FILENO) < 0)
    {
        if (m_savedDescriptor >= 0)
            close(m_savedDescriptor);
        m_savedDescriptor = -1;
        std::fclose(m_file);
        m_file = nullptr;
    }
}

StandardErrorCapture::~StandardErrorCapture()
{
    finish();
}

QByteArray StandardErrorCapture::finish()
{
    if (!m_file)
        return QByteArray();
    std::fflush(stderr);
    dup2(m_savedDescriptor, STDERR_FILENO);
    close(m_savedDescriptor);
    m_savedDescriptor = -1;

    QByteArray text;
    std::rewind(m_file);
    char buffer[4096];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, m_file)) > 0;)
        text.append(buffer, int(count));
    std::fclose(m_file);
    m_file = nullptr;
    return text;
}
