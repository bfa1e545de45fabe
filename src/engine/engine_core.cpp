// The engine base: values in and out of the entry points (byte and UTF-16
// forms, the value length limit), the configuration string, progress events.
#include "engine/engine_core.h"

#include "base/ascii.h"
#include "engine/code_page.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace halvane::engine {

// Strips every bracketed or parenthesised part from the name and lower-cases the rest. For
// example, Foo[3]="Bar" gives the name foo and the value Bar. An opening bracket with no closing
// one stays in the name as it is. Blanks are not trimmed from the name, so "Foo = 1" gives "foo "
// with a trailing blank.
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
    // One leading and one trailing quote are dropped independently, so "x with only an opening
    // quote becomes x.
    if (!v.empty() && v.front() == '"') v.remove_prefix(1);
    if (!v.empty() && v.back() == '"') v.remove_suffix(1);
    req.value = std::string(v);
  }
  return req;
}

// Reads digits up to the first character that is not one, with no blank skipping. For example,
// 0x1F gives 31, -0x10 gives -16, 12ab gives 12, and an empty string gives 0.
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

// Any other text, the empty one included, reads as false.
bool parseConfigBool(std::string_view v) { return equalsNoCase(v, "true") || equalsNoCase(v, "yes") || v == "1"; }

namespace {
// Relaxed ordering is enough because the limit is a single value with no other data tied to it.
std::atomic<size_t> g_maxValueBytes{HALVANE_MAX_VALUE_BYTES};
// What an int length of the boundary can say, whatever a test has lowered.
constexpr size_t kIntLength = static_cast<size_t>(std::numeric_limits<int>::max());
static_assert(HALVANE_MAX_VALUE_BYTES == std::numeric_limits<int>::max());
}  // namespace

size_t maxValueBytes() { return g_maxValueBytes.load(std::memory_order_relaxed); }

void setMaxValueBytesForTesting(size_t bytes) {
  // A value of 0 or one beyond int's range restores kIntLength, which the static_assert proves
  // equal to HALVANE_MAX_VALUE_BYTES.
  g_maxValueBytes.store(bytes == 0 || bytes > kIntLength ? kIntLength : bytes, std::memory_order_relaxed);
}

void checkValueLength(size_t length) {
  if (length > maxValueBytes()) throw EngineError{kTooLong, kTextTooLong};
}

// For example, 50 of 200 gives 25; a done count beyond the total is capped at 100.
int progressPercent(int64_t done, int64_t total) {
  if (total <= 0) return -1;
  int64_t pct = done * 100 / total;
  return static_cast<int>(std::min<int64_t>(pct, 100));
}

EngineBase::EngineBase(uint32_t magic, HalvaneEngineEventSink sink, void* userData)
    : magic_(magic), sink_(sink), userData_(userData) {}

// Clearing the magic makes valid() stop matching this object's value.
EngineBase::~EngineBase() { magic_ = 0; }

// An out-of-memory code always carries its own text, replacing whatever text was passed, and a
// null text is stored as empty. It returns the code so callers can write return record(...).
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

// An index of kUtf16Offset or above selects the UTF-16 form of property index - 10000. Int and
// Bool properties take the number in the pointer value itself and ignore length. A null UTF-16
// pointer, or byte input with length 0, stores an empty value. A negative length, or a null
// pointer with a positive length, fails. The length is checked before any copy.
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
  // Resetting the last error first means a successful get leaves no earlier error visible.
  lastCode_ = 0;
  lastText_.clear();
  bool utf16 = index >= kUtf16Offset;
  int n = utf16 ? index - kUtf16Offset : index;
  PropKind kind;
  if (!propertyKind(n, kind)) {
    if (length) *length = 0;
    return nullptr;
  }
  // *length is left untouched for numbers.
  if (kind == PropKind::Int || kind == PropKind::Bool) return reinterpret_cast<void*>(static_cast<intptr_t>(getInt(n)));
  const std::string& bytes = getBytes(n);
  // Every value is held within maxValueBytes(); one that an int cannot
  // measure is not handed out cut short.
  if (!utf16) {
    if (bytes.size() > kIntLength) {
      if (length) *length = 0;
      return nullptr;
    }
    if (length) *length = static_cast<int>(bytes.size());
    // Returns the storage that getBytes exposes, not a copy.
    return const_cast<char*>(bytes.data());
  }
  // The converted text lives in a per-index buffer until the next UTF-16 read of that index.
  // Method results use keys -1 - id, which are negative, so they never meet a property's key.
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
  // args may be null only for a method that takes no arguments and has no result slot.
  if (!args && (needed > 0 || call.resultSlot >= 0)) throw EngineError{kFailed, nullptr};
  call.argCount = needed;
  std::string first;
  // Only the first two arguments are read, matching intArgs. Arguments the caller left out become
  // 0 or empty text.
  for (int i = 0; i < needed && i < 2; ++i) {
    bool present = i < argCount;
    if (i == 0 && firstIsString) {
      void* p = present ? args[0] : nullptr;
      if (p && utf16) {
        if (!bytesFromUtf16(codePage_, std::u16string_view(static_cast<const char16_t*>(p)), first))
          throw EngineError{kConversion, nullptr};
        checkValueLength(first.size());
        // call.text views the local `first`, which lives until doMethod returns, so the view stays
        // valid through invoke.
        call.text = first;
      } else if (p) {
        // Byte text is not copied; with argLengths null it is read as empty.
        int len = argLengths ? argLengths[0] : 0;
        if (len < 0) throw EngineError{kFailed, nullptr};
        checkValueLength(static_cast<size_t>(len));
        call.text = std::string_view(static_cast<const char*>(p), static_cast<size_t>(len));
      }
    } else {
      call.intArgs[i] = present ? static_cast<int64_t>(reinterpret_cast<intptr_t>(args[i])) : 0;
    }
  }
  // Frees the retired output buffer on return or throw, after invoke no longer reads the caller's
  // input from it.
  struct Retire {
    std::unique_ptr<uint8_t[]>& old;
    ~Retire() { old.reset(); }
  } retire{retired_};
  invoke(call);
  if (call.resultSlot >= 0) {
    int slot = call.resultSlot;
    const std::string_view result =
        call.inOutputBuffer ? std::string_view(reinterpret_cast<const char*>(output_.get()), call.outputLength)
                            : std::string_view(call.result);
    checkValueLength(result.size());
    if (utf16) {
      std::u16string& buf = utf16Buffers_[-1 - id];
      if (!utf16FromBytes(codePage_, result, buf)) throw EngineError{kConversion, nullptr};
      checkValueLength(buf.size());
      args[slot] = buf.data();
      if (argLengths) argLengths[slot] = static_cast<int>(buf.size());
    } else if (call.inOutputBuffer) {
      // The bytes of the previous string result are released, since this result points into
      // output_.
      resultBytes_.clear();
      args[slot] = output_.get();
      if (argLengths) argLengths[slot] = static_cast<int>(result.size());
    } else {
      resultBytes_ = std::move(call.result);
      args[slot] = resultBytes_.data();
      if (argLengths) argLengths[slot] = static_cast<int>(resultBytes_.size());
    }
  }
  return kOk;
}

