// Checksum files without windows: one table of lists in every form this
// program reads (its own export with each option, GNU lines, BSD tags), each
// checked against real files, with the verdict expected for every listed file
// and the count of improperly formatted lines; the export of random hostile
// names read back; how the form of a text is decided; digests that are not
// supported; and the line-at-a-time reader at its boundaries.
#include "checksum/checksum_list.h"

#include "checksum/checksum_verify.h"
#include "checksum/export_writer.h"
#include "core/folder_walk.h"
#include "engine/hvhash.h"
#include "support/openssl_digest.h"
#include "support/qt_files.h"
#include "support/test_data.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <set>

namespace halvane {
namespace {

// A checksum as another library computes it, in upper or lower case.
QByteArray hexOf(const char* digest, const QByteArray& data, bool upper = false) {
  const QByteArray hex = QByteArray::fromStdString(test::opensslHex(digest, data.toStdString()));
  return upper ? hex : hex.toLower();
}

struct Expected {
  Expected(const char* n, FileVerdict v) : name(QString::fromUtf8(n)), verdict(v) {}
  Expected(QString n, FileVerdict v) : name(std::move(n)), verdict(v) {}
  QString name;
  FileVerdict verdict;
};

class ChecksumFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    root_ = QFile::encodeName(dir_.path()) + '/';
    write("a.txt", "abc");
    write("b.bin", QByteArray("\x00\x01\xff binary\r\n", 12));
    write("sp ace.txt", "space");
    write("back\\slash.txt", "slash");
    write("changed.txt", "new content");
    ASSERT_EQ(::mkfifo((root_ + "fifo").constData(), 0600), 0);  // exists, cannot be read as a file
  }
  void write(const QByteArray& name, const QByteArray& data) {
    ASSERT_TRUE(test::writeAll(QFile::decodeName(root_ + name), data)) << name.toStdString();
  }
  QByteArray content(const QByteArray& name) { return test::readAll(QFile::decodeName(root_ + name)); }

  // Parses `text` as the list `listName` in the tree, checks every file and
  // compares the verdicts.
  void expect(const QByteArray& listName, const QByteArray& text, const std::vector<Expected>& expected,
              size_t badLines = 0, int algorithm = -1) {
    SCOPED_TRACE(listName.toStdString() + ":\n" + text.toStdString());
    const ChecksumList list = parseChecksumList(text, root_ + listName, algorithm);
    EXPECT_EQ(list.badLines.size(), badLines);
    ASSERT_EQ(list.files.size(), expected.size());
    ChecksumVerifier verifier;
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(list.files[i].name, expected[i].name);
      EXPECT_EQ(verifyOne(verifier, list.files[i]), expected[i].verdict) << list.files[i].name.toStdString();
    }
  }
  static FileVerdict verifyOne(ChecksumVerifier& verifier, const ListedFile& file) {
    return verifier.check(file).verdict;
  }

  QTemporaryDir dir_;
  QByteArray root_;
};

