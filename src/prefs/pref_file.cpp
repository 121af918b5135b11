// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/pref_file.h"

#include <QString>
#include <QStringDecoder>

#include <algorithm>

namespace prefs {

namespace {

// Position of the next CR or LF at or after from, or the size of bytes.
class LineEnds
{
public:
    explicit LineEnds(QByteArrayView bytes)
        : m_bytes(bytes)
    { }

    qsizetype next(qsizetype from)
    {
        // Each search runs once past every position, so a file scans in linear time even
        // when it holds only one of the two endings.
        if (m_nextLf < from)
            m_nextLf = find('\n', from);
        if (m_nextCr < from)
            m_nextCr = find('\r', from);
        return std::min(m_nextLf, m_nextCr);
    }

private:
    qsizetype find(char c, qsizetype from) const
    {
        const qsizetype at = m_bytes.indexOf(c, from);
        return at < 0 ? m_bytes.size() : at;
    }

    QByteArrayView m_bytes;
    qsizetype m_nextLf = -1;
    qsizetype m_nextCr = -1;
};

// Bytes that are no UTF-8 are kept as the lone surrogates U+DC80 to U+DCFF, which no valid
// UTF-8 text decodes to, so that an entry the program does not know goes back byte for byte.
constexpr char16_t firstEscape = 0xdc80;
constexpr char16_t lastEscape = 0xdcff;

// The length of the UTF-8 sequence that lead starts, or 0 for a byte that starts none.
qsizetype sequenceLength(uchar lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xc2 && lead <= 0xdf)
        return 2;
    if (lead >= 0xe0 && lead <= 0xef)
        return 3;
    if (lead >= 0xf0 && lead <= 0xf4)
        return 4;
    return 0;
}

QString decodeEscaped(QByteArrayView line)
{
    QString text;
    text.reserve(line.size());
    for (qsizetype at = 0; at < line.size();) {
        const qsizetype length = sequenceLength(uchar(line[at]));
        const QByteArrayView sequence = line.sliced(at, std::min(length, line.size() - at));
        if (length > 0 && sequence.size() == length && sequence.isValidUtf8()) {
            text += QString::fromUtf8(sequence);
            at += length;
        } else {
            text += QChar(char16_t(0xdc00 + uchar(line[at])));
            ++at;
        }
    }
    return text;
}

void appendEncoded(QByteArray &out, QStringView text)
{
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (c >= firstEscape && c <= lastEscape) {
            out += text.sliced(run, i - run).toUtf8();
            out += char(c - 0xdc00);
            run = i + 1;
        }
    }
    out += text.sliced(run).toUtf8();
}

} // namespace

PrefList parsePrefFile(QByteArrayView bytes)
{
    // Editors that add a byte-order mark would otherwise hide the first name.
    if (bytes.startsWith("\xef\xbb\xbf"))
        bytes = bytes.sliced(3);
    // Each line decodes on its own, and a U+FEFF that starts one is kept.
    QStringDecoder decoder(QStringDecoder::Utf8,
        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    PrefList list;
    LineEnds lineEnds(bytes);
    bool nameLine = true;
    for (qsizetype start = 0; start < bytes.size();) {
        const qsizetype end = lineEnds.next(start);
        const QByteArrayView line = bytes.sliced(start, end - start);
        start = end + 1;
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n')
            ++start;
        // No name is empty: a stray empty line must not shift every later pair.
        if (nameLine && line.isEmpty())
            continue;
        (nameLine ? list.prefNames : list.prefItems)
            .append(line.isValidUtf8() ? decoder.decode(line) : decodeEscaped(line));
        nameLine = !nameLine;
    }
    if (!nameLine)
        list.prefItems.append(QString());
    return list;
}

QByteArray prefFileText(const PrefList &list)
{
    qsizetype size = 0;
    for (qsizetype i = 0; i < list.prefNames.size(); ++i)
        size += list.prefNames[i].size() + list.prefItems[i].size() + 2;
    QByteArray text;
    text.reserve(size);
    for (qsizetype i = 0; i < list.prefNames.size(); ++i) {
        appendEncoded(text, list.prefNames[i]);
        text += '\n';
        appendEncoded(text, list.prefItems[i]);
        text += '\n';
    }
    return text;
}

} // namespace prefs
