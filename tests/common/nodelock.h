#pragma once

// Calls f(tool) under the tool's node lock, as an editor calls a tool.
template <class Tool, class F>
void locked(Tool& tool, F&& f)
{
    auto lock = tool.getLock();
    lock->lock();
    f(tool);
    lock->unlock();
}
