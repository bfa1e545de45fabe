// The age format with a passphrase: round trips of every chunk layout, the
// age tool in both directions, every size at the edges of chunks and batches
// (also read by age), the armor's lines with LF and CR LF, the published test
// kit, wrong passphrases, every changed bit, cut and extended files, the
// work-factor bound, strict header, armor and base64 reading, odd read sizes,
// callbacks and I/O errors, and offsets, counters and streams past 2^32.
#include "age/age_format.h"

#include "age/age_header.h"
#include "support/age_kit.h"
#include "support/pipe_drain.h"
#include "support/run_program.h"
#include "support/sanitizers.h"
#include "support/test_data.h"
#include "support/test_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace age = halvane::age;
namespace detail = halvane::age::detail;
using age::Status;
using halvane::test::kSanitized;
using halvane::test::kSlowUnderSanitizers;
using halvane::test::MemoryFile;
using halvane::test::onPath;
using halvane::test::randomBytes;
using halvane::test::readFile;
using halvane::test::run;
using halvane::test::TempDir;
using halvane::test::writeFile;

namespace {

constexpr std::string_view kPassphrase = "correct horse battery staple";
constexpr std::size_t kChunk = 64 * 1024;
constexpr std::size_t kSealed = kChunk + 16;

// A file made by the program, with a cheap work factor.
std::string seal(std::string_view plain, bool armor = false, int workFactor = 2) {
  std::string out;
  age::Outcome o = age::encryptBytes(plain, out, kPassphrase, workFactor, armor);
  EXPECT_TRUE(o.ok()) << o.cause;
  return out;
}

age::Outcome unseal(std::string_view data, std::string* plain = nullptr, std::string_view passphrase = kPassphrase) {
  std::string out = "left over";
  age::Outcome o = age::decryptBytes(data, out, passphrase);
  if (o.ok() != o.cause.empty()) ADD_FAILURE() << "cause '" << o.cause << "' with status " << int(o.status);
  if (!o.ok() && !out.empty()) ADD_FAILURE() << "a refused file gave " << out.size() << " bytes";
  if (plain) *plain = out;
  return o;
}

// The length of the header, through the line feed of its MAC line.
std::size_t headerSize(const std::string& file) { return file.find('\n', file.find("\n--- ") + 1) + 1; }

using FileOp = std::function<age::Outcome(int in, int out)>;
age::Outcome onFiles(const std::string& from, const std::string& to, const FileOp& op) {
  int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
  int out = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  EXPECT_GE(in, 0);
  EXPECT_GE(out, 0);
  age::Outcome o = op(in, out);
  close(in);
  close(out);
  return o;
}
age::Outcome decryptPath(const std::string& from, const std::string& to, const age::Callbacks& callbacks = {}) {
  return onFiles(from, to, [&](int in, int out) { return age::decryptFile(in, out, kPassphrase, callbacks); });
}
age::Outcome encryptPath(const std::string& from, const std::string& to, bool armor, int workFactor = 2,
                         const age::Callbacks& callbacks = {}) {
  return onFiles(from, to,
                 [&](int in, int out) { return age::encryptFile(in, out, kPassphrase, workFactor, armor, callbacks); });
}

// The armor around `bytes`, wrapped at `columns`, with `eol` line ends.
std::string armorOf(std::string_view bytes, std::size_t columns = 64, std::string_view eol = "\n") {
  std::string b64 = detail::encodeBase64(bytes, true), text = "-----BEGIN AGE ENCRYPTED FILE-----";
  text += eol;
  for (std::size_t i = 0; i < b64.size(); i += columns) text.append(b64, i, columns).append(eol);
  return text.append("-----END AGE ENCRYPTED FILE-----").append(eol);
}

std::string replaced(std::string s, std::string_view from, std::string_view to) {
  std::size_t at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

}  // namespace

// ------------------------------------------------------------ round trips

// Every chunk layout: empty (one empty chunk), one byte, one byte short of a
// chunk, exactly a chunk (a full last chunk, no empty one after it), a batch
// of 32 chunks and one beyond it, in memory and through files, binary and armored.
TEST(RoundTrip, EveryChunkLayout) {
  TempDir dir;
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, kChunk - 1, kChunk, kChunk + 1, 3 * kChunk, 32 * kChunk,
                           33 * kChunk + 5, 70 * kChunk + 12345}) {
    SCOPED_TRACE("size " + std::to_string(size));
    std::string plain = randomBytes(size, unsigned(size));
    std::string file = seal(plain);
    std::size_t chunks = size == 0 ? 1 : (size + kChunk - 1) / kChunk;
    EXPECT_EQ(file.size(), headerSize(file) + 16 + size + 16 * chunks);
    EXPECT_TRUE(file.starts_with("age-encryption.org/v1\n-> scrypt "));
    std::string back;
    EXPECT_TRUE(unseal(file, &back).ok());
    EXPECT_EQ(back, plain);

    writeFile(dir.path("plain"), plain);
    for (bool armor : {false, true}) {
      SCOPED_TRACE(armor ? "armored file" : "binary file");
      ASSERT_TRUE(encryptPath(dir.path("plain"), dir.path("sealed"), armor).ok());
      std::string sealed = readFile(dir.path("sealed"));
      EXPECT_EQ(armor, sealed.starts_with("-----BEGIN AGE ENCRYPTED FILE-----\n"));
      EXPECT_TRUE(age::looksLikeAge(sealed.substr(0, 64)));
      ASSERT_TRUE(decryptPath(dir.path("sealed"), dir.path("back")).ok());
      EXPECT_TRUE(readFile(dir.path("back")) == plain);
    }
  }
}

TEST(RoundTrip, ArmoredTextHasLinesOf64AndOneLineFeedAtTheEnd) {
  std::string text = seal(randomBytes(1000), true);
  std::vector<std::size_t> lengths;
  for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
    lengths.push_back(end - at);
  ASSERT_GE(lengths.size(), 4u);
  EXPECT_TRUE(text.ends_with("\n-----END AGE ENCRYPTED FILE-----\n"));
  for (std::size_t i = 1; i + 2 < lengths.size(); ++i) EXPECT_EQ(lengths[i], 64u) << "line " << i;
  EXPECT_LE(lengths[lengths.size() - 2], 64u);
  std::string back;
  EXPECT_TRUE(unseal(text, &back).ok());
  EXPECT_EQ(back, randomBytes(1000));
}

TEST(RoundTrip, EncryptionRefusesWorkFactorsOutOfRange) {
  std::string out = "kept?";
  EXPECT_EQ(age::encryptBytes("x", out, kPassphrase, 0, false).status, Status::Failed);
  EXPECT_EQ(age::encryptBytes("x", out, kPassphrase, 23, false).status, Status::TooCostly);
  EXPECT_TRUE(out.empty());
}

// ------------------------------------------------------------ the age tool

