// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/conversion_host.h"
#include "prefs/easy_prefs.h"

#include <QTemporaryDir>

// The application's pixels per inch as a plain value, and its settings in a fresh folder.
class FakeConversionHost : public ConversionHost
{
public:
    FakeConversionHost()
    {
        qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
        m_prefs.InitPrefFile(QStringLiteral("Linomet Preferences"));
    }

    EasyPrefs &prefs() override { return m_prefs; }
    double ppi() const override { return ppiValue; }
    void setPpi(double ppi) override { ppiValue = ppi; }
    void RefreshRulers() override { ++refreshes; }
    const QScreen *screenInUse() const override { return screen; }

    QTemporaryDir configDir;
    EasyPrefs m_prefs;
    double ppiValue = 72;
    int refreshes = 0;
    const QScreen *screen = nullptr;
};
