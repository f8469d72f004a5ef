/*
 * Defines the Basic reader's title and hands its own policy to DataCodeBase, which builds the
 * settings from it.
 */
#include <vantixlumettrove/datamatrixcodebasic.h>

namespace Plugin {
namespace VantixLumetTrove {

DataMatrixCodeBasic::DataMatrixCodeBasic()
    : DataCodeBase(csm_datacodePolicy)
{ }

DataMatrixCodeBasic::~DataMatrixCodeBasic() = default;

GenICam::gcstring DataMatrixCodeBasic::getTitle() const
{
    return "Data Matrix Code Reader Basic";
}

} // namespace VantixLumetTrove
} // namespace Plugin
