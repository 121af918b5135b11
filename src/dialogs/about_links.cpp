// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/about_links.h"

#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

// Collects the addresses compiled into the program and makes the feedback one into a mail link
// with its subject filled in.
AboutLinks AboutLinks::configured()
{
    return { QStringLiteral(LINOMET_HOMEPAGE_URL), QStringLiteral(LINOMET_FEEDBACK_EMAIL),
        QStringLiteral(LINOMET_DONATION_URL), QStringLiteral(LINOMET_CREDIT_URL) };
}

QUrl AboutLinks::feedbackMail() const
{
    QUrl mail;
    mail.setScheme(u"mailto"_s);
    // A mailto URL has no host: the whole address is its path.
    mail.setPath(feedbackEmail);
    QUrlQuery query;
    query.addQueryItem(u"subject"_s, u"Linomet"_s);
    mail.setQuery(query);
    return mail;
}
