#pragma once

#include <vantixlumettrove/metrology1d.h>

#include <vector>

namespace Plugin {
namespace VantixLumetTrove {

// The gray value profile of one measuring rectangle and the edges in it (see Metrology1D for the
// frame). Samples lie one pixel apart along the major axis, each the mean of bilinear samples one
// pixel apart across the minor axis; positions outside the image take the nearest border pixel.
class EdgeProfile
{
public:
    // Measures with the settings' rectangle, smoothing and filters in their teach image.
    static std::vector<EdgePoint> measure(const Metrology1DSettings& settings, Metrology1D::TeachStateId& state);

private:
    EdgeProfile(const Rectangle2& rectangle, int samples, int lines);

    template <class Pixel>
    void sample(const Vantix::DataProcessing::Core::IImage& image);
    void smooth(double sigma);
    std::vector<EdgePoint> edges(double threshold, Metrology1DSettings::Transition transition,
                                 Metrology1DSettings::Select select) const;
    EdgePoint pointAt(double index) const;

    double m_centreX;
    double m_centreY;
    // Unit vectors of the major and minor axes in (column, row).
    double m_majorX;
    double m_majorY;
    double m_minorX;
    double m_minorY;
    int m_samples;
    int m_lines;
    // Offset of the first sample from the centre along each axis.
    double m_firstU;
    double m_firstV;
    std::vector<float> m_values;
};

} // namespace VantixLumetTrove
} // namespace Plugin
