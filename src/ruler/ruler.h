// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "menu/menu_target.h"
#include "ruler/ruler_design.h"
#include "ruler/scales/interactive_tick.h"
#include "ruler/scales/pointer_reading.h"
#include "ruler/scales/text_widths.h"

#include <QImage>
#include <QList>
#include <QWidget>

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>

class QLabel;
class PictureControl;
class ReadoutText;
class RulerHost;
class RulerPointer;
class TickLine;

// One ruler window. The horizontal and the vertical ruler are two instances that differ
// only by their design table (ruler_design.h).
class Ruler final : public QWidget, public MenuTarget
{
    Q_OBJECT

public:
    Ruler(Orientation orientation, RulerHost &host);
    ~Ruler() override;

    const RulerDesign &design() const { return m_design; }
    Orientation orientation() const { return m_design.orientation; }
    QString title() const { return windowTitle(); }
    int length() const { return m_design.lengthOf(size()); }
    // The length along the scale, kept within the ruler's limits.
    void setLength(int length);

    // Reads the saved transparency, bounds and unit; runs once, right after creation.
    void open();
    // A saved place between Qt's logical pixels is taken at the first show.
    void setVisible(bool visible) override;
    // Stores transparency, visibility and bounds, as closing does, without closing.
    void storeSettings();
    // Back where a first start puts it, on the primary screen, keeping its length.
    void returnToFirstPlace();

    // The transparency's range in percent, the transparency slider's too; below it a ruler
    // could no longer be seen.
    static constexpr int lowestAlpha = 10;
    static constexpr int highestAlpha = 100;
    int alpha() const { return m_alpha; }
    // Pinned to the range, so that a damaged or hand-edited setting cannot hide the ruler.
    void SetAlpha(int value);

    // Whether the ruler is the active window. How it comes to the front is its pair's
    // decision (ruler_pair.h): the pair finishes the activation or takes the deactivation.
    bool activated() const { return m_activated; }
    // The ruler's own part of coming to the front, and of leaving it.
    void FinishActivate();
    void Deactivate();

    // The lock button's picture and help tag.
    void showGrouping(bool grouped);

    // Units and their cached scale pictures.
    QString units() const { return m_units; }
    void UsePixels();
    void UseInches();
    void UsePicas();
    void UseCm();
    void CycleUnits();
    void CheckUnits(const QString &name);
    // Forgets the pictures that depend on the pixels per inch; a visible ruler rebuilds the
    // one it shows at once, a hidden one when it is shown again.
    void refreshScales();
    int picturesBuilt() const { return m_picturesBuilt; }
    QImage scalePicture(const QString &unit) const;

    // Above other programs' windows or not, applied in place: the ruler neither moves nor
    // hides.
    void setStaysOnTop(bool on);
    // Whether the pixel unit counts the screen's device pixels instead of logical ones.
    void setDevicePixels(bool on);
    bool devicePixels() const { return m_devicePixels; }
    // Pixels the pixel unit counts per logical pixel: the device pixel ratio while it
    // counts device pixels, else 1.
    double pixelRatio() const;
    // The pixels per inch of the physical units on the ruler's screen.
    double ppi() const;

    // Moves the tick mark and read-out to the pointer, given in the desktop's device pixels
    // (Platform::pointerInDevicePixels()).
    void DrawInteractiveTick(QPoint devicePointer);
    TickView tickView() const { return m_tick; }

    // The window's place on the desktop in device pixels, as the window system has it.
    QRect deviceGeometry() const;
    // Where the window is in logical pixels: the window system's last word, or where the
    // ruler last asked to go while that word is due. A window manager may keep a window
    // elsewhere than asked, and QWidget::geometry() still holds the place asked for.
    QRect place() const;
    // Where a move by some pixels starts: mostly place() (placeToMoveFrom()).
    QPoint moveStart() const;
    // Every move goes through here. A ruler put on a device pixel between Qt's logical ones
    // moves by as many device pixels as Qt would move it, and so stays between them.
    void moveTo(QPoint topLeft);
    // Moves the window exactly onto that device pixel where the window system can: Qt
    // places windows on whole logical pixels only, at 2x never on an odd device pixel.
    void placeOnDevicePixel(QPoint device);
    // The pointer along the scale from the ruler's zero end: where it is now, or at a place
    // given in the desktop's device pixels.
    PointerOffset pointerOffset() const;
    PointerOffset pointerOffset(QPoint devicePointer) const;
    // The pointer relative to the window in logical pixels, wherever it is on the screen.
    QPoint mousePosition() const;
    bool mouseInside() const;

