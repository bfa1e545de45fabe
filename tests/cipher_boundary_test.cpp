// The cipher engine's flat boundary and its component: every failure with its
// code and text, the configuration string, null handles, the UTF-16 form,
// Reset, the lengths of values, and the component's own behaviour.
#include "engine/hvcipher.h"
#include "engine/hvhash.h"
#include "support/cipher_test_util.h"
#include "support/value_limit.h"

#include <sys/mman.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

namespace halvane::test {
namespace {

// ---------------------------------------------------------------- failure table

struct FailureContext {
  ThvCipher& c;
  const TempDir& dir;
  std::string message;  // the component's exception message, when the failure went through it
};

// Runs a component call; a raised EhvCipher becomes its code and message.
int viaComponent(FailureContext& ctx, const std::function<void()>& call) {
  // A call that returns normally yields 0, so a row expecting a nonzero code fails when the
  // component raises nothing, and ctx.message then stays empty, which skips the message check in
  // CodeTextAndMessage.
  try {
    call();
  } catch (const EhvCipher& e) {
    // Kept so the test can compare it with "code: text". Only this path fills it, so rows that
    // call the boundary directly leave it empty.
    ctx.message = e.what();
    return e.Code;
  }
  return 0;
}

int rawSet(FailureContext& ctx, int index, std::string_view value) {
  // Calls the flat Set with element 0 and no component in between. Nothing is thrown, and the
  // return value is the code itself. The size is narrowed to int, which holds for the one-byte
  // values passed here.
  return HalvaneEngine_Cipher_Set(ctx.c.Handle(), index, 0, value.data(), static_cast<int>(value.size()));
}

// A table row. name labels the parameterized case. code must equal both the act's return and
// GetLastErrorCode. text is what GetLastError must return, and an empty text means the engine
// gives a code with no text.
struct Failure {
  const char* name;
  int code;
  const char* text;
  std::function<int(FailureContext&)> act;
};

// Lets gtest print a row by its name rather than as raw bytes.
std::ostream& operator<<(std::ostream& os, const Failure& f) { return os << f.name; }

// 32 bytes, matching the default KeySize of 256 bits that SettingsAndTheirDefaults reads. The
// key_length row shows that 17 bytes are refused.
const std::string kKey(32, 'k');

// Encrypts `plain` without padding and decrypts it as PKCS7-padded.
int decryptPkcs7(FailureContext& x, const std::string& plain) {
  // ECB with no padding turns 16 plaintext bytes into exactly one cipher block. Switching to PKCS7
  // before Decrypt makes the engine treat the last plaintext byte as a pad count, so the chosen
  // plaintext decides which padding check fails.
  return viaComponent(x, [&] {
    x.c.SetKeyB(kKey);
    x.c.SetCipherMode(cmECB);
    x.c.SetPaddingMode(pmNone);
    x.c.SetInputMessageB(plain);
    x.c.Encrypt();
    std::string cipher = x.c.OutputMessageB();
    x.c.SetPaddingMode(pmPKCS7);
    x.c.SetInputMessageB(cipher);
    x.c.Decrypt();
  });
}

// Each row runs on a fresh ThvCipher and TempDir. Codes 2002 to 2007, 2005 and 434 come with an
// empty text. -1 marks refusals at the boundary itself, such as unknown indexes, a read-only
// property and unknown settings.
const Failure kFailures[] = {
    {"algorithm_out_of_range", 101, "Unsupported algorithm",
     [](FailureContext& x) {
       return viaComponent(x, [&] { x.c.SetAlgorithm(static_cast<ThvcipherTAlgorithm>(10)); });
     }},
    {"tea_variant_out_of_range", 101, "Unsupported algorithm",
     [](FailureContext& x) {
       return viaComponent(x, [&] {
         x.c.Config(u"TeaAlgorithm=3");
         x.c.SetAlgorithm(caTEA);
       });
     }},
    {"derivation_name", 101, "Invalid KeyPasswordAlgorithm.",
     [](FailureContext& x) {
       return viaComponent(x, [&] {
         // "SHA-1" with a hyphen is expected to fail, while "SHA1" and "HMAC_SHA1" are accepted
         // elsewhere in this file. The code is expected once the password has to be turned into a
         // key at Encrypt.
         x.c.Config(u"KeyPasswordAlgorithm=SHA-1");
         x.c.SetKeyPassword(u"pw");
         x.c.SetInputMessage(u"abc");
         x.c.Encrypt();
       });
     }},
    {"no_key", 102, "No Key specified.",
     [](FailureContext& x) {
       return viaComponent(x, [&] {
         x.c.SetInputMessage(u"abc");
         x.c.Encrypt();
       });
     }},
    {"no_iv_to_decrypt", 103, "IV must be specified.",
     [](FailureContext& x) {
       // The mode is the default one (CipherMode reads "0"). A raw key is given with no IV, so
       // there is nothing to decrypt with. With a password instead, the IV is derived alongside
       // the key, as Pbkdf2OutputLimitIs29Digests shows.
       return viaComponent(x, [&] {
         x.c.SetKeyB(kKey);
         x.c.SetInputMessageB(std::string(16, 'c'));
         x.c.Decrypt();
       });
     }},
    {"block_size", 107, "Block size is not valid for this algorithm.",
     [](FailureContext& x) {
       return viaComponent(x, [&] {
         // 64 bits is refused for the default AES. RefusedBlockSizeReturnsTheSettingToZero shows
         // that the next run falls back to 128.
         x.c.Config(u"BlockSize=64");
         x.c.SetKeyPassword(u"pw");
         x.c.SetInputMessage(u"abc");
         x.c.Encrypt();
       });
     }},
    {"key_length", 108, "Specified key is not a valid size for this algorithm.",
     [](FailureContext& x) {
       return viaComponent(x, [&] {
         // 17 bytes is no valid size, while 16 and 32 are used successfully elsewhere.
         x.c.SetKeyB(std::string(17, 'k'));
         x.c.SetInputMessage(u"abc");
         x.c.Encrypt();
       });
     }},
    {"xxtea_wide_block_with_counted_padding", 119, "Invalid PaddingMode.",
     [](FailureContext& x) {
       return viaComponent(x, [&] {
         x.c.SetAlgorithm(caTEA);
         // 2080 bits is 260 bytes, more than the 255 a single PKCS7 count byte can express. With
         // the default padding, the row therefore expects 119.
         x.c.Config(u"BlockSize=2080");
         x.c.SetKeyPassword(u"pw");
         x.c.SetInputMessage(u"abc");
         x.c.Encrypt();
       });
     }},
    {"iv_length", 123, "Specified IV is not a valid size for this algorithm.",
     [](FailureContext& x) {
       return viaComponent(x, [&] {
         x.c.SetKeyB(kKey);
         // 8 bytes against AES's 16-byte block gives 123.
         x.c.SetIVB(std::string(8, 'v'));
         x.c.SetInputMessage(u"abc");
         x.c.Encrypt();
       });
     }},
    {"pbkdf2_output_too_long", 200, "Out of memory.",
     [](FailureContext& x) {
       return viaComponent(x, [&] {
         x.c.SetAlgorithm(caTEA);
         x.c.Config(u"BlockSize=3616");  // 16 + 452 bytes > 29 MD5 digests
         // Zeros padding keeps the wide block clear of the 119 of the row above, so the run
         // reaches key derivation and its output limit.
         x.c.SetPaddingMode(pmZeros);
         x.c.Config(u"KeyPasswordAlgorithm=hmac-md5");
         x.c.SetKeyPassword(u"pw");
         x.c.SetInputMessage(u"abc");
         x.c.Encrypt();
       });
     }},
    {"key_size_setting", 2005, "",
     [](FailureContext& x) { return viaComponent(x, [&] { x.c.Config(u"KeySize=100"); }); }},
    {"output_cannot_be_created", 3, "Can't create the file for write (illegal name ?)",
     [](FailureContext& x) {
       return viaComponent(x, [&] {
         x.c.SetKeyPassword(u"pw");
         x.c.SetInputMessage(u"abc");
         // The parent folder does not exist, so the output file cannot be created.
         x.c.SetOutputFile(u16(x.dir.path("no such folder/out")));
         x.c.Encrypt();
       });
     }},
    {"input_missing", 4, "Can't open the file for read (doesn't exist?)",
     [](FailureContext& x) {
       return viaComponent(x, [&] {
         x.c.SetKeyPassword(u"pw");
         x.c.SetInputFile(u16(x.dir.path("missing")));
         x.c.Decrypt();
       });
     }},
    {"path_too_long", 16, "The given filename doesn't exist",
     [](FailureContext& x) {
       return viaComponent(x, [&] {
         x.c.SetKeyPassword(u"pw");
         // A 1024-unit file name is expected to give 16 with the text shown, not the 4 of a
         // missing file.
         x.c.SetInputFile(std::u16string(1024, u'p'));
         x.c.Encrypt();
       });
     }},
    {"output_exists", 111, "OutputFile already exists and Overwrite is False.",
     [](FailureContext& x) {
       // The file exists before Encrypt, and Overwrite defaults to false (see
       // DefaultsAndTextProperties), so the run is refused with 111.
       writeFile(x.dir.path("exists"), "x");
       return viaComponent(x, [&] {
         x.c.SetKeyPassword(u"pw");
         x.c.SetInputMessage(u"abc");
         x.c.SetOutputFile(u16(x.dir.path("exists")));
         x.c.Encrypt();
       });
     }},
    {"empty_input", 112, "Input cannot be empty.",
     [](FailureContext& x) {
       return viaComponent(x, [&] {
         x.c.SetKeyPassword(u"pw");
         // Neither an input message nor an input file was set.
         x.c.Decrypt();
       });
     }},
    {"cipher_mode_out_of_range", 2002, "",
     [](FailureContext& x) {
       return viaComponent(x, [&] {
         // The out-of-range mode goes in through the setter, and the row expects 2002 with no text
         // by the time Encrypt has run.
         x.c.SetCipherMode(static_cast<ThvcipherTCipherMode>(5));
         x.c.SetKeyPassword(u"pw");
         x.c.SetInputMessage(u"abc");
         x.c.Encrypt();
       });
     }},
    {"part_block", 2003, "",
     [](FailureContext& x) {
       return viaComponent(x, [&] {
         x.c.SetKeyPassword(u"pw");
         // 20 bytes is not a multiple of the 16-byte block, so decrypting it is refused.
         x.c.SetInputMessageB(std::string(20, 'c'));
         x.c.Decrypt();
       });
     }},
    {"hex_not_a_digit", 2003, "",
     [](FailureContext& x) {
       return viaComponent(x, [&] {
         x.c.SetKeyPassword(u"pw");
         x.c.SetUseHex(true);
         // The 32 hex digits are complete, but the trailing U+00A0 is not a hex digit. It gets the
         // same 2003 as a partial block.
         x.c.SetInputMessage(u"00112233445566778899AABBCCDDEEFF\u00A0");
         x.c.Decrypt();
       });
     }},
    {"pad_bytes", 2004, "",
     [](FailureContext& x) { return decryptPkcs7(x, std::string(14, 'p') + "\x01\x02"); }},  // a count of 2 behind a 1
    {"pad_count", 2004, "",
     [](FailureContext& x) { return decryptPkcs7(x, std::string(16, ' ')); }},  // last byte 0x20 = 32
    {"cts_single_block", 2007, "",
     [](FailureContext& x) {
       return viaComponent(x, [&] {
         // CTS given exactly one 16-byte block is refused with 2007.
         x.c.SetCipherMode(cmCTS);
         x.c.SetKeyPassword(u"pw");
         x.c.SetInputMessageB(std::string(16, 'c'));
         x.c.Encrypt();
       });
     }},
    {"set_output_message", -1, "", [](FailureContext& x) { return rawSet(x, HALVANE_CIPHER_OUTPUTMESSAGE, "x"); }},
    {"set_output_message_utf16", -1, "",
     [](FailureContext& x) {
       // The UTF-16 form is chosen by adding HALVANE_UTF16 to the index. OutputMessage can't be
       // assigned in either form.
       return HalvaneEngine_Cipher_Set(x.c.Handle(), HALVANE_UTF16 + HALVANE_CIPHER_OUTPUTMESSAGE, 0, u"x", 1);
     }},
    {"set_unknown_index", -1, "", [](FailureContext& x) { return rawSet(x, 13, "x"); }},
    {"set_index_zero", -1, "", [](FailureContext& x) { return rawSet(x, 0, "x"); }},
    {"unknown_setting", -1, "Unknown config setting.",
     [](FailureContext& x) { return viaComponent(x, [&] { x.c.Config(u"NoSuchSetting"); }); }},
    {"blank_before_equals", -1, "Unknown config setting.",
     [](FailureContext& x) { return viaComponent(x, [&] { x.c.Config(u"CodePage =1"); }); }},
    {"unconvertible_text", 434, "",
     [](FailureContext& x) {
       return viaComponent(x, [&] {
         // The 434 is expected by the time the UTF-16 password has to be converted with this code
         // page.
         x.c.Config(u"CodePage=999999");
         x.c.SetKeyPassword(u"pw");
       });
     }},
};

class CipherFailures : public ::testing::TestWithParam<Failure> {};

// Each row must report the same code three ways: the act's return, GetLastErrorCode, and, if
// thrown, the exception text.
TEST_P(CipherFailures, CodeTextAndMessage) {
  const Failure& f = GetParam();
  TempDir dir;
  ASSERT_TRUE(dir.ok());
  ThvCipher c;
  int errorEvents = 0;
  // Counts error events. The final check requires zero, so a failure may reach the caller only as
  // a return code or an exception.
  c.OnError = [&](ThvCore*, int, const std::u16string&) { ++errorEvents; };
  FailureContext ctx{c, dir, {}};
  EXPECT_EQ(f.act(ctx), f.code);
  // The code must persist on the handle after the failed call.
  EXPECT_EQ(HalvaneEngine_Cipher_GetLastErrorCode(c.Handle()), f.code);
  const char* text = HalvaneEngine_Cipher_GetLastError(c.Handle());
  // GetLastError is never expected to be null for a live handle, even when the text is empty.
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, f.text);
  if (!ctx.message.empty()) {
    // For example, "101: Unsupported algorithm", or "2005: " when the text is empty.
    EXPECT_EQ(ctx.message, std::to_string(f.code) + ": " + f.text);
  }
  EXPECT_EQ(errorEvents, 0) << "failures come back as codes only";
}

// Test names come from the row names, so each name must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(All, CipherFailures, ::testing::ValuesIn(kFailures),
                         [](const auto& p) { return std::string(p.param.name); });

