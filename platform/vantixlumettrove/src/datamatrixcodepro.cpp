#include <vantixlumettrove/datamatrixcodepro.h>

namespace Plugin {
namespace VantixLumetTrove {

const DatacodePolicy DataMatrixCodePro::csm_datacodePolicy = {50, 1};

DataMatrixCodePro::DataMatrixCodePro()
    : DataCodeBase(csm_datacodePolicy)
{
}

DataMatrixCodePro::~DataMatrixCodePro() = default;

GenICam::gcstring DataMatrixCodePro::getTitle() const { return "Data Matrix Code Reader Pro"; }

} // namespace VantixLumetTrove
} // namespace Plugin
