#pragma once

#include <gcbase/gcstring.h>

namespace Plugin {
namespace VantixLumetTrove {

// A calibration plate description (.vcal): UTF-8 text of "key=value" lines; blank lines and lines
// starting with '#' are skipped. Keys: format (must be "vcal 1"), name, size_mm (edge of the
// square plate), rows and columns (the dot grid), dot_distance_mm.
struct CalibrationPlate
{
    GenICam::gcstring name;
    double sizeMm = 0.0;
    int rows = 0;
    int columns = 0;
    double dotDistanceMm = 0.0;

    // Reads and checks a description; false with a reason when the file is missing or not valid.
    static bool read(const GenICam::gcstring& path, CalibrationPlate& plate, GenICam::gcstring& reason);
};

} // namespace VantixLumetTrove
} // namespace Plugin
