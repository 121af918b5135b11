// Commands that act on both rulers together.

#include "app/app.h"

#include "menu/menu.h"
#include "ruler/ruler.h"

void App::GroupRulers()
{
    const bool grouped = !m_menu->isChecked(u"OptionsGroupRulers");
    setGrouped(grouped);
    // The partner comes forward with the front ruler, now that they belong together.
    if (grouped)
        (m_frontMost && m_frontMost->title() == u"vRuler" ? vRuler() : hRuler())->CheckLayering();
}

void App::setGrouped(bool grouped)
{
    m_menu->setChecked(u"OptionsGroupRulers", grouped);
    for (Ruler *ruler : { hRuler(), vRuler() }) {
        ruler->showGrouping(grouped);
        ruler->update();
    }
}
