// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/cursors.h"

#include <algorithm>
#include <iterator>

namespace resources {

namespace {

// Resolves a cursor name to a shape by an exact, case-sensitive search through a fixed table, and
// builds the QCursor anew on each call.
struct CursorEntry
{
    QStringView name;
    Qt::CursorShape shape;
};

constexpr CursorEntry cursorTable[] = {
    { u"CursorHand", Qt::OpenHandCursor },
    { u"CursorHandDown", Qt::ClosedHandCursor },
    { u"CursorCrossHair", Qt::CrossCursor },
    { u"CursorWebHand", Qt::PointingHandCursor },
};

} // namespace

QCursor cursor(QStringView name)
{
    const auto found = std::find_if(std::begin(cursorTable), std::end(cursorTable),
        [name](const CursorEntry &entry) { return entry.name == name; });
    // The end is tested first, as no entry stands there to read a shape from.
    return QCursor(found == std::end(cursorTable) ? Qt::ArrowCursor : found->shape);
}

} // namespace resources
