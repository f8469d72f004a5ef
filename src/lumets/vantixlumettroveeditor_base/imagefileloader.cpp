/*
 * Reads one image at a time for an editor and matches each result to its request by number.
 * start() disables the editor and sets m_read; a result or drop() goes through endWaiting, which
 * clears m_read, so the cursor set once is restored once.
 */
#include "imagefileloader.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

#include <utility>

namespace Plugin {
namespace VantixLumetTroveCompanion {
ImageFileLoader::ImageFileLoader(QWidget* editor)
    : QObject(editor)
    , m_editor(editor)
{ }

ImageFileLoader::~ImageFileLoader()
{
    // The editor is being destroyed: only the cursor is given back.
    if (m_read != 0)
        QApplication::restoreOverrideCursor();
}

bool ImageFileLoader::start(const QString& fileName, Handler handler)
{
    if (m_read != 0)
        return false;
    m_editor->setEnabled(false);
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const quint64 read = ++m_lastRead;
    m_read = read;
    m_handler = std::move(handler);

    // The loader outlives a dropped read and frees itself with its result.
    auto* loader = new ImageLoaderAsync;
    connect(loader, &ImageLoaderAsync::handleResults, this,
            [this, read](const ImagePtr& image) { onImageRead(read, image); });
    // This connection does not depend on the ImageFileLoader, so the loader is freed even when the
    // editor has gone.
    connect(loader, &ImageLoaderAsync::handleResults, loader, &QObject::deleteLater);
    emit loader->operate(fileName);
    return true;
}

bool ImageFileLoader::isLoading() const
{
    return m_read != 0;
}

void ImageFileLoader::drop()
{
    if (m_read == 0)
        return;
    endWaiting();
    m_handler = Handler();
}

void ImageFileLoader::onImageRead(quint64 read, const ImagePtr& image)
{
    // If read 1 is dropped and read 2 started, m_read is 2 and the late result 1 is ignored. After
    // drop() alone m_read is 0, a number no read gets.
    if (read != m_read)
        return;
    endWaiting();
    // Taken out before the call, so that the handler may itself call start() without its new
    // handler being cleared.
    const Handler handler = std::move(m_handler);
    m_handler = Handler();
    if (handler)
        handler(image);
}

void ImageFileLoader::endWaiting()
{
    m_read = 0;
    m_editor->setEnabled(true);
    QApplication::restoreOverrideCursor();
}
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
