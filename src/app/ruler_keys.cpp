// The single-key commands typed to a ruler, or to the help window on behalf of the front
// ruler.

#include "app/app.h"

#include "menu/menu.h"
#include "ruler/ruler.h"
#include "ruler/ruler_key.h"

#include <QKeyEvent>

void App::MoveRuler(Ruler &ruler, const QKeyEvent &event)
{
    const int step = event.modifiers() & Qt::ShiftModifier ? 10 : 1;
    Ruler *partner = m_menu->isChecked(MenuItem::OptionsGroupRulers) ? ruler.otherRuler() : nullptr;
    const RulerKey key = rulerKey(event);
    switch (key.command) {
    case RulerCommand::None:
        break;
    case RulerCommand::Move:
        // Not kept on the screen: Shift+arrows bring back a ruler dragged beyond its edge.
        for (Ruler *moved : { &ruler, partner }) {
            if (moved)
                moved->move(moved->pos() + key.direction * step);
        }
        break;
    case RulerCommand::UseCm:
        ruler.UseCm();
        break;
    case RulerCommand::GroupRulers:
        // Not while the front ruler is bringing its partner forward: the hand-over would
        // finish against a grouping that changed under it.
        if (!m_frontMost || !m_frontMost->activatingOtherRuler())
            GroupRulers();
        break;
    case RulerCommand::UseInches:
        ruler.UseInches();
        break;
    case RulerCommand::UsePicas:
        ruler.UsePicas();
        break;
    case RulerCommand::Align:
        MoveZeroPoint(ruler);
        // A partner that had been hidden comes up behind this ruler, which stays in front.
        if (partner && !MoveZeroPoint(*partner))
            showWindow(ruler);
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
        for (Ruler *changed : { &ruler, partner }) {
            if (changed)
                changed->SetAlpha(key.alpha);
        }
        break;
    }
}
