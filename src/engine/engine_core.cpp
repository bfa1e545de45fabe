#include "engine/engine_core.h"

#include "base/ascii.h"

#include <iconv.h>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define HALVANE_HEX_SSSE3 1
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <new>

namespace halvane::engine {

namespace {

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }


bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

bool isUtf8CodePage(int cp) { return cp == 0 || cp == 65001; }

// Windows code page ids to the names iconv knows.
std::string iconvName(int cp) {
  switch (cp) {
    case 20127: return "ASCII";
    case 1200: return "UTF-16LE";
    case 1201: return "UTF-16BE";
    case 12000: return "UTF-32LE";
    case 12001: return "UTF-32BE";
    case 65000: return "UTF-7";
    case 20866: return "KOI8-R";
    case 21866: return "KOI8-U";
    case 51932: return "EUC-JP";
    case 51949: return "EUC-KR";
    case 50220: return "ISO-2022-JP";
    case 54936: return "GB18030";
    case 10000: return "MACINTOSH";
    case 28603: return "ISO-8859-13";
    case 28605: return "ISO-8859-15";
    default: break;
  }
  if (cp >= 28591 && cp <= 28599) return "ISO-8859-" + std::to_string(cp - 28590);
  if (cp > 0) return "CP" + std::to_string(cp);
  return {};
}

class Iconv {
 public:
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
      if ((s[i + k] & 0xC0) != 0x80) good = false;
      else cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    if (good && ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
                 (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))))
      good = false;
    if (!good) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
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
bool iconvAll(iconv_t cd, const char* in, size_t inLen, std::string& out, std::string_view fallback,
              size_t skipUnit) {
  out.clear();
  std::string buf(inLen * 4 + 16, '\0');
  char* src = const_cast<char*>(in);
  size_t srcLeft = inLen;
  while (srcLeft > 0) {
    char* dst = buf.data();
    size_t dstLeft = buf.size();
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf.data(), buf.size() - dstLeft);
    if (r != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL: substitute and move on
    size_t skip = std::min(skipUnit, srcLeft);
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
  iconv(cd, nullptr, nullptr, &dst, &dstLeft);
  out.append(buf.data(), buf.size() - dstLeft);
  return true;
}

}  // namespace

ConfigRequest parseConfig(std::string_view request) {
  ConfigRequest req;
  size_t eq = request.find('=');
  std::string_view name = request.substr(0, eq);
  req.hasValue = eq != std::string_view::npos;
  // An element index in [] or () is not part of the name.
  std::string cleaned;
  cleaned.reserve(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (c == '[' || c == '(') {
      char close = c == '[' ? ']' : ')';
      size_t end = name.find(close, i + 1);
      if (end != std::string_view::npos) {
        i = end;
        continue;
      }
    }
    cleaned.push_back(lowerAscii(c));
  }
  req.name = std::move(cleaned);
  if (req.hasValue) {
    std::string_view v = request.substr(eq + 1);
    while (!v.empty() && isBlank(v.front())) v.remove_prefix(1);
    while (!v.empty() && isBlank(v.back())) v.remove_suffix(1);
    if (!v.empty() && v.front() == '"') v.remove_prefix(1);
    if (!v.empty() && v.back() == '"') v.remove_suffix(1);
    req.value = std::string(v);
  }
  return req;
}

int64_t parseConfigInt(std::string_view v) {
  bool negative = false;
  if (!v.empty() && (v.front() == '-' || v.front() == '+')) {
    negative = v.front() == '-';
    v.remove_prefix(1);
  }
  uint64_t value = 0;
  if (v.size() >= 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) {
    for (char c : v.substr(2)) {
      const int d = hexDigitValue(c);
      if (d < 0) break;
      value = value * 16 + static_cast<uint64_t>(d);
    }
  } else {
    for (char c : v) {
      if (!isDigit(c)) break;
      value = value * 10 + static_cast<uint64_t>(c - '0');
    }
  }
  auto s = static_cast<int64_t>(value);
  return negative ? -s : s;
}

bool parseConfigBool(std::string_view v) {
  return equalsNoCase(v, "true") || equalsNoCase(v, "yes") || v == "1";
}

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
  iconvAll(cd.get(), bytes.data(), bytes.size(), le, std::string_view("\xFD\xFF", 2), 1);
  out.resize(le.size() / 2);
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<char16_t>(static_cast<unsigned char>(le[2 * i]) |
                                   (static_cast<unsigned char>(le[2 * i + 1]) << 8));
  return true;
}