TEST_F(ChecksumFiles, GnuLines) {
  const QByteArray a = hexOf("SHA256", "abc");
  const QByteArray b = hexOf("SHA256", content("b.bin"));
  const QByteArray old = hexOf("SHA256", "old content");
  // Text and binary marks, a name with a blank, upper case, a comment.
  expect("SHA256SUMS",
         a + "  a.txt\n" + b + " *b.bin\n# made by hand\n" + hexOf("SHA256", "space", true) + "  sp ace.txt\n",
         {{"a.txt", FileVerdict::OK}, {"b.bin", FileVerdict::OK}, {"sp ace.txt", FileVerdict::OK}});
  // CR LF ends, an escaped name, a changed, a missing and an unreadable file,
  // and two lines that fit no form.
  expect("list.sha256",
         "\\" + hexOf("SHA256", "slash") + "  back\\\\slash.txt\r\n" + old + "  changed.txt\r\n" + a +
             "  gone.txt\r\n" + a + "  fifo\r\nnot a checksum line\r\n" + a.left(63) + "  short.txt\r\n",
         {{"back\\slash.txt", FileVerdict::OK},
          {"changed.txt", FileVerdict::Failed},
          {"gone.txt", FileVerdict::Missing},
          {"fifo", FileVerdict::Unreadable}},
         2);
  // The digest from the list's name, or from the value's length; the list's
  // name and the value disagreeing is a bad line; an override wins.
  expect("MD5SUMS", hexOf("MD5", "abc") + "  a.txt\n" + a + "  a.txt\n", {{"a.txt", FileVerdict::OK}}, 1);
  expect("sums.txt", hexOf("SHA1", "abc") + "  a.txt\n" + hexOf("SHA512", "abc") + "  a.txt\n",
         {{"a.txt", FileVerdict::OK}, {"a.txt", FileVerdict::OK}});
  expect("sums.txt", hexOf("SHA3-256", "abc") + "  a.txt\n", {{"a.txt", FileVerdict::OK}}, 0, haSHA3_256);
  expect("sums.txt", hexOf("SHA3-256", "abc") + "  a.txt\n", {{"a.txt", FileVerdict::Failed}});
  // A file that is not there is told from one that cannot be read after the
  // read failed, whichever read it was: the one-pass reader's (SHA-256) or a
  // digest's own (SHA3-256).
  for (int algorithm : {-1, static_cast<int>(haSHA3_256)}) {
    const QByteArray value = algorithm < 0 ? a : hexOf("SHA3-256", "abc");
    expect("sums.txt", value + "  gone.txt\n" + value + "  fifo\n" + value + "  .\n",
           {{"gone.txt", FileVerdict::Missing}, {"fifo", FileVerdict::Unreadable}, {".", FileVerdict::Unreadable}}, 0,
           algorithm);
  }
}

TEST_F(ChecksumFiles, BsdTags) {
  expect("CHECKSUMS",
         "SHA256 (a.txt) = " + hexOf("SHA256", "abc") +
             "\n"  // sha256sum --tag
             "SHA2-256(a.txt)= " +
             hexOf("SHA256", "abc", true) +
             "\n"  // openssl dgst
             "MD5 (sp ace.txt) = " +
             hexOf("MD5", "space") +
             "\n"
             "SHA3-512 (a.txt) = " +
             hexOf("SHA3-512", "abc") +
             "\n"
             "RIPEMD160 (a.txt) = " +
             hexOf("RIPEMD160", "abc") +
             "\n"
             "SHA384 (a (1).txt) = " +
             hexOf("SHA384", "abc") +
             "\n"  // parentheses in the name
             "SHA224 (changed.txt) = " +
             hexOf("SHA224", "old") +
             "\n"
             "SHA256 (a.txt) = " +
             hexOf("SHA512", "abc") + "\n",  // wrong length for the tag
         {{"a.txt", FileVerdict::OK},
          {"a.txt", FileVerdict::OK},
          {"sp ace.txt", FileVerdict::OK},
          {"a.txt", FileVerdict::OK},
          {"a.txt", FileVerdict::OK},
          {"a (1).txt", FileVerdict::Missing},
          {"changed.txt", FileVerdict::Failed}},
         1);
}

