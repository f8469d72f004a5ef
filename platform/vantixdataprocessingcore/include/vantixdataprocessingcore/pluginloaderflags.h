#pragma once

namespace Vantix {
namespace DataProcessing {
namespace Core {

// How a PluginBaseLoader opens and finds plug-in files.
enum class PluginLoaderFlag : unsigned
{
    None = 0x0,
    // Open plug-ins with their symbols visible to later libraries (RTLD_GLOBAL).
    GlobalSymbols = 0x1,
    // Also look for plug-in files in the folders below each search path.
    SearchSubdirectories = 0x2,
};

class PluginLoaderFlags
{
public:
    constexpr PluginLoaderFlags() noexcept = default;
    constexpr PluginLoaderFlags(PluginLoaderFlag flag) noexcept
        : m_bits(static_cast<unsigned>(flag))
    { }

    constexpr bool testFlag(PluginLoaderFlag flag) const noexcept
    {
        return (m_bits & static_cast<unsigned>(flag)) != 0;
    }
    constexpr unsigned toInt() const noexcept { return m_bits; }

    constexpr PluginLoaderFlags operator|(PluginLoaderFlags other) const noexcept
    {
        return fromInt(m_bits | other.m_bits);
    }
    PluginLoaderFlags& operator|=(PluginLoaderFlags other) noexcept
    {
        m_bits |= other.m_bits;
        return *this;
    }
    constexpr bool operator==(PluginLoaderFlags other) const noexcept { return m_bits == other.m_bits; }
    constexpr bool operator!=(PluginLoaderFlags other) const noexcept { return m_bits != other.m_bits; }

private:
    static constexpr PluginLoaderFlags fromInt(unsigned bits) noexcept
    {
        PluginLoaderFlags flags;
        flags.m_bits = bits;
        return flags;
    }

    unsigned m_bits = 0;
};

constexpr PluginLoaderFlags operator|(PluginLoaderFlag a, PluginLoaderFlag b) noexcept
{
    return PluginLoaderFlags(a) | PluginLoaderFlags(b);
}

} // namespace Core
} // namespace DataProcessing
} // namespace Vantix