bool nativePath(int codePage, const std::string& bytes, std::string& out) {
  if (isUtf8CodePage(codePage)) {
    out = bytes;
    return true;
  }
  std::u16string wide;
  if (!utf16FromBytes(codePage, bytes, wide)) return false;
  utf16ToUtf8(wide, out);
  return true;
}

namespace {
// Class of each character in hexadecimal text: a digit's value (0 to 15), or
// one of these two, both above 15 so that one test separates them from digits.
constexpr uint8_t kHexSkip = 0x40;  // blank, tab, CR, LF
constexpr uint8_t kHexBad = 0x80;

struct HexTable {
  uint16_t pair[256];
  uint8_t value[256];
  constexpr HexTable() : pair(), value() {
    const char* digits = "0123456789ABCDEF";
    for (int i = 0; i < 256; ++i) {
      // stored in memory order: high nibble first
      pair[i] = static_cast<uint16_t>(static_cast<unsigned char>(digits[i >> 4]) |
                                      (static_cast<unsigned char>(digits[i & 15]) << 8));
      value[i] = kHexBad;
    }
    for (int i = 0; i < 10; ++i) value['0' + i] = static_cast<uint8_t>(i);
    for (int i = 0; i < 6; ++i) {
      value['A' + i] = static_cast<uint8_t>(10 + i);
      value['a' + i] = static_cast<uint8_t>(10 + i);
    }
    for (unsigned char c : {' ', '\t', '\r', '\n'}) value[c] = kHexSkip;
  }
};
constexpr HexTable kHex;
}  // namespace

namespace {

void hexEncodeScalar(const uint8_t* in, size_t n, char* out) {
  for (size_t i = 0; i < n; ++i) std::memcpy(out + 2 * i, &kHex.pair[in[i]], 2);
}

#ifdef HALVANE_HEX_SSSE3
// Sixteen bytes at a time: split into nibbles, interleave high and low, and
// look the digits up with a byte shuffle.
__attribute__((target("ssse3"))) void hexEncodeSsse3(const uint8_t* in, size_t n, char* out) {
  const __m128i digits = _mm_setr_epi8('0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F');
  const __m128i mask = _mm_set1_epi8(0x0F);
  size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    __m128i hi = _mm_and_si128(_mm_srli_epi16(x, 4), mask);
    __m128i lo = _mm_and_si128(x, mask);
    __m128i first = _mm_shuffle_epi8(digits, _mm_unpacklo_epi8(hi, lo));
    __m128i second = _mm_shuffle_epi8(digits, _mm_unpackhi_epi8(hi, lo));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * i), first);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * i + 16), second);
  }
  hexEncodeScalar(in + i, n - i, out + 2 * i);
}
#endif

}  // namespace

void hexEncode(const uint8_t* in, size_t n, char* out) {
#ifdef HALVANE_HEX_SSSE3
  static const bool ssse3 = __builtin_cpu_supports("ssse3");
  if (ssse3) {
    hexEncodeSsse3(in, n, out);
    return;
  }
#endif
  hexEncodeScalar(in, n, out);
}

std::string hexEncode(std::string_view bytes) {
  std::string out(bytes.size() * 2, '\0');
  hexEncode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out.data());
  return out;
}

size_t HexDecoder::feed(const uint8_t* in, size_t n, uint8_t* out) {
  const uint8_t* const start = out;
  size_t i = 0;
  for (;;) {
    // Whole pairs of digits, the bulk of any text.
    if (half_ < 0) {
      for (; i + 1 < n; i += 2) {
        const uint8_t hi = kHex.value[in[i]];
        const uint8_t lo = kHex.value[in[i + 1]];
        if ((hi | lo) > 15) break;
        *out++ = static_cast<uint8_t>((hi << 4) | lo);
      }
    }
    if (i >= n) break;
    // One character at a time: a pair split by a skipped character or a
    // piece boundary, the skipped characters themselves, or a bad one.
    const uint8_t v = kHex.value[in[i++]];
    if (v <= 15) {
      if (half_ < 0) {
        half_ = v;
      } else {
        *out++ = static_cast<uint8_t>((half_ << 4) | v);
        half_ = -1;
      }
    } else if (v != kHexSkip) {
      return kInvalid;
    }
  }
  return static_cast<size_t>(out - start);
}

