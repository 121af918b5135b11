// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

class QKeyEvent;

// What a key typed to a ruler asks for.
enum class RulerCommand {
    None,
    Move,
    UseCm,
    GroupRulers,
    UseInches,
    UsePicas,
    Align,
    UsePixels,
    ToggleMousePosition,
    CycleUnits,
    SetAlpha,
    MeasureMode,
};

struct RulerKey
{
    RulerCommand command = RulerCommand::None;
    QPoint direction; // Move: one step, (-1, 0) for the left arrow
    int alpha = 0; // SetAlpha: 10 to 100

    friend bool operator==(const RulerKey &, const RulerKey &) = default;
};

// The ruler key of a key press: the arrows, the small letters c g i k m o p t u and the
// digits. Keys are told apart by Qt::Key and the modifiers, never by the character they
// type: with Ctrl held, X11 turns some keys into control characters whose codes are those
// of the arrows. A key with Ctrl, Alt or Meta held is a shortcut, never a ruler key; a
// capital letter (Shift, or Caps Lock) does nothing; digits count whatever it takes to
// type them (Shift on some layouts, the keypad).
RulerKey rulerKey(const QKeyEvent &event);
