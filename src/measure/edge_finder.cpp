// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/edge_finder.h"

#include <QRgb>

#include <algorithm>
#include <cstdlib>

namespace measure {

namespace {

QRgb pixelAt(const QImage &frame, QPoint p)
{
    return reinterpret_cast<const QRgb *>(frame.constScanLine(p.y()))[p.x()];
}

int colourDistance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
        + std::abs(qBlue(a) - qBlue(b));
}

// A walk over the 32-bit pixels of one frame: the reference colour and the picture that
// does not count.
class Walk
{
public:
    Walk(const QImage &frame, QRgb reference, int tolerance, const QRect &skipped)
        : m_frame(frame)
        , m_reference(reference)
        , m_tolerance(tolerance)
        , m_skipped(skipped)
    { }

    // The last position from `from` in steps of (dx, dy) whose pixel still matches.
    QPoint last(QPoint from, int dx, int dy) const
    {
        QPoint at = from;
        for (QPoint next = at + QPoint(dx, dy); m_frame.rect().contains(next) && matches(next);
             next += QPoint(dx, dy))
            at = next;
        return at;
    }

private:
    bool matches(QPoint p) const
    {
        if (m_skipped.contains(p))
            return true;
        return colourDistance(pixelAt(m_frame, p), m_reference) <= m_tolerance;
    }

    const QImage &m_frame;
    QRgb m_reference;
    int m_tolerance;
    QRect m_skipped;
};

QImage thirtyTwoBit(const QImage &frame)
{
    switch (frame.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return frame;
    default:
        return frame.convertToFormat(QImage::Format_RGB32);
    }
}

// The pixel whose colour a walk from start matches: start's own, unless the pointer's
// picture covers it.
QPoint referencePixel(const QRect &frameRect, QPoint start, const QRect &skipped)
{
    if (!skipped.contains(start))
        return start;
    const QPoint left(skipped.left() - 1, start.y());
    const QPoint right(skipped.right() + 1, start.y());
    return frameRect.contains(left) ? left : right;
}

} // namespace

std::optional<Edges> findEdges(
    const QImage &image, QPoint start, int tolerance, const QRect &skipped)
{
    if (!image.rect().contains(start))
        return std::nullopt;
    const QImage frame = thirtyTwoBit(image);
    const QPoint reference = referencePixel(frame.rect(), start, skipped);
    const QRgb colour = frame.rect().contains(reference) ? pixelAt(frame, reference) : 0;
    const Walk walk(frame, colour, std::clamp(tolerance, 0, maxTolerance), skipped);
    return Edges { walk.last(start, -1, 0).x(), walk.last(start, 1, 0).x(),
        walk.last(start, 0, -1).y(), walk.last(start, 0, 1).y() };
}

} // namespace measure