namespace {

constexpr std::size_t kBatch = 32 * kChunk;  // the chunks the reader takes at a time: 2 MiB
constexpr int kSweepWorkFactor = 1;          // one cheap scrypt for every file the program makes here

// The age tool on a terminal that answers its passphrase prompts with
// kPassphrase (age reads a passphrase from a terminal only); its exit status.
int runAge(const TempDir& dir, std::vector<std::string> args) {
  const std::string passphrase = dir.path("passphrase");
  if (!std::filesystem::exists(passphrase)) writeFile(passphrase, kPassphrase);
  args.insert(args.begin(), {HALVANE_AGE_OP, "--passphrase-file", passphrase, "answer", "age"});
  return run(args);
}

// The text with CR LF where it has LF.
std::string withCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 32);
  for (char c : text) c == '\n' ? out += "\r\n" : out += c;
  return out;
}

bool ageMissing() { return !onPath("age"); }
constexpr const char* kNoAge = "age is not installed (scripts/deps.sh installs it)";

}  // namespace

// Files the age tool made, at each layout of chunks the reader meets: an empty
// stream, part and full chunks, a batch ending in a part chunk, a full batch,
// a last batch that also holds the chunk read ahead (33 chunks, the last one
// short or full), a second batch; binary and armored. age always uses its own
// work factor (18), so these are few; every other size is in AgeSweep. The
// program's own files of the same sizes go back to age.
TEST(AgeTool, ReadsAndWritesTheSameFiles) {
  if (ageMissing()) GTEST_SKIP() << kNoAge;
  TempDir dir;
  struct Case {
    std::size_t size;
    bool armor;
  };
  const std::vector<Case> cases = {
      {0, false},
      {0, true},
      {1, true},
      {kChunk - 1, false},
      {kChunk, true},
      {kChunk + 1, false},
      {kBatch, false},
      {kBatch + 1, false},
      {kBatch + 1, true},
      {kBatch + 65535, false},
      {kBatch + 65536, true},
      {kBatch + 65537, false},
      {2 * kBatch + 1, true},
      {3 * 1024 * 1024 + 7, false},
  };
  // age encrypts the next case on a thread of its own while this one is decrypted.
  auto ageEncrypts = [&](std::size_t i) {
    const Case& c = cases[i];
    const std::string plain = dir.path("plain-" + std::to_string(i)), out = dir.path("by-age-" + std::to_string(i));
    writeFile(plain, randomBytes(c.size, unsigned(c.size) + 7));
    std::vector<std::string> args = {"-p", "-o", out, plain};
    if (c.armor) args.insert(args.begin(), "-a");
    return runAge(dir, args);
  };
  std::future<int> next = std::async(std::launch::async, ageEncrypts, 0);
  bool triedCrLf = false;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE("size " + std::to_string(c.size) + (c.armor ? ", armored" : ", binary"));
    const int made = next.get();
    if (i + 1 < cases.size()) next = std::async(std::launch::async, ageEncrypts, i + 1);
    ASSERT_EQ(made, 0);
    const std::string plain = readFile(dir.path("plain-" + std::to_string(i)));
    const std::string byAge = readFile(dir.path("by-age-" + std::to_string(i)));
    EXPECT_EQ(c.armor, byAge.starts_with("-----BEGIN AGE ENCRYPTED FILE-----"));
    age::Outcome o = decryptPath(dir.path("by-age-" + std::to_string(i)), dir.path("back"));
    EXPECT_TRUE(o.ok()) << o.cause;
    EXPECT_TRUE(readFile(dir.path("back")) == plain);
    if (c.armor && c.size > kBatch && !triedCrLf) {  // the same armor with CR LF line ends (one more scrypt)
      triedCrLf = true;
      std::string back;
      o = unseal(withCrLf(byAge), &back);
      EXPECT_TRUE(o.ok()) << "CR LF: " << o.cause;
      EXPECT_TRUE(back == plain) << "CR LF";
    }

    ASSERT_TRUE(encryptPath(dir.path("plain-" + std::to_string(i)), dir.path("by-us"), c.armor, 10).ok());
    std::filesystem::remove(dir.path("by-age-back"));
    EXPECT_EQ(runAge(dir, {"-d", "-o", dir.path("by-age-back"), dir.path("by-us")}), 0);
    EXPECT_TRUE(readFile(dir.path("by-age-back")) == plain);
  }
}

// ------------------------------------------------------------ size sweeps

namespace {

// Every chunk count up to 70 (k x 64 KiB and a byte either side), and the
// sizes just past each of the first three batches of 32 chunks, where the
// last batch also holds the chunk read ahead for the next one. Under the
// sanitizers, the chunk counts next to a batch's edge.
std::vector<std::size_t> sweepSizes() {
  std::set<std::size_t> sizes;
  for (std::size_t k = 0; k <= 70; ++k) {
    if (kSanitized && k % 32 > 2 && k % 32 < 30) continue;
    if (k > 0) sizes.insert(k * kChunk - 1);
    sizes.insert(k * kChunk);
    sizes.insert(k * kChunk + 1);
  }
  for (std::size_t k = 1; k <= 3; ++k)
    for (std::size_t extra : {1, 65535, 65536, 65537}) sizes.insert(k * kBatch + extra);
  return {sizes.begin(), sizes.end()};
}

// The plain text of a sweep: the start of one random buffer.
std::string_view sweepPlain(std::size_t size) {
  static const std::string plain = halvane::test::fastRandomBytes(3 * kBatch + 65537, 20);
  return std::string_view(plain).substr(0, size);
}

std::size_t chunksOf(std::size_t size) { return size == 0 ? 1 : (size + kChunk - 1) / kChunk; }

}  // namespace

// Each size of the sweep, binary and armored: the binary file from a file
// into a file (the payload written ahead of the header) and back into a
// file; the armored one in order into a file and back into memory.
TEST(AgeSweep, EveryChunkAndBatchBoundaryRoundTrips) {
  for (std::size_t size : sweepSizes()) {
    SCOPED_TRACE("size " + std::to_string(size));
    const std::string_view plain = sweepPlain(size);
    MemoryFile in(plain), sealed, back, armored;
    age::Outcome o = age::encryptFile(in.fd(), sealed.fd(), kPassphrase, kSweepWorkFactor, false);
    ASSERT_TRUE(o.ok()) << o.cause;
    const std::string file = sealed.content();
    EXPECT_EQ(file.size(), headerSize(file) + 16 + size + 16 * chunksOf(size));
    sealed.rewind();
    o = age::decryptFile(sealed.fd(), back.fd(), kPassphrase);
    EXPECT_TRUE(o.ok()) << o.cause;
    EXPECT_TRUE(back.content() == plain);

    in.rewind();
    o = age::encryptFile(in.fd(), armored.fd(), kPassphrase, kSweepWorkFactor, true);
    ASSERT_TRUE(o.ok()) << o.cause;
    std::string out;
    o = age::decryptBytes(armored.content(), out, kPassphrase);
    EXPECT_TRUE(o.ok()) << "armored: " << o.cause;
    EXPECT_TRUE(out == plain) << "armored";
  }
}

