// Passwords made from OpenSSL's random bytes, without modulo bias: a
// passphrase of words from the EFF large word list (7776 words, shipped with
// the program and checked by its size and SHA-256 before use), or characters
// from chosen classes. Made in memory only.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace halvane {

// The ranges the generator accepts.
inline constexpr int kMinWords = 1;
inline constexpr int kMaxWords = 64;
inline constexpr int kMinLength = 4;
inline constexpr int kMaxLength = 256;

struct WordOptions {
  int words = 6;  // 1 .. 64
  QString separator = QStringLiteral("-");
};

struct CharacterOptions {
  int length = 20;  // 4 .. 256
  bool lower = true;
  bool upper = true;
  bool digits = true;
  bool symbols = true;  // the printable ASCII punctuation
};

struct GeneratedPassword {
  QString text;
  // Of the way it was made: words x log2 7776; for characters log2 of the
  // number of passwords the options accept (each chosen class present).
  double entropyBits = 0;
  QString error;  // empty on success ("The word list ... is missing or damaged.")
};

// The word list, loaded once from the data folder (beside the program, then
// the installed share/halvane) and checked; nullptr with `error` set when it
// is missing or not the published list.
const QStringList* standardWordList(QString* error = nullptr);

// The published list's file, as the program checks it before use.
inline constexpr qint64 kWordListSize = 108800;
inline constexpr int kWordCount = 7776;

// Reads and checks one word list file: its size and SHA-256 must be the
// published list's. The 7776 words in order, or nothing with `error` set.
std::optional<QStringList> loadWordList(const QString& path, QString* error = nullptr);

// A uniform random integer in [0, bound) from RAND_bytes (rejection sampling).
// Throws std::runtime_error when OpenSSL cannot supply random bytes.
quint32 uniformRandom(quint32 bound);

GeneratedPassword generateWords(const WordOptions& options);
// With every chosen class present at least once in the result.
GeneratedPassword generateCharacters(const CharacterOptions& options);

}  // namespace halvane
