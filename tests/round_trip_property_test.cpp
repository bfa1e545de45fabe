// Every encryption decrypts to the bytes it was given, at random sizes up to
// 8 MiB (any size, small ones, and sizes near the edges of the engines'
// chunks and batches): the classic format with each of the ten algorithms,
// hex on and off; age binary and armored; and whole batches in every mode.
// Each run draws a new seed, named in every failure; HALVANE_TEST_SEED repeats
// a run.
#include "age/age_format.h"
#include "batch/batch_runner.h"
#include "support/cipher_test_util.h"
#include "support/test_data.h"
#include "support/test_files.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

namespace halvane::test {
namespace {

constexpr size_t kMaxSize = size_t{8} << 20;
constexpr size_t kStep = size_t{64} << 10;  // age's chunk; the engine's chunk and age's batch are multiples

// A size up to 8 MiB: a small one, one within 20 bytes of a multiple of
// 64 KiB, or any.
size_t drawSize(FastRandom& random) {
  switch (random.below(4)) {
    case 0:
      return random.below(4096);
    case 1:
      return (1 + random.below(kMaxSize / kStep - 1)) * kStep - 20 + random.below(41);
    default:
      return random.below(kMaxSize + 1);
  }
}

struct Drawn {
  uint64_t seed;
  FastRandom random;
  Drawn() : seed(testSeed()), random(seed) {}
  std::string bytes(size_t size) { return fastRandomBytes(size, random.next()); }
};

// Classic files: the length of the format, and back through a file or a
// message (either way round, drawn), for every algorithm, hex on and off.
TEST(RoundTripProperty, ClassicEveryAlgorithmHexOnAndOff) {
  Drawn drawn;
  SCOPED_TRACE(seedNote(drawn.seed));
  TempDir dir;
  ASSERT_TRUE(dir.ok());
  for (int algo = 0; algo < kAlgoCount; ++algo) {
    for (int hex : {0, 1}) {
      for (int round = 0; round < 2; ++round) {
        const size_t size = drawSize(drawn.random);
        const bool fileIn = drawn.random.below(2) == 0, fileOut = drawn.random.below(2) == 0;
        SCOPED_TRACE(std::string(kAlgoNames[algo]) + (hex ? " hex" : "") + " length " + std::to_string(size) +
                     (fileIn ? ", encrypted file to file" : ", encrypted in memory") +
                     (fileOut ? ", decrypted file to file" : ", decrypted in memory"));
        const std::string plain = drawn.bytes(size);
        CipherHandle c;
        c.algorithm(algo);
        c.password("property " + std::to_string(round));
        EXPECT_EQ(c.setInt(HALVANE_CIPHER_USEHEX, hex), 0);
        EXPECT_EQ(c.setInt(HALVANE_CIPHER_OVERWRITE, 1), 0);
        std::string encrypted, back;
        if (fileIn) {
          writeFile(dir.path("plain"), plain);
          EXPECT_EQ(c.setBytes(HALVANE_CIPHER_INPUTFILE, dir.path("plain")), 0);
          EXPECT_EQ(c.setBytes(HALVANE_CIPHER_OUTPUTFILE, dir.path("encrypted")), 0);
          ASSERT_EQ(c.encrypt(), 0) << c.lastText();
          encrypted = readFile(dir.path("encrypted"));
          EXPECT_EQ(c.setBytes(HALVANE_CIPHER_INPUTFILE, ""), 0);
          EXPECT_EQ(c.setBytes(HALVANE_CIPHER_OUTPUTFILE, ""), 0);
        } else {
          encrypted = c.encryptMessage(plain);
        }
        const auto block = static_cast<size_t>(kBlockBytes[algo]);
        const size_t cipherBytes = block == 0 ? size : (size / block + 1) * block;
        EXPECT_EQ(encrypted.size(), hex ? 2 * cipherBytes : cipherBytes);
        if (fileOut) {
          writeFile(dir.path("encrypted"), encrypted);
          EXPECT_EQ(c.setBytes(HALVANE_CIPHER_INPUTFILE, dir.path("encrypted")), 0);
          EXPECT_EQ(c.setBytes(HALVANE_CIPHER_OUTPUTFILE, dir.path("back")), 0);
          ASSERT_EQ(c.decrypt(), 0) << c.lastText();
          back = readFile(dir.path("back"));
        } else {
          back = c.decryptMessage(encrypted);
        }
        EXPECT_TRUE(back == plain) << "decrypted to " << back.size() << " bytes";
      }
    }
  }
}

// age files, binary and armored, made and read through files or in memory (drawn).
TEST(RoundTripProperty, AgeBinaryAndArmored) {
  Drawn drawn;
  SCOPED_TRACE(seedNote(drawn.seed));
  for (bool armor : {false, true}) {
    for (int round = 0; round < 8; ++round) {
      const size_t size = drawSize(drawn.random);
      const bool fileIn = drawn.random.below(2) == 0, fileOut = drawn.random.below(2) == 0;
      SCOPED_TRACE(std::string(armor ? "armored" : "binary") + " length " + std::to_string(size) +
                   (fileIn ? ", encrypted file to file" : ", encrypted in memory") +
                   (fileOut ? ", decrypted file to file" : ", decrypted in memory"));
      const std::string plain = drawn.bytes(size);
      const std::string passphrase = "property " + std::to_string(round);
      std::string encrypted, back;
      age::Outcome o;
      if (fileIn) {
        MemoryFile in(plain), out;
        o = age::encryptFile(in.fd(), out.fd(), passphrase, 1, armor);
        encrypted = out.content();
      } else {
        o = age::encryptBytes(plain, encrypted, passphrase, 1, armor);
      }
      ASSERT_TRUE(o.ok()) << o.cause;
      if (fileOut) {
        MemoryFile in(encrypted), out;
        o = age::decryptFile(in.fd(), out.fd(), passphrase);
        back = out.content();
      } else {
        o = age::decryptBytes(encrypted, back, passphrase);
      }
      EXPECT_TRUE(o.ok()) << o.cause;
      EXPECT_TRUE(back == plain) << "decrypted to " << back.size() << " bytes";
    }
  }
}

class QuietSink : public BatchSink {
 public:
  void log(const QString& line, LogStyle) override { lines.append(line); }
  void status(const QString&) override {}
  void progress(int) override {}
  QStringList lines;
};

// Whole batches of files of drawn sizes with drawn settings: format,
// algorithm, hex or armor, in place (backups kept or not) or into a folder.
// Every file comes back as it was, and a kept backup holds the original.
TEST(RoundTripProperty, ThroughTheBatch) {
  Drawn drawn;
  SCOPED_TRACE(seedNote(drawn.seed));
  TempDir dir;
  ASSERT_TRUE(dir.ok());
  ThvCipher cipher;
  std::atomic<bool> abort{false};
  for (int round = 0; round < 3; ++round) {
    BatchSettings settings;
    settings.format = drawn.random.below(2) == 0 ? FileFormat::Classic : FileFormat::Age;
    settings.algorithm = static_cast<int>(drawn.random.below(kAlgoCount));
    settings.workFactor = 1;
    settings.hex = drawn.random.below(2) == 0;
    settings.backup = drawn.random.below(2) == 0;
    const bool inPlace = drawn.random.below(2) == 0;
    settings.password = QStringLiteral("batch property %1").arg(round);
    SCOPED_TRACE("round " + std::to_string(round) + (settings.format == FileFormat::Age ? ": age" : ": classic") +
                 " algorithm " + std::to_string(settings.algorithm) + (settings.hex ? ", hex" : "") +
                 (inPlace ? (settings.backup ? ", in place with backups" : ", in place") : ", into a folder"));
    const std::string folder = dir.path("round" + std::to_string(round));
    std::filesystem::create_directories(folder + "/in");
    std::vector<std::string> names, plains;
    std::vector<BatchRow> rows;
    for (int i = 0; i < 4; ++i) {
      names.push_back("f" + std::to_string(i) + ".dat");
      plains.push_back(drawn.bytes(drawSize(drawn.random)));
      writeFile(folder + "/in/" + names.back(), plains.back());
      rows.push_back({QString::fromStdString(names.back()), QByteArray::fromStdString(folder + "/in/" + names.back())});
    }
    auto runBatch = [&](bool encrypt, const std::string& outputFolder) {
      settings.encrypt = encrypt;
      if (!outputFolder.empty()) std::filesystem::create_directories(outputFolder);  // chosen from existing folders
      settings.outputFolder = outputFolder.empty() ? QByteArray() : QByteArray::fromStdString(outputFolder + "/");
      QuietSink sink;
      BatchRunner runner(cipher, sink);
      const BatchResult result = runner.run(rows, settings, abort);
      EXPECT_EQ(result.failed, 0) << sink.lines.join(u'\n').toStdString();
      EXPECT_EQ(result.jobs, static_cast<int>(rows.size()));
    };
    std::string from = folder + "/in";
    runBatch(true, inPlace ? "" : folder + "/encrypted");
    if (!inPlace) {
      from = folder + "/encrypted";
      for (size_t i = 0; i < rows.size(); ++i) rows[i].path = QByteArray::fromStdString(from + "/" + names[i]);
    }
    for (size_t i = 0; i < names.size(); ++i) {
      EXPECT_FALSE(readFile(from + "/" + names[i]) == plains[i]) << names[i] << " was not encrypted";
      if (inPlace && settings.backup) {
        EXPECT_TRUE(readFile(from + "/_bak_" + names[i]) == plains[i]) << "the backup of " << names[i];
      }
    }
    settings.backup = false;
    runBatch(false, inPlace ? "" : folder + "/decrypted");
    const std::string result = inPlace ? from : folder + "/decrypted";
    for (size_t i = 0; i < names.size(); ++i)
      EXPECT_TRUE(readFile(result + "/" + names[i]) == plains[i]) << names[i] << " of " << plains[i].size() << " bytes";
  }
}

}  // namespace
}  // namespace halvane::test
