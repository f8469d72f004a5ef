/*
 * Recycles the pixel memory behind video frames. acquire takes a free block or allocates one and
 * wraps it in a buffer owned by the frame; when the last copy of the frame goes, the buffer's
 * destructor hands the block to recycle. Each buffer shares ownership of the pool, so the pool
 * lives at least until its last frame is gone.
 */
#include "dpvideoframepool.h"

#include <QAbstractVideoBuffer>

#include <limits>
#include <new>

namespace Vantix {
namespace DataProcessingGui {
namespace Qml {

namespace {

// Memory-backed buffer whose block goes back to its pool when the frame is released.
class PooledVideoBuffer final : public QAbstractVideoBuffer
{
public:
    PooledVideoBuffer(std::shared_ptr<DPVideoFramePool> pool, std::unique_ptr<uchar[]> block)
        : QAbstractVideoBuffer(NoHandle)
        , m_pool(std::move(pool))
        , m_block(std::move(block))
    { }

    // Runs on whichever thread drops the last copy of the frame, hence the lock in recycle.
    ~PooledVideoBuffer() override { m_pool->recycle(std::move(m_block)); }

    MapMode mapMode() const override { return m_mode; }

    uchar* map(MapMode mode, int* numBytes, int* bytesPerLine) override
    {
        if (mode == NotMapped || m_mode != NotMapped)
            return nullptr;
        m_mode = mode;
        if (numBytes)
            *numBytes = m_pool->frameBytes();
        if (bytesPerLine)
            *bytesPerLine = m_pool->bytesPerLine();
        return m_block.get();
    }

    void unmap() override { m_mode = NotMapped; }

private:
    std::shared_ptr<DPVideoFramePool> const m_pool;
    std::unique_ptr<uchar[]> m_block;
    MapMode m_mode = NotMapped;
};

} // namespace

DPVideoFramePool::DPVideoFramePool(QSize const& size)
    : m_size(size)
{ }

qint64 DPVideoFramePool::frameBytesFor(QSize const& size)
{
    if (size.isEmpty())
        return 0;
    // Widened before multiplying: 30000 x 20000 pixels give 2,400,000,000 bytes, more than an int
    // holds, and create refuses them.
    return qint64(size.width()) * 4 * qint64(size.height());
}

std::shared_ptr<DPVideoFramePool> DPVideoFramePool::create(QSize const& size)
{
    qint64 const bytes = frameBytesFor(size);
    if (bytes <= 0 || bytes > std::numeric_limits<int>::max())
        return nullptr;
    std::unique_ptr<uchar[]> first(new (std::nothrow) uchar[static_cast<size_t>(bytes)]);
    if (!first)
        return nullptr;
    // acquire calls shared_from_this, which needs a shared_ptr owner; the private constructor
    // rules out make_shared.
    std::shared_ptr<DPVideoFramePool> pool(new DPVideoFramePool(size));
    pool->m_free.push_back(std::move(first));
    pool->m_allocated = 1;
    return pool;
}

QVideoFrame DPVideoFramePool::acquire()
{
    std::unique_ptr<uchar[]> block;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_free.empty())
        {
            block = std::move(m_free.back());
            m_free.pop_back();
        }
        else
        {
            // Counted under the lock, while the allocation below runs outside it; a failure takes
            // the count back.
            ++m_allocated;
        }
    }
    if (!block)
    {
        block.reset(new (std::nothrow) uchar[static_cast<size_t>(frameBytes())]);
        if (!block)
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            --m_allocated;
            return QVideoFrame();
        }
    }
    return QVideoFrame(new PooledVideoBuffer(shared_from_this(), std::move(block)), m_size, QVideoFrame::Format_ARGB32);
}

int DPVideoFramePool::allocatedBlocks() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_allocated;
}

void DPVideoFramePool::recycle(std::unique_ptr<uchar[]> block)
{
    if (!block)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    // With three blocks free, a fourth is not stored: it is freed with the parameter and the count
    // drops by one.
    if (static_cast<int>(m_free.size()) < MaxFreeBlocks)
        m_free.push_back(std::move(block));
    else
        --m_allocated;
}

} // namespace Qml
} // namespace DataProcessingGui
} // namespace Vantix
