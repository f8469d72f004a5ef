#pragma once

#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/region.h>
#include <vantixdataprocessingcore/utils/cowptr_impl.h>

#include <vector>

namespace Plugin {
namespace VantixLumetTrove {

// Comparison of teach inputs by content, so that a tool's "dirty" and "taught" answers do not change
// when an editor hands the same image or the same pixels back in another form (for example a region
// that went through a QRegion and came back with its runs split or ordered differently).
namespace TeachInputs {

using ImagePtr = Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>;
using RegionPtr = Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IRegion>;
using Runs = std::vector<Vantix::DataProcessing::Core::RegionEntry>;

// The pixels of the runs as a canonical list: sorted by row, then column; overlapping and touching
// runs of a row merged; runs with endColumn < startColumn dropped.
Runs normalizedRuns(const Runs& runs);
// The canonical runs of a region; empty for an empty pointer.
Runs normalizedRuns(const RegionPtr& region);

// True when the runs are the canonical banded decomposition of their pixels, in the order a QRegion
// gives its rectangles, each rectangle as its rows top to bottom: bands of rows top to bottom, each
// band's rectangles left to right, neither overlapping nor touching, and a band right below another
// differing from it in its columns. That decomposition is unique, so two such lists cover the same
// pixels exactly when they are equal, without normalizing them. One pass.
bool isCanonicalBanded(const Runs& runs);

// True when both cover the same set of pixels (an empty pointer covers none).
bool sameRegion(const RegionPtr& a, const RegionPtr& b);
bool sameRuns(const Runs& normalizedA, const Runs& normalizedB);

// True when both are the same image object, both hold no usable pixels (empty pointer, empty or
// error image), or both have the same pixel type, size and pixel bytes (line padding ignored).
bool sameImage(const ImagePtr& a, const ImagePtr& b);

// True when the image holds usable pixels.
bool hasPixels(const ImagePtr& image);

} // namespace TeachInputs
} // namespace VantixLumetTrove
} // namespace Plugin
