/*
 * Implements the string wrapper by forwarding to the wrapped std::string, adding null handling
 * where raw pointers come in.
 */
#include <gcbase/gcstring.h>

#include <ostream>

namespace GenICam_3_1_Corvane_vantix {

gcstring::gcstring() = default;
// Constructing a std::string from null is undefined behaviour, hence the replacement by empty
// text.
gcstring::gcstring(const char* text)
    : m_text(text ? text : "")
{ }
// Takes exactly length bytes, zeros included, so the text needs no terminator. With null the
// length is ignored.
gcstring::gcstring(const char* text, std::size_t length)
    : m_text(text ? std::string(text, length) : std::string())
{ }
gcstring::gcstring(const std::string& text)
    : m_text(text)
{ }
gcstring::gcstring(const gcstring& other) = default;
gcstring::gcstring(gcstring&& other) noexcept = default;
gcstring::~gcstring() = default;
gcstring& gcstring::operator=(const gcstring& other) = default;
gcstring& gcstring::operator=(gcstring&& other) noexcept = default;

gcstring& gcstring::operator+=(const gcstring& other)
{
    m_text += other.m_text;
    return *this;
}

const char* gcstring::c_str() const
{
    return m_text.c_str();
}
// Counts bytes, not characters: one UTF-8 "é" gives 2.
std::size_t gcstring::size() const
{
    return m_text.size();
}
bool gcstring::empty() const
{
    return m_text.empty();
}

gcstring operator+(const gcstring& a, const gcstring& b)
{
    gcstring result(a);
    result += b;
    return result;
}

std::ostream& operator<<(std::ostream& out, const gcstring& text)
{
    return out << text.toStdString();
}

} // namespace GenICam_3_1_Corvane_vantix
