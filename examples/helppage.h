#pragma once
// The frame every worked-example page shares: a fixed pale-yellow window, its
// Back, Close and Next buttons, the rule that offers Back and Next only before
// the first sum, and the page chain. Each page adds its content as one table.
#include "platform/window.h"
#include <initializer_list>
#include <vector>

class HelpPage : public vx::Window {
public:
    using vx::Window::Window;

    vx::PushButton* BackButton = nullptr;
    vx::PushButton* CButton = nullptr;
    vx::PushButton* NextButton = nullptr;   // none on the last page
    vx::StaticText* StaticText41 = nullptr; // the first heading

    void CButton_Action() { Close(); }
    void NextButton_Action();
    void BackButton_Action();
    void Event_Open();
    void StaticText41_Open();

protected:
    void createWindow() final;
    // The page's controls in creation order, the frame's buttons among them.
    virtual std::vector<vx::ControlDef> pageTable() = 0;

    // The frame's rows, which each page places in its own order.
    vx::ControlDef backButton();
    vx::ControlDef closeButton(int left = 443);
    vx::ControlDef nextButton();
    // The first heading, which the formula pages renumber as they open.
    vx::ControlDef firstHeading(int l, int t, const char* text, int w = 80);
    // The bar of a square root, a 1-pixel line. The row places it for the
    // layout's font; once the page is built it is laid over the radicand as
    // drawn: from where its "√" ends to where the number under it ends (a
    // radicand written in other labels keeps the row's end), one clear pixel
    // above the radicand's highest glyph.
    vx::ControlDef rootBar(const char* name, int x1, int y1, int x2, int y2);

private:
    void fitRootBars();
    std::vector<QString> rootBars_;
};

namespace examples {

inline const QColor kBlue(24, 34, 205);

// A page label: Helvetica 12, black, left-aligned; several lines are joined by
// carriage returns, every blank kept.
vx::ControlDef label(const char* name, int l, int t, int w, int h, std::initializer_list<const char*> lines);
// An example heading: a bold label, 80 x 16 unless the page says otherwise.
vx::ControlDef heading(const char* name, int l, int t, const char* text, int w = 80, int h = 16);
// A raised digit over the blanks a label leaves for it (vx::raised by a plain name).
vx::ControlDef raised(const char* name, int l, int t, const char* digits = "2", int w = 8, int h = 13);
// A 1-pixel black line: diagram strokes, root and fraction bars.
vx::ControlDef line(const char* name, int x1, int y1, int x2, int y2);
// The separator between two examples.
vx::ControlDef rule(const char* name, int l, int t);

} // namespace examples