// The program's files of every size of the sweep, binary and armored, read by age.
TEST(AgeSweep, TheAgeToolReadsEverySize) {
  if (ageMissing()) GTEST_SKIP() << kNoAge;
  if (kSanitized) GTEST_SKIP() << kSlowUnderSanitizers;
  TempDir dir;
  for (std::size_t size : sweepSizes()) {
    const std::string_view plain = sweepPlain(size);
    for (bool armor : {false, true}) {
      SCOPED_TRACE("size " + std::to_string(size) + (armor ? ", armored" : ", binary"));
      std::string file;
      ASSERT_TRUE(age::encryptBytes(plain, file, kPassphrase, kSweepWorkFactor, armor).ok());
      writeFile(dir.path("sealed"), file);
      std::filesystem::remove(dir.path("back"));
      EXPECT_EQ(runAge(dir, {"-d", "-o", dir.path("back"), dir.path("sealed")}), 0);
      EXPECT_TRUE(readFile(dir.path("back")) == plain);
    }
  }
}

// The armor's lines of 64 columns and the 64 KiB buffers on both sides of it:
// at every length of the last line (the file's length modulo 48 bytes), with
// the armor's end crossing the first buffer's edge, and at a chunk's edge;
// written with LF, read with LF and CR LF line ends, by the program and by age.
TEST(AgeSweep, ArmorLinesAtEveryLengthWithLfAndCrLf) {
  const bool withAge = !ageMissing() && !kSanitized;
  if (!withAge) std::cerr << "read by the program only: " << (kSanitized ? kSlowUnderSanitizers : kNoAge) << "\n";
  TempDir dir;
  const std::size_t header = headerSize(seal("", false, kSweepWorkFactor)) + 16 + 16;  // and nonce and one tag
  // Plain sizes whose armor ends about `text` bytes in, with lines of `line` bytes.
  auto endingNear = [&](std::size_t text, std::size_t line) {
    const std::size_t frame = 35 + 33;  // the begin and end lines with their line feeds
    return (text - frame) / line * 48 - header;
  };
  std::set<std::size_t> sizes;
  for (std::size_t middle : {std::size_t{24}, endingNear(64 * 1024, 65), endingNear(64 * 1024, 66), kChunk})
    for (std::size_t size = middle - 24; size <= middle + 48; ++size) sizes.insert(size);
  for (std::size_t size : sizes) {
    SCOPED_TRACE("size " + std::to_string(size));
    const std::string_view plain = sweepPlain(size);
    std::string text;
    ASSERT_TRUE(age::encryptBytes(plain, text, kPassphrase, kSweepWorkFactor, true).ok());
    // Lines as written: the begin line, lines of 64 columns, one of 1 to 64, the end line.
    std::vector<std::string_view> lines;
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
      lines.push_back(std::string_view(text).substr(at, end - at));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_TRUE(text.ends_with("\n-----END AGE ENCRYPTED FILE-----\n"));
    for (std::size_t i = 1; i + 2 < lines.size(); ++i) ASSERT_EQ(lines[i].size(), 64u) << "line " << i;
    EXPECT_GE(lines[lines.size() - 2].size(), 1u);
    EXPECT_LE(lines[lines.size() - 2].size(), 64u);
    const std::size_t fileBytes = header - 16 + size + 16 * chunksOf(size);
    EXPECT_EQ(text.size() - 35 - 33 - (lines.size() - 2), (fileBytes + 2) / 3 * 4);

    for (bool crlf : {false, true}) {
      SCOPED_TRACE(crlf ? "CR LF" : "LF");
      const std::string input = crlf ? withCrLf(text) : text;
      std::string back;
      age::Outcome o = unseal(input, &back);
      EXPECT_TRUE(o.ok()) << o.cause;
      EXPECT_TRUE(back == plain);
      MemoryFile in(input), out;
      o = age::decryptFile(in.fd(), out.fd(), kPassphrase);
      EXPECT_TRUE(o.ok() && out.content() == plain) << o.cause;
      if (withAge) {
        writeFile(dir.path("armored"), input);
        std::filesystem::remove(dir.path("back"));
        EXPECT_EQ(runAge(dir, {"-d", "-o", dir.path("back"), dir.path("armored")}), 0);
        EXPECT_TRUE(readFile(dir.path("back")) == plain);
      }
    }
  }
}

// ------------------------------------------------------------ the published test kit

namespace {

using Vector = halvane::test::AgeVector;
Vector readVector(const std::string& name) { return halvane::test::readAgeVector(HALVANE_AGE_TEST_DATA, name); }
detail::FileKey fromHex(std::string_view hex) { return halvane::test::ageFileKey(hex); }

// The MAC and the scrypt stanzas of a header, whatever else is wrong with it.
detail::Header macOf(const std::string& header) {
  detail::Header h;
  std::size_t dashes = header.find("\n---") + 4;
  h.macInput = header.substr(0, dashes);
  EXPECT_TRUE(detail::decodeBase64(header.substr(dashes + 1, 43), h.mac, false));
  return h;
}

}  // namespace

TEST(PublishedVectors, ScryptHeadersAreRefusedAndTheirKeysAndMacsMatch) {
  const std::map<std::string, Status> expected = {{"scrypt_double", Status::Damaged},
                                                  {"scrypt_and_x25519", Status::Damaged},
                                                  {"scrypt_salt_missing", Status::Damaged},
                                                  {"scrypt_work_factor_23", Status::TooCostly}};
  int stanzasOpened = 0;
  for (const auto& [name, status] : expected) {
    SCOPED_TRACE(name);
    Vector v = readVector(name);
    ASSERT_EQ(v.keys["expect"], std::vector<std::string>{"header failure"});
    detail::FileKey fileKey = fromHex(v.keys["file key"].at(0));
    EXPECT_EQ(unseal(v.file, nullptr, v.keys["passphrase"].at(0)).status, status);
    EXPECT_TRUE(detail::macMatches(macOf(v.file), fileKey));
    detail::Header wrong = macOf(v.file);
    wrong.macInput.back() = '+';
    EXPECT_FALSE(detail::macMatches(wrong, fileKey));

    // Each well-formed stanza of work factor 10 alone opens with one of the kit's passphrases.
    for (std::size_t at = 0; (at = v.file.find("-> scrypt ", at)) != std::string::npos; ++at) {
      std::size_t end = v.file.find('\n', at), bodyEnd = v.file.find('\n', end + 1);
      std::string stanza = v.file.substr(at, bodyEnd + 1 - at);
      if (!stanza.starts_with("-> scrypt ") || stanza.find(" 10\n") == std::string::npos ||
          std::count(stanza.begin(), stanza.end(), ' ') != 3)
        continue;
      detail::Header h;
      std::string single = "age-encryption.org/v1\n" + stanza + "--- " + std::string(43, 'A') + "\n";
      ASSERT_TRUE(detail::parseHeader(single, h).ok()) << stanza;
      bool opened = false;
      for (const std::string& passphrase : v.keys["passphrase"]) {
        detail::FileKey key{};
        if (detail::unwrapFileKey(h, passphrase, key).ok()) {
          EXPECT_EQ(key, fileKey);
          opened = true;
        }
      }
      EXPECT_TRUE(opened) << stanza;
      stanzasOpened += opened;
    }
  }
  EXPECT_EQ(stanzasOpened, 3);
}

