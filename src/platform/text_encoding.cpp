#include "platform/text_encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

namespace textfile {
namespace {

// Converts bytes between two encodings with the C library's iconv; nothing on invalid input.
std::optional<QByteArray> convert(const QByteArray& in, const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    QByteArray out;
    out.resize(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.constData());
    size_t srcLeft = static_cast<size_t>(in.size());
    char* dst = out.data();
    size_t dstLeft = static_cast<size_t>(out.size());
    bool ok = true;
    while (srcLeft > 0) {
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) {
            if (errno == E2BIG) {
                const auto used = dst - out.data();
                out.resize(out.size() * 2);
                dst = out.data() + used;
                dstLeft = static_cast<size_t>(out.size() - used);
                continue;
            }
            ok = false;
            break;
        }
    }
    const auto used = dst - out.data();
    iconv_close(cd);
    if (!ok) return std::nullopt;
    out.resize(used);
    return out;
}

// The end of a run of ASCII without line ends, eight bytes at a time where it can be.
const char* plainRunEnd(const char* p, const char* end) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
    const auto hasZeroByte = [](std::uint64_t v) { return ((v - kOnes) & ~v & kHighs) != 0; };
    while (end - p >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        if ((w & kHighs) != 0 || hasZeroByte(w ^ (kOnes * '\r')) || hasZeroByte(w ^ (kOnes * '\n'))) break;
        p += 8;
    }
    while (p < end && static_cast<unsigned char>(*p) < 0x80 && *p != '\r' && *p != '\n') ++p;
    return p;
}

// Choosing between UTF-8 and GB18030 for bytes that are valid in both. The programs write GB18030, and
// 1920 Chinese characters (一, 水, 为 …, many of them common) are written as bytes that UTF-8 reads as
// letters of other scripts; a UTF-8 file of Chinese made in another editor, on the other hand, is most often
// valid GB18030 too, reading as rare characters, private-use ones and marks out of place. The text is what
// the reading that looks like Chinese text says.

// The characters besides CJK ideographs that the programs' texts hold: Chinese punctuation, full-width
// forms, and the marks and symbols of the reports and formulas (², ‰, ·, Ψ, ℃, ≤, ■, ① …).
bool isChineseMark(char32_t c) {
    switch (c) {
        case 0xA7:  // §
        case 0xA9:  // ©
        case 0xB0:  // °
        case 0xB1:  // ±
        case 0xB2:  // ²
        case 0xB3:  // ³
        case 0xB5:  // µ
        case 0xB7:  // ·
        case 0xD7:  // ×
        case 0xF7:  // ÷
            return true;
        default:
            break;
    }
    return (c >= 0x391 && c <= 0x3A9) || (c >= 0x3B1 && c <= 0x3C9)  // Greek letters
           || (c >= 0x2010 && c <= 0x203B)  // dashes, quotes, …, ‰, ′, ″, ※
           || (c >= 0x2070 && c <= 0x209F)  // superscripts and subscripts
           || (c >= 0x2100 && c <= 0x23FF)  // letterlike (℃, №), number forms, arrows, operators, ⌈⌉
           || (c >= 0x2460 && c <= 0x24FF)  // ①, ⑴, ⒈
           || (c >= 0x25A0 && c <= 0x26FF)  // ■, ○, ★
           || (c >= 0x3000 && c <= 0x303F)  // Chinese punctuation
           || (c >= 0x3200 && c <= 0x32FF)  // ㈠
           || (c >= 0xFF01 && c <= 0xFF5E) || (c >= 0xFFE0 && c <= 0xFFE6);  // full-width forms
}

bool isHanzi(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x3134F);
}

// How a text reads, told from its characters and their GB18030 bytes.
struct Reading {
    bool chinese = true;     // every character is ASCII, a CJK ideograph or a Chinese mark
    qint64 hanzi = 0;        // CJK ideographs
    qint64 rare = 0;         // of them, those outside GB2312 (the 6763 characters of everyday use)
    qint64 secondLevel = 0;  // of them, those of GB2312's second, less frequent level
    bool wide = false;       // a character beyond U+07FF: three or four bytes in UTF-8

    void add(char32_t c, std::string_view gb) {
        if (c < 0x80) return;
        wide = wide || c > 0x7FF;
        if (!isHanzi(c)) {
            chinese = chinese && isChineseMark(c);
            return;
        }
        ++hanzi;
        const auto lead = gb.size() == 2 ? static_cast<unsigned char>(gb[0]) : 0;
        const auto trail = gb.size() == 2 ? static_cast<unsigned char>(gb[1]) : 0;
        if (lead < 0xB0 || lead > 0xF7 || trail < 0xA1 || trail > 0xFE)
            ++rare;
        else if (lead >= 0xD8)
            ++secondLevel;
    }
};

// The length of the GB18030 character at the start of the bytes: one byte for ASCII, four when the
// second byte is a digit, two otherwise.
std::size_t gbCharLength(std::string_view gb) {
    if (gb.empty()) return 0;
    if (static_cast<unsigned char>(gb[0]) < 0x80) return 1;
    if (gb.size() >= 4 && gb[1] >= '0' && gb[1] <= '9') return 4;
    return std::min<std::size_t>(2, gb.size());
}

// The code point at i of valid UTF-8; i moves past it.
char32_t nextCodePoint(std::string_view utf8, std::size_t& i) {
    const auto b = static_cast<unsigned char>(utf8[i++]);
    if (b < 0x80) return b;
    const int more = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
    char32_t c = b & (0x3F >> more);
    for (int k = 0; k < more && i < utf8.size(); ++k)
        c = (c << 6) | (static_cast<unsigned char>(utf8[i++]) & 0x3F);
    return c;
}

