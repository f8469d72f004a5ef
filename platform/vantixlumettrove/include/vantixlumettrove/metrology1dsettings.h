#pragma once

#include <vantixlumettrove/rectangle2.h>

#include <vantixdataprocessingcore/bufferprovider.h>
#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/utils/cowptr_impl.h>

#include <memory>

namespace Plugin {
namespace VantixLumetTrove {

// The settings record of the 1-D edge measurement: the measuring rectangle, the smoothing and
// threshold of the edge detection, which transitions count and which of them are kept, and the
// teach image the edges are previewed on. Copies share the teach image, so copying a record is cheap.
class Metrology1DSettings
{
public:
    using ImagePtr = Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>;
    using BufferProviderPtr = std::shared_ptr<Vantix::DataProcessing::Core::IBufferProvider>;

    enum Transition : int
    {
        Transition_All = 0,
        Transition_DarkToLight = 1,
        Transition_LightToDark = 2,
    };

    enum Select : int
    {
        Select_All = 0,
        Select_First = 1,
        Select_Last = 2,
        Select_Strongest = 3,
    };

    static constexpr double sm_defaultRowCenter = 240.0;
    static constexpr double sm_defaultColumnCenter = 320.0;
    static constexpr double sm_defaultAngleDeg = 0.0;
    static constexpr double sm_defaultFullLength1 = 100.0;
    static constexpr double sm_defaultFullLength2 = 20.0;
    static constexpr double sm_defaultSigma = 1.0;
    static constexpr double sm_defaultThreshold = 20.0;

    Metrology1DSettings();

    Rectangle2& rect2() { return m_rect2; }
    const Rectangle2& rect2() const { return m_rect2; }

    // Standard deviation of the Gaussian that smooths the profile, in pixels along the major axis.
    double sigma() const { return m_sigma; }
    void setSigma(double sigma) { m_sigma = sigma; }
    // Smallest slope of the smoothed profile, in gray values per pixel, that makes an edge.
    double threshold() const { return m_threshold; }
    void setThreshold(double threshold) { m_threshold = threshold; }
    Transition transition() const { return m_transition; }
    void setTransition(Transition transition) { m_transition = transition; }
    Select select() const { return m_select; }
    void setSelect(Select select) { m_select = select; }

    // A copy of the teach image in buffers of the given provider; empty without a teach image.
    // Throws InvalidArgumentException without a provider.
    ImagePtr teachImage(const BufferProviderPtr& bufferProvider) const;
    // Keeps a copy of the image made in buffers of the given provider; an empty pointer or an image
    // without pixels clears the teach image. Throws InvalidArgumentException without a provider.
    void setTeachImage(const ImagePtr& image, const BufferProviderPtr& bufferProvider);
    // The stored teach image, shared and never copied; for measuring.
    const ImagePtr& sharedTeachImage() const { return m_teachImage; }

private:
    Rectangle2 m_rect2;
    double m_sigma = sm_defaultSigma;
    double m_threshold = sm_defaultThreshold;
    Transition m_transition = Transition_All;
    Select m_select = Select_All;
    ImagePtr m_teachImage;
};

} // namespace VantixLumetTrove
} // namespace Plugin
