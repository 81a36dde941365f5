#pragma once
// The factorisation guide: the current sum solved by factors in up to four
// steps on one screen: rearranging (only when the equation is not yet reduced),
// the cross-method grid, the two factors and the roots. "Done" hands the roots
// back to the practice window; "Do By Formula" switches to the formula guide.
#include "engine/gridcheck.h"
#include "guides/gridview.h"
#include "guides/fieldfilter.h"
#include "guides/guide1fields.h"
#include "platform/window.h"

class Guide1 : public vx::WindowClass<Guide1> {
public:
    static constexpr const char* kClassName = "Guide1";

    // Expected factors P (A1as, dxs) and Q (A1bs, exs), first and last terms, left side.
    QString A1as, A1bs, dxs, exs, Azs, C1s, Qz;
    int co1 = 0; // factor presses with input since the last empty one

    // The grid check; its count and values are the grid step's (co, cx1, x1 ... p2).
    vx::grid::GridCheck grid;

    vx::EditField *EditField8 = nullptr, *EditField1 = nullptr, *EditField2 = nullptr, *EditField3 = nullptr,
                  *EditField4 = nullptr, *EditField5 = nullptr, *EditField6 = nullptr, *EditField10 = nullptr,
                  *EditField7 = nullptr;
    vx::PushButton *PushButton1 = nullptr, *PushButton2 = nullptr, *PushButton3 = nullptr, *PushButton4 = nullptr,
                   *PushButton5 = nullptr, *CButton = nullptr;
    vx::StaticText *StaticText2 = nullptr, *StaticText5 = nullptr, *StaticText7 = nullptr, *StaticText8 = nullptr,
                   *StaticText10 = nullptr, *StaticText11 = nullptr, *StaticText12 = nullptr, *StaticText13 = nullptr,
                   *StaticText14 = nullptr, *StaticText15 = nullptr, *StaticText17 = nullptr, *StaticText18 = nullptr,
                   *StaticText19 = nullptr, *StaticText20 = nullptr, *StaticText21 = nullptr, *StaticText22 = nullptr,
                   *StaticText23 = nullptr, *StaticText25 = nullptr, *StaticText26 = nullptr, *StaticText28 = nullptr,
                   *StaticText29 = nullptr, *StaticText30 = nullptr, *StaticText31 = nullptr, *StaticText35 = nullptr,
                   *StaticText36 = nullptr, *StaticText39 = nullptr, *StaticText41 = nullptr, *StaticText43 = nullptr,
                   *Warning = nullptr;
    vx::Canvas *Canvas1 = nullptr, *Canvas2 = nullptr, *Canvas3 = nullptr, *Canvas4 = nullptr;

    void Event_Open();
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();
    void PushButton4_Action();
    void PushButton5_Action();
    void CButton_Action();
    void EditField1_GotFocus();
    void EditField5_GotFocus();
    void Canvas1_Paint(vx::Graphics& g);
    void Canvas4_Paint(vx::Graphics& g);

    // Help text of a live label while it is orange.
    static QString liveHelp(const vx::StaticText* label);

protected:
    void createWindow() override;

private:
    int Ps = 0; // caret kept while a constant field moves a sign to the front

    QString letter() const;
    guide::FieldLink rearrangeLink();
    bool typing(vx::EditField* f, const QString& key, vx::PushButton* step);
    bool gridKey(vx::EditField* f, const QString& key, bool xTerm);
    void gridChanged(vx::EditField* f, vx::grid::Field which);
    bool factorKey(vx::EditField* f, const QString& key);
    bool rootKey(vx::EditField* f, const QString& key);
    void settle(vx::EditField* f, vx::PushButton* step, vx::guide1::Edit (*rule)(vx::guide1::Edit));
    void hover(vx::StaticText* label, bool entering);
    void startGridStep();
    void gridConfig();
    void drawReduced(vx::Canvas* c, double rightEdge);
};
