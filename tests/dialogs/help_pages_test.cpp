// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/conversion_settings.h"
#include "dialogs/pitched_text.h"
#include "dialogs/platform_words.h"
#include "dialogs/ruler_features.h"
#include "dialogs/tips_window.h"
#include "fake_dialog_host.h"
#include "ruler/ruler.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Opens the help window over a fake host and checks what its pages show, what its links open and
// the picture of a ruler on its features page. The window tests call shownOn() first, since
// texts() and the lookups by object name read the window it leaves in tips. A click on a link ends
// in the host's openedUrls, where the test reads it back. The picture test needs no window: it
// compares rulerfeatures::render() with a Ruler of its own. PlatformWords, outside the fixture,
// checks the word replacement alone.
class HelpPages : public testing::Test
{
protected:
    // Makes a new window on each call, so a test can go from page to page. The new one is built
    // before the old one is destroyed, and a reference from an earlier call is dead afterwards.
    TipsWindow &shownOn(int page, const AboutLinks &links = AboutLinks::configured())
    {
        tips = std::make_unique<TipsWindow>(host, conversion, links);
        tips->Open();
        tips->setCurrentPage(page);
        host.showWindow(*tips);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tips.get()));
        return *tips;
    }
    // The search goes through all descendants, hidden ones included, so the result is not limited
    // to the page in front. Labels come first, then columns: look texts up by content, not by
    // position.
    QStringList texts() const
    {
        QStringList all;
        for (const QLabel *label : tips->findChildren<QLabel *>())
            all << label->text();
        for (const PitchedText *column : tips->findChildren<PitchedText *>())
            all << column->text();
        return all;
    }

    FakeDialogHost host;
    ConversionSettings conversion { host };
    // Declared last so that it is destroyed first: the window is built on host and conversion,
    // which must outlive it.
    std::unique_ptr<TipsWindow> tips;
};

TEST(PlatformWords, MacKeysReadAsThisKeyboardsKeys)
{
    // The hyphen after a key has two meanings. In "Cmd-C" it joins two keys and becomes a plus; in
    // "Option-click" it joins a key and an action and becomes U+2011, a hyphen at which no line
    // breaks. The last case has no Mac key and must keep its line break.
    const std::pair<QString, QString> cases[] = {
        { u"Cmd-C"_s, u"Ctrl+C"_s },
        { u"Option-click to specify"_s, u"Alt\u2011click to specify"_s },
        { u"Hold Option"_s, u"Hold Alt"_s },
        { u"Command-/ shows help"_s, u"Ctrl+/ shows help"_s },
        { u"Press Command"_s, u"Press Ctrl"_s },
        { u"Arrow\nKeys"_s, u"Arrow\nKeys"_s },
    };
    for (const auto &[mac, here] : cases)
        EXPECT_EQ(platformWords(mac), here);
}

TEST_F(HelpPages, NoPageNamesAMacKey)
{
    for (int page : { TipsWindow::FeaturesTab, TipsWindow::ShortcutsTab,
             TipsWindow::UnitConversionTab, TipsWindow::AboutTab }) {
        SCOPED_TRACE(page);
        shownOn(page);
        for (const QString &text : texts()) {
            // A match inside a longer word counts too, so a page that said "Options" would fail
            // here.
            for (const QString &mac : { u"Cmd"_s, u"Command"_s, u"Option"_s })
                EXPECT_FALSE(text.contains(mac)) << text.toStdString();
        }
    }
}

