#pragma once
// What a recorded print run drew: each text with its place, font and page.
#include "engine/module1.h"
#include "tests/support/testservices.h"
#include <vector>

namespace vx::test {

// A printed text with the page it stands on.
struct Printed {
    QString text;
    double x = 0, y = 0;
    int page = 1;
    QString font;
    double size = 0;
    bool bold = false, italic = false;
    QColor colour;
};

inline std::vector<Printed> printedTexts()
{
    std::vector<Printed> out;
    int page = 1;
    for (const auto& op : ts().printedOps) {
        if (op.kind == RecordingGraphics::Op::Page) ++page;
        if (op.kind != RecordingGraphics::Op::Text) continue;
        out.push_back({op.text, op.x, op.y, page, op.font, op.size, op.bold, op.italic, op.colour});
    }
    return out;
}

// The nth text that reads exactly text, or null.
inline const Printed* find(const std::vector<Printed>& texts, const QString& text, int nth = 0)
{
    for (const Printed& t : texts)
        if (t.text == text && nth-- == 0) return &t;
    return nullptr;
}

// Marks as the tables write them: T tick, X cross, blank none.
inline QString mark(char c)
{
    return c == 'T' ? Module1.Tik : c == 'X' ? Module1.Cros : QString();
}

// One sum of a finished run, as the answer check leaves it.
struct Sum {
    QString eq = QStringLiteral("x   + 5x + 6 = 0"); // 16 characters
    QString dp1 = QStringLiteral("x");
    QString an1 = QStringLiteral("-2"), an2 = QStringLiteral("-3");
    QString y1a = QStringLiteral("-2"), y2a = QStringLiteral("-3");
    char r1 = 'T', r2 = 'T';
    QString indicator;
};

// Question k becomes s.
inline void setSum(int k, const Sum& s)
{
    Module1.QN[k] = k;
    Module1.V[k] = QStringLiteral("x");
    Module1.Eq[k] = s.eq;
    Module1.dp1str[k] = s.dp1;
    Module1.An1[k] = s.an1;
    Module1.An2[k] = s.an2;
    Module1.Y1a[k] = s.y1a;
    Module1.Y2a[k] = s.y2a;
    Module1.r1[k] = mark(s.r1);
    Module1.r2[k] = mark(s.r2);
    Module1.Indicator[k] = s.indicator;
}

} // namespace vx::test
