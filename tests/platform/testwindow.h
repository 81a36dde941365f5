#pragma once
// A small window with one control of each kind, for the platform's own tests.
#include "platform/window.h"
#include <QStringList>

class TestWindow : public vx::WindowClass<TestWindow> {
public:
    static constexpr const char* kClassName = "TestWindow";
    static inline vx::WindowDef def{QStringLiteral("Test"), 300, 200, vx::Frame::Document};

    vx::PushButton* OKButton = nullptr;
    vx::PushButton* CancelButton = nullptr;
    vx::PushButton* HintButton = nullptr;
    vx::EditField* Field = nullptr;
    vx::StaticText* Label = nullptr;
    vx::StaticText* HoverLabel = nullptr;
    vx::RadioButton* Radio1 = nullptr;
    vx::RadioButton* Radio2 = nullptr;
    vx::PopupMenu* Popup = nullptr;
    QStringList log;

protected:
    void createWindow() override
    {
        using namespace vx;
        build(def, {
            button(QStringLiteral("HintButton"), 10, 10, 80, 20, QStringLiteral("Hint")).disabled(),
            field(QStringLiteral("Field"), 10, 40, 100, 22).limit(5),
            button(QStringLiteral("OKButton"), 200, 160, 80, 20, QStringLiteral("OK")).isDefault(),
            button(QStringLiteral("CancelButton"), 110, 160, 80, 20, QStringLiteral("Cancel")).isCancel(),
            text(QStringLiteral("HoverLabel"), 150, 10, 100, 40, QStringLiteral("hover")),
            // Passive, and on top of HintButton and HoverLabel.
            text(QStringLiteral("Label"), 5, 5, 260, 30, QStringLiteral("a  b")).withFont(QStringLiteral("Helvetica"), 12),
            radio(QStringLiteral("Radio1"), 10, 80, 18, 18),
            radio(QStringLiteral("Radio2"), 10, 100, 18, 18),
            popup(QStringLiteral("Popup"), 10, 130, 120, 20, {QStringLiteral("One"), QStringLiteral("Two")}).items({QStringLiteral("One"), QStringLiteral("Two")}, 0),
        });
        OKButton = ctl<PushButton>(QStringLiteral("OKButton"));
        CancelButton = ctl<PushButton>(QStringLiteral("CancelButton"));
        HintButton = ctl<PushButton>(QStringLiteral("HintButton"));
        Field = ctl<EditField>(QStringLiteral("Field"));
        Label = ctl<StaticText>(QStringLiteral("Label"));
        HoverLabel = ctl<StaticText>(QStringLiteral("HoverLabel"));
        Radio1 = ctl<RadioButton>(QStringLiteral("Radio1"));
        Radio2 = ctl<RadioButton>(QStringLiteral("Radio2"));
        Popup = ctl<PopupMenu>(QStringLiteral("Popup"));

        OKButton->Action = [this] { log << QStringLiteral("OK"); };
        CancelButton->Action = [this] { log << QStringLiteral("Cancel"); };
        HintButton->MouseEnter = [this] { log << QStringLiteral("enter Hint"); };
        HintButton->MouseExit = [this] { log << QStringLiteral("exit Hint"); };
        HoverLabel->MouseEnter = [this] { log << QStringLiteral("enter HoverLabel"); };
        HoverLabel->MouseExit = [this] { log << QStringLiteral("exit HoverLabel"); };
        Field->Open = [this] { log << QStringLiteral("Field open"); };
        Radio1->Action = [this] { log << QStringLiteral("Radio1"); };
        Popup->Change = [this] { log << QStringLiteral("Change %1").arg(Popup->listIndex()); };
        onOpen = [this] { log << QStringLiteral("window open"); };
        onClose = [this] { log << QStringLiteral("window close"); };
    }
};

class HiddenWindow : public vx::WindowClass<HiddenWindow> {
public:
    static constexpr const char* kClassName = "HiddenWindow";
    bool veto = false;

protected:
    void createWindow() override
    {
        vx::WindowDef d{QStringLiteral("Hidden"), 100, 100};
        d.visible = false;
        build(d, {vx::text(QStringLiteral("T"), 0, 0, 50, 20, QStringLiteral("x"))});
        onCancelClose = [this](bool) { return veto; };
    }
};
