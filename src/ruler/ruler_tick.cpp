// SPDX-License-Identifier: GPL-3.0-or-later
// The interactive tick: a line on the pointer's position along the scale and a read-out
// of that position in the ruler's unit. Only child widgets move; the scale is not redrawn.

#include "ruler/ruler.h"

#include "menu/menu.h"
#include "ruler/picture_control.h"
#include "ruler/readout_text.h"
#include "ruler/ruler_host.h"
#include "ruler/tick_line.h"

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace {

// Everything the tick depends on but the font, which a ruler never changes.
bool sameInputs(const TickInputs &a, const TickInputs &b)
{
    return a.pointer == b.pointer && a.length == b.length && a.deviceLength == b.deviceLength
        && a.breadth == b.breadth && a.units == b.units && a.ppi == b.ppi
        && a.devicePixels == b.devicePixels && a.unitLabel == b.unitLabel
        && a.lockCanvas == b.lockCanvas && a.enabled == b.enabled;
}

} // namespace

void Ruler::DrawInteractiveTick(QPoint devicePointer)
{
    // The window system's own numbers for both: Qt's logical ones are rounded.
    const QRect onDevice = deviceGeometry();
    TickInputs inputs {
        orientation(),
        { m_design.along(devicePointer - onDevice.topLeft()), devicePixelRatioF() },
        length(),
        m_design.lengthOf(onDevice.size()),
        m_design.lengthOf(size().transposed()),
        m_units,
        ppi(),
        m_devicePixels,
        m_unitLabel->geometry(),
        m_lockCanvas->geometry(),
        m_host.showMousePosition() && m_host.menu().isChecked(MenuItem::OptionsShowMousePosition),
        {},
    };
    // A still pointer is the usual case: it costs no text measuring at all.
    if (m_tickInputs && sameInputs(*m_tickInputs, inputs))
        return;
    m_tickInputs = inputs;
    if (!m_readoutWidths || m_readoutWidths->font() != font())
        m_readoutWidths.emplace(font());
    inputs.textWidth = [this](const QString &text) { return m_readoutWidths->width(text); };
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
    m_mouseTick->cover(orientation(), view.line, devicePixelRatioF());
    m_mouseRect->setGeometry(view.box);
    m_mouseLabel->setGeometry(view.label.translated(-view.box.topLeft()));
    m_mouseLabel->setText(view.text);
    // Showing a shown widget still asks the platform for its window state.
    if (m_mouseTick->isHidden())
        m_mouseTick->show();
    if (m_mouseRect->isHidden())
        m_mouseRect->show();
}