// A failure without text must clear the earlier failure's text rather than leave "Unsupported
// algorithm" behind.
TEST(CipherErrors, FailureWithoutTextAfterOneWithText) {
  ThvCipher c;
  try {
    c.SetAlgorithm(static_cast<ThvcipherTAlgorithm>(10));
    FAIL() << "no exception";
  } catch (const EhvCipher& e) {
    EXPECT_STREQ(e.what(), "101: Unsupported algorithm");
  }
  try {
    c.Config(u"KeySize=100");
    FAIL() << "no exception";
  } catch (const EhvCipher& e) {
    EXPECT_EQ(e.Code, 2005);
    EXPECT_STREQ(e.what(), "2005: ");
  }
  EXPECT_STREQ(HalvaneEngine_Cipher_GetLastError(c.Handle()), "");
}

TEST(CipherErrors, GetAndSuccessfulCallsResetTheLastError) {
  CipherHandle c;
  EXPECT_EQ(c.setInt(HALVANE_CIPHER_ALGORITHM, 10), 101);
  EXPECT_EQ(c.lastCode(), 101);
  // A get alone is enough to clear the 101.
  c.getInt(HALVANE_CIPHER_ALGORITHM);
  EXPECT_EQ(c.lastCode(), 0);
  EXPECT_EQ(c.config("NoSuchSetting"), -1);
  // A successful set after the -1 from config leaves the code at 0.
  EXPECT_EQ(c.setInt(HALVANE_CIPHER_ALGORITHM, 1), 0);
  EXPECT_EQ(c.lastCode(), 0);
}