TEST_F(HelpPages, ShortcutKeysAndFunctionsStayLevelAndFitTheWindow)
{
    shownOn(TipsWindow::ShortcutsTab);
    const auto columns = tips->findChildren<PitchedText *>();
    // Two pairs, each with a column of keys and a column of functions; a column added to the
    // window must be added here.
    ASSERT_EQ(columns.size(), 4);
    for (const char *pair : { "Page1", "Page2" }) {
        SCOPED_TRACE(pair);
        auto *keys = tips->findChild<PitchedText *>(QLatin1StringView(pair) + u"Keys"_s);
        auto *functions = tips->findChild<PitchedText *>(QLatin1StringView(pair) + u"Functions"_s);
        ASSERT_TRUE(keys && functions);
        // Entry by entry: a key's line and its function's first line are the same line.
        const QStringList keyLines = keys->text().split(u'\n');
        const QStringList functionLines = functions->text().split(u'\n');
        EXPECT_EQ(keyLines.size(), functionLines.size());
        // The size check above does not stop the test, so the shorter list sets the bound and no
        // index runs past the end.
        for (qsizetype i = 0; i < std::min(keyLines.size(), functionLines.size()); ++i) {
            // An entry starts on a written line that is the first of all or follows an empty one.
            // With the lines "A", "B", "", "C" the indexes 0 and 3 are checked; "B" continues its
            // entry and may stand beside an empty line.
            if (!keyLines[i].isEmpty() && (i == 0 || keyLines[i - 1].isEmpty())) {
                EXPECT_FALSE(functionLines[i].isEmpty()) << keyLines[i].toStdString();
            }
        }
        // Mapped to the window, because a column's own position is relative to its parent.
        const QRect functionPlace(functions->mapTo(tips.get(), QPoint()), functions->size());
        EXPECT_LE(functionPlace.left() + functions->textWidth(), tips->width());
        EXPECT_GE(functions->width(), functions->textWidth()) << "nothing cut off";
        EXPECT_LT(keys->mapTo(tips.get(), QPoint()).x() + keys->width(), functionPlace.left());
        // Every written line lies within its column (13 pixels a line) and the window.
        const qsizetype written = functionLines.size() - (functionLines.last().isEmpty() ? 1 : 0);
        // Text that ends in a line break splits into one extra empty piece, which is not counted:
        // "a\nb\n" gives three pieces, two written lines and a least height of 26.
        for (const PitchedText *column : { keys, functions })
            EXPECT_GE(column->height(), written * 13) << column->objectName().toStdString();
        EXPECT_LE(functionPlace.top() + written * 13, tips->height());
    }
    const QStringList page2Keys
        = tips->findChild<PitchedText *>(u"Page2Keys"_s)->text().split(u'\n');
    EXPECT_TRUE(page2Keys.contains(u"Ctrl+C"_s));
    EXPECT_TRUE(page2Keys.contains(u"M"_s)) << "measure mode's key";
    EXPECT_TRUE(tips->findChild<PitchedText *>(u"Page2Functions"_s)->text().contains(u"Ctrl+M"_s));
}

TEST_F(HelpPages, TheFeaturesPictureIsARealRulerDrawnPixelForPixel)
{
    const QImage picture = rulerfeatures::render();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), rulerfeatures::pictureSize);
    EXPECT_EQ(picture.devicePixelRatio(), 1);

    // The ruler's own pixel scale, drawn where its canvas lies, untouched by any scaling.
    Ruler ruler(Orientation::Horizontal, host.rulers);
    ruler.open();
    // Both pictures need the same format, or equal colours could differ as raw pixel values.
    const QImage scale = ruler.scalePicture(u"pixels"_s).convertToFormat(picture.format());
    // The canvas starts 10 pixels below the ruler's top left corner, so pixel (x, y) of the scale
    // lies at canvas + (x, y) in the picture.
    const QPoint canvas = rulerfeatures::rulerAt + QPoint(0, 10);
    int compared = 0, differing = 0;
    for (int x = 100; x < 280; ++x) { // clear of the read-out and the tick mark
        for (int y = 0; y < scale.height(); ++y) {
            ++compared;
            // The comparison adds 1 for each pixel that differs and 0 otherwise.
            differing += picture.pixel(canvas + QPoint(x, y)) != scale.pixel(x, y);
        }
    }
    EXPECT_EQ(differing, 0) << "of " << compared;
    // Transparent around the ruler, so that the page shows through.
    EXPECT_EQ(qAlpha(picture.pixel(2, 2)), 0);
    EXPECT_EQ(qAlpha(picture.pixel(440, 90)), 0);
}

