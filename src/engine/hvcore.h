// Component layer over the engines' flat interface: typed properties,
// methods and events, with every non-zero result code raised as an exception.
#pragma once

#include "engine/halvane_engine.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace halvane {

// A failure reported by an engine: the message is "<code>: <description>".
class EHalvaneEngine : public std::runtime_error {
 public:
  EHalvaneEngine(int err, std::string_view desc);
  static EHalvaneEngine CreateCode(int err, std::string_view desc) { return EHalvaneEngine(err, desc); }
  int Code;
  std::string Description;
};

class EhvCipher : public EHalvaneEngine {
 public:
  using EHalvaneEngine::EHalvaneEngine;
};

class EhvHash : public EHalvaneEngine {
 public:
  using EHalvaneEngine::EHalvaneEngine;
};

class ThvCore;
using TErrorEvent = std::function<void(ThvCore* Sender, int ErrorCode, const std::u16string& Description)>;
using TProgressEvent = std::function<void(ThvCore* Sender, int64_t BytesProcessed, int PercentProcessed)>;

// The entry points a component resolves. A null entry makes the operations
// that need it do nothing (reads give 0 or an empty value).
struct EngineEntryPoints {
  void* (*Create)(HalvaneEngineEventSink, void*, void*) = nullptr;
  int (*Destroy)(void*) = nullptr;
  int (*Set)(void*, int, int, const void*, int) = nullptr;
  void* (*Get)(void*, int, int, int*) = nullptr;
  const char* (*GetLastError)(void*) = nullptr;
  int (*CheckIndex)(void*, int, int) = nullptr;
  int (*Do)(void*, int, int, void**, int*) = nullptr;
};

class ThvCore {
 public:
  virtual ~ThvCore();
  ThvCore(const ThvCore&) = delete;
  ThvCore& operator=(const ThvCore&) = delete;

  TErrorEvent OnError;
  TProgressEvent OnProgress;

  void* Handle() const { return m_ctl; }

 protected:
  explicit ThvCore(const EngineEntryPoints& entry);
  // Creates the engine instance; raises `createFailure` when none can be made.
  void createInstance(std::string_view createFailure);
  [[noreturn]] virtual void raise(int code, std::string_view description) const = 0;

  void setIntProp(int index, int64_t value);
  void setTextProp(int index, const std::u16string& value);
  // A value longer than the boundary's int length can say is refused with
  // HALVANE_ERROR_TOO_LONG before the engine is called.
  void setBytesProp(int index, const void* data, size_t length);
  int64_t getIntProp(int index) const;
  std::u16string getTextProp(int index) const;
  std::string getBytesProp(int index) const;
  // Calls a method in the UTF-16 form; `textArg` (if any) goes in slot 0 and
  // `intArg` in slot 1; the result, if the method has one, is returned.
  std::u16string callMethod(int id, int argCount, const std::u16string* textArg = nullptr, int64_t intArg = 0,
                            int resultSlot = -1);
  // The same in the byte form, for a method of two arguments (bytes and an
  // integer) whose result is bytes in slot 2; bytes beyond the boundary's
  // int length are refused as setBytesProp refuses them.
  std::string callBytesMethod(int id, std::string_view bytesArg, int64_t intArg);
  void check(int code) const;
  // Raises HALVANE_ERROR_TOO_LONG for a length the boundary's int cannot say.
  void refuseLength(size_t length) const;

  const EngineEntryPoints m_entry;  // a copy: the caller's table may be a temporary
  void* m_ctl = nullptr;

 private:
  static int eventSink(void* userData, int eventId, int paramCount, void** params, int* lengths);
};

// Gives a component another progress handler for as long as it lives, then
// puts the previous one back.
class ScopedProgress {
 public:
  ScopedProgress(ThvCore& component, TProgressEvent handler)
      : component_(component), saved_(std::move(component.OnProgress)) {
    component_.OnProgress = std::move(handler);
  }
  ~ScopedProgress() { component_.OnProgress = std::move(saved_); }
  ScopedProgress(const ScopedProgress&) = delete;
  ScopedProgress& operator=(const ScopedProgress&) = delete;

 private:
  ThvCore& component_;
  TProgressEvent saved_;
};

}  // namespace halvane
