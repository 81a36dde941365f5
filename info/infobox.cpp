/*
 * Builds the information window from a fixed page of labels. While it is open it disables the
 * practice window's Help and Info buttons. Event_Open records which practice window exists and the
 * two buttons' states before disabling them. Event_Close gives those states back only if that same
 * window still exists. The OK button and any mouse-down on the window close it.
 */
#include "info/infobox.h"
#include "app/window1.h"

namespace {

// Regular 12 pt Helvetica, unlike the bold labels of the guide windows.
vx::ControlDef label(const QString& name, int l, int t, int w, int h, const QString& s)
{
    return vx::text(name, l, t, w, h, s).withFont(QStringLiteral("Helvetica"), 12).multiline();
}

// Joins the lines with a carriage return, the line break these labels use.
QString lines(const QStringList& l) { return l.join(QChar(13)); }

} // namespace

void InfoBox::createWindow()
{
    using namespace vx;
    WindowDef def{QStringLiteral("Vantorix - Info"), 650, 488, Frame::MovableModal};
    def.placement = Placement::CenterParentScreen;
    def.backColor = QColor(0xC0, 0xFC, 0x8C);
    def.closeBox = false;

    // The raised "2"s sit over the blanks left after "x" in the type lines. StaticText15 is placed
    // inside StaticText2, while StaticText16 and StaticText17 sit a few pixels above the lines of
    // StaticText4 and StaticText5.
    build(def, {
        button(QStringLiteral("AboutOKButton"), 574, 455, 60, 20, QStringLiteral("OK")).isDefault().isCancel().into(AboutOKButton)
            .onAction([this] { AboutOKButton_Action(); }),
        label(QStringLiteral("StaticText7"), 32, 442, 530, 18,
              QStringLiteral("To save a copy, click \"Print Report\", then select \"Save as PDF...\".")),
        label(QStringLiteral("StaticText1"), 32, 33, 586, 48,
              QStringLiteral("This program facilitates the teaching and learning of quadratic equations. It provides "
                             "practice in the solving of quadratic equations by factorisation and by formula. It can "
                             "also help the user do his homework if he keys in the sums.")),
        label(QStringLiteral("StaticText2"), 32, 77, 580, 35,
              lines({QStringLiteral("TYPE OF EQUATIONS:"),
                     QStringLiteral("Easy                - Limited to equations with coefficients of x   = 1. "
                                    "(Solution by factorisation or formula.)")})),
        raised(QStringLiteral("StaticText15"), 337, 85, QStringLiteral("2"), 7, 14).inside(QStringLiteral("StaticText2")),
        label(QStringLiteral("StaticText4"), 32, 106, 570, 26,
              QStringLiteral("Average           - Coefficients of x   = 1, 2 or 3. (Solution by factorisation or "
                             "formula.)")),
        label(QStringLiteral("StaticText5"), 32, 123, 570, 36,
              lines({QStringLiteral("Challenging     - Coefficients of x   from 3 to 7. (Solution by factorisation "
                                    "or formula.)"),
                     QStringLiteral("                          (For sums with the difference of two squares, the "
                                    "coefficient might be higher.)")})),
        label(QStringLiteral("StaticText6"), 32, 153, 570, 23,
              QStringLiteral("By Formula      - Solution by formula or by \"completing the squares\".")),
        label(QStringLiteral("StaticText8"), 32, 199, 570, 36,
              lines({QStringLiteral("TUTORIAL:"),
                     QStringLiteral("To learn the various methods, click on the \"Vuror Iz\" button before you click "
                                    "\"Practice Now\".")})),
        label(QStringLiteral("StaticText9"), 32, 225, 564, 21,
              QStringLiteral("Select the method you wish to learn. The default is Any Method for which both methods "
                             "will be included."))
            .textSize(11).colour(0x18, 0x22, 0xCD),
        label(QStringLiteral("StaticText10"), 32, 286, 570, 36,
              lines({QStringLiteral("SMART HELP:"),
                     QStringLiteral("Click the \"Help Me\" button if you need help to solve the equation presented.")})),
        label(QStringLiteral("StaticText11"), 32, 170, 586, 36,
              lines({QStringLiteral("Sums By User - Allows the user to key in his own equations. Any letter (except "
                                    "a, b and c) may be used as the "),
                     QStringLiteral("                          variable.")})),
        label(QStringLiteral("StaticText12"), 32, 321, 570, 84,
              lines({QStringLiteral("SCORE:"),
                     QStringLiteral("Correct answers:                   10 marks (9 marks if you used Help.)"),
                     QStringLiteral("Correct answers (with guide): 5 marks (4 marks if you used Help.)"),
                     QStringLiteral("Part correct:                            5 marks (4 marks if you used help.)"),
                     QStringLiteral("Part correct (with Guide):        3 marks (2 marks if you used Help.)"),
                     QStringLiteral("Wrong answer:    0")})),
        label(QStringLiteral("StaticText13"), 32, 404, 570, 34,
              lines({QStringLiteral("After practising, click \"Print Report\" to print a copy of the report."),
                     QStringLiteral("(Make sure the printer is on before doing this.) You can also print from the "
                                    "File Menu.")})),
        text(QStringLiteral("StaticText14"), 224, 2, 197, 28, QStringLiteral("Vantorix"))
            .withFont(QStringLiteral("System"), 16).centred().colour(0x18, 0x22, 0xCD),
        raised(QStringLiteral("StaticText16"), 206, 102, QStringLiteral("2"), 7, 14),
        label(QStringLiteral("StaticText18"), 32, 250, 586, 36,
              lines({QStringLiteral("SYSTEMATIC GUIDE:"),
                     QStringLiteral("To get step by step interactive guide for solving an equation, click the "
                                    "\"Guide Me\" button.")})),
        raised(QStringLiteral("StaticText17"), 205, 119, QStringLiteral("2"), 7, 14),
    });
    // The window's event handlers are attached only after the controls are built.
    onOpen = [this] { Event_Open(); };
    onClose = [this] { Event_Close(); };
    onMouseDown = [this](int x, int y) { return Event_MouseDown(x, y); };
}

void InfoBox::AboutOKButton_Action() { Close(); }

// A click anywhere on the window closes it.
bool InfoBox::Event_MouseDown(int, int)
{
    Close();
    // Returning false keeps no press, unlike the about box's links, which return true so that
    // their mouse-up arrives.
    return false;
}

void InfoBox::Event_Open()
{
    // Only the open practice window: reaching it must never build one.
    Window1* w = Window1::existing();
    // The pointer is recorded even when null. A practice window that opens later then never
    // matches at closing, and its buttons are left alone.
    practice_ = w;
    if (!w) return;
    // The states are read before the buttons are disabled; reading them afterwards would record
    // false and leave both buttons disabled after closing.
    helpWasEnabled_ = w->HelpButton->enabled();
    infoWasEnabled_ = w->InfoButton->enabled();
    w->HelpButton->setEnabled(false);
    w->InfoButton->setEnabled(false);
}

void InfoBox::Event_Close()
{
    // At quit the practice window may have gone first; its buttons went with it.
    Window1* w = Window1::existing();
    // The QPointer becomes null if the recorded window was destroyed. A practice window that is
    // not the one recorded therefore never matches, and its buttons are not touched.
    if (!w || w != practice_.data()) return;
    // Gives back the recorded states rather than enabling the buttons, so a Help button that was
    // disabled when the box opened stays disabled.
    w->HelpButton->setEnabled(helpWasEnabled_);
    w->InfoButton->setEnabled(infoWasEnabled_);
}
