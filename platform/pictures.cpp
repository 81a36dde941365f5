/*
 * Loads pictures from the resources folder by file name, letting the content decide the format,
 * and keeps each successful load in a process-wide map. Failed reads are not stored, so they are
 * retried on the next call.
 */
#include "platform/pictures.h"
#include "platform/services.h"
#include <QDir>
#include <QImageReader>
#include <map>

namespace vx {
namespace {
std::map<QString, QImage>& cache()
{
    static std::map<QString, QImage> c;
    return c;
}
}

const QImage* Picture(const QString& fileName)
{
    auto it = cache().find(fileName);
    if (it != cache().end()) return &it->second;
    QImageReader reader(QDir(services().resourcesDir()).filePath(fileName));
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull()) return nullptr;
    // The returned pointer refers to a map node, which does not move when other entries are added;
    // it stays valid until clearPictureCache.
    return &cache().emplace(fileName, std::move(image)).first->second;
}

void clearPictureCache() { cache().clear(); }

} // namespace vx
