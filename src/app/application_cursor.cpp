// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_cursor.h"

#include "resources/cursors.h"

#include <QGuiApplication>

ApplicationCursor::~ApplicationCursor()
{
    setCrossHair(false);
}

void ApplicationCursor::setCrossHair(bool on)
{
    // Qt stacks override cursors: a repeated call would push a second one, or pop one that was not
    // pushed here.
    if (on == m_crossHair)
        return;
    m_crossHair = on;
    if (on)
        QGuiApplication::setOverrideCursor(resources::cursor(u"CursorCrossHair"));
    else
        QGuiApplication::restoreOverrideCursor();
}
