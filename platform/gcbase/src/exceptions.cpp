/*
 * Implements an exception base that stores description, file name and line, and three derived
 * types that add only a type name. Derived constructors pass everything to the base, which holds
 * all the state, and the getters just read it back.
 */
#include <gcbase/exceptions.h>

namespace GenICam_3_1_Corvane_vantix {

// Both texts are copied into the exception, so the caller's buffers may go away during unwinding.
// A null pointer ends up as empty text.
GenericException::GenericException(const char* description, const char* sourceFileName, unsigned int sourceLine)
    : m_description(description)
    , m_sourceFileName(sourceFileName)
    , m_sourceLine(sourceLine)
{ }

GenericException::GenericException(const GenericException& other) = default;
GenericException& GenericException::operator=(const GenericException& other) = default;
GenericException::~GenericException() noexcept = default;

// The returned pointer belongs to the exception and is valid only while that object lives.
const char* GenericException::what() const noexcept
{
    return m_description.c_str();
}
const char* GenericException::getDescription() const noexcept
{
    return m_description.c_str();
}
const char* GenericException::getSourceFileName() const noexcept
{
    return m_sourceFileName.c_str();
}
unsigned int GenericException::getSourceLine() const noexcept
{
    return m_sourceLine;
}
// Virtual, so a handler that catches by reference to the base still gets the derived name.
// Catching by value slices the object and yields this one.
const char* GenericException::getExceptionType() const noexcept
{
    return "GenericException";
}

RuntimeException::RuntimeException(const char* description, const char* sourceFileName, unsigned int sourceLine)
    : GenericException(description, sourceFileName, sourceLine)
{ }
RuntimeException::~RuntimeException() noexcept = default;
const char* RuntimeException::getExceptionType() const noexcept
{
    return "RuntimeException";
}

InvalidArgumentException::InvalidArgumentException(const char* description, const char* sourceFileName,
                                                   unsigned int sourceLine)
    : GenericException(description, sourceFileName, sourceLine)
{ }
InvalidArgumentException::~InvalidArgumentException() noexcept = default;
const char* InvalidArgumentException::getExceptionType() const noexcept
{
    return "InvalidArgumentException";
}

BadAllocException::BadAllocException(const char* description, const char* sourceFileName, unsigned int sourceLine)
    : GenericException(description, sourceFileName, sourceLine)
{ }
BadAllocException::~BadAllocException() noexcept = default;
const char* BadAllocException::getExceptionType() const noexcept
{
    return "BadAllocException";
}

} // namespace GenICam_3_1_Corvane_vantix
