// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11_focus_classifier.h"

#include "platform/x11_connection.h"

#include <algorithm>

namespace {

// Deeper than any real window tree; stops a walk that a changing tree could send in circles.
constexpr int maximumDepth = 64;

} // namespace

X11FocusClassifier::X11FocusClassifier(const X11Connection &connection, qint64 ourPid)
    : m_x(connection)
    , m_ourPid(ourPid)
{ }

FocusOwner X11FocusClassifier::classify(WId focus, const QSet<WId> &ourWindows) const
{
    if (focus == X11Connection::noWindow || focus == X11Connection::pointerRoot
        || focus == m_x.root())
        return FocusOwner::Nobody;

    // From the focus window up to its top-level, the child of the root.
    std::vector<WId> path;
    for (WId window = focus; path.size() < maximumDepth;) {
        if (ourWindows.contains(window))
            return FocusOwner::Ours;
        path.push_back(window);
        const auto parent = m_x.parent(window);
        if (!parent)
            return FocusOwner::Nobody; // vanished during the walk
        if (*parent == m_x.root())
            break;
        window = *parent;
    }

    if (const auto check = m_x.windowManagerCheck())
        return ownerUnderWindowManager(path, *check, ourWindows);
    // Without a window manager every top-level is a client.
    return ownerOfClient(path.back(), ourWindows);
}

FocusOwner X11FocusClassifier::ownerOfClient(WId client, const QSet<WId> &ourWindows) const
{
    if (ourWindows.contains(client) || m_x.processId(client) == m_ourPid)
        return FocusOwner::Ours;
    return FocusOwner::OtherProgram;
}

FocusOwner X11FocusClassifier::ownerUnderWindowManager(
    const std::vector<WId> &path, WId windowManagerCheck, const QSet<WId> &ourWindows) const
{
    const WId topLevel = path.back();
    if (topLevel == windowManagerCheck)
        return FocusOwner::Nobody;

    // The client is the window that carries WM_STATE: usually the focus window itself,
    // else a direct child of the frame, where it lies above the decorations (openbox's
    // frames have some fifty children). Searching the whole frame would cost a round trip
    // per window.
    const auto client = std::find_if(
        path.begin(), path.end(), [this](WId window) { return m_x.hasWmState(window); });
    if (client != path.end())
        return ownerOfClient(*client, ourWindows);
    const std::vector<WId> children = m_x.children(topLevel);
    const auto child = std::find_if(
        children.rbegin(), children.rend(), [this](WId window) { return m_x.hasWmState(window); });
    if (child != children.rend())
        return ownerOfClient(*child, ourWindows);

    if (m_x.isOverrideRedirect(topLevel))
        return ownerOfClient(topLevel, ourWindows);
    // A frame or helper window of the window manager's own.
    return FocusOwner::Nobody;
}
