/*
 * Maps the font names layouts use onto installed families and builds fonts from them for drawing
 * and measuring. makeFont resolves its family through familyFor, and textWidth measures text with
 * the fractional advances of such a font.
 */
#include "platform/fonts.h"
#include <QFontMetricsF>

namespace vx {

QString familyFor(const QString& name)
{
    // Matching ignores case and surrounding blanks, so " Times " picks the same family as "times";
    // any name not listed falls through to the sans family.
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("times") || n == QLatin1String("times new roman") || n == QLatin1String("new york"))
        return QStringLiteral("Liberation Serif");
    if (n == QLatin1String("courier") || n == QLatin1String("monaco") || n == QLatin1String("courier new"))
        return QStringLiteral("Liberation Mono");
    if (n == QLatin1String("geneva") || n == QLatin1String("lucida grande"))
        return QStringLiteral("DejaVu Sans");
    // Helvetica, Arial, System, Symbol (written as Unicode) and the other Mac faces.
    return QStringLiteral("Liberation Sans");
}

QFont makeFont(const QString& name, double sizePx, bool bold, bool italic, bool underline)
{
    QFont f(familyFor(name));
    // Sizes round to whole pixels and never drop below 1: 10.4 becomes 10, and 0.3 becomes 1.
    f.setPixelSize(qMax(1, qRound(sizePx)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    // With no hinting and no kerning, a text's width does not change with the pixel grid or with
    // letter pairs.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

double textWidth(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

} // namespace vx
