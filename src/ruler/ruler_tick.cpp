// The interactive tick: a line on the pointer's position along the scale and a read-out
// of that position in the ruler's unit. Only child widgets move; the scale is not redrawn.

#include "ruler/ruler.h"

#include "menu/menu.h"
#include "ruler/picture_control.h"
#include "ruler/ruler_host.h"

#include <QFontMetrics>
#include <QLabel>

using namespace Qt::Literals::StringLiterals;

void Ruler::DrawInteractiveTick(QPoint globalPointer)
{
    const bool horizontal = orientation() == Orientation::Horizontal;
    const QPoint mouse = globalPointer - geometry().topLeft();
    const QFontMetrics metrics(font());
    const TickInputs inputs {
        orientation(),
        horizontal ? mouse.x() : mouse.y(),
        length(),
        m_units,
        m_host.ppi(),
        pixelRatio(),
        m_unitLabel->geometry(),
        m_lockCanvas->geometry(),
        m_host.showMousePosition() && m_host.menu().isChecked(u"OptionsShowMousePosition"),
        [&](const QString &text) { return metrics.horizontalAdvance(text); },
    };
    showTick(interactiveTick(inputs));
}

void Ruler::showTick(const TickView &view)
{
    if (view == m_tick)
        return;
    m_tick = view;
    if (!view.visible) {
        m_mouseTick->hide();
        m_mouseRect->hide();
        return;
    }
    if (orientation() == Orientation::Horizontal)
        m_mouseTick->move(view.tickAt, m_mouseTick->y());
    else
        m_mouseTick->move(m_mouseTick->x(), view.tickAt);
    m_mouseRect->setGeometry(view.box);
    m_mouseLabel->setGeometry(view.label.translated(-view.box.topLeft()));
    m_mouseLabel->setText(view.text);
    m_mouseTick->show();
    m_mouseRect->show();
}
