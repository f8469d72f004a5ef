#pragma once

#include <QSize>
#include <QVideoFrame>

#include <memory>
#include <mutex>
#include <vector>

namespace Vantix {
namespace DataProcessingGui {
namespace Qml {

// Hands out memory-backed ARGB32 video frames of one size (width * 4 bytes per line).
// Each frame gets pixel memory that no other live frame refers to: a block returns to the
// pool only when the last copy of its frame is gone (the surface and the render thread may
// still hold a frame after the next one is presented), and the next frame reuses it.
// Thread-safe; frames may outlive the pool's owner.
class DPVideoFramePool : public std::enable_shared_from_this<DPVideoFramePool>
{
public:
    // Free blocks kept for reuse; blocks beyond this are released.
    static constexpr int MaxFreeBlocks = 3;

    // A pool with its first block allocated; null when frames of that size cannot be had: an
    // empty size, more bytes than a video frame can map (an int), or memory that cannot be
    // allocated.
    static std::shared_ptr<DPVideoFramePool> create(QSize const& size);

    // Bytes of one frame of that size, computed without overflow; 0 for an empty size.
    static qint64 frameBytesFor(QSize const& size);

    QSize frameSize() const { return m_size; }
    int bytesPerLine() const { return m_size.width() * 4; }
    int frameBytes() const { return static_cast<int>(frameBytesFor(m_size)); }

    // A new frame, not mapped. Its contents are undefined until written. Invalid when no memory
    // for it can be allocated.
    QVideoFrame acquire();

    // Blocks allocated so far (free and in use).
    int allocatedBlocks() const;

    // Internal: gives a block of a frame that is gone back to the pool.
    void recycle(std::unique_ptr<uchar[]> block);

private:
    explicit DPVideoFramePool(QSize const& size);

    QSize const m_size;
    mutable std::mutex m_mutex;
    std::vector<std::unique_ptr<uchar[]>> m_free;
    int m_allocated = 0;
};

} // namespace Qml
} // namespace DataProcessingGui
} // namespace Vantix
