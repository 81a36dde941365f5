/*
 * Sends text to a widget one character at a time: printable ASCII as QTest key clicks, anything
 * else as a bare press and release that carry only the text.
 */
#include "tests/support/keys.h"
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace vx::test {

void typeText(QWidget* target, const QString& text, Qt::KeyboardModifiers mods)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch.unicode() >= 32 && ch.unicode() < 127) {
            QTest::keyClicks(target, QString(ch), mods);
            continue;
        }
        // A surrogate pair is one character.
        const int n = ch.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString one = text.mid(i, n);
        i += n - 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, mods, one);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, mods, one);
        QApplication::sendEvent(target, &release);
    }
}

} // namespace vx::test
