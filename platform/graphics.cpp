/*
 * Graphics keeps the drawing state in public fields and wraps text itself, handing each line to a
 * subclass's drawTextLine. PainterGraphics sends every call to a QPainter. RecordingGraphics
 * stores every call as an Op stamped with the state in force, for tests to inspect. One cache
 * holds the font and metrics of the last text state, and every measuring call goes through
 * metrics().
 */
#include "platform/graphics.h"
#include "platform/fonts.h"
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

namespace vx {

// The metrics are built from the font in the same row, so both always describe the five state
// fields stored beside them.
struct Graphics::FontCache {
    QString name;
    double size;
    bool bold, italic, underline;
    QFont font;
    QFontMetricsF metrics;
};

Graphics::Graphics() = default;
Graphics::~Graphics() = default;

// Only the last state is kept: drawing alternately in two fonts rebuilds the cache on every
// switch.
const QFontMetricsF& Graphics::metrics() const
{
    // Reports and labels measure and draw many texts in few fonts: build each once.
    if (!cache_ || cache_->name != TextFont || cache_->size != TextSize || cache_->bold != Bold
        || cache_->italic != Italic || cache_->underline != Underline) {
        const QFont f = makeFont(TextFont, TextSize, Bold, Italic, Underline);
        cache_.reset(new FontCache{TextFont, TextSize, Bold, Italic, Underline, f, QFontMetricsF(f)});
    }
    return cache_->metrics;
}

QFont Graphics::font() const
{
    // Called for its effect: it makes cache_ exist and match the current state before the font is
    // read from it.
    metrics();
    return cache_->font;
}

double Graphics::StringWidth(const QString& text) const
{
    return metrics().horizontalAdvance(text);
}

double Graphics::TextAscent() const
{
    return metrics().ascent();
}

double Graphics::TextHeight() const
{
    return metrics().height();
}

QStringList Graphics::wrapLines(const QString& text, double wrapWidth) const
{
    // "\r\n" is tried first so a Windows line break splits once instead of leaving an empty
    // paragraph.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    const QStringList paragraphs = text.split(breaks);
    // Without a wrap width the paragraphs are the lines; empty text gives one empty line.
    if (wrapWidth <= 0) return paragraphs;
    QStringList lines;
    const QChar blank(QLatin1Char(' '));
    for (const QString& para : paragraphs) {
        // Pieces are a word with the blanks after it (the first also with the
        // blanks that start the paragraph). Only the word has to fit: the blanks
        // after it stay on its line whatever their width, and where the line
        // wraps they are the break itself.
        QString line;
        const int n = int(para.size());
        int i = 0;
        // A do-while loop, so an empty paragraph still yields one empty line.
        do {
            int word = i;
            while (word < n && para[word] == blank) ++word;
            int end = word;
            while (end < n && para[end] != blank) ++end;
            const int wordEnd = end;
            while (end < n && para[end] == blank) ++end;
            // Wraps only when the line already has text and this piece has a word. Measurement
            // stops at the word, before its trailing blanks. Example: 5 px per character and wrap
            // width 30 on "aa bb cc": "aa bb" measures 25 and fits. "aa bb cc" measures 40, so "aa
            // bb" is emitted and "cc" starts the next line.
            if (!line.isEmpty() && wordEnd > word && StringWidth(line + para.mid(i, wordEnd - i)) > wrapWidth) {
                qsizetype kept = line.size();
                while (line[kept - 1] == blank) --kept;
                lines << line.left(kept);
                line = para.mid(i, end - i);
            } else {
                line += para.mid(i, end - i);
            }
            i = end;
        } while (i < n);
        // The last line of a paragraph keeps its trailing blanks.
        lines << line;
    }
    return lines;
}

void Graphics::DrawString(const QString& text, double x, double y, double wrapWidth)
{
    const QStringList lines = wrapLines(text, wrapWidth);
    // Line i is drawn with its baseline at y + i × the font's line height.
    const double pitch = TextHeight();
    for (int i = 0; i < lines.size(); ++i)
        drawTextLine(lines[i], x, y + i * pitch);
}

void Graphics::DrawCautionIcon(double x, double y)
{
    // A yellow warning triangle with a black exclamation mark.
    fillPolygon({QPointF(x + 16, y + 1), QPointF(x + 31, y + 29), QPointF(x + 1, y + 29)}, QColor(40, 40, 40));
    fillPolygon({QPointF(x + 16, y + 4), QPointF(x + 28.5, y + 27.5), QPointF(x + 3.5, y + 27.5)}, QColor(255, 204, 0));
    // FillRect paints with ForeColor, so the caller's colour is saved and restored around the
    // black mark.
    const QColor keep = ForeColor;
    ForeColor = QColor(0, 0, 0);
    FillRect(x + 14.5, y + 10, 3, 10);
    FillRect(x + 14.5, y + 22, 3, 3);
    ForeColor = keep;
}

// ---- painter ----

void PainterGraphics::applyPen()
{
    // The pen is rebuilt on each call, so changes to ForeColor and PenWidth between calls take
    // effect.
    QPen pen(ForeColor);
    pen.setWidthF(PenWidth);
    pen.setCapStyle(Qt::SquareCap);
    p_->setPen(pen);
}

void PainterGraphics::drawTextLine(const QString& line, double x, double y)
{
    p_->setFont(font());
    p_->setPen(ForeColor);
    p_->drawText(QPointF(x, y), line);
}

void PainterGraphics::DrawLine(double x1, double y1, double x2, double y2)
{
    applyPen();
    p_->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterGraphics::FillRect(double x, double y, double w, double h)
{
    p_->fillRect(QRectF(x, y, w, h), ForeColor);
}

void PainterGraphics::DrawRect(double x, double y, double w, double h)
{
    applyPen();
    p_->setBrush(Qt::NoBrush);
    // The stroke is inset by half the pen so it stays inside w × h. With PenWidth 2, (0, 0, 10,
    // 10) draws the path (1, 1, 8, 8), whose stroke covers 0 to 10.
    const double half = PenWidth / 2.0;
    p_->drawRect(QRectF(x + half, y + half, w - PenWidth, h - PenWidth));
}

void PainterGraphics::DrawPicture(const QImage& image, double x, double y)
{
    p_->drawImage(QPointF(x, y), image);
}

void PainterGraphics::fillPolygon(const std::vector<QPointF>& points, const QColor& colour)
{
    // Saving and restoring keeps antialiasing, the empty pen and the brush from affecting later
    // calls.
    p_->save();
    p_->setRenderHint(QPainter::Antialiasing, true);
    p_->setPen(Qt::NoPen);
    p_->setBrush(colour);
    p_->drawPolygon(points.data(), int(points.size()));
    p_->restore();
}

// ---- recording ----

RecordingGraphics::Op RecordingGraphics::stamp(Op::Kind kind) const
{
    // Copies the text state and colour; the caller fills in the coordinates.
    Op op{kind, {}, 0, 0, 0, 0, TextFont, TextSize, Bold, Italic, Underline, ForeColor};
    return op;
}

double RecordingGraphics::StringWidth(const QString& text) const
{
    // With a fixed width, each UTF-16 unit measures fixed_ × TextSize, and bold or italic are
    // ignored: 0.5 at size 12 gives 18 for "abc".
    if (fixed_ > 0) return fixed_ * TextSize * text.size();
    return Graphics::StringWidth(text);
}

void RecordingGraphics::drawTextLine(const QString& line, double x, double y)
{
    Op op = stamp(Op::Text);
    op.text = line;
    op.x = x;
    op.y = y;
    ops.push_back(op);
}

void RecordingGraphics::DrawLine(double x1, double y1, double x2, double y2)
{
    Op op = stamp(Op::Line);
    op.x = x1; op.y = y1; op.x2 = x2; op.y2 = y2;
    ops.push_back(op);
}

void RecordingGraphics::FillRect(double x, double y, double w, double h)
{
    Op op = stamp(Op::Fill);
    // Fill, Rect and Picture record the far corner, not the size.
    op.x = x; op.y = y; op.x2 = x + w; op.y2 = y + h;
    ops.push_back(op);
}

void RecordingGraphics::DrawRect(double x, double y, double w, double h)
{
    Op op = stamp(Op::Rect);
    op.x = x; op.y = y; op.x2 = x + w; op.y2 = y + h;
    ops.push_back(op);
}

void RecordingGraphics::DrawPicture(const QImage& image, double x, double y)
{
    Op op = stamp(Op::Picture);
    op.x = x; op.y = y; op.x2 = x + image.width(); op.y2 = y + image.height();
    ops.push_back(op);
}

void RecordingGraphics::NextPage()
{
    // The Page op is recorded before the count rises; pages starts at 1 for the first page.
    ops.push_back(stamp(Op::Page));
    ++pages;
}

// Polygons are not recorded, so a caution icon shows up only as its two black Fill ops.
void RecordingGraphics::fillPolygon(const std::vector<QPointF>&, const QColor&) {}

std::vector<RecordingGraphics::Op> RecordingGraphics::texts() const
{
    std::vector<Op> out;
    for (const Op& op : ops)
        if (op.kind == Op::Text) out.push_back(op);
    return out;
}

} // namespace vx
