/*
 * Defines the Pro reader's title and hands its own policy to DataCodeBase, which builds the
 * settings from it.
 */
#include <vantixlumettrove/datamatrixcodepro.h>

namespace Plugin {
namespace VantixLumetTrove {

DataMatrixCodePro::DataMatrixCodePro()
    : DataCodeBase(csm_datacodePolicy)
{ }

DataMatrixCodePro::~DataMatrixCodePro() = default;

GenICam::gcstring DataMatrixCodePro::getTitle() const
{
    return "Data Matrix Code Reader Pro";
}

} // namespace VantixLumetTrove
} // namespace Plugin