TEST_F(HelpPages, TheFeatureTextsPointAtTheRuler)
{
    shownOn(TipsWindow::FeaturesTab);
    const QStringList all = texts();
    EXPECT_TRUE(all.contains(u"Close button"_s));
    EXPECT_TRUE(all.contains(u"Drag the handle to resize the ruler. Alt\u2011click or "
                             "double-click to specify an exact length"_s));
    // Measured in device independent pixels, so the expected size is the same at any pixel ratio.
    EXPECT_EQ(tips->findChild<QLabel *>(u"rulerfeatures"_s)->pixmap().deviceIndependentSize(),
        QSizeF(rulerfeatures::pictureSize));
}

TEST_F(HelpPages, TheAboutPageShowsTheVersionAndItsLinks)
{
    // Set before the window is made, so that the version is there whenever the window reads it.
    // The value belongs to the whole process and outlasts this test.
    QCoreApplication::setApplicationVersion(u"4.5.6"_s);
    shownOn(TipsWindow::AboutTab,
        { u"https://home.test/"_s, u"me@home.test"_s, u"https://give.test/"_s,
            u"https://credit.test/"_s });
    EXPECT_EQ(tips->findChild<QLabel *>(u"VersionField"_s)->text(), u"Version 4.5.6"_s);
    EXPECT_EQ(tips->findChild<QLabel *>(u"TextURL"_s)->text(), u"https://home.test/"_s);

    struct Link
    {
        const char *name;
        QUrl opens;
    };
    const Link links[] = {
        { "TextURL", QUrl(u"https://home.test/"_s) },
        { "TextEmail", QUrl(u"mailto:me@home.test?subject=Linomet"_s) },
        { "CanvasPaypal", QUrl(u"https://give.test/"_s) },
        { "CanvasToolLogo", QUrl(u"https://credit.test/"_s) },
    };
    for (const Link &link : links) {
        SCOPED_TRACE(link.name);
        auto *label = tips->findChild<QLabel *>(QLatin1StringView(link.name));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
        // Emptied before each click: the list must then hold exactly one address, so a link that
        // opens twice fails as well.
        host.openedUrls.clear();
        QTest::mouseClick(label, Qt::LeftButton);
        EXPECT_EQ(host.openedUrls, QList<QUrl> { link.opens });
    }
}

TEST_F(HelpPages, ALinkTakesTheActiveColourAndAnUnderlineWhileThePointerIsOverIt)
{
    shownOn(TipsWindow::AboutTab);
    auto *email = tips->findChild<QLabel *>(u"TextEmail"_s);
    ASSERT_TRUE(email);
    // Reads the palette anew at each call, because the colour changes between the checks.
    auto colour = [&] { return email->palette().color(QPalette::WindowText); };
    EXPECT_EQ(colour(), QColor(0, 0, 153));
    EXPECT_FALSE(email->font().underline());
    // The events are sent straight to the label, so the result does not depend on where the real
    // pointer is.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), email->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(email, &enter);
    EXPECT_EQ(colour(), QColor(20, 20, 255));
    EXPECT_TRUE(email->font().underline());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(email, &leave);
    EXPECT_EQ(colour(), QColor(0, 0, 153));
    EXPECT_FALSE(email->font().underline());
}

TEST_F(HelpPages, AnAddressNotSetHidesItsLinkAndItsCaption)
{
    // The second and third addresses, for mail and donations, are left empty.
    shownOn(TipsWindow::AboutTab, { u"https://home.test/"_s, {}, {}, u"https://credit.test/"_s });
    EXPECT_TRUE(tips->findChild<QLabel *>(u"TextURL"_s));
    EXPECT_TRUE(tips->findChild<QLabel *>(u"CanvasToolLogo"_s));
    // findChild() also finds hidden labels, so this asks for more than an invisible link: no label
    // of that name may exist.
    EXPECT_FALSE(tips->findChild<QLabel *>(u"TextEmail"_s));
    EXPECT_FALSE(tips->findChild<QLabel *>(u"CanvasPaypal"_s));
    for (const QString &text : texts()) {
        EXPECT_FALSE(text.startsWith(u"Send feedback"_s));
        EXPECT_FALSE(text.contains(u"donation"_s));
    }
}

} // namespace
