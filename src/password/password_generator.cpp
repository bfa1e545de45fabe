// The password generator: OpenSSL's random bytes, drawn without modulo bias,
// turned into words of the EFF large word list or into characters.
#include "password/password_generator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace halvane {

namespace {

constexpr auto kWordListName = "eff_large_wordlist.txt";
// SHA-256 of the published eff_large_wordlist.txt.
constexpr std::string_view kWordListSha256 = "addd35536511597a02fa0a9ff1e5284677b8883b83e986e43f15a3db996b903e";

// The folder of the running program; empty where it cannot be told.
QString programFolder() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? QString() : QString::fromStdString(exe.parent_path().string());
}

// Beside the program, else the installed data folder; the first that exists.
QString wordListPath() {
  const QString folder = programFolder();
  const QString beside = folder + u'/' + QLatin1String(kWordListName);
  if (QFileInfo::exists(beside)) return beside;
  const QString installed =
      QDir::cleanPath(folder + QStringLiteral("/../share/halvane/") + QLatin1String(kWordListName));
  return QFileInfo::exists(installed) ? installed : beside;
}

QString sha256Hex(const QByteArray& data) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_Digest(data.constData(), static_cast<size_t>(data.size()), digest.data(), &size, EVP_sha256(), nullptr) != 1)
    return {};
  return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest.data()), size).toHex());
}

struct CharacterClass {
  bool CharacterOptions::*chosen;
  std::string_view characters;
};

constexpr std::array<CharacterClass, 4> kClasses{{
    {&CharacterOptions::lower, "abcdefghijklmnopqrstuvwxyz"},
    {&CharacterOptions::upper, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {&CharacterOptions::digits, "0123456789"},
    {&CharacterOptions::symbols, "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"},
}};

// log2 of the number of passwords of `length` characters from the chosen
// classes that hold every chosen class: by inclusion and exclusion over the
// classes left out, N^L - sum (N - n_i)^L + sum (N - n_i - n_j)^L - ...,
// taken as N^L times (1 + sum of the signed ratios) so that nothing overflows.
double characterEntropy(const std::vector<int>& classSizes, int length) {
  int alphabet = 0;
  for (int size : classSizes) alphabet += size;
  double share = 0;  // the signed sum of ((N - left out) / N)^L over nonempty subsets
  const unsigned subsets = 1u << classSizes.size();
  for (unsigned subset = 1; subset < subsets; ++subset) {
    int left = 0;
    int count = 0;
    for (size_t i = 0; i < classSizes.size(); ++i)
      if (subset & (1u << i)) {
        left += classSizes[i];
        ++count;
      }
    const double term = std::pow(static_cast<double>(alphabet - left) / alphabet, length);
    share += count % 2 ? -term : term;
  }
  return length * std::log2(static_cast<double>(alphabet)) + std::log1p(share) / std::log(2.0);
}

GeneratedPassword failed(const QString& error) {
  GeneratedPassword out;
  out.error = error;
  return out;
}

}  // namespace

std::optional<QStringList> loadWordList(const QString& path, QString* error) {
  const QString damaged = QCoreApplication::translate("PasswordGenerator", "The word list %1 is missing or damaged.")
                              .arg(QDir::toNativeSeparators(path));
  auto refuse = [&]() -> std::optional<QStringList> {
    if (error) *error = damaged;
    return std::nullopt;
  };
  QFile file(path);
  // The size first, so that no large file is read to be refused.
  if (!QFileInfo(path).isFile() || file.size() != kWordListSize || !file.open(QIODevice::ReadOnly)) return refuse();
  const QByteArray data = file.read(kWordListSize + 1);
  if (data.size() != kWordListSize || sha256Hex(data) != QLatin1String(kWordListSha256.data(), kWordListSha256.size()))
    return refuse();
  QStringList words;
  words.reserve(kWordCount);
  for (const QByteArray& line : data.split('\n')) {
    if (line.isEmpty()) continue;
    const qsizetype tab = line.indexOf('\t');
    if (tab < 0) return refuse();
    words << QString::fromLatin1(line.mid(tab + 1));
  }
  if (words.size() != kWordCount) return refuse();
  return words;
}

