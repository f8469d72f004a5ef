#pragma once

#include <gcbase/gcstring.h>

namespace Plugin {
namespace VantixLumetTrove {

// How serious a teach state is; editors show an icon for it.
enum Severity
{
    Severity_None = 0,
    Severity_Success = 1,
    Severity_Information = 2,
    Severity_Warning = 3,
    Severity_Error = 4
};

// The teach state an editor shows and the tool keeps: an editor-defined id, the message as rich
// text (UTF-8) and its severity. Trainable tools offer it as their own nested TeachState type.
class TeachState
{
public:
    TeachState() = default;
    TeachState(int id, const GenICam::gcstring& messageRich, Severity severity)
        : m_id(id)
        , m_messageRich(messageRich)
        , m_severity(severity)
    { }

    int id() const { return m_id; }
    GenICam::gcstring messageRich() const { return m_messageRich; }
    Severity severity() const { return m_severity; }

    bool operator==(const TeachState& other) const
    {
        return m_id == other.m_id && m_messageRich == other.m_messageRich && m_severity == other.m_severity;
    }
    bool operator!=(const TeachState& other) const { return !(*this == other); }

private:
    int m_id = 0;
    GenICam::gcstring m_messageRich;
    Severity m_severity = Severity_None;
};

} // namespace VantixLumetTrove
} // namespace Plugin
