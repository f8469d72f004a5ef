#include <vantixlumettrove/datamatrixcodebasic.h>

namespace Plugin {
namespace VantixLumetTrove {

DataMatrixCodeBasic::DataMatrixCodeBasic() = default;
DataMatrixCodeBasic::~DataMatrixCodeBasic() = default;

GenICam::gcstring DataMatrixCodeBasic::getTitle() const { return "Data Matrix Code Reader Basic"; }

} // namespace VantixLumetTrove
} // namespace Plugin
