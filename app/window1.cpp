#include "app/window1.h"
#include "app/menu.h"
#include "app/pictures.h"
#include "info/infobox.h"
#include "engine/module1.h"
#include "platform/numtext.h"
#include "platform/services.h"
#include <QDate>

namespace {

QString pic(const char* file) { return QString::fromLatin1(file); }

} // namespace

void Window1::createWindow()
{
    using namespace vx;
    Menu::instance(); // the shared bar exists before the window takes it

    WindowDef def{QStringLiteral("Vantorix"), 733, 550, Frame::Document};
    def.backdrop = pic(pictureFile::VXBack5);
    def.menuBar = true;
    def.visible = true;

    const QString helv = QStringLiteral("Helvetica");
    const QString sys = QStringLiteral("System");
    build(def, {
        canvas("Canvas1", 264, 317, 252, 22),
        text("StaticText6", 73, 91, 95, 15, "SELECT TYPE:").withFont("Chicago", 12).colour(255, 254, 38),
        text("StaticText7", 85, 113, 90, 15, "Easy").withFont(helv, 12).colour(255, 255, 255),
        text("StaticText8", 85, 136, 90, 15, "Average").withFont(helv, 12).colour(255, 255, 255),
        text("StaticText9", 85, 160, 90, 15, "Challenging").withFont(helv, 12).colour(255, 255, 255),
        text("StaticText10", 85, 184, 90, 15, "By Formula").withFont(helv, 12).colour(255, 255, 255),
        button("ContinueButton", 600, 400, 76, 20, "Continue").hidden(),
        radio("RadioButton1", 57, 110, 18, 18).accessibleName("Easy"),
        radio("RadioButton2", 57, 134, 18, 18).accessibleName("Average"),
        radio("RadioButton3", 57, 158, 18, 18).accessibleName("Challenging"),
        radio("RadioButton4", 57, 182, 18, 18).accessibleName("By Formula"),
        button("OKButton", 601, 400, 76, 20, "OK").isDefault().hidden(),
        field("NameField", 214, 162, 380, 22).limit(40).colour(0, 0, 0).back(255, 255, 255),
        field("ClassField", 325, 226, 120, 23).limit(12).colour(0, 0, 0).back(255, 255, 255),
        field("DateField", 210, 226, 92, 22).limit(11).colour(0, 0, 0).back(255, 255, 255),
        field("Answer1", 265, 400, 106, 22).withFont(helv, 15).bold().limit(12).colour(0, 0, 0).back(255, 255, 255).hidden().disabled(),
        field("Answer2", 407, 400, 106, 22).withFont(helv, 15).bold().limit(12).colour(0, 0, 0).back(255, 255, 255).hidden().disabled(),
        imageWell("ImageWell1", 208, 477, 32, 32, pic(pictureFile::colour1)).at(1),
        imageWell("ImageWell1", 265, 477, 32, 32, pic(pictureFile::colour2)).at(2),
        imageWell("ImageWell1", 322, 477, 32, 32, pic(pictureFile::colour3)).at(3),
        imageWell("ImageWell1", 378, 477, 32, 32, pic(pictureFile::colour4)).at(4),
        imageWell("ImageWell1", 435, 477, 32, 32, pic(pictureFile::colour5)).at(5),
        imageWell("ImageWell1", 492, 477, 32, 32, pic(pictureFile::colour6)).at(6),
        button("HelpButton", 601, 497, 76, 20, QString()), // captioned on opening
        text("ScoreText", 612, 113, 45, 24, QString()).withFont(sys, 20).rightAligned().multiline(),
        timer("Timer1", 2, 1000),
        text("TimerText", 611, 311, 60, 16, QString()).withFont(sys, 16).centred(),
        text("RorWStaticText", 42, 439, 650, 23, QString()).withFont(helv, 14).bold().centred().multiline(),
        button("QuitButton", 596, 52, 76, 20, "Quit").hidden(),
        button("PrintButton", 588, 226, 100, 20, "Print  Report").hidden(),
        button("InfoButton", 46, 52, 76, 20, "Info"),
        button("StartButton", 586, 224, 98, 20, "Practise Now").isDefault().disabled(),
        text("StaticText4", 263, 299, 95, 19, "Solve").withFont(helv, 14).bold().multiline().hidden(),
        rectangle("Rectangle1", 39, 56, 54, 55).fill(255, 255, 255).border(246, 63, 27, 3).hidden(),
        text("StaticText1", 40, 60, 53, 46, "Click a\rButton\rBelow").multiline().centred().colour(246, 63, 27).inside("Rectangle1").hidden(),
        text("StaticText5", 214, 133, 258, 18, "Please type in your name:").withFont(sys, 14).colour(255, 254, 38),
        rectangle("Rectangle3", 209, 316, 37, 26).fill(209, 255, 191).border(0, 0, 0, 1),
        text("EquationNumber", 214, 320, 32, 20, QString()).withFont(helv, 15).bold().inside("Rectangle3"),
        text("StaticText11", 269, 361, 332, 40, "If an answer exceeds 2 decimal places,\rgive the answer correct to 2 decimal places.").multiline().hidden(),
        text("StaticText35", 325, 204, 128, 22, "Class: (Optional)").withFont(sys, 14).colour(255, 254, 35),
        text("StaticText13", 212, 204, 59, 22, "Date:").withFont(sys, 14).colour(255, 254, 35),
        text("StaticText12", 580, 86, 109, 22, "Scoreboard").withFont(helv, 14).bold().centred().colour(255, 204, 102),
        text("StaticText14", 583, 283, 109, 22, "Timer").withFont(helv, 14).centred().colour(255, 204, 102),
        text("StaticText15", 47, 316, 155, 24, "Equation Number:").withFont(sys, 14).bold().rightAligned().colour(255, 204, 102).hidden(),
        text("StaticText16", 81, 399, 179, 24, "Your answer:  x =").withFont(sys, 14).bold().rightAligned().colour(255, 254, 35).hidden(),
        text("StaticText17", 38, 480, 155, 24, "Awards:").withFont(sys, 14).bold().rightAligned().colour(255, 204, 102),
        radio("RadioButton5", 57, 218, 18, 18).accessibleName("Sums By User"),
        text("StaticText18", 85, 221, 90, 15, "Sums By User").withFont(helv, 12).colour(255, 255, 255),
        popup("PopupMenu1", 44, 282, 134, 20, {}).items({"Any Method", "By Factors Only", "By Formula Only"}, 0).helpTag("Click to select the method(s)."),
        field("EditField5", 263, 318, 50, 22).withFont(helv, 16).bold().limit(5).rightAligned().colour(0, 0, 0).back(209, 255, 191).hidden(),
        field("EditField2", 312, 318, 19, 22, "x").withFont(helv, 16).bold().limit(1).colour(0, 0, 0).back(209, 255, 191).hidden(),
        field("EditField6", 345, 318, 60, 22, "+").withFont(helv, 16).bold().limit(7).rightAligned().colour(0, 0, 0).back(209, 255, 191).hidden(),
        field("EditField1", 420, 318, 60, 22, "+").withFont(helv, 16).bold().limit(7).centred().colour(0, 0, 0).back(209, 255, 191).hidden(),
        text("StaticText22", 407, 318, 16, 22, "x").withFont(helv, 16).bold().hidden(),
        text("StaticText23", 332, 316, 12, 22, "2").withFont(helv, 12).bold().hidden(),
        text("StaticText21", 485, 318, 40, 22, "= 0").withFont(helv, 16).bold().hidden(),
        button("EqButton", 600, 399, 76, 20, "OK").isDefault().hidden(),
        button("GuideButton", 601, 466, 76, 20, "Guide Me").disabled(),
        text("StaticText24", 266, 347, 255, 17, "Note: If there is no middle term, key in as 0x.").withFont(helv, 12).colour(230, 230, 230).hidden(),
        text("StaticText19", 367, 399, 29, 24, "or").withFont(sys, 14).bold().rightAligned().colour(255, 254, 35).hidden(),
        button("PushButton1", 486, 224, 89, 20, "2 Players").disabled(),
    });

    bindControl(Canvas1, "Canvas1");
    bindControl(StaticText6, "StaticText6");
    bindControl(StaticText7, "StaticText7");
    bindControl(StaticText8, "StaticText8");
    bindControl(StaticText9, "StaticText9");
    bindControl(StaticText10, "StaticText10");
    bindControl(ContinueButton, "ContinueButton");
    bindControl(RadioButton1, "RadioButton1");
    bindControl(RadioButton2, "RadioButton2");
    bindControl(RadioButton3, "RadioButton3");
    bindControl(RadioButton4, "RadioButton4");
    bindControl(OKButton, "OKButton");
    bindControl(NameField, "NameField");
    bindControl(ClassField, "ClassField");
    bindControl(DateField, "DateField");
    bindControl(Answer1, "Answer1");
    bindControl(Answer2, "Answer2");
    for (int i = 1; i <= 6; ++i) bindControl(ImageWell1[i], "ImageWell1", i);
    bindControl(HelpButton, "HelpButton");
    bindControl(ScoreText, "ScoreText");
    bindControl(Timer1, "Timer1");
    bindControl(TimerText, "TimerText");
    bindControl(RorWStaticText, "RorWStaticText");
    bindControl(QuitButton, "QuitButton");
    bindControl(PrintButton, "PrintButton");
    bindControl(InfoButton, "InfoButton");
    bindControl(StartButton, "StartButton");
    bindControl(StaticText4, "StaticText4");
    bindControl(Rectangle1, "Rectangle1");
    bindControl(StaticText1, "StaticText1");
    bindControl(StaticText5, "StaticText5");
    bindControl(Rectangle3, "Rectangle3");
    bindControl(EquationNumber, "EquationNumber");
    bindControl(StaticText11, "StaticText11");
    bindControl(StaticText35, "StaticText35");
    bindControl(StaticText13, "StaticText13");
    bindControl(StaticText12, "StaticText12");
    bindControl(StaticText14, "StaticText14");
    bindControl(StaticText15, "StaticText15");
    bindControl(StaticText16, "StaticText16");
    bindControl(StaticText17, "StaticText17");
    bindControl(RadioButton5, "RadioButton5");
    bindControl(StaticText18, "StaticText18");
    bindControl(PopupMenu1, "PopupMenu1");
    bindControl(EditField5, "EditField5");
    bindControl(EditField2, "EditField2");
    bindControl(EditField6, "EditField6");
    bindControl(EditField1, "EditField1");
    bindControl(StaticText22, "StaticText22");
    bindControl(StaticText23, "StaticText23");
    bindControl(StaticText21, "StaticText21");
    bindControl(EqButton, "EqButton");
    bindControl(GuideButton, "GuideButton");
    bindControl(StaticText24, "StaticText24");
    bindControl(StaticText19, "StaticText19");
    bindControl(PushButton1, "PushButton1");

    bindEvents();
}

