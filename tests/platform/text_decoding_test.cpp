// Reading back what the programs write: files are written in GB18030, and many Chinese characters are
// written as bytes that are also valid UTF-8. The reader must give back what was written, and still read
// a UTF-8 file made in another editor as UTF-8.
#include <gtest/gtest.h>
#include <iconv.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>

#include "fixture.h"
#include "platform/text_encoding.h"

namespace {

// Whether the bytes are a valid GB18030 text, asked of the C library directly.
bool validGb18030(const QByteArray& bytes) {
    iconv_t cd = iconv_open("UTF-8", "GB18030");
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    std::string out(static_cast<std::size_t>(bytes.size()) * 2 + 16, '\0');
    char* src = const_cast<char*>(bytes.constData());
    size_t srcLeft = static_cast<size_t>(bytes.size());
    char* dst = out.data();
    size_t dstLeft = out.size();
    const bool ok = iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1) && srcLeft == 0;
    iconv_close(cd);
    return ok;
}

bool validUtf8(const QByteArray& bytes) {
    return QByteArrayView(bytes).isValidUtf8();
}

// Every character that the writer turns into GB18030 bytes that are also valid UTF-8. A character that
// takes four bytes in GB18030 has an ASCII digit as its second byte, which UTF-8 never allows there, so
// only the characters of the Basic Multilingual Plane can be among them. (A few private-use characters
// that the C library cannot write in GB18030 are written as their UTF-8 bytes: they are not among them.)
QStringList charactersWrittenAsValidUtf8() {
    QString all;
    for (char16_t c = 0x80; c < 0xFFFF; ++c)
        if (!QChar::isSurrogate(c)) {
            all += QChar(c);
            all += u'\n';
        }
    // GB18030 bytes of a character are never CR or LF, so the line ends part the characters again.
    const QList<QByteArray> encoded = textfile::encodeWindowsText(all).split('\n');
    QStringList out;
    qsizetype i = 0;
    for (char16_t c = 0x80; c < 0xFFFF; ++c) {
        if (QChar::isSurrogate(c)) continue;
        QByteArray bytes = encoded.at(i++);
        bytes.chop(1);  // the CR
        if (validUtf8(bytes) && bytes != QString(QChar(c)).toUtf8()) out << QString(QChar(c));
    }
    return out;
}

// What the writer writes, read back: the same text, line ends as LF.
QString roundTrip(const QString& text) {
    return textfile::decodeText(textfile::encodeWindowsText(text));
}

TEST(TextDecoding, EveryCharacterWrittenAsValidUtf8ReadsBackAsWritten) {
    const QStringList misread = charactersWrittenAsValidUtf8();
    ASSERT_EQ(misread.size(), 1920);
    for (const char* c : {"一", "水", "为", "业", "专"})
        EXPECT_TRUE(misread.contains(QString::fromUtf8(c))) << c;
    // Alone, as the id of a segment in a segment file, beside its neighbour, and all of them in one file.
    QStringList failures;
    const auto check = [&](const QString& text) {
        if (roundTrip(text) != text && failures.size() < 20) failures << text;
    };
    for (qsizetype i = 0; i < misread.size(); ++i) {
        const QString& c = misread.at(i);
        check(c);
        check(c + QStringLiteral("\n40\n1500\n0.65\n"));
        check(QStringLiteral("1-2\n40\n1500\n0.65\n") + c + QStringLiteral("-3\n55\n2100\n0.7\n"));
        check(c + misread.at((i + 1) % misread.size()));
    }
    check(misread.join(QString()));
    check(misread.join(u'\n'));
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u' ').toStdString();
}