    // Hands the length dialog this ruler's length plus one and its unit, and opens it.
    void OpenSizeDialog();

    bool handleMenu(QStringView item) override;
    void enableMenuItems(Menu &menu) override;

Q_SIGNALS:
    // What concerns the partner too; the pair listens.
    void windowActivated();
    void windowDeactivated();
    // A unit was asked for, whether the ruler was in it already or not.
    void unitsChosen();
    // The body was pressed, and then dragged by moved since the press.
    void dragStarted();
    void dragged(QPoint moved);
    // Align Rulers at Mouse Location, chosen while this ruler is in front.
    void alignRequested();
    // The ruler is on another screen now.
    void screenChanged();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void createControls();
    // The ruler's and its texts' font, and the unit label's width in it.
    void setTextFont();
    void layoutControls();
    // A first start's place: the design's corner of the primary screen, at the present size.
    QRect firstPlace() const;
    // The ruler's item in the Ruler menu: "Hide", "Bring … Forward" or "Show".
    void showMenuCaption();
    void use(int unitIndex);
    void showUnitLabel(const QString &text);
    void showTick(const TickView &view);
    bool buildPicture(int unitIndex);
    // Puts the current unit's picture on the canvas, building it if needed: at once on a
    // shown ruler, else once it is shown or painted.
    void showPicture();
    void putPictureOnCanvas();
    // A number the window's far end or a control there would cut is not shown at all.
    void coverCutNumber();
    // Where the named controls lie over the scale picture, in its logical pixels.
    QList<QRect> controlsOverScale(std::initializer_list<QStringView> names) const;
    enum class StalePictures { Physical, Pixel, All };
    // Forgets those pictures; a visible ruler rebuilds the one it shows at once, a hidden
    // one when it is shown again.
    void forgetPictures(StalePictures stale);
    // Rebuilds the pictures when the screen's device pixel ratio or pixels per inch are no
    // longer theirs.
    void followScreen();
    // On another screen: new pictures where they are stale, and the same logical size.
    void arriveOnScreen();
    // A monitor that goes or a desktop that shrinks must not take the ruler out of reach.
    void watchScreens();
    void keepOnScreens();
    // The widget's geometry made the one a move starts from, which asks the window system
    // for nothing when it is place(): QWidget would send a resize from a refused place, or
    // drop a move to it.
    void followWindowSystem();
    // Takes the window system's report of a new place as the answer to a move asked for.
    void windowSystemMoved(QPoint to);
    // Where placeOnDevicePixel() put the window, while it is still there.
    std::optional<QPoint> devicePlaceKept() const;

    const RulerDesign &m_design;
    RulerHost &m_host;
    int m_alpha = 90;
    bool m_activated = false;
    QString m_units;
    bool m_pictureDue = false; // the canvas waits for the ruler to be shown
    bool m_textFontDue = false; // the texts wait for the ruler to be shown
    std::array<QImage, 4> m_pictures; // one per unit, in the order of the Units menu
    std::array<QList<QRect>, 4> m_numberBoxes; // where each picture's numbers lie
    int m_picturesBuilt = 0;
    double m_physicalPpi = 0; // of the physical pictures built, 0 before the first
    bool m_devicePixels = false;
    std::optional<QPoint> m_devicePlace; // the last placeOnDevicePixel()
    std::optional<QPoint> m_savedDevicePlace; // until the first show
    // The places moveTo() asked for that the window system has not reported yet, oldest
    // first. A window manager answers each request in turn, and an answer that comes after
    // the next request reports a place already left: Qt takes it as the widget's geometry.
    QList<QPoint> m_unanswered;
    // The window system's last report was such a late answer.
    bool m_lateReport = false;

    PictureControl *m_ticksCanvas = nullptr;
    PictureControl *m_closeButton = nullptr;
    PictureControl *m_lockCanvas = nullptr;
    PictureControl *m_lockArt = nullptr;
    QLabel *m_unitLabel = nullptr;
    TickLine *m_mouseTick = nullptr;
    QWidget *m_mouseRect = nullptr;
    ReadoutText *m_mouseLabel = nullptr;
    TickView m_tick;
    std::optional<TickInputs> m_tickInputs; // of the last tick, to skip an unchanged one
    std::optional<TextWidths> m_readoutWidths; // in the ruler's font
    std::unique_ptr<RulerPointer> m_pointer; // last: it watches the controls above
};
