// Code page conversions: UTF-8 directly, every other code page through iconv.
#include "engine/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace halvane::engine {

namespace {

// Code pages 0 and 65001 both take the direct UTF-8 conversions below, without iconv.
bool isUtf8CodePage(int cp) { return cp == 0 || cp == 65001; }

// Windows code page ids to the names iconv knows.
std::string iconvName(int cp) {
  switch (cp) {
    case 20127:
      return "ASCII";
    case 1200:
      return "UTF-16LE";
    case 1201:
      return "UTF-16BE";
    case 12000:
      return "UTF-32LE";
    case 12001:
      return "UTF-32BE";
    case 65000:
      return "UTF-7";
    case 20866:
      return "KOI8-R";
    case 21866:
      return "KOI8-U";
    case 51932:
      return "EUC-JP";
    case 51949:
      return "EUC-KR";
    case 50220:
      return "ISO-2022-JP";
    case 54936:
      return "GB18030";
    case 10000:
      return "MACINTOSH";
    case 28603:
      return "ISO-8859-13";
    case 28605:
      return "ISO-8859-15";
    default:
      break;
  }
  // 28591 to 28599 become "ISO-8859-1" to "ISO-8859-9" (28592 gives "ISO-8859-2"). Any other
  // positive id becomes "CP" plus its number (1252 gives "CP1252"). Zero or negative gives an
  // empty name, which callers treat as unsupported.
  if (cp >= 28591 && cp <= 28599) return "ISO-8859-" + std::to_string(cp - 28590);
  if (cp > 0) return "CP" + std::to_string(cp);
  return {};
}

class Iconv {
 public:
  // iconv_open signals failure with (iconv_t)-1, which ok() tests and the destructor checks before
  // closing. Copying is deleted so the descriptor is closed once.
  Iconv(const std::string& to, const std::string& from) : cd_(iconv_open(to.c_str(), from.c_str())) {}
  ~Iconv() {
    if (ok()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

// Encodes by range in 1 to 4 bytes without checking the value. utf16ToUtf8 passes at most
// 0x10FFFF, with lone surrogates already replaced.
void appendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

void utf16ToUtf8(std::u16string_view in, std::string& out) {
  out.clear();
  out.reserve(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    uint32_t c = in[i];
    // A high unit D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and both
    // units are consumed. A high surrogate at the end or before a non-low unit, or a lone low
    // surrogate, becomes U+FFFD.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (in[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;  // a lone surrogate cannot be represented
    }
    appendUtf8(out, c);
  }
}

void utf8ToUtf16(std::string_view in, std::u16string& out) {
  out.clear();
  out.reserve(in.size());
  const auto* s = reinterpret_cast<const unsigned char*>(in.data());
  size_t n = in.size();
  size_t i = 0;
  while (i < n) {
    unsigned char b = s[i];
    uint32_t cp;
    size_t len;
    if (b < 0x80) {
      cp = b;
      len = 1;
    } else if (b >= 0xC2 && b <= 0xDF) {
      cp = b & 0x1F;
      len = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
      cp = b & 0x0F;
      len = 3;
    } else if (b >= 0xF0 && b <= 0xF4) {
      cp = b & 0x07;
      len = 4;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    bool good = i + len <= n;
    for (size_t k = 1; good && k < len; ++k) {
      if ((s[i + k] & 0xC0) != 0x80)
        good = false;
      else
        cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    // This rejects overlong three- and four-byte forms, encoded surrogates and values above
    // 0x10FFFF. Two-byte overlongs are already excluded by requiring a lead byte of C2 or more.
    if (good &&
        ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))))
      good = false;
    // Only the lead byte is passed over, so the bytes after it are examined again. A truncated E2
    // 82 at the end yields two U+FFFD.
    if (!good) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // 0x1F600 - 0x10000 = 0xF600, which splits into D800 + 0x3D = D83D and DC00 + 0x200 = DE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += len;
  }
}

// Runs iconv over the whole input; an unconvertible unit becomes `fallback`
// and `skipUnit` input bytes are passed over.
bool iconvAll(iconv_t cd, const char* in, size_t inLen, std::string& out, std::string_view fallback, size_t skipUnit) {
  out.clear();
  // Four output bytes per input byte plus 16. When iconv still fills it (E2BIG), the loop appends
  // what fit and converts the rest into the reused buffer.
  std::string buf(inLen * 4 + 16, '\0');
  char* src = const_cast<char*>(in);
  size_t srcLeft = inLen;
  while (srcLeft > 0) {
    char* dst = buf.data();
    size_t dstLeft = buf.size();
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    // Output is appended before the result is checked, so the prefix converted before an error is
    // kept.
    out.append(buf.data(), buf.size() - dstLeft);
    if (r != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL: substitute and move on
    size_t skip = std::min(skipUnit, srcLeft);
    // With a UTF-16LE source the unit is 2 bytes. An unconvertible surrogate pair is passed over
    // as 4 bytes, so it yields one fallback rather than two.
    if (skipUnit == 2 && srcLeft >= 4) {
      // a valid surrogate pair counts as one character
      auto hi = static_cast<uint16_t>(static_cast<unsigned char>(src[0]) | (static_cast<unsigned char>(src[1]) << 8));
      auto lo = static_cast<uint16_t>(static_cast<unsigned char>(src[2]) | (static_cast<unsigned char>(src[3]) << 8));
      if (hi >= 0xD800 && hi <= 0xDBFF && lo >= 0xDC00 && lo <= 0xDFFF) skip = 4;
    }
    out.append(fallback);
    src += skip;
    srcLeft -= skip;
  }
  // flush any shift state
  char* dst = buf.data();
  size_t dstLeft = buf.size();
  // Null input makes iconv write any sequence that returns a stateful encoding to its initial
  // state, and nothing for stateless ones.
  iconv(cd, nullptr, nullptr, &dst, &dstLeft);
  out.append(buf.data(), buf.size() - dstLeft);
  // Always reports success; unconvertible input shows only as fallback text in `out`.
  return true;
}

}  // namespace

bool bytesFromUtf16(int codePage, std::u16string_view text, std::string& out) {
  if (isUtf8CodePage(codePage)) {
    utf16ToUtf8(text, out);
    return true;
  }
  std::string name = iconvName(codePage);
  if (name.empty()) return false;
  Iconv cd(name, "UTF-16LE");
  if (!cd.ok()) return false;
  std::string le;
  le.reserve(text.size() * 2);
  // The text is laid out as little-endian bytes by hand to match the "UTF-16LE" source name,
  // whatever the host's byte order. Characters with no form in the target become "?".
  for (char16_t c : text) {
    le.push_back(static_cast<char>(c & 0xFF));
    le.push_back(static_cast<char>(c >> 8));
  }
  return iconvAll(cd.get(), le.data(), le.size(), out, "?", 2);
}

bool utf16FromBytes(int codePage, std::string_view bytes, std::u16string& out) {
  if (isUtf8CodePage(codePage)) {
    utf8ToUtf16(bytes, out);
    return true;
  }
  std::string name = iconvName(codePage);
  if (name.empty()) return false;
  Iconv cd("UTF-16LE", name);
  if (!cd.ok()) return false;
  std::string le;
  // The fallback bytes FD FF reassemble below to 0xFFFD, the same replacement the UTF-8 path uses.
  // One source byte is skipped per unconvertible unit.
  iconvAll(cd.get(), bytes.data(), bytes.size(), le, std::string_view("\xFD\xFF", 2), 1);
  // Units are rebuilt from little-endian byte pairs, and size / 2 drops a lone last byte.
  out.resize(le.size() / 2);
  for (size_t i = 0; i < out.size(); ++i)
    out[i] =
        static_cast<char16_t>(static_cast<unsigned char>(le[2 * i]) | (static_cast<unsigned char>(le[2 * i + 1]) << 8));
  return true;
}

bool nativePath(int codePage, const std::string& bytes, std::string& out) {
  if (isUtf8CodePage(codePage)) {
    // UTF-8 input is copied without validation. Any other code page is converted to UTF-16 and
    // re-encoded as UTF-8, failing only when the code page has no iconv name or iconv cannot open
    // it.
    out = bytes;
    return true;
  }
  std::u16string wide;
  if (!utf16FromBytes(codePage, bytes, wide)) return false;
  utf16ToUtf8(wide, out);
  return true;
}

}  // namespace halvane::engine