// The program's own export with each option: what the export writes is
// read back, every file OK. A file that cannot be hashed (the fifo) keeps its
// block to itself: nothing to check there, and the next file is checked.
TEST_F(ChecksumFiles, OwnExportInEveryForm) {
  const std::vector<QByteArray> paths{root_ + "a.txt", root_ + "fifo", root_ + "b.bin", root_ + "sp ace.txt"};
  MultiDigestReader reader;  // as the window and halvane-cli read: a fifo is refused, not waited on
  const ExportDigestFunction onePass = [&](const QByteArray& path, const ChecksumSet& wanted) {
    return reader.hashFile(path, wanted);
  };
  for (bool name : {false, true}) {
    for (bool path : {false, true}) {
      for (bool hashName : {false, true}) {
        if (!name && !path) continue;
        ExportOptions o;
        o.name = name;
        o.path = path;
        o.hashName = hashName;
        o.digests = {true, false, true, false, true};
        const QByteArray text = buildExportText(paths, o, onePass).text;
        const QString first = path ? QFile::decodeName(root_) : QString();
        expect("export.txt", text,
               {{first + QStringLiteral("a.txt"), FileVerdict::OK},
                {first + QStringLiteral("fifo"), FileVerdict::NothingToCheck},
                {first + QStringLiteral("b.bin"), FileVerdict::OK},
                {first + QStringLiteral("sp ace.txt"), FileVerdict::OK}});
      }
    }
  }
  // Name and path only: nothing to check. A block of values without a name,
  // or with a third line before its values, is improperly formatted.
  const QByteArray md5 = "MD5: " + hexOf("MD5", "abc", true);
  expect("export.txt",
         "a.txt\r\n" + root_ + "a.txt\r\n\r\n" + md5 + "\r\n\r\nx\r\ny\r\nz\r\n" + md5 + "\r\n\r\n" + "a.txt\r\n" +
             root_ + "a.txt\r\n" + md5 + "\r\nSHA-1: " + hexOf("SHA1", "x") + "\r\n\r\n",
         {{QFile::decodeName(root_ + "a.txt"), FileVerdict::NothingToCheck},
          {QFile::decodeName(root_ + "a.txt"), FileVerdict::Failed}},
         2);
  // A label that does not fit its value's length is no checksum line.
  expect("export.txt", "a.txt\nSHA-1: " + hexOf("MD5", "abc") + "\n\n", {}, 1);
}

// --- The export of hostile names, read back ----------------------------------

// A random file name that a reader could take for something else: checksums
// of every length, GNU and BSD lines, labels, comments, line breaks, carriage
// returns, tabs, blanks, backslashes and bytes that are not UTF-8.
QByteArray hostileName(test::FastRandom& random) {
  static const std::vector<QByteArray> pieces{"\n",    "\r",        "\r\n",     "\t",        " ",    "  ",       "\\",
                                              "\\\\",  "\\n",       "#",        "*",         "(",    ")",        " = ",
                                              "MD5: ", "SHA-256: ", "SHA256 (", "BLAKE2b (", "\xff", "\xc3\xa9", "x",
                                              "0",     "a.txt",     "  name",   " *name"};
  static const int lengths[] = {32, 40, 56, 64, 96, 128};
  auto hex = [&](int length) {
    QByteArray out;
    for (int i = 0; i < length; ++i) out += "0123456789abcdefABCDEF"[random.below(22)];
    return out;
  };
  QByteArray name;
  if (random.below(3) == 0) name = hex(lengths[random.below(std::size(lengths))]);
  for (uint64_t n = 1 + random.below(4); n > 0; --n) {
    switch (random.below(3)) {
      case 0:
        name += hex(lengths[random.below(std::size(lengths))]);
        break;
      case 1:
        name += char(1 + random.below(255));
        break;  // any byte but zero
      default:
        name += pieces[random.below(pieces.size())];
    }
  }
  name.replace('/', '_');
  if (name == "." || name == "..") name += 'x';
  return name.left(200);
}