const QStringList* standardWordList(QString* error) {
  struct Loaded {
    std::optional<QStringList> words;
    QString error;
  };
  static const Loaded loaded = [] {
    Loaded l;
    l.words = loadWordList(wordListPath(), &l.error);
    return l;
  }();
  if (!loaded.words) {
    if (error) *error = loaded.error;
    return nullptr;
  }
  return &*loaded.words;
}

quint32 uniformRandom(quint32 bound) {
  if (bound == 0) throw std::invalid_argument("uniformRandom: empty range");
  // The largest multiple of `bound` that 32 bits hold: values at or above it
  // are drawn again, so every remainder is equally likely.
  const quint64 range = quint64(1) << 32;
  const quint64 limit = range - range % bound;
  for (;;) {
    std::array<unsigned char, 4> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
      throw std::runtime_error("OpenSSL could not supply random bytes");
    const quint32 value =
        quint32(bytes[0]) | quint32(bytes[1]) << 8 | quint32(bytes[2]) << 16 | quint32(bytes[3]) << 24;
    if (value < limit) return value % bound;
  }
}

GeneratedPassword generateWords(const WordOptions& options) {
  if (options.words < kMinWords || options.words > kMaxWords)
    return failed(QCoreApplication::translate("PasswordGenerator", "The number of words must be between %1 and %2.")
                      .arg(kMinWords)
                      .arg(kMaxWords));
  QString error;
  const QStringList* list = standardWordList(&error);
  if (!list) return failed(error);
  GeneratedPassword out;
  try {
    for (int i = 0; i < options.words; ++i) {
      if (i) out.text += options.separator;
      out.text += list->at(static_cast<qsizetype>(uniformRandom(static_cast<quint32>(list->size()))));
    }
  } catch (const std::exception&) {
    return failed(QCoreApplication::translate("PasswordGenerator", "No random numbers could be had from the system."));
  }
  // No word of the list begins another, so every choice of words gives a
  // text of its own, whatever the separator.
  out.entropyBits = options.words * std::log2(static_cast<double>(list->size()));
  return out;
}

GeneratedPassword generateCharacters(const CharacterOptions& options) {
  if (options.length < kMinLength || options.length > kMaxLength)
    return failed(QCoreApplication::translate("PasswordGenerator", "The length must be between %1 and %2 characters.")
                      .arg(kMinLength)
                      .arg(kMaxLength));
  std::string alphabet;
  std::vector<int> sizes;
  std::vector<std::string_view> chosen;
  for (const CharacterClass& c : kClasses) {
    if (!(options.*c.chosen)) continue;
    alphabet += c.characters;
    sizes.push_back(static_cast<int>(c.characters.size()));
    chosen.push_back(c.characters);
  }
  if (alphabet.empty())
    return failed(QCoreApplication::translate("PasswordGenerator", "Choose at least one kind of character."));
  GeneratedPassword out;
  try {
    // A password that lacks a chosen class is drawn again whole: every
    // acceptable password stays equally likely.
    std::string text(static_cast<size_t>(options.length), '\0');
    for (;;) {
      for (char& ch : text) ch = alphabet[uniformRandom(static_cast<quint32>(alphabet.size()))];
      bool complete = true;
      for (std::string_view characters : chosen)
        complete = complete && text.find_first_of(characters) != std::string::npos;
      if (complete) break;
    }
    out.text = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    OPENSSL_cleanse(text.data(), text.size());
  } catch (const std::exception&) {
    return failed(QCoreApplication::translate("PasswordGenerator", "No random numbers could be had from the system."));
  }
  out.entropyBits = characterEntropy(sizes, options.length);
  return out;
}

}  // namespace halvane
