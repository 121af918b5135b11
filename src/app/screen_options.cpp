// SPDX-License-Identifier: GPL-3.0-or-later
// The options that fit the rulers to the desktop they run on: staying above other programs'
// windows, a pixel unit that counts the screen's device pixels, and each monitor's own
// pixels per inch.

#include "app/app.h"

#include "desktop/conversion_settings.h"
#include "menu/menu.h"
#include "prefs/easy_prefs.h"
#include "ruler/ruler.h"

#include <QStringView>

#include <algorithm>
#include <array>

namespace {

struct ScreenOption
{
    QStringView item;
    PrefKey<bool> preference;
};

constexpr std::array<ScreenOption, 2> screenOptions { {
    { MenuItem::OptionsRulersOnTop, prefkeys::RulersOnTop },
    { MenuItem::OptionsDevicePixels, prefkeys::DevicePixels },
} };

} // namespace

void App::restoreScreenOptions()
{
    for (const ScreenOption &option : screenOptions)
        m_menu->setChecked(option.item, m_prefs->get(option.preference));
}

void App::applyScreenOptions(Ruler &ruler) const
{
    ruler.setStaysOnTop(m_menu->isChecked(MenuItem::OptionsRulersOnTop));
    ruler.setDevicePixels(m_menu->isChecked(MenuItem::OptionsDevicePixels));
}

void App::toggleScreenOption(QStringView item)
{
    const auto option = std::find_if(screenOptions.begin(), screenOptions.end(),
        [item](const ScreenOption &o) { return o.item == item; });
    if (option == screenOptions.end())
        return;
    const bool on = !m_menu->isChecked(item);
    m_menu->setChecked(item, on);
    m_prefs->set(option->preference, on);
    for (Ruler *ruler : m_rulers->existing()) {
        if (ruler)
            applyScreenOptions(*ruler);
    }
}

double App::ppiOn(const QScreen *screen) const
{
    return m_conversion->ppiOn(screen);
}

const QScreen *App::screenInUse() const
{
    const Ruler *front = FrontMost();
    return front ? front->screen() : nullptr;
}