void Window1::bindEvents()
{
    Canvas1->Paint = [this](vx::Graphics& g) { Canvas1_Paint(g); };
    ContinueButton->Action = [this] { ContinueButton_Action(); };

    using Handler = void (Window1::*)();
    struct TypeHandlers { vx::RadioButton* radio; Handler action, enter, exit; };
    const TypeHandlers types[] = {
        {RadioButton1, &Window1::RadioButton1_Action, &Window1::RadioButton1_MouseEnter, &Window1::RadioButton1_MouseExit},
        {RadioButton2, &Window1::RadioButton2_Action, &Window1::RadioButton2_MouseEnter, &Window1::RadioButton2_MouseExit},
        {RadioButton3, &Window1::RadioButton3_Action, &Window1::RadioButton3_MouseEnter, &Window1::RadioButton3_MouseExit},
        {RadioButton4, &Window1::RadioButton4_Action, &Window1::RadioButton4_MouseEnter, &Window1::RadioButton4_MouseExit},
        {RadioButton5, &Window1::RadioButton5_Action, &Window1::RadioButton5_MouseEnter, &Window1::RadioButton5_MouseExit},
    };
    for (const TypeHandlers& t : types) {
        t.radio->Action = [this, h = t.action] { (this->*h)(); };
        t.radio->MouseEnter = [this, h = t.enter] { (this->*h)(); };
        t.radio->MouseExit = [this, h = t.exit] { (this->*h)(); };
    }

    OKButton->Action = [this] { OKButton_Action(); };
    NameField->TextChange = [this] { NameField_TextChange(); };
    DateField->Open = [this] { DateField_Open(); };
    Answer1->GotFocus = [this] { Answer1_GotFocus(); };
    Answer1->KeyDown = [this](const QString& k) { return Answer1_KeyDown(k); };
    Answer2->GotFocus = [this] { Answer2_GotFocus(); };
    Answer2->KeyDown = [this](const QString& k) { return Answer2_KeyDown(k); };
    HelpButton->Action = [this] { HelpButton_Action(); };
    Timer1->Action = [this] { Timer1_Action(); };
    QuitButton->Action = [this] { QuitButton_Action(); };
    PrintButton->MouseEnter = [this] { PrintButton_MouseEnter(); };
    PrintButton->MouseExit = [this] { PrintButton_MouseExit(); };
    PrintButton->Action = [this] { PrintButton_Action(); };
    InfoButton->Action = [this] { InfoButton_Action(); };
    StartButton->MouseEnter = [this] { StartButton_MouseEnter(); };
    StartButton->MouseExit = [this] { StartButton_MouseExit(); };
    StartButton->Action = [this] { StartButton_Action(); };
    PopupMenu1->Change = [this] { PopupMenu1_Change(); };

    EditField5->LostFocus = [this] { EditField5_LostFocus(); };
    EditField5->TextChange = [this] { EditField5_TextChange(); };
    EditField5->KeyDown = [this](const QString& k) { return EditField5_KeyDown(k); };
    EditField2->GotFocus = [this] { EditField2_GotFocus(); };
    EditField2->LostFocus = [this] { EditField2_LostFocus(); };
    EditField2->TextChange = [this] { EditField2_TextChange(); };
    EditField2->KeyDown = [this](const QString& k) { return EditField2_KeyDown(k); };
    EditField6->GotFocus = [this] { EditField6_GotFocus(); };
    EditField6->LostFocus = [this] { EditField6_LostFocus(); };
    EditField6->TextChange = [this] { EditField6_TextChange(); };
    EditField6->KeyDown = [this](const QString& k) { return EditField6_KeyDown(k); };
    EditField1->GotFocus = [this] { EditField1_GotFocus(); };
    EditField1->LostFocus = [this] { EditField1_LostFocus(); };
    EditField1->TextChange = [this] { EditField1_TextChange(); };
    EditField1->KeyDown = [this](const QString& k) { return EditField1_KeyDown(k); };
    EqButton->Action = [this] { EqButton_Action(); };
    GuideButton->Action = [this] { GuideButton_Action(); };
    PushButton1->MouseEnter = [this] { PushButton1_MouseEnter(); };
    PushButton1->MouseExit = [this] { PushButton1_MouseExit(); };
    PushButton1->Action = [this] { PushButton1_Action(); };

    onOpen = [this] { Event_Open(); };
    onActivate = [this] { Event_Activate(); };
    onDeactivate = [this] { Event_Deactivate(); };
    onCancelClose = [this](bool quitting) { return Event_CancelClose(quitting); };
}