// The kit's armored files hold X25519 recipients: sound armor reads as "not
// a passphrase file", unsound armor (or a header broken inside it) as damaged.
TEST(PublishedVectors, ArmorIsReadExactlyAsStrictly) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(HALVANE_AGE_TEST_DATA)) {
    std::string name = entry.path().filename().string();
    if (!name.starts_with("armor")) continue;
    SCOPED_TRACE(name);
    Vector v = readVector(name);
    ASSERT_EQ(v.keys["armored"], std::vector<std::string>{"yes"});
    std::string expect = v.keys["expect"].at(0);
    bool armorSound = expect != "armor failure" && expect != "header failure";
    EXPECT_EQ(unseal(v.file).status, armorSound ? Status::NotPassphraseFile : Status::Damaged) << expect;
    ++count;
  }
  EXPECT_EQ(count, 26);
}

// ------------------------------------------------------------ refusals

TEST(Refusal, WrongPassphrasesNeverOpen) {
  std::string plain = "the plain text";
  std::string file;
  ASSERT_TRUE(age::encryptBytes(plain, file, kPassphrase, 10, false).ok());
  std::vector<std::string> tries = {"",
                                    "correct horse battery stapl",
                                    "correct horse battery staple\n",
                                    "Correct horse battery staple",
                                    " correct horse battery staple",
                                    "correct horse battery staple!"};
  for (int i = 0; tries.size() < 200; ++i) tries.push_back(randomBytes(1 + i % 40, 1000 + i));
  for (const std::string& attempt : tries) {
    age::Outcome o = unseal(file, nullptr, attempt);
    EXPECT_EQ(o.status, Status::WrongPassphrase) << "'" << attempt << "' (" << attempt.size() << " bytes)";
    EXPECT_EQ(o.cause, detail::kCauseWrongPassphrase);
  }
  std::string back;
  EXPECT_TRUE(unseal(file, &back).ok());
  EXPECT_EQ(back, plain);
}

// Every bit of a small file, binary and armored, changed one at a time.
TEST(Refusal, EveryChangedBitOfASmallFile) {
  for (bool armor : {false, true}) {
    std::string file = seal("a small file: one chunk of a few dozen bytes", armor);
    for (std::size_t byte = 0; byte < file.size(); ++byte) {
      for (int bit = 0; bit < 8; ++bit) {
        std::string changed = file;
        changed[byte] = static_cast<char>(changed[byte] ^ (1 << bit));
        age::Outcome o = unseal(changed);
        EXPECT_FALSE(o.ok()) << (armor ? "armored" : "binary") << " byte " << byte << " bit " << bit;
      }
    }
  }
}

