// The one-pass reader against the reference it stands in for: one ComputeHash
// per checksum, in the panel's order, stopping at the first failure; and
// against OpenSSL at every boundary of its blocks, slices, chunks and ring.
#include "checksum/multi_digest.h"

#include "engine/hvhash.h"
#include "support/openssl_digest.h"
#include "support/qt_files.h"
#include "support/read_fault.h"
#include "support/test_data.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

using namespace halvane;
using halvane::test::randomBytes;

namespace {

constexpr int64_t kChunk = 262144;
const QString kOpenFailure = QStringLiteral("4: Can't open the file for read (doesn't exist?)");

struct Input {
  bool isFile;
  QString path;
  std::string message;
};

// What the panel gets from its engine for `wanted`, checksum by checksum.
ChecksumValues reference(const Input& input, const ChecksumSet& wanted) {
  ChecksumValues out;
  ThvHash hash;
  for (size_t i = 0; i < kChecksumCount; ++i) {
    if (!wanted[i]) continue;
    try {
      hash.Reset();
      hash.SetAlgorithm(static_cast<ThvhashTAlgorithm>(checksumAlgorithm(static_cast<ChecksumKind>(i))));
      if (input.isFile)
        hash.SetInputFile(input.path.toStdU16String());
      else
        hash.SetInputMessage(input.message.data(), input.message.size());
      hash.ComputeHash();
      out.values[i] = QString::fromStdU16String(hash.HashValue()).toLatin1();
    } catch (const EhvHash& e) {
      out.error = QString::fromUtf8(e.what());
      out.errorCode = e.Code;
      break;
    }
  }
  return out;
}

void expectSame(const ChecksumValues& got, const ChecksumValues& want) {
  for (size_t i = 0; i < kChecksumCount; ++i) EXPECT_EQ(got.values[i], want.values[i]) << "checksum " << i;
  EXPECT_EQ(got.error, want.error);
  EXPECT_EQ(got.errorCode, want.errorCode);
}

class MultiDigest : public ::testing::Test {
 protected:
  QString write(const QString& name, const std::string& content) {
    const QString path = dir_.filePath(name);
    EXPECT_TRUE(test::writeAll(path, QByteArray::fromStdString(content))) << path.toStdString();
    return path;
  }

