// Commands that act on both rulers together.

#include "app/app.h"

#include "menu/menu.h"
#include "platform/device_pixels.h"
#include "platform/platform.h"
#include "ruler/ruler.h"

void App::GroupRulers()
{
    const bool grouped = !m_menu->isChecked(MenuItem::OptionsGroupRulers);
    setGrouped(grouped);
    // The partner comes forward with the front ruler, now that they belong together.
    if (grouped)
        (m_frontMost && m_frontMost->title() == u"vRuler" ? vRuler() : hRuler())->CheckLayering();
}

void App::setGrouped(bool grouped)
{
    m_menu->setChecked(MenuItem::OptionsGroupRulers, grouped);
    for (Ruler *ruler : { hRuler(), vRuler() }) {
        ruler->showGrouping(grouped);
        ruler->update();
    }
}

bool App::MoveZeroPoint(Ruler &ruler)
{
    // The logical pixel that holds the pointer's device pixel: QCursor::pos() rounds, and
    // on a 2x screen would put the ruler one logical pixel past a pointer on an odd column.
    const QPoint pointer = devicepixels::toLogical(m_platform->pointerInDevicePixels());
    // The horizontal ruler's bottom edge, where its ticks stand, just above the pointer and
    // its zero end one pixel to its right; the vertical ruler's right edge just left of the
    // pointer and its zero end one pixel below. Pixel 1 of each scale then touches it.
    if (ruler.orientation() == Orientation::Horizontal)
        ruler.move(pointer.x() + 1, pointer.y() - ruler.height());
    else
        ruler.move(pointer.x() - ruler.width(), pointer.y() + 1);
    const bool wasVisible = ruler.isVisible();
    if (!wasVisible)
        ruler.setVisible(true);
    return wasVisible;
}

void App::ActivateApp()
{
    // Only the stacking: the ruler clicked is being activated already, and activating the
    // front ruler as well would race it.
    Ruler *front = m_frontMost;
    for (Ruler *ruler : { m_hRuler.data(), m_vRuler.data() }) {
        if (ruler && ruler != front && ruler->isVisible())
            ruler->raise();
    }
    if (front && front->isVisible())
        front->raise();
}
