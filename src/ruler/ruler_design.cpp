// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruler/ruler_design.h"

#include "menu/menu_items.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace {

// Short names keep the anchor column of the tables readable. A control with `none` stays at its
// design position at every window size, as anchorAxis() then changes nothing.
constexpr Qt::Edges left = Qt::LeftEdge;
constexpr Qt::Edges top = Qt::TopEdge;
constexpr Qt::Edges right = Qt::RightEdge;
constexpr Qt::Edges bottom = Qt::BottomEdge;
constexpr Qt::Edges none = {};

// The values are positional, so their order must follow the fields of RulerDesign.
// QT_TRANSLATE_NOOP only marks a text for translation; the lookup happens where it is shown, in
// the same "Ruler" context. ticksCanvas is one pixel wider than the design window, 600 against
// 599, and being stretched stays so at every length.
const RulerDesign horizontal {
    Orientation::Horizontal,
    prefkeys::HRuler,
    prefkeys::HRulerOnDevice,
    { 599, 39 },
    { 199, 39 },
    { 4999, 39 },
    { 60, 40 },
    prefkeys::HAlpha,
    prefkeys::HUnits,
    prefkeys::HRulerVisible,
    MenuItem::RulerHorizontal,
    QT_TRANSLATE_NOOP("Ruler", "Hide Horizontal Ruler"),
    QT_TRANSLATE_NOOP("Ruler", "Bring Horizontal Ruler Forward"),
    QT_TRANSLATE_NOOP("Ruler", "Show Horizontal Ruler"),
    u"buttonClose",
    true,
    u"hResize",
    QT_TRANSLATE_NOOP("Ruler", "Centimeters"),
    {
        { u"ticksCanvas", {}, { 0, 10, 600, 29 }, left | right },
        { u"LockCanvas", {}, { 566, 0, 14, 16 }, top | right },
        { u"LockCanvasArt", u"LockCanvas", { 569, 3, 9, 11 }, top | right },
        { u"UnitLabel", {}, { 27, 3, 60, 12 }, none },
        { u"ResizeBox", {}, { 584, 0, 14, 16 }, top | right },
        { u"buttonClose", {}, { 5, 3, 11, 12 }, left | top },
        { u"mouseRect", {}, { 98, 2, 42, 14 }, none },
        { u"mouseLabel", u"mouseRect", { 101, 3, 36, 12 }, none },
        { u"mouseTick", {}, { 94, 0, 1, 50 }, none },
    },
};

// Width is 39 in the design, minimum and maximum sizes, so only top and bottom anchors have an
// effect here. ticksCanvas is 600 high in a 359 high design and so reaches 241 pixels past the
// window's bottom at any length.
const RulerDesign vertical {
    Orientation::Vertical,
    prefkeys::VRuler,
    prefkeys::VRulerOnDevice,
    { 39, 359 },
    { 39, 199 },
    { 39, 4999 },
    { 20, 80 },
    prefkeys::VAlpha,
    prefkeys::VUnits,
    prefkeys::VRulerVisible,
    MenuItem::RulerVertical,
    QT_TRANSLATE_NOOP("Ruler", "Hide Vertical Ruler"),
    QT_TRANSLATE_NOOP("Ruler", "Bring Vertical Ruler Forward"),
    QT_TRANSLATE_NOOP("Ruler", "Show Vertical Ruler"),
    u"ButtonClose",
    false,
    u"vResize",
    QT_TRANSLATE_NOOP("Ruler", "Cm"),
    {
        { u"ticksCanvas", {}, { 0, 0, 39, 600 }, top | bottom },
        { u"LockCanvas", {}, { 2, 328, 16, 14 }, bottom },
        { u"LockCanvasArt", u"LockCanvas", { 5, 330, 9, 11 }, bottom },
        { u"UnitLabel", {}, { 3, 24, 30, 12 }, none },
        { u"ResizeBox", {}, { 0, 344, 16, 14 }, bottom },
        { u"ButtonClose", {}, { 5, 3, 11, 12 }, left | top },
        { u"mouseRect", {}, { 2, 59, 39, 14 }, none },
        { u"mouseLabel", u"mouseRect", { 5, 60, 36, 12 }, none },
        { u"mouseTick", {}, { 0, 56, 50, 1 }, none },
    },
};

// One axis of the anchoring: keep the near edge, the far edge, or both (stretch).
void anchorAxis(int &start, int &extent, int growth, bool nearEdge, bool farEdge)
{
    // growth is negative when the window is smaller than its design. With 100 pixels more width,
    // ticksCanvas (both edges) goes from 600 to 700 wide, and the horizontal LockCanvas (far edge)
    // moves from x 566 to 666.
    if (nearEdge && farEdge)
        extent += growth;
    else if (farEdge)
        start += growth;
}

} // namespace

const RulerDesign &rulerDesign(Orientation orientation)
{
    return orientation == Orientation::Horizontal ? horizontal : vertical;
}

QSize RulerDesign::pictureSize(QSize canvas) const
{
    // Only the length is replaced, by 4999 + 20 = 5019 for either ruler; the thickness stays the
    // canvas's own.
    return orientation == Orientation::Horizontal ? QSize(pictureLength(), canvas.height())
                                                  : QSize(canvas.width(), pictureLength());
}

QRect placeFor(const ControlPlace &control, QSize designSize, QSize windowSize)
{
    // The result is in window coordinates even for a control with a parent, so the parent's
    // position must be subtracted before placing it as a child.
    int x = control.design.x(), width = control.design.width();
    int y = control.design.y(), height = control.design.height();
    anchorAxis(x, width, windowSize.width() - designSize.width(), control.anchors & Qt::LeftEdge,
        control.anchors & Qt::RightEdge);
    // At the vertical ruler's minimum height growth is 199 - 359 = -160, which puts ResizeBox at y
    // 184 instead of 344.
    anchorAxis(y, height, windowSize.height() - designSize.height(), control.anchors & Qt::TopEdge,
        control.anchors & Qt::BottomEdge);
    return { x, y, width, height };
}