// ---- Opening ----

void Window1::Event_Open()
{
    // The separator the number formatter writes: "8." under a decimal point, "8," under a comma.
    const QString eight = vx::Format(8, QStringLiteral("-#.#"));
    Module1.DecPt = eight.right(1);

    // Tick and cross: the symbol font that stands last in the font list, if any.
    const QStringList fonts = vx::services().fontFamilies();
    bool found = false;
    for (qsizetype i = fonts.size() - 1; i >= 0 && !found; --i) {
        if (vx::TextEq(fonts[i], QStringLiteral("Zapf Dingbats")) || vx::TextEq(fonts[i], QStringLiteral("Monotype Sorts"))) {
            Module1.Fon = fonts[i];
            Module1.Tik = QString(QChar(0x2713));
            Module1.Cros = QString(QChar(0x2717));
            found = true;
        }
    }
    if (!found) {
        Module1.Fon = QStringLiteral("Geneva");
        Module1.Tik = QString(QChar(0x221A));
        Module1.Cros = QStringLiteral("X");
    }

    HelpButton->setCaption(QStringLiteral("Vuror Iz"));
    RorWStaticText->setTextColor(QColor(255, 255, 255));
    RorWStaticText->setText(QStringLiteral("To begin, enter your name or click a button for more info."));
}

