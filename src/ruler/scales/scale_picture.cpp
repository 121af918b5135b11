#include "ruler/scales/scale_picture.h"

#include "ruler/scales/fonts.h"
#include "ruler/scales/scale_geometry.h"

#include <QFontMetrics>
#include <QLine>
#include <QPainter>
#include <QPen>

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

    // From the scale edge inwards; the end point on the edge lies just outside the picture,
    // so a mark of length n covers n pixels.
    QLine markLine(const ScaleMark &mark) const
    {
        const int inner = m_depth - mark.length;
        if (m_orientation == Orientation::Horizontal)
            return QLine(mark.along, inner, mark.along, m_depth);
        return QLine(inner, mark.along, m_depth, mark.along);
    }

    // Left end and baseline: centred above the mark on the horizontal ruler, right-aligned
    // nine pixels in from the edge and four pixels below the mark on the vertical one.
    QPoint numberOrigin(int position, int textWidth) const
    {
        if (m_orientation == Orientation::Horizontal)
            return QPoint(int(position - textWidth / 2.0 - 1), m_depth - 10);
        return QPoint(m_depth - textWidth - 9, position + 3);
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

} // namespace

QImage scalePicture(QAnyStringView unit, Orientation o, QSize logicalSize, double ppi,
    const ScaleColors &colors, qreal devicePixelRatio, double drawScale)
{
    const QSize deviceSize = deviceSizeOf(logicalSize, devicePixelRatio);
    if (deviceSize.isEmpty())
        return {};
    QImage picture(deviceSize, QImage::Format_RGB32);
    if (picture.isNull())
        return {};
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(colors.background);

    const ScaleFrame frame(o, logicalSize);
    const ScaleGeometry geometry = scaleGeometry(unit, frame.length(), ppi, drawScale);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QFont font = systemFont(NumberPixelSize);
    const QFontMetrics metrics(font);
    painter.setFont(font);

    // No number overlaps a mark, so drawing all numbers before all marks looks the same as
    // drawing each number just before its mark, and lets the marks go out in one call.
    for (const ScaleNumber &number : geometry.numbers) {
        painter.setPen(number.dark ? colors.darkTick : colors.tick);
        painter.drawText(
            frame.numberOrigin(number.position, metrics.horizontalAdvance(number.text)),
            number.text);
    }
    QList<QLine> lines;
    lines.reserve(geometry.marks.size());
    for (const ScaleMark &mark : geometry.marks)
        lines.append(frame.markLine(mark));
    painter.setPen(tickPen(colors.tick));
    painter.drawLines(lines);
    return picture;
}
