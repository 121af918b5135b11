// The options that fit the rulers to the desktop they run on: staying above other programs'
// windows, and a pixel unit that counts the screen's device pixels.

#include "app/app.h"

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
    QStringView preference;
};

// Both are off by default: a ruler that covers every other window, or reads twice the
// numbers the windows are placed in, is not what a first start should show.
constexpr std::array<ScreenOption, 2> screenOptions { {
    { MenuItem::OptionsRulersOnTop, u"RulersOnTop" },
    { MenuItem::OptionsDevicePixels, u"DevicePixels" },
} };

} // namespace

void App::restoreScreenOptions()
{
    for (const ScreenOption &option : screenOptions)
        m_menu->setChecked(option.item, m_prefs->GetPrefBoolean(option.preference, false));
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
    m_prefs->SetPrefBoolean(option->preference, on);
    for (Ruler *ruler : m_rulers->existing()) {
        if (ruler)
            applyScreenOptions(*ruler);
    }
}
