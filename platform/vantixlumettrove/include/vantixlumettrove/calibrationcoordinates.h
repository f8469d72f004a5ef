#pragma once

namespace Plugin {
namespace VantixLumetTrove {

// Image positions of the two machine markers, in pixels. valid 0: the positions come from the
// detected Aztec codes and the fields carry nothing.
struct InputImageCoordinatesMachine
{
    int valid = 0;
    double p1Row = 0.0;
    double p1Column = 0.0;
    double p2Row = 0.0;
    double p2Column = 0.0;

    bool operator==(const InputImageCoordinatesMachine& o) const
    {
        return valid == o.valid && p1Row == o.p1Row && p1Column == o.p1Column && p2Row == o.p2Row
            && p2Column == o.p2Column;
    }
    bool operator!=(const InputImageCoordinatesMachine& o) const { return !(*this == o); }
};

// World positions of the two machine markers, in metres. valid 0 (all fields 0): the positions
// encoded in the Aztec codes are used.
struct InputWorldCoordinatesMachine
{
    int valid = 0;
    double p1X = 0.0;
    double p1Y = 0.0;
    double p2X = 0.0;
    double p2Y = 0.0;

    bool operator==(const InputWorldCoordinatesMachine& o) const
    {
        return valid == o.valid && p1X == o.p1X && p1Y == o.p1Y && p2X == o.p2X && p2Y == o.p2Y;
    }
    bool operator!=(const InputWorldCoordinatesMachine& o) const { return !(*this == o); }
};

} // namespace VantixLumetTrove
} // namespace Plugin