// In a file of several batches, a changed byte anywhere is refused, and the
// output holds only whole chunks before the changed one, as they were.
TEST(Refusal, ChangedBytesLeaveOnlyVerifiedChunksInTheOutput) {
  TempDir dir;
  std::string plain = randomBytes(70 * kChunk + 999, 5);
  std::string file = seal(plain);
  std::size_t payload = headerSize(file) + 16;
  std::vector<std::size_t> positions = {0,
                                        10,
                                        headerSize(file) - 2,
                                        payload - 16,
                                        payload - 1,
                                        payload,
                                        payload + kSealed - 1,
                                        payload + kSealed,
                                        file.size() - 17,
                                        file.size() - 1};
  for (std::size_t at = 777; at < file.size(); at += 190'001) positions.push_back(at);
  for (std::size_t at : positions) {
    SCOPED_TRACE("byte " + std::to_string(at));
    std::string changed = file;
    changed[at] = static_cast<char>(changed[at] ^ 0x20);
    writeFile(dir.path("changed"), changed);
    EXPECT_FALSE(decryptPath(dir.path("changed"), dir.path("out")).ok());
    std::string out = readFile(dir.path("out"));
    std::size_t verifiable = at < payload ? 0 : (at - payload) / kSealed * kChunk;
    EXPECT_EQ(out.size() % kChunk, 0u);
    EXPECT_LE(out.size(), verifiable);
    EXPECT_TRUE(plain.starts_with(out));
  }
}

TEST(Refusal, CutAndExtendedFiles) {
  std::string plain = randomBytes(2 * kChunk, 9);  // two full chunks, the second one last
  std::string file = seal(plain);
  std::size_t payload = headerSize(file) + 16;
  const char* truncated = detail::kCauseTruncated;
  struct Case {
    std::string name;
    std::string data;
    const char* cause;  // nullptr: any
  };
  std::string otherFile = seal(plain);
  std::vector<Case> cases = {
      {"empty", "", detail::kCauseNotAge},
      {"inside the version line", file.substr(0, 10), detail::kCauseNotAge},
      {"inside the stanza", file.substr(0, 40), truncated},
      {"before the MAC line", file.substr(0, file.find("\n---") + 1), truncated},
      {"after the header", file.substr(0, payload - 16), truncated},
      {"inside the nonce", file.substr(0, payload - 3), truncated},
      {"after the nonce", file.substr(0, payload), truncated},
      {"inside a tag", file.substr(0, payload + 10), truncated},
      {"at a chunk's end", file.substr(0, payload + kSealed), truncated},
      {"inside the last chunk", file.substr(0, file.size() - 1), nullptr},
      {"one byte more", file + 'x', detail::kCauseExtended},
      {"a tag's worth more", file + std::string(16, '\0'), detail::kCauseExtended},
      {"a whole chunk more", file + randomBytes(kSealed, 3), detail::kCauseExtended},
      {"its last chunk twice", file + file.substr(file.size() - kSealed), detail::kCauseExtended},
      {"another file behind it", file + otherFile, detail::kCauseExtended},
      {"the chunks swapped", file.substr(0, payload) + file.substr(payload + kSealed) + file.substr(payload, kSealed),
       nullptr},
      {"an empty last chunk added", file.substr(0, payload + kSealed) + file.substr(payload + kSealed, 16), nullptr},
  };
  for (const Case& c : cases) {
    age::Outcome o = unseal(c.data);
    EXPECT_EQ(o.status, Status::Damaged) << c.name;
    if (c.cause) {
      EXPECT_EQ(o.cause, c.cause) << c.name;
    }
  }
}

// Streams sealed with the right key but put together wrongly: only the
// chunk order and last-chunk flags of a real file are accepted.
TEST(Refusal, MisassembledStreamsWithTheRightKey) {
  struct Chunk {
    std::size_t size;
    uint64_t counter;
    bool last;
  };
  auto craft = [](const std::vector<Chunk>& chunks) {
    detail::FileKey fileKey{};
    fileKey.fill(7);
    std::string file;
    EXPECT_TRUE(detail::buildHeader(fileKey, kPassphrase, 2, file).ok());
    std::string nonce(16, 'n');
    detail::Key key;
    EXPECT_TRUE(detail::deriveKey(fileKey, nonce, "payload", key));
    detail::ChunkCipher cipher(key);
    file += nonce;
    for (const Chunk& c : chunks) {
      std::string data = randomBytes(c.size, unsigned(c.counter)) + std::string(16, '\0');
      EXPECT_TRUE(cipher.seal(c.counter, c.last, reinterpret_cast<unsigned char*>(data.data()), c.size));
      file += data;
    }
    return file;
  };
  struct Case {
    std::string name;
    std::vector<Chunk> chunks;
    Status status;
  };
  const std::vector<Case> cases = {
      {"a chunk and a short last one", {{kChunk, 0, false}, {10, 1, true}}, Status::Ok},
      {"one full last chunk", {{kChunk, 0, true}}, Status::Ok},
      {"one empty last chunk", {{0, 0, true}}, Status::Ok},
      {"an empty last chunk after a full one", {{kChunk, 0, false}, {0, 1, true}}, Status::Damaged},
      {"a last chunk that is not last", {{kChunk, 0, true}, {10, 1, true}}, Status::Damaged},
      {"no last chunk", {{kChunk, 0, false}, {kChunk, 1, false}}, Status::Damaged},
      {"a short chunk before the last", {{10, 0, false}, {10, 1, true}}, Status::Damaged},
      {"a counter skipped", {{kChunk, 0, false}, {10, 2, true}}, Status::Damaged},
      {"the first counter not zero", {{10, 1, true}}, Status::Damaged},
  };
  for (const Case& c : cases) {
    std::string plain;
    EXPECT_EQ(unseal(craft(c.chunks), &plain).status, c.status) << c.name;
    if (c.status == Status::Ok) {
      EXPECT_EQ(plain.size(), c.chunks.size() == 1 ? c.chunks[0].size : kChunk + 10) << c.name;
    }
  }
}

// ------------------------------------------------------------ the header

TEST(Header, WorkFactorBound) {
  std::string file = seal("x", false, 2);
  auto withFactor = [&](std::string_view factor) { return replaced(file, " 2\n", " " + std::string(factor) + "\n"); };
  // 2^60 would never finish: the answer shows that scrypt did not run.
  for (std::string_view factor : {"23", "60", "99", "100", "18446744073709551617"})
    EXPECT_EQ(unseal(withFactor(factor)).status, Status::TooCostly) << factor;
  age::Outcome o = unseal(withFactor("23"));
  EXPECT_EQ(o.cause, "the work factor 23 is above 22");
  for (std::string_view factor : {"02", "0", "00", "+2", "-2", "0x2", "2a", "a2", " 2", "2.0", "", "\xd9\xa2"})
    EXPECT_EQ(unseal(withFactor(factor)).status, Status::Damaged) << factor;
  auto headerOf = [](const std::string& f) { return f.substr(0, headerSize(f)); };
  detail::Header h;
  EXPECT_TRUE(detail::parseHeader(headerOf(withFactor("22")), h).ok());
  EXPECT_EQ(h.workFactor, 22);
  EXPECT_EQ(detail::parseHeader(headerOf(withFactor("11")), h, 10).status, Status::TooCostly);
}

// Changes to a sound header, read by the header parser alone (the MAC
// would refuse most of them anyway).
TEST(Header, GrammarAndTheOneScryptStanza) {
  std::string file = seal("x");
  std::string header = file.substr(0, headerSize(file));
  std::size_t stanzaEnd = header.find("\n---") + 1;
  std::string stanza = header.substr(22, stanzaEnd - 22);
  std::string salt = stanza.substr(10, 22), body = stanza.substr(stanza.find('\n') + 1, 43);
  std::string mac = header.substr(stanzaEnd + 4, 43);
  const std::string x25519 =
      "-> X25519 ajtqAvDEkVNr2B7zUOtq2mAQXDSBlNrVAuM/dKb5sT4\n"
      "U+hKlJ4isweJ9PKG7pgscmG3cPASLgTw7SOBpbZ8x2U\n";
  auto with = [&](std::string_view s) { return "age-encryption.org/v1\n" + std::string(s) + "--- " + mac + "\n"; };
  struct Case {
    std::string name;
    std::string text;
    Status status;
  };
  std::string longBody = "-> other\n" + std::string(64, 'A') + "\n";
  std::vector<Case> cases = {
      {"as written", header, Status::Ok},
      {"another version", replaced(header, "/v1", "/v2"), Status::Damaged},
      {"no stanza", with(""), Status::Damaged},
      {"X25519 only", with(x25519), Status::NotPassphraseFile},
      {"two X25519 and an unknown type", with(x25519 + x25519 + "-> example.com/x a b\n\n"), Status::NotPassphraseFile},
      {"upper-case type", with(replaced(stanza, "scrypt", "Scrypt")), Status::NotPassphraseFile},
      {"scrypt beside X25519", with(x25519 + stanza), Status::Damaged},
      {"scrypt twice", with(stanza + stanza), Status::Damaged},
      {"an extra argument", with(replaced(stanza, " 2\n", " 2 x\n")), Status::Damaged},
      {"no work factor", with(replaced(stanza, " 2\n", "\n")), Status::Damaged},
      {"no salt", with(replaced(stanza, salt + " ", "")), Status::Damaged},
      {"an empty argument", with(replaced(stanza, "scrypt ", "scrypt  ")), Status::Damaged},
      {"a tab for a space", with(replaced(stanza, "scrypt ", "scrypt\t")), Status::Damaged},
      {"no argument", with("->\n" + stanza.substr(stanza.find('\n') + 1)), Status::Damaged},
      {"no space after the arrow", with(replaced(stanza, "-> ", "->")), Status::Damaged},
      {"salt of 15 bytes", with(replaced(stanza, salt, salt.substr(0, 20))), Status::Damaged},
      {"salt of 18 bytes", with(replaced(stanza, salt, salt + "AA")), Status::Damaged},
      {"salt padded", with(replaced(stanza, salt, salt + "==")), Status::Damaged},
      {"salt not canonical", with(replaced(stanza, salt, salt.substr(0, 21) + (salt[21] == 'B' ? "C" : "B"))),
       Status::Damaged},
      {"body padded", with(replaced(stanza, body, body + "=")), Status::Damaged},
      {"body of 31 bytes", with(replaced(stanza, body, body.substr(0, 40) + "AA")), Status::Damaged},
      {"body of 33 bytes", with(replaced(stanza, body, body.substr(0, 40) + "AAAA")), Status::Damaged},
      {"body not canonical", with(replaced(stanza, body, body.substr(0, 42) + (body[42] == 'B' ? "C" : "B"))),
       Status::Damaged},
      {"body line of 65 columns", with("-> other\n" + std::string(65, 'A') + "\n"), Status::Damaged},
      {"full body line without a last line", with(longBody), Status::Damaged},
      {"full body line and an empty last line", with(x25519 + longBody + "\n"), Status::NotPassphraseFile},
      {"no body line", with(stanza.substr(0, stanza.find('\n') + 1)), Status::Damaged},
      {"CR LF line ends", replaced(replaced(header, "v1\n", "v1\r\n"), " 2\n", " 2\r\n"), Status::Damaged},
      {"MAC without its space", replaced(header, "--- ", "---"), Status::Damaged},
      {"MAC with two spaces", replaced(header, "--- ", "---  "), Status::Damaged},
      {"MAC with a space after it", replaced(header, mac + "\n", mac + " \n"), Status::Damaged},
      {"MAC cut short", replaced(header, mac, mac.substr(0, 42)), Status::Damaged},
      {"MAC padded", replaced(header, mac, mac + "="), Status::Damaged},
      {"MAC not canonical", replaced(header, mac, mac.substr(0, 42) + (mac[42] == 'B' ? "C" : "B")), Status::Damaged},
      {"no MAC line", header.substr(0, stanzaEnd), Status::Damaged},
      {"text after the MAC line", header + "x", Status::Damaged},
  };
  for (const Case& c : cases) {
    detail::Header h;
    EXPECT_EQ(detail::parseHeader(c.text, h).status, c.status) << c.name;
  }
  // Through the whole reader, the same answers where the header decides.
  EXPECT_EQ(unseal(with(x25519) + "payload").status, Status::NotPassphraseFile);
  EXPECT_EQ(unseal(with(stanza + stanza) + "payload").status, Status::Damaged);
  EXPECT_EQ(unseal(replaced(file, "/v1", "/v2")).cause, detail::kCauseOtherVersion);
}

// ------------------------------------------------------------ armor and base64

TEST(Armor, StrictLinesAndBlanksOnlyOutside) {
  std::string file = seal(randomBytes(100, 4), false);
  ASSERT_NE(file.size() % 3, 0u) << "the cases below need padding";
  std::string text = armorOf(file);
  std::size_t firstLineEnd = text.find('\n') + 1;
  // A file whose base64 fills its last line.
  std::size_t header = headerSize(file);
  std::size_t fill = (48 - (header + 32 + 1) % 48) % 48 + 1;
  std::string fullLastLine = armorOf(seal(randomBytes(fill, 4)));
  ASSERT_EQ(fullLastLine.find("=\n"), std::string::npos);
  auto lineEnd = [&](std::size_t line) {  // the offset of the line feed ending data line `line` (0 = first)
    std::size_t at = firstLineEnd;
    for (std::size_t i = 0; i < line; ++i) at = text.find('\n', at) + 1;
    return text.find('\n', at);
  };
  struct Case {
    std::string name;
    std::string text;
    bool ok;
  };
  std::vector<Case> cases = {
      {"as written", text, true},
      {"blanks before and after", "\n \t\r\n" + text + " \r\n\t\n", true},
      {"CR LF line ends", armorOf(file, 64, "\r\n"), true},
      {"no line feed at the end", text.substr(0, text.size() - 1), true},
      {"base64 filling the last line", fullLastLine, true},
      {"text before", "x" + text, false},
      {"a line before", "garbage\n" + text, false},
      {"text after", text + "garbage\n", false},
      {"the armor twice", text + text, false},
      {"an empty line after the begin line", replaced(text, "FILE-----\n", "FILE-----\n\n"), false},
      {"an empty line before the end line", replaced(text, "\n-----END", "\n\n-----END"), false},
      {"a blank at a line's end", text.substr(0, lineEnd(0)) + " " + text.substr(lineEnd(0)), false},
      {"a blank at a line's start", text.substr(0, firstLineEnd) + " " + text.substr(firstLineEnd), false},
      {"a blank after the begin line", replaced(text, "FILE-----\n", "FILE----- \n"), false},
      {"lines of 68 columns", armorOf(file, 68), false},
      {"lines of 60 columns", armorOf(file, 60), false},
      {"a line feed inside the padding", replaced(text, "=\n-----END", "\n=\n-----END"), false},
      {"padding left out", replaced(text, "=\n-----END", "\n-----END"), false},
      {"a CR alone", replaced(text, "FILE-----\n", "FILE-----\r"), false},
      {"lower-case label", replaced(replaced(text, "AGE ENCRYPTED", "age ENCRYPTED"), "AGE ENCRYPTED", "age ENCRYPTED"),
       false},
      {"another label",
       replaced(replaced(text, "ENCRYPTED FILE", "ENCRYPTED DATA"), "ENCRYPTED FILE", "ENCRYPTED DATA"), false},
      {"no end line", text.substr(0, text.find("-----END")), false},
      {"an armor header line", replaced(text, "FILE-----\n", "FILE-----\nComment: hello\n\n"), false},
      {"a checksum line", replaced(text, "\n-----END", "\n=J2ub\n-----END"), false},
      {"a character outside base64", text.substr(0, firstLineEnd + 3) + "*" + text.substr(firstLineEnd + 4), false},
      {"URL-safe base64", text.substr(0, firstLineEnd + 3) + "_" + text.substr(firstLineEnd + 4), false},
      {"only the begin line", "-----BEGIN AGE ENCRYPTED FILE-----\n", false},
      {"only blanks", " \n\t\n", false},
  };
  ASSERT_NE(text.find("=\n-----END"), std::string::npos);
  for (const Case& c : cases) {
    std::string back;
    age::Outcome o = unseal(c.text, &back);
    EXPECT_EQ(o.ok(), c.ok) << c.name << ": " << o.cause;
    EXPECT_EQ(back.empty(), !o.ok()) << c.name;
    EXPECT_EQ(o.status, c.ok ? Status::Ok : Status::Damaged) << c.name;
  }
}

TEST(Base64, OnlyCanonicalTextDecodes) {
  struct Case {
    std::string text;
    bool padded;
    std::optional<std::string> bytes;
  };
  std::vector<Case> cases = {
      {"", false, ""},      {"", true, ""},         {"Zg", false, "f"},     {"Zg==", true, "f"},
      {"Zm8", false, "fo"}, {"Zm8=", true, "fo"},   {"Zm9v", false, "foo"}, {"Zm9v", true, "foo"},
      {"Zg", true, {}},     {"Zg==", false, {}},    {"Zg=", true, {}},      {"Zg===", true, {}},
      {"Zh", false, {}},    {"Zh==", true, {}},     {"Zm9", false, {}},     {"Zm9=", true, {}},
      {"Z", false, {}},     {"Zm9vY", false, {}},   {"Zm9v\n", false, {}},  {"Zm 9v", false, {}},
      {"Zm-v", false, {}},  {"Zm_v", false, {}},    {"Zg=A", true, {}},     {"====", true, {}},
      {"Z===", true, {}},   {"Zm9v====", true, {}}, {"Zg==Zg==", true, {}}, {"/+/+", false, "\xff\xef\xfe"},
  };
  for (const Case& c : cases) {
    std::string out = "kept ";
    bool ok = detail::decodeBase64(c.text, out, c.padded);
    EXPECT_EQ(ok, c.bytes.has_value()) << "'" << c.text << "' padded " << c.padded;
    EXPECT_EQ(out, "kept " + (ok ? *c.bytes : std::string())) << c.text;
  }
  for (std::size_t size = 0; size < 70; ++size) {
    std::string bytes = randomBytes(size, unsigned(size));
    for (bool padded : {false, true}) {
      std::string text = detail::encodeBase64(bytes, padded), back;
      EXPECT_EQ(text.size(), padded ? (size + 2) / 3 * 4 : (size * 4 + 2) / 3);
      EXPECT_TRUE(detail::decodeBase64(text, back, padded) && back == bytes) << size;
    }
  }
}

TEST(LooksLikeAge, BinaryAndArmorBeginnings) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"age-encryption.org/v1\n-> scrypt abc 18\n", true},
      {"age-encryption.org/v1\n", true},
      {"-----BEGIN AGE ENCRYPTED FILE-----\nYWdl", true},
      {"\n \t\r\n-----BEGIN AGE ENCRYPTED FILE-----\r\n", true},
      {"", false},
      {"age-encryption.org/v1", false},
      {" age-encryption.org/v1\n", false},
      {"AGE-ENCRYPTION.ORG/v1\n", false},
      {"x-----BEGIN AGE ENCRYPTED FILE-----\n", false},
      {"-----BEGIN PGP MESSAGE-----\n", false},
      {"-----BEGIN AGE ENCRYPTED", false},
      {"Salted__12345678", false},
  };
  for (const auto& [head, expected] : cases) EXPECT_EQ(age::looksLikeAge(head), expected) << "'" << head << "'";
}