// Chinese texts as the programs write them, marks and symbols included, read back as written, among them
// texts whose GB18030 bytes are also valid UTF-8 reading as other Chinese characters.
TEST(TextDecoding, ChineseTextsReadBackAsWritten) {
    const char* const texts[] = {"水",
                                 "一",
                                 "一号",
                                 "水一",
                                 "雨水口-1",
                                 "给水Ψ0.65",
                                 "m²",
                                 "·",
                                 "²",
                                 "‰",
                                 "Ψ",
                                 "（一）",
                                 "【甲】",
                                 "暴雨强度q=167(1+0.8lgP)/(t+12)^0.8",
                                 "本段面积 1000.0000 ha",
                                 "坡度 3‰，流速 0.75m/s",
                                 "绨惰挡",
                                 "缃碘搏",
                                 "簶赲"};
    for (const char* utf8 : texts) {
        const QString text = QString::fromUtf8(utf8);
        EXPECT_EQ(roundTrip(text), text) << utf8;
    }
    // The two ambiguous ones: written in GB18030 they are valid UTF-8 of other Chinese characters.
    for (const char* utf8 : {"绨惰挡", "水一"})
        EXPECT_TRUE(validUtf8(textfile::encodeWindowsText(QString::fromUtf8(utf8)))) << utf8;
}

// A UTF-8 file made in another editor reads as UTF-8, also where its bytes happen to be a valid GB18030
// text as well (most short Chinese words are).
TEST(TextDecoding, Utf8TextsReadAsUtf8) {
    const char* const texts[] = {"雨水",
                                 "管段",
                                 "中文",
                                 "给水",
                                 "设计",
                                 "计算",
                                 "东侧",
                                 "屋面",
                                 "坡度",
                                 "面积",
                                 "径流系数",
                                 "一\n水\n",
                                 "管段编号\n雨水口1\n40\n1500\n0.65\n",
                                 "DN100 给水管 i=0.005",
                                 "径流系数Ψ",
                                 "面积 m²",
                                 "（备注）：检查井",
                                 "坡度3‰",
                                 "一号楼东侧雨水口\n50\n1200\n0.65\n二号楼\n40\n800\n0.7\n",
                                 "Ψ=0.65，F=1.2ha"};
    for (const char* utf8 : texts) {
        const QString text = QString::fromUtf8(utf8);
        EXPECT_EQ(textfile::decodeText(text.toUtf8()), text) << utf8;
    }
    // The short words are valid GB18030 too: the choice is made, not forced.
    for (const char* utf8 : {"雨水", "管段", "中文", "给水", "设计", "计算", "东侧"})
        EXPECT_TRUE(validGb18030(QByteArray(utf8))) << utf8;
    // A byte order mark says UTF-8, and is not part of the text.
    const QByteArray marked = QByteArray("\xEF\xBB\xBF") + QByteArray("雨水");
    EXPECT_EQ(textfile::decodeText(marked), QString::fromUtf8("雨水"));
}

// Bytes that are one text in either encoding: the choice as the programs' own files need it. A lone
// character written as valid UTF-8 reads as the Chinese character the program wrote, even where the
// UTF-8 reading would be a mark such as "Ψ" or "²" (the same bytes cannot be both).
TEST(TextDecoding, ShortAmbiguousBytes) {
    struct Case {
        QByteArray bytes;
        const char* text;
    };
    const Case cases[] = {
        {QByteArray::fromHex("cbae"), "水"},            // UTF-8 would read "ˮ"
        {QByteArray::fromHex("d2bb"), "一"},            // "һ"
        {QByteArray::fromHex("cea8"), "唯"},            // "Ψ"
        {QByteArray::fromHex("c2b2"), "虏"},            // "²"
        {QByteArray::fromHex("e4b880"), "一"},          // UTF-8; no GB18030 text
        {QByteArray::fromHex("e6b0b4"), "水"},          // UTF-8; no GB18030 text
        {QByteArray::fromHex("e99ba8e6b0b4"), "雨水"},  // UTF-8; GB18030 would read "闆ㄦ按"
        {"12.5", "12.5"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textfile::decodeText(c.bytes), QString::fromUtf8(c.text)) << c.bytes.toHex().constData();
}

}  // namespace
