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

}  // namespace

QByteArray encodeWindowsText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return encodeWindowsTextUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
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
    QString s;
    if (QByteArrayView(bytes).isValidUtf8())
        s = QString::fromUtf8(bytes);
    else if (const auto g = convert(bytes, "UTF-8", "GB18030"))
        s = QString::fromUtf8(*g);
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
