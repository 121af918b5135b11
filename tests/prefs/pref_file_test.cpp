// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/pref_file.h"

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;
using prefs::parsePrefFile;
using prefs::prefFileText;
using prefs::PrefList;

namespace {

// Checks the two functions that turn the bytes of a preference file into a list and back:
// parsePrefFile splits lines and pairs them as names and items, and prefFileText writes each pair
// as two lines. Tables give the expected pairs, with a list shown on one line and bars between its
// entries, so 1||3 has an empty middle entry. Other tests send bytes through both functions and
// compare the result. Random input comes from fixed seeds, so a failure repeats.
std::string joined(const QStringList &lines)
{
    return lines.join(u'|').toStdString();
}

TEST(PrefFile, SplitsLinesAtAnyEndingAndPairsThem)
{
    const struct
    {
        QByteArray bytes;
        const char *names;
        const char *items;
    } cases[] = {
        { "ppi\n96\n", "ppi", "96" },
        { "ppi\r\n96\r\n", "ppi", "96" },
        { "ppi\r96\r", "ppi", "96" },
        { "ppi\n96", "ppi", "96" },
        { "a\r\nb\rc\nd", "a|c", "b|d" },
        { "a\n1\nb\n\nc\n3\n", "a|b|c", "1||3" },
        // An odd number of lines: the last name gets an empty value.
        { "a\n1\nb", "a|b", "1|" },
        { "a\n1\nb\n", "a|b", "1|" },
        { "a\n\n", "a", "" },
        // LF then CR are two endings; only CR then LF is one.
        { "a\n\rb\n", "a|b", "|" },
        { "\r\n\r\n", "", "" },
        { "", "", "" },
        // No name is empty: a stray empty line where a name is due shifts no later pair.
        { "a\n1\n\nb\n2\n", "a|b", "1|2" },
        { "a\r\n1\r\n\r\n\r\nb\r\n2\r\n", "a|b", "1|2" },
        { "\n\nppi\n96\n", "ppi", "96" },
        { "a\n\n\nb\n2\n", "a|b", "|2" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        const PrefList list = parsePrefFile(c.bytes);
        EXPECT_EQ(list.prefNames.size(), list.prefItems.size());
        EXPECT_EQ(joined(list.prefNames), c.names);
        EXPECT_EQ(joined(list.prefItems), c.items);
    }
    // An empty list and a list of one empty string look the same when joined, so only this shows
    // that a lone line ending makes no entry.
    EXPECT_TRUE(parsePrefFile("\n").prefNames.isEmpty());
    EXPECT_TRUE(parsePrefFile("\n").prefItems.isEmpty());
}

TEST(PrefFile, WritesTwoLfLinesPerEntryAndReadsThemBack)
{
    // The null string is written as an empty line and comes back as an empty string; Qt compares
    // the two as equal, so the lists still match.
    const PrefList list { { u"GroupRulers"_s, u"empty"_s, u"hRuler"_s, u"Größe"_s },
        { u"false"_s, QString(), u"60,40,599,39"_s, u"→ 3 cm"_s } };
    const QByteArray text = prefFileText(list);
    // The literal is split before the e because a hex escape takes in all hex digits that follow,
    // and e is one.
    EXPECT_EQ(text,
        "GroupRulers\nfalse\nempty\n\nhRuler\n60,40,599,39\nGr\xc3\xb6\xc3\x9f"
        "e\n\xe2\x86\x92 3 cm\n");
    const PrefList back = parsePrefFile(text);
    EXPECT_EQ(back.prefNames, list.prefNames);
    EXPECT_EQ(back.prefItems, list.prefItems);
    EXPECT_EQ(prefFileText({}), QByteArray());
}

TEST(PrefFile, ValidUtf8FilesComeBackByteForByte)
{
    // A byte order mark after the start of the file is ordinary data and must survive. The _ba
    // suffix keeps the length, so the zero byte does not end the array.
    const QByteArray files[] = {
        "ppi\n96\nFutureSetting\n{\"a\": [1, 2]}\n",
        "name\n\xef\xbb\xbfvalue\n\xef\xbb\xbf\n\xef\xbb\xbf\n",
        "tabs\n\t \t\nnul\nbefore\0after\n"_ba,
        "emoji\n\xf0\x9f\x93\x8f\n",
    };
    for (const QByteArray &bytes : files) {
        SCOPED_TRACE(bytes.toStdString());
        EXPECT_EQ(prefFileText(parsePrefFile(bytes)), bytes);
    }
}

TEST(PrefFile, LinesThatAreNoUtf8ComeBackByteForByte)
{
    std::mt19937 random(7);
    QByteArray bytes;
    for (int line = 0; line < 2000; ++line) {
        // From 1 to 40 bytes, never none: an empty line where a name is due would be dropped. Line
        // ending bytes are drawn again below for the same exact count, 2000 lines and 4 more, an
        // even number, so no empty value is added at the end.
        QByteArray text(1 + int(random() % 40), Qt::Uninitialized);
        for (char &c : text) {
            do
                c = char(random());
            while (c == '\n' || c == '\r');
        }
        bytes += text + '\n';
    }
    // Truncated, overlong and surrogate sequences, and a valid one right after a bad byte.
    bytes += "\xe2\x86\n\xc0\xaf\n\xed\xa0\x80\xed\xb2\xa9\n\xff\xe2\x86\x92\n";
    EXPECT_EQ(prefFileText(parsePrefFile(bytes)), bytes);
    // The bad byte must not swallow the valid sequence after it: the last character is still the
    // arrow.
    EXPECT_EQ(parsePrefFile("name\n\xff\xe2\x86\x92\n").prefItems.first().right(1), u"→");
}

TEST(PrefFile, SkipsAByteOrderMarkAtTheStart)
{
    const PrefList list = parsePrefFile("\xef\xbb\xbfppi\n96\n");
    EXPECT_EQ(list.prefNames, QStringList { u"ppi"_s });
    // The mark at the start is not part of the first name and is not written back.
    EXPECT_EQ(prefFileText(list), "ppi\n96\n");
}

TEST(PrefFile, DamagedBytesLoadAsLines)
{
    std::mt19937 random(3);
    QByteArray garbage(1 << 20, Qt::Uninitialized);
    for (char &c : garbage)
        c = char(random());
    // A whole pair stands before the garbage to show that damage further on leaves it alone.
    const QByteArray bytes = "ppi\n96\n" + garbage + "\nlast";
    const PrefList list = parsePrefFile(bytes);
    ASSERT_GE(list.prefNames.size(), 2);
    EXPECT_EQ(list.prefNames.size(), list.prefItems.size());
    EXPECT_EQ(list.prefNames.first(), u"ppi");
    EXPECT_EQ(list.prefItems.first(), u"96");
    EXPECT_FALSE(list.prefNames.contains(QString()));
    // Lines keep their bytes, so the text written never grows and reads back as it is.
    const QByteArray written = prefFileText(list);
    // The last line has no ending and gets one when written, hence the one byte allowed. CR LF
    // becoming LF and dropped empty lines only make the text shorter.
    EXPECT_LE(written.size(), bytes.size() + 1);
    EXPECT_EQ(prefFileText(parsePrefFile(written)), written);

    const QByteArray longLine(1 << 20, 'x');
    // A line of 1048576 bytes is kept whole, and the pair after it is still found.
    const PrefList longList = parsePrefFile(QByteArray("name\n" + longLine + "\nnext\n1\n"));
    ASSERT_EQ(longList.prefItems.size(), 2);
    EXPECT_EQ(longList.prefItems[0].size(), longLine.size());
    EXPECT_EQ(longList.prefNames[1], u"next");
}

} // namespace
