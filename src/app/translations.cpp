// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

namespace {

// Beside the program in the build tree; share/linomet/translations beside bin/ once
// installed, wherever the prefix is.
QStringList translationFolders()
{
    // applicationDirPath() needs the application object, so it must exist by now.
    const QString program = QCoreApplication::applicationDirPath();
    return { program + u"/translations"_s, program + u"/../share/linomet/translations"_s };
}

// Takes the first folder that has a file for the locale. QTranslator also tries shorter names: for
// de_AT, linomet_de serves when linomet_de_AT is missing. The application owns the translator,
// which has to stay alive while installed; one that loaded nothing is deleted.
void install(QCoreApplication &application, const QString &name, const QStringList &folders)
{
    auto *translator = new QTranslator(&application);
    for (const QString &folder : folders) {
        if (translator->load(QLocale(), name, u"_"_s, folder)) {
            QCoreApplication::installTranslator(translator);
            return;
        }
    }
    delete translator;
}

} // namespace

void installTranslations(QCoreApplication &application)
{
    install(application, u"linomet"_s, translationFolders());
    install(application, u"qtbase"_s, { QLibraryInfo::path(QLibraryInfo::TranslationsPath) });
}