size_t hexDecodeChunk(const uint8_t* in, size_t n, uint8_t* out) {
  const void* zero = std::memchr(in, 0, n);
  if (zero) n = static_cast<size_t>(static_cast<const uint8_t*>(zero) - in);
  size_t pairs = n / 2;
  for (size_t i = 0; i < pairs; ++i) {
    const uint8_t hi = kHex.value[in[2 * i]];
    const uint8_t lo = kHex.value[in[2 * i + 1]];
    out[i] = (hi | lo) > 15 ? 0xFF : static_cast<uint8_t>((hi << 4) | lo);
  }
  if (n & 1) {
    out[pairs] = 0xFF;
    return pairs + 1;
  }
  return pairs;
}

namespace {
std::atomic<size_t> g_maxValueBytes{HALVANE_MAX_VALUE_BYTES};
// What an int length of the boundary can say, whatever a test has lowered.
constexpr size_t kIntLength = static_cast<size_t>(std::numeric_limits<int>::max());
static_assert(HALVANE_MAX_VALUE_BYTES == std::numeric_limits<int>::max());
}  // namespace

size_t maxValueBytes() { return g_maxValueBytes.load(std::memory_order_relaxed); }

void setMaxValueBytesForTesting(size_t bytes) {
  g_maxValueBytes.store(bytes == 0 || bytes > kIntLength ? kIntLength : bytes, std::memory_order_relaxed);
}

void checkValueLength(size_t length) {
  if (length > maxValueBytes()) throw EngineError{kTooLong, kTextTooLong};
}

int progressPercent(int64_t done, int64_t total) {
  if (total <= 0) return -1;
  int64_t pct = done * 100 / total;
  return static_cast<int>(std::min<int64_t>(pct, 100));
}

EngineBase::EngineBase(uint32_t magic, HalvaneEngineEventSink sink, void* userData)
    : magic_(magic), sink_(sink), userData_(userData) {}

EngineBase::~EngineBase() { magic_ = 0; }

int EngineBase::record(int code, const char* text, int systemError) {
  lastCode_ = code;
  lastSystemError_ = systemError;
  if (code == kOutOfMemory) text = kTextOutOfMemory;
  lastText_ = text ? text : "";
  return code;
}

std::string EngineBase::pathFor(const std::string& bytes) const {
  std::string out;
  if (!nativePath(codePage_, bytes, out)) throw EngineError{kConversion, nullptr};
  return out;
}

int EngineBase::set(int index, const void* value, int length) {
  bool utf16 = index >= kUtf16Offset;
  int n = utf16 ? index - kUtf16Offset : index;
  PropKind kind;
  if (!propertyKind(n, kind) || kind == PropKind::ReadOnlyBytes) throw EngineError{kFailed, nullptr};
  if (kind == PropKind::Int || kind == PropKind::Bool) {
    setInt(n, static_cast<int64_t>(reinterpret_cast<intptr_t>(value)));
    return kOk;
  }
  std::string bytes;
  if (utf16) {
    if (value) {
      std::u16string_view text(static_cast<const char16_t*>(value));
      if (!bytesFromUtf16(codePage_, text, bytes)) throw EngineError{kConversion, nullptr};
      checkValueLength(bytes.size());
    }
  } else if (value && length > 0) {
    checkValueLength(static_cast<size_t>(length));
    bytes.assign(static_cast<const char*>(value), static_cast<size_t>(length));
  } else if (length < 0 || (!value && length > 0)) {
    throw EngineError{kFailed, nullptr};
  }
  setBytes(n, std::move(bytes));
  return kOk;
}