// Exports a tree of files with random hostile names (one folder inside
// another) under random options, reads the text back and checks every file:
// each is listed once, by its own path, and is OK; then any one file changed
// is the only one that fails. With names only (no path), the files of the top
// folder, the list in that folder.
TEST(ExportRoundTrip, HostileNamesReadBackAndTheChangedFileAloneFails) {
  const uint64_t seed = test::testSeed();
  SCOPED_TRACE(test::seedNote(seed));
  test::FastRandom random(seed);
  ChecksumVerifier verifier;
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray top = QFile::encodeName(dir.path()) + "/top/";
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/top/inner")));
    std::set<QByteArray> made;
    for (int i = 0; i < 24; ++i) {
      const QByteArray name = hostileName(random);
      const QByteArray path = (i % 3 == 2 ? top + "inner/" : top) + name;
      if (!made.insert(path).second) continue;
      const QByteArray content = QByteArray::number(i) + name;
      const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);  // the name's own bytes
      ASSERT_GE(fd, 0) << path.toStdString();
      ASSERT_EQ(::write(fd, content.constData(), static_cast<size_t>(content.size())), content.size());
      ::close(fd);
    }

    ExportOptions o;
    o.path = random.below(3) != 0;
    o.name = !o.path || random.below(2) == 0;
    o.hashName = random.below(2) == 0;
    for (size_t i = 0; i < kChecksumCount; ++i) o.digests[i] = random.below(2) == 0;
    if (!o.anyDigest()) o.digests[random.below(kChecksumCount)] = true;
    SCOPED_TRACE(testing::Message() << "name " << o.name << ", path " << o.path << ", hash name " << o.hashName);
    std::vector<QByteArray> files;  // what the export holds
    std::vector<QByteArray> sources{top.chopped(1)};
    if (o.path) {
      files = ListFolderFiles(top.chopped(1)).files;
    } else {
      sources.clear();
      for (const QByteArray& path : made)
        if (!path.mid(top.size()).contains('/')) sources.push_back(path);
      files = sources;
    }
    const QByteArray listPath = o.path ? QFile::encodeName(dir.path()) + "/list.txt" : top + "list.txt";
    const QByteArray text = buildExportText(sources, o).text;
    const ChecksumList list = parseChecksumList(text, listPath);
    EXPECT_TRUE(list.badLines.empty());
    std::vector<QByteArray> listed;
    for (const ListedFile& file : list.files) {
      listed.push_back(file.path);
      EXPECT_EQ(verifier.check(file).verdict, FileVerdict::OK) << file.path.toStdString();
    }
    ASSERT_EQ(listed, files) << "the export:\n" << text.toPercentEncoding(" :\r\n").toStdString();

    const QByteArray changed = files[random.below(files.size())];
    SCOPED_TRACE("changed: " + changed.toStdString());
    const int fd = ::open(changed.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "!", 1), 1);
    ::close(fd);
    for (const ListedFile& file : list.files)
      EXPECT_EQ(verifier.check(file).verdict, file.path == changed ? FileVerdict::Failed : FileVerdict::OK)
          << file.path.toStdString();
  }
}

// --- The form of a text --------------------------------------------------------

// Whether a text is an export or a file of lines is told by its first block,
// whatever the first exported name looks like; comments before GNU lines, a
// line of junk before them and an empty line among them leave them lines.
TEST_F(ChecksumFiles, FormIsToldByTheFirstBlock) {
  const QByteArray md5 = hexOf("MD5", "abc", true);
  const QByteArray sha = hexOf("SHA256", "abc");
  const QByteArray gnuName = sha + "  a.txt";
  write(gnuName, "abc");
  write("#a", "abc");
  write(md5, "abc");
  const QString shaped = QFile::decodeName(root_ + gnuName);
  // LIST TEXT | files expected | bad lines
  expect("export.txt", gnuName + "\r\n" + root_ + gnuName + "\r\nMD5: " + md5 + "\r\n\r\n",
         {{shaped, FileVerdict::OK}});
  expect("export.txt", gnuName + "\r\n" + md5 + "\r\n\r\n", {{gnuName.constData(), FileVerdict::OK}});
  expect("export.txt", "#a\r\nMD5: " + md5 + "\r\n\r\n" + md5 + "\r\n" + md5 + "\r\n\r\n",
         {{"#a", FileVerdict::OK}, {md5.constData(), FileVerdict::OK}});
  expect("export.txt", "SHA256 (a.txt) = " + sha + "\r\n" + root_ + "a.txt\r\n" + md5 + "\r\n\r\n",
         {{QFile::decodeName(root_ + "a.txt"), FileVerdict::OK}});
  expect("list.txt", "# made by hand\n\n" + sha + "  a.txt\n", {{"a.txt", FileVerdict::OK}});
  expect("list.txt", "junk\n" + sha + "  a.txt\n\n" + sha + "  sp ace.txt\n",
         {{"a.txt", FileVerdict::OK}, {"sp ace.txt", FileVerdict::Failed}}, 1);
  expect("list.txt", "SHA256 (a.txt) = " + sha + "\n", {{"a.txt", FileVerdict::OK}});
  expect("list.txt", "# only\n# comments\n\n", {});
}

// --- Digests this program does not compute ---------------------------------------

