// Shared machinery of both engines: handles, the last-error pair, the byte and
// UTF-16 forms of properties and methods, the configuration string, events.
// Their conversions have headers of their own, included here for the engines
// and the programs that share them: code pages (engine/code_page.h) and
// hexadecimal text (engine/hex.h).
#pragma once

#include "engine/halvane_engine.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace halvane::engine {

// Result codes shared by both engines.
enum Code : int {
  kOk = 0,
  kFailed = -1,       // write failure, unknown index, unknown setting
  kCreateFile = 3,    // "Can't create the file for write (illegal name ?)"
  kOpenFile = 4,      // "Can't open the file for read (doesn't exist?)"
  kReadFile = 5,      // "Can't read from file"
  kPathTooLong = 16,  // "The given filename doesn't exist"
  kUnsupported = 101,
  kBadHandle = 200,  // also "Out of memory."
  kOutOfMemory = 200,
  kTooLong = HALVANE_ERROR_TOO_LONG,  // a value beyond maxValueBytes()
  kConversion = 434,
};

inline constexpr const char* kTextCreateFile = "Can't create the file for write (illegal name ?)";
inline constexpr const char* kTextOpenFile = "Can't open the file for read (doesn't exist?)";
inline constexpr const char* kTextReadFile = "Can't read from file";
inline constexpr const char* kTextPathTooLong = "The given filename doesn't exist";
inline constexpr const char* kTextUnsupportedAlgorithm = "Unsupported algorithm";
inline constexpr const char* kTextOutOfMemory = "Out of memory.";
inline constexpr const char* kTextUnknownSetting = "Unknown config setting.";
inline constexpr const char* kTextTooLong = HALVANE_TEXT_TOO_LONG;

inline constexpr int kUtf16Offset = 10000;
inline constexpr size_t kChunkSize = 262144;
inline constexpr size_t kMaxPathBytes = HALVANE_MAX_PATH_BYTES;

// A failure carried as a value; thrown inside an engine only, caught at the boundary.
struct EngineError {
  int code;
  const char* text;     // static text or nullptr
  int systemError = 0;  // errno of the system call that failed, if one did
};

// The longest byte string a value may hold (HALVANE_MAX_VALUE_BYTES, unless a
// test has lowered it to reach the refusal without gigabytes of data).
size_t maxValueBytes();
// For tests: lowers the limit to `bytes`; 0 puts HALVANE_MAX_VALUE_BYTES back.
void setMaxValueBytesForTesting(size_t bytes);
// Throws kTooLong when `length` is beyond maxValueBytes().
void checkValueLength(size_t length);

// What kind of value a property index holds.
enum class PropKind { Int, Bool, Bytes, ReadOnlyBytes };

// A parsed configuration string: Name[elem]=Value.
struct ConfigRequest {
  std::string name;  // lower case, element part removed
  bool hasValue = false;
  std::string value;  // blanks trimmed, enclosing quotes dropped
};
ConfigRequest parseConfig(std::string_view request);
int64_t parseConfigInt(std::string_view value);  // decimal, or hexadecimal after 0x
bool parseConfigBool(std::string_view value);    // TRUE, yes, 1 (any case)

// Percentage for a progress event: -1 for an empty total, at most 100.
int progressPercent(int64_t done, int64_t total);

class EngineBase {
 public:
  EngineBase(uint32_t magic, HalvaneEngineEventSink sink, void* userData);
  virtual ~EngineBase();
  EngineBase(const EngineBase&) = delete;
  EngineBase& operator=(const EngineBase&) = delete;

  bool valid(uint32_t magic) const { return magic_ == magic; }

  // Entry-point bodies (the handle is already checked).
  int set(int index, const void* value, int length);
  void* get(int index, int* length);
  int doMethod(int methodId, int argCount, void** args, int* argLengths);
  const char* lastErrorText() const { return lastText_.c_str(); }
  int lastErrorCode() const { return lastCode_; }

  // Records the outcome of a Set or Do. The system's error number of a
  // failure stays readable through the configuration setting SystemError
  // until the next failure or success.
  int record(int code, const char* text = nullptr, int systemError = 0);

 protected:
  // Engine-specific tables.
  virtual bool propertyKind(int index, PropKind& kind) const = 0;
  virtual void setInt(int index, int64_t value) = 0;
  virtual void setBytes(int index, std::string value) = 0;
  virtual int64_t getInt(int index) = 0;
  virtual const std::string& getBytes(int index) = 0;

  // A method call. Arguments come already in bytes; the result (if any)
  // goes to `result`, or to the handle's output buffer (outputBuffer, then
  // `outputLength`), to be handed back in slot `resultSlot`.
  struct MethodCall {
    int id;
    int argCount;
    std::string_view text;  // the first argument when it is a string: the caller's bytes, not a copy
    int64_t intArgs[2];
    std::string result;
    int resultSlot = -1;
    bool inOutputBuffer = false;
    size_t outputLength = 0;
  };
  // Number of arguments of a method and which are strings; false if unknown.
  virtual bool methodShape(int id, int& argCount, bool& firstIsString, int& resultSlot) const = 0;
  virtual void invoke(MethodCall& call) = 0;

  // Engine-specific configuration settings; return false for an unknown name.
  virtual bool configRead(const std::string& name, std::string& reply) = 0;
  virtual bool configWrite(const std::string& name, const std::string& value) = 0;

  // Room for at least `capacity` bytes of a result, neither cleared nor
  // copied: kept from call to call, so that a block step writes into memory
  // that is already mapped. The caller's bytes in `call.text` may be the
  // previous result (a caller feeding one step's output to the next): then a
  // new buffer is taken and the old one lives until this call returns.
  uint8_t* outputBuffer(MethodCall& call, size_t capacity);

  // Handles the configuration string of a Config method.
  void config(const std::string& request, std::string& reply);

  // Progress event (byte form first, UTF-16 form when the sink asks for it).
  void fireProgress(int64_t bytesProcessed, int percent);

  int codePage() const { return codePage_; }
  std::string pathFor(const std::string& bytes) const;  // throws 434 when unconvertible

  static std::string decimal(int64_t v) { return std::to_string(v); }

 private:
  uint32_t magic_;
  HalvaneEngineEventSink sink_;
  void* userData_;
  int lastCode_ = 0;
  std::string lastText_;
  int lastSystemError_ = 0;
  int codePage_ = 0;
  int charsetMode_ = 0;
  std::map<int, std::u16string> utf16Buffers_;  // per property / method slot
  std::string resultBytes_;
  std::unique_ptr<uint8_t[]> output_;  // the block steps' results
  size_t outputCapacity_ = 0;
  std::unique_ptr<uint8_t[]> retired_;  // the previous output while a call still reads it
};

}  // namespace halvane::engine
