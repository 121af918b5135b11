// SPDX-License-Identifier: GPL-3.0-or-later
// The German translation, as the program loads it: every menu text has one, and the
// windows show it, so no English text is left where a German one exists.

#include "app_fixture.h"

#include "dialogs/alpha_dialog.h"
#include "dialogs/pitched_text.h"
#include "dialogs/size_dialog.h"
#include "dialogs/tips_window.h"
#include "dialogs/unit_converter.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTabWidget>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace Qt::Literals::StringLiterals;

namespace {

// The translation file's English texts whose German differs, and every German text.
struct Catalogue
{
    QHash<QString, QString> german; // English to German, where the two differ
    QSet<QString> germanTexts;
};

Catalogue readCatalogue()
{
    Catalogue catalogue;
    QFile file(QStringLiteral(LINOMET_GERMAN_TS));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << LINOMET_GERMAN_TS;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == "source"_L1) {
            source = xml.readElementText();
        } else if (xml.name() == "translation"_L1) {
            const QString translation = xml.readElementText();
            catalogue.germanTexts.insert(translation);
            if (translation != source)
                catalogue.german.insert(source, translation);
        }
    }
    EXPECT_FALSE(xml.hasError()) << qPrintable(xml.errorString());
    return catalogue;
}

class GermanApp : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(m_translator.load(u"linomet_de"_s, QStringLiteral(LINOMET_TRANSLATIONS_DIR)));
        QCoreApplication::installTranslator(&m_translator);
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        QCoreApplication::removeTranslator(&m_translator);
    }

    QTranslator m_translator;
};

// Built once in English and once in German: each item reads what the translation says for
// its English caption, and the translation has one for every caption.
TEST_F(GermanApp, EveryMenuTextHasItsGermanTranslation)
{
    QCoreApplication::removeTranslator(&m_translator);
    QHash<QString, QString> english;
    {
        const Menu menu;
        for (const QAction *action : menu.contextMenu()->findChildren<QAction *>()) {
            if (!action->isSeparator() && !action->objectName().isEmpty())
                english.insert(action->objectName(), action->text());
        }
        for (const QAction *action : menu.findChildren<QAction *>()) {
            if (!action->isSeparator())
                english.insert(action->objectName(), action->text());
        }
    }
    QCoreApplication::installTranslator(&m_translator);
    const Menu menu;
    ASSERT_GT(english.size(), 20);
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        SCOPED_TRACE(qPrintable(it.key()));
        const QString translation = m_translator.translate("Menu", it.value().toUtf8().constData());
        EXPECT_FALSE(translation.isEmpty()) << qPrintable(it.value()) << " has no German";
        const QAction *item = menu.item(it.key());
        const QString german = item ? item->text() : menu.findChild<QMenu *>(it.key())->title();
        EXPECT_EQ(german, translation);
    }
}

// Every window with every page built, and the menu as the rulers caption it: not one text
// stays English where the translation has German for it.
TEST_F(GermanApp, TheWindowsReadGerman)
{
    const Catalogue catalogue = readCatalogue();
    ASSERT_FALSE(catalogue.german.isEmpty());
    startUngrouped();
    TipsWindow *help = app->tipsWindow();
    for (int page = 0; page < help->findChild<QTabWidget *>()->count(); ++page)
        help->setCurrentPage(page);
    app->sizeDialog();
    app->alphaDialog();
    app->unitConverter();
    QCoreApplication::processEvents();

    QStringList shown;
    for (const QWidget *widget : QApplication::allWidgets()) {
        shown << widget->windowTitle() << widget->toolTip();
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            shown << label->text();
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            shown << button->text();
        if (const auto *lines = qobject_cast<const PitchedText *>(widget))
            shown << lines->text();
        if (const auto *tabs = qobject_cast<const QTabWidget *>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                shown << tabs->tabText(tab);
        }
        for (const QAction *action : widget->actions())
            shown << action->text();
    }
    int germanSeen = 0;
    for (const QString &text : std::as_const(shown)) {
        if (catalogue.germanTexts.contains(text))
            ++germanSeen;
        else if (catalogue.german.contains(text))
            ADD_FAILURE() << "English: " << qPrintable(text)
                          << "\nGerman: " << qPrintable(catalogue.german.value(text));
    }
    EXPECT_GT(germanSeen, 50) << "the windows were built in German";
}

} // namespace
