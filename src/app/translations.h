// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

// Installs the translation of Linomet's texts for the user's language, and Qt's own for
// the texts Qt draws (a text field's context menu, the command line's mistakes). English,
// the language the program is written in, needs none; a language without a translation
// stays English.
void installTranslations(QCoreApplication &application);
