// Keys typed into every text field of every window: the key filters and the
// handlers that rewrite a field's text. Windows are found by class name, so a
// new window's fields are fuzzed without a line here (the guides' filters
// have their own target, guidefield).
#include "app/app.h"
#include "app/windowdirectory.h"
#include "engine/module1.h"
#include "fuzz/support.h"
#include "tests/support/keys.h"
#include "tests/support/openable.h"
#include "tests/support/screencheck.h"
#include <QApplication>
#include <QTest>
#include <map>

using vx::fuzz::check;

namespace {

vx::Window* openFresh(const QString& name)
{
    vx::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Module1.reset();
    if (name != QLatin1String("Window1")) return vx::showWindowNamed(name);
    if (!App::instance()) _Startup();
    else _MakeDefaultView();
    return vx::WindowRegister::find(name);
}

// Control characters stand for the editing keys; everything else is typed.
void typeInto(QWidget* field, const QString& keys)
{
    static const std::map<ushort, Qt::Key> editing = {
        {1, Qt::Key_Left}, {2, Qt::Key_Right}, {3, Qt::Key_Home}, {4, Qt::Key_End},
        {8, Qt::Key_Backspace}, {127, Qt::Key_Delete}, {13, Qt::Key_Return}};
    QString typed;
    const auto flush = [&] {
        vx::test::typeText(field, typed);
        typed.clear();
    };
    for (QChar ch : keys) {
        const auto key = editing.find(ch.unicode());
        if (key == editing.end()) {
            typed += ch;
            continue;
        }
        flush();
        QTest::keyClick(field, key->second);
    }
    flush();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    vx::fuzz::setUpWindows();
    const QStringList names = vx::test::openableWindows();
    vx::Window* w = openFresh(names[data[0] % names.size()]);
    if (!w) return 0;
    std::vector<vx::EditField*> fields;
    for (const auto& c : w->controls())
        if (auto* f = dynamic_cast<vx::EditField*>(c.get())) fields.push_back(f);
    if (fields.empty()) return 0;
    vx::EditField* f = fields[data[1] % fields.size()];
    // Every field reads typed text, whether the window's state shows it now or not.
    f->setVisible(true);
    f->setEnabled(true);
    f->setFocus();
    typeInto(f->widget(), vx::fuzz::typedText(data + 2, size - 2));
    QCoreApplication::processEvents();

    for (vx::Window* open : vx::WindowRegister::all()) {
        for (const auto& c : open->controls()) {
            auto* field = dynamic_cast<vx::EditField*>(c.get());
            if (!field) continue;
            const QString settled = field->text();
            field->setText(settled);
            check(field->text() == settled, "a settled field text stays settled", settled);
        }
        const QString bad = vx::test::firstBadText(vx::test::shownTexts(open), vx::test::typedTexts());
        check(bad.isEmpty(), "no number gone wrong is shown", bad);
    }
    return 0;
}
