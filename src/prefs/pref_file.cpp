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
        QString line = decoder.decode(bytes.sliced(start, end - start));
        (nameLine ? list.prefNames : list.prefItems).append(std::move(line));
        nameLine = !nameLine;
        start = end + 1;
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n')
            ++start;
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
    QString text;
    text.reserve(size);
    for (qsizetype i = 0; i < list.prefNames.size(); ++i) {
        text += list.prefNames[i];
        text += u'\n';
        text += list.prefItems[i];
        text += u'\n';
    }
    return text.toUtf8();
}

} // namespace prefs