// ------------------------------------------------------------ streams, callbacks, errors

// A writer hands the file over a pipe in odd pieces; the reader must put them together.
TEST(Streams, PipesWrittenInOddPieces) {
  std::signal(SIGPIPE, SIG_IGN);  // a reader that gives up fails the writer's write instead
  TempDir dir;
  std::string plain = randomBytes(5 * kChunk + 333, 8);
  for (bool armor : {false, true}) {
    std::string file = seal(plain, armor);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::thread writer([&] {
      const std::size_t pieces[] = {1, 7, 4093, 65537, 13, 100003, 2, 65552};
      for (std::size_t at = 0, i = 0; at < file.size(); ++i) {
        std::size_t n = std::min(pieces[i % std::size(pieces)], file.size() - at);
        if (write(fds[1], file.data() + at, n) != ssize_t(n)) break;  // the reader gave up
        at += n;
      }
      close(fds[1]);
    });
    int out = open((dir.path("out")).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<int64_t> totals;
    age::Callbacks callbacks;
    callbacks.progress = [&](int64_t, int64_t total) { totals.push_back(total); };
    age::Outcome o = age::decryptFile(fds[0], out, kPassphrase, callbacks);
    close(fds[0]);
    writer.join();
    close(out);
    EXPECT_TRUE(o.ok()) << o.cause;
    EXPECT_TRUE(readFile(dir.path("out")) == plain);
    ASSERT_FALSE(totals.empty());
    EXPECT_EQ(totals.back(), -1);  // a pipe has no size
  }
}

// The output is written from its position on and left at the end, whether the
// program may write the payload before the header (a regular file), must
// append (O_APPEND) or must write in order (a pipe).
TEST(Streams, OutputFromItsPositionOn) {
  TempDir dir;
  std::string plain = randomBytes(40 * kChunk + 3, 6);
  writeFile(dir.path("plain"), plain);
  auto check = [&](const std::string& written, bool armor) {
    ASSERT_TRUE(written.starts_with("prefix") && written.ends_with("suffix"));
    std::string back;
    age::Outcome o = unseal(std::string_view(written).substr(6, written.size() - 12), &back);
    EXPECT_TRUE(o.ok()) << o.cause;
    EXPECT_TRUE(back == plain);
    EXPECT_EQ(armor, written.substr(6).starts_with("-----BEGIN"));
  };
  for (int flags : {0, O_APPEND}) {
    for (bool armor : {false, true}) {
      int in = open((dir.path("plain")).c_str(), O_RDONLY);
      int out = open((dir.path("sealed")).c_str(), O_WRONLY | O_CREAT | O_TRUNC | flags, 0600);
      ASSERT_EQ(write(out, "prefix", 6), 6);
      age::Outcome o = age::encryptFile(in, out, kPassphrase, 2, armor);
      EXPECT_TRUE(o.ok()) << o.cause;
      ASSERT_EQ(write(out, "suffix", 6), 6);
      close(in);
      close(out);
      check(readFile(dir.path("sealed")), armor);
    }
  }
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::string piped;
  std::thread reader([&] {
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) piped.append(buffer, std::size_t(n));
  });
  int in = open((dir.path("plain")).c_str(), O_RDONLY);
  EXPECT_EQ(write(fds[1], "prefix", 6), 6);
  EXPECT_TRUE(age::encryptFile(in, fds[1], kPassphrase, 2, false).ok());
  EXPECT_EQ(write(fds[1], "suffix", 6), 6);
  close(fds[1]);
  close(in);
  reader.join();
  close(fds[0]);
  check(piped, false);
}

