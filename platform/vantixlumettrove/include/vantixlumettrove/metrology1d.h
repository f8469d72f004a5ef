#pragma once

#include <vantixlumettrove/metrology1dsettings.h>
#include <vantixlumettrove/toolbase.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <vector>

namespace Plugin {
namespace VantixLumetTrove {

// One edge found by the measurement, in image pixels.
struct EdgePoint
{
    double row = 0.0;
    double column = 0.0;
};

// The 1-D edge measurement: the gray value profile along the major axis of a rotated rectangle,
// averaged across its minor axis and smoothed, yields the edges where its slope peaks.
//
// Coordinates are those of the image as it is drawn: pixel (r, c) covers [c, c + 1) x [r, r + 1), so
// its value lies at (r + 0.5, c + 0.5). The major axis points along (cos a, -sin a) in (column, row)
// for the rectangle's angle a, the minor axis along (sin a, cos a).
class Metrology1D : public ToolBase
{
    VANTIX_OBJECT_PROTOCOL(Metrology1D)

public:
    // What the last preview found.
    enum TeachStateId : int
    {
        TeachState_None = 0,
        TeachState_NotMeasured = 1,
        TeachState_Measured = 2,
        // The centre lies outside the image, or its pixel type cannot be measured.
        TeachState_Failed = 3,
        TeachState_NoImage = 4,
        // The profile is shorter than the smoothing needs.
        TeachState_RectangleTooShort = 5,
    };

    Metrology1D();
    ~Metrology1D() override;

    GenICam::gcstring getTitle() const override;

    virtual Metrology1DSettings metrology1DSettings() const;
    virtual void setMetrology1DSettings(const Metrology1DSettings& settings);

    // The edges in the pending settings' teach image with the pending settings, in the order of the
    // major axis; `state` tells what happened (TeachState_Measured also when no edge was found).
    virtual std::vector<EdgePoint> previewEdges(TeachStateId& state) const;

    // For inspection: the pending and the committed settings, without noting an access.
    const Metrology1DSettings& pendingSettings() const { return m_settings.get(); }
    const Metrology1DSettings& committedSettings() const { return m_settings.committed(); }

private:
    TransientSetting<Metrology1DSettings> m_settings;
};

} // namespace VantixLumetTrove
} // namespace Plugin
