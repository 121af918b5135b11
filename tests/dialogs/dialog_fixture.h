// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fake_dialog_host.h"
#include "menu/menu.h"
#include "qt_print.h"
#include "ruler/ruler.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// The length and transparency dialogs and the unit converter against a fake application
// whose two rulers are real: the horizontal one 599 long, the vertical one 359, both at the
// pixel unit and hidden.
class DialogFixture : public testing::Test
{
protected:
    Ruler &h() { return *host.rulers.h; }
    Ruler &v() { return *host.rulers.v; }

    // Shown as the application shows a window, and waited for until it is active.
    static bool activated(QWidget &window)
    {
        window.show();
        window.raise();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
    // Another window comes to the front, and the dialog's activation settles.
    bool somethingElseInFront()
    {
        other.resize(100, 100);
        return activated(other);
    }
    void setGrouped(bool grouped) { host.rulers.pair.setGrouped(grouped); }

    FakeDialogHost host;
    QWidget other;
};
