// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruler/ruler_key.h"

#include <QKeyEvent>

#include <algorithm>
#include <iterator>

namespace {

struct KeyEntry
{
    int key;
    RulerKey ruler;
};

// y grows downwards, as in Qt's window coordinates, so Up is -1.
constexpr RulerKey step(int dx, int dy)
{
    return { RulerCommand::Move, { dx, dy }, 0 };
}

constexpr RulerKey command(RulerCommand command)
{
    return { command, {}, 0 };
}

// The search takes the first match, so a key listed twice would only ever give its first entry.
constexpr KeyEntry keyTable[] = {
    { Qt::Key_Left, step(-1, 0) },
    { Qt::Key_Right, step(1, 0) },
    { Qt::Key_Up, step(0, -1) },
    { Qt::Key_Down, step(0, 1) },
    { Qt::Key_C, command(RulerCommand::UseCm) },
    { Qt::Key_G, command(RulerCommand::GroupRulers) },
    { Qt::Key_I, command(RulerCommand::UseInches) },
    { Qt::Key_K, command(RulerCommand::UsePicas) },
    { Qt::Key_M, command(RulerCommand::MeasureMode) },
    { Qt::Key_O, command(RulerCommand::Align) },
    { Qt::Key_P, command(RulerCommand::UsePixels) },
    { Qt::Key_T, command(RulerCommand::ToggleMousePosition) },
    { Qt::Key_U, command(RulerCommand::CycleUnits) },
};

// Shift is left out, so Shift with an arrow still gives a Move.
constexpr Qt::KeyboardModifiers shortcutModifiers
    = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool isLetter(int key)
{
    return key >= Qt::Key_A && key <= Qt::Key_Z;
}

// Qt::Key names the key, not its case. Caps Lock shows only in the text, so the text
// decides where there is one; a key event without text (synthesized) goes by Shift.
bool isCapital(const QKeyEvent &event)
{
    const QString text = event.text();
    if (text.isEmpty())
        return event.modifiers() & Qt::ShiftModifier;
    // front() needs a non-empty text, which the check above ensures.
    return text.front().isUpper();
}

} // namespace

RulerKey rulerKey(const QKeyEvent &event)
{
    const int key = event.key();
    if (event.modifiers() & shortcutModifiers)
        return {};
    // Digits are handled before the capital test, so Shift cannot rule them out. 3 gives 30 and 9
    // gives 90, while 0 stands for 100, as an alpha of 0 lies outside the range RulerKey promises.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const int digit = key - Qt::Key_0;
        return { RulerCommand::SetAlpha, {}, digit == 0 ? 100 : digit * 10 };
    }
    // The letter test must come first: an arrow has no text, so isCapital() would go by Shift and
    // drop Shift+arrow.
    if (isLetter(key) && isCapital(event))
        return {};
    const auto found = std::find_if(std::begin(keyTable), std::end(keyTable),
        [key](const KeyEntry &entry) { return entry.key == key; });
    // A key not in the table gives the default RulerKey, whose command is None.
    return found == std::end(keyTable) ? RulerKey {} : found->ruler;
}
