/*
 * Wraps a std::string in a value class that converts implicitly from and to plain C strings, so
 * callers can mix both forms. Copying, moving and appending are defined out of line, while
 * comparisons work directly on the wrapped text. Pointers handed out point into that text and last
 * only until the object is changed or destroyed.
 */
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace GenICam_3_1_Corvane_vantix {

// UTF-8 text of every core-facing interface.
class gcstring
{
public:
    gcstring();
    gcstring(const char* text);
    gcstring(const char* text, std::size_t length);
    gcstring(const std::string& text);
    gcstring(const gcstring& other);
    gcstring(gcstring&& other) noexcept;
    ~gcstring();

    gcstring& operator=(const gcstring& other);
    gcstring& operator=(gcstring&& other) noexcept;
    gcstring& operator+=(const gcstring& other);

    const char* c_str() const;
    std::size_t size() const;
    std::size_t length() const { return size(); }
    bool empty() const;
    const std::string& toStdString() const { return m_text; }
    operator const char*() const { return c_str(); }

    friend bool operator==(const gcstring& a, const gcstring& b) { return a.m_text == b.m_text; }
    friend bool operator!=(const gcstring& a, const gcstring& b) { return a.m_text != b.m_text; }
    friend bool operator<(const gcstring& a, const gcstring& b) { return a.m_text < b.m_text; }
    // A null pointer compares equal to empty text, in line with the constructor that turns null
    // into an empty string.
    friend bool operator==(const gcstring& a, const char* b) { return a.m_text == (b ? b : ""); }
    friend bool operator!=(const gcstring& a, const char* b) { return !(a == b); }
    friend gcstring operator+(const gcstring& a, const gcstring& b);

private:
    std::string m_text;
};

std::ostream& operator<<(std::ostream& out, const gcstring& text);

using gcstring_vector = std::vector<gcstring>;

} // namespace GenICam_3_1_Corvane_vantix

namespace GenICam = GenICam_3_1_Corvane_vantix;
