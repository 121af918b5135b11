// SPDX-License-Identifier: GPL-3.0-or-later
// "About Linomet": version, author, links, credits.

#include "desktop/fonts.h"
#include "dialogs/about_links.h"
#include "dialogs/dialog_host.h"
#include "dialogs/help_art.h"
#include "dialogs/help_pages.h"
#include "dialogs/link_label.h"
#include "dialogs/page_layout.h"
#include "resources/pictures.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Where a text may end at the latest: the width of the tab panel's separator line.
constexpr int rightMargin = 564;

// The page belongs to the help window, and its texts to the help window's translations.
QString pageText(const char *text)
{
    return QCoreApplication::translate("TipsWindow", text);
}

} // namespace

void buildAboutPage(const PageLayout &layout, DialogHost &host, const AboutLinks &links)
{
    const qreal ratio = layout.page()->devicePixelRatioF();
    layout.picture(resources::picture(u"abouticon3", ratio), { 96, 56, 128, 70 });
    layout
        .text(pageText(QT_TRANSLATE_NOOP("TipsWindow", "Version "))
                + QCoreApplication::applicationVersion(),
            systemFont(12), { 233, 62, 97, 18 })
        ->setObjectName(u"VersionField"_s);
    layout
        .text(pageText(QT_TRANSLATE_NOOP("TipsWindow", "© 2026 the Linomet developers")),
            systemFont(11), { 334, 62, 200, 18 })
        ->setObjectName(u"StaticText11"_s);

    // A link whose address is not set is left out together with its caption. Each link
    // follows its caption, however wide the caption's font makes it.
    auto textLink = [&](const char *name, const QString &shown, const QUrl &address,
                        const char *caption, const QRect &captionPlace, const QRect &place) {
        if (shown.isEmpty())
            return;
        const QFont font = systemFont(11);
        const QString captionText = pageText(caption);
        const int captionWidth = QFontMetrics(font).horizontalAdvance(captionText) + 1;
        layout.text(captionText, font,
            { captionPlace.topLeft(),
                QSize(std::max(captionWidth, captionPlace.width()), captionPlace.height()) });
        auto *link = new LinkLabel(host, address, nullptr);
        link->setObjectName(QLatin1StringView(name));
        link->setFont(font);
        link->setText(shown);
        const int left = std::max(place.left(), captionPlace.left() + captionWidth + 3);
        // As wide as its text, so that only the text itself reacts to the pointer.
        const int width = QFontMetrics(font).horizontalAdvance(shown) + 1;
        layout.place(
            link, { left, place.top(), std::min(width, rightMargin - left), place.height() });
    };
    textLink("TextURL", links.homePage, QUrl(links.homePage),
        QT_TRANSLATE_NOOP("TipsWindow", "Read me:"), { 233, 81, 50, 14 }, { 286, 81, 240, 14 });
    textLink("TextEmail", links.feedbackEmail, links.feedbackMail(),
        QT_TRANSLATE_NOOP("TipsWindow", "Send feedback to:"), { 233, 99, 100, 14 },
        { 332, 99, 110, 14 });

    layout.text(pageText(QT_TRANSLATE_NOOP("TipsWindow",
                    "Thanks to everyone who tried the early versions and sent in ideas, fixes "
                    "and reports of what went wrong.")),
        systemFont(10), { 233, 127, 263, 52 });

    auto pictureLink
        = [&](const char *name, QStringView picture, const QString &address, const QRect &place) {
              if (address.isEmpty())
                  return false;
              auto *link = new LinkLabel(host, QUrl(address), nullptr);
              link->setObjectName(QLatin1StringView(name));
              link->setPixmap(QPixmap::fromImage(helpPicture(picture, ratio)));
              layout.place(link, place);
              return true;
          };
    pictureLink("CanvasToolLogo", u"MadeWithLogo", links.creditPage, { 227, 178, 211, 33 });
    if (pictureLink("CanvasPaypal", u"paypal", links.donationPage, { 233, 259, 88, 33 }))
        layout.text(pageText(QT_TRANSLATE_NOOP("TipsWindow",
                        "Linomet is of course free, but I'd love it if you\nmade a small "
                        "donation for my efforts.")),
            systemFont(10), { 233, 222, 240, 30 });
}
