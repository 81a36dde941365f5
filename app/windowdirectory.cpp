#include "app/windowdirectory.h"
#include "guides/guide1.h"
#include "examples/helpwindows.h"
#include "guides/guide2.h"
#include "tutorial/revision.h"
#include "tutorial/revision2.h"
#include "tutorial/revision3.h"
#include "tutorial/revision4.h"
#include "guides/guide3.h"
#include "guides/guide4.h"
#include "twoplayer/window2.h"
#include "tutorial/revision5.h"
#include "tutorial/revision6.h"
#include "tutorial/revision7.h"
#include "tutorial/revision8.h"
#include <functional>
#include <map>

namespace vx {
namespace {

// Each row defers to the class's own instance(), so looking a name up builds nothing until its
// opener runs.
template <class T> Window* open() { return T::instance(); }

const std::map<QString, std::function<Window*()>>& directory()
{
    // Built once, on the first call. std::map keeps the names in QString order, which compares
    // UTF-16 code units, so "Window2" sorts before "helpWindow2b" ('W' before 'h'). A name must
    // match exactly, case included.
    static const std::map<QString, std::function<Window*()>> d = {
        {QStringLiteral("Guide1"), open<Guide1>},
        {QStringLiteral("Guide2"), open<Guide2>},
        {QStringLiteral("Revision"), open<Revision>},
        {QStringLiteral("Revision2"), open<Revision2>},
        {QStringLiteral("Revision3"), open<Revision3>},
        {QStringLiteral("Revision4"), open<Revision4>},
        {QStringLiteral("Guide3"), open<Guide3>},
        {QStringLiteral("Guide4"), open<Guide4>},
        {QStringLiteral("Window2"), open<Window2>},
        {QStringLiteral("HelpWindow1"), open<HelpWindow1>},
        {QStringLiteral("HelpWindow2"), open<HelpWindow2>},
        {QStringLiteral("HelpWindow2a"), open<HelpWindow2a>},
        {QStringLiteral("helpWindow2b"), open<helpWindow2b>},
        {QStringLiteral("helpWindow3"), open<helpWindow3>},
        {QStringLiteral("HelpWindow4"), open<HelpWindow4>},
        {QStringLiteral("HelpWindow5"), open<HelpWindow5>},
        {QStringLiteral("HelpWindow6"), open<HelpWindow6>},
        {QStringLiteral("HelpWindow7"), open<HelpWindow7>},
        {QStringLiteral("HelpWindow8"), open<HelpWindow8>},
        {QStringLiteral("HelpWindow8a"), open<HelpWindow8a>},
        {QStringLiteral("HelpWindow9"), open<HelpWindow9>},
        {QStringLiteral("HelpWindow10"), open<HelpWindow10>},
        {QStringLiteral("HelpWindow11"), open<HelpWindow11>},
        {QStringLiteral("Revision5"), open<Revision5>},
        {QStringLiteral("Revision6"), open<Revision6>},
        {QStringLiteral("Revision7"), open<Revision7>},
        {QStringLiteral("Revision8"), open<Revision8>},
    };
    return d;
}

std::map<QString, std::function<Window*()>>& standIns()
{
    static std::map<QString, std::function<Window*()>> s;
    return s;
}

} // namespace

void standIn(const QString& className, std::function<Window*()> open)
{
    if (open) standIns()[className] = std::move(open);
    else standIns().erase(className);
}

Window* showWindowNamed(const QString& className)
{
    std::function<Window*()> open;
    if (const auto s = standIns().find(className); s != standIns().end()) open = s->second;
    else if (const auto d = directory().find(className); d != directory().end()) open = d->second;
    else {
        // A name found in neither map is recorded as pending, and the caller gets null.
        requestPending(className);
        return nullptr;
    }
    Window* w = open();
    // A null from the opener is passed back as is, with no pending request recorded.
    if (w) w->Show();
    return w;
}

QStringList windowClassNames()
{
    QStringList names;
    for (const auto& row : directory()) names << row.first;
    return names;
}

} // namespace vx
