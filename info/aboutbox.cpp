#include "info/aboutbox.h"
#include "app/pictures.h"
#include "platform/services.h"

void Aboutbox::createWindow()
{
    using namespace vx;
    WindowDef def{QString(), 388, 328, Frame::MovableModal};
    def.placement = Placement::CenterParentScreen;
    def.backColor = QColor(168, 250, 122);
    def.closeBox = false;

    build(def, {
        text(QStringLiteral("StaticText1"), 93, 75, 201, 30, QStringLiteral("Vantorix"))
            .withFont(QStringLiteral("Helvetica"), 16).bold().colour(24, 34, 205).centred(),
        button(QStringLiteral("PushButton1"), 299, 298, 69, 20, QStringLiteral("Close")).isCancel(),
        canvas(QStringLiteral("Canvas1"), 167, 24, 48, 48).picture(QString::fromLatin1(pictureFile::VXicon)),
        text(QStringLiteral("StaticText2"), 125, 246, 143, 17, QStringLiteral("vantorix.example.org"))
            .textSize(10).underline().colour(0, 0, 255).centred(),
        text(QStringLiteral("StaticText4"), 121, 106, 143, 17, QStringLiteral("Vantorix 1.0"))
            .textSize(10).colour(0, 0, 255).centred(),
    });
    bindControl(PushButton1, QStringLiteral("PushButton1"));
    bindControl(StaticText2, QStringLiteral("StaticText2"));
    bindControl(StaticText4, QStringLiteral("StaticText4"));

    PushButton1->Action = [this] { PushButton1_Action(); };
    StaticText2->MouseEnter = [this] { StaticText2_MouseEnter(); };
    StaticText2->MouseExit = [this] { StaticText2_MouseExit(); };
    StaticText2->MouseDown = [this](int x, int y) { return StaticText2_MouseDown(x, y); };
    StaticText2->MouseUp = [this](int x, int y) { StaticText2_MouseUp(x, y); };
    StaticText4->MouseEnter = [this] { StaticText4_MouseEnter(); };
    StaticText4->MouseExit = [this] { StaticText4_MouseExit(); };
    StaticText4->MouseDown = [this](int x, int y) { return StaticText4_MouseDown(x, y); };
    StaticText4->MouseUp = [this](int x, int y) { StaticText4_MouseUp(x, y); };
}

void Aboutbox::PushButton1_Action() { Close(); }

void Aboutbox::linkEnter(vx::StaticText* link) { link->setTextColor(QColor(255, 0, 0)); }
void Aboutbox::linkExit(vx::StaticText* link) { link->setTextColor(QColor(0, 0, 255)); }

// The release after a kept press opens the address, wherever it happens.
void Aboutbox::StaticText2_MouseUp(int, int) { vx::services().openUrl(QString::fromLatin1(kSiteAddress)); }
void Aboutbox::StaticText4_MouseUp(int, int) { vx::services().openUrl(QString::fromLatin1(kVersionAddress)); }
