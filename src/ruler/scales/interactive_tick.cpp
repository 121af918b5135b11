// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruler/scales/interactive_tick.h"

#include "units/units.h"

#include <algorithm>

namespace {

// The read-out's constants per ruler. Along the horizontal ruler the text runs along the
// axis, so the box grows with it; on the vertical ruler the text runs across, the box has a
// fixed height and grows to the right from its fixed left edge.
struct ReadoutLayout
{
    int spacing; // between the box and a neighbouring control
    int margin; // around the text
    int labelOffset; // of the text from the box's start
    int boxAcross; // the box's start across the axis
    int labelAcross; // the text's start across the axis
    bool textAlongAxis;
};

constexpr ReadoutLayout horizontalLayout { 12, 3, 3, 2, 3, true };
constexpr ReadoutLayout verticalLayout { 8, 3, 1, 2, 5, false };

// The fixed extents of the box and the text across the direction the text runs.
constexpr int BoxThickness = 14;
constexpr int LabelThickness = 12;

int startOf(Orientation o, const QRect &r)
{
    return o == Orientation::Horizontal ? r.x() : r.y();
}

int lengthOf(Orientation o, const QRect &r)
{
    return o == Orientation::Horizontal ? r.width() : r.height();
}

QRect rectOf(Orientation o, int alongStart, int alongLength, int acrossStart, int acrossLength)
{
    if (o == Orientation::Horizontal)
        return QRect(alongStart, acrossStart, alongLength, acrossLength);
    return QRect(acrossStart, alongStart, acrossLength, alongLength);
}

// The box's start along the axis for the mark at m, by the first rule that applies.
int boxStart(const ReadoutLayout &layout, int m, int boxLength, int unitLabelEnd, int lockStart)
{
    const int s = layout.spacing;
    const int p = layout.margin;
    if (m < unitLabelEnd + s - p) // parked after the unit label
        return unitLabelEnd + s;
    if (m < lockStart - boxLength - s) // after the mark
        return m + p;
    if (m > lockStart - s + p + 1) // parked before the lock button
        return lockStart - boxLength - s + 2;
    return m - boxLength - p + 1; // before the mark
}

} // namespace

TickView interactiveTick(const TickInputs &in)
{
    const int m = in.pointer.logical();
    const bool onDevicePixels = in.devicePixels && in.units == units::Pixels;
    // The mark of pixel position m + 1 lies on m, so -1 still shows 0; counting device
    // pixels, the same holds of them.
    const int counted = onDevicePixels ? in.pointer.device : m;
    if (!in.enabled || qint64(counted) + 1 < 0
        || counted > (onDevicePixels ? in.deviceLength : in.length))
        return {};

    const Orientation o = in.orientation;
    const ReadoutLayout &layout = o == Orientation::Horizontal ? horizontalLayout : verticalLayout;

    TickView view;
    view.visible = true;
    view.tickAt = m;
    view.line = onDevicePixels ? devicepixels::Span { in.pointer.device, 1 }
                               : devicepixels::ofLogical(m, in.pointer.ratio);
    view.text = readingText(in.pointer, in.units, in.ppi, in.devicePixels);

    int labelWidth = (in.textWidth ? in.textWidth(view.text) : 0) + 1;
    if (!layout.textAlongAxis)
        labelWidth = std::min(labelWidth, in.breadth - layout.boxAcross - 2 * layout.margin);
    const int boxWidth = labelWidth + 2 * layout.margin;
    const int boxLength = layout.textAlongAxis ? boxWidth : BoxThickness;
    const int labelLength = layout.textAlongAxis ? labelWidth : LabelThickness;

    const int unitLabelEnd = startOf(o, in.unitLabel) + lengthOf(o, in.unitLabel);
    const int start = boxStart(layout, m, boxLength, unitLabelEnd, startOf(o, in.lockCanvas));

    view.box = rectOf(
        o, start, boxLength, layout.boxAcross, layout.textAlongAxis ? BoxThickness : boxWidth);
    view.label = rectOf(o, start + layout.labelOffset, labelLength, layout.labelAcross,
        layout.textAlongAxis ? LabelThickness : labelWidth);
    return view;
}
