// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

// The addresses behind the about page's links. A build sets them (CMake cache settings
// LINOMET_HOMEPAGE_URL, LINOMET_FEEDBACK_EMAIL, LINOMET_DONATION_URL, LINOMET_CREDIT_URL);
// an empty one hides its link.
struct AboutLinks
{
    QString homePage;
    QString feedbackEmail;
    QString donationPage;
    QString creditPage; // the page behind the "made with" logo

    static AboutLinks configured();

    // A new message to the feedback address about the program.
    QUrl feedbackMail() const;
};
