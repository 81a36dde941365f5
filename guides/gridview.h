#pragma once
// The grid checker's view of a window's own controls, shared by every window
// with a cross-method grid. A field write goes through the field itself, so its
// change handler runs as it does for typing.
#include "engine/gridcheck.h"
#include <array>
#include <functional>

namespace vx {
class EditField;
class PushButton;
class StaticText;
class Window;
}

namespace vx::grid {

struct GridControls {
    Window* window = nullptr;
    std::array<EditField*, 4> fields{};   // by Field
    std::array<StaticText*, 6> derived{}; // by Derived (Raised2: the raised "2")
    std::array<StaticText*, 5> live{};    // by Live
    StaticText* feedback = nullptr;
    StaticText* help = nullptr;
    PushButton* continueButton = nullptr;
};

// The grid's controls by their names, which every window with the grid shares:
// EditField1 to EditField4, the derived labels StaticText30, 29, 25 (its raised
// "2" StaticText26), 28 and 31, the live labels StaticText39, 41, 35, 36 and 43,
// the feedback line StaticText13, the help line StaticText20 and PushButton2.
GridControls namedGridControls(Window* w);

class ControlGridView : public GridView {
public:
    explicit ControlGridView(const GridControls& c) : c_(c) {}
    QString fieldText(Field f) const override;
    void setFieldText(Field f, const QString& t) override;
    QColor fieldColour(Field f) const override;
    void setFieldColour(Field f, const QColor& c) override;
    void setFieldReadOnly(Field f) override;
    void focusField(Field f, bool toEnd) override;
    void clearFocus() override;
    QString derivedText(Derived d) const override;
    void setDerivedText(Derived d, const QString& t) override;
    bool raisedShown() const override;
    void showRaised(bool s) override;
    void setDerivedColour(Derived d, const QColor& c) override;
    void setLiveColour(Live l, const QColor& c) override;
    void setFeedbackColour(const QColor& c) override;
    void setFeedbackText(const QString& t) override;
    void setHelpText(const QString& t) override;
    void setContinueDefault(bool d) override;

    // A grid field's text changed: the labels it feeds go blank (an x-term
    // also hides the raised "2") and Continue becomes the default button.
    void fieldChanged(Field f);

private:
    GridControls c_;
};

// Hover over a live label: only while it is orange, entering shows its help
// and leaving puts the rest text back.
void hoverLive(StaticText* label, StaticText* help, const QColor& orange, bool entering,
               const std::function<QString()>& helpText);

} // namespace vx::grid
