/*
 * Presents the cipher engine as a component: each property maps to one engine property index
 * through the ThvCore helpers for integers, UTF-16 text and raw bytes, and each method maps to one
 * engine method call. The constructor copies the entry-point table, creates the engine instance
 * and only then writes the defaults. Engine failures surface as EhvCipher through raise, except
 * inside writeDefaults, which swallows them.
 */
#include "engine/hvcipher.h"

#include "engine/cipher_suite.h"

namespace halvane {

// A function-local static, built on the first call and shared by every default-constructed
// ThvCipher; each component keeps its own copy of it in ThvCore.
EngineEntryPoints& ThvCipher::Module() {
  static EngineEntryPoints entry{
      &HalvaneEngine_Cipher_Create, &HalvaneEngine_Cipher_Destroy,      &HalvaneEngine_Cipher_Set,
      &HalvaneEngine_Cipher_Get,    &HalvaneEngine_Cipher_GetLastError, &HalvaneEngine_Cipher_CheckIndex,
      &HalvaneEngine_Cipher_Do};
  return entry;
}

// The static_assert ties kAlgorithmCount to the engine's table size, so the range test also bounds
// the kCiphers index. For example, caTripleDES is 8 and gives entry 8's name, while -1 or 10 gives
// an empty view.
std::string_view AlgorithmName(int algorithm) {
  static_assert(kAlgorithmCount == engine::kCipherCount);
  if (algorithm < 0 || algorithm >= kAlgorithmCount) return {};
  return engine::kCiphers[static_cast<size_t>(algorithm)].name;
}

ThvCipher::ThvCipher() : ThvCipher(Module()) {}

// createInstance runs in this derived constructor, so its virtual raise already dispatches to
// ThvCipher::raise and a failed creation throws EhvCipher; writeDefaults needs the instance made
// just before it.
ThvCipher::ThvCipher(const EngineEntryPoints& entry) : ThvCore(entry) {
  createInstance("Halvane Cipher: Error creating component");
  writeDefaults();
}

void ThvCipher::raise(int code, std::string_view description) const { throw EhvCipher(code, description); }

void ThvCipher::writeDefaults() {
  // Each default is written on its own: a failing setter's exception is swallowed, so the
  // remaining defaults are still written and the constructor still completes.
  auto guarded = [](auto&& write) {
    try {
      write();
    } catch (...) {
    }
  };
  guarded([&] { SetAlgorithm(caAES); });
  guarded([&] { SetCipherMode(cmCBC); });
  guarded([&] { SetInputFile(u""); });
  guarded([&] { SetInputMessage(u""); });
  guarded([&] { SetIV(u""); });
  guarded([&] { SetKey(u""); });
  guarded([&] { SetKeyPassword(u""); });
  guarded([&] { SetOutputFile(u""); });
  guarded([&] { SetOverwrite(false); });
  guarded([&] { SetPaddingMode(pmPKCS7); });
  guarded([&] { SetUseHex(false); });
}

ThvcipherTAlgorithm ThvCipher::Algorithm() const {
  // The engine's integer is cast straight to the enum, with no range check here.
  return static_cast<ThvcipherTAlgorithm>(getIntProp(HALVANE_CIPHER_ALGORITHM));
}
void ThvCipher::SetAlgorithm(ThvcipherTAlgorithm value) { setIntProp(HALVANE_CIPHER_ALGORITHM, value); }
ThvcipherTCipherMode ThvCipher::CipherMode() const {
  return static_cast<ThvcipherTCipherMode>(getIntProp(HALVANE_CIPHER_CIPHERMODE));
}
void ThvCipher::SetCipherMode(ThvcipherTCipherMode value) { setIntProp(HALVANE_CIPHER_CIPHERMODE, value); }
std::u16string ThvCipher::InputFile() const { return getTextProp(HALVANE_CIPHER_INPUTFILE); }
void ThvCipher::SetInputFile(const std::u16string& value) { setTextProp(HALVANE_CIPHER_INPUTFILE, value); }
// The B form reads the same property through the plain index as raw bytes, while the text form
// goes through the UTF-16 index.
std::string ThvCipher::InputFileB() const { return getBytesProp(HALVANE_CIPHER_INPUTFILE); }
void ThvCipher::SetInputFileB(std::string_view value) {
  setBytesProp(HALVANE_CIPHER_INPUTFILE, value.data(), value.size());
}
std::u16string ThvCipher::InputMessage() const { return getTextProp(HALVANE_CIPHER_INPUTMESSAGE); }
void ThvCipher::SetInputMessage(const std::u16string& value) { setTextProp(HALVANE_CIPHER_INPUTMESSAGE, value); }
std::string ThvCipher::InputMessageB() const { return getBytesProp(HALVANE_CIPHER_INPUTMESSAGE); }
void ThvCipher::SetInputMessageB(std::string_view value) {
  setBytesProp(HALVANE_CIPHER_INPUTMESSAGE, value.data(), value.size());
}
std::u16string ThvCipher::IV() const { return getTextProp(HALVANE_CIPHER_IV); }
void ThvCipher::SetIV(const std::u16string& value) { setTextProp(HALVANE_CIPHER_IV, value); }
std::string ThvCipher::IVB() const { return getBytesProp(HALVANE_CIPHER_IV); }
void ThvCipher::SetIVB(std::string_view value) { setBytesProp(HALVANE_CIPHER_IV, value.data(), value.size()); }
std::u16string ThvCipher::Key() const { return getTextProp(HALVANE_CIPHER_KEY); }
void ThvCipher::SetKey(const std::u16string& value) { setTextProp(HALVANE_CIPHER_KEY, value); }
std::string ThvCipher::KeyB() const { return getBytesProp(HALVANE_CIPHER_KEY); }
void ThvCipher::SetKeyB(std::string_view value) { setBytesProp(HALVANE_CIPHER_KEY, value.data(), value.size()); }
std::u16string ThvCipher::KeyPassword() const { return getTextProp(HALVANE_CIPHER_KEYPASSWORD); }
void ThvCipher::SetKeyPassword(const std::u16string& value) { setTextProp(HALVANE_CIPHER_KEYPASSWORD, value); }
std::u16string ThvCipher::OutputFile() const { return getTextProp(HALVANE_CIPHER_OUTPUTFILE); }
void ThvCipher::SetOutputFile(const std::u16string& value) { setTextProp(HALVANE_CIPHER_OUTPUTFILE, value); }
std::string ThvCipher::OutputFileB() const { return getBytesProp(HALVANE_CIPHER_OUTPUTFILE); }
void ThvCipher::SetOutputFileB(std::string_view value) {
  setBytesProp(HALVANE_CIPHER_OUTPUTFILE, value.data(), value.size());
}
std::u16string ThvCipher::OutputMessage() const { return getTextProp(HALVANE_CIPHER_OUTPUTMESSAGE); }
void ThvCipher::SetOutputMessage(const std::u16string&) {}
std::string ThvCipher::OutputMessageB() const { return getBytesProp(HALVANE_CIPHER_OUTPUTMESSAGE); }
// Stored as 1 or 0; any non-zero value reads back as true.
bool ThvCipher::Overwrite() const { return getIntProp(HALVANE_CIPHER_OVERWRITE) != 0; }
void ThvCipher::SetOverwrite(bool value) { setIntProp(HALVANE_CIPHER_OVERWRITE, value ? 1 : 0); }
ThvcipherTPaddingMode ThvCipher::PaddingMode() const {
  return static_cast<ThvcipherTPaddingMode>(getIntProp(HALVANE_CIPHER_PADDINGMODE));
}
void ThvCipher::SetPaddingMode(ThvcipherTPaddingMode value) { setIntProp(HALVANE_CIPHER_PADDINGMODE, value); }
bool ThvCipher::UseHex() const { return getIntProp(HALVANE_CIPHER_USEHEX) != 0; }
void ThvCipher::SetUseHex(bool value) { setIntProp(HALVANE_CIPHER_USEHEX, value ? 1 : 0); }

std::u16string ThvCipher::Config(const std::u16string& ConfigurationString) {
  // One argument, the text in slot 0; the engine's answer is read from slot 1.
  return callMethod(HALVANE_CIPHER_CONFIG, 1, &ConfigurationString, 0, 1);
}
void ThvCipher::Decrypt() { callMethod(HALVANE_CIPHER_DECRYPT, 0); }
std::u16string ThvCipher::DecryptBlock(const std::u16string& InputBuffer, bool LastBlock) {
  // Two arguments: the buffer in slot 0 and LastBlock as 1 or 0 in slot 1. The result text is read
  // from slot 2 and is empty when the engine gives none.
  return callMethod(HALVANE_CIPHER_DECRYPTBLOCK, 2, &InputBuffer, LastBlock ? 1 : 0, 2);
}
void ThvCipher::Encrypt() { callMethod(HALVANE_CIPHER_ENCRYPT, 0); }
std::u16string ThvCipher::EncryptBlock(const std::u16string& InputBuffer, bool LastBlock) {
  return callMethod(HALVANE_CIPHER_ENCRYPTBLOCK, 2, &InputBuffer, LastBlock ? 1 : 0, 2);
}
std::string ThvCipher::DecryptBlockB(std::string_view InputBuffer, bool LastBlock) {
  // Uses the plain method id. A buffer longer than the largest int is refused before the engine is
  // called, and the result bytes come from slot 2.
  return callBytesMethod(HALVANE_CIPHER_DECRYPTBLOCK, InputBuffer, LastBlock ? 1 : 0);
}
std::string ThvCipher::EncryptBlockB(std::string_view InputBuffer, bool LastBlock) {
  return callBytesMethod(HALVANE_CIPHER_ENCRYPTBLOCK, InputBuffer, LastBlock ? 1 : 0);
}
void ThvCipher::Reset() { callMethod(HALVANE_CIPHER_RESET, 0); }

}  // namespace halvane
