// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/copy_measurement.h"

#include "app/app.h"
#include "menu/menu.h"
#include "ruler/ruler.h"
#include "units/units.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Qt::Literals::StringLiterals;

namespace {

QString amount(const RulerReading &reading)
{
    QString text = readingText(reading.offset, reading.units, reading.ppi, reading.devicePixels);
    if (reading.units != units::Picas)
        text += u' ' + reading.units;
    return text;
}

std::optional<RulerReading> readingOf(const Ruler *ruler, QPoint devicePoint)
{
    // Null and hidden rulers alike give no reading, so callers need no check.
    if (!ruler || !ruler->isVisible())
        return std::nullopt;
    return RulerReading { ruler->pointerOffset(devicePoint), ruler->units(), ruler->ppi(),
        ruler->devicePixels() };
}

} // namespace

QString measurementText(
    const std::optional<RulerReading> &horizontal, const std::optional<RulerReading> &vertical)
{
    QString text;
    if (horizontal)
        text = amount(*horizontal);
    // Only two readings need the separator: a lone vertical one starts the text without a leading
    // comma.
    if (horizontal && vertical)
        text += u", "_s;
    if (vertical)
        text += amount(*vertical);
    return text;
}

QString App::measurementText() const
{
    const auto [h, v] = m_rulers->existing();
    // One point serves both rulers, so the two offsets describe the same pointer position.
    const QPoint point = m_menu->commandPoint();
    // Without the ::, the name would find this member, which takes no arguments.
    return ::measurementText(readingOf(h, point), readingOf(v, point));
}

void App::copyMeasurement()
{
    // With no visible ruler the text is empty and still replaces the clipboard's contents.
    QGuiApplication::clipboard()->setText(measurementText(), QClipboard::Clipboard);
}