TEST(CipherErrors, Pbkdf2OutputLimitIs29Digests) {
  // TEA (16-byte key) with a 3584-bit block asks for exactly 29 MD5 digests.
  CipherHandle c;
  c.algorithm(kTEA);
  c.write("BlockSize=3584");
  c.padding(kZeros);
  c.write("KeyPasswordAlgorithm=hmac-md5");
  c.password("pw");
  std::string out;
  EXPECT_EQ(c.runMessage(HALVANE_CIPHER_ENCRYPT, "abc", out), 0) << c.lastText();
  // 16 key bytes plus 448 IV bytes (3584 / 8) make 464, exactly 29 MD5 digests of 16 bytes. Key
  // followed by IV must equal the first 464 bytes PBKDF2 makes from "pw".
  EXPECT_EQ(toHex(c.getBytes(HALVANE_CIPHER_KEY) + c.getBytes(HALVANE_CIPHER_IV)), toHex(pbkdf2(EVP_md5(), "pw", 464)));
}

TEST(CipherErrors, RefusedBlockSizeReturnsTheSettingToZero) {
  CipherHandle c;
  c.write("BlockSize=64");
  c.password("pw");
  std::string out;
  // The refused BlockSize does not stick: the next run succeeds, and the setting reads back as
  // AES's 128.
  EXPECT_EQ(c.runMessage(HALVANE_CIPHER_ENCRYPT, "abc", out), 107);
  EXPECT_EQ(c.runMessage(HALVANE_CIPHER_ENCRYPT, "abc", out), 0) << c.lastText();
  // "abc" is 3 bytes, and with PKCS7 it fills exactly one 16-byte block.
  EXPECT_EQ(out.size(), 16u);
  EXPECT_EQ(c.read("BlockSize"), "128");
}

// ---------------------------------------------------------------- configuration string

