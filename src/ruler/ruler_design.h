// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "prefs/pref_keys.h"
#include "ruler/scales/orientation.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringView>

// Everything in which the horizontal and the vertical ruler differ, as data. The ruler
// code reads this table and never asks for its orientation otherwise.

struct ControlPlace
{
    QStringView name;
    QStringView parent; // empty: a child of the ruler window
    QRect design; // in window coordinates, at the design size
    Qt::Edges anchors; // the window edges whose distance the control keeps
};

struct RulerDesign
{
    Orientation orientation;
    // The ruler's identity: its saved bounds' key is also its window title and object name,
    // and what "frontmost" names it by.
    BoundsKey bounds;
    BoundsKey deviceBounds;
    QSize designSize;
    QSize minimumSize;
    QSize maximumSize;
    QPoint defaultPosition;
    PrefKey<int> alphaKey;
    PrefKey<QAnyStringView> unitsKey;
    PrefKey<bool> visibleKey;
    QStringView menuItem;
    const char *hideText;
    const char *bringForwardText;
    const char *showText;
    QStringView closeButton;
    bool closeButtonFollowsMoves; // answers moves over it too, not only entering
    QStringView resizePicture;
    const char *cmLabel; // "Centimeters" does not fit the narrow vertical ruler
    QList<ControlPlace> controls; // in creation order: later ones lie above earlier ones

    QString title() const { return bounds.name.toString(); }
    int lengthOf(QSize size) const
    {
        return orientation == Orientation::Horizontal ? size.width() : size.height();
    }
    // The part of a movement that lies along the scale.
    int along(QPoint movement) const
    {
        return orientation == Orientation::Horizontal ? movement.x() : movement.y();
    }
    QSize withLength(QSize size, int length) const
    {
        return orientation == Orientation::Horizontal ? QSize(length, size.height())
                                                      : QSize(size.width(), length);
    }
    // The scale pictures cover the longest ruler, so resizing never redraws them.
    int pictureLength() const { return lengthOf(maximumSize) + 20; }
    QSize pictureSize(QSize canvas) const;
};

const RulerDesign &rulerDesign(Orientation orientation);

// Where a control lies when the window has the given size, keeping its anchored edges'
// distances from the design.
QRect placeFor(const ControlPlace &control, QSize designSize, QSize windowSize);
