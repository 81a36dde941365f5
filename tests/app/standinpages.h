#pragma once
// A plain window standing in for the worked-example pages not built yet, so "Help Me" finds a page to show. Taken away again at the end.
#include "app/windowdirectory.h"
#include "engine/sumrules.h"
#include "platform/window.h"

class StandInPage : public vx::WindowClass<StandInPage> {
public:
    static constexpr const char* kClassName = "StandInPage";

protected:
    void createWindow() override { build(vx::WindowDef{QStringLiteral("Page"), 200, 100}, {}); }
};

class StandInPages {
public:
    StandInPages()
    {
        for (const QString& name : names()) vx::standIn(name, [] { return StandInPage::instance(); });
    }
    ~StandInPages()
    {
        for (const QString& name : names()) vx::standIn(name, nullptr);
    }
    StandInPages(const StandInPages&) = delete;
    StandInPages& operator=(const StandInPages&) = delete;

private:
    static QStringList names()
    {
        QStringList n;
        for (int code : {1, 2, 25, 26, 3, 4, 5, 6, 7, 8, 85, 9, 10, 11}) n << sumrules::helpPageWindow(code, 0);
        return n;
    }
};
