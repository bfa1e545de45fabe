// The password core: zxcvbn's estimate turned into scores, crack times,
// summaries and hints; the generator's word list check, its refusals and its
// distribution (every word and character reachable, uniform by chi-square).
#include "password/password_generator.h"
#include "password/password_strength.h"
#include "support/qt_print.h"
#include "support/test_files.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace halvane {
namespace {

using test::TempDir;

// --- Strength ---------------------------------------------------------------

TEST(PasswordStrength, EmptyPasswordHasNoVerdict) {
  // An empty password gets score 0 and no summary, crack time or hints.
  const PasswordStrength s = estimateStrength(QString());
  EXPECT_EQ(s.score, 0);
  EXPECT_TRUE(s.summary.isEmpty());
  EXPECT_TRUE(s.crackTime.isEmpty());
  EXPECT_TRUE(s.feedback.isEmpty());
}

// Below score 4 the summary is its start followed by the crack time; at score 4 it is "Very
// strong" alone.
TEST(PasswordStrength, KnownPasswordsScoreAndSummary) {
  struct Case {
    const char* password;
    int score;
    const char* summaryStart;
  };
  const Case cases[] = {
      {"password", 0, "Very weak: could be guessed in "},    {"qwerty123", 0, "Very weak: could be guessed in "},
      {"dragon12", 1, "Weak: could be guessed in "},         {"zebra88x", 2, "Fair: could be guessed in "},
      {"violet tractor", 3, "Strong: could be guessed in "}, {"violet tractor museum ledger", 4, "Very strong"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.password);
    const PasswordStrength s = estimateStrength(QString::fromUtf8(c.password));
    EXPECT_EQ(s.score, c.score) << s.entropyBits;
    if (c.score < 4)
      EXPECT_EQ(s.summary, QString::fromUtf8(c.summaryStart) + s.crackTime);
    else
      EXPECT_EQ(s.summary, QString::fromUtf8(c.summaryStart));
    // Hints appear exactly when the score is below kStrongEnoughScore.
    EXPECT_EQ(s.score < kStrongEnoughScore, !s.feedback.isEmpty()) << s.feedback.join(u'|').toStdString();
  }
}

TEST(PasswordStrength, GeneratedPassphraseIsVeryStrong) {
  // Twenty passphrases with the default options must each reach score 4 and "centuries".
  for (int round = 0; round < 20; ++round) {
    const GeneratedPassword p = generateWords({});
    ASSERT_TRUE(p.error.isEmpty()) << p.error.toStdString();
    const PasswordStrength s = estimateStrength(p.text);
    EXPECT_EQ(s.score, 4) << s.entropyBits;
    EXPECT_EQ(s.crackTime, QStringLiteral("centuries"));
  }
}

TEST(PasswordStrength, CrackTimeBuckets) {
  // A month here is 31 days and a year is 12 such months, 372 days. Values are rounded: 1.4 s
  // reads "1 second" and 150 s (2.5 minutes) reads "3 minutes"; below 1 s reads "less than a
  // second", and from 100 years on reads "centuries".
  const double minute = 60, hour = 3600, day = 86400, month = 31 * day, year = 12 * month;
  const std::pair<double, const char*> cases[] = {
      {0, "less than a second"}, {0.99, "less than a second"}, {1, "1 second"},      {1.4, "1 second"},
      {2, "2 seconds"},          {59, "59 seconds"},           {minute, "1 minute"}, {150, "3 minutes"},
      {hour, "1 hour"},          {5 * hour, "5 hours"},        {day, "1 day"},       {30 * day, "30 days"},
      {month, "1 month"},        {11 * month, "11 months"},    {year, "1 year"},     {99 * year, "99 years"},
      {100 * year, "centuries"}, {1e300, "centuries"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(crackTimeText(seconds), QString::fromUtf8(text)) << seconds;
}

// Each password must bring its own hint.
TEST(PasswordStrength, HintsNameWhatWasFound) {
  const std::pair<const char*, const char*> cases[] = {
      {"password", "A single common word is easy to guess."},
      {"p@ssw0rd", "Predictable substitutions like '@' instead of 'a' don't help very much."},
      {"Sunshine", "Capitalization doesn't help very much."},
      {"SUNSHINE", "All-uppercase is almost as easy to guess as all-lowercase."},
      {"zxcvbnm,./", "Short keyboard patterns are easy to guess."},
      {"abcdefghij", "Avoid sequences."},
      {"aaaaaaaaaa", "Avoid repeated words and characters."},
      {"dragon1987", "Avoid recent years and dates."},
      {"x7#", "Short passwords are easy to guess: use a few uncommon words."},
  };
  for (const auto& [password, hint] : cases) {
    const QStringList feedback = estimateStrength(QString::fromUtf8(password)).feedback;
    EXPECT_TRUE(feedback.contains(QString::fromUtf8(hint))) << password << ": " << feedback.join(u'|').toStdString();
    // The general hint always comes first.
    EXPECT_EQ(feedback.value(0), QStringLiteral("Add another word or two. Uncommon words are better."));
    // A set of the hints has the same size only if no hint repeats.
    EXPECT_EQ(feedback.size(), QSet<QString>(feedback.begin(), feedback.end()).size()) << "a hint twice";
  }
}

// --- The word list ----------------------------------------------------------

QByteArray readBytes(const QString& path) {
  // A file that cannot be opened gives no bytes, so the size check that follows fails.
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// 7776 words, all distinct, in order from "abacus" to "zoom".
TEST(WordList, ShippedListIsThePublishedOne) {
  QString error;
  const QStringList* words = standardWordList(&error);
  ASSERT_NE(words, nullptr) << error.toStdString();
  ASSERT_EQ(words->size(), 7776);
  EXPECT_EQ(words->first(), QStringLiteral("abacus"));
  EXPECT_EQ(words->at(1), QStringLiteral("abdomen"));
  EXPECT_EQ(words->last(), QStringLiteral("zoom"));
  EXPECT_EQ(QSet<QString>(words->begin(), words->end()).size(), 7776);
}

TEST(WordList, DamagedCopiesAreRefused) {
  QString shippedError;
  ASSERT_NE(standardWordList(&shippedError), nullptr) << shippedError.toStdString();
  // The shipped list sits beside the test executable, found through /proc/self/exe.
  const QString shipped = QString::fromStdString(std::filesystem::canonical("/proc/self/exe").parent_path().string()) +
                          QStringLiteral("/eff_large_wordlist.txt");
  const QByteArray good = readBytes(shipped);
  // kWordListSize is the exact byte size, so the cases that keep the size show that the content is
  // checked and not only the length.
  ASSERT_EQ(good.size(), kWordListSize);

  QByteArray oneByte = good;
  // One byte flipped between 'a' and 'b' keeps the size unchanged.
  oneByte[5000] = oneByte[5000] == 'a' ? 'b' : 'a';
  QByteArray lineMissing = good;
  const qsizetype second = lineMissing.indexOf('\n') + 1;
  // Removes the second line, from just after the first newline through its own newline.
  lineMissing.remove(second, lineMissing.indexOf('\n', second) + 1 - second);
  QByteArray swapped = good;  // the same size, two words exchanged
  // Exchanging the first two words keeps both the size and the line count.
  swapped.replace("11111\tabacus\n11112\tabdomen\n", "11111\tabdomen\n11112\tabacus\n");
  ASSERT_NE(swapped, good);
  const std::pair<const char*, QByteArray> cases[] = {
      {"one byte changed", oneByte},    {"a line missing", lineMissing},
      {"two words exchanged", swapped}, {"a line added", good + "66667\textra\n"},
      {"empty", QByteArray()},
  };
  TempDir dir;
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    const QString path = QString::fromStdString(dir.write("list.txt", bytes.toStdString()));
    QString error;
    EXPECT_FALSE(loadWordList(path, &error).has_value());
    // Every kind of damage gives the same message naming the path.
    EXPECT_EQ(error, QStringLiteral("The word list %1 is missing or damaged.").arg(path));
  }
  QString error;
  // A missing file is refused too; its message is not pinned.
  EXPECT_FALSE(loadWordList(QString::fromStdString(dir.path("none.txt")), &error).has_value());
  EXPECT_FALSE(error.isEmpty());
  // The error pointer may be left out.
  EXPECT_TRUE(loadWordList(QString::fromStdString(dir.write("good.txt", good.toStdString()))).has_value());
}

// --- The generator ----------------------------------------------------------

// Upper critical values of the chi-square distribution at p = 1e-6: a
// uniform generator fails a check about once in a million runs.
double chiSquareCritical(int degreesOfFreedom) {
  // Keys are bins minus one: 9 for 10 digits, 25 for 26 letters, 31 for 32 symbols, 93 for all 94
  // characters, and 7775 for the word list. at() throws for any other count.
  static const std::map<int, double> kCritical = {
      {9, 44.81}, {25, 73.89}, {31, 83.64}, {93, 172.75}, {7775, 8382.21},
  };
  return kCritical.at(degreesOfFreedom);
}

// Checks that every bin was hit and that the counts fit a uniform
// distribution.
void expectUniform(const std::vector<long>& counts, const std::string& what) {
  long total = 0;
  for (long c : counts) total += c;
  // Each bin expects an equal share: for 311040 draws over 7776 words, that is 40 each.
  const double expected = static_cast<double>(total) / static_cast<double>(counts.size());
  double chi = 0;
  for (size_t i = 0; i < counts.size(); ++i) {
    EXPECT_GT(counts[i], 0) << what << ": bin " << i << " never drawn";
    // This is Pearson's statistic, the sum of (observed − expected)² / expected over the bins.
    chi += (counts[i] - expected) * (counts[i] - expected) / expected;
  }
  EXPECT_LT(chi, chiSquareCritical(static_cast<int>(counts.size()) - 1)) << what;
}

TEST(PasswordGenerator, WordsAreUniformAndAllReachable) {
  const QStringList& words = *standardWordList();
  QHash<QString, int> index;
  for (int i = 0; i < words.size(); ++i) index.insert(words[i], i);
  std::vector<long> counts(static_cast<size_t>(words.size()));
  // 40 draws per word: a word is never drawn with probability 7776 e^-40.
  const int calls = 40 * 7776 / 64;
  for (int call = 0; call < calls; ++call) {
    const GeneratedPassword p = generateWords({64, QStringLiteral(" ")});
    ASSERT_TRUE(p.error.isEmpty()) << p.error.toStdString();
    const QStringList drawn = p.text.split(u' ');
    // A space separator splits back into exactly 64 words, since no word holds a space.
    ASSERT_EQ(drawn.size(), 64);
    for (const QString& w : drawn) {
      const auto found = index.constFind(w);
      ASSERT_NE(found, index.constEnd()) << w.toStdString();
      ++counts[static_cast<size_t>(*found)];
    }
  }
  expectUniform(counts, "word indices");
}

TEST(PasswordGenerator, CharactersAreUniformPerClassAndAltogether) {
  struct Case {
    const char* what;
    CharacterOptions options;
    std::string alphabet;
  };
  const std::string lower = "abcdefghijklmnopqrstuvwxyz", upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ", digits = "0123456789",
                    symbols = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
  const Case cases[] = {
      {"lower", {256, true, false, false, false}, lower},
      {"upper", {256, false, true, false, false}, upper},
      {"digits", {256, false, false, true, false}, digits},
      {"symbols", {256, false, false, false, true}, symbols},
      // Long enough that a missing class (and so a second draw) almost never happens.
      {"all", {256, true, true, true, true}, lower + upper + digits + symbols},
  };
  for (const Case& c : cases) {
    std::vector<long> counts(c.alphabet.size());
    // 200 draws per character.
    const int rounds = static_cast<int>(200 * c.alphabet.size() / 256);
    for (int round = 0; round < rounds; ++round) {
      const GeneratedPassword p = generateCharacters(c.options);
      ASSERT_TRUE(p.error.isEmpty()) << p.error.toStdString();
      ASSERT_EQ(p.text.size(), 256);
      for (QChar ch : p.text) {
        // The character's position in the alphabet is its bin, and a character outside the
        // alphabet fails the test.
        const size_t at = c.alphabet.find(static_cast<char>(ch.unicode()));
        ASSERT_NE(at, std::string::npos) << c.what << ": " << int(ch.unicode());
        ++counts[at];
      }
    }
    expectUniform(counts, c.what);
  }
}

// Short lengths, 2000 times each: every chosen class must appear and no other may.
TEST(PasswordGenerator, EveryChosenClassIsPresentAndNoOther) {
  const CharacterOptions cases[] = {
      {4, true, true, true, true},
      {4, true, false, true, false},
      {5, false, true, false, true},
  };
  for (const CharacterOptions& o : cases) {
    for (int round = 0; round < 2000; ++round) {
      const QString text = generateCharacters(o).text;
      ASSERT_EQ(text.size(), o.length);
      auto has = [&text](auto test) { return std::any_of(text.begin(), text.end(), test); };
      EXPECT_EQ(has([](QChar c) { return c.isLower(); }), o.lower) << text.toStdString();
      EXPECT_EQ(has([](QChar c) { return c.isUpper(); }), o.upper) << text.toStdString();
      EXPECT_EQ(has([](QChar c) { return c.isDigit(); }), o.digits) << text.toStdString();
      // Symbols count as either punctuation or symbol, since the set mixes both Unicode
      // categories.
      EXPECT_EQ(has([](QChar c) { return c.isPunct() || c.isSymbol(); }), o.symbols) << text.toStdString();
    }
  }
}

// 20000 passwords, including three words run together with no separator and eight-character ones,
// must all differ.
TEST(PasswordGenerator, NoRepeatsInManyRuns) {
  QSet<QString> seen;
  for (int round = 0; round < 5000; ++round) {
    for (const GeneratedPassword& p :
         {generateWords({}), generateWords({3, QString()}), generateCharacters({}), generateCharacters({8})}) {
      ASSERT_TRUE(p.error.isEmpty());
      EXPECT_FALSE(seen.contains(p.text)) << p.text.toStdString();
      seen.insert(p.text);
    }
  }
}

TEST(PasswordGenerator, EntropyOfTheAcceptedPasswords) {
  // Words: log2 7776 each, whatever the separator (no word begins another).
  EXPECT_NEAR(generateWords({}).entropyBits, 6 * std::log2(7776.0), 1e-9);
  EXPECT_NEAR(generateWords({1, QString()}).entropyBits, std::log2(7776.0), 1e-9);
  // Characters: only passwords holding every chosen class count.
  EXPECT_NEAR(generateCharacters({4, false, false, true, false}).entropyBits, 4 * std::log2(10.0), 1e-9);
  // 36^4 - 26^4 - 10^4 passwords of four letters and digits with both.
  EXPECT_NEAR(generateCharacters({4, true, false, true, false}).entropyBits, std::log2(1212640.0), 1e-9);
  // Four characters, one of each class in any order: 4! x 26 x 26 x 10 x 32.
  EXPECT_NEAR(generateCharacters({4, true, true, true, true}).entropyBits, std::log2(24.0 * 26 * 26 * 10 * 32), 1e-9);
  // The default is 20 characters drawn from all four classes.
  const double all20 = generateCharacters({20}).entropyBits;
  // Twenty of all four: about 10 % lack a class (mostly digits), 0.17 bits fewer.
  EXPECT_NEAR(all20, 130.925867010866, 1e-9);
}

// A refusal leaves the text empty and the entropy at zero.
TEST(PasswordGenerator, BadOptionsAreRefused) {
  const std::pair<GeneratedPassword, const char*> cases[] = {
      {generateWords({0}), "The number of words must be between 1 and 64."},
      {generateWords({65}), "The number of words must be between 1 and 64."},
      {generateCharacters({3}), "The length must be between 4 and 256 characters."},
      {generateCharacters({257}), "The length must be between 4 and 256 characters."},
      {generateCharacters({20, false, false, false, false}), "Choose at least one kind of character."},
  };
  for (const auto& [p, error] : cases) {
    EXPECT_EQ(p.error, QString::fromUtf8(error));
    EXPECT_TRUE(p.text.isEmpty());
    EXPECT_EQ(p.entropyBits, 0);
  }
}

TEST(PasswordGenerator, UniformRandomStaysInRange) {
  // A bound of 1 leaves only 0. The bounds tested include 0x80000001, just above half the 32-bit
  // range, and the full range; a bound of 0 throws.
  EXPECT_EQ(uniformRandom(1), 0u);
  for (quint32 bound : {2u, 3u, 7776u, 0x80000001u, 0xFFFFFFFFu})
    for (int i = 0; i < 1000; ++i) EXPECT_LT(uniformRandom(bound), bound);
  EXPECT_THROW(uniformRandom(0), std::invalid_argument);
}

}  // namespace
}  // namespace halvane
