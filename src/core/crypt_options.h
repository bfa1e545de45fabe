// What a file batch, a text operation and halvane-cli share about the cipher
// they run: the format new files and texts are written in, the strict choice
// of the classic algorithm and the check of a typed password.
#pragma once

#include "engine/hvcipher.h"

#include <QString>

namespace halvane {

// The format new files are written in. Decryption needs no choice: a file
// that begins as age does is read as age, anything else as classic.
enum class FileFormat {
  Classic,  // the cipher engine's: no header, no salt, no integrity check
  Age,      // age v1 with a scrypt passphrase: salted and authenticated
};

// Sets the engine's Algorithm to the low byte of `algorithm` and fails, as
// the engine does, for an id it does not know, every time (the engine itself
// reports it only when the id changes).
void setAlgorithmStrictly(ThvCipher& cipher, int algorithm);

// What is wrong with a password typed for a batch, in the words the window
// shows and the CLI prints: "Please enter a password!" for one of blanks and
// control characters only, "Password and confirm password do not match." when
// `confirm` (encryption only) is not the same characters. Empty when the
// password may be used (as typed, not trimmed).
QString passwordProblem(const QString& password, const QString* confirm);

}  // namespace halvane
