// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QScreen;

namespace measure {

// One monitor's picture, taken once when measure mode starts.
struct Frame
{
    // The monitor in device pixels of the whole desktop (on X11, the root window's).
    QRect geometry;
    // geometry.size() device pixels, Format_RGB32. Null where nothing could be read: the
    // overlay then shows the live screen through itself and finds no edges.
    QImage image;
    // Where the image shows the pointer's picture, in image pixels; empty when it does not.
    QRect pointer;
    // Why the image is null, in one line for the overlay to show; empty when it is not, or
    // when no picture is to be had at all.
    QString note;
};

// The screen's rectangle in device pixels: Qt keeps a screen's position in device pixels
// and divides only its size by the ratio.
QRect deviceGeometry(const QScreen &screen);

// Whether we run in a Wayland session, where only the desktop portal may read the screen
// and XWayland sees the pointer only over X11 windows.
bool isWaylandSession();

// Reads the screens' pictures. One backend is picked at start by create().
class ScreenCapture
{
public:
    using Delivery = std::function<void(std::vector<Frame> frames)>;

    virtual ~ScreenCapture();

    // Short name for figures and messages: "x11-shm", "none".
    virtual QString name() const = 0;

    // Takes one frame of each screen, in the order given, and hands them to `done` exactly
    // once: before capture() returns or later from the event loop, as the backend can.
    // Our own windows must be unmapped before the call. The caller may drop the frames
    // at any time; a backend keeps none after delivering them.
    virtual void capture(const QList<QScreen *> &screens, Delivery done) = 0;

    // MIT-SHM on Qt's xcb platform outside a Wayland session (XWayland's root window reads
    // black), Qt's own reading where the server shares no memory with us; the desktop portal
    // in a Wayland session; otherwise the live backend, which delivers null images.
    static std::unique_ptr<ScreenCapture> create();

protected:
    ScreenCapture() = default;
    ScreenCapture(const ScreenCapture &) = delete;
    ScreenCapture &operator=(const ScreenCapture &) = delete;
};

// Delivers a null image for each screen at once: the overlay stays see-through.
class LiveCapture final : public ScreenCapture
{
public:
    QString name() const override;
    void capture(const QList<QScreen *> &screens, Delivery done) override;
};

} // namespace measure
