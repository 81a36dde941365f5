/*
 * Builds the one-player practice window and runs its opening and set-up row. createWindow makes
 * sure the shared menu bar exists and lays out every control from one table, which stores each
 * control in its member and attaches its handlers. It then hooks opening, activation and the close
 * veto. Opening records in Module1 the decimal separator and the tick, the cross and their font.
 * The set-up row keeps Practise Now and 2 Players enabled only while the name starts with a letter
 * and Module1.Level holds a chosen type, never 2 Players for Sums By User. Hovering a type
 * emboldens its label, and leaving restores the chosen one.
 */
#include "app/window1.h"
#include "app/menu.h"
#include "app/pictures.h"
#include "info/infobox.h"
#include "engine/module1.h"
#include "platform/numtext.h"
#include "platform/services.h"
#include "practice/drill.h"
#include "practice/normalisers.h"
#include <QDate>

namespace {

// pictureFile keeps the names as Latin-1 C strings; the window definition and the wells take
// QStrings.
QString pic(const char* file) { return QString::fromLatin1(file); }

} // namespace

void Window1::createWindow()
{
    using namespace vx;
    Menu::instance(); // the shared bar exists before the window takes it

    WindowDef def{QStringLiteral("Vantorix"), 733, 550, Frame::Document};
    def.backdrop = pic(pictureFile::VXBack5);
    def.menuBar = true;
    // Shown as soon as it is built, so the bare reference in _MakeDefaultView is enough to bring
    // the window up at start-up.
    def.visible = true;

    // Two font families reused by many rows of the table below.
    const QString helv = QStringLiteral("Helvetica");
    const QString sys = QStringLiteral("System");
    // Each row makes one control by name and position. Rows with .into store the control's pointer
    // in the matching member; rows without it, such as the Class and Date captions, are reachable
    // only by name. The six award wells share the name ImageWell1 and take indexes 1 to 6 by .at,
    // leaving slot 0 of the array empty. The answer, equation and keyed-sum controls start hidden,
    // and Practise Now, 2 Players and Guide Me start disabled. The answer fields filter keys
    // through refusedAnswerKey, and the coefficient fields share one filter and one normaliser,
    // told apart by keyed::Coefficient.
    build(def, {
        canvas("Canvas1", 264, 317, 252, 22).into(Canvas1).onPaint([this](vx::Graphics& g) { Canvas1_Paint(g); }),
        text("StaticText6", 73, 91, 95, 15, "SELECT TYPE:").withFont("Chicago", 12).colour(255, 254, 38).into(StaticText6),
        text("StaticText7", 85, 113, 90, 15, "Easy").withFont(helv, 12).colour(255, 255, 255).into(StaticText7),
        text("StaticText8", 85, 136, 90, 15, "Average").withFont(helv, 12).colour(255, 255, 255).into(StaticText8),
        text("StaticText9", 85, 160, 90, 15, "Challenging").withFont(helv, 12).colour(255, 255, 255).into(StaticText9),
        text("StaticText10", 85, 184, 90, 15, "By Formula").withFont(helv, 12).colour(255, 255, 255).into(StaticText10),
        button("ContinueButton", 600, 400, 76, 20, "Continue").hidden().into(ContinueButton).onAction([this] { ContinueButton_Action(); }),
        radio("RadioButton1", 57, 110, 18, 18).accessibleName("Easy").into(RadioButton1)
            .onAction([this] { chooseType(1); }).onMouseEnter([this] { hoverType(1); }).onMouseExit([this] { leaveType(1); }),
        radio("RadioButton2", 57, 134, 18, 18).accessibleName("Average").into(RadioButton2)
            .onAction([this] { chooseType(2); }).onMouseEnter([this] { hoverType(2); }).onMouseExit([this] { leaveType(2); }),
        radio("RadioButton3", 57, 158, 18, 18).accessibleName("Challenging").into(RadioButton3)
            .onAction([this] { chooseType(3); }).onMouseEnter([this] { hoverType(3); }).onMouseExit([this] { leaveType(3); }),
        radio("RadioButton4", 57, 182, 18, 18).accessibleName("By Formula").into(RadioButton4)
            .onAction([this] { chooseType(4); }).onMouseEnter([this] { hoverType(4); }).onMouseExit([this] { leaveType(4); }),
        button("OKButton", 601, 400, 76, 20, "OK").isDefault().hidden().into(OKButton).onAction([this] { OKButton_Action(); }),
        field("NameField", 214, 162, 380, 22).limit(40).colour(0, 0, 0).back(255, 255, 255).into(NameField).onTextChange([this] { NameField_TextChange(); }),
        field("ClassField", 325, 226, 120, 23).limit(12).colour(0, 0, 0).back(255, 255, 255).into(ClassField),
        field("DateField", 210, 226, 92, 22).limit(11).colour(0, 0, 0).back(255, 255, 255).into(DateField).onOpen([this] { DateField_Open(); }),
        field("Answer1", 265, 400, 106, 22).withFont(helv, 15).bold().limit(12).colour(0, 0, 0).back(255, 255, 255).hidden().disabled()
            .into(Answer1).onGotFocus([this] { drill::repaintWindow(*this); }).onKeyDown(refusedAnswerKey),
        field("Answer2", 407, 400, 106, 22).withFont(helv, 15).bold().limit(12).colour(0, 0, 0).back(255, 255, 255).hidden().disabled()
            .into(Answer2).onGotFocus([this] { drill::repaintWindow(*this); }).onKeyDown(refusedAnswerKey),
        imageWell("ImageWell1", 208, 477, 32, 32, pic(pictureFile::colour1)).at(1).into(ImageWell1[1]),
        imageWell("ImageWell1", 265, 477, 32, 32, pic(pictureFile::colour2)).at(2).into(ImageWell1[2]),
        imageWell("ImageWell1", 322, 477, 32, 32, pic(pictureFile::colour3)).at(3).into(ImageWell1[3]),
        imageWell("ImageWell1", 378, 477, 32, 32, pic(pictureFile::colour4)).at(4).into(ImageWell1[4]),
        imageWell("ImageWell1", 435, 477, 32, 32, pic(pictureFile::colour5)).at(5).into(ImageWell1[5]),
        imageWell("ImageWell1", 492, 477, 32, 32, pic(pictureFile::colour6)).at(6).into(ImageWell1[6]),
        button("HelpButton", 601, 497, 76, 20, QString()).into(HelpButton).onAction([this] { HelpButton_Action(); }), // captioned on opening
        text("ScoreText", 612, 113, 45, 24, QString()).withFont(sys, 20).rightAligned().multiline().into(ScoreText),
        timer("Timer1", 2, 1000).into(Timer1).onAction([this] { Timer1_Action(); }),
        text("TimerText", 611, 311, 60, 16, QString()).withFont(sys, 16).centred().into(TimerText),
        text("RorWStaticText", 42, 439, 650, 23, QString()).withFont(helv, 14).bold().centred().multiline().into(RorWStaticText),
        button("QuitButton", 596, 52, 76, 20, "Quit").hidden().into(QuitButton).onAction([this] { QuitButton_Action(); }),
        button("PrintButton", 588, 226, 100, 20, "Print  Report").hidden().into(PrintButton).onAction([this] { PrintButton_Action(); })
            .onMouseEnter([this] { PrintButton_MouseEnter(); }).onMouseExit([this] { PrintButton_MouseExit(); }),
        button("InfoButton", 46, 52, 76, 20, "Info").into(InfoButton).onAction([] { InfoBox::instance()->Show(); }),
        button("StartButton", 586, 224, 98, 20, "Practise Now").isDefault().disabled().into(StartButton).onAction([this] { StartButton_Action(); })
            .onMouseEnter([this] { StartButton_MouseEnter(); }).onMouseExit([this] { showHintBox(false); }),
        text("StaticText4", 263, 299, 95, 19, "Solve").withFont(helv, 14).bold().multiline().hidden().into(StaticText4),
        rectangle("Rectangle1", 39, 56, 54, 55).fill(255, 255, 255).border(246, 63, 27, 3).hidden().into(Rectangle1),
        text("StaticText1", 40, 60, 53, 46, "Click a\rButton\rBelow").multiline().centred().colour(246, 63, 27).inside("Rectangle1").hidden().into(StaticText1),
        text("StaticText5", 214, 133, 258, 18, "Please type in your name:").withFont(sys, 14).colour(255, 254, 38).into(StaticText5),
        rectangle("Rectangle3", 209, 316, 37, 26).fill(209, 255, 191).border(0, 0, 0, 1).into(Rectangle3),
        text("EquationNumber", 214, 320, 32, 20, QString()).withFont(helv, 15).bold().inside("Rectangle3").into(EquationNumber),
        text("StaticText11", 269, 361, 332, 40, "If an answer exceeds 2 decimal places,\rgive the answer correct to 2 decimal places.").multiline().hidden().into(StaticText11),
        text("StaticText35", 325, 204, 128, 22, "Class: (Optional)").withFont(sys, 14).colour(255, 254, 35),
        text("StaticText13", 212, 204, 59, 22, "Date:").withFont(sys, 14).colour(255, 254, 35),
        text("StaticText12", 580, 86, 109, 22, "Scoreboard").withFont(helv, 14).bold().centred().colour(255, 204, 102),
        text("StaticText14", 583, 283, 109, 22, "Timer").withFont(helv, 14).centred().colour(255, 204, 102),
        text("StaticText15", 47, 316, 155, 24, "Equation Number:").withFont(sys, 14).bold().rightAligned().colour(255, 204, 102).hidden().into(StaticText15),
        text("StaticText16", 81, 399, 179, 24, "Your answer:  x =").withFont(sys, 14).bold().rightAligned().colour(255, 254, 35).hidden().into(StaticText16),
        text("StaticText17", 38, 480, 155, 24, "Awards:").withFont(sys, 14).bold().rightAligned().colour(255, 204, 102),
        radio("RadioButton5", 57, 218, 18, 18).accessibleName("Sums By User").into(RadioButton5)
            .onAction([this] { chooseType(5); }).onMouseEnter([this] { hoverType(5); }).onMouseExit([this] { leaveType(5); }),
        text("StaticText18", 85, 221, 90, 15, "Sums By User").withFont(helv, 12).colour(255, 255, 255).into(StaticText18),
        popup("PopupMenu1", 44, 282, 134, 20, {}).items({"Any Method", "By Factors Only", "By Formula Only"}, 0).helpTag("Click to select the method(s).")
            .into(PopupMenu1).onChange([this] { PopupMenu1_Change(); }),
        field("EditField5", 263, 318, 50, 22).withFont(helv, 16).bold().limit(5).rightAligned().colour(0, 0, 0).back(209, 255, 191).hidden().into(EditField5)
            .onLostFocus([this] { drill::repaintWindow(*this); })
            .onTextChange([this] { normaliseCoefficient(EditField5, keyed::Coefficient::A); })
            .onKeyDown([this](const QString& k) { return coefficientKeyDown(EditField5, keyed::Coefficient::A, k); }),
        field("EditField2", 312, 318, 19, 22, "x").withFont(helv, 16).bold().limit(1).colour(0, 0, 0).back(209, 255, 191).hidden()
            .into(EditField2).onGotFocus([this] { EditField2_GotFocus(); }).onLostFocus([this] { EditField2_LostFocus(); })
            .onTextChange([this] { EditField2_TextChange(); }).onKeyDown([this](const QString& k) { return EditField2_KeyDown(k); }),
        field("EditField6", 345, 318, 60, 22, "+").withFont(helv, 16).bold().limit(7).rightAligned().colour(0, 0, 0).back(209, 255, 191).hidden().into(EditField6)
            .onGotFocus([this] { EditField6_GotFocus(); }).onLostFocus([this] { EditField6_LostFocus(); })
            .onTextChange([this] { normaliseCoefficient(EditField6, keyed::Coefficient::B); })
            .onKeyDown([this](const QString& k) { return coefficientKeyDown(EditField6, keyed::Coefficient::B, k); }),
        field("EditField1", 420, 318, 60, 22, "+").withFont(helv, 16).bold().limit(7).centred().colour(0, 0, 0).back(209, 255, 191).hidden().into(EditField1)
            .onGotFocus([this] { EditField1_GotFocus(); }).onLostFocus([this] { EditField1_LostFocus(); })
            .onTextChange([this] { normaliseCoefficient(EditField1, keyed::Coefficient::C); })
            .onKeyDown([this](const QString& k) { return coefficientKeyDown(EditField1, keyed::Coefficient::C, k); }),
        text("StaticText22", 407, 318, 16, 22, "x").withFont(helv, 16).bold().hidden().into(StaticText22),
        text("StaticText23", 332, 316, 12, 22, "2").withFont(helv, 12).bold().hidden().into(StaticText23),
        text("StaticText21", 485, 318, 40, 22, "= 0").withFont(helv, 16).bold().hidden().into(StaticText21),
        button("EqButton", 600, 399, 76, 20, "OK").isDefault().hidden().into(EqButton).onAction([this] { EqButton_Action(); }),
        button("GuideButton", 601, 466, 76, 20, "Guide Me").disabled().into(GuideButton).onAction([this] { GuideButton_Action(); }),
        text("StaticText24", 266, 347, 255, 17, "Note: If there is no middle term, key in as 0x.").withFont(helv, 12).colour(230, 230, 230).hidden().into(StaticText24),
        text("StaticText19", 367, 399, 29, 24, "or").withFont(sys, 14).bold().rightAligned().colour(255, 254, 35).hidden().into(StaticText19),
        button("PushButton1", 486, 224, 89, 20, "2 Players").disabled().into(PushButton1).onAction([this] { PushButton1_Action(); })
            .onMouseEnter([this] { PushButton1_MouseEnter(); }).onMouseExit([this] { showHintBox(false); }),
    });

    onOpen = [this] { Event_Open(); };
    // Each one brings a single full repaint at the next paint of the equation.
    onActivate = [] { Module1.RFresh = 1; };
    onDeactivate = [] { Module1.RFresh = 1; };
    // Event_CancelClose learns whether the whole application is quitting, and its result decides
    // whether this close goes ahead.
    onCancelClose = [this](bool quitting) { return Event_CancelClose(quitting); };
}

