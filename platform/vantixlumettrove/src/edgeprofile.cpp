/*
 * Finds edges along the major axis of a rotated rectangle in an 8 or 16 bit mono image. measure()
 * checks the inputs, then runs three steps in fixed order: sample() averages the grey values
 * across the rectangle into a one-dimensional profile, smooth() applies a Gaussian to it, and
 * edges() looks for peaks of the slope and turns them into image points. The steps share m_values,
 * which each one expects as the step before left it.
 */
#include "edgeprofile.h"

#include <vantixbase/pixeltype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace Plugin {
namespace VantixLumetTrove {

namespace {
using Vantix::DataProcessing::Core::IImage;

constexpr double kPi = 3.14159265358979323846;

template <class Pixel>
inline float pixelAt(const std::uint8_t* line, int column)
{
    Pixel value;
    std::memcpy(&value, line + std::size_t(column) * sizeof(Pixel), sizeof(Pixel));
    return float(value);
}

// Half width of the smoothing kernel: three standard deviations.
int kernelRadius(double sigma)
{
    // A sigma of 1.5 gives ceil(4.5) = 5, a kernel of 11 values; sigma 0 gives radius 0, meaning
    // no smoothing.
    return sigma > 0.0 ? int(std::ceil(3.0 * sigma)) : 0;
}

// An edge before selection: its fractional position in the profile and the signed slope, whose
// size decides which is strongest.
struct Candidate
{
    double index;
    double slope;
};
} // namespace

// Samples and lines lie one pixel apart and symmetric about the centre: 5 samples run from -2 to
// 2, 4 samples from -1.5 to 1.5.
EdgeProfile::EdgeProfile(const Rectangle2& rectangle, int samples, int lines)
    : m_centreX(rectangle.columnCenter())
    , m_centreY(rectangle.rowCenter())
    , m_samples(samples)
    , m_lines(lines)
    , m_firstU(-(samples - 1) / 2.0)
    , m_firstV(-(lines - 1) / 2.0)
{
    const double a = rectangle.angleDeg() * kPi / 180.0;
    m_majorX = std::cos(a);
    // Rows grow downwards, so the minus sign makes positive angles turn counter-clockwise on
    // screen: 90 degrees gives the direction (0, -1), upwards.
    m_majorY = -std::sin(a);
    m_minorX = -m_majorY;
    m_minorY = m_majorX;
}

// Sets the state on each path. Measured means that the profile was evaluated, even if no edge was
// found and the list is empty.
std::vector<EdgePoint> EdgeProfile::measure(const Metrology1DSettings& settings, Metrology1D::TeachStateId& state)
{
    const IImage* image = settings.sharedTeachImage().get();
    if (!image || image->isEmpty(true))
    {
        state = Metrology1D::TeachState_NoImage;
        return {};
    }
    const Vantix::EPixelType type = image->getPixelType();
    const bool eightBit = type == Vantix::PixelType_Mono8;
    const bool sixteenBit = Vantix::IsMono(type) && Vantix::BitPerPixel(type) == 16;
    const Rectangle2& rectangle = settings.rect2();
    const double column = rectangle.columnCenter();
    const double row = rectangle.rowCenter();
    // The ranges are written as negated conditions so that a NaN centre fails too. Only the centre
    // has to lie in the image; parts of the rectangle may stick out.
    if ((!eightBit && !sixteenBit) || !(column >= 0.0 && column < image->getWidth())
        || !(row >= 0.0 && row < image->getHeight()) || !std::isfinite(rectangle.fullLength1())
        || !std::isfinite(rectangle.fullLength2()))
    {
        state = Metrology1D::TeachState_Failed;
        return {};
    }

    // Lengths are limited before the conversion to int, which would be undefined for huge values.
    // The fraction is dropped, so 10.7 gives 10 samples.
    const int samples = int(std::min(std::max(rectangle.fullLength1(), 0.0), 1e6));
    const int lines = std::max(1, int(std::min(std::max(rectangle.fullLength2(), 0.0), 1e6)));
    const double sigma = std::isfinite(settings.sigma()) ? std::min(std::max(settings.sigma(), 0.0), 1e5) : 0.0;
    // A slope peak needs a neighbour on each side, hence 3 samples, and the whole kernel has to
    // fit: sigma 1.5 needs 11.
    if (samples < 3 || samples < 2 * kernelRadius(sigma) + 1)
    {
        state = Metrology1D::TeachState_RectangleTooShort;
        return {};
    }

    EdgeProfile profile(rectangle, samples, lines);
    if (eightBit)
        profile.sample<std::uint8_t>(*image);
    else
        profile.sample<std::uint16_t>(*image);
    profile.smooth(sigma);
    state = Metrology1D::TeachState_Measured;
    return profile.edges(settings.threshold(), settings.transition(), settings.select());
}

// Pixel must match the image's channel width, since it sets both the column step and the way the
// bytes are read. Each profile value is the mean of m_lines bilinear samples taken along the minor
// axis.
template <class Pixel>
void EdgeProfile::sample(const IImage& image)
{
    const int width = int(image.getWidth());
    const int height = int(image.getHeight());
    const auto* base = static_cast<const std::uint8_t*>(image.getConstBuffer());
    const std::size_t stride = image.getStride();

    // Pixel values lie at the pixel centres, half a pixel from the drawn coordinates.
    const double startX = m_centreX + m_firstU * m_majorX + m_firstV * m_minorX - 0.5;
    const double startY = m_centreY + m_firstU * m_majorY + m_firstV * m_minorY - 0.5;
    const double spanUX = (m_samples - 1) * m_majorX;
    const double spanUY = (m_samples - 1) * m_majorY;
    const double spanVX = (m_lines - 1) * m_minorX;
    const double spanVY = (m_lines - 1) * m_minorY;
    // Positions are linear in both directions, so the extremes lie at the corners of the sampling
    // grid and four bounds cover every sample.
    const double minX = startX + std::min(0.0, spanUX) + std::min(0.0, spanVX);
    const double maxX = startX + std::max(0.0, spanUX) + std::max(0.0, spanVX);
    const double minY = startY + std::min(0.0, spanUY) + std::min(0.0, spanVY);
    const double maxY = startY + std::max(0.0, spanUY) + std::max(0.0, spanVY);
    // Inside, every sample has its right and lower neighbours without clamping.
    const bool inside = minX >= 0.0 && minY >= 0.0 && maxX < width - 1 && maxY < height - 1;

    m_values.assign(std::size_t(m_samples), 0.0f);
    const float perLine = 1.0f / float(m_lines);
    for (int i = 0; i < m_samples; ++i)
    {
        const double lineX = startX + i * m_majorX;
        const double lineY = startY + i * m_majorY;
        float sum = 0.0f;
        if (inside)
        {
            for (int j = 0; j < m_lines; ++j)
            {
                const double x = lineX + j * m_minorX;
                const double y = lineY + j * m_minorY;
                // Coordinates are not negative here, so the conversion to int rounds down.
                const int x0 = int(x);
                const int y0 = int(y);
                const float fx = float(x - x0);
                const float fy = float(y - y0);
                const std::uint8_t* upper = base + std::size_t(y0) * stride;
                const std::uint8_t* lower = upper + stride;
                const float a = pixelAt<Pixel>(upper, x0);
                const float b = pixelAt<Pixel>(upper, x0 + 1);
                const float c = pixelAt<Pixel>(lower, x0);
                const float d = pixelAt<Pixel>(lower, x0 + 1);
                const float top = a + fx * (b - a);
                const float bottom = c + fx * (d - c);
                // With a, b, c, d = 10, 20, 30, 40 and both fractions 0.5, top is 15, bottom 35
                // and the sample 25.
                sum += top + fy * (bottom - top);
            }
        }
        else
        {
            for (int j = 0; j < m_lines; ++j)
            {
                // Positions outside are moved to the nearest border pixel, so the border value
                // continues outwards and adds no artificial edge.
                const double x = std::min(std::max(lineX + j * m_minorX, 0.0), double(width - 1));
                const double y = std::min(std::max(lineY + j * m_minorY, 0.0), double(height - 1));
                const int x0 = int(x);
                const int y0 = int(y);
                // In the last column the neighbour is the pixel itself, which avoids reading past
                // the line.
                const int x1 = std::min(x0 + 1, width - 1);
                const int y1 = std::min(y0 + 1, height - 1);
                const float fx = float(x - x0);
                const float fy = float(y - y0);
                const std::uint8_t* upper = base + std::size_t(y0) * stride;
                const std::uint8_t* lower = base + std::size_t(y1) * stride;
                const float a = pixelAt<Pixel>(upper, x0);
                const float b = pixelAt<Pixel>(upper, x1);
                const float c = pixelAt<Pixel>(lower, x0);
                const float d = pixelAt<Pixel>(lower, x1);
                const float top = a + fx * (b - a);
                const float bottom = c + fx * (d - c);
                sum += top + fy * (bottom - top);
            }
        }
        m_values[std::size_t(i)] = sum * perLine;
    }
}

void EdgeProfile::smooth(double sigma)
{
    const int radius = kernelRadius(sigma);
    if (radius == 0)
        return;
    std::vector<float> kernel(std::size_t(2 * radius + 1));
    double total = 0.0;
    for (int k = -radius; k <= radius; ++k)
    {
        const double w = std::exp(-0.5 * k * k / (sigma * sigma));
        kernel[std::size_t(k + radius)] = float(w);
        total += w;
    }
    // Dividing by the total makes the weights add up to one, so a flat profile keeps its level and
    // the threshold its scale.
    for (float& w : kernel)
        w = float(w / total);

    const int last = m_samples - 1;
    std::vector<float> smoothed(m_values.size());
    for (int i = 0; i < m_samples; ++i)
    {
        float sum = 0.0f;
        if (i >= radius && i + radius <= last)
        {
            // The kernel lies wholly inside the profile here, so indices need no clamping.
            const float* v = m_values.data() + (i - radius);
            for (int k = 0; k <= 2 * radius; ++k)
                sum += kernel[std::size_t(k)] * v[k];
        }
        else
        {
            // Near the ends the first or last value is repeated for the missing samples.
            for (int k = -radius; k <= radius; ++k)
                sum += kernel[std::size_t(k + radius)] * m_values[std::size_t(std::min(std::max(i + k, 0), last))];
        }
        smoothed[std::size_t(i)] = sum;
    }
    // The result is built in a separate vector because each sum still needs unsmoothed neighbours.
    m_values.swap(smoothed);
}

// The threshold applies to the slope in grey values per sample, not to the full step height.
// Points come back in order along the major axis.
std::vector<EdgePoint> EdgeProfile::edges(double threshold, Metrology1DSettings::Transition transition,
                                          Metrology1DSettings::Select select) const
{
    const int last = m_samples - 1;
    std::vector<double> slope(m_values.size());
    for (int i = 0; i < m_samples; ++i)
        slope[std::size_t(i)] =
            0.5 * (double(m_values[std::size_t(std::min(i + 1, last))]) - m_values[std::size_t(std::max(i - 1, 0))]);

    std::vector<Candidate> found;
    for (int i = 1; i < last; ++i)
    {
        const double s = slope[std::size_t(i)];
        // Rising and falling edges alike as a peak of the slope's magnitude in its own direction.
        const double sign = s > 0.0 ? 1.0 : -1.0;
        const double before = sign * slope[std::size_t(i - 1)];
        const double here = sign * s;
        const double after = sign * slope[std::size_t(i + 1)];
        // Strict on the left and not on the right, so two equal neighbouring slopes give one edge.
        // The profile 0, 0, 10, 10 has slopes 0, 5, 5, 0; only index 1 passes, and the parabola
        // moves it by 0.5 to 1.5, the middle of the step.
        if (s == 0.0 || here < threshold || !(here > before && here >= after))
            continue;
        // Dark to light is judged along the major axis, so turning the rectangle by 180 degrees
        // swaps the two transitions.
        if ((transition == Metrology1DSettings::Transition_DarkToLight && s < 0.0)
            || (transition == Metrology1DSettings::Transition_LightToDark && s > 0.0))
            continue;
        // The vertex of the parabola through the peak and its neighbours.
        const double curvature = before - 2.0 * here + after;
        double offset = curvature != 0.0 ? 0.5 * (before - after) / curvature : 0.0;
        offset = std::min(std::max(offset, -0.5), 0.5);
        found.push_back({i + offset, s});
    }

    // Any other selection keeps all the edges found.
    const bool single = select == Metrology1DSettings::Select_First || select == Metrology1DSettings::Select_Last
        || select == Metrology1DSettings::Select_Strongest;
    if (!found.empty() && single)
    {
        // Candidates are in ascending order, so the front one is the first edge. It also stays the
        // strongest when a later one merely equals its slope.
        Candidate kept = found.front();
        if (select == Metrology1DSettings::Select_Last)
            kept = found.back();
        else if (select == Metrology1DSettings::Select_Strongest)
            for (const Candidate& c : found)
                if (std::fabs(c.slope) > std::fabs(kept.slope))
                    kept = c;
        found.assign(1, kept);
    }

    std::vector<EdgePoint> points;
    points.reserve(found.size());
    for (const Candidate& c : found)
        points.push_back(pointAt(c.index));
    return points;
}

EdgePoint EdgeProfile::pointAt(double index) const
{
    // Index 0 is the first sample. With 4 samples, index 1.5 gives u = 0, the rectangle's centre.
    // The result is in drawn coordinates, so the half pixel taken off in sample() does not appear
    // here.
    const double u = m_firstU + index;
    EdgePoint p;
    p.row = m_centreY + u * m_majorY;
    p.column = m_centreX + u * m_majorX;
    return p;
}

} // namespace VantixLumetTrove
} // namespace Plugin
