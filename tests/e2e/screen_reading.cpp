// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_reading.h"

#include "readout_drawing.h"
#include "resources/palette.h"
#include "ruler/ruler_design.h"
#include "x_session.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace screen {

namespace {

// Screen point of the place `along` the ruler's axis, `inward` pixels in from the scale
// edge.
QPoint scalePoint(const QRect &bounds, Orientation o, int along, int inward)
{
    // QRect's bottom() and right() are the last row and column inside it, so inward 0 is on the
    // ruler itself. With bounds 60,40 sized 599x39, along 10 and inward 3 give x 70 and y 78 - 3 =
    // 75.
    return o == Orientation::Horizontal ? QPoint(bounds.left() + along, bounds.bottom() - inward)
                                        : QPoint(bounds.right() - inward, bounds.top() + along);
}

int lengthOf(const QRect &bounds, Orientation o)
{
    return o == Orientation::Horizontal ? bounds.width() : bounds.height();
}

int depthOf(const QRect &bounds, Orientation o)
{
    return o == Orientation::Horizontal ? bounds.height() : bounds.width();
}

} // namespace

QImage grab(const XSession &x)
{
    const QString path = x.tempDir() + u"/screen.png"_s;
    // Without this, a failed import would leave the previous shot to be read as the current one.
    // With no file the image is null, and at() then gives an invalid colour for every point.
    QFile::remove(path);
    x.run({ u"import"_s, u"-window"_s, u"root"_s, u"-depth"_s, u"8"_s, path }, 10000);
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

QColor at(const QImage &screen, QPoint point)
{
    return screen.rect().contains(point) ? screen.pixelColor(point) : QColor();
}

QList<ScaleMark> marks(const QImage &screen, const QRect &bounds, Orientation o)
{
    const QColor tick = resources::palette::tick;
    QList<ScaleMark> found;
    for (int along = 0; along < lengthOf(bounds, o); ++along) {
        int length = 0;
        // Counts tick pixels from the scale edge inward and stops at the first other colour, so a
        // column whose edge pixel is not tick coloured gives no mark.
        while (
            length < depthOf(bounds, o) && at(screen, scalePoint(bounds, o, along, length)) == tick)
            ++length;
        if (length > 0)
            found.append({ along, length });
    }
    return found;
}

QList<ScaleMark> expectedMarks(const QString &unit, Orientation o, int length, double ppi)
{
    QList<ScaleMark> shown;
    // The geometry is computed for the design's full picture length and then cut to the ruler's
    // length; marks at negative places are dropped, as marks() starts at 0.
    for (const ScaleMark &mark : scaleGeometry(unit, rulerDesign(o).pictureLength(), ppi).marks) {
        if (mark.along >= 0 && mark.along < length)
            shown.append(mark);
    }
    return shown;
}

QList<int> tickLines(const QImage &screen, const QRect &bounds, Orientation o)
{
    // Across the ruler at its middle: no control lies there on either ruler.
    const int inward = depthOf(bounds, o) / 2;
    QList<int> found;
    for (int along = 0; along < lengthOf(bounds, o); ++along) {
        // Places count from the ruler's start, not the screen's: a line at screen x 1400 on a
        // ruler starting at 900 is returned as 500.
        if (at(screen, scalePoint(bounds, o, along, inward)) == readout::tickLineColor)
            found.append(along);
    }
    return found;
}

int readOutDifference(
    const QImage &screen, const QRect &bounds, const QRect &label, const QString &text)
{
    const QImage expected = readout::expectedText(label.size(), text);
    // The label is given relative to the ruler's top left corner.
    const QPoint origin = bounds.topLeft() + label.topLeft();
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            // The match is exact, so 0 means every pixel agrees; points off the screen count as
            // differing.
            if (at(screen, origin + QPoint(x, y)) != expected.pixelColor(x, y))
                ++differing;
        }
    }
    return differing;
}

} // namespace screen