TEST_F(ChecksumFiles, DigestsNotSupportedAreNeverFailed) {
  const QByteArray sha512 = hexOf("SHA512", "abc");  // the length of BLAKE2b's
  const QByteArray blake = hexOf("BLAKE2b512", "abc");
  // A list named for a digest that is not supported is not read by length;
  // nor is a tag; a list whose name tells nothing is (as sha512sum -c reads it).
  const std::pair<const char*, QByteArray> lists[] = {
      {"B3SUMS", sha512.left(64) + "  a.txt\n"},
      {"B2SUMS", blake.left(64) + "  a.txt\n"},  // b2sum -l 256
      {"tags.txt", "BLAKE2b-256 (a.txt) = " + blake.left(64) + "\n"},
      {"tags.txt", "XXH32 (a.txt) = " + blake.left(8) + "\n"},
      {"tags.txt", "SM3 (a.txt) = " + blake.left(64) + "\n"},
  };
  expect("sums.txt", sha512 + "  a.txt\n", {{"a.txt", FileVerdict::OK}});
  expect("CHECKSUMS", sha512 + "  a.txt\n", {{"a.txt", FileVerdict::OK}});
  // An unknown tag that names no digest other tools write stays a bad line.
  expect("tags.txt", "FOO (a.txt) = " + sha512 + "\n" + "SHA512 (a.txt) = " + sha512 + "\n",
         {{"a.txt", FileVerdict::OK}}, 1);
  const std::pair<const char*, const char*> names[] = {{"b2", ""},
                                                       {"BLAKE2", ""},
                                                       {"blake2b-256", "blake2b-256"},
                                                       {"B3", "BLAKE3"},
                                                       {"SHA512-224", "SHA512-224"},
                                                       {"crc32c", "crc32c"},
                                                       {"SHA256", ""},
                                                       {"CHECK", ""},
                                                       {"TXT", ""},
                                                       {"", ""}};
  for (const auto& [name, shown] : names)
    EXPECT_EQ(unsupportedDigestName(QString::fromLatin1(name)), QString::fromLatin1(shown)) << name;
  CheckCounts counts;
  counts.add(FileVerdict::OK);
  counts.add(FileVerdict::NotSupported);
  EXPECT_EQ(counts.text(), QStringLiteral("1 OK, 1 with a digest not supported"));
  EXPECT_FALSE(counts.allMatched());
}