// Each one brings a single full repaint at the next paint of the equation.
void Window1::Event_Activate() { Module1.RFresh = 1; }
void Window1::Event_Deactivate() { Module1.RFresh = 1; }

// ---- Set-up row ----

void Window1::DateField_Open()
{
    Module1.da = vx::services().today();
    DateField->setText(vx::services().shortDate());
}

void Window1::NameField_TextChange()
{
    StartButton->setEnabled(false);
    PushButton1->setEnabled(false);
    const QString name = NameField->text();
    const ushort first = name.isEmpty() ? 0 : name[0].unicode();
    const bool letter = (first >= 65 && first <= 90) || (first >= 97 && first <= 122);
    if (letter) {
        StartButton->setEnabled(true);
        if (Module1.Level != 5) PushButton1->setEnabled(true);
    } else {
        // Not corrected but removed; emptying an empty field raises no further change.
        NameField->setText(QString());
    }
    if (Module1.Level == 0) {
        StartButton->setEnabled(false);
        PushButton1->setEnabled(false);
    }
}

vx::RadioButton* Window1::typeRadio(int level) const
{
    const std::array<vx::RadioButton*, 6> r{nullptr, RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5};
    return r.at(level);
}

vx::StaticText* Window1::typeLabel(int level) const
{
    const std::array<vx::StaticText*, 6> l{nullptr, StaticText7, StaticText8, StaticText9, StaticText10, StaticText18};
    return l.at(level);
}

