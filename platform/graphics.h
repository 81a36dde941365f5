#pragma once
// One drawing surface for canvases, windows and printed pages. Coordinates are
// pixels on screen and points on paper; y of DrawString is the text's baseline.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QPainter;
class QFontMetricsF;

namespace vx {

class Graphics {
public:
    Graphics();
    virtual ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // Drawing state; stays in force for the following calls.
    QString TextFont = QStringLiteral("System");
    double TextSize = 12;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QColor ForeColor = QColor(0, 0, 0);
    int PenWidth = 1;

    // The font of the drawing state, made once for each state it meets.
    QFont font() const;

    // Draws text with its baseline at y. A wrap width of 0 draws one line (line
    // breaks in the text still break it); any other width breaks the text at
    // blanks into lines no wider than that. Blanks at the end of a line never
    // make it wrap: the blanks that end a paragraph stay on its last line, and
    // those where a line wraps become the break. Every other blank is kept.
    void DrawString(const QString& text, double x, double y, double wrapWidth = 0);
    virtual double StringWidth(const QString& text) const;
    virtual double TextAscent() const;
    // Distance between the baselines of wrapped lines.
    virtual double TextHeight() const;

    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void FillRect(double x, double y, double w, double h) = 0;
    virtual void DrawRect(double x, double y, double w, double h) = 0;
    virtual void DrawPicture(const QImage& image, double x, double y) = 0;
    // The system's caution sign, 32 x 32 with its top left at (x, y).
    void DrawCautionIcon(double x, double y);
    // Printed pages only: ends this page and starts the next.
    virtual void NextPage() {}

    // The lines DrawString makes of text for a wrap width.
    QStringList wrapLines(const QString& text, double wrapWidth) const;
    // Text that a reader of the screen should hear for what was just drawn
    // (an equation with its raised "2" as one text). Surfaces that keep it say so.
    virtual void Describe(const QString&) {}

protected:
    const QFontMetricsF& metrics() const;
    virtual void drawTextLine(const QString& line, double x, double y) = 0;
    virtual void fillPolygon(const std::vector<QPointF>& points, const QColor& colour) = 0;

private:
    // The font and metrics of the last drawing state asked for.
    struct FontCache;
    mutable std::unique_ptr<FontCache> cache_;
};

// Draws through a QPainter (screen or printer).
class PainterGraphics : public Graphics {
public:
    explicit PainterGraphics(QPainter* painter) : p_(painter) {}
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void FillRect(double x, double y, double w, double h) override;
    void DrawRect(double x, double y, double w, double h) override;
    void DrawPicture(const QImage& image, double x, double y) override;
    QPainter* painter() const { return p_; }

protected:
    void drawTextLine(const QString& line, double x, double y) override;
    void fillPolygon(const std::vector<QPointF>& points, const QColor& colour) override;
    void applyPen();
    QPainter* p_;
};

// Records what is drawn, for tests. With a fixed character width (in units of the
// text size) every character measures the same, so positions are easy to predict.
class RecordingGraphics : public Graphics {
public:
    struct Op {
        enum Kind { Text, Line, Fill, Rect, Picture, Page } kind;
        QString text;
        double x = 0, y = 0, x2 = 0, y2 = 0;
        QString font;
        double size = 0;
        bool bold = false, italic = false, underline = false;
        QColor colour;
    };
    explicit RecordingGraphics(double fixedCharWidth = 0) : fixed_(fixedCharWidth) {}
    double StringWidth(const QString& text) const override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void FillRect(double x, double y, double w, double h) override;
    void DrawRect(double x, double y, double w, double h) override;
    void DrawPicture(const QImage& image, double x, double y) override;
    void NextPage() override;

    std::vector<Op> ops;
    int pages = 1;
    // The text ops only, in drawing order.
    std::vector<Op> texts() const;

protected:
    void drawTextLine(const QString& line, double x, double y) override;
    void fillPolygon(const std::vector<QPointF>& points, const QColor& colour) override;

private:
    Op stamp(Op::Kind kind) const;
    double fixed_;
};

} // namespace vx