TEST(Streams, ProgressReachesTheSizeAndCancelStops) {
  TempDir dir;
  std::string plain = randomBytes(100 * kChunk, 2);
  writeFile(dir.path("plain"), plain);
  std::vector<std::pair<int64_t, int64_t>> calls;
  age::Callbacks callbacks;
  callbacks.progress = [&](int64_t done, int64_t total) { calls.emplace_back(done, total); };
  ASSERT_TRUE(encryptPath(dir.path("plain"), dir.path("sealed"), false, 2, callbacks).ok());
  ASSERT_GE(calls.size(), 3u);
  for (std::size_t i = 1; i < calls.size(); ++i) EXPECT_GT(calls[i].first, calls[i - 1].first);
  EXPECT_EQ(calls.back(), std::make_pair(int64_t(plain.size()), int64_t(plain.size())));

  calls.clear();
  ASSERT_TRUE(decryptPath(dir.path("sealed"), dir.path("back"), callbacks).ok());
  int64_t sealedSize = int64_t(std::filesystem::file_size(dir.path("sealed")));
  EXPECT_EQ(calls.back(), std::make_pair(sealedSize, sealedSize));

  // Cancelled once the first batch is through.
  calls.clear();
  callbacks.cancelled = [&] { return !calls.empty(); };
  age::Outcome o = decryptPath(dir.path("sealed"), dir.path("back"), callbacks);
  EXPECT_EQ(o.status, Status::Cancelled);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_LT(std::filesystem::file_size(dir.path("back")), plain.size());
  calls.clear();
  EXPECT_EQ(encryptPath(dir.path("plain"), dir.path("sealed"), true, 2, callbacks).status, Status::Cancelled);
  EXPECT_EQ(calls.size(), 1u);
}

