#pragma once

#include <gcbase/gcstring.h>

#include <exception>

namespace GenICam_3_1_Corvane_vantix {

// Base of the library's exceptions: a message with the source file and line that raised it.
// The destructors are the key functions and live out of line, so that the type information is
// unique across shared libraries and a throw in one library is caught in another.
class GenericException : public std::exception
{
public:
    GenericException(const char* description, const char* sourceFileName, unsigned int sourceLine);
    GenericException(const GenericException& other);
    GenericException& operator=(const GenericException& other);
    ~GenericException() noexcept override;

    // The description alone; file and line have their own getters.
    const char* what() const noexcept override;
    const char* getDescription() const noexcept;
    const char* getSourceFileName() const noexcept;
    unsigned int getSourceLine() const noexcept;
    virtual const char* getExceptionType() const noexcept;

private:
    gcstring m_description;
    gcstring m_sourceFileName;
    unsigned int m_sourceLine;
};

class RuntimeException : public GenericException
{
public:
    RuntimeException(const char* description, const char* sourceFileName, unsigned int sourceLine);
    ~RuntimeException() noexcept override;
    const char* getExceptionType() const noexcept override;
};

class InvalidArgumentException : public GenericException
{
public:
    InvalidArgumentException(const char* description, const char* sourceFileName, unsigned int sourceLine);
    ~InvalidArgumentException() noexcept override;
    const char* getExceptionType() const noexcept override;
};

class BadAllocException : public GenericException
{
public:
    BadAllocException(const char* description, const char* sourceFileName, unsigned int sourceLine);
    ~BadAllocException() noexcept override;
    const char* getExceptionType() const noexcept override;
};

} // namespace GenICam_3_1_Corvane_vantix
