#pragma once

// Shared by the editor tests: tools given settings as a running graph would, stand-in tools that
// record the setter calls reaching them, and the fixture of an editor with such a tool.

#include "editortestsupport.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace EditorTest {

// Sets a tool's pending values with f under its node lock and commits them.
template <class Tool, class F>
void commitUnderLock(Tool& tool, F&& f)
{
    auto lock = tool.getLock();
    lock->lock();
    f(tool);
    tool.apply();
    lock->unlock();
}

// A tool of class Tool whose subclass notes each setter call as "name value" in calls.
template <class Tool>
class RecordingTool : public Tool
{
public:
    // Sets pending values without recording them and commits.
    void preset(const std::function<void(Tool&)>& f)
    {
        commitUnderLock(static_cast<Tool&>(*this), f);
        calls.clear();
    }

    QStringList calls;

protected:
    void note(const char* what, double v) { calls << QString("%1 %2").arg(what).arg(v); }
};

// An editor made by the plug-in's exports of one module and a recording tool, not yet attached.
template <class Recording>
struct ToolFixture
{
    explicit ToolFixture(const char* module)
        : editor(createEditor(module))
    { }

    template <class W>
    W* w(const char* name)
    {
        return child<W>(editor.get(), name);
    }

    std::shared_ptr<Recording> tool = std::make_shared<Recording>();
    EditorPtr editor;
};

} // namespace EditorTest
