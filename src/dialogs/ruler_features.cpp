// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ruler_features.h"

#include "menu/menu.h"
#include "platform/device_pixels.h"
#include "platform/fallback_platform.h"
#include "prefs/easy_prefs.h"
#include "ruler/ruler.h"
#include "ruler/ruler_host.h"
#include "units/units.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace rulerfeatures {

namespace {

// A host of the ruler's own that shares nothing with the application: the sample ruler
// must not change the real menu's captions or the user's settings.
class SampleHost final : public RulerHost
{
public:
    EasyPrefs &prefs() override { return m_prefs; }
    Menu &menu() override { return m_menu; }
    Platform &platform() override { return m_platform; }
    // The screen is ignored, so the sample's scale does not follow the ppi the user has set.
    double ppiOn(const QScreen *) const override { return units::defaultPpi; }
    bool showMousePosition() const override { return true; }
    // Empty, as are the other commands here: whatever the sample ruler asks for, no window or
    // dialog opens.
    void setShowMousePosition(bool) override { }
    bool resizing() const override { return false; }
    void setResizing(bool) override { }
    void setCrossHairCursor(bool) override { }
    void SetUnitsMenu(const QString &) override { }
    void showWindow(QWidget &) override { }
    void hideWindow(QWidget &) override { }
    void GroupRulers() override { }
    void MoveRuler(Ruler &, const QKeyEvent &) override { }
    void ActivateApp() override { }
    void openSizeDialog(Ruler &, double, const QString &) override { }
    void openAlphaDialog(Ruler &) override { }

private:
    EasyPrefs m_prefs;
    Menu m_menu;
    FallbackPlatform m_platform;
};

// A soft shadow under the ruler, as a window casts on the desktop.
void drawShadow(QPainter &painter, const QRect &ruler)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Six faint layers, largest first, add up to a shadow that darkens inwards. The offsets push
    // it down: at a spread of 6 it reaches 4 past the left and right edges, 2 above and 7 below.
    for (int spread = 6; spread >= 1; --spread) {
        painter.setBrush(QColor(0, 0, 0, 10));
        painter.drawRoundedRect(
            QRectF(ruler).adjusted(-spread + 2, -spread + 4, spread - 2, spread + 1), spread,
            spread);
    }
}

} // namespace

QImage render(QScreen *screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Declared before the ruler that is given it, so that it is destroyed after it.
    SampleHost host;
    Ruler ruler(Orientation::Horizontal, host);
    // Still null when there is no primary screen either; the ruler then stays on the screen it
    // has.
    if (screen)
        ruler.setScreen(screen);
    ruler.open();
    host.menu().setChecked(MenuItem::OptionsShowMousePosition, true);
    ruler.showGrouping(true);
    ruler.resize(rulerLength, ruler.height());
    // Read once the screen is set, since the picture is to have that screen's ratio.
    const qreal ratio = ruler.devicePixelRatioF();
    // The point is counted from the ruler's corner in device geometry, so the logical tick
    // position is converted with the ratio first.
    ruler.DrawInteractiveTick(ruler.deviceGeometry().topLeft()
        + QPoint(devicepixels::ofLogical(tickAt, ratio).first, ruler.height() / 2));

    QImage picture(pictureSize * ratio, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return picture;
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QRect bounds(rulerAt, ruler.size());
    drawShadow(painter, bounds);
    // Ends before the ruler renders, because that opens a painter of its own and an image takes
    // one at a time. The shadow has to be there first, for the ruler to cover its middle.
    painter.end();
    ruler.render(&picture, rulerAt);
    return picture;
}

} // namespace rulerfeatures
