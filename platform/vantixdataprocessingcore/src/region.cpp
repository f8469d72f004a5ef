/*
 * Holds a list of region entries together with a shared mutex. No method here acquires that mutex;
 * callers get it from getLock() and do the locking themselves.
 */
#include <vantixdataprocessingcore/region.h>

namespace Vantix {
namespace DataProcessing {
namespace Core {

Region::Region(const std::shared_ptr<Threading::RecursiveMutex>& lock)
    : m_lock(lock)
{ }

// Copies the entries but uses the mutex passed in, so the copy need not share a lock with its
// source.
Region::Region(const Region& other, const std::shared_ptr<Threading::RecursiveMutex>& lock)
    : m_entries(other.m_entries)
    , m_lock(lock)
{ }

Region::~Region() = default;

void Region::setEntries(const std::vector<RegionEntry>& entries)
{
    m_entries = entries;
}
std::vector<RegionEntry> Region::getEntries() const
{
    return m_entries;
}
const std::vector<RegionEntry>& Region::entries() const
{
    return m_entries;
}
bool Region::isEmpty() const
{
    return m_entries.empty();
}
std::shared_ptr<Threading::RecursiveMutex> Region::getLock() const
{
    return m_lock;
}

} // namespace Core
} // namespace DataProcessing
} // namespace Vantix
