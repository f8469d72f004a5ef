#include <vantixlumettrove/calibrationplate.h>

#include <fstream>
#include <string>

namespace Plugin {
namespace VantixLumetTrove {

namespace {
std::string trimmed(const std::string& s)
{
    const auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return std::string();
    const auto end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

bool toNumber(const std::string& text, double& value)
{
    try {
        std::size_t used = 0;
        value = std::stod(text, &used);
        return used == text.size() && value > 0.0 && value < 1e6;
    } catch (...) {
        return false;
    }
}
} // namespace

bool CalibrationPlate::read(const GenICam::gcstring& path, CalibrationPlate& plate, GenICam::gcstring& reason)
{
    std::ifstream in(path.c_str());
    if (!in) {
        reason = "The calibration plate file cannot be opened.";
        return false;
    }
    CalibrationPlate result;
    bool formatSeen = false;
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
        if (++lines > 1000) {
            reason = "The calibration plate file is too long.";
            return false;
        }
        line = trimmed(line);
        if (line.empty() || line[0] == '#')
            continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos) {
            reason = "The calibration plate file has a line without \"=\".";
            return false;
        }
        const std::string key = trimmed(line.substr(0, eq));
        const std::string value = trimmed(line.substr(eq + 1));
        double number = 0.0;
        if (key == "format")
            formatSeen = value == "vcal 1";
        else if (key == "name")
            result.name = value.c_str();
        else if (key == "size_mm" && toNumber(value, number))
            result.sizeMm = number;
        else if (key == "rows" && toNumber(value, number))
            result.rows = int(number);
        else if (key == "columns" && toNumber(value, number))
            result.columns = int(number);
        else if (key == "dot_distance_mm" && toNumber(value, number))
            result.dotDistanceMm = number;
    }
    if (!formatSeen || result.sizeMm <= 0.0 || result.rows < 2 || result.columns < 2 || result.dotDistanceMm <= 0.0) {
        reason = "The calibration plate file is not a valid plate description.";
        return false;
    }
    plate = result;
    return true;
}

} // namespace VantixLumetTrove
} // namespace Plugin
