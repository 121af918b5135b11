// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/cursors.h"

#include <gtest/gtest.h>

namespace {

// Runs a table of names through the cursor lookup and compares the shape alone. Four names have a
// shape of their own; CursorNone has none and must yield the arrow rather than an error.
TEST(Cursors, NamesGiveTheThemeShapesAndAnythingElseTheArrow)
{
    const struct
    {
        QStringView name;
        Qt::CursorShape shape;
    } cases[] = {
        { u"CursorHand", Qt::OpenHandCursor },
        { u"CursorHandDown", Qt::ClosedHandCursor },
        { u"CursorCrossHair", Qt::CrossCursor },
        { u"CursorWebHand", Qt::PointingHandCursor },
        { u"CursorNone", Qt::ArrowCursor },
        { u"", Qt::ArrowCursor },
    };
    for (const auto &entry : cases) {
        // Tells which row failed, since the rows share one expectation.
        SCOPED_TRACE(entry.name.toString().toStdString());
        EXPECT_EQ(resources::cursor(entry.name).shape(), entry.shape);
    }
}

} // namespace