// The lists of b2sum, xxhsum, openssl and .sfv files, each checked against
// the files. A value whose length fits several digests is read by the list's
// name or the digest given, never by its length alone.
TEST_F(ChecksumFiles, ModernDigestsInEveryToolsForm) {
  MultiDigestReader reader;
  const auto value = [&](ChecksumKind kind, const QByteArray& data) {
    ChecksumSet one{};
    one[static_cast<size_t>(kind)] = true;
    return reader.hashBytes(data.toStdString(), one).value(kind).toLower();
  };
  const QByteArray a = "abc", space = "space";
  const QByteArray b2 = value(ChecksumKind::BLAKE2b512, a), xxh64 = value(ChecksumKind::XXH64, a);
  const QByteArray xxh3 = value(ChecksumKind::XXH3, a), xxh128 = value(ChecksumKind::XXH128, a);
  const QByteArray crc = value(ChecksumKind::CRC32, a).toUpper(), crcSpace = value(ChecksumKind::CRC32, space);
  const std::vector<Expected> ok{{"a.txt", FileVerdict::OK}};
  struct Case {
    const char* list;
    QByteArray text;
    std::vector<Expected> files;
    size_t bad = 0;
    int algorithm = -1;
  };
  const std::vector<Case> cases{
      {"B2SUMS",
       b2 + "  a.txt\n" + value(ChecksumKind::BLAKE2b512, space) + "  sp ace.txt\n",
       {{"a.txt", FileVerdict::OK}, {"sp ace.txt", FileVerdict::OK}}},
      {"x.b2", b2 + " *a.txt\n", ok},
      {"tags", "BLAKE2b (a.txt) = " + b2 + "\n", ok},    // b2sum --tag
      {"tags", "BLAKE2B-512(a.txt)= " + b2 + "\n", ok},  // openssl dgst
      {"tags", "BLAKE2S-256(a.txt)= " + value(ChecksumKind::BLAKE2s256, a) + "\n", ok},
      {"tags", "SHA2-512/256(a.txt)= " + value(ChecksumKind::SHA512_256, a) + "\n", ok},
      {"tags",
       "XXH64 (a.txt) = " + xxh64 + "\nXXH3 (a.txt) = " + xxh3 + "\nXXH128 (a.txt) = " + xxh128 + "\n",
       {{"a.txt", FileVerdict::OK}, {"a.txt", FileVerdict::OK}, {"a.txt", FileVerdict::OK}}},
      {"XXH3 swapped", "XXH64 (a.txt) = " + xxh3 + "\n", {{"a.txt", FileVerdict::Failed}}},
      // GNU lines of xxhsum: by the list's name, else by --algorithm; an
      // XXH128 value has MD5's length and is read as XXH128 only when named.
      {"sums.xxh64", xxh64 + "  a.txt\n", ok},
      {"sums.xxh128", xxh128 + "  a.txt\n", ok},
      {"sums.txt", xxh128 + "  a.txt\n", {{"a.txt", FileVerdict::Failed}}},
      {"sums.txt", xxh128 + "  a.txt\n", ok, 0, checksumAlgorithm(ChecksumKind::XXH128)},
      {"sums.txt", xxh3 + "  a.txt\n", {}, 1},
      {"sums.txt", xxh3 + "  a.txt\n", ok, 0, checksumAlgorithm(ChecksumKind::XXH3)},
      // .sfv: "NAME CRC32", ";" comments, a name with blanks, a bad line.
      {"files.SFV",
       "; made by hand\r\na.txt " + crc + "\r\nsp ace.txt   " + crcSpace + "\r\nchanged.txt 00000000\r\n" +
           "no value\r\n",
       {{"a.txt", FileVerdict::OK}, {"sp ace.txt", FileVerdict::OK}, {"changed.txt", FileVerdict::Failed}},
       1},
      {"checks", "; generated\n;\na.txt " + crc + "\n", ok},  // the same form under another name
      // A clear-signed list, read without its armor.
      {"SHA256SUMS",
       "-----BEGIN PGP SIGNED MESSAGE-----\nHash: SHA256\n\n" + hexOf("SHA256", "abc") + "  a.txt\n- " +
           hexOf("SHA256", "space") + "  sp ace.txt\n-----BEGIN PGP SIGNATURE-----\n\nwsBc\n" +
           "-----END PGP SIGNATURE-----\n",
       {{"a.txt", FileVerdict::OK}, {"sp ace.txt", FileVerdict::OK}}},
      // Lines after the signature were never signed: not read.
      {"SHA256SUMS",
       "-----BEGIN PGP SIGNED MESSAGE-----\nHash: SHA256\n\n" + hexOf("SHA256", "abc") +
           "  a.txt\n-----BEGIN PGP SIGNATURE-----\n\nwsBc\n-----END PGP SIGNATURE-----\n" + hexOf("SHA256", "space") +
           "  sp ace.txt\n",
       {{"a.txt", FileVerdict::OK}}},
  };
  for (const Case& c : cases) expect(c.list, c.text, c.files, c.bad, c.algorithm);
  // The names the program shows, from the reader's table.
  EXPECT_EQ(listedDigestName(checksumAlgorithm(ChecksumKind::BLAKE2b512)), QStringLiteral("BLAKE2b-512"));
  for (const char* name : {"b2", "BLAKE2b", "blake2b-512", "BLAKE2B-512"})
    EXPECT_EQ(digestByName(QString::fromLatin1(name)), checksumAlgorithm(ChecksumKind::BLAKE2b512)) << name;
}

// --- The line-at-a-time reader ------------------------------------------------------

// The entries of `text` read through a source that hands out `piece` bytes at a time.
ChecksumList readInPieces(const QByteArray& text, const QByteArray& listPath, qsizetype piece) {
  qsizetype at = 0;
  ChecksumListReader reader(
      [&](char* buffer, int64_t size) -> int64_t {
        const qsizetype n = std::min({text.size() - at, piece, static_cast<qsizetype>(size)});
        std::memcpy(buffer, text.constData() + at, static_cast<size_t>(n));
        at += n;
        return n;
      },
      listPath);
  ChecksumList list;
  for (ListEntry e; reader.next(e);) {
    if (e.kind == ListEntry::Kind::File)
      list.files.push_back(e.file);
    else if (e.kind == ListEntry::Kind::BadLine)
      list.badLines.push_back(e.line);
    else
      list.longLines.push_back(e.line);
  }
  EXPECT_EQ(reader.bytesRead(), text.size());
  return list;
}

