// How a ruler becomes the front window. With grouped, visible rulers, activating one runs
// A.Activate -> A hands over to B -> B.Activate -> B hands back -> A.Activate -> A finishes,
// so both end at the front of the stack, the chosen one on top and active. The hand-over
// works whether the window system delivers activations at once or later from its queue.

#include "ruler/ruler.h"

#include "menu/menu.h"
#include "ruler/picture_control.h"
#include "ruler/ruler_host.h"

using namespace Qt::Literals::StringLiterals;

void Ruler::setActivatingOtherRuler(bool on)
{
    m_activatingOtherRuler = on;
    if (on)
        m_handOverExpiry.start();
    else
        m_handOverExpiry.stop();
}

void Ruler::Activate()
{
    // Hiding the focused ruler hands the focus to its partner, whose activation arrives
    // late, when Tab may have hidden the partner too; taking it would end the Tab state.
    if (isHidden())
        return;
    m_activated = true;
    CheckLayering();
}

void Ruler::CheckLayering()
{
    Ruler *other = m_otherRuler;
    if (m_activatingOtherRuler) {
        setActivatingOtherRuler(false);
        FinishActivate();
    } else if (other && other->activatingOtherRuler()) {
        m_host.showWindow(*other);
    } else if (other && other->isVisible()
        && m_host.menu().isChecked(MenuItem::OptionsGroupRulers)) {
        setActivatingOtherRuler(true);
        m_host.showWindow(*other);
    } else {
        FinishActivate();
    }
}

void Ruler::FinishActivate()
{
    if (mouseInside()) {
        m_host.setCrossHairCursor(false);
        m_host.setShowMousePosition(false);
    }
    m_closeButton->setPicture(u"imgclosebutton"_s);
    m_host.SetUnitsMenu(m_units);
    m_host.setTabbed(false);
    setMenuText(m_design.hideText);
    m_host.setFrontMost(*this);
}

void Ruler::Deactivate()
{
    if (!m_activatingOtherRuler) {
        m_activated = false;
        if (mouseInside()) {
            m_host.setCrossHairCursor(false);
            m_host.setShowMousePosition(false);
        } else {
            m_host.setCrossHairCursor(m_host.menu().isChecked(MenuItem::OptionsShowMousePosition));
        }
        m_closeButton->setPicture(u"imgclosebuttondeactivated"_s);
        // isHidden(), not isVisible(): hiding the active window deactivates it before Qt
        // counts it as invisible.
        if (!isHidden()) {
            setMenuText(m_design.bringForwardText);
        } else {
            setMenuText(m_design.showText);
            if (m_otherRuler && m_otherRuler->isHidden())
                m_host.setLastRuler(*this);
        }
    }
    update();
}
