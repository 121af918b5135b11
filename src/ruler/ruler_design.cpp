#include "ruler/ruler_design.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr Qt::Edges left = Qt::LeftEdge;
constexpr Qt::Edges top = Qt::TopEdge;
constexpr Qt::Edges right = Qt::RightEdge;
constexpr Qt::Edges bottom = Qt::BottomEdge;
constexpr Qt::Edges none = {};

const RulerDesign horizontal {
    Orientation::Horizontal,
    "hRuler"_L1,
    { 599, 39 },
    { 199, 39 },
    { 4999, 39 },
    { 60, 40 },
    "hAlpha"_L1,
    "hUnits"_L1,
    "hRulerVisible"_L1,
    "RulerHorizontal"_L1,
    QT_TRANSLATE_NOOP("Ruler", "Hide Horizontal Ruler"),
    QT_TRANSLATE_NOOP("Ruler", "Bring Horizontal Ruler Forward"),
    QT_TRANSLATE_NOOP("Ruler", "Show Horizontal Ruler"),
    "buttonClose"_L1,
    "hResize"_L1,
    QT_TRANSLATE_NOOP("Ruler", "Centimeters"),
    {
        { "ticksCanvas"_L1, {}, { 0, 10, 600, 29 }, left | right },
        { "LockCanvas"_L1, {}, { 566, 0, 14, 16 }, top | right },
        { "LockCanvasArt"_L1, "LockCanvas"_L1, { 569, 3, 9, 11 }, top | right },
        { "UnitLabel"_L1, {}, { 27, 3, 60, 12 }, none },
        { "ResizeBox"_L1, {}, { 584, 0, 14, 16 }, top | right },
        { "buttonClose"_L1, {}, { 5, 3, 11, 12 }, left | top },
        { "mouseRect"_L1, {}, { 98, 2, 42, 14 }, none },
        { "mouseLabel"_L1, "mouseRect"_L1, { 101, 3, 36, 12 }, none },
        { "mouseTick"_L1, {}, { 94, 0, 1, 50 }, none },
    },
};

const RulerDesign vertical {
    Orientation::Vertical,
    "vRuler"_L1,
    { 39, 359 },
    { 39, 199 },
    { 39, 4999 },
    { 20, 80 },
    "vAlpha"_L1,
    "vUnits"_L1,
    "vRulerVisible"_L1,
    "RulerVertical"_L1,
    QT_TRANSLATE_NOOP("Ruler", "Hide Vertical Ruler"),
    QT_TRANSLATE_NOOP("Ruler", "Bring Vertical Ruler Forward"),
    QT_TRANSLATE_NOOP("Ruler", "Show Vertical Ruler"),
    "ButtonClose"_L1,
    "vResize"_L1,
    QT_TRANSLATE_NOOP("Ruler", "Cm"),
    {
        { "ticksCanvas"_L1, {}, { 0, 0, 39, 600 }, top | bottom },
        { "LockCanvas"_L1, {}, { 2, 328, 16, 14 }, bottom },
        { "LockCanvasArt"_L1, "LockCanvas"_L1, { 5, 330, 9, 11 }, bottom },
        { "UnitLabel"_L1, {}, { 3, 24, 30, 12 }, none },
        { "ResizeBox"_L1, {}, { 0, 344, 16, 14 }, bottom },
        { "ButtonClose"_L1, {}, { 5, 3, 11, 12 }, left | top },
        { "mouseRect"_L1, {}, { 2, 59, 39, 14 }, none },
        { "mouseLabel"_L1, "mouseRect"_L1, { 5, 60, 36, 12 }, none },
        { "mouseTick"_L1, {}, { 0, 56, 50, 1 }, none },
    },
};

// One axis of the anchoring: keep the near edge, the far edge, or both (stretch).
void anchorAxis(int &start, int &extent, int growth, bool nearEdge, bool farEdge)
{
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
    return orientation == Orientation::Horizontal ? QSize(pictureLength(), canvas.height())
                                                  : QSize(canvas.width(), pictureLength());
}

QRect placeFor(const ControlPlace &control, QSize designSize, QSize windowSize)
{
    int x = control.design.x(), width = control.design.width();
    int y = control.design.y(), height = control.design.height();
    anchorAxis(x, width, windowSize.width() - designSize.width(),
        control.anchors & Qt::LeftEdge, control.anchors & Qt::RightEdge);
    anchorAxis(y, height, windowSize.height() - designSize.height(),
        control.anchors & Qt::TopEdge, control.anchors & Qt::BottomEdge);
    return { x, y, width, height };
}
