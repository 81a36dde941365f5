#pragma once
// Pictures read by file name from the resources folder, cached once loaded.
#include <QImage>
#include <QString>

namespace vx {

// The picture of that file name, or null when it cannot be read (tried again
// at the next call). The format is taken from the file's content.
const QImage* Picture(const QString& fileName);

// Forgets every cached picture (tests).
void clearPictureCache();

} // namespace vx