// ---- Opening ----

void Window1::Event_Open()
{
    // The separator the number formatter writes: "8." under a decimal point, "8," under a comma.
    const QString eight = vx::Format(8, QStringLiteral("-#.#"));
    // Only the final character is kept, so DecPt holds the bare separator.
    Module1.DecPt = eight.right(1);

    // Tick and cross: the symbol font that stands last in the font list, if any.
    const QStringList fonts = vx::services().fontFamilies();
    bool found = false;
    // Searched from the end and stopped at the first match, so the family standing last in the
    // list wins when both are installed.
    for (qsizetype i = fonts.size() - 1; i >= 0 && !found; --i) {
        if (vx::TextEq(fonts[i], QStringLiteral("Zapf Dingbats")) || vx::TextEq(fonts[i], QStringLiteral("Monotype Sorts"))) {
            Module1.Fon = fonts[i];
            Module1.Tik = QString(QChar(0x2713));
            Module1.Cros = QString(QChar(0x2717));
            found = true;
        }
    }
    // With neither symbol font, the Geneva family is used, with a different tick character and the
    // capital X as the cross.
    if (!found) {
        Module1.Fon = QStringLiteral("Geneva");
        Module1.Tik = QString(QChar(0x221A));
        Module1.Cros = QStringLiteral("X");
    }

    // The caption also acts as state: Event_EnableMenuItems enables Teach only while it reads
    // "Vuror Iz" and the window is visible, and enables Help only while it reads "Help Me".
    HelpButton->setCaption(QStringLiteral("Vuror Iz"));
    RorWStaticText->setTextColor(QColor(255, 255, 255));
    RorWStaticText->setText(QStringLiteral("To begin, enter your name or click a button for more info."));
}

