#pragma once

// Per-row clean-up of the application's override cursor: a row that leaves a cursor set (a fault,
// or a check that failed before the cursor went) fails there, and the next row starts without one.
//     void tst_X::cleanup() { QCOMPARE(restoreOverrideCursors(), 0); }

#include <QApplication>

// Restores every override cursor still set and returns how many there were.
inline int restoreOverrideCursors()
{
    int left = 0;
    for (; QApplication::overrideCursor(); ++left)
        QApplication::restoreOverrideCursor();
    return left;
}