TEST(CipherConfig, ParsingRules) {
  CipherHandle c;
  // Setting names are case-insensitive, and an element suffix in brackets is accepted on a read.
  EXPECT_EQ(c.read("CodePage"), "0");
  EXPECT_EQ(c.read("codepage"), "0");
  EXPECT_EQ(c.read("CODEPAGE[0]"), "0");
  EXPECT_EQ(c.read("CharsetMode"), "0");

  std::string reply = "unchanged";
  // Spaces around the value are trimmed.
  EXPECT_EQ(c.config("CodePage=  65001  ", &reply), 0);
  EXPECT_EQ(reply, "");  // a write replies with nothing
  EXPECT_EQ(c.read("CodePage"), "65001");
  // Double quotes around the value are stripped, including when spaces lie outside them.
  c.write("CodePage=\"1252\"");
  EXPECT_EQ(c.read("codePAGE"), "1252");
  c.write("CodePage= \"28591\" ");
  EXPECT_EQ(c.read("CodePage"), "28591");
  // A 0x or 0X prefix reads as hex: 0x10 gives 16 and 0X20 gives 32.
  c.write("CodePage=0x10");
  EXPECT_EQ(c.read("CodePage"), "16");
  c.write("TeaRounds=0X20");
  EXPECT_EQ(c.read("TeaRounds"), "32");

  // A space before "=" becomes part of the name, which is then unknown. The refused write leaves
  // CodePage at 16.
  EXPECT_EQ(c.config("CodePage =1"), -1);
  EXPECT_EQ(c.lastText(), "Unknown config setting.");
  EXPECT_EQ(c.read("CodePage"), "16");
}

TEST(CipherConfig, BooleanValues) {
  struct {
    const char* value;
    const char* reads;
  } cases[] = {{"TRUE", "1"}, {"true", "1"}, {"Yes", "1"},   {"1", "1"}, {" yes ", "1"}, {"\"yes\"", "1"},
               {"on", "0"},   {"2", "0"},    {"false", "0"}, {"", "0"},  {"0", "0"}};
  // Only TRUE, true, Yes and 1 read as 1, after trimming and quote stripping. Values such as "on",
  // "2" and the empty value read as 0.
  for (const auto& tc : cases) {
    CipherHandle c;
    // For an expected 0, the setting is first made 1, so a value that merely left it unchanged
    // would fail the check.
    if (std::string(tc.reads) == "0") c.write("IncludeIV=1");
    c.write(std::string("IncludeIV=") + tc.value);
    EXPECT_EQ(c.read("IncludeIV"), tc.reads) << '"' << tc.value << '"';
  }
}

TEST(CipherConfig, SettingsAndTheirDefaults) {
  CipherHandle c;
  EXPECT_EQ(c.read("KeySize"), "256");
  EXPECT_EQ(c.read("BlockSize"), "128");
  EXPECT_EQ(c.read("KeyPasswordAlgorithm"), "MD5");
  EXPECT_EQ(c.read("TeaAlgorithm"), "0");
  EXPECT_EQ(c.read("TeaRounds"), "64");
  EXPECT_EQ(c.read("XTEAAlgorithm"), "0");
  EXPECT_EQ(c.read("IncludeIV"), "0");
  EXPECT_EQ(c.read("CipherMode"), "0");

  c.write("KeyPasswordAlgorithm=hmac-sha256");
  EXPECT_EQ(c.read("keypasswordalgorithm"), "hmac-sha256");
  // Config and the integer index reach the same value: 3 written as a setting reads 3 by index,
  // and kOFB set by index reads "2" as a setting.
  c.write("CipherMode=3");
  EXPECT_EQ(c.getInt(HALVANE_CIPHER_CIPHERMODE), 3);
  c.mode(kOFB);
  EXPECT_EQ(c.read("CipherMode"), "2");
  c.write("CharsetMode=1");
  EXPECT_EQ(c.read("CharsetMode"), "1");
}

TEST(CipherConfig, BlockSizeIsNoSettingWhileRc4IsSelected) {
  CipherHandle c;
  c.algorithm(kBlowfish);
  // With RC4, KeySize becomes 2048 and BlockSize disappears as a setting for both read and write.
  // Switching to Twofish brings back 128 and 256.
  c.algorithm(kRC4);
  EXPECT_EQ(c.read("KeySize"), "2048");
  EXPECT_EQ(c.config("BlockSize"), -1);
  EXPECT_EQ(c.lastText(), "Unknown config setting.");
  EXPECT_EQ(c.config("BlockSize=64"), -1);
  c.algorithm(kTwofish);
  EXPECT_EQ(c.read("BlockSize"), "128");
  EXPECT_EQ(c.read("KeySize"), "256");
}

TEST(CipherConfig, Utf16FormThroughTheComponent) {
  ThvCipher c;
  // The component's Config returns the value on a read and an empty string on a write.
  EXPECT_EQ(c.Config(u"CodePage"), u"0");
  EXPECT_EQ(c.Config(u"KeyPasswordAlgorithm=HMAC_SHA1"), u"");
  // The name reads back as it was written, case included.
  EXPECT_EQ(c.Config(u"KeyPasswordAlgorithm"), u"HMAC_SHA1");
}

// ---------------------------------------------------------------- Reset

