/*
 * Declares two windows for the platform's tests. TestWindow has one control of each kind, and
 * every handler it sets appends a fixed line to log, so a test can read which handlers ran and in
 * what order. HiddenWindow is built invisible and answers a cancel-close request with whatever a
 * test has put in veto.
 */
#pragma once
// A small window with one control of each kind, for the platform's own tests.
#include "platform/window.h"
#include <QStringList>

class TestWindow : public vx::WindowClass<TestWindow> {
public:
    static constexpr const char* kClassName = "TestWindow";
    // One shared definition for every TestWindow, passed to build by createWindow.
    static inline vx::WindowDef def{QStringLiteral("Test"), 300, 200, vx::Frame::Document};

    vx::PushButton* OKButton = nullptr;
    vx::PushButton* CancelButton = nullptr;
    vx::PushButton* HintButton = nullptr;
    vx::EditField* Field = nullptr;
    vx::EditField* Plain = nullptr;
    vx::StaticText* Label = nullptr;
    vx::StaticText* HoverLabel = nullptr;
    vx::RadioButton* Radio1 = nullptr;
    vx::RadioButton* Radio2 = nullptr;
    vx::PopupMenu* Popup = nullptr;
    // Handlers append lines such as "OK", "enter Hint" or "Change 1" here, and tests compare the
    // list with the expected events.
    QStringList log;

protected:
    void createWindow() override
    {
        using namespace vx;
        // HintButton starts disabled but still logs enter and exit. Label, listed after HintButton
        // and HoverLabel, overlaps both. The popup logs its new listIndex on each change.
        build(def, {
            button(QStringLiteral("HintButton"), 10, 10, 80, 20, QStringLiteral("Hint")).disabled().into(HintButton)
                .onMouseEnter([this] { log << QStringLiteral("enter Hint"); })
                .onMouseExit([this] { log << QStringLiteral("exit Hint"); }),
            field(QStringLiteral("Field"), 10, 40, 100, 22).limit(5).into(Field)
                .onOpen([this] { log << QStringLiteral("Field open"); }),
            field(QStringLiteral("Plain"), 120, 70, 100, 22).borderless().into(Plain),
            button(QStringLiteral("OKButton"), 200, 160, 80, 20, QStringLiteral("OK")).isDefault().into(OKButton)
                .onAction([this] { log << QStringLiteral("OK"); }),
            button(QStringLiteral("CancelButton"), 110, 160, 80, 20, QStringLiteral("Cancel")).isCancel().into(CancelButton)
                .onAction([this] { log << QStringLiteral("Cancel"); }),
            text(QStringLiteral("HoverLabel"), 150, 10, 100, 40, QStringLiteral("hover")).into(HoverLabel)
                .onMouseEnter([this] { log << QStringLiteral("enter HoverLabel"); })
                .onMouseExit([this] { log << QStringLiteral("exit HoverLabel"); }),
            // Passive, and on top of HintButton and HoverLabel.
            text(QStringLiteral("Label"), 5, 5, 260, 30, QStringLiteral("a  b")).withFont(QStringLiteral("Helvetica"), 12).into(Label),
            radio(QStringLiteral("Radio1"), 10, 80, 18, 18).into(Radio1).onAction([this] { log << QStringLiteral("Radio1"); }),
            radio(QStringLiteral("Radio2"), 10, 100, 18, 18).into(Radio2),
            popup(QStringLiteral("Popup"), 10, 130, 120, 20, {QStringLiteral("One"), QStringLiteral("Two")}).items({QStringLiteral("One"), QStringLiteral("Two")}, 0)
                .into(Popup).onChange([this] { log << QStringLiteral("Change %1").arg(Popup->listIndex()); }),
        });
        // The window-level open and close handlers are set after build and log alongside the
        // controls' handlers.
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
        // The bool argument is ignored; the answer is whatever a test has set in veto.
        onCancelClose = [this](bool) { return veto; };
    }
};
