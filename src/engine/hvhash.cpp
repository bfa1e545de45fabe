/*
 * Presents the hash engine as a component over ThvCore: the algorithm, EncodeHash flag, input and
 * key properties map to engine property indexes, and ComputeHash, Config, HashBlock and Reset map
 * to engine methods. The constructor creates the instance, then writes the defaults, and failures
 * are thrown as EhvHash.
 */
#include "engine/hvhash.h"

namespace halvane {

// Built once on the first call; each component copies the table into ThvCore.
EngineEntryPoints& ThvHash::Module() {
  static EngineEntryPoints entry{
      &HalvaneEngine_Hash_Create, &HalvaneEngine_Hash_Destroy,      &HalvaneEngine_Hash_Set,
      &HalvaneEngine_Hash_Get,    &HalvaneEngine_Hash_GetLastError, &HalvaneEngine_Hash_CheckIndex,
      &HalvaneEngine_Hash_Do};
  return entry;
}

ThvHash::ThvHash() : ThvHash(Module()) {}

ThvHash::ThvHash(const EngineEntryPoints& entry) : ThvCore(entry) {
  // Called from this constructor, so raise dispatches to ThvHash::raise and a failed creation
  // throws EhvHash.
  createInstance("Halvane Hash: Error creating component");
  // Each default write is guarded, so a failing one stops neither the remaining defaults (SHA1,
  // EncodeHash on, empty input and key) nor the constructor.
  auto guarded = [](auto&& write) {
    try {
      write();
    } catch (...) {
    }
  };
  guarded([&] { SetAlgorithm(haSHA1); });
  guarded([&] { SetEncodeHash(true); });
  guarded([&] { SetInputFile(u""); });
  guarded([&] { SetInputMessage(u""); });
  guarded([&] { SetKey(u""); });
}

void ThvHash::raise(int code, std::string_view description) const { throw EhvHash(code, description); }

ThvhashTAlgorithm ThvHash::Algorithm() const {
  return static_cast<ThvhashTAlgorithm>(getIntProp(HALVANE_HASH_ALGORITHM));
}
void ThvHash::SetAlgorithm(ThvhashTAlgorithm value) { setIntProp(HALVANE_HASH_ALGORITHM, value); }
bool ThvHash::EncodeHash() const { return getIntProp(HALVANE_HASH_ENCODEHASH) != 0; }
void ThvHash::SetEncodeHash(bool value) { setIntProp(HALVANE_HASH_ENCODEHASH, value ? 1 : 0); }
std::u16string ThvHash::HashValue() const { return getTextProp(HALVANE_HASH_HASHVALUE); }
// The hash value comes only from the engine; this setter writes nothing.
void ThvHash::SetHashValue(const std::u16string&) {}
std::string ThvHash::HashValueB() const { return getBytesProp(HALVANE_HASH_HASHVALUE); }
std::u16string ThvHash::InputFile() const { return getTextProp(HALVANE_HASH_INPUTFILE); }
void ThvHash::SetInputFile(const std::u16string& value) { setTextProp(HALVANE_HASH_INPUTFILE, value); }
std::string ThvHash::InputFileB() const { return getBytesProp(HALVANE_HASH_INPUTFILE); }
void ThvHash::SetInputFileB(std::string_view value) {
  setBytesProp(HALVANE_HASH_INPUTFILE, value.data(), value.size());
}
std::u16string ThvHash::InputMessage() const { return getTextProp(HALVANE_HASH_INPUTMESSAGE); }
void ThvHash::SetInputMessage(const std::u16string& value) { setTextProp(HALVANE_HASH_INPUTMESSAGE, value); }
std::string ThvHash::InputMessageB() const { return getBytesProp(HALVANE_HASH_INPUTMESSAGE); }
// The pointer-and-length overloads write the same property through the plain index as raw bytes; a
// length above the largest int is refused before the engine is called.
void ThvHash::SetInputMessage(const void* data, size_t length) {
  setBytesProp(HALVANE_HASH_INPUTMESSAGE, data, length);
}
std::u16string ThvHash::Key() const { return getTextProp(HALVANE_HASH_KEY); }
void ThvHash::SetKey(const std::u16string& value) { setTextProp(HALVANE_HASH_KEY, value); }
std::string ThvHash::KeyB() const { return getBytesProp(HALVANE_HASH_KEY); }
void ThvHash::SetKey(const void* data, size_t length) { setBytesProp(HALVANE_HASH_KEY, data, length); }

void ThvHash::ComputeHash() { callMethod(HALVANE_HASH_COMPUTEHASH, 0); }
std::u16string ThvHash::Config(const std::u16string& ConfigurationString) {
  return callMethod(HALVANE_HASH_CONFIG, 1, &ConfigurationString, 0, 1);
}
std::u16string ThvHash::HashBlock(const std::u16string& InputBuffer, bool LastBlock) {
  // The buffer goes in slot 0 and LastBlock as 1 or 0 in slot 1; the result is read from slot 2.
  return callMethod(HALVANE_HASH_HASHBLOCK, 2, &InputBuffer, LastBlock ? 1 : 0, 2);
}
void ThvHash::Reset() { callMethod(HALVANE_HASH_RESET, 0); }

}  // namespace halvane
