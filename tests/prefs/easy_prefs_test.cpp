// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/easy_prefs.h"

#include "prefs_test_support.h"

#include <QDir>
#include <QFileInfo>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Checks the preference store through its public calls: text goes into a file in the test's own
// folder, is loaded, read through typed getters, changed through typed setters, and compared with
// the store's text or with the file's bytes after WritePrefsFile. The fixture holds one store for
// each test. load overwrites one file and initialises that same store again, so the loops over
// cases rely on each load replacing what the one before left. Fallbacks are mostly chosen to
// differ from the expected value, so that a getter returning its fallback by mistake shows up.
class EasyPrefsTest : public PrefsTest
{
protected:
    // A store loaded from a file holding bytes.
    void load(const QByteArray &bytes)
    {
        writeFile(path(u"prefs"_s), bytes);
        prefs.InitPrefFileAt(path(u"prefs"_s));
    }

    // Destroyed before the base class's temporary folder, so the store never outlives the folder
    // its file lies in.
    EasyPrefs prefs;
};

// A rectangle as the file holds it, and as it is read back.
struct RectCase
{
    // Only the value line: the loops add the name line and the final newline, so the text must
    // hold no line ending itself.
    QByteArray text;
    // In the test of saved places this is the fallback wherever the text is to be refused.
    QRect rect;
};

TEST_F(EasyPrefsTest, InitPrefFileUsesTheConfigFolderAndCreatesTheFile)
{
    prefs.InitPrefFile(u"Linomet Preferences"_s);
    EXPECT_EQ(prefs.filePath(), path(u"Linomet Preferences"_s));
    EXPECT_TRUE(QFileInfo(prefs.filePath()).isFile());
    // readFile gives a marker text for a file it cannot open, so equality with an empty array
    // shows that the file is both there and empty.
    EXPECT_EQ(readFile(prefs.filePath()), QByteArray());

    // The variable changes after the first store was initialised, so the second one must look the
    // folder up again. Neither new nor new/config exists yet, and both have to be created.
    // TearDown puts the old value back.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(path(u"new/config"_s)));
    EasyPrefs fresh;
    fresh.InitPrefFile(u"Linomet Preferences"_s);
    EXPECT_EQ(fresh.filePath(), path(u"new/config/Linomet Preferences"_s));
    EXPECT_TRUE(QFileInfo(fresh.filePath()).isFile());
}

TEST_F(EasyPrefsTest, MissingNamesGiveTheFallback)
{
    // The name exists here, so no fallback may be used. The text 96 is not true, hence a false
    // boolean, and as a rectangle it fills the first field and leaves the others 0.
    load("ppi\n96\n");
    EXPECT_EQ(prefs.GetPrefDouble(u"ppi", 72), 96);
    EXPECT_EQ(prefs.GetPrefNumber(u"ppi", 1), 96);
    EXPECT_EQ(prefs.GetPrefString(u"ppi", u"x"_s), u"96");
    EXPECT_FALSE(prefs.GetPrefBoolean(u"ppi", true));
    EXPECT_EQ(prefs.GetPrefRect(u"ppi", QRect(1, 2, 3, 4)), QRect(96, 0, 0, 0));

    EXPECT_EQ(prefs.GetPrefDouble(u"customPPI", 96.5), 96.5);
    EXPECT_EQ(prefs.GetPrefNumber(u"hAlpha", 90), 90);
    EXPECT_EQ(prefs.GetPrefString(u"hUnits", u"pixels"_s), u"pixels");
    EXPECT_TRUE(prefs.GetPrefBoolean(u"GroupRulers", true));
    EXPECT_FALSE(prefs.GetPrefBoolean(u"PrefsExist", false));
    EXPECT_EQ(prefs.GetPrefRect(u"hRuler", QRect(60, 40, 599, 39)), QRect(60, 40, 599, 39));
    // Names match exactly: other case or a trailing space makes a different name, so the fallback
    // 72 comes back and not the stored 96.
    EXPECT_EQ(prefs.GetPrefDouble(u"PPI", 72), 72);
    EXPECT_EQ(prefs.GetPrefDouble(u"ppi ", 72), 72);
}

