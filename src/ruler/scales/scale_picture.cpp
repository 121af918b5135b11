// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruler/scales/scale_picture.h"

#include "desktop/fonts.h"
#include "platform/device_pixels.h"
#include "ruler/scales/scale_geometry.h"
#include "units/units.h"

#include <QFontMetrics>
#include <QLine>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

constexpr int NumberPixelSize = 9;

// Where a scale's marks and numbers go in each orientation; everything else about a
// picture is shared.
class ScaleFrame
{
public:
    ScaleFrame(Orientation orientation, QSize size)
        : m_orientation(orientation)
        , m_length(orientation == Orientation::Horizontal ? size.width() : size.height())
        , m_depth(orientation == Orientation::Horizontal ? size.height() : size.width())
    { }

    int length() const { return m_length; }
    bool horizontal() const { return m_orientation == Orientation::Horizontal; }

    // From the scale edge inwards; the end point on the edge lies just outside the picture,
    // so a mark of length n covers n pixels, or n times the given stretch.
    QLine markLine(const ScaleMark &mark, double lengthStretch = 1) const
    {
        const int inner = m_depth - int(std::lround(mark.length * lengthStretch));
        if (m_orientation == Orientation::Horizontal)
            return QLine(mark.along, inner, mark.along, m_depth);
        return QLine(inner, mark.along, m_depth, mark.along);
    }

    // Left end and baseline: centred above the mark on the horizontal ruler, right-aligned
    // nine pixels in from the edge and four pixels below the mark on the vertical one.
    QPoint numberOrigin(double position, int textWidth) const
    {
        if (m_orientation == Orientation::Horizontal)
            return QPoint(int(position - textWidth / 2.0 - 1), m_depth - 10);
        return QPoint(m_depth - textWidth - 9, int(std::lround(position)) + 3);
    }

private:
    Orientation m_orientation;
    int m_length;
    int m_depth;
};

QPen tickPen(const QColor &color)
{
    // Cosmetic: one device pixel wide at any ratio, so ticks stay sharp lines.
    QPen pen(color, 1);
    pen.setCosmetic(true);
    return pen;
}

// Far above any screen's scale picture (2.3 MB at ratio 2), yet a bound on what a strange
// size or ratio can allocate.
constexpr double MaxPictureBytes = 256 << 20;

QSize deviceSizeOf(QSize logicalSize, qreal ratio)
{
    if (logicalSize.isEmpty() || !std::isfinite(ratio) || ratio <= 0)
        return {};
    const double width = std::ceil(logicalSize.width() * ratio);
    const double height = std::ceil(logicalSize.height() * ratio);
    if (width * height * 4 > MaxPictureBytes)
        return {};
    return QSize(int(width), int(height));
}

// The blank that keeps two numbers of a scale from running together, in logical pixels.
constexpr int NumberGap = 3;

// The numbers at positions given in pixels of which `pixelsPerLogical` make a logical
// pixel, as many as stand apart.
void drawNumbers(QImage &picture, const ScaleFrame &frame, const ScaleGeometry &geometry,
    const ScaleColors &colors, double pixelsPerLogical, const QList<QRect> &keepClear,
    QList<QRect> *boxes)
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QFont font = systemFont(NumberPixelSize);
    const QFontMetrics metrics(font);
    painter.setFont(font);
    // Along the horizontal ruler numbers stand side by side, centred on their marks; along
    // the vertical one they stand one above the other.
    const int digitHeight = metrics.tightBoundingRect(QStringLiteral("0123456789")).height();
    const auto apart = [&](const ScaleNumber &a, const ScaleNumber &b) {
        const double distance = (b.position - a.position) / pixelsPerLogical;
        const double needed = frame.horizontal()
            ? (metrics.horizontalAdvance(a.text) + metrics.horizontalAdvance(b.text)) / 2.0
            : digitHeight;
        return distance >= needed + NumberGap;
    };
    for (const ScaleNumber &number : legibleNumbers(geometry, apart)) {
        const int width = metrics.horizontalAdvance(number.text);
        const QPoint origin = frame.numberOrigin(number.position / pixelsPerLogical, width);
        // A number the picture's end would cut is left out whole.
        if ((frame.horizontal() ? origin.x() + width : origin.y()) > frame.length())
            break;
        const QRect box(origin.x(), origin.y() - metrics.ascent(), width, metrics.ascent());
        if (!standsClear(box, keepClear))
            continue;
        painter.setPen(number.dark ? colors.darkTick : colors.tick);
        painter.drawText(origin, number.text);
        if (boxes)
            boxes->append(box);
    }
}

void drawMarks(QImage &picture, const ScaleFrame &frame, const QList<ScaleMark> &marks,
    const QColor &color, double lengthStretch)
{
    QList<QLine> lines;
    lines.reserve(marks.size());
    for (const ScaleMark &mark : marks)
        lines.append(frame.markLine(mark, lengthStretch));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(tickPen(color));
    painter.drawLines(lines);
}

} // namespace

bool standsClear(const QRect &numberBox, const QList<QRect> &places)
{
    const QRect around = numberBox.adjusted(-NumberGap, -NumberGap, NumberGap, NumberGap);
    return std::none_of(
        places.begin(), places.end(), [&](const QRect &place) { return around.intersects(place); });
}

QImage scalePicture(QAnyStringView unit, Orientation o, QSize logicalSize, double ppi,
    const ScaleColors &colors, qreal devicePixelRatio, double drawScale, PixelCount pixels,
    const QList<QRect> &keepClear, QList<QRect> *numberBoxes)
{
    const QSize deviceSize = deviceSizeOf(logicalSize, devicePixelRatio);
    if (deviceSize.isEmpty())
        return {};
    QImage picture(deviceSize, QImage::Format_RGB32);
    if (picture.isNull())
        return {};
    picture.fill(colors.background);

    const ScaleFrame logicalFrame(o, logicalSize);
    const ScaleFrame deviceFrame(o, deviceSize);
    const bool onDevicePixels
        = pixels == PixelCount::Device && unit == units::Pixels && devicePixelRatio != 1;
    const ScaleGeometry geometry = scaleGeometry(
        unit, onDevicePixels ? deviceFrame.length() : logicalFrame.length(), ppi, drawScale);

    // No number overlaps a mark, so drawing all numbers before all marks looks the same as
    // drawing each number just before its mark, and lets the marks go out in one call.
    picture.setDevicePixelRatio(devicePixelRatio);
    if (numberBoxes)
        numberBoxes->clear();
    drawNumbers(picture, logicalFrame, geometry, colors, onDevicePixels ? devicePixelRatio : 1.0,
        keepClear, numberBoxes);
    // Marks are drawn on the device pixels themselves. Scaled by Qt, a logical mark would go
    // wherever its product with the ratio rounds, at 1.25 not always into its own logical
    // pixel; a device-pixel mark scaled down and up again would land one early where the
    // product rounds down. A logical mark takes the first device pixel of its logical pixel.
    QList<ScaleMark> marks = geometry.marks;
    if (!onDevicePixels) {
        for (ScaleMark &mark : marks)
            mark.along = devicepixels::ofLogical(mark.along, devicePixelRatio).first;
    }
    picture.setDevicePixelRatio(1);
    drawMarks(picture, deviceFrame, marks, colors.tick, devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}
