#pragma once

#include <utility>

class QDoubleSpinBox;
class QSpinBox;

namespace Plugin {
namespace VantixLumetTroveCompanion {
// The guard of an editor's refresh: the flag that keeps the widgets' handlers from writing to the
// tool while the refresh fills them, and what the widgets cannot show of the values read.
namespace RefreshGuard {

// Sets a flag for the lifetime of the object and clears it again, also when an exception passes.
class ScopedFlag
{
public:
    explicit ScopedFlag(bool& flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    ~ScopedFlag() { m_flag = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& m_flag;
};

// The widget part of the refresh of an editor that keeps a copy of its tool's settings record:
// fill(record) writes the widgets from the copy as it is with `updating` set, so that no handler
// writes to the tool, and afterwards the copy holds that record again. So a value that a widget
// cannot show (outside its range, more digits, NaN, no item) stays in the copy, the tool keeps it
// until the user changes that field, and a push of another field sends it.
template <class Record, class Fill>
void fillWidgets(bool& updating, Record& copy, Fill&& fill)
{
    struct KeepRead
    {
        Record& copy;
        const Record read;
        ~KeepRead() { copy = read; }
    } keep{copy, copy};
    ScopedFlag flag(updating);
    std::forward<Fill>(fill)(keep.read);
}

// What a field gets when the user puts it in force (a check box, a radio button or a combo item
// makes it effective), held being the value the tool keeps for it: held where box shows it only
// rounded to its decimals, what box shows where held lies outside the box's range or is no number.
double valueInForce(const QDoubleSpinBox* box, double held);
int valueInForce(const QSpinBox* box, int held);

// The same for a tool the editor asks: set(value) with what the field gets, unless that is held.
template <class Box, class T, class Set>
void putInForce(const Box* box, T held, Set&& set)
{
    const T value = valueInForce(box, held);
    if (!(value == held))
        set(value);
}

} // namespace RefreshGuard
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
