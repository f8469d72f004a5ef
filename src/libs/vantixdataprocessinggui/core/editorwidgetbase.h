#pragma once

#include <vantixdataprocessingcore/iobject.h>
#include <vantixdataprocessingcore/nodebase.h>
#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <gcbase/exceptions.h>

#include <QString>
#include <QWidget>

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

class QCloseEvent;

namespace Vantix {
namespace DataProcessingGui {
namespace Core {

// Source file and line that each exception raised here reports: the numbers hosts have always seen,
// not this file's lines.
namespace EditorWidgetBaseImpl {
constexpr const char* File = "editorwidgetbase";
constexpr unsigned LineSetObjectEmpty = 33;
constexpr unsigned LineCallPluginRetNotAttached = 214;
constexpr const char* MessageCallPluginRetNotAttached = "callPluginRet failed. Object is not attached!";
} // namespace EditorWidgetBaseImpl

// Base of every editor: a widget that is also a registered object. It holds the edited object
// and the window title, and carries the dialog and help signals.
class EditorWidgetBase
    : public QWidget
    , public DataProcessing::Utils::IObject
{
    Q_OBJECT

public:
    EditorWidgetBase();
    ~EditorWidgetBase() override;

    DataProcessing::Utils::TypeInfo getTypeInfo(bool mustExist) const override;
    void* getRawPointer() override;
    const void* getRawPointer() const override;

    // The tool types the editor edits.
    virtual std::vector<DataProcessing::Utils::TypeInfo> getSupportedTypes() const = 0;
    // Throws InvalidArgumentException "No valid object passed." for an empty pointer.
    virtual void setObject(std::shared_ptr<DataProcessing::Utils::IObject> object);
    virtual void resetObject();
    // The title the hosting dialog shows; not the widget's own window title.
    virtual QString getWindowTitle() const;
    virtual void setWindowTitle(QString const& title);
    // Called by the hosting dialog when its window is asked to close; accepts by default.
    virtual void dialogCloseEvent(QCloseEvent* event);

    bool hasObject() const;
    std::shared_ptr<DataProcessing::Utils::IObject> getObject() const;

    // Calls `member` on the attached tool of class T under the tool node's lock. Returns false
    // when no object of that class is attached. T defaults to the class that declares `member`.
    template <class T = void, class Member, class Class, class... Args>
    bool callPlugin(Member Class::*member, Args&&... args);

    // As callPlugin, returning the member's result; throws RuntimeException
    // "callPluginRet failed. Object is not attached!" when there is no tool to call.
    template <class T = void, class Member, class Class, class... Args>
    decltype(auto) callPluginRet(Member Class::*member, Args&&... args);

signals:
    void closeDialog(int resultCode);
    void callHelpUrl(QString const& chapterName);
    // `url` is filled by a directly connected receiver.
    void getHelpUrl(QString const& chapterName, QString& url);

private:
    template <class T>
    std::shared_ptr<T> attachedTool() const;

    class Private;
    std::unique_ptr<Private> const d;
};

namespace Detail {
// Holds a node lock for one call and releases it on every exit, exceptions included; keeps the
// lock object alive until it is unlocked.
class NodeLockGuard
{
public:
    explicit NodeLockGuard(std::shared_ptr<DataProcessing::Threading::RecursiveMutex> lock)
        : m_lock(std::move(lock))
    {
        if (m_lock)
            m_lock->lock();
    }
    ~NodeLockGuard()
    {
        if (m_lock)
            m_lock->unlock();
    }
    NodeLockGuard(const NodeLockGuard&) = delete;
    NodeLockGuard& operator=(const NodeLockGuard&) = delete;

private:
    std::shared_ptr<DataProcessing::Threading::RecursiveMutex> m_lock;
};
} // namespace Detail

template <class T>
std::shared_ptr<T> EditorWidgetBase::attachedTool() const
{
    if (!hasObject())
        return std::shared_ptr<T>();
    return DataProcessing::Utils::type_cast<T>(getObject());
}

template <class T, class Member, class Class, class... Args>
bool EditorWidgetBase::callPlugin(Member Class::*member, Args&&... args)
{
    using Tool = std::conditional_t<std::is_void<T>::value, Class, T>;
    static_assert(std::is_base_of<Class, Tool>::value, "the member must belong to the tool class");
    std::shared_ptr<Tool> tool = attachedTool<Tool>();
    if (!tool)
        return false;
    {
        Detail::NodeLockGuard guard(tool->getLock());
        (tool.get()->*member)(std::forward<Args>(args)...);
    }
    return true;
}

template <class T, class Member, class Class, class... Args>
decltype(auto) EditorWidgetBase::callPluginRet(Member Class::*member, Args&&... args)
{
    using Tool = std::conditional_t<std::is_void<T>::value, Class, T>;
    static_assert(std::is_base_of<Class, Tool>::value, "the member must belong to the tool class");
    std::shared_ptr<Tool> tool = attachedTool<Tool>();
    if (!tool)
        throw GenICam::RuntimeException(EditorWidgetBaseImpl::MessageCallPluginRetNotAttached,
                                        EditorWidgetBaseImpl::File, EditorWidgetBaseImpl::LineCallPluginRetNotAttached);
    using Result = decltype((tool.get()->*member)(std::forward<Args>(args)...));
    Detail::NodeLockGuard guard(tool->getLock());
    if constexpr (std::is_void<Result>::value)
        (tool.get()->*member)(std::forward<Args>(args)...);
    else
        return static_cast<std::decay_t<Result>>((tool.get()->*member)(std::forward<Args>(args)...));
}

} // namespace Core
} // namespace DataProcessingGui
} // namespace Vantix