// ---- Set-up row ----

void Window1::DateField_Open()
{
    // Module1.da takes the date from the services once, when the field opens; the field shows only
    // the short text, and editing it later does not change da here.
    Module1.da = vx::services().today();
    DateField->setText(vx::services().shortDate());
}

void Window1::NameField_TextChange()
{
    // Both buttons are turned off first and back on only when the conditions below allow, so no
    // earlier state survives a change of name.
    StartButton->setEnabled(false);
    PushButton1->setEnabled(false);
    const QString name = NameField->text();
    // Only the first character is tested; an empty name gives 0, which fails the letter test.
    const ushort first = name.isEmpty() ? 0 : name[0].unicode();
    // ASCII letters only: "Ann" keeps the text, while "7B", " Ann" or an accented first letter
    // clears the field.
    const bool letter = (first >= 65 && first <= 90) || (first >= 97 && first <= 122);
    if (letter) {
        StartButton->setEnabled(true);
        // Two players are not offered with Sums By User, level 5.
        if (Module1.Level != 5) PushButton1->setEnabled(true);
    } else {
        // Not corrected but removed; emptying an empty field raises no further change.
        NameField->setText(QString());
    }
    // Level 0 means no type has been chosen yet, and it overrides the name: typing "Ann" first
    // leaves both buttons off, and hovering Practise Now then shows the hint box.
    if (Module1.Level == 0) {
        StartButton->setEnabled(false);
        PushButton1->setEnabled(false);
    }
}

