// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/panel_band.h"

#include <algorithm>
#include <limits>

namespace {

// The fields of _NET_WM_STRUT_PARTIAL: left, right, top, bottom, then the start and end of
// each along its edge; _NET_WM_STRUT has only the first four.
constexpr std::size_t topField = 2;
constexpr std::size_t topStartField = 8;
constexpr std::size_t topEndField = 9;
constexpr std::size_t partialFields = 12;
constexpr std::size_t plainFields = 4;

int pinned(long value)
{
    return int(std::clamp<long>(value, 0, std::numeric_limits<int>::max()));
}

} // namespace

std::optional<TopStrut> topStrutOf(std::span<const long> values)
{
    if (values.size() != partialFields && values.size() != plainFields)
        return std::nullopt;
    const int height = pinned(values[topField]);
    if (height == 0)
        return std::nullopt;
    if (values.size() == plainFields)
        return TopStrut { height, 0, std::numeric_limits<int>::max() };
    const int first = pinned(values[topStartField]);
    const int last = pinned(values[topEndField]);
    if (last < first)
        return std::nullopt;
    return TopStrut { height, first, last };
}

int topBandOn(const QRect &monitor, std::span<const TopStrut> struts)
{
    int band = 0;
    for (const TopStrut &strut : struts) {
        if (strut.last < monitor.left() || strut.first > monitor.right())
            continue;
        band = std::max(band, std::min(strut.height - monitor.top(), monitor.height()));
    }
    return band;
}
