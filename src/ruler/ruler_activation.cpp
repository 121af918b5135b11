// SPDX-License-Identifier: GPL-3.0-or-later
// How a ruler looks once it is the front window, and once it is not. Whether it is, the
// grouped partner's hand-over included, is decided by its pair (ruler_pair.cpp).

#include "ruler/ruler.h"

#include "menu/menu.h"
#include "ruler/picture_control.h"
#include "ruler/ruler_host.h"

using namespace Qt::Literals::StringLiterals;

void Ruler::FinishActivate()
{
    if (mouseInside()) {
        m_host.setCrossHairCursor(false);
        m_host.setShowMousePosition(false);
    }
    m_closeButton->setPicture(u"imgclosebutton"_s);
    m_host.SetUnitsMenu(m_units);
    setMenuText(m_design.hideText);
}

void Ruler::Deactivate()
{
    m_activated = false;
    if (mouseInside()) {
        m_host.setCrossHairCursor(false);
        m_host.setShowMousePosition(false);
    } else {
        m_host.setCrossHairCursor(m_host.menu().isChecked(MenuItem::OptionsShowMousePosition));
    }
    m_closeButton->setPicture(u"imgclosebuttondeactivated"_s);
    // isHidden(), not isVisible(): hiding the active window deactivates it before Qt counts
    // it as invisible.
    setMenuText(isHidden() ? m_design.showText : m_design.bringForwardText);
}