// Lines at the longest a line may be, one byte over it (with LF and with
// CR LF), and lines across the reader's 64 KiB pieces: the same entries
// however the bytes arrive; a line too long is named, and the next line read.
TEST(ListReader, LongestLineAndPiecesOfAnySize) {
  const QByteArray sha = hexOf("SHA256", "abc");
  auto gnuLineOf = [&](int64_t length) {  // a GNU line of exactly `length` bytes
    return sha + "  " + QByteArray(static_cast<qsizetype>(length) - sha.size() - 2, 'n');
  };
  const QByteArray text = gnuLineOf(kMaxListLine) + "\n" + gnuLineOf(kMaxListLine + 1) + "\n" +
                          gnuLineOf(kMaxListLine) + "\r\n" + gnuLineOf(kMaxListLine + 1) + "\r\n" + gnuLineOf(65535) +
                          "\n" + gnuLineOf(65536) + "\n" + sha + "  last.txt";
  for (qsizetype piece : {qsizetype{1} << 30, qsizetype{65536}, qsizetype{65537}, qsizetype{4093}}) {
    SCOPED_TRACE(piece);
    const ChecksumList list = readInPieces(text, "/lists/SHA256SUMS", piece);
    EXPECT_EQ(list.longLines, (std::vector<int64_t>{2, 4}));
    EXPECT_EQ(list.badLines, (std::vector<int64_t>{2, 4}));
    ASSERT_EQ(list.files.size(), 5u);
    EXPECT_EQ(list.files[0].path.size(), QByteArray("/lists/").size() + kMaxListLine - sha.size() - 2);
    EXPECT_EQ(list.files[1].line, 3);
    EXPECT_EQ(list.files[1].path, list.files[0].path);  // the CR of CR LF is no part of the line
    EXPECT_EQ(list.files[4].path, "/lists/last.txt");
    EXPECT_EQ(list.files[4].digests[0].expected, sha.toUpper());
  }
  // An export read in pieces of one byte gives what it gives whole.
  const QByteArray exportText = "a\r\n/x/a\r\nMD5: " + hexOf("MD5", "a", true) + "\r\n\r\nb\r\n/x/b\r\n\r\n";
  const ChecksumList whole = parseChecksumList(exportText, "/x/list.txt");
  const ChecksumList bytes = readInPieces(exportText, "/x/list.txt", 1);
  ASSERT_EQ(bytes.files.size(), 2u);
  ASSERT_EQ(whole.files.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(bytes.files[i].path, whole.files[i].path);
    EXPECT_EQ(bytes.files[i].digests.size(), whole.files[i].digests.size());
  }
}

TEST(ChecksumNames, EveryToolsSpelling) {
  const std::pair<const char*, int> names[] = {
      {"sha256", haSHA256},     {"SHA2-256", haSHA256},      {"SHA-256", haSHA256}, {"md5", haMD5}, {"SHA1", haSHA1},
      {"sha3-384", haSHA3_384}, {"RIPEMD-160", haRIPEMD160}, {"sha257", -1},        {"", -1}};
  for (const auto& [name, id] : names) EXPECT_EQ(digestByName(QString::fromLatin1(name)), id) << name;
  // Shown as the checksum panel spells them.
  const std::pair<int, const char*> shown[] = {{haSHA3_256, "SHA3-256"}, {haSHA256, "SHA-256"},
                                               {haSHA1, "SHA-1"},        {haSHA512, "SHA-512"},
                                               {haMD5, "MD5"},           {haRIPEMD160, "RIPEMD-160"}};
  for (const auto& [id, name] : shown) EXPECT_EQ(listedDigestName(id), QString::fromLatin1(name)) << name;
}

}  // namespace
}  // namespace halvane
