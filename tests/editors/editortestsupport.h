#pragma once

// Shared by the editor tests: the plug-in's create and destroy exports, widget lookup, answering the
// warning boxes that the editors show, and recording stand-in tools.

#include <vantixdataprocessinggui/core/editorwidgetbase.h>

#include <vantixdataprocessingcore/iobject.h>
#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <gcbase/exceptions.h>

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <dlfcn.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace EditorTest {

using Vantix::DataProcessing::Utils::IObject;
using Vantix::DataProcessingGui::Core::EditorWidgetBase;

inline QString pluginDirectory()
{
    return QStringLiteral(VANTIX_TEST_PLUGIN_DIR);
}

// The plug-in, opened once per test program; it stays loaded, as in a host.
inline void* pluginHandle()
{
    static void* handle = [] {
        const std::string path = pluginDirectory().toStdString() + "/libVantixLumetTroveEditor.so";
        void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!h)
            qFatal("cannot open the plug-in: %s", dlerror());
        return h;
    }();
    return handle;
}

template <class F>
F* pluginFunction(const std::string& name)
{
    void* symbol = dlsym(pluginHandle(), name.c_str());
    if (!symbol)
        qFatal("the plug-in has no %s", name.c_str());
    return reinterpret_cast<F*>(symbol);
}

// An editor made and destroyed by the plug-in's exports of one module.
struct EditorDeleter
{
    std::string module;
    void operator()(EditorWidgetBase* editor) const
    {
        if (editor)
            pluginFunction<void(IObject*)>("destroy_" + module)(static_cast<IObject*>(editor));
    }
};
using EditorPtr = std::unique_ptr<EditorWidgetBase, EditorDeleter>;

inline EditorPtr createEditor(const std::string& module)
{
    IObject* object = pluginFunction<IObject*()>("create_" + module)();
    EditorWidgetBase* editor = Vantix::DataProcessing::Utils::type_cast<EditorWidgetBase>(object);
    if (!editor)
        qFatal("create_%s made no editor", module.c_str());
    return EditorPtr(editor, EditorDeleter{module});
}

template <class W>
W* child(QWidget* parent, const char* name)
{
    W* w = parent->findChild<W*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

// Closes every warning box that is open and returns their texts.
inline QStringList closeMessageBoxes()
{
    QStringList texts;
    for (QWidget* w : QApplication::topLevelWidgets())
    {
        if (auto* box = qobject_cast<QMessageBox*>(w))
        {
            if (box->isVisible())
            {
                texts << box->text();
                box->done(QMessageBox::Ok);
            }
        }
    }
    return texts;
}

// Waits until the editor's queued warning box is shown, answers it and returns its text.
inline QString takeWarning(int timeoutMs = 3000)
{
    QString text;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const QStringList texts = closeMessageBoxes();
        if (!texts.isEmpty())
            text = texts.join('\n');
    });
    timer.start();
    if (!QTest::qWaitFor([&] { return !text.isEmpty(); }, timeoutMs))
        return QString();
    return text;
}

inline GenICam::RuntimeException toolError(const char* message)
{
    return GenICam::RuntimeException(message, "editortestsupport", 1);
}

} // namespace EditorTest