TEST(CipherReset, ClearsDataAndModesButKeepsTheSuiteSettings) {
  CipherHandle c;
  // Everything below is set away from its default, so Reset's effect on each value is visible.
  c.algorithm(kBlowfish);
  c.write("KeySize=128");
  c.write("IncludeIV=1");
  c.write("KeyPasswordAlgorithm=SHA1");
  c.write("CodePage=1252");
  c.write("TeaAlgorithm=1");
  c.write("TeaRounds=8");
  c.write("XTEAAlgorithm=1");
  c.mode(kOFB);
  c.padding(kZeros);
  EXPECT_EQ(c.setInt(HALVANE_CIPHER_USEHEX, 1), 0);
  EXPECT_EQ(c.setInt(HALVANE_CIPHER_OVERWRITE, 1), 0);
  c.password("pw");
  c.key(std::string(16, 'k'));
  c.iv(std::string(8, 'i'));
  EXPECT_EQ(c.setBytes(HALVANE_CIPHER_INPUTFILE, "/nowhere/in"), 0);
  EXPECT_EQ(c.setBytes(HALVANE_CIPHER_OUTPUTFILE, "/nowhere/out"), 0);
  EXPECT_EQ(c.setBytes(HALVANE_CIPHER_INPUTMESSAGE, "message"), 0);

  ASSERT_EQ(c.reset(), 0);
  // After Reset, every byte property is empty, including both file names.
  for (int index : {HALVANE_CIPHER_INPUTFILE, HALVANE_CIPHER_INPUTMESSAGE, HALVANE_CIPHER_IV, HALVANE_CIPHER_KEY,
                    HALVANE_CIPHER_KEYPASSWORD, HALVANE_CIPHER_OUTPUTFILE, HALVANE_CIPHER_OUTPUTMESSAGE})
    EXPECT_EQ(c.getBytes(index), "") << "index " << index;
  // The modes and flags return to 0, as do the TEA and XTEA settings below, while the suite
  // settings after "kept" survive.
  for (int index :
       {HALVANE_CIPHER_CIPHERMODE, HALVANE_CIPHER_OVERWRITE, HALVANE_CIPHER_PADDINGMODE, HALVANE_CIPHER_USEHEX})
    EXPECT_EQ(c.getInt(index), 0) << "index " << index;
  EXPECT_EQ(c.read("TeaAlgorithm"), "0");
  EXPECT_EQ(c.read("TeaRounds"), "64");
  EXPECT_EQ(c.read("XTEAAlgorithm"), "0");
  // kept
  EXPECT_EQ(c.getInt(HALVANE_CIPHER_ALGORITHM), kBlowfish);
  EXPECT_EQ(c.read("KeySize"), "128");
  EXPECT_EQ(c.read("IncludeIV"), "1");
  EXPECT_EQ(c.read("KeyPasswordAlgorithm"), "SHA1");
  EXPECT_EQ(c.read("CodePage"), "1252");
}

TEST(CipherReset, InstanceEncryptsLikeAFreshOneAfterReset) {
  CipherHandle used, fresh;
  used.mode(kCFB);
  used.key(kKey);
  used.iv(std::string(16, 'i'));
  // A CFB step with the final flag off leaves state behind. Reset must discard it.
  used.encryptBlock("half a message", false);  // left pending on purpose
  ASSERT_EQ(used.reset(), 0);
  used.password("pw");
  fresh.password("pw");
  // Both handles derive key and IV from "pw", so equal output is expected. Any leftover CFB state
  // would change it.
  EXPECT_EQ(toHex(used.encryptMessage("after reset")), toHex(fresh.encryptMessage("after reset")));
}

// ---------------------------------------------------------------- handles and forms

TEST(CipherBoundary, NullHandle) {
  int len = 7;
  void* args[3] = {nullptr, nullptr, nullptr};
  int lengths[3] = {0, 0, 0};
  // Each integer-returning entry point gives 200 for a null handle, and the pointer-returning ones
  // give nullptr.
  EXPECT_EQ(HalvaneEngine_Cipher_Set(nullptr, HALVANE_CIPHER_ALGORITHM, 0, nullptr, 0), 200);
  EXPECT_EQ(HalvaneEngine_Cipher_Do(nullptr, HALVANE_CIPHER_ENCRYPT, 0, args, lengths), 200);
  EXPECT_EQ(HalvaneEngine_Cipher_GetLastErrorCode(nullptr), 200);
  EXPECT_EQ(HalvaneEngine_Cipher_CheckIndex(nullptr, 1, 0), 200);
  EXPECT_EQ(HalvaneEngine_Cipher_Get(nullptr, HALVANE_CIPHER_KEY, 0, &len), nullptr);
  EXPECT_EQ(HalvaneEngine_Cipher_GetLastError(nullptr), nullptr);
}

TEST(CipherBoundary, StaticEntryPointsAndCheckIndex) {
  // StaticInit accepts a null argument and returns 0.
  EXPECT_EQ(HalvaneEngine_Cipher_StaticInit(nullptr), 0);
  CipherHandle c;
  ASSERT_NE(c.get(), nullptr);
  // A known index passes CheckIndex with 0 and leaves no error behind.
  EXPECT_EQ(HalvaneEngine_Cipher_CheckIndex(c.get(), HALVANE_CIPHER_KEY, 0), 0);
  EXPECT_EQ(HalvaneEngine_Cipher_GetLastErrorCode(c.get()), 0);
  EXPECT_STREQ(HalvaneEngine_Cipher_GetLastError(c.get()), "");
  EXPECT_EQ(HalvaneEngine_Cipher_StaticDestroy(), 0);
}

TEST(CipherBoundary, Utf16ValuesStopAtTheFirstNul) {
  const std::u16string withNul(u"ab\0cd", 5);
  for (int index : {HALVANE_CIPHER_KEYPASSWORD, HALVANE_CIPHER_INPUTMESSAGE}) {
    CipherHandle c;
    // The length 5 is passed, but the copy stops at the NUL, so only "ab" is stored.
    EXPECT_EQ(HalvaneEngine_Cipher_Set(c.get(), HALVANE_UTF16 + index, 0, withNul.c_str(), 5), 0);
    EXPECT_EQ(c.getBytes(index), "ab") << index;
    // the length argument is not used either way
    EXPECT_EQ(HalvaneEngine_Cipher_Set(c.get(), HALVANE_UTF16 + index, 0, u"abc", 1), 0);
    // The length is 1, yet all three characters are stored.
    EXPECT_EQ(c.getBytes(index), "abc") << index;
  }
  // an embedded NUL in a password derives the key of what comes before it
  CipherHandle a, b;
  EXPECT_EQ(a.setText(HALVANE_CIPHER_KEYPASSWORD, withNul), 0);
  b.password("ab");
  EXPECT_EQ(toHex(a.encryptMessage("x")), toHex(b.encryptMessage("x")));
}

