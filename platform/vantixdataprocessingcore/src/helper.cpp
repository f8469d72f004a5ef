/*
 * Text helpers that strip surrounding white space and check whether a name is a plain identifier.
 */
#include <vantixdataprocessingcore/helper.h>

#include <cctype>
#include <string>

namespace Vantix {
namespace DataProcessing {
namespace Helper {

GenICam::gcstring trim(const GenICam::gcstring& text)
{
    const std::string& s = text.toStdString();
    std::size_t begin = 0;
    std::size_t end = s.size();
    // The cast matters because isspace is undefined for negative char values. For "  a b ", begin
    // stops at 2 and end at 5, which gives "a b"; blank text ends with both equal and gives an
    // empty string.
    while (begin < end && std::isspace(static_cast<unsigned char>(s[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(s[end - 1])))
        --end;
    return GenICam::gcstring(s.substr(begin, end - begin));
}

bool isValidGCIdentifier(const GenICam::gcstring& name)
{
    const std::string& s = name.toStdString();
    if (s.empty())
        return false;
    const unsigned char first = static_cast<unsigned char>(s[0]);
    if (!std::isalpha(first) && first != '_')
        return false;
    for (char c : s)
    {
        const unsigned char u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && u != '_')
            return false;
    }
    return true;
}

} // namespace Helper
} // namespace DataProcessing
} // namespace Vantix
