// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ruler/ruler.h"
#include "ruler/scales/orientation.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <array>
#include <functional>
#include <optional>

class RulerHost;

// The horizontal and the vertical ruler, and everything that concerns both: whether they are
// grouped, which one is in front and which one was hidden last, the Tab state, the
// activation hand-over that brings grouped rulers forward together, and the commands that
// move, align, tint or switch the unit of a ruler and, grouped, its partner with it.
// A ruler knows nothing of its partner; it tells the pair through its signals.
class RulerPair final : public QObject
{
    Q_OBJECT

public:
    // Runs on each ruler just made, before it reads its saved settings.
    using Prepare = std::function<void(Ruler &)>;

    explicit RulerPair(RulerHost &host, Prepare prepare = {});
    ~RulerPair() override;

    // The ruler of that orientation, made (and opened) on first use and again after a close.
    Ruler *ruler(Orientation orientation);
    Ruler *hRuler() { return ruler(Orientation::Horizontal); }
    Ruler *vRuler() { return ruler(Orientation::Vertical); }
    // The rulers that exist, the horizontal one first; a slot is null before its first use.
    std::array<Ruler *, 2> existing() const { return { m_rulers[0], m_rulers[1] }; }
    // The other ruler, when it exists.
    Ruler *partnerOf(const Ruler &ruler) const;

    Ruler *FrontMost() const { return m_frontMost; }
    void setFrontMost(Ruler &ruler) { m_frontMost = &ruler; }
    Ruler *LastRuler() const { return m_lastRuler; }

    bool grouped() const { return m_grouped; }
    // The only writer of the grouping: the menu's check mark and the lock buttons follow it.
    // Changes no stacking.
    void setGrouped(bool grouped);
    // Flips the grouping; rulers grouped now come forward together behind the front one.
    void GroupRulers();
    // True while a ruler brings its partner forward, until the partner hands back.
    bool handingOver() const { return m_handingOver != nullptr; }
    // For tests: a hand-over that has started and not yet come back.
    void startHandOver(Ruler &ruler);
    // Another window of ours is being brought to the front: until it is active, a ruler
    // activated meanwhile asks for no activation of its own, which the window system would
    // carry out after that window's and so take the focus back from it.
    void yieldTo(QWidget &window);

    bool Tabbed() const { return m_tabbed; }
    // Tab: hides both rulers, or brings back those that were visible.
    void ToggleTab();
    // H and V: shows a hidden ruler, hides a shown one.
    void toggle(Orientation orientation);
    // Space: the ruler hidden last while Tab hides them, else the front ruler's partner.
    void showOther();

    // Puts the ruler's zero end at the pointer and makes it visible; returns whether it was
    // visible before.
    bool MoveZeroPoint(Ruler &ruler);
    // Both rulers at the pointer; a partner that had been hidden comes up behind the ruler.
    void alignAtPointer(Ruler &ruler);
    // The ruler, and its partner while grouped, moved by that many pixels.
    void move(Ruler &ruler, QPoint by);
    // The ruler's transparency, both rulers' while grouped.
    void SetAlpha(Ruler &ruler, int alpha);
    // Raises both visible rulers, the front one on top, without activating either.
    void raise();
    // Both rulers back at their first places and shown, out of the Tab state.
    void returnToFirstPlaces();
    // Forgets the pictures that depend on the pixels per inch.
    void refreshScales();

    // Stores each ruler's transparency, visibility and bounds, as closing does.
    void storeSettings();
    // Closes both rulers for good: none is made again afterwards.
    void close();

Q_SIGNALS:
    // A ruler finished coming to the front, the hand-over included.
    void activationFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(Ruler &ruler);
    void rulerActivated(Ruler &ruler);
    void rulerDeactivated(Ruler &ruler);
    void finishActivate(Ruler &ruler);
    void endHandOver();
    void unitsChosen(Ruler &ruler);
    void dragStarted();
    void dragged(Ruler &ruler, QPoint moved);

    RulerHost &m_host;
    Prepare m_prepare;
    std::array<QPointer<Ruler>, 2> m_rulers; // horizontal, vertical
    QPointer<Ruler> m_frontMost;
    QPointer<Ruler> m_lastRuler;
    bool m_grouped = false;
    bool m_closed = false;

    bool m_tabbed = false;
    std::array<bool, 2> m_visibleBeforeTab {};

    QPointer<Ruler> m_handingOver; // the ruler that brings its partner forward
    QTimer m_handOverExpiry;
    QPointer<QWidget> m_yieldingTo; // the window coming to the front instead
    QTimer m_yieldExpiry;

    // A drag takes the grouped partner along by what the dragged ruler moved.
    QPoint m_dragMoved;
    std::optional<QPoint> m_partnerOrigin;
};
