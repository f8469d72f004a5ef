#include <vantixlumettrove/datacodebase.h>

namespace Plugin {
namespace VantixLumetTrove {

DataCodeBase::DataCodeBase() = default;
DataCodeBase::~DataCodeBase() = default;

} // namespace VantixLumetTrove
} // namespace Plugin
