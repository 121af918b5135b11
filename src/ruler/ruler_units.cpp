// SPDX-License-Identifier: GPL-3.0-or-later
// Putting a ruler into a unit. Each unit's scale picture is built the first time the unit
// is shown and kept; switching back only exchanges the canvas's picture.

#include "ruler/ruler.h"

#include "desktop/fonts.h"
#include "prefs/easy_prefs.h"
#include "resources/palette.h"
#include "ruler/picture_control.h"
#include "ruler/ruler_host.h"
#include "ruler/scales/scale_geometry.h"
#include "ruler/scales/scale_picture.h"
#include "ruler/unit_table.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

void Ruler::UsePixels()
{
    use(0);
}
void Ruler::UseInches()
{
    use(1);
}
void Ruler::UsePicas()
{
    use(2);
}
void Ruler::UseCm()
{
    use(3);
}

void Ruler::CycleUnits()
{
    const int current = unitIndex(m_units);
    if (current >= 0)
        use((current + 1) % int(unitTable.size()));
}

void Ruler::CheckUnits(const QString &name)
{
    use(std::max(unitIndex(name), 0));
}

QImage Ruler::scalePicture(const QString &unit) const
{
    const int index = unitIndex(unit);
    return index < 0 ? QImage() : m_pictures[std::size_t(index)];
}

bool Ruler::buildPicture(int index)
{
    const ControlPlace &canvas = m_design.controls.front();
    const ScaleColors colors { palette().color(QPalette::Window), resources::palette::tick,
        resources::palette::darkTick };
    const double picturePpi = ppi();
    QImage picture = ::scalePicture(unitTable[std::size_t(index)].name, m_design.orientation,
        m_design.pictureSize(canvas.design.size()), picturePpi, colors, devicePixelRatioF(), 1.0,
        m_devicePixels ? PixelCount::Device : PixelCount::Logical,
        controlsOverScale({ u"UnitLabel", m_design.closeButton }),
        &m_numberBoxes[std::size_t(index)]);
    if (picture.isNull())
        return false;
    // Physical pictures of another ppi than this one's were forgotten with their ppi.
    if (unitTable[std::size_t(index)].name != units::Pixels)
        m_physicalPpi = picturePpi;
    m_pictures[std::size_t(index)] = picture;
    ++m_picturesBuilt;
    return true;
}

void Ruler::use(int index)
{
    const UnitRow &unit = unitTable[std::size_t(index)];
    if (m_units != unit.name) {
        // A shown ruler keeps its unit when the new picture cannot be built.
        if (isVisible() && m_pictures[std::size_t(index)].isNull() && !buildPicture(index))
            return;
        m_units = unit.name;
        showPicture();
        showUnitLabel(tr(unit.label ? unit.label : m_design.cmLabel));
        m_host.SetUnitsMenu(m_units);
        m_host.prefs().set(m_design.unitsKey, m_units);
        update();
    }
    Q_EMIT unitsChosen();
}

void Ruler::showUnitLabel(const QString &text)
{
    if (m_textFontDue) { // measured once the font is set
        m_unitLabel->setText(text);
        return;
    }
    QFont font = m_unitLabel->font();
    font.setStretch(QFont::Unstretched);
    // Across the vertical ruler the word runs towards the scale edge: it must end a blank
    // pixel before the longest tick mark. A word wider than that room is narrowed to fit.
    if (orientation() == Orientation::Vertical)
        font = narrowedToFit(font, text, width() - LongestMark - 1 - m_unitLabel->x());
    m_unitLabel->setFont(font);
    m_unitLabel->setText(text);
    m_unitLabel->resize(QFontMetrics(font).horizontalAdvance(text) + 4, m_unitLabel->height());
}

void Ruler::refreshScales()
{
    forgetPictures(StalePictures::Physical);
}

void Ruler::forgetPictures(StalePictures stale)
{
    const std::size_t pixelScale = 0;
    for (std::size_t index = 0; index < m_pictures.size(); ++index) {
        const bool pixels = index == pixelScale;
        if (stale == StalePictures::All || pixels == (stale == StalePictures::Pixel))
            m_pictures[index] = {};
    }
    if (!m_units.isEmpty())
        showPicture();
}

// A ruler that is not shown builds its picture only once it is: a ruler that stays hidden
// never builds one, and at start-up the windows go to the window system first and the
// scales are drawn while it maps them.
void Ruler::showPicture()
{
    m_pictureDue = !isVisible();
    if (!m_pictureDue)
        putPictureOnCanvas();
}

void Ruler::putPictureOnCanvas()
{
    m_pictureDue = false;
    const int index = unitIndex(m_units);
    if (index < 0 || (m_pictures[std::size_t(index)].isNull() && !buildPicture(index)))
        return;
    // The marks grow from the scale edge: it must lie on the window's edge.
    m_ticksCanvas->setImage(m_pictures[std::size_t(index)],
        orientation() == Orientation::Horizontal ? Qt::BottomLeftCorner : Qt::TopRightCorner);
    coverCutNumber();
}

// For the window's present size: the unit word and the close button keep their places
// whatever the size, the lock and the resize box follow the far end.
QList<QRect> Ruler::controlsOverScale(std::initializer_list<QStringView> names) const
{
    const QPoint canvasCorner = m_design.controls.front().design.topLeft();
    QList<QRect> places;
    for (const ControlPlace &control : m_design.controls) {
        if (std::find(names.begin(), names.end(), control.name) != names.end())
            places.append(placeFor(control, m_design.designSize, size()).translated(-canvasCorner));
    }
    return places;
}

void Ruler::coverCutNumber()
{
    const int index = unitIndex(m_units);
    const QImage picture = index < 0 ? QImage() : m_pictures[std::size_t(index)];
    QRect cover;
    if (!picture.isNull()) {
        const QSize size = picture.deviceIndependentSize().toSize();
        const int band = m_design.lengthOf(size.transposed()) - LongestMark - 1;
        const QList<QRect> farControls = controlsOverScale({ u"LockCanvas", u"ResizeBox" });
        for (const QRect &box : m_numberBoxes[std::size_t(index)]) {
            const int start = m_design.along(box.topLeft());
            const int end = start + m_design.lengthOf(box.size());
            if (end > length() || !standsClear(box, farControls)) {
                cover = orientation() == Orientation::Horizontal
                    ? QRect(start, 0, size.width() - start, band)
                    : QRect(0, start, band, size.height() - start);
                break;
            }
        }
    }
    m_ticksCanvas->setCover(cover, palette().color(QPalette::Window));
}
