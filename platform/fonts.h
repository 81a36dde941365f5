#pragma once
// Font names of the layouts mapped onto the installed families. Sizes are pixels.
#include <QFont>
#include <QString>

namespace vx {

// The family drawn for a layout font name ("Helvetica", "System", "Times", ...).
QString familyFor(const QString& name);

// A font as the layouts mean it: size in pixels, unhinted so widths are exact.
QFont makeFont(const QString& name, double sizePx, bool bold = false,
               bool italic = false, bool underline = false);

// Width of text drawn in font, with fractional advances.
double textWidth(const QFont& font, const QString& text);

} // namespace vx
