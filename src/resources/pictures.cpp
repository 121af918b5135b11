// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/pictures.h"

#include "resources/app_icon_art.h"
#include "resources/canvas.h"
#include "resources/control_art.h"
#include "resources/palette.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace resources {

namespace {

using DrawFunction = void (*)(QImage &image, qreal devicePixelRatio);

// Turns a picture name and a device pixel ratio into an image: the table row with that name gives
// the logical size, the background and the drawing function, and the result is kept in a cache
// that all callers share. A control's size here must match the grid its function draws in, since
// nothing scales it to fit.
struct PictureEntry
{
    QStringView name;
    QSize size;
    QColor background;
    DrawFunction draw;
};

// Control and variant are template arguments, so each instantiation is a plain function that fits
// DrawFunction.
template <auto drawControl, auto variant> void drawOnFace(QImage &image, qreal devicePixelRatio)
{
    Canvas canvas(image, devicePixelRatio);
    drawControl(canvas, variant);
}

// The ratio is not needed: drawAppIcon derives its scale from the image's width, so 128 pixels at
// ratio 2 give 8 per grid unit.
void drawIcon(QImage &image, qreal)
{
    drawAppIcon(image);
}

const PictureEntry pictureTable[] = {
    { u"imgclosebutton", { 11, 12 }, palette::face,
        &drawOnFace<drawCloseButton, CloseButtonState::Normal> },
    { u"imgclosebuttonover", { 11, 12 }, palette::face,
        &drawOnFace<drawCloseButton, CloseButtonState::Over> },
    { u"imgclosebuttondown", { 11, 12 }, palette::face,
        &drawOnFace<drawCloseButton, CloseButtonState::Down> },
    { u"imgclosebuttondeactivated", { 11, 12 }, palette::face,
        &drawOnFace<drawCloseButton, CloseButtonState::Deactivated> },
    { u"hResize", { 14, 16 }, palette::face, &drawOnFace<drawResizeGrip, Qt::Horizontal> },
    { u"vResize", { 16, 14 }, palette::face, &drawOnFace<drawResizeGrip, Qt::Vertical> },
    { u"locklocked", { 9, 11 }, palette::face, &drawOnFace<drawLock, true> },
    { u"lockunlocked", { 9, 11 }, palette::face, &drawOnFace<drawLock, false> },
    { u"abouticon3", { 64, 64 }, Qt::transparent, &drawIcon },
};

const PictureEntry *findEntry(QStringView name)
{
    const auto found = std::find_if(std::begin(pictureTable), std::end(pictureTable),
        [name](const PictureEntry &entry) { return entry.name == name; });
    return found == std::end(pictureTable) ? nullptr : found;
}

QImage drawPicture(const PictureEntry &entry, qreal devicePixelRatio)
{
    // Rounded to whole pixels: 11 x 12 at 1.25 becomes 14 x 15.
    const QSize deviceSize(qRound(entry.size.width() * devicePixelRatio),
        qRound(entry.size.height() * devicePixelRatio));
    QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
    // A tiny ratio can round a side to 0 (9 at 0.05 is 0.45), which makes the image null.
    if (image.isNull())
        return image;
    image.fill(entry.background);
    // Drawn before the ratio is set, so that the painter works in device pixels.
    entry.draw(image, devicePixelRatio);
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

} // namespace

QImage picture(QStringView name, qreal devicePixelRatio)
{
    const PictureEntry *entry = findEntry(name);
    // NaN equals nothing, itself included, so as a cache key it would miss and add an entry on
    // every call.
    if (!entry || !std::isfinite(devicePixelRatio) || devicePixelRatio <= 0.0)
        return {};

    static QMutex mutex;
    static QHash<std::pair<QStringView, qreal>, QImage> cache;
    // Held until the result is copied, so that no other thread's insert can move the entry cached
    // refers to.
    const QMutexLocker locker(&mutex);
    // The key's name views the table's own text, which lives as long as the program.
    const std::pair key(entry->name, devicePixelRatio);
    auto cached = cache.find(key);
    if (cached == cache.end())
        cached = cache.insert(key, drawPicture(*entry, devicePixelRatio));
    return *cached;
}

QSize pictureSize(QStringView name)
{
    const PictureEntry *entry = findEntry(name);
    return entry ? entry->size : QSize();
}

} // namespace resources
