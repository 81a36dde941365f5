#include "examples/helppage.h"
#include "app/window1.h"
#include "app/windowdirectory.h"
#include "engine/module1.h"
#include "examples/pagechain.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include <QFontMetricsF>
#include <QPainterPath>
#include <cmath>

namespace {
int methodCode() { return Window1::instance()->PopupMenu1->listIndex(); }

// One line of a label as drawn, placed in the window, with its font.
struct DrawnLine {
    const vx::StaticText* label;
    QString text;
    double left, top;
    QFont font;
    double x(qsizetype chars) const { return left + vx::textWidth(font, text.left(chars)); }
    double baseline() const { return top + QFontMetricsF(font).ascent(); }
};

std::vector<DrawnLine> drawnLines(const vx::Window& w)
{
    std::vector<DrawnLine> out;
    for (const auto& c : w.controls()) {
        const auto* t = dynamic_cast<const vx::StaticText*>(c.get());
        if (!t || !t->visible()) continue;
        const QFont font = vx::makeFont(t->textFont(), t->textSize(), t->bold(), t->italic());
        const QStringList lines = t->drawnLines();
        for (int i = 0; i < lines.size(); ++i) {
            const QPointF o = t->lineOrigin(i);
            out.push_back({t, lines[i], t->left() + o.x(), t->top() + o.y(), font});
        }
    }
    return out;
}

// Where the radicand written straight after the sign ends: a bracket at its
// closing bracket, a number at the next blank.
qsizetype radicandEnd(const QString& s, qsizetype sign)
{
    qsizetype end = sign + 1;
    if (end < s.size() && s[end] == QLatin1Char('(')) {
        const qsizetype close = s.indexOf(QLatin1Char(')'), end);
        return close < 0 ? s.size() : close + 1;
    }
    while (end < s.size() && s[end] != QLatin1Char(' ')) ++end;
    return end;
}

// The rows give a root bar's line within a few pixels of the line of its sign.
bool nearBar(const DrawnLine& l, int barY) { return l.top >= barY - 4 && l.top <= barY + 8; }
} // namespace

void HelpPage::createWindow()
{
    vx::WindowDef def{QStringLiteral("Vantorix"), 570, 428, vx::Frame::MovableModal};
    def.placement = vx::Placement::CenterParentScreen;
    def.backColor = QColor(242, 242, 133);
    def.closeBox = false;
    build(def, pageTable());
    fitRootBars();
    onOpen = [this] { Event_Open(); };
}

vx::ControlDef HelpPage::backButton()
{
    return vx::button(QStringLiteral("BackButton"), 384, 404, 52, 18, QStringLiteral("Back")).hidden()
        .into(BackButton).onAction([this] { BackButton_Action(); });
}

vx::ControlDef HelpPage::closeButton(int left)
{
    return vx::button(QStringLiteral("CButton"), left, 404, 52, 18, QStringLiteral("Close")).isCancel()
        .into(CButton).onAction([this] { CButton_Action(); });
}

vx::ControlDef HelpPage::nextButton()
{
    return vx::button(QStringLiteral("NextButton"), 502, 404, 52, 18, QStringLiteral("Next")).hidden()
        .into(NextButton).onAction([this] { NextButton_Action(); });
}

vx::ControlDef HelpPage::firstHeading(int l, int t, const char* text, int w)
{
    return examples::heading("StaticText41", l, t, text, w).into(StaticText41).onOpen([this] { StaticText41_Open(); });
}

vx::ControlDef HelpPage::rootBar(const char* name, int x1, int y1, int x2, int y2)
{
    rootBars_.push_back(QString::fromLatin1(name));
    return examples::line(name, x1, y1, x2, y2);
}

void HelpPage::fitRootBars()
{
    const std::vector<DrawnLine> lines = drawnLines(*this);
    const QChar root(0x221A);
    for (const QString& name : rootBars_) {
        auto* bar = ctl<vx::LineControl>(name);
        const int y = bar->y1();
        const int x1 = std::min(bar->x1(), bar->x2()), x2 = std::max(bar->x1(), bar->x2());
        // The sign the row means: the one ending nearest the bar's start.
        const DrawnLine* signLine = nullptr;
        qsizetype sign = -1;
        double nearest = 6;
        for (const DrawnLine& l : lines) {
            if (!nearBar(l, y)) continue;
            for (qsizetype k = l.text.indexOf(root); k >= 0; k = l.text.indexOf(root, k + 1))
                if (const double off = std::abs(l.x(k + 1) - x1); off < nearest) nearest = off, signLine = &l, sign = k;
        }
        if (!signLine) continue;
        const double start = signLine->x(sign + 1);
        const qsizetype end = radicandEnd(signLine->text, sign);
        const double finish = end > sign + 1 ? signLine->x(end) : x2;
        // The highest glyph under the bar, the sign left out.
        double top = INFINITY;
        for (const DrawnLine& l : lines) {
            if (!nearBar(l, y)) continue;
            for (qsizetype i = 0; i < l.text.size(); ++i) {
                if (l.text[i].isSpace() || (&l == signLine && i <= sign)) continue;
                if (l.x(i + 1) <= start + 0.5 || l.x(i) >= finish - 0.5) continue;
                QPainterPath glyph;
                glyph.addText(0, 0, l.font, QString(l.text[i]));
                top = std::min(top, l.baseline() + glyph.boundingRect().top());
            }
        }
        if (!std::isfinite(top)) continue;
        // The bar leaves the row of the glyph's top edge and one more clear.
        const int row = int(std::floor(top)) - 2;
        bar->setPoints(int(std::round(start)), row, int(std::round(finish)), row);
    }
}

// Before the first sum the pages are browsed from the lessons, so they offer the way on.
void HelpPage::Event_Open()
{
    if (Module1.N != 0) return;
    BackButton->setVisible(true);
    if (NextButton) NextButton->setVisible(examples::offersNext(className(), methodCode()));
}

void HelpPage::StaticText41_Open()
{
    const QString heading = examples::formulaHeading(className());
    if (!heading.isEmpty() && Window1::instance()->RadioButton4->value()) StaticText41->setText(heading);
}

// The page closes before its neighbour shows, so one page or lesson is open at a time.
void HelpPage::NextButton_Action()
{
    const QString next = examples::nextFrom(className());
    Close();
    vx::showWindowNamed(next);
}

void HelpPage::BackButton_Action()
{
    Close();
    vx::showWindowNamed(examples::backFrom(className(), methodCode()));
}

namespace examples {

vx::ControlDef label(const char* name, int l, int t, int w, int h, std::initializer_list<const char*> lines)
{
    QStringList text;
    for (const char* line : lines) text << QString::fromUtf8(line);
    return vx::text(QString::fromLatin1(name), l, t, w, h, text.join(QChar(13))).withFont(QStringLiteral("Helvetica"), 12);
}

vx::ControlDef heading(const char* name, int l, int t, const char* text, int w, int h)
{
    return label(name, l, t, w, h, {text}).bold();
}

vx::ControlDef raised(const char* name, int l, int t, const char* digits, int w, int h)
{
    return vx::raised(QString::fromLatin1(name), l, t, QString::fromUtf8(digits), w, h);
}

vx::ControlDef line(const char* name, int x1, int y1, int x2, int y2)
{
    return vx::line(QString::fromLatin1(name), x1, y1, x2, y2);
}

vx::ControlDef rule(const char* name, int l, int t)
{
    return vx::separator(QString::fromLatin1(name), l, t, 540, 3);
}

} // namespace examples