// How a text reads, given in UTF-8 and in GB18030.
Reading readingOf(std::string_view utf8, std::string_view gb) {
    Reading reading;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = nextCodePoint(utf8, i);
        const std::size_t length = gbCharLength(gb);
        reading.add(c, gb.substr(0, length));
        gb.remove_prefix(length);
    }
    return reading;
}

std::string_view viewOf(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Whether bytes that are valid UTF-8 are GB18030 text instead, given their GB18030 reading (as UTF-8): they
// are a GB18030 text that reads as Chinese where the UTF-8 reading does not, or whose characters are the
// more common ones. Where both readings are alike, GB18030 is taken, the encoding the programs write.
bool readsBetterAsGb18030(const QByteArray& bytes, const QByteArray& gbReading) {
    const std::optional<QByteArray> utf8AsGb = convert(bytes, "GB18030", "UTF-8");
    if (!utf8AsGb) return true;
    const Reading gb = readingOf(viewOf(gbReading), viewOf(bytes));
    const Reading utf8 = readingOf(viewOf(bytes), viewOf(*utf8AsGb));
    if (gb.chinese != utf8.chinese) return gb.chinese;
    if (!gb.chinese) return false;  // neither reads as Chinese: the bytes are UTF-8 as they stand
    if (gb.hanzi == 0) return utf8.hanzi == 0;
    if (utf8.hanzi == 0) {
        // Marks of two bytes each are what the Chinese characters the programs write look like in UTF-8;
        // beside a wider mark the ideographs must be common ones.
        return !utf8.wide || gb.rare == 0;
    }
    // The share of rare characters among the ideographs, then of second-level ones.
    const auto compare = [&](qint64 Reading::*count) {
        const qint64 inGb = gb.*count * utf8.hanzi;
        const qint64 inUtf8 = utf8.*count * gb.hanzi;
        return inGb < inUtf8 ? -1 : inGb > inUtf8 ? 1 : 0;
    };
    if (const int rare = compare(&Reading::rare)) return rare < 0;
    return compare(&Reading::secondLevel) <= 0;
}

}  // namespace

QByteArray encodeWindowsText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return encodeWindowsTextUtf8(viewOf(utf8));
}

void encodeWindowsTextInto(std::string_view utf8, QByteArray& out) {
    // At most two bytes for each one in (a lone line end becomes CR LF), written straight into the buffer.
    out.resize(static_cast<qsizetype>(utf8.size() * 2));
    char* dst = out.data();
    // ASCII is the same bytes in GB18030: only the runs of other characters go through the converter,
    // which keeps long reports of numbers cheap. GB18030 has no shift state, so runs convert alone.
    const char* src = utf8.data();
    const char* const end = src + utf8.size();
    while (src < end) {
        const char c = *src;
        if (static_cast<unsigned char>(c) >= 0x80) {
            const char* runEnd = src;
            while (runEnd < end && static_cast<unsigned char>(*runEnd) >= 0x80) ++runEnd;
            const QByteArray run(src, static_cast<qsizetype>(runEnd - src));
            // GB18030 covers every Unicode character: only text that is no valid UTF-8 fails, and
            // goes as it is.
            const QByteArray converted = convert(run, "GB18030", "UTF-8").value_or(run);
            const auto written = dst - out.data();
            if (converted.size() > run.size()) {  // a few characters take four bytes in GB18030
                out.resize(out.size() + converted.size() - run.size());
                dst = out.data() + written;
            }
            dst = std::copy(converted.constBegin(), converted.constEnd(), dst);
            src = runEnd;
        } else if (c == '\r' || c == '\n') {
            *dst++ = '\r';
            *dst++ = '\n';
            src += (c == '\r' && src + 1 < end && src[1] == '\n') ? 2 : 1;
        } else {
            const char* runEnd = plainRunEnd(src, end);
            dst = std::copy(src, runEnd, dst);
            src = runEnd;
        }
    }
    out.resize(dst - out.data());
}

QByteArray encodeWindowsTextUtf8(std::string_view utf8) {
    QByteArray out;
    encodeWindowsTextInto(utf8, out);
    return out;
}

QString decodeText(const QByteArray& bytes) {
    const std::string_view view = viewOf(bytes);
    const bool utf8 = QByteArrayView(bytes).isValidUtf8();
    // Valid UTF-8 is a choice only beside other characters than ASCII (which reads the same either way)
    // and without a byte order mark (which says UTF-8).
    const bool choice =
        utf8 && !view.starts_with("\xEF\xBB\xBF") &&
        std::any_of(view.begin(), view.end(), [](char b) { return static_cast<unsigned char>(b) >= 0x80; });
    const std::optional<QByteArray> gb = !utf8 || choice ? convert(bytes, "UTF-8", "GB18030") : std::nullopt;
    QString s;
    if (gb && (!utf8 || readsBetterAsGb18030(bytes, *gb)))
        s = QString::fromUtf8(*gb);
    else if (utf8)
        s = QString::fromUtf8(bytes);
    else
        s = QString::fromLatin1(bytes);
    // CR LF becomes LF in one pass over the text (a replace that moves the rest at every line end
    // grows with the square of the size).
    QChar* d = s.data();
    const qsizetype n = s.size();
    qsizetype out = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (d[i] == u'\r' && i + 1 < n && d[i + 1] == u'\n') continue;
        d[out++] = d[i];
    }
    s.truncate(out);
    return s;
}

}  // namespace textfile
