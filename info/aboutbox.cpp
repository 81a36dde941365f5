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
    makeLink(StaticText2, QString::fromLatin1(kSiteAddress));
    makeLink(StaticText4, QString::fromLatin1(kVersionAddress));
}

void Aboutbox::PushButton1_Action() { Close(); }

void Aboutbox::makeLink(vx::StaticText* link, const QString& address)
{
    link->MouseEnter = [link] { link->setTextColor(QColor(255, 0, 0)); };
    link->MouseExit = [link] { link->setTextColor(QColor(0, 0, 255)); };
    // Keeping the press brings its release here, wherever it happens.
    link->MouseDown = [](int, int) { return true; };
    link->MouseUp = [address](int, int) { vx::services().openUrl(address); };
}