void Window1::boldOnly(int level)
{
    for (int k = 1; k <= 5; ++k) typeLabel(k)->setBold(k == level);
}

void Window1::chooseType(int level)
{
    if (!typeRadio(level)->value()) return;
    Module1.Level = level;
    // "By Formula" goes with "By Formula Only" and locks the method.
    PopupMenu1->setListIndex(level == 4 ? 2 : 0);
    PopupMenu1->setEnabled(level != 4);
    boldOnly(level);
    NameField->setEnabled(true);
    NameField->setFocus();
    if (!NameField->text().isEmpty()) {
        StartButton->setEnabled(true);
        if (level != 5) PushButton1->setEnabled(true);
    }
    if (level == 5) PushButton1->setEnabled(false);
}

void Window1::hoverType(int level)
{
    if (typeRadio(level)->enabled()) boldOnly(level);
}

void Window1::leaveType(int level)
{
    if (!typeRadio(level)->enabled()) return;
    boldOnly(0);
    for (int k = 1; k <= 5; ++k) {
        if (typeRadio(k)->value()) {
            typeLabel(k)->setBold(true);
            break;
        }
    }
}

void Window1::RadioButton1_Action() { chooseType(1); }
void Window1::RadioButton2_Action() { chooseType(2); }
void Window1::RadioButton3_Action() { chooseType(3); }
void Window1::RadioButton4_Action() { chooseType(4); }
void Window1::RadioButton5_Action() { chooseType(5); }
void Window1::RadioButton1_MouseEnter() { hoverType(1); }
void Window1::RadioButton2_MouseEnter() { hoverType(2); }
void Window1::RadioButton3_MouseEnter() { hoverType(3); }
void Window1::RadioButton4_MouseEnter() { hoverType(4); }
void Window1::RadioButton5_MouseEnter() { hoverType(5); }
void Window1::RadioButton1_MouseExit() { leaveType(1); }
void Window1::RadioButton2_MouseExit() { leaveType(2); }
void Window1::RadioButton3_MouseExit() { leaveType(3); }
void Window1::RadioButton4_MouseExit() { leaveType(4); }
void Window1::RadioButton5_MouseExit() { leaveType(5); }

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
    if (!PushButton1->enabled() && !NameField->text().isEmpty() && Module1.Level == 0) showHintBox(true);
}

void Window1::StartButton_MouseExit() { showHintBox(false); }
void Window1::PushButton1_MouseExit() { showHintBox(false); }

void Window1::InfoButton_Action() { InfoBox::instance()->Show(); }