TEST_F(EasyPrefsTest, SetThenWriteGivesTheTwoLines)
{
    prefs.InitPrefFileAt(path(u"prefs"_s));
    EXPECT_TRUE(prefs.GetPrefBoolean(u"GroupRulers", true));
    prefs.SetPrefBoolean(u"GroupRulers", false);
    EXPECT_FALSE(prefs.GetPrefBoolean(u"GroupRulers", true));
    ASSERT_TRUE(prefs.WritePrefsFile());
    EXPECT_EQ(readFile(prefs.filePath()), "GroupRulers\nfalse\n");
    EXPECT_TRUE(s_warnings.isEmpty());
}

TEST_F(EasyPrefsTest, ReadsValueTextsAsTheirType)
{
    // Names and values alternate line by line, so the blank line after n4 is its empty value and
    // not a separator; without it n5 would be read as the value of n4.
    load("n1\n85.7\nn2\n-3.9\nn3\nabc\nn4\n\nn5\n99999999999\nn6\n 12px\n"
         "d1\n96\nd2\n101.6\nd3\n2,5\nd4\n-0.25\nd5\nnan\n"
         "b1\ntrue\nb2\nTrue\nb3\ntrue \nb4\nyes\nb5\n1\n");
    // The number at the start of the text counts, cut towards zero: 85.7 gives 85 and -3.9 gives
    // -3. Text without one gives 0, not the fallback 7, and 99999999999 is held at the largest
    // int.
    const struct
    {
        const char16_t *name;
        int number;
    } numbers[] = { { u"n1", 85 }, { u"n2", -3 }, { u"n3", 0 }, { u"n4", 0 },
        { u"n5", std::numeric_limits<int>::max() }, { u"n6", 12 } };
    for (const auto &c : numbers) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        EXPECT_EQ(prefs.GetPrefNumber(c.name, 7), c.number);
    }
    // The decimal sign is the point, so 2,5 stops at the comma and gives 2. The text nan gives 0,
    // since a NaN would spoil later arithmetic and compare unequal even to itself.
    const struct
    {
        const char16_t *name;
        double real;
    } reals[] = { { u"d1", 96 }, { u"d2", 101.6 }, { u"d3", 2 }, { u"d4", -0.25 }, { u"d5", 0 } };
    for (const auto &c : reals) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        EXPECT_EQ(prefs.GetPrefDouble(c.name, 7), c.real);
    }
    EXPECT_TRUE(prefs.GetPrefBoolean(u"b1", false));
    // The fallback is true, so false can only come from the stored text: nothing but the exact
    // lower-case word true counts as true.
    for (const char16_t *name : { u"b2", u"b3", u"b4", u"b5" }) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        EXPECT_FALSE(prefs.GetPrefBoolean(name, true));
    }
}

