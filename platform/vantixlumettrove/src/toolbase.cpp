#include <vantixlumettrove/toolbase.h>

namespace Plugin {
namespace VantixLumetTrove {

ToolBase::ToolBase() = default;
ToolBase::~ToolBase() = default;

void ToolBase::apply()
{
    noteAccess();
    ++m_applyCount;
    for (ITransientSetting* setting : m_settings)
        setting->applySetting();
}

void ToolBase::revertTransientSetting()
{
    noteAccess();
    ++m_revertCount;
    for (ITransientSetting* setting : m_settings)
        setting->revertSetting();
}

void ToolBase::resetAccessRecord()
{
    m_accessCount = 0;
    m_unlockedAccessCount = 0;
    m_applyCount = 0;
    m_revertCount = 0;
}

Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage> ToolBase::inputImage() const
{
    noteAccess();
    return m_inputImage;
}

void ToolBase::setInputImage(const Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>& image)
{
    m_inputImage = image;
}

void ToolBase::registerSetting(ITransientSetting* setting) { m_settings.push_back(setting); }

void ToolBase::noteAccess() const
{
    ++m_accessCount;
    if (!getLock()->isLockedByCurrentThread())
        ++m_unlockedAccessCount;
}

} // namespace VantixLumetTrove
} // namespace Plugin
