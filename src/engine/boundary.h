// The flat entry points of an engine, generated for an EngineBase subclass E.
// A bad handle, a null pointer or an escaping exception becomes a result code.
#pragma once

#include "engine/engine_core.h"

#include <memory>
#include <mutex>
#include <new>

namespace halvane::engine {

// Boundary<E> turns each flat entry point into a call on an E, answering kBadHandle or null for a
// handle that does not check out and catching every exception so that none crosses the extern "C"
// functions. E must provide kMagic, valid, record, set, get, doMethod, lastErrorText and
// lastErrorCode.
template <class E>
struct Boundary {
  // A null handle yields nullptr without calling valid; otherwise the handle is accepted only when
  // its valid(E::kMagic) check passes.
  static E* from(void* handle) noexcept {
    auto* e = static_cast<E*>(handle);
    return (e && e->valid(E::kMagic)) ? e : nullptr;
  }

  // The body returns a result code, and that code goes through e->record on success and failure
  // alike, so the engine's last-error state follows every guarded call. An EngineError passes on
  // its code, text and system error; bad_alloc becomes kOutOfMemory; anything else becomes
  // kFailed.
  template <class F>
  static int guard(E* e, F&& body) noexcept {
    try {
      int code = body();
      return e->record(code);
    } catch (const EngineError& err) {
      return e->record(err.code, err.text, err.systemError);
    } catch (const std::bad_alloc&) {
      return e->record(kOutOfMemory);
    } catch (...) {
      return e->record(kFailed);
    }
  }

  // One function-local mutex per E serializes creation. Any exception from the constructor,
  // allocation failure included, yields nullptr. release() hands ownership to the caller until
  // Destroy.
  static void* create(HalvaneEngineEventSink sink, void* userData) noexcept {
    static std::mutex createLock;
    std::lock_guard<std::mutex> lock(createLock);
    try {
      return std::make_unique<E>(sink, userData).release();
    } catch (...) {
      return nullptr;
    }
  }

  static int destroy(void* handle) noexcept {
    E* e = from(handle);
    if (!e) return kBadHandle;
    // The unique_ptr takes ownership and deletes the engine when the function returns.
    std::unique_ptr<E> owned(e);
    return kOk;
  }

  // The element argument is ignored here and in get, and checkIndex reads neither index nor
  // element.
  static int set(void* handle, int index, int /*element*/, const void* value, int length) noexcept {
    E* e = from(handle);
    if (!e) return kBadHandle;
    return guard(e, [&] { return e->set(index, value, length); });
  }

  // Get has no result code, so a bad handle or an exception yields nullptr, with length zeroed
  // when it is non-null. It bypasses guard, so the last error is left as it was.
  static void* get(void* handle, int index, int /*element*/, int* length) noexcept {
    E* e = from(handle);
    if (!e) return nullptr;
    try {
      return e->get(index, length);
    } catch (...) {
      if (length) *length = 0;
      return nullptr;
    }
  }

  static int doMethod(void* handle, int methodId, int argCount, void** args, int* argLengths) noexcept {
    E* e = from(handle);
    if (!e) return kBadHandle;
    return guard(e, [&] { return e->doMethod(methodId, argCount, args, argLengths); });
  }

  // A rejected handle gives null text and the code kBadHandle, because there is no engine to hold
  // an error.
  static const char* lastError(void* handle) noexcept {
    E* e = from(handle);
    return e ? e->lastErrorText() : nullptr;
  }

  static int lastErrorCode(void* handle) noexcept {
    E* e = from(handle);
    return e ? e->lastErrorCode() : kBadHandle;
  }

  // Only the handle is checked; any index passes.
  static int checkIndex(void* handle, int, int) noexcept { return from(handle) ? kOk : kBadHandle; }
};

}  // namespace halvane::engine

// Defines the ten exported entry points HalvaneEngine_<Kind>_* over Boundary<Engine>.
#define HALVANE_DEFINE_ENTRY_POINTS(Kind, Engine)                                                                   \
  extern "C" {                                                                                                      \
  void* HalvaneEngine_##Kind##_Create(HalvaneEngineEventSink sink, void* user_data, void*) {                        \
    return ::halvane::engine::Boundary<Engine>::create(sink, user_data);                                            \
  }                                                                                                                 \
  int HalvaneEngine_##Kind##_Destroy(void* handle) { return ::halvane::engine::Boundary<Engine>::destroy(handle); } \
  int HalvaneEngine_##Kind##_Set(void* handle, int index, int element, const void* value, int length) {             \
    return ::halvane::engine::Boundary<Engine>::set(handle, index, element, value, length);                         \
  }                                                                                                                 \
  void* HalvaneEngine_##Kind##_Get(void* handle, int index, int element, int* length) {                             \
    return ::halvane::engine::Boundary<Engine>::get(handle, index, element, length);                                \
  }                                                                                                                 \
  int HalvaneEngine_##Kind##_Do(void* handle, int method_id, int arg_count, void** args, int* arg_lengths) {        \
    return ::halvane::engine::Boundary<Engine>::doMethod(handle, method_id, arg_count, args, arg_lengths);          \
  }                                                                                                                 \
  const char* HalvaneEngine_##Kind##_GetLastError(void* handle) {                                                   \
    return ::halvane::engine::Boundary<Engine>::lastError(handle);                                                  \
  }                                                                                                                 \
  int HalvaneEngine_##Kind##_GetLastErrorCode(void* handle) {                                                       \
    return ::halvane::engine::Boundary<Engine>::lastErrorCode(handle);                                              \
  }                                                                                                                 \
  int HalvaneEngine_##Kind##_CheckIndex(void* handle, int index, int element) {                                     \
    return ::halvane::engine::Boundary<Engine>::checkIndex(handle, index, element);                                 \
  }                                                                                                                 \
  int HalvaneEngine_##Kind##_StaticInit(void*) { return 0; }                                                        \
  int HalvaneEngine_##Kind##_StaticDestroy(void) { return 0; }                                                      \
  }
