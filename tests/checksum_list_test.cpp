// Checksum files without windows: one table of lists in every form this
// program reads (its own export with each option, GNU lines, BSD tags), each
// checked against real files, with the verdict expected for every listed file
// and the count of improperly formatted lines.
#include "checksum_list.h"
#include "checksum_verify.h"
#include "export_writer.h"
#include "hvhash.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace halvane {
namespace {

// A checksum as another library computes it, in upper or lower case.
QByteArray hexOf(const char* digest, const QByteArray& data, bool upper = false) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(data.constData(), static_cast<size_t>(data.size()), md, &length, EVP_get_digestbyname(digest), nullptr);
  const QByteArray hex = QByteArray(reinterpret_cast<const char*>(md), length).toHex();
  return upper ? hex.toUpper() : hex;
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
    QFile f(QFile::decodeName(root_ + name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
  }
  QByteArray content(const QByteArray& name) {
    QFile f(QFile::decodeName(root_ + name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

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
}

TEST_F(ChecksumFiles, BsdTags) {
  expect("CHECKSUMS",
         "SHA256 (a.txt) = " + hexOf("SHA256", "abc") + "\n"            // sha256sum --tag
         "SHA2-256(a.txt)= " + hexOf("SHA256", "abc", true) + "\n"      // openssl dgst
         "MD5 (sp ace.txt) = " + hexOf("MD5", "space") + "\n"
         "SHA3-512 (a.txt) = " + hexOf("SHA3-512", "abc") + "\n"
         "RIPEMD160 (a.txt) = " + hexOf("RIPEMD160", "abc") + "\n"
         "SHA384 (a (1).txt) = " + hexOf("SHA384", "abc") + "\n"         // parentheses in the name
         "SHA224 (changed.txt) = " + hexOf("SHA224", "old") + "\n"
         "SHA256 (a.txt) = " + hexOf("SHA512", "abc") + "\n",            // wrong length for the tag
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
// read back, every file OK; a changed file then fails alone.
TEST_F(ChecksumFiles, OwnExportInEveryForm) {
  const std::vector<QByteArray> paths{root_ + "a.txt", root_ + "b.bin", root_ + "sp ace.txt"};
  for (bool name : {false, true}) {
    for (bool path : {false, true}) {
      for (bool hashName : {false, true}) {
        if (!name && !path) continue;
        ExportOptions o;
        o.name = name;
        o.path = path;
        o.hashName = hashName;
        o.digests = {true, false, true, false, true};
        const QByteArray text = buildExportText(paths, o).text;
        const QString first = path ? QFile::decodeName(root_) : QString();
        expect("export.txt", text,
               {{first + QStringLiteral("a.txt"), FileVerdict::OK},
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

TEST(ChecksumNames, EveryToolsSpelling) {
  const std::pair<const char*, int> names[] = {
      {"sha256", haSHA256}, {"SHA2-256", haSHA256}, {"SHA-256", haSHA256}, {"md5", haMD5},
      {"SHA1", haSHA1},     {"sha3-384", haSHA3_384}, {"RIPEMD-160", haRIPEMD160}, {"sha257", -1}, {"", -1}};
  for (const auto& [name, id] : names) EXPECT_EQ(digestByName(QString::fromLatin1(name)), id) << name;
  EXPECT_EQ(listedDigestName(haSHA3_256), QStringLiteral("SHA3-256"));
}

}  // namespace
}  // namespace halvane