  QTemporaryDir dir_;
  MultiDigestReader reader_;
};

// Sizes around the chunk: none, part of one, exactly one, one byte into the
// second. One reader for all, so each input also starts from the last one's state.
TEST_F(MultiDigest, FileAndBytesGiveTheEngineValuesAtEverySize) {
  for (int64_t size : {int64_t{0}, int64_t{1}, kChunk - 1, kChunk, kChunk + 1, 3 * kChunk + 17}) {
    SCOPED_TRACE(size);
    const std::string content = randomBytes(static_cast<size_t>(size), static_cast<unsigned>(size));
    const QString path = write(QStringLiteral("f%1.bin").arg(size), content);
    const ChecksumValues want = reference({true, path, {}}, kAllChecksums);
    ASSERT_TRUE(want.ok());
    for (size_t i = 0; i < kChecksumCount; ++i) ASSERT_FALSE(want.values[i].isEmpty());
    expectSame(reader_.hashFile(path, kAllChecksums), want);
    expectSame(reader_.hashFile(QFile::encodeName(path), kAllChecksums), want);
    // The same bytes as a message, zero bytes included.
    expectSame(reader_.hashBytes(content, kAllChecksums), want);
    expectSame(reader_.hashBytes(content, kAllChecksums), reference({false, {}, content}, kAllChecksums));
  }
  EXPECT_EQ(reader_.hashBytes({}, kAllChecksums).value(ChecksumKind::MD5), "D41D8CD98F00B204E9800998ECF8427E");
}

// The checksum as OpenSSL computes it, upper-case hexadecimal.
QByteArray opensslHex(ChecksumKind kind, std::string_view data) {
  return QByteArray::fromStdString(test::opensslHex(test::kChecksumDigestNames[static_cast<size_t>(kind)], data));
}

// Each boundary of the reader, and one byte past it: the digests' own blocks
// (64 and 128 bytes), the slices the parts take turns on (32 KiB), the chunk
// (256 KiB; beyond one chunk the work is shared with the second thread), and
// the read-ahead ring of four chunks and the second thread's ring of eight,
// once and twice round. Every size against OpenSSL, from a file
// and from memory, for all five checksums and for a subset that changes the
// way they are shared out.
TEST_F(MultiDigest, EveryBoundaryAgainstOpenSsl) {
  constexpr int64_t kSlice = 32 * 1024;
  const std::vector<int64_t> boundaries{64,         128,        kSlice,          2 * kSlice,
                                        kChunk - 1, kChunk,     kChunk + kSlice, 2 * kChunk,
                                        4 * kChunk, 5 * kChunk, 8 * kChunk,      16 * kChunk};
  const std::vector<ChecksumSet> subsets{kAllChecksums, ChecksumSet{true, false, false, false, true},
                                         ChecksumSet{false, true, true, false, false},
                                         ChecksumSet{false, false, false, true, false}};
  size_t round = 0;
  for (int64_t boundary : boundaries) {
    for (int64_t size : {boundary - 1, boundary, boundary + 1}) {
      SCOPED_TRACE(size);
      const std::string content = randomBytes(static_cast<size_t>(size), static_cast<unsigned>(size * 7 + 1));
      const QString path = write(QStringLiteral("sweep.bin"), content);
      const ChecksumSet& subset = subsets[round++ % subsets.size()];
      for (const ChecksumSet& wanted : {kAllChecksums, subset}) {
        for (const ChecksumValues& got :
             {reader_.hashFile(QFile::encodeName(path), wanted), reader_.hashBytes(content, wanted)}) {
          ASSERT_TRUE(got.ok()) << got.error.toStdString();
          for (size_t i = 0; i < kChecksumCount; ++i)
            EXPECT_EQ(got.values[i], wanted[i] ? opensslHex(static_cast<ChecksumKind>(i), content) : QByteArray())
                << checksumName(static_cast<ChecksumKind>(i)).toStdString();
        }
      }
    }
  }
}

// Every checksum the reader knows, all in one read and in sets that share
// them out between the threads otherwise, against each computed alone in a
// read of its own (the values against the peer tools are in cli_digests).
TEST_F(MultiDigest, EveryChecksumInOneReadEqualsItsOwnRead) {
  ChecksumSet modern{};
  for (size_t i = kChecksumCount; i < kDigestCount; ++i) modern[i] = true;
  const std::vector<ChecksumSet> sets{
      kEveryChecksum, modern, ChecksumSet{true, false, false, false, false, true, false, false, true, false, true}};
  for (int64_t size : {int64_t{0}, int64_t{1}, kChunk - 1, kChunk, kChunk + 1, 3 * kChunk + 17}) {
    SCOPED_TRACE(size);
    const std::string content = randomBytes(static_cast<size_t>(size), static_cast<unsigned>(size) + 5);
    const QByteArray path = QFile::encodeName(write(QStringLiteral("all.bin"), content));
    std::array<QByteArray, kDigestCount> alone;
    for (size_t i = 0; i < kDigestCount; ++i) {
      const auto kind = static_cast<ChecksumKind>(i);
      QString error;
      alone[i] = reader_.hashFileAs(path, checksumAlgorithm(kind), error);
      ASSERT_TRUE(error.isEmpty()) << error.toStdString();
      ASSERT_FALSE(alone[i].isEmpty()) << checksumName(kind).toStdString();
      if (i < kChecksumCount) EXPECT_EQ(alone[i], opensslHex(kind, content));
    }
    for (const ChecksumSet& wanted : sets) {
      for (const ChecksumValues& got : {reader_.hashFile(path, wanted), reader_.hashBytes(content, wanted)}) {
        ASSERT_TRUE(got.ok()) << got.error.toStdString();
        for (size_t i = 0; i < kDigestCount; ++i)
          EXPECT_EQ(got.values[i], wanted[i] ? alone[i] : QByteArray())
              << checksumName(static_cast<ChecksumKind>(i)).toStdString();
      }
    }
  }
  // The names on command lines and the ids name each checksum once.
  for (size_t i = 0; i < kDigestCount; ++i) {
    const auto kind = static_cast<ChecksumKind>(i);
    EXPECT_EQ(checksumByCliName(checksumCliName(kind)), kind);
    EXPECT_EQ(checksumOfAlgorithm(checksumAlgorithm(kind)), kind);
  }
}

TEST_F(MultiDigest, AnySubsetGivesItsValuesAndLeavesTheOthersEmpty) {
  const std::string content = randomBytes(2 * kChunk + 5, 7);
  const QString path = write(QStringLiteral("subset.bin"), content);
  const std::vector<ChecksumSet> subsets{
      ChecksumSet{true, false, false, false, false}, ChecksumSet{false, false, false, true, false},
      ChecksumSet{false, true, false, false, true},  ChecksumSet{true, false, true, true, false},
      ChecksumSet{false, false, false, true, true},  ChecksumSet{false, false, false, false, false},
  };
  for (const ChecksumSet& wanted : subsets) {
    SCOPED_TRACE(testing::PrintToString(wanted));
    const ChecksumValues want = reference({true, path, {}}, wanted);
    const ChecksumValues got = reader_.hashFile(path, wanted);
    expectSame(got, want);
    for (size_t i = 0; i < kChecksumCount; ++i) EXPECT_EQ(got.values[i].isEmpty(), !wanted[i]);
  }
}

// Inputs the engine refuses, and an empty path (which it hashes as no bytes).
TEST_F(MultiDigest, FailuresAndAnEmptyPathAreThoseOfComputeHash) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder")));
  const std::vector<std::pair<QString, QString>> cases{
      {dir_.filePath(QStringLiteral("missing.bin")), kOpenFailure},
      {dir_.filePath(QStringLiteral("folder")), kOpenFailure},
      {dir_.filePath(QString(1100, u'x')), QStringLiteral("16: The given filename doesn't exist")},
      {QString(), QString()},
  };
  for (const auto& [path, message] : cases) {
    SCOPED_TRACE(path.left(80).toStdString());
    const ChecksumSet wanted{false, true, true, false, true};
    const ChecksumValues want = reference({true, path, {}}, wanted);
    EXPECT_EQ(want.error, message);
    expectSame(reader_.hashFile(path, wanted), want);
  }
}

