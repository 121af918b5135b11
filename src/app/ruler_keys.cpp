// SPDX-License-Identifier: GPL-3.0-or-later
// The single-key commands typed to a ruler, or to the help window on behalf of the front
// ruler.

#include "app/app.h"

#include "ruler/ruler.h"
#include "ruler/ruler_key.h"

#include <QKeyEvent>

void App::MoveRuler(Ruler &ruler, const QKeyEvent &event)
{
    const int step = event.modifiers() & Qt::ShiftModifier ? 10 : 1;
    const RulerKey key = rulerKey(event);
    switch (key.command) {
    case RulerCommand::None:
        break;
    case RulerCommand::Move:
        m_rulers->move(ruler, key.direction * step);
        break;
    case RulerCommand::UseCm:
        ruler.UseCm();
        break;
    case RulerCommand::GroupRulers:
        // Not while a ruler is bringing its partner forward: the hand-over would finish
        // against a grouping that changed under it.
        if (!m_rulers->handingOver())
            GroupRulers();
        break;
    case RulerCommand::UseInches:
        ruler.UseInches();
        break;
    case RulerCommand::UsePicas:
        ruler.UsePicas();
        break;
    case RulerCommand::Align:
        if (m_rulers->grouped())
            m_rulers->alignAtPointer(ruler);
        else
            m_rulers->MoveZeroPoint(ruler);
        break;
    case RulerCommand::UsePixels:
        ruler.UsePixels();
        break;
    case RulerCommand::ToggleMousePosition:
        ToggleMousePosition();
        break;
    case RulerCommand::CycleUnits:
        ruler.CycleUnits();
        break;
    case RulerCommand::MeasureMode:
        toggleMeasureMode();
        break;
    case RulerCommand::SetAlpha:
        m_rulers->SetAlpha(ruler, key.alpha);
        break;
    }
}
