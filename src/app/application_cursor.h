// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The application-wide cursor: the cross-hair over all our windows, or none, so that
// each window shows its own. It replaces rather than stacks, so Qt's override stack never
// holds more than one level of ours.
class ApplicationCursor
{
public:
    ~ApplicationCursor();

    void setCrossHair(bool on);
    bool isCrossHair() const { return m_crossHair; }

private:
    bool m_crossHair = false;
};
