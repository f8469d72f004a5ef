#pragma once

// The rows of a long table that one test program runs: CTest starts the same program once per shard,
// side by side, each with VANTIX_TEST_SHARD=i/n.

#include <QByteArray>
#include <QtGlobal>

namespace EditorTest {

// Whether this program runs row `index` of a table: all rows, or those of its shard.
inline bool inShard(int index)
{
    const QByteArray shard = qgetenv("VANTIX_TEST_SHARD");
    const int slash = shard.indexOf('/');
    if (slash < 0)
        return true;
    const int number = shard.left(slash).toInt();
    const int count = shard.mid(slash + 1).toInt();
    return count <= 0 || index % count == number;
}

} // namespace EditorTest