void* EngineBase::get(int index, int* length) {
  lastCode_ = 0;
  lastText_.clear();
  bool utf16 = index >= kUtf16Offset;
  int n = utf16 ? index - kUtf16Offset : index;
  PropKind kind;
  if (!propertyKind(n, kind)) {
    if (length) *length = 0;
    return nullptr;
  }
  if (kind == PropKind::Int || kind == PropKind::Bool)
    return reinterpret_cast<void*>(static_cast<intptr_t>(getInt(n)));
  const std::string& bytes = getBytes(n);
  // Every value is held within maxValueBytes(); one that an int cannot
  // measure is not handed out cut short.
  if (!utf16) {
    if (bytes.size() > kIntLength) {
      if (length) *length = 0;
      return nullptr;
    }
    if (length) *length = static_cast<int>(bytes.size());
    return const_cast<char*>(bytes.data());
  }
  std::u16string& buf = utf16Buffers_[n];
  if (!utf16FromBytes(codePage_, bytes, buf) || buf.size() > kIntLength) {
    buf.clear();
    if (length) *length = 0;
    return nullptr;
  }
  if (length) *length = static_cast<int>(buf.size());
  return buf.data();
}

int EngineBase::doMethod(int methodId, int argCount, void** args, int* argLengths) {
  bool utf16 = methodId >= kUtf16Offset;
  int id = utf16 ? methodId - kUtf16Offset : methodId;
  int needed = 0;
  bool firstIsString = false;
  MethodCall call{};
  call.id = id;
  if (!methodShape(id, needed, firstIsString, call.resultSlot)) throw EngineError{kFailed, nullptr};
  if (!args && (needed > 0 || call.resultSlot >= 0)) throw EngineError{kFailed, nullptr};
  call.argCount = needed;
  std::string first;
  for (int i = 0; i < needed && i < 2; ++i) {
    bool present = i < argCount;
    if (i == 0 && firstIsString) {
      void* p = present ? args[0] : nullptr;
      if (p && utf16) {
        if (!bytesFromUtf16(codePage_, std::u16string_view(static_cast<const char16_t*>(p)), first))
          throw EngineError{kConversion, nullptr};
        checkValueLength(first.size());
        call.text = first;
      } else if (p) {
        int len = argLengths ? argLengths[0] : 0;
        if (len < 0) throw EngineError{kFailed, nullptr};
        checkValueLength(static_cast<size_t>(len));
        call.text = std::string_view(static_cast<const char*>(p), static_cast<size_t>(len));
      }
    } else {
      call.intArgs[i] = present ? static_cast<int64_t>(reinterpret_cast<intptr_t>(args[i])) : 0;
    }
  }
  invoke(call);
  if (call.resultSlot >= 0) {
    int slot = call.resultSlot;
    checkValueLength(call.result.size());
    if (utf16) {
      std::u16string& buf = utf16Buffers_[-1 - id];
      if (!utf16FromBytes(codePage_, call.result, buf)) throw EngineError{kConversion, nullptr};
      checkValueLength(buf.size());
      args[slot] = buf.data();
      if (argLengths) argLengths[slot] = static_cast<int>(buf.size());
    } else {
      resultBytes_ = std::move(call.result);
      args[slot] = resultBytes_.data();
      if (argLengths) argLengths[slot] = static_cast<int>(resultBytes_.size());
    }
  }
  return kOk;
}

void EngineBase::config(const std::string& request, std::string& reply) {
  ConfigRequest req = parseConfig(request);
  reply.clear();
  if (req.name == "codepage") {
    if (req.hasValue) codePage_ = static_cast<int>(parseConfigInt(req.value));
    else reply = decimal(codePage_);
    return;
  }
  if (req.name == "systemerror" && !req.hasValue) {
    reply = decimal(lastSystemError_);
    return;
  }
  if (req.name == "charsetmode") {
    if (req.hasValue) charsetMode_ = static_cast<int>(parseConfigInt(req.value));
    else reply = decimal(charsetMode_);
    return;
  }
  bool known = req.hasValue ? configWrite(req.name, req.value) : configRead(req.name, reply);
  if (!known) throw EngineError{kFailed, kTextUnknownSetting};
}

void EngineBase::fireProgress(int64_t bytesProcessed, int percent) {
  if (!sink_) return;
  int64_t count = bytesProcessed;
  void* params[2] = {&count, reinterpret_cast<void*>(static_cast<intptr_t>(percent))};
  int lengths[2] = {0, 0};
  if (sink_(userData_, 2, 2, params, lengths) == HALVANE_WANT_UTF16) {
    count = bytesProcessed;
    params[0] = &count;
    lengths[0] = lengths[1] = 0;
    sink_(userData_, 2 + kUtf16Offset, 2, params, lengths);
  }
}

}  // namespace halvane::engine
