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
}

void Ruler::showMenuCaption()
{
    // The caption says what choosing the item does: the active window's own command goes
    // first, and the active ruler's hides it; otherwise the application shows the ruler and
    // brings it forward. Followed on every change of either fact, as the ruler's item changes
    // meaning also when the ruler hides or shows without being the active window.
    // isHidden(), not isVisible(): hiding the active window deactivates it before Qt counts
    // it as invisible.
    const char *caption = isHidden() ? m_design.showText
        : isActiveWindow()           ? m_design.hideText
                                     : m_design.bringForwardText;
    m_host.menu().setText(m_design.menuItem, tr(caption));
}