TEST(CipherBoundary, Utf16GetConvertsWithTheCodePage) {
  CipherHandle c;
  c.key("\xC3\xA4\xF0\x9F\x94\x91");  // U+00E4 and U+1F511 in UTF-8
  int len = 0;
  // In the default code page the stored bytes are UTF-8 and come back as UTF-16. U+00E4 takes one
  // code unit and U+1F511 a surrogate pair, so len is 3.
  const auto* text =
      static_cast<const char16_t*>(HalvaneEngine_Cipher_Get(c.get(), HALVANE_UTF16 + HALVANE_CIPHER_KEY, 0, &len));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::u16string(text, static_cast<size_t>(len)), u"\u00E4\U0001F511");
  EXPECT_EQ(len, 3);  // code units
  // Under code page 1252, the single byte 0xE4 maps to the same U+00E4.
  c.write("CodePage=1252");
  c.key("\xE4");
  text = static_cast<const char16_t*>(HalvaneEngine_Cipher_Get(c.get(), HALVANE_UTF16 + HALVANE_CIPHER_KEY, 0, &len));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::u16string(text, static_cast<size_t>(len)), u"\u00E4");
}

TEST(CipherBoundary, IntegersAreTheSameInBothForms) {
  CipherHandle c;
  c.algorithm(kTwofish);
  c.padding(kANSIX923);
  // An integer property carries its value in the pointer itself, and the UTF-16 offset changes
  // nothing for it.
  EXPECT_EQ(HalvaneEngine_Cipher_Get(c.get(), HALVANE_UTF16 + HALVANE_CIPHER_ALGORITHM, 0, nullptr),
            reinterpret_cast<void*>(static_cast<intptr_t>(kTwofish)));
  EXPECT_EQ(HalvaneEngine_Cipher_Set(c.get(), HALVANE_UTF16 + HALVANE_CIPHER_PADDINGMODE, 0,
                                     reinterpret_cast<void*>(static_cast<intptr_t>(kISO10126)), 0),
            0);
  EXPECT_EQ(c.getInt(HALVANE_CIPHER_PADDINGMODE), kISO10126);
}

TEST(CipherBoundary, Utf16MethodResults) {
  CipherHandle c;
  const std::u16string request = u"TeaRounds";
  // The count gives how many arguments are passed. The result lands in the slot after them:
  // args[1] with lengths[1] in code units here, and args[2] for the block calls below.
  void* args[3] = {const_cast<char16_t*>(request.c_str()), nullptr, nullptr};
  int lengths[3] = {0, 0, 0};
  ASSERT_EQ(HalvaneEngine_Cipher_Do(c.get(), HALVANE_UTF16 + HALVANE_CIPHER_CONFIG, 1, args, lengths), 0);
  ASSERT_NE(args[1], nullptr);
  EXPECT_EQ(std::u16string(static_cast<const char16_t*>(args[1]), static_cast<size_t>(lengths[1])), u"64");
}

// A block step's result stays the caller's to read until the next call, and
// may be handed straight back as that call's input: with IncludeIV the output
// runs a block ahead of the input it is made from. Sizes that grow and shrink
// the handle's output memory.
TEST(CipherBoundary, BlockResultFedBackAsTheNextInput) {
  CipherHandle c, reference;
  // Both handles get the same password and IncludeIV, so their results can be compared byte for
  // byte.
  for (CipherHandle* h : {&c, &reference}) {
    h->password("pw");
    h->write("IncludeIV=1");
  }
  // 3 MiB and 300000 follow smaller sizes, and 40 and 5 follow larger ones.
  for (size_t size : {size_t{100}, size_t{3} << 20, size_t{40}, size_t{300000}, size_t{5}}) {
    SCOPED_TRACE(size);
    const std::string plain = randomBytes(size);
    // args[1] is the final-block flag, passed as the integer 1 in the pointer.
    void* args[3] = {const_cast<char*>(plain.data()), reinterpret_cast<void*>(intptr_t{1}), nullptr};
    int lengths[3] = {static_cast<int>(plain.size()), 0, 0};
    ASSERT_EQ(HalvaneEngine_Cipher_Do(c.get(), HALVANE_CIPHER_ENCRYPTBLOCK, 2, args, lengths), 0);
    const std::string once(static_cast<const char*>(args[2]), static_cast<size_t>(lengths[2]));
    // The engine's own result pointer becomes the input. The engine must read all of it before it
    // writes the next result.
    args[0] = args[2];
    lengths[0] = lengths[2];
    ASSERT_EQ(HalvaneEngine_Cipher_Do(c.get(), HALVANE_CIPHER_ENCRYPTBLOCK, 2, args, lengths), 0);
    const std::string twice(static_cast<const char*>(args[2]), static_cast<size_t>(lengths[2]));
    // The reference performs the same two passes with separate buffers.
    EXPECT_EQ(toHex(twice), toHex(reference.encryptBlock(reference.encryptBlock(plain, true), true)));
    args[0] = args[2];
    lengths[0] = lengths[2];
    // Decrypting the second pass removes one layer and gives back the first pass.
    ASSERT_EQ(HalvaneEngine_Cipher_Do(c.get(), HALVANE_CIPHER_DECRYPTBLOCK, 2, args, lengths), 0);
    EXPECT_EQ(toHex(std::string(static_cast<const char*>(args[2]), static_cast<size_t>(lengths[2]))), toHex(once));
  }
}

// ---------------------------------------------------------------- lengths