// Slot 0 is null so a level code indexes the array directly; level 0 yields null, and .at throws
// std::out_of_range for codes outside 0 to 5.
vx::RadioButton* Window1::typeRadio(int level) const
{
    const std::array<vx::RadioButton*, 6> r{nullptr, RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5};
    return r.at(level);
}

// Laid out like typeRadio, so label k belongs to radio k.
vx::StaticText* Window1::typeLabel(int level) const
{
    const std::array<vx::StaticText*, 6> l{nullptr, StaticText7, StaticText8, StaticText9, StaticText10, StaticText18};
    return l.at(level);
}

void Window1::boldOnly(int level)
{
    // A level outside 1 to 5, such as 0, leaves all five labels plain, since no k equals it.
    for (int k = 1; k <= 5; ++k) typeLabel(k)->setBold(k == level);
}

void Window1::chooseType(int level)
{
    // Does nothing unless this radio is now set, so the level follows the set radio only.
    if (!typeRadio(level)->value()) return;
    Module1.Level = level;
    // "By Formula" goes with "By Formula Only" and locks the method.
    PopupMenu1->setListIndex(level == 4 ? 2 : 0);
    PopupMenu1->setEnabled(level != 4);
    boldOnly(level);
    // After any choice, the name field is enabled and takes the focus, ready for the name.
    NameField->setEnabled(true);
    NameField->setFocus();
    // Unlike NameField_TextChange, this only asks for a non-empty name; that handler clears any
    // name not starting with a letter, so the two agree.
    if (!NameField->text().isEmpty()) {
        StartButton->setEnabled(true);
        if (level != 5) PushButton1->setEnabled(true);
    }
    // Choosing Sums By User after another type also turns off a 2 Players button enabled by that
    // earlier choice.
    if (level == 5) PushButton1->setEnabled(false);
}

void Window1::hoverType(int level)
{
    // Disabled radios give no hover feedback.
    if (typeRadio(level)->enabled()) boldOnly(level);
}

void Window1::leaveType(int level)
{
    if (!typeRadio(level)->enabled()) return;
    // All labels go plain, then the label of the first set radio from 1 to 5 turns bold again;
    // with none set, all stay plain.
    boldOnly(0);
    for (int k = 1; k <= 5; ++k) {
        if (typeRadio(k)->value()) {
            typeLabel(k)->setBold(true);
            break;
        }
    }
}

// The box and its text appear and vanish together.
void Window1::showHintBox(bool shown)
{
    Rectangle1->setVisible(shown);
    StaticText1->setVisible(shown);
}

// The hint box explains a start button that is disabled only for want of a type.
void Window1::StartButton_MouseEnter()
{
    if (!StartButton->enabled() && !NameField->text().isEmpty()) showHintBox(true);
}

void Window1::PushButton1_MouseEnter()
{
    // 2 Players is also off for Sums By User, so Level 0 is tested to show the hint only when the
    // type is missing.
    if (!PushButton1->enabled() && !NameField->text().isEmpty() && Module1.Level == 0) showHintBox(true);
}
