// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruler/ruler_key.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::Literals::StringLiterals;

// Readable in failures; found by argument-dependent lookup, beside RulerKey.
void PrintTo(const RulerKey &key, std::ostream *out)
{
    *out << "command " << int(key.command) << " direction (" << key.direction.x() << ", "
         << key.direction.y() << ") alpha " << key.alpha;
}

namespace {

// One key press as Qt would deliver it, with the result it should give. Key code, modifiers and
// text are separate because they can disagree: with Caps Lock on, Shift and G type a small g.
struct KeyCase
{
    const char *what;
    int key;
    Qt::KeyboardModifiers modifiers;
    // Left empty for arrows and for synthesized presses, where the key code and the modifiers have
    // to decide.
    QString text;
    RulerKey expected;
};

// Gives a direction, with y growing downwards, so up is (0, -1). How far a step goes is not part
// of it.
RulerKey moveBy(int dx, int dy)
{
    return { RulerCommand::Move, { dx, dy }, 0 };
}
RulerKey command(RulerCommand command)
{
    return { command, {}, 0 };
}
// The value is on a scale where 100 is opaque: the digit 3 gives 30, and 0 gives 100 instead of 0.
RulerKey alpha(int value)
{
    return { RulerCommand::SetAlpha, {}, value };
}

constexpr auto none = Qt::NoModifier;
constexpr auto shift = Qt::ShiftModifier;
constexpr auto ctrl = Qt::ControlModifier;
constexpr auto alt = Qt::AltModifier;
// Qt sets this flag for keys on the keypad, so it must not turn a key off as Ctrl does: keypad 7
// still gives 70.
constexpr auto keypad = Qt::KeypadModifier;
// Expected for keys that are no ruler command and for known keys that a modifier turns off.
const RulerKey nothing {};

TEST(RulerKeys, EachKeyOfTheTableAndWhatTurnsItOff)
{
    // The presses that give a command come first, those that must give nothing after them. Typed
    // text outranks Shift: a small g counts with Shift held, while a capital G does not, whether
    // Shift or Caps Lock made it. Without text the key code stands in, unless Shift is held, as
    // the synthesized u shows. Shift with 3 gives 30 when it types the digit. Ctrl, Alt and Meta
    // turn a key off even if its text would match, as with alt+5.
    const KeyCase cases[] = {
        { "left", Qt::Key_Left, none, {}, moveBy(-1, 0) },
        { "right", Qt::Key_Right, none, {}, moveBy(1, 0) },
        { "up", Qt::Key_Up, none, {}, moveBy(0, -1) },
        { "down", Qt::Key_Down, none, {}, moveBy(0, 1) },
        // Shift sets the step, not the direction.
        { "shift+left", Qt::Key_Left, shift, {}, moveBy(-1, 0) },
        { "keypad right", Qt::Key_Right, keypad, {}, moveBy(1, 0) },
        { "c", Qt::Key_C, none, u"c"_s, command(RulerCommand::UseCm) },
        { "g", Qt::Key_G, none, u"g"_s, command(RulerCommand::GroupRulers) },
        { "i", Qt::Key_I, none, u"i"_s, command(RulerCommand::UseInches) },
        { "k", Qt::Key_K, none, u"k"_s, command(RulerCommand::UsePicas) },
        { "m", Qt::Key_M, none, u"m"_s, command(RulerCommand::MeasureMode) },
        { "o", Qt::Key_O, none, u"o"_s, command(RulerCommand::Align) },
        { "p", Qt::Key_P, none, u"p"_s, command(RulerCommand::UsePixels) },
        { "t", Qt::Key_T, none, u"t"_s, command(RulerCommand::ToggleMousePosition) },
        { "u", Qt::Key_U, none, u"u"_s, command(RulerCommand::CycleUnits) },
        { "0 is opaque", Qt::Key_0, none, u"0"_s, alpha(100) },
        { "1", Qt::Key_1, none, u"1"_s, alpha(10) },
        { "5", Qt::Key_5, none, u"5"_s, alpha(50) },
        { "9", Qt::Key_9, none, u"9"_s, alpha(90) },
        // A French layout types digits with Shift; the keypad has its own flag.
        { "shift+3 typing a digit", Qt::Key_3, shift, u"3"_s, alpha(30) },
        { "keypad 7", Qt::Key_7, keypad, u"7"_s, alpha(70) },
        { "a synthesized g without text", Qt::Key_G, none, {}, command(RulerCommand::GroupRulers) },
        // Shift and Caps Lock cancel each other out on letters.
        { "shift with caps lock types g", Qt::Key_G, shift, u"g"_s,
            command(RulerCommand::GroupRulers) },

        { "G with shift", Qt::Key_G, shift, u"G"_s, nothing },
        { "P with caps lock", Qt::Key_P, none, u"P"_s, nothing },
        { "a synthesized shift+u", Qt::Key_U, shift, {}, nothing },
        { "a letter that is no ruler key", Qt::Key_A, none, u"a"_s, nothing },
        // X11 types ctrl+[ as Escape's code and ctrl+\ .. ctrl+_ as the arrow codes 28..31.
        { "ctrl+backslash types character 28", Qt::Key_Backslash, ctrl, u"\x1c"_s, nothing },
        { "ctrl+left", Qt::Key_Left, ctrl, {}, nothing },
        { "alt+right", Qt::Key_Right, alt, {}, nothing },
        { "meta+up", Qt::Key_Up, Qt::MetaModifier, {}, nothing },
        { "ctrl+c is Copy Measurement", Qt::Key_C, ctrl, u"\x03"_s, nothing },
        { "alt+5", Qt::Key_5, alt, u"5"_s, nothing },
        { "ctrl+shift+g", Qt::Key_G, ctrl | shift, u"\x07"_s, nothing },
        { "tab", Qt::Key_Tab, none, u"\t"_s, nothing },
        { "escape", Qt::Key_Escape, none, u"\x1b"_s, nothing },
        { "home", Qt::Key_Home, none, {}, nothing },
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Passed to rulerKey() directly and not sent to a window, so neither focus nor the
        // keyboard layout of the machine affects the result.
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        // On a mismatch PrintTo above writes out both keys, field by field.
        EXPECT_EQ(rulerKey(event), c.expected);
    }
}

} // namespace
