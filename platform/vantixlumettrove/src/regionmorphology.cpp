/*
 * Keeps the morphology parameters as one MorphOpParams value. Each setter goes through change(),
 * which copies the current value, alters one field and sets the whole struct again.
 */
#include <vantixlumettrove/regionmorphology.h>

namespace Plugin {
namespace VantixLumetTrove {

// Mask radius, width and height all count, whatever maskShape says.
bool operator==(const MorphOpParams& a, const MorphOpParams& b)
{
    return a.morphOp == b.morphOp && a.maskShape == b.maskShape && a.maskRadius == b.maskRadius
        && a.maskWidth == b.maskWidth && a.maskHeight == b.maskHeight
        && a.findConnectedComponents == b.findConnectedComponents;
}

RegionMorphology::RegionMorphology()
    : m_params(this, MorphOpParams())
{ }

RegionMorphology::~RegionMorphology() = default;

GenICam::gcstring RegionMorphology::getTitle() const
{
    return "Region Morphology";
}

// get and set are separate calls, so a change made by another thread between them would be
// overwritten; setters that may run side by side need a common lock. The template is defined here,
// so only code in this source file can instantiate it.
template <class F>
void RegionMorphology::change(F&& f)
{
    noteAccess();
    MorphOpParams params = m_params.get();
    f(params);
    m_params.set(params);
}

MorphOpParams RegionMorphology::params() const
{
    noteAccess();
    return m_params.get();
}

void RegionMorphology::setMorphOp(MorphOpParams::MorphOp morphOp)
{
    change([morphOp](MorphOpParams& p) { p.morphOp = morphOp; });
}

void RegionMorphology::setMaskShape(MorphOpParams::MaskShape maskShape)
{
    change([maskShape](MorphOpParams& p) { p.maskShape = maskShape; });
}

// Stored as given; no range is checked here.
void RegionMorphology::setMaskRadius(double radius)
{
    change([radius](MorphOpParams& p) { p.maskRadius = radius; });
}

void RegionMorphology::setMaskWidth(int width)
{
    change([width](MorphOpParams& p) { p.maskWidth = width; });
}

void RegionMorphology::setMaskHeight(int height)
{
    change([height](MorphOpParams& p) { p.maskHeight = height; });
}

void RegionMorphology::setFindConnectedComponents(bool find)
{
    change([find](MorphOpParams& p) { p.findConnectedComponents = find; });
}

} // namespace VantixLumetTrove
} // namespace Plugin
