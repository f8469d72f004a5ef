#pragma once

#include <vantixdataprocessinggui/core/editordescriptor.h>
#include <vantixdataprocessinggui/core/editorfactory.h>

#include <vantixdataprocessingcore/logging.h>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QDialog;
class QWidget;

// The stand-in host application: loads the editor plug-ins of one folder through an
// EditorFactory, lists their editors and opens one on a node of a stand-in tool.
class EditorHost : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        QString pluginFolder;
        QString openName;
        QString imageFile;
        QString screenshotFile;
        // The editor's screenshot configuration to show before the picture; -1 for none.
        int screenshotConfiguration = -1;
        // The tool gets teach inputs from the image (--taught).
        bool taught = false;
        bool qml = false;
        // Why the platform shows no windows, when it shows none: an editor opened without a screenshot
        // is then refused with this reason.
        QString noWindowReason;
    };

    explicit EditorHost(QObject* parent = nullptr);
    ~EditorHost() override;

    // Adds the plug-in folder; false, with the loader's reasons in one line on standard error, when it
    // yields no editors.
    bool load(const QString& pluginFolder);
    // One line per editor: module name, display name, editor type, supported tool types; before them, on
    // standard error, what the loader passed over.
    int list() const;
    // Opens the editor `options.openName` modally; returns the process exit code.
    int open(const Options& options);

    // The help address the host answers for a chapter.
    static QString helpUrl(const QString& chapterName);
    // The image format that the suffix of a picture file names ("png", "jpg", ...); empty when Qt
    // cannot write that format.
    static QByteArray pictureFormat(const QString& file);

private:
    const Vantix::DataProcessingGui::Core::EditorDescriptor* find(const QString& name) const;
    // Calls handle once with the modal dialog as soon as it is shown.
    void whenDialogShown(std::function<void(QDialog*)> handle);
    void watchForDialog(const QString& screenshotFile, int screenshotConfiguration);
    // Puts the editor into a screenshot configuration; false, with a message, when it has none of that number.
    static bool setupScreenshotConfiguration(QWidget* editor, int configuration);
    void refuseDialog(const QString& reason);
    bool takeScreenshot(QWidget* dialog);
    int openThroughQml(const Vantix::DataProcessingGui::Core::EditorDescriptor& descriptor,
                       const std::shared_ptr<Vantix::DataProcessing::Core::IGraphNode>& node, bool clickButton);

    Vantix::DataProcessingGui::Core::EditorFactory m_factory;
    std::vector<Vantix::DataProcessingGui::Core::EditorDescriptor> m_descriptors;
    // The plug-in files and modules that the loader passed over, and why.
    QStringList m_passedOver;
    QString m_screenshotFile;
    bool m_screenshotTaken = false;
    bool m_screenshotFailed = false;
    bool m_dialogRefused = false;
    bool m_configurationRefused = false;
};