// A fifo (which nobody writes) or a device met in a listed folder would never
// end: they are refused as files that cannot be opened, without waiting.
TEST_F(MultiDigest, FifoAndDeviceAreRefusedAtOnce) {
  const QByteArray fifo = QFile::encodeName(dir_.filePath(QStringLiteral("fifo")));
  ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
  for (const QByteArray& path : {fifo, QByteArray("/dev/zero")}) {
    const ChecksumValues got = reader_.hashFile(path, kAllChecksums);
    EXPECT_EQ(got.error, kOpenFailure) << path.constData();
    EXPECT_EQ(got.values, (std::array<QByteArray, kDigestCount>{}));
  }
}

// A read failing in the third chunk, and in the eleventh (the second thread's
// ring gone round once): the first checksum's ComputeHash fails, so every
// field stays empty; the failure leaves nothing behind for the next file.
TEST_F(MultiDigest, ReadFailingPartWayFailsAsComputeHash) {
  for (int64_t failAt : {2 * kChunk, 10 * kChunk}) {
    SCOPED_TRACE(failAt);
    const std::string content = randomBytes(static_cast<size_t>(failAt + kChunk + 100), 9);
    const QString path = write(QStringLiteral("torn.bin"), content);
    const ChecksumValues whole = reference({true, path, {}}, kAllChecksums);
    for (const ChecksumSet& wanted : {kAllChecksums, ChecksumSet{false, false, false, true, true}}) {
      ChecksumValues want, got;
      {
        test::ReadFaultGuard guard;
        ASSERT_TRUE(test::armReadFault(QFile::encodeName(path).toStdString(), failAt));
        want = reference({true, path, {}}, wanted);
        got = reader_.hashFile(path, wanted);
        EXPECT_GT(test::readFaultsInjected(), 1);
      }
      EXPECT_EQ(want.error, QStringLiteral("5: Can't read from file"));
      expectSame(got, want);
    }
    expectSame(reader_.hashFile(path, kAllChecksums), whole);
  }
}

// Progress as the engine reports it for each chunk, ending at 100.
TEST_F(MultiDigest, ProgressFollowsTheEngineChunkByChunk) {
  using Events = std::vector<std::pair<int64_t, int>>;
  for (int64_t size : {int64_t{0}, kChunk, kChunk + 1, 5 * kChunk / 2}) {
    SCOPED_TRACE(size);
    const QString path = write(QStringLiteral("p%1.bin").arg(size), randomBytes(static_cast<size_t>(size), 3));
    Events engine;
    ThvHash hash;
    hash.OnProgress = [&](ThvCore*, int64_t bytes, int percent) { engine.emplace_back(bytes, percent); };
    hash.SetAlgorithm(haMD5);
    hash.SetInputFile(path.toStdU16String());
    hash.ComputeHash();

    Events got;
    const ChecksumValues values =
        reader_.hashFile(path, kAllChecksums, [&](int64_t bytes, int percent) { got.emplace_back(bytes, percent); });
    ASSERT_TRUE(values.ok());
    EXPECT_EQ(got, engine);
    if (size > 0) {
      EXPECT_EQ(got.back(), (std::pair<int64_t, int>{size, 100}));
    }
  }
}

}  // namespace
