// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/device_pixels.h"
#include "ruler/scales/orientation.h"

#include <QColor>
#include <QRectF>
#include <QWidget>

// The line of the interactive tick: a widget filled with one colour on exactly the device
// pixels it is told to cover.
//
// It paints itself rather than filling its background, so Qt does not count it as opaque: an
// opaque child that moves is scrolled inside the window's backing store, which on X11 costs
// a server-side copy and, with shared memory, a wait for the server on every tick. Moving a
// line one pixel wide is cheaper repainted than scrolled.
class TickLine final : public QWidget
{
public:
    explicit TickLine(QColor color, QWidget *parent = nullptr);

    // Covers those device pixels along the axis, counted from the window's start, across
    // the widget's whole breadth. A widget sits on logical pixels, so it spans the logical
    // pixels that hold them and paints only them.
    void cover(Orientation along, devicepixels::Span pixels, double ratio);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    QRectF m_painted; // in the widget's logical coordinates; empty: all of it
};
