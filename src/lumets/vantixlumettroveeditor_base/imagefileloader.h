#pragma once

#include "imageloaderasync.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace Plugin {
namespace VantixLumetTroveCompanion {
// The image files an editor opens, read one at a time through ImageLoaderAsync. While a read runs,
// the editor is disabled under the application's wait cursor. Its image reaches the editor only while
// the editor still waits for it: drop() (the editor was hidden, the dialog left) gives the editor
// and the cursor back at once, and the image that arrives later is thrown away unseen, so that it
// neither reaches the tool nor opens a message box. However a read ends, by its result, by drop() or
// by the death of the editor (the loader is the editor's child), the wait cursor is put back once.
class ImageFileLoader : public QObject
{
    Q_OBJECT

public:
    using ImagePtr = COWPtr_IImage;
    // Receives the image read (the loader's error image when the file cannot be read), on the GUI
    // thread, with the editor enabled again and the cursor back.
    using Handler = std::function<void(const ImagePtr& image)>;

    explicit ImageFileLoader(QWidget* editor);
    ~ImageFileLoader() override;

    // Starts reading fileName. False, and nothing started, while another read is waited for.
    bool start(const QString& fileName, Handler handler);
    // A read is running that the editor waits for.
    bool isLoading() const;
    // The editor no longer waits for the read in progress, if any.
    void drop();

private:
    void onImageRead(quint64 read, const ImagePtr& image);
    void endWaiting();

    QWidget* m_editor;
    // The number of the read waited for (0: none) and of the last one started.
    quint64 m_read = 0;
    quint64 m_lastRead = 0;
    Handler m_handler;
};
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