// Every way into and out of the engine holds at most the limit: the limit
// itself passes, one byte more is refused with 201 and its text, and the
// refused value leaves the property as it was.
TEST(CipherLengths, TheEngineRefusesWhatIsBeyondItsLimit) {
  // The numbers below assume a limit of 1000 bytes.
  const LowerValueLimit limit(1000);
  CipherHandle c;
  auto refused = [&](int code) {
    EXPECT_EQ(code, HALVANE_ERROR_TOO_LONG);
    EXPECT_EQ(c.lastText(), HALVANE_TEXT_TOO_LONG);
  };
  EXPECT_EQ(c.setBytes(HALVANE_CIPHER_INPUTMESSAGE, std::string(1000, 'a')), 0);
  refused(c.setBytes(HALVANE_CIPHER_INPUTMESSAGE, std::string(1001, 'b')));
  // The refused 1001 bytes leave the earlier 1000 in place.
  EXPECT_EQ(c.getBytes(HALVANE_CIPHER_INPUTMESSAGE), std::string(1000, 'a'));
  // The UTF-16 form counts the bytes the text becomes: 500 a-umlauts are 1000.
  EXPECT_EQ(c.setText(HALVANE_CIPHER_KEYPASSWORD, std::u16string(500, u'\u00E4')), 0);
  refused(c.setText(HALVANE_CIPHER_KEYPASSWORD, std::u16string(501, u'\u00E4')));

  // OutputMessage: cipher text is measured as it is made; an input whose
  // cipher text cannot fit is refused before any work.
  c.password("pw");
  struct Case {
    bool hex;
    size_t input;
    bool fits;  // its cipher text: AES, one block of padding at the most
  };
  // PKCS7 rounds each input up to the next multiple of 16. Hex: 495 gives 496 bytes, 992 digits;
  // 496 gives 512 bytes, 1024 digits. Binary: 991 gives 992; 992 gives 1008, over 1000.
  for (const Case& k : {Case{true, 479, true}, Case{true, 495, true}, Case{true, 496, false}, Case{true, 500, false},
                        Case{true, 501, false}, Case{false, 991, true}, Case{false, 992, false}}) {
    SCOPED_TRACE(std::to_string(k.input) + (k.hex ? " bytes, hex" : " bytes"));
    ASSERT_EQ(c.setInt(HALVANE_CIPHER_USEHEX, k.hex ? 1 : 0), 0);
    std::string out;
    const int code = c.runMessage(HALVANE_CIPHER_ENCRYPT, std::string(k.input, 'x'), out);
    if (k.fits) {
      EXPECT_EQ(code, 0) << c.lastText();
      // PKCS7 always adds at least one byte, so the output is (input / 16 + 1) * 16 bytes, doubled
      // for hex. 479 gives 960 digits.
      EXPECT_EQ(out.size(), (k.input / 16 + 1) * 16 * (k.hex ? 2 : 1));
    } else {
      refused(code);
    }
  }

  // The block methods: the argument, and the result.
  std::string out;
  refused(c.block(HALVANE_CIPHER_ENCRYPTBLOCK, std::string(1001, 'x'), true, out));
  // 991 bytes as a final block grows to 992, which fits. 992 would grow to 1008 and is refused.
  EXPECT_EQ(c.block(HALVANE_CIPHER_ENCRYPTBLOCK, std::string(991, 'x'), true, out), 0);
  EXPECT_EQ(out.size(), 992u);
  refused(c.block(HALVANE_CIPHER_ENCRYPTBLOCK, std::string(992, 'x'), true, out));
  const std::u16string longText(1001, u'x');
  void* args[3] = {const_cast<char16_t*>(longText.c_str()), reinterpret_cast<void*>(intptr_t{1}), nullptr};
  int lengths[3] = {0, 0, 0};
  // lengths[0] stays 0 because the UTF-16 form reads up to the NUL. 1001 units of "x" become 1001
  // bytes.
  refused(HalvaneEngine_Cipher_Do(c.get(), HALVANE_UTF16 + HALVANE_CIPHER_ENCRYPTBLOCK, 2, args, lengths));
}

// A length that the boundary's int cannot say (4 GiB + 5 would arrive as 5,
// 2 GiB as a negative number) is refused by the component, and the engine is
// not called. The bytes are a mapping that costs no memory.
TEST(CipherLengths, TheComponentRefusesWhatAnIntCannotSay) {
  constexpr size_t kHuge = (size_t{1} << 32) + 5;
  // An anonymous read-only mapping with MAP_NORESERVE takes address space without memory, and its
  // pages read as zeros.
  void* bytes = mmap(nullptr, kHuge, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  ASSERT_NE(bytes, MAP_FAILED);
  // Static because the entry points are captureless lambdas. Each call that reaches the engine's
  // Set or Do adds one.
  static int engineCalls = 0;
  static const EngineEntryPoints counting = [] {
    EngineEntryPoints e = ThvCipher::Module();
    e.Set = [](void* h, int index, int element, const void* value, int length) {
      ++engineCalls;
      return ThvCipher::Module().Set(h, index, element, value, length);
    };
    e.Do = [](void* h, int id, int count, void** args, int* lengths) {
      ++engineCalls;
      return ThvCipher::Module().Do(h, id, count, args, lengths);
    };
    return e;
  }();
  ThvCipher c{counting};
  ThvHash hash;
  // 4 GiB + 5 truncates to 5 in 32 bits, and 1 << 31 is negative as an int.
  for (size_t length : {kHuge, size_t{1} << 31}) {
    const std::string_view huge(static_cast<const char*>(bytes), length);
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"InputMessageB", [&] { c.SetInputMessageB(huge); }},
        {"KeyB", [&] { c.SetKeyB(huge); }},
        {"EncryptBlockB", [&] { c.EncryptBlockB(huge, true); }},
        {"DecryptBlockB", [&] { c.DecryptBlockB(huge, true); }},
        {"hash InputMessage", [&] { hash.SetInputMessage(huge.data(), huge.size()); }},
    };
    for (const auto& [name, call] : calls) {
      SCOPED_TRACE(std::string(name) + ", " + std::to_string(length) + " bytes");
      engineCalls = 0;
      try {
        call();
        // Reaching this line means the call was taken instead of refused.
        ADD_FAILURE() << "taken";
      } catch (const EHalvaneEngine& e) {
        EXPECT_EQ(e.Code, HALVANE_ERROR_TOO_LONG);
        EXPECT_STREQ(e.what(), "201: " HALVANE_TEXT_TOO_LONG);
      }
      // The refusal must come before the entry points are called.
      EXPECT_EQ(engineCalls, 0);
    }
  }
  // The hash's input stays empty after the refused sets.
  EXPECT_EQ(hash.InputMessageB(), "");
  munmap(bytes, kHuge);
}

// ---------------------------------------------------------------- component