TEST(Streams, ReadAndWriteErrorsCarryErrno) {
  TempDir dir;
  writeFile(dir.path("sealed"), seal(randomBytes(3 * kChunk)));
  writeFile(dir.path("plain"), "plain");
  int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  for (bool decrypt : {false, true}) {
    int in = open(dir.path(decrypt ? "sealed" : "plain").c_str(), O_RDONLY);
    age::Outcome o =
        decrypt ? age::decryptFile(in, full, kPassphrase) : age::encryptFile(in, full, kPassphrase, 2, false);
    close(in);
    EXPECT_EQ(o.status, Status::WriteError);
    EXPECT_EQ(o.error, ENOSPC);
    EXPECT_FALSE(o.cause.empty());
  }
  close(full);
  int folder = open(dir.path().c_str(), O_RDONLY | O_DIRECTORY);
  int out = open((dir.path("out")).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  for (bool decrypt : {false, true}) {
    age::Outcome o =
        decrypt ? age::decryptFile(folder, out, kPassphrase) : age::encryptFile(folder, out, kPassphrase, 2, true);
    EXPECT_EQ(o.status, Status::ReadError);
    EXPECT_EQ(o.error, EISDIR);
  }
  close(folder);
  close(out);
}

// ------------------------------------------------------------ past 2^31 and 2^32 bytes

// Written from a position past 4 GiB of a (sparse) file: the payload goes in
// at offsets past 2^32 ahead of the header. Read back from there, into a file
// from a position past 2^31: the reader counts the rest of its input as the size.
TEST(AgeLarge, FilesFromPositionsPast4GiB) {
  const off_t sealedAt = (off_t{1} << 32) + 5, backAt = (off_t{1} << 31) + 3;
  const std::string_view plain = sweepPlain(kBatch + 1);
  for (bool armor : {false, true}) {
    SCOPED_TRACE(armor ? "armored" : "binary");
    MemoryFile in(plain), sealed, back;
    ASSERT_EQ(lseek(sealed.fd(), sealedAt, SEEK_SET), sealedAt);
    age::Outcome o = age::encryptFile(in.fd(), sealed.fd(), kPassphrase, kSweepWorkFactor, armor);
    ASSERT_TRUE(o.ok()) << o.cause;
    const off_t end = lseek(sealed.fd(), 0, SEEK_CUR);
    EXPECT_EQ(end, lseek(sealed.fd(), 0, SEEK_END));
    std::string file(std::size_t(end - sealedAt), '\0');
    ASSERT_EQ(pread(sealed.fd(), file.data(), file.size(), sealedAt), ssize_t(file.size()));
    std::string out;
    EXPECT_TRUE(unseal(file, &out).ok());
    EXPECT_TRUE(out == plain);

    ASSERT_EQ(lseek(sealed.fd(), sealedAt, SEEK_SET), sealedAt);
    ASSERT_EQ(lseek(back.fd(), backAt, SEEK_SET), backAt);
    std::vector<std::pair<int64_t, int64_t>> calls;
    age::Callbacks callbacks;
    callbacks.progress = [&](int64_t done, int64_t total) { calls.emplace_back(done, total); };
    o = age::decryptFile(sealed.fd(), back.fd(), kPassphrase, callbacks);
    EXPECT_TRUE(o.ok()) << o.cause;
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), std::make_pair(int64_t(file.size()), int64_t(file.size())));
    EXPECT_EQ(lseek(back.fd(), 0, SEEK_END), off_t(backAt + plain.size()));
    out.assign(plain.size(), '\0');
    ASSERT_EQ(pread(back.fd(), out.data(), out.size(), backAt), ssize_t(out.size()));
    EXPECT_TRUE(out == plain);
  }
}

// The chunk counter goes into the nonce whole: counters that differ only at
// bit 31 or above give other cipher texts, and a chunk opens only with its own.
TEST(AgeLarge, ChunkCountersPast32Bits) {
  detail::Key key;
  key.fill(3);
  detail::ChunkCipher cipher(key);
  const std::string plain(64, 'p');
  auto bytes = [](std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); };
  std::set<std::string> seen;
  for (uint64_t counter : {uint64_t{0}, uint64_t{1} << 31, uint64_t{1} << 32, (uint64_t{1} << 32) + 1,
                           uint64_t{1} << 33, uint64_t{1} << 40, uint64_t{1} << 56, uint64_t{1} << 63, ~uint64_t{0}}) {
    SCOPED_TRACE("counter " + std::to_string(counter));
    std::string sealed = plain + std::string(16, '\0');
    ASSERT_TRUE(cipher.seal(counter, false, bytes(sealed), plain.size()));
    EXPECT_TRUE(seen.insert(sealed).second) << "the same as another counter's";
    std::string opened = sealed;
    EXPECT_TRUE(cipher.open(counter, false, bytes(opened), opened.size()));
    EXPECT_EQ(opened.substr(0, plain.size()), plain);
    for (uint64_t low : {counter & 0xFFFFFFFFu, counter & 0x7FFFFFFFu}) {
      if (low == counter) continue;
      opened = sealed;
      EXPECT_FALSE(cipher.open(low, false, bytes(opened), opened.size())) << "opened with counter " << low;
    }
  }
}

// More than 4 GiB encrypted and decrypted (a sparse file of zeros and a tail;
// the decrypted stream checked as it comes): the counts of bytes and of
// chunks, and the progress past 2^31 and 2^32.
TEST(AgeLarge, StreamPast4GiB) {
  if (kSanitized) GTEST_SKIP() << kSlowUnderSanitizers;
  std::signal(SIGPIPE, SIG_IGN);  // a reader that gives up fails the writer's write instead
  const int64_t size = (int64_t{1} << 32) + 17;
  const std::string tail = "the last bytes of a file larger than 4 GiB";
  const int64_t zeros = size - int64_t(tail.size());
  MemoryFile big(size, tail);
  if (!big.problem().empty()) GTEST_SKIP() << big.problem();
  static const char kZeros[1 << 16] = {};
  std::atomic<int64_t> firstWrong{-1};
  halvane::test::PipeDrain plainOut([&](std::string_view piece, int64_t offset) {
    for (std::size_t i = 0; i < piece.size();) {
      const int64_t at = offset + int64_t(i);
      bool right;
      std::size_t n;
      if (at < zeros) {
        n = std::size_t(std::min<int64_t>({zeros - at, int64_t(piece.size() - i), int64_t(sizeof kZeros)}));
        right = std::memcmp(piece.data() + i, kZeros, n) == 0;
      } else {
        n = 1;
        right = at < size && piece[i] == tail[std::size_t(at - zeros)];
      }
      if (!right && firstWrong.load() < 0) firstWrong = at;
      i += n;
    }
  });
  ASSERT_TRUE(plainOut.ok());
  int sealed[2];
  ASSERT_EQ(pipe(sealed), 0);
  halvane::test::PipeDrain::widen(sealed[1]);
  age::Outcome decrypted;
  std::thread reader([&] {
    decrypted = age::decryptFile(sealed[0], plainOut.writeEnd(), kPassphrase);
    close(sealed[0]);
  });
  std::vector<std::pair<int64_t, int64_t>> calls;
  age::Callbacks callbacks;
  callbacks.progress = [&](int64_t done, int64_t total) { calls.emplace_back(done, total); };
  age::Outcome encrypted = age::encryptFile(big.fd(), sealed[1], kPassphrase, kSweepWorkFactor, false, callbacks);
  close(sealed[1]);
  reader.join();
  EXPECT_TRUE(encrypted.ok()) << encrypted.cause;
  EXPECT_TRUE(decrypted.ok()) << decrypted.cause;
  EXPECT_EQ(plainOut.finish(), size);
  EXPECT_EQ(firstWrong.load(), -1) << "the first wrong byte";
  ASSERT_FALSE(calls.empty());
  for (std::size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].second, size);
    if (i > 0) {
      EXPECT_GT(calls[i].first, calls[i - 1].first);
    }
  }
  EXPECT_EQ(calls.back().first, size);
}