TEST_F(EasyPrefsTest, ReadsRectFieldsAsIntegers)
{
    // The limit for a field, 1073741823. Twice that is 2147483646, which still fits an int, so
    // adding a position and a size at the limit does not overflow.
    constexpr int pin = (1 << 30) - 1;
    // Each field is read by itself: a missing or unreadable one is 0 and a fifth is ignored. In
    // 3e2 reading stops at the e and gives 3. Semicolons do not separate, so 10;20;300;40 is one
    // field that starts with 10.
    const RectCase cases[] = {
        { "10,20,300,40", QRect(10, 20, 300, 40) },
        { "60,40,599,39", QRect(60, 40, 599, 39) },
        { "-1200,-5,800,39", QRect(-1200, -5, 800, 39) },
        { "10,20", QRect(10, 20, 0, 0) },
        { "10", QRect(10, 0, 0, 0) },
        { "", QRect(0, 0, 0, 0) },
        { ",,,", QRect(0, 0, 0, 0) },
        { "a,b,c,d", QRect(0, 0, 0, 0) },
        { "1.9,-2.5,3e2,4x", QRect(1, -2, 3, 4) },
        { " 5, 6 ,7,8", QRect(5, 6, 7, 8) },
        { "10,20,300,40,99", QRect(10, 20, 300, 40) },
        { "10;20;300;40", QRect(10, 0, 0, 0) },
        { "2000000000,0,2000000000,1", QRect(pin, 0, pin, 1) },
        { "-99999999999,0,-99999999999,1", QRect(-pin, 0, -pin, 1) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        load("hRuler\n" + c.text + "\n");
        EXPECT_EQ(prefs.GetPrefRect(u"hRuler", QRect(1, 2, 3, 4)), c.rect);
    }
}

TEST_F(EasyPrefsTest, ASavedPlaceIsReadOnlyWhenItIsFourNumbers)
{
    const QRect first(60, 40, 599, 39);
    constexpr int pin = (1 << 30) - 1;
    // Stricter than GetPrefRect: there must be exactly four fields, each a number to its end, or
    // the whole fallback is returned and no stored field is mixed in. Spaces, fractions and a bare
    // final point pass; an exponent does not. Too large a number is not refused but held at the
    // limit.
    const RectCase cases[] = {
        { "10,20,300,40", QRect(10, 20, 300, 40) },
        { " -1200, -5 ,800,39", QRect(-1200, -5, 800, 39) },
        { "1.9,-2.5,3.,4", QRect(1, -2, 3, 4) },
        { "2000000000,0,-99999999999,1", QRect(pin, 0, -pin, 1) },
        { "-5000,abc,99999", first },
        { "", first },
        { "10,20,300", first },
        { "10,20,300,40,99", first },
        { "10,20,300,40x", first },
        { "10;20;300;40", first },
        { ",,,", first },
        { "3e2,0,1,1", first },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        load("hRuler\n" + c.text + "\n");
        EXPECT_EQ(prefs.get(prefkeys::HRuler, first), c.rect);
    }
}

TEST_F(EasyPrefsTest, TypedWritesReadBack)
{
    prefs.InitPrefFileAt(path(u"prefs"_s));
    const int ints[]
        = { 0, 90, -5, std::numeric_limits<int>::max(), std::numeric_limits<int>::min() };
    for (int v : ints) {
        prefs.SetPrefNumber(u"n", v);
        EXPECT_EQ(prefs.GetPrefNumber(u"n", 1), v);
    }
    // Compared for exact equality, so the stored text must carry enough digits for the same double
    // to come back.
    const double reals[] = { 72, 96, 101.6, 96.424, 0.001, -3.5, 1e15, 17 };
    for (double v : reals) {
        prefs.SetPrefDouble(u"d", v);
        EXPECT_EQ(prefs.GetPrefDouble(u"d", 1), v);
    }
    // The null rectangle is stored like any other and reads back as four zeros, not as the
    // fallback; only std::nullopt takes the entry away.
    const QRect rects[] = { QRect(60, 40, 599, 39), QRect(-20, -80, 39, 5000), QRect() };
    for (const QRect &r : rects) {
        prefs.SetPrefRect(u"w", r);
        EXPECT_EQ(prefs.GetPrefRect(u"w", QRect(1, 1, 1, 1)), r);
    }
    // These three names exist already and keep their places; b and frontmost are new and follow in
    // the order they are set.
    prefs.SetPrefNumber(u"n", -5);
    prefs.SetPrefDouble(u"d", 101.6);
    prefs.SetPrefRect(u"w", QRect(60, 40, 599, 39));
    prefs.SetPrefBoolean(u"b", true);
    prefs.SetPrefString(u"frontmost", u"vRuler"_s);
    EXPECT_EQ(
        prefs.fileContents(), "n\n-5\nd\n101.6\nw\n60,40,599,39\nb\ntrue\nfrontmost\nvRuler\n");

    prefs.SetPrefRect(u"w", std::nullopt);
    EXPECT_EQ(prefs.GetPrefRect(u"w", QRect(1, 2, 3, 4)), QRect(1, 2, 3, 4));
    EXPECT_EQ(prefs.fileContents(), "n\n-5\nd\n101.6\nb\ntrue\nfrontmost\nvRuler\n");
}

TEST_F(EasyPrefsTest, KeepsOrderDuplicatesAndUnknownEntries)
{
    load("FutureThing\n{x}\nppi\n72\nhUnits\ncm\nppi\n50\nColor Scheme\nnight\n");
    EXPECT_EQ(prefs.GetPrefDouble(u"ppi", 1), 72);

    // Only the first ppi, the one that reads use, changes; the second keeps its 50. GroupRulers is
    // not in the file and goes to the end.
    prefs.SetPrefDouble(u"ppi", 96);
    prefs.SetPrefString(u"hUnits", u"picas"_s);
    prefs.SetPrefBoolean(u"GroupRulers", false);
    EXPECT_EQ(prefs.fileContents(),
        "FutureThing\n{x}\nppi\n96\nhUnits\npicas\nppi\n50\n"
        "Color Scheme\nnight\nGroupRulers\nfalse\n");

    // Both entries must go: if the second stayed, its 50 would be read as the value in place of
    // the fallback 1.
    prefs.DeletePref(u"ppi");
    EXPECT_EQ(prefs.GetPrefDouble(u"ppi", 1), 1);
    EXPECT_EQ(prefs.fileContents(),
        "FutureThing\n{x}\nhUnits\npicas\nColor Scheme\nnight\nGroupRulers\nfalse\n");

    ASSERT_TRUE(prefs.WritePrefsFile());
    EasyPrefs again;
    again.InitPrefFileAt(prefs.filePath());
    EXPECT_EQ(again.fileContents(), prefs.fileContents());
    EXPECT_EQ(again.GetPrefString(u"Color Scheme", QString()), u"night");
}

TEST_F(EasyPrefsTest, ChangedOnlyWhenTheListChanges)
{
    prefs.InitPrefFileAt(path(u"prefs"_s));
    int changes = 0;
    // Connected after the initialisation, so that a signal sent while loading is not counted.
    QObject::connect(&prefs, &EasyPrefs::changed, [&changes] { ++changes; });
    const auto changesAfter = [&](auto &&action) {
        changes = 0;
        action();
        return changes;
    };
    EXPECT_EQ(changesAfter([&] { prefs.SetPrefDouble(u"ppi", 96); }), 1);
    EXPECT_EQ(changesAfter([&] { prefs.SetPrefDouble(u"ppi", 96); }), 0);
    // What counts is the stored text, not the type of the setter: the double 96 is already held as
    // the text 96.
    EXPECT_EQ(changesAfter([&] { prefs.SetPrefString(u"ppi", u"96"_s); }), 0);
    EXPECT_EQ(changesAfter([&] { prefs.SetPrefNumber(u"ppi", 72); }), 1);
    EXPECT_EQ(changesAfter([&] { prefs.SetPrefRect(u"hRuler", QRect(1, 2, 3, 4)); }), 1);
    EXPECT_EQ(changesAfter([&] { prefs.SetPrefRect(u"hRuler", QRect(1, 2, 3, 4)); }), 0);
    EXPECT_EQ(changesAfter([&] { prefs.SetPrefRect(u"hRuler", std::nullopt); }), 1);
    EXPECT_EQ(changesAfter([&] { prefs.SetPrefRect(u"hRuler", std::nullopt); }), 0);
    EXPECT_EQ(changesAfter([&] { prefs.DeletePref(u"missing"); }), 0);
    EXPECT_EQ(changesAfter([&] { prefs.SetPrefBoolean(u"GroupRulers", false); }), 1);
    EXPECT_EQ(changesAfter([&] { prefs.SetPrefBoolean(u"GroupRulers", false); }), 0);
    EXPECT_EQ(changesAfter([&] { prefs.DeletePref(u"GroupRulers"); }), 1);
    EXPECT_EQ(changesAfter([&] { prefs.WritePrefsFile(); }), 0);
}

TEST_F(EasyPrefsTest, WritesAnyNumberOfTimesAndCreatesTheFolder)
{
    prefs.InitPrefFileAt(path(u"a/b/prefs"_s));
    // Removes whatever the initialisation created, so the first write has to make both folder
    // levels itself.
    QDir(path(u"a"_s)).removeRecursively();
    for (int alpha = 10; alpha <= 50; alpha += 10) {
        prefs.SetPrefNumber(u"hAlpha", alpha);
        ASSERT_TRUE(prefs.WritePrefsFile());
        EXPECT_EQ(readFile(prefs.filePath()), "hAlpha\n" + QByteArray::number(alpha) + '\n');
    }
    // Hidden files are listed too, so a temporary file left by one of the five writes would show
    // here.
    EXPECT_EQ(
        QDir(path(u"a/b"_s)).entryList(QDir::Files | QDir::Hidden), QStringList { u"prefs"_s });
    EXPECT_TRUE(s_warnings.isEmpty());
}

TEST_F(EasyPrefsTest, ReadsCrAndCrLfFilesAndWritesLf)
{
    // CR LF, and then CR alone, in one file: each ending counts by itself, and the first one found
    // does not settle the rest.
    load("ppi\r\n96\r\nhUnits\rcm\r");
    EXPECT_EQ(prefs.GetPrefDouble(u"ppi", 72), 96);
    EXPECT_EQ(prefs.GetPrefString(u"hUnits", QString()), u"cm");
    ASSERT_TRUE(prefs.WritePrefsFile());
    EXPECT_EQ(readFile(prefs.filePath()), "ppi\n96\nhUnits\ncm\n");
}

} // namespace
