/*
 * Builds the about box from a list of control definitions and wires its close button and two link
 * labels. Each link turns red while the pointer is over it and back to blue when it leaves. Its
 * mouse-down handler returns true to keep the press, so the matching mouse-up opens the link's
 * address through the platform services.
 */
#include "info/aboutbox.h"
#include "app/pictures.h"
#include "platform/services.h"

void Aboutbox::createWindow()
{
    using namespace vx;
    // The window has no title and is centred like the other dialogs.
    WindowDef def{QString(), 388, 328, Frame::MovableModal};
    def.placement = Placement::CenterParentScreen;
    def.backColor = QColor(168, 250, 122);
    def.closeBox = false;

    // Only the close button and the two links are stored in members through into(); the name, icon
    // and other labels are not.
    build(def, {
        text(QStringLiteral("StaticText1"), 93, 75, 201, 30, QStringLiteral("Vantorix"))
            .withFont(QStringLiteral("Helvetica"), 16).bold().colour(24, 34, 205).centred(),
        button(QStringLiteral("PushButton1"), 299, 298, 69, 20, QStringLiteral("Close")).isCancel().into(PushButton1)
            .onAction([this] { PushButton1_Action(); }),
        canvas(QStringLiteral("Canvas1"), 167, 24, 48, 48).picture(QString::fromLatin1(pictureFile::VXicon)),
        text(QStringLiteral("StaticText2"), 125, 246, 143, 17, QStringLiteral("vantorix.example.org"))
            .textSize(10).underline().colour(0, 0, 255).centred().into(StaticText2)
            .onMouseEnter([this] { linkEnter(StaticText2); })
            .onMouseExit([this] { linkExit(StaticText2); })
            .onMouseDown([](int, int) { return true; })
            .onMouseUp([this](int x, int y) { StaticText2_MouseUp(x, y); }),
        text(QStringLiteral("StaticText4"), 121, 106, 143, 17, QStringLiteral("Vantorix 1.0"))
            .textSize(10).colour(0, 0, 255).centred().into(StaticText4)
            .onMouseEnter([this] { linkEnter(StaticText4); })
            .onMouseExit([this] { linkExit(StaticText4); })
            .onMouseDown([](int, int) { return true; })
            .onMouseUp([this](int x, int y) { StaticText4_MouseUp(x, y); }),
    });
}

void Aboutbox::PushButton1_Action() { Close(); }

void Aboutbox::linkEnter(vx::StaticText* link) { link->setTextColor(QColor(255, 0, 0)); }
// This restores the same blue the links are built with, so the two colours must be changed
// together.
void Aboutbox::linkExit(vx::StaticText* link) { link->setTextColor(QColor(0, 0, 255)); }

// The release after a kept press opens the address, wherever it happens.
void Aboutbox::StaticText2_MouseUp(int, int) { vx::services().openUrl(QString::fromLatin1(kSiteAddress)); }
// The version link opens its own address in the same way as the site link.
void Aboutbox::StaticText4_MouseUp(int, int) { vx::services().openUrl(QString::fromLatin1(kVersionAddress)); }
