/*
 * Checks the platform's drawing layer. Layout font names resolve to installed families at a pixel
 * size, and RecordingGraphics measures and wraps text in the font it draws. Pictures load from the
 * resources folder by their content and stay cached once loaded. Page setups survive a round trip
 * through their text form, and printed pages reach a PDF. Several tests first set fields of
 * test::ts(), the shared test services, such as the resources folder, print mode or PDF path,
 * before calling the code they check.
 */
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/pictures.h"
#include "platform/printing.h"
#include "tests/support/testservices.h"
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vx;

TEST(Fonts, LayoutNamesMapToInstalledFamilies)
{
    // Three layout names fall back to the one family Liberation Sans; each family must be
    // installed where the test runs.
    struct { const char* name; const char* family; } cases[] = {
        {"Helvetica", "Liberation Sans"}, {"Arial", "Liberation Sans"}, {"System", "Liberation Sans"},
        {"Times", "Liberation Serif"}, {"Geneva", "DejaVu Sans"},
    };
    for (auto& c : cases) {
        const QFont f = makeFont(QString::fromUtf8(c.name), 12);
        EXPECT_EQ(QFontInfo(f).family(), QString::fromUtf8(c.family)) << c.name;
        // makeFont sets a pixel size, so size 12 stays 12 pixels whatever the screen's resolution.
        EXPECT_EQ(f.pixelSize(), 12);
    }
}

TEST(Fonts, GraphicsMeasuresTheFontItDraws)
{
    RecordingGraphics g;
    g.TextFont = QStringLiteral("Helvetica");
    g.TextSize = 16;
    g.Bold = true;
    const QString s = QStringLiteral("x  + 5x – 6");
    // The width must equal the QFontMetricsF advance of the bold font, so the Bold flag reaches
    // the font being measured; the string holds an en dash, not a hyphen.
    EXPECT_DOUBLE_EQ(g.StringWidth(s), QFontMetricsF(makeFont(QStringLiteral("Helvetica"), 16, true)).horizontalAdvance(s));
    // Blanks are measured at full width, fractionally.
    EXPECT_GT(g.StringWidth(QStringLiteral("x  ")), g.StringWidth(QStringLiteral("x ")));
}

TEST(Graphics, WrapsAtBlanksWithinTheWidth)
{
    // At width 45, "aaa bbb" is 7 characters, 42 wide, and fits; adding " ccc" would make 66, so
    // "ccc" goes to a second line drawn below y 20.
    RecordingGraphics g(0.5); // every character 6 wide at size 12
    g.TextSize = 12;
    g.DrawString(QStringLiteral("aaa bbb ccc"), 10, 20, 45);
    auto t = g.texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, QStringLiteral("aaa bbb"));
    EXPECT_EQ(t[1].text, QStringLiteral("ccc"));
    EXPECT_EQ(t[0].y, 20);
    EXPECT_GT(t[1].y, 20);
}

TEST(Pictures, CachedOnceLoadedAndRetriedWhenMissing)
{
    QTemporaryDir dir;
    test::ts().resources = dir.path();
    // The first request, before the file exists, gives null, and that miss is not kept, since the
    // same name loads once the file is written.
    EXPECT_EQ(Picture(QStringLiteral("Star.pict")), nullptr);
    QImage img(4, 4, QImage::Format_ARGB32);
    img.fill(Qt::red);
    // PNG data under a name without that extension: the content decides.
    ASSERT_TRUE(img.save(dir.filePath(QStringLiteral("Star.pict")), "PNG"));
    const QImage* p = Picture(QStringLiteral("Star.pict"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->size(), QSize(4, 4));
    QFile::remove(dir.filePath(QStringLiteral("Star.pict")));
    // After the file is deleted the same pointer comes back, so a loaded picture is held by name
    // and its file is not read again.
    EXPECT_EQ(Picture(QStringLiteral("Star.pict")), p); // cached
}

TEST(Printing, PageSetupTextRoundTrips)
{
    // A Letter landscape page with 20 and 30 point margins must keep its orientation, size and
    // margins, in points, through pageSetupText and pageLayoutFrom.
    QPageLayout l(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(20, 30, 20, 30), QPageLayout::Point);
    const QPageLayout back = pageLayoutFrom(pageSetupText(l));
    EXPECT_EQ(back.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(back.pageSize().size(QPageSize::Point), l.pageSize().size(QPageSize::Point));
    EXPECT_EQ(back.margins(QPageLayout::Point), l.margins(QPageLayout::Point));
}

TEST(Printing, APrintedPageReachesThePdf)
{
    QTemporaryDir dir;
    auto& s = test::ts();
    s.printMode = test::TestServices::PrintMode::Pdf;
    s.pdfPath = dir.filePath(QStringLiteral("out.pdf"));
    {
        auto job = s.printDialog(QString());
        ASSERT_TRUE(job);
        Graphics& g = job->graphics();
        g.TextFont = QStringLiteral("Times");
        g.TextSize = 12;
        g.DrawString(QStringLiteral("Name: Ada"), 40, 40);
        g.NextPage();
        g.DrawString(QStringLiteral("Result: 5 out of 6"), 40, 40);
        job->finish();
    }
    QProcess p;
    // pdftotext writes the PDF's text to standard output ("-") and ends each page with a form
    // feed, so two form feeds mean two pages.
    p.start(QStringLiteral("pdftotext"), {s.pdfPath, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(10000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("Name: Ada"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Result: 5 out of 6")));
    EXPECT_EQ(out.count(QLatin1Char('\f')), 2); // two pages
}

TEST(Graphics, BlanksAtTheEndOfALineNeverMakeItWrap)
{
    // "aaa bbb " is 48 wide, over the limit of 45, yet stays one line; only blanks followed by
    // more text can cause a break.
    RecordingGraphics g(0.5); // every character 6 wide at size 12: "aaa bbb" is 42, with a blank 48
    g.TextSize = 12;
    const struct {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"aaa bbb ", {"aaa bbb "}},
        {"aaa bbb    ", {"aaa bbb    "}},
        {"aaa bbb \rccc", {"aaa bbb ", "ccc"}},
        {"aaa bbb   ccc", {"aaa bbb", "ccc"}}, // where it wraps, the blanks are the break
        {"  aa  b ccc", {"  aa  b", "ccc"}},   // blanks in front and between kept
        {"      ", {"      "}},
        {"", {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(g.wrapLines(QString::fromUtf8(c.text), 45), c.lines) << c.text;
}
