// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/platform.h"

#include <QSet>
#include <QtGui/qwindowdefs.h>

class X11Connection;

// Tells whose window an X input focus is: ours, another program's, or nobody's (the root,
// the window manager's own window). Costs a few round trips, so callers ask only when the
// focus changed.
class X11FocusClassifier
{
public:
    // ourPid is what our windows carry as _NET_WM_PID.
    X11FocusClassifier(const X11Connection &connection, qint64 ourPid);

    // ourWindows: the ids of our windows, the focus proxy included.
    FocusOwner classify(WId focus, const QSet<WId> &ourWindows) const;

private:
    FocusOwner ownerOfClient(WId client, const QSet<WId> &ourWindows) const;
    FocusOwner ownerUnderWindowManager(
        const std::vector<WId> &path, WId windowManagerCheck, const QSet<WId> &ourWindows) const;

    const X11Connection &m_x;
    qint64 m_ourPid;
};
