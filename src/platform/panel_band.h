// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include <optional>
#include <span>

// A panel's claim on the top of the X screen: the rows from the root window's top edge down
// to `height`, over the columns `first` to `last`, in the root's (device) pixels.
struct TopStrut
{
    int height = 0;
    int first = 0;
    int last = 0;

    bool operator==(const TopStrut &) const = default;
};

// The top claim in a client's _NET_WM_STRUT_PARTIAL (12 values) or _NET_WM_STRUT (4 values,
// the whole width); none when it claims nothing at the top or the values are malformed.
std::optional<TopStrut> topStrutOf(std::span<const long> values);

// How far the panels reach into `monitor` (its area on the root) from its top edge: the
// menu-bar band of that monitor, 0 where no panel lies along its top.
int topBandOn(const QRect &monitor, std::span<const TopStrut> struts);
