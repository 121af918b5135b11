// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QStringView>

// The help window's own pictures, drawn at the requested device pixel ratio: the backdrop
// of the conversion explanation "reshelper3" (248 x 216), the credit logo "MadeWithLogo"
// (211 x 33) and the donation button "paypal" (88 x 33). A null image for any other name.
QImage helpPicture(QStringView name, qreal devicePixelRatio);
