// The Text tab's work without a window: the checks before an operation, the
// pane text's line ends, and one encryption or decryption of a text on the
// shared cipher engine, with its failure in the tab's words. Used by the wait
// dialog and, for the same cipher text, by halvane-cli encrypt-text.
#pragma once

#include "age/age_format.h"
#include "core/crypt_options.h"
#include "core/pane_text.h"
#include "engine/hvcipher.h"

#include <QString>

#include <functional>
#include <string>

namespace halvane {

enum class TextDirection { Encrypt, Decrypt };

// What stops a text operation before it starts, checked in this order: the
// source text empty after trimming ("Please enter a text to encrypt!" /
// "... to decrypt!"), the password empty after trimming, and, encrypting
// only, the trimmed password and confirmation differing. Empty when it may run.
QString textProblem(TextDirection direction, const QString& source, const QString& password, const QString& confirm);

// The failure of a text operation, in the tab's words: "Unsupported
// algorithm." (2003), "Wrong password." (2004), otherwise "Unable to encrypt
// text." / "Unable to decrypt text.".
QString textFailure(const std::exception* e, TextDirection direction);
// The failure of an age text operation in the tab's words: "Wrong password."
// when the password does not open it, "Unsupported algorithm." when a text to
// decrypt is damaged or not for a passphrase, otherwise as textFailure.
QString ageTextFailure(age::Status status, TextDirection direction);

// How many bytes at the start of a text to decrypt decide its format.
inline constexpr size_t kFormatHeadBytes = 256;
// Whether a text is handled as age: encrypting, when `format` says so;
// decrypting, when `head` (its first kFormatHeadBytes) begins as age does.
bool isAgeText(FileFormat format, TextDirection direction, std::string_view head);

// Sets the engine up for one text operation, in the fixed order: Algorithm
// (the low byte of `algorithm`), InputFile and OutputFile emptied, UseHex on,
// "CodePage=65001".
void prepareTextEngine(ThvCipher& cipher, int algorithm);

struct TextOutcome {
  QString output;  // the target pane's new text (success only)
  QString error;   // empty on success
};

// One operation on `cipher`, in the engine calls' fixed order: Algorithm (the
// low byte of `algorithm`), InputFile and OutputFile emptied, UseHex on,
// "CodePage=65001" (which stays in force for later batches), InputMessage,
// KeyPassword (as typed), then Encrypt or Decrypt and OutputMessage.
// `progress` receives the engine's percentages while it runs.
TextOutcome runText(ThvCipher& cipher, TextDirection direction, int algorithm, const QString& input,
                    const QString& password, const std::function<void(int)>& progress = {});

// The same on bytes (halvane-cli): `input` is the plain bytes or the hex text;
// on success `output` holds the upper-case hex text or the plain bytes.
struct TextBytesOutcome {
  std::string output;
  QString error;
};
TextBytesOutcome runTextBytes(ThvCipher& cipher, TextDirection direction, int algorithm, std::string_view input,
                              const QString& password);

// A text in the chosen format: encrypting writes `format` (age: the ASCII
// armor, with LF line ends); decrypting reads a text that begins as age does
// as age (its lines may end in CR LF), any other as classic. Failures in the
// tab's words: "Wrong password." when the password does not open an age
// text, "Unsupported algorithm." when it is damaged or not for a passphrase.
TextOutcome runTextIn(FileFormat format, int workFactor, ThvCipher& cipher, TextDirection direction, int algorithm,
                      const QString& input, const QString& password, const std::function<void(int)>& progress = {});
TextBytesOutcome runTextBytesIn(FileFormat format, int workFactor, ThvCipher& cipher, TextDirection direction,
                                int algorithm, std::string_view input, const QString& password);

}  // namespace halvane