uint8_t* EngineBase::outputBuffer(MethodCall& call, size_t capacity) {
  // A buffer far larger than this call needs is given back (one huge step
  // must not pin its memory for the handle's life).
  constexpr size_t kKeepAtLeast = 4 * kChunkSize;
  const auto* in = reinterpret_cast<const uint8_t*>(call.text.data());
  const bool overlaps =
      output_ && !call.text.empty() && in < output_.get() + outputCapacity_ && output_.get() < in + call.text.size();
  const bool tooSmall = capacity > outputCapacity_;
  // kKeepAtLeast is 1048576. With a capacity of 8 MiB and a request of 1 MiB, 8 MiB / 4 exceeds 1
  // MiB, so the buffer shrinks to max(1 MiB, min(8 MiB, 1 MiB)) = 1 MiB. A first request of 100
  // bytes allocates exactly 100 bytes.
  const bool tooLarge = outputCapacity_ > kKeepAtLeast && outputCapacity_ / 4 > capacity;
  if (overlaps || tooSmall || tooLarge) {
    const size_t size = std::max(capacity, std::min(outputCapacity_, kKeepAtLeast));
    auto fresh = std::make_unique_for_overwrite<uint8_t[]>(size);
    // When the input lies in the old buffer, that buffer is moved to retired_ (freeing any earlier
    // retiree), so the input stays readable until doMethod's guard frees it.
    if (overlaps) retired_ = std::move(output_);
    output_ = std::move(fresh);
    outputCapacity_ = size;
  }
  call.inOutputBuffer = true;
  // The method must set outputLength to the number of bytes it wrote.
  call.outputLength = 0;
  return output_.get();
}

void EngineBase::config(const std::string& request, std::string& reply) {
  ConfigRequest req = parseConfig(request);
  // A write therefore answers with an empty reply.
  reply.clear();
  if (req.name == "codepage") {
    if (req.hasValue)
      codePage_ = static_cast<int>(parseConfigInt(req.value));
    else
      reply = decimal(codePage_);
    return;
  }
  // SystemError is read-only here; with a value it falls through to configWrite.
  if (req.name == "systemerror" && !req.hasValue) {
    reply = decimal(lastSystemError_);
    return;
  }
  if (req.name == "charsetmode") {
    if (req.hasValue)
      charsetMode_ = static_cast<int>(parseConfigInt(req.value));
    else
      reply = decimal(charsetMode_);
    return;
  }
  // A name is unknown only when the engine's own table also refuses it; for example, CodePage=0x10
  // never reaches this line and sets the code page to 16.
  bool known = req.hasValue ? configWrite(req.name, req.value) : configRead(req.name, reply);
  if (!known) throw EngineError{kFailed, kTextUnknownSetting};
}

void EngineBase::fireProgress(int64_t bytesProcessed, int percent) {
  if (!sink_) return;
  int64_t count = bytesProcessed;
  // The count goes by address as a 64-bit integer; the percent travels in the pointer value
  // itself.
  void* params[2] = {&count, reinterpret_cast<void*>(static_cast<intptr_t>(percent))};
  int lengths[2] = {0, 0};
  if (sink_(userData_, 2, 2, params, lengths) == HALVANE_WANT_UTF16) {
    // The count and the parameters are restored before the second call because the sink may have
    // changed them during the first.
    count = bytesProcessed;
    params[0] = &count;
    lengths[0] = lengths[1] = 0;
    sink_(userData_, 2 + kUtf16Offset, 2, params, lengths);
  }
}

}  // namespace halvane::engine
