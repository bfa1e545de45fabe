// ThvHash: the hash engine as a component.
#pragma once

#include "engine/hvcore.h"

namespace halvane {

// The enumerators take the values 0 to 20 in the order listed, because none is given an explicit
// value, so inserting or reordering one shifts every value after it.
enum ThvhashTAlgorithm {
  haSHA1,
  haSHA224,
  haSHA256,
  haSHA384,
  haSHA512,
  haMD2,
  haMD4,
  haMD5,
  haRIPEMD160,
  haMD5SHA1,
  haHMACMD5,
  haHMACSHA1,
  haHMACSHA224,
  haHMACSHA256,
  haHMACSHA384,
  haHMACSHA512,
  haHMACRIPEMD160,
  haSHA3_224,
  haSHA3_256,
  haSHA3_384,
  haSHA3_512
};

// Derives from ThvCore and overrides its raise. Most properties come as a getter and setter pair,
// and several have a B-suffixed getter that returns std::string next to the std::u16string one.
class ThvHash : public ThvCore {
 public:
  ThvHash();
  // The explicit keyword stops an EngineEntryPoints from converting to a ThvHash on its own.
  explicit ThvHash(const EngineEntryPoints& entry);

  static EngineEntryPoints& Module();

  ThvhashTAlgorithm Algorithm() const;
  void SetAlgorithm(ThvhashTAlgorithm value);
  bool EncodeHash() const;
  void SetEncodeHash(bool value);
  std::u16string HashValue() const;
  void SetHashValue(const std::u16string& value);  // read only: does nothing
  std::string HashValueB() const;
  std::u16string InputFile() const;
  void SetInputFile(const std::u16string& value);
  std::string InputFileB() const;
  void SetInputFileB(std::string_view value);  // the file system's bytes, as they are
  std::u16string InputMessage() const;
  void SetInputMessage(const std::u16string& value);
  std::string InputMessageB() const;
  // These overloads take raw bytes and a length in place of UTF-16 text.
  void SetInputMessage(const void* data, size_t length);
  std::u16string Key() const;
  void SetKey(const std::u16string& value);
  std::string KeyB() const;
  void SetKey(const void* data, size_t length);

  void ComputeHash();
  std::u16string Config(const std::u16string& ConfigurationString);
  std::u16string HashBlock(const std::u16string& InputBuffer, bool LastBlock);
  void Reset();

 protected:
  // Because it is marked [[noreturn]], every override must leave by throwing or by ending the
  // program, never by returning.
  [[noreturn]] void raise(int code, std::string_view description) const override;
};

}  // namespace halvane
