/*
 * Turns the engines' flat entry points into typed calls. Each property read, property write and
 * method call first checks that its entry point exists, then packs integers into pointer slots or
 * passes text and bytes with their lengths. Every non-zero result code goes through check to the
 * derived class's raise. The engine instance lives in m_ctl from createInstance until the
 * destructor, and events come back through the static eventSink with the component as user data.
 */
#include "engine/hvcore.h"

#include <algorithm>
#include <limits>

namespace halvane {

// The message joins code and description, so code 5 with "bad key" reads "5: bad key".
EHalvaneEngine::EHalvaneEngine(int err, std::string_view desc)
    : std::runtime_error(std::to_string(err) + ": " + std::string(desc)), Code(err), Description(desc) {}

ThvCore::ThvCore(const EngineEntryPoints& entry) : m_entry(entry) {}

ThvCore::~ThvCore() {
  if (m_ctl && m_entry.Destroy) m_entry.Destroy(m_ctl);
  m_ctl = nullptr;
}

void ThvCore::createInstance(std::string_view createFailure) {
  // This component is the sink's user data, which eventSink casts back. Without a Create entry
  // m_ctl stays null and creation fails with code -1.
  if (m_entry.Create) m_ctl = m_entry.Create(&ThvCore::eventSink, this, nullptr);
  if (!m_ctl) raise(-1, createFailure);
}

int ThvCore::eventSink(void* userData, int eventId, int /*paramCount*/, void** params, int* /*lengths*/) {
  auto* self = static_cast<ThvCore*>(userData);
  // Ids above HALVANE_UTF16 are the UTF-16 form of an event; taking the offset off gives the plain
  // id.
  bool utf16 = eventId > HALVANE_UTF16;
  int id = utf16 ? eventId - HALVANE_UTF16 : eventId;
  try {
    if (id == HALVANE_EVENT_ERROR && self->OnError) {
      // An event with a handler that arrives in the plain form is answered with HALVANE_WANT_UTF16
      // instead of being decoded.
      if (!utf16) return HALVANE_WANT_UTF16;
      // The code travels as the pointer slot's own value. The text is a NUL-terminated UTF-16
      // string, and a null one gives an empty description.
      auto code = static_cast<int>(reinterpret_cast<intptr_t>(params[0]));
      const auto* text = static_cast<const char16_t*>(params[1]);
      self->OnError(self, code, text ? std::u16string(text) : std::u16string());
    } else if (id == HALVANE_EVENT_PROGRESS && self->OnProgress) {
      if (!utf16) return HALVANE_WANT_UTF16;
      // The byte count is passed by pointer, with null giving 0, and the percentage as the
      // pointer's value.
      int64_t bytes = params[0] ? *static_cast<const int64_t*>(params[0]) : 0;
      auto percent = static_cast<int>(reinterpret_cast<intptr_t>(params[1]));
      self->OnProgress(self, bytes, percent);
    }
  } catch (...) {
    // A handler cannot stop an operation; nothing may escape into the engine.
  }
  return 0;
}

void ThvCore::check(int code) const {
  if (code == 0) return;
  // A missing GetLastError entry or a null text gives an empty description; raise then throws and
  // never returns.
  const char* text = m_entry.GetLastError ? m_entry.GetLastError(m_ctl) : nullptr;
  raise(code, text ? text : "");
}

void ThvCore::setIntProp(int index, int64_t value) {
  if (!m_entry.Set) return;
  check(m_entry.Set(m_ctl, index, 0, reinterpret_cast<const void*>(static_cast<intptr_t>(value)), 0));
}

namespace {
constexpr size_t kMaxLength = HALVANE_MAX_VALUE_BYTES;
static_assert(kMaxLength == static_cast<size_t>(std::numeric_limits<int>::max()));
}  // namespace

void ThvCore::refuseLength(size_t length) const {
  if (length > kMaxLength) raise(HALVANE_ERROR_TOO_LONG, HALVANE_TEXT_TOO_LONG);
}

void ThvCore::setTextProp(int index, const std::u16string& value) {
  if (!m_entry.Set) return;
  // The engine reads UTF-16 text up to its NUL; the length is only for show.
  const int shown = static_cast<int>(std::min(value.size(), kMaxLength));
  check(m_entry.Set(m_ctl, HALVANE_UTF16 + index, 0, value.c_str(), shown));
}

void ThvCore::setBytesProp(int index, const void* data, size_t length) {
  if (!m_entry.Set) return;
  refuseLength(length);
  check(m_entry.Set(m_ctl, index, 0, data, static_cast<int>(length)));
}

int64_t ThvCore::getIntProp(int index) const {
  if (!m_entry.Get) return 0;
  // Integer properties are read through the UTF-16 index and arrive as the returned pointer's
  // value; no length is asked for.
  return static_cast<int64_t>(reinterpret_cast<intptr_t>(m_entry.Get(m_ctl, HALVANE_UTF16 + index, 0, nullptr)));
}

std::u16string ThvCore::getTextProp(int index) const {
  if (!m_entry.Get) return {};
  int len = 0;
  const auto* p = static_cast<const char16_t*>(m_entry.Get(m_ctl, HALVANE_UTF16 + index, 0, &len));
  // The engine sets len in UTF-16 units; a null pointer or a length of zero or less gives an empty
  // string, and otherwise the text is copied out.
  return p && len > 0 ? std::u16string(p, static_cast<size_t>(len)) : std::u16string();
}

std::string ThvCore::getBytesProp(int index) const {
  if (!m_entry.Get) return {};
  int len = 0;
  const auto* p = static_cast<const char*>(m_entry.Get(m_ctl, index, 0, &len));
  return p && len > 0 ? std::string(p, static_cast<size_t>(len)) : std::string();
}

std::string ThvCore::callBytesMethod(int id, std::string_view bytesArg, int64_t intArg) {
  if (!m_entry.Do) return {};
  refuseLength(bytesArg.size());
  // Slot 0 carries the bytes with their length and slot 1 the integer. Slot 2 starts null, so a
  // result the engine never sets reads as empty.
  void* args[3] = {const_cast<char*>(bytesArg.data()), reinterpret_cast<void*>(static_cast<intptr_t>(intArg)), nullptr};
  int lengths[3] = {static_cast<int>(bytesArg.size()), 0, 0};
  check(m_entry.Do(m_ctl, id, 2, args, lengths));
  if (!args[2] || lengths[2] <= 0) return {};
  return std::string(static_cast<const char*>(args[2]), static_cast<size_t>(lengths[2]));
}

std::u16string ThvCore::callMethod(int id, int argCount, const std::u16string* textArg, int64_t intArg,
                                   int resultSlot) {
  if (!m_entry.Do) return {};
  void* args[3] = {nullptr, nullptr, nullptr};
  int lengths[3] = {0, 0, 0};
  if (textArg) args[0] = const_cast<char16_t*>(textArg->c_str());
  if (argCount > 1) args[1] = reinterpret_cast<void*>(static_cast<intptr_t>(intArg));
  check(m_entry.Do(m_ctl, HALVANE_UTF16 + id, argCount, args, lengths));
  // A resultSlot of -1 asks for no result; Config reads slot 1 and the block methods read slot 2,
  // with lengths in UTF-16 units.
  if (resultSlot < 0 || !args[resultSlot] || lengths[resultSlot] <= 0) return {};
  return std::u16string(static_cast<const char16_t*>(args[resultSlot]), static_cast<size_t>(lengths[resultSlot]));
}

}  // namespace halvane
