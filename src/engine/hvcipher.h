// ThvCipher: the cipher engine as a component.
#pragma once

#include "engine/hvcore.h"

#include <string_view>

namespace halvane {

enum ThvcipherTAlgorithm { caAES, caBlowfish, caCAST, caDES, caIDEA, caRC2, caRC4, caTEA, caTripleDES, caTwofish };
enum ThvcipherTCipherMode { cmCBC, cmECB, cmOFB, cmCFB, cmCTS };
enum ThvcipherTPaddingMode { pmPKCS7, pmZeros, pmNone, pmANSIX923, pmISO10126 };

// The number of algorithms and each one's name ("AES", "TripleDES"), from the
// engine's one table of ciphers; empty for an id outside 0 to 9.
inline constexpr int kAlgorithmCount = 10;
std::string_view AlgorithmName(int algorithm);

class ThvCipher : public ThvCore {
 public:
  ThvCipher();
  // For tests: a component over another entry-point table.
  explicit ThvCipher(const EngineEntryPoints& entry);

  // The module's entry points, as resolved at start-up.
  static EngineEntryPoints& Module();

  ThvcipherTAlgorithm Algorithm() const;
  void SetAlgorithm(ThvcipherTAlgorithm value);
  ThvcipherTCipherMode CipherMode() const;
  void SetCipherMode(ThvcipherTCipherMode value);
  std::u16string InputFile() const;
  void SetInputFile(const std::u16string& value);
  std::string InputFileB() const;
  void SetInputFileB(std::string_view value);  // the file system's bytes, as they are
  std::u16string InputMessage() const;
  void SetInputMessage(const std::u16string& value);
  std::string InputMessageB() const;
  void SetInputMessageB(std::string_view value);
  std::u16string IV() const;
  void SetIV(const std::u16string& value);
  std::string IVB() const;
  void SetIVB(std::string_view value);
  std::u16string Key() const;
  void SetKey(const std::u16string& value);
  std::string KeyB() const;
  void SetKeyB(std::string_view value);
  std::u16string KeyPassword() const;
  void SetKeyPassword(const std::u16string& value);
  std::u16string OutputFile() const;
  void SetOutputFile(const std::u16string& value);
  std::string OutputFileB() const;
  void SetOutputFileB(std::string_view value);  // the file system's bytes, as they are
  std::u16string OutputMessage() const;
  void SetOutputMessage(const std::u16string& value);  // read only: does nothing
  std::string OutputMessageB() const;
  bool Overwrite() const;
  void SetOverwrite(bool value);
  ThvcipherTPaddingMode PaddingMode() const;
  void SetPaddingMode(ThvcipherTPaddingMode value);
  bool UseHex() const;
  void SetUseHex(bool value);

  std::u16string Config(const std::u16string& ConfigurationString);
  void Decrypt();
  std::u16string DecryptBlock(const std::u16string& InputBuffer, bool LastBlock);
  void Encrypt();
  std::u16string EncryptBlock(const std::u16string& InputBuffer, bool LastBlock);
  // The block methods in the byte form: any bytes in, the cipher's bytes out.
  std::string DecryptBlockB(std::string_view InputBuffer, bool LastBlock);
  std::string EncryptBlockB(std::string_view InputBuffer, bool LastBlock);
  void Reset();

 protected:
  [[noreturn]] void raise(int code, std::string_view description) const override;

 private:
  void writeDefaults();
};

}  // namespace halvane
