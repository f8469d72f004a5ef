/*
 * Holds a region as a list of horizontal pixel runs, behind an abstract interface that belongs to
 * the object protocol. Runs go in through setEntries and come out as a copy or by reference. The
 * lock is shared and comes from whoever constructs the region, so several objects can be guarded
 * by one lock.
 */
#pragma once

#include <vantixdataprocessingcore/threading.h>
#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <memory>
#include <vector>

namespace Vantix {
namespace DataProcessing {
namespace Core {

// One run of a region: columns startColumn..endColumn (both inclusive) of one row.
struct RegionEntry
{
    RegionEntry() = default;
    RegionEntry(int startColumn, int endColumn, int row)
        : startColumn(startColumn)
        , endColumn(endColumn)
        , row(row)
    { }
    bool operator==(const RegionEntry& other) const
    {
        return startColumn == other.startColumn && endColumn == other.endColumn && row == other.row;
    }
    bool operator!=(const RegionEntry& other) const { return !(*this == other); }

    // Both ends are inclusive, so a default-built run is not empty: it covers column 0 of row 0.
    int startColumn = 0;
    int endColumn = 0;
    int row = 0;
};

class IRegion : public Utils::IObject
{
public:
    virtual void setEntries(const std::vector<RegionEntry>& entries) = 0;
    virtual std::vector<RegionEntry> getEntries() const = 0;
    // The reference must not outlive the object; getEntries gives the caller a vector of its own.
    virtual const std::vector<RegionEntry>& entries() const = 0;
    virtual bool isEmpty() const = 0;
    virtual std::shared_ptr<Threading::RecursiveMutex> getLock() const = 0;
};

class Region : public IRegion
{
    VANTIX_OBJECT_PROTOCOL(Region)

public:
    explicit Region(const std::shared_ptr<Threading::RecursiveMutex>& lock);
    // Deep copy of the runs, with a lock of its own.
    Region(const Region& other, const std::shared_ptr<Threading::RecursiveMutex>& lock);
    ~Region() override;

    // A plain copy would leave open which lock guards it, so copying goes through the constructor
    // that takes one.
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;

    void setEntries(const std::vector<RegionEntry>& entries) override;
    std::vector<RegionEntry> getEntries() const override;
    const std::vector<RegionEntry>& entries() const override;
    bool isEmpty() const override;
    std::shared_ptr<Threading::RecursiveMutex> getLock() const override;

private:
    std::vector<RegionEntry> m_entries;
    std::shared_ptr<Threading::RecursiveMutex> m_lock;
};

} // namespace Core
} // namespace DataProcessing
} // namespace Vantix