TEST(CipherComponent, NoEngineMeansCreationFails) {
  try {
    // An empty EngineEntryPoints has no Create, so construction throws -1 with the text shown.
    ThvCipher c{EngineEntryPoints{}};
    FAIL() << "created without an engine";
  } catch (const EhvCipher& e) {
    EXPECT_EQ(e.Code, -1);
    EXPECT_STREQ(e.what(), "-1: Halvane Cipher: Error creating component");
  }
  static const EngineEntryPoints nullCreate = [] {
    EngineEntryPoints e = ThvCipher::Module();
    // A Create that returns no instance is treated as a failed creation too.
    e.Create = [](HalvaneEngineEventSink, void*, void*) -> void* { return nullptr; };
    return e;
  }();
  try {
    ThvCipher c{nullCreate};
    FAIL() << "created although Create gave no instance";
  } catch (const EhvCipher& e) {
    EXPECT_EQ(e.Code, -1);
  }
}

TEST(CipherComponent, MissingEntryPointsDoNothing) {
  static const EngineEntryPoints partial = [] {
    EngineEntryPoints e;
    e.Create = ThvCipher::Module().Create;
    e.Destroy = ThvCipher::Module().Destroy;
    return e;
  }();
  // With only Create and Destroy present, every other call is skipped: nothing throws, and getters
  // give caAES or empty strings.
  ThvCipher c{partial};
  EXPECT_NO_THROW(c.SetAlgorithm(static_cast<ThvcipherTAlgorithm>(10)));
  EXPECT_NO_THROW(c.Encrypt());
  EXPECT_EQ(c.Algorithm(), caAES);
  EXPECT_EQ(c.Config(u"CodePage"), u"");
  EXPECT_EQ(c.KeyB(), "");
}

TEST(CipherComponent, DefaultsAndTextProperties) {
  ThvCipher c;
  EXPECT_EQ(c.Algorithm(), caAES);
  EXPECT_EQ(c.CipherMode(), cmCBC);
  EXPECT_EQ(c.PaddingMode(), pmPKCS7);
  EXPECT_FALSE(c.Overwrite());
  EXPECT_FALSE(c.UseHex());
  const std::u16string text = u"p\u00E4ssw\u00F6rd \u20AC \U0001F511";
  c.SetKeyPassword(text);
  EXPECT_EQ(c.KeyPassword(), text);
  c.SetInputMessage(text);
  // The text is stored as UTF-8: ä is C3 A4, ö is C3 B6, € is E2 82 AC, and U+1F511 is F0 9F 94
  // 91.
  EXPECT_EQ(c.InputMessageB(), "p\xC3\xA4ssw\xC3\xB6rd \xE2\x82\xAC \xF0\x9F\x94\x91");
}

TEST(CipherComponent, AssigningOutputMessageChangesNothing) {
  ThvCipher c;
  c.SetKeyPassword(u"pw");
  c.SetInputMessage(u"some text");
  c.Encrypt();
  const std::string before = c.OutputMessageB();
  // "some text" is 9 bytes, which PKCS7 fills to one 16-byte block.
  ASSERT_EQ(before.size(), 16u);
  c.SetOutputMessage(u"replaced?");
  EXPECT_EQ(c.OutputMessageB(), before);
}

TEST(CipherComponent, TextRoundTripAsTheTextTabDoesIt) {
  ThvCipher c;
  c.Config(u"CodePage=65001");
  c.SetUseHex(true);
  c.SetKeyPassword(u"pässwort");
  const std::u16string text = u"Grüße, \u4E16\u754C";
  c.SetInputMessage(text);
  c.Encrypt();
  const std::u16string hex = c.OutputMessage();
  EXPECT_EQ(hex.size(), 32u);  // 15 UTF-8 bytes, one block
  // The hex text goes back in as input. With UseHex still on, Decrypt reads it as hex digits and
  // returns the decoded text.
  c.SetInputMessage(hex);
  c.Decrypt();
  EXPECT_EQ(c.OutputMessage(), text);
}

TEST(CipherComponent, FileNamesThatAreNotUtf8GoThroughTheByteForm) {
  TempDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string twin = dir.path("bad\xEF\xBF\xBD.txt");  // U+FFFD, what the text form would make of them
  writeFile(twin, "the twin stays as it is");
  // 0xFF and 0xFE never occur in valid UTF-8, so only the byte form can name these files exactly.
  for (const char* name : {"bad\xFF.txt", "bad\xFE.txt"}) {
    for (const char16_t* codePage : {u"CodePage=0", u"CodePage=65001"}) {
      SCOPED_TRACE(toHex(name));
      const std::string plain = std::string("content of ") + name;
      const std::string source = dir.path(name);
      writeFile(source, plain);
      ThvCipher c;
      c.Config(codePage);
      c.SetKeyPassword(u"pw");
      // Each name is run under two code pages that write the same .enc and .dec files. Without
      // Overwrite, the second pass would be refused with 111.
      c.SetOverwrite(true);
      c.SetInputFileB(source);
      c.SetOutputFileB(source + ".enc");
      EXPECT_EQ(c.InputFileB(), source);
      EXPECT_EQ(c.OutputFileB(), source + ".enc");
      c.Encrypt();
      // PKCS7 output is the plaintext length rounded up past the next multiple of 16.
      EXPECT_EQ(readFile(source + ".enc").size(), (plain.size() / 16 + 1) * 16);
      c.SetInputFileB(source + ".enc");
      c.SetOutputFileB(source + ".dec");
      c.Decrypt();
      EXPECT_EQ(readFile(source + ".dec"), plain);
    }
  }
  // A text-form round trip would have turned the name into U+FFFD and touched this file instead.
  EXPECT_EQ(readFile(twin), "the twin stays as it is");
  std::vector<std::string> names;
  // The sorted listing must hold exactly the twin plus, for each bad name, its source, .enc and
  // .dec. Any extra name fails the check.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path(""))) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"bad\xEF\xBF\xBD.txt", "bad\xFE.txt", "bad\xFE.txt.dec", "bad\xFE.txt.enc",
                                             "bad\xFF.txt", "bad\xFF.txt.dec", "bad\xFF.txt.enc"}));
}

}  // namespace
}  // namespace halvane::test
