/*
 * Reads a small text file of "key = value" lines into a CalibrationPlate. The file is first loaded
 * whole, with its size bounded, then split into lines, and each known key is converted strictly
 * into a local result. That result replaces the caller's plate only after the format, the numbers
 * and the presence of the needed values have been checked, so a failed read leaves the plate as it
 * was and gives a reason instead.
 */
#include <vantixlumettrove/calibrationplate.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>

namespace Plugin {
namespace VantixLumetTrove {

namespace {
// A description is a handful of short lines; anything larger is not one.
constexpr long long kMaximumFileSize = 64 * 1024;
constexpr int kMaximumLines = 1000;
constexpr int kMaximumDots = 1000;
// Ten metres.
constexpr double kMaximumSizeMm = 10000.0;
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

std::string trimmed(const std::string& s)
{
    // Line feeds need no mention because getline() has removed them; the carriage return is listed
    // for files with CRLF line ends.
    const auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return std::string();
    const auto end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

// An empty text is not a number, which is how "12." and ".5" fail in toMillimetres().
bool isDigits(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// A whole number of dots: decimal digits only, 2 to kMaximumDots.
bool toDotCount(const std::string& text, int& value)
{
    // Four characters are enough for 1000 and keep atoi() far from overflow. Leading zeros pass,
    // so "0012" gives 12.
    if (!isDigits(text) || text.size() > 4)
        return false;
    value = std::atoi(text.c_str());
    return value >= 2 && value <= kMaximumDots;
}

// A length in millimetres in plain decimal notation ("12.5"; no sign, exponent or hexadecimal),
// above 0 and at most kMaximumSizeMm.
bool toMillimetres(const std::string& text, double& value)
{
    const auto point = text.find('.');
    const std::string whole = text.substr(0, point);
    // Without a point the fraction counts as "0", so "12" passes; in "1.2.3" the fraction is
    // "2.3", which isDigits() refuses.
    const std::string fraction = point == std::string::npos ? std::string("0") : text.substr(point + 1);
    if (!isDigits(whole) || !isDigits(fraction) || whole.size() > 6)
        return false;
    std::istringstream in(text);
    // The classic locale keeps the point as decimal separator whatever the global locale is.
    in.imbue(std::locale::classic());
    in >> value;
    return !in.fail() && value > 0.0 && value <= kMaximumSizeMm;
}

// The file's text, unless it is missing, not a regular file or too large for a description; the size
// is checked before anything is read, and the read itself is bounded as well.
bool readSmallFile(const GenICam::gcstring& path, std::string& text, GenICam::gcstring& reason)
{
    struct stat status
    { };
    // Directories and devices are refused here, before the stream is opened.
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
    {
        reason = "The calibration plate file cannot be opened.";
        return false;
    }
    if (status.st_size > kMaximumFileSize)
    {
        reason = "The calibration plate file is too large.";
        return false;
    }
    std::ifstream in(path.c_str(), std::ios::binary);
    if (!in)
    {
        reason = "The calibration plate file cannot be opened.";
        return false;
    }
    // One byte more than allowed is requested, so a file that grew after the stat() call still
    // shows up as too large.
    text.resize(std::size_t(kMaximumFileSize) + 1);
    in.read(&text[0], std::streamsize(text.size()));
    text.resize(std::size_t(in.gcount()));
    if (text.size() > std::size_t(kMaximumFileSize))
    {
        reason = "The calibration plate file is too large.";
        return false;
    }
    // A byte order mark left in place would become part of the first key, which would then match
    // none of the known ones.
    if (text.compare(0, 3, kByteOrderMark) == 0)
        text.erase(0, 3);
    return true;
}
} // namespace

bool CalibrationPlate::read(const GenICam::gcstring& path, CalibrationPlate& plate, GenICam::gcstring& reason)
{
    std::string text;
    if (!readSmallFile(path, text, reason))
        return false;
    std::istringstream in(text);
    CalibrationPlate result;
    bool formatSeen = false;
    // Once false it stays false: the conversions below stand left of the && so that each one runs
    // and a later good value cannot hide an earlier bad one.
    bool numbersValid = true;
    std::string line;
    int lines = 0;
    while (std::getline(in, line))
    {
        // Blank lines and comments count towards the limit too.
        if (++lines > kMaximumLines)
        {
            reason = "The calibration plate file is too long.";
            return false;
        }
        line = trimmed(line);
        if (line.empty() || line[0] == '#')
            continue;
        // The first "=" splits the line, so "name = A=B" gives the name "A=B".
        const auto eq = line.find('=');
        if (eq == std::string::npos)
        {
            reason = "The calibration plate file has a line without \"=\".";
            return false;
        }
        // Keys are case sensitive, unknown ones are ignored, and of a repeated key the last value
        // is kept.
        const std::string key = trimmed(line.substr(0, eq));
        const std::string value = trimmed(line.substr(eq + 1));
        if (key == "format")
            formatSeen = value == "vcal 1";
        else if (key == "name")
            result.name = value.c_str();
        else if (key == "size_mm")
            numbersValid = toMillimetres(value, result.sizeMm) && numbersValid;
        else if (key == "rows")
            numbersValid = toDotCount(value, result.rows) && numbersValid;
        else if (key == "columns")
            numbersValid = toDotCount(value, result.columns) && numbersValid;
        else if (key == "dot_distance_mm")
            numbersValid = toMillimetres(value, result.dotDistanceMm) && numbersValid;
    }
    // Converted values are already in range, so the comparisons matter for keys that never
    // appeared and left their field at its initial value.
    if (!formatSeen || !numbersValid || result.sizeMm <= 0.0 || result.rows < 2 || result.columns < 2
        || result.dotDistanceMm <= 0.0)
    {
        reason = "The calibration plate file is not a valid plate description.";
        return false;
    }
    plate = result;
    return true;
}

} // namespace VantixLumetTrove
} // namespace Plugin
