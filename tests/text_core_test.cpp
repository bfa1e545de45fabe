// The Text tab's work without a window: the checks and their order, the pane
// text's CR LF rule, round trips of every kind of text through all ten
// algorithms, the failures in the tab's words, pasted cipher text, the
// engine calls in their fixed order on the shared component, and the same
// work on streams of any length (halvane-cli) at every boundary.
#include "support/qt_print.h"
#include "support/test_data.h"
#include "support/value_limit.h"
#include "text/text_crypt.h"
#include "text/text_stream.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace halvane;

const QString kPassword = QStringLiteral("pässwörd");

TEST(TextChecks, OrderAndMessages) {
  struct Case {
    TextDirection direction;
    const char* source;
    const char* password;
    const char* confirm;
    const char* problem;
  };
  const Case cases[] = {
      {TextDirection::Encrypt, "", "", "", "Please enter a text to encrypt!"},  // the text before the password
      {TextDirection::Encrypt, " \r\n\t ", "pw", "pw", "Please enter a text to encrypt!"},
      {TextDirection::Encrypt, "text", " \t", "", "Please enter a password!"},
      {TextDirection::Encrypt, "text", "pw", "other", "Password and confirm password does not match."},
      {TextDirection::Encrypt, "text", "pw ", " pw", "Password and confirm password does not match."},  // used as typed
      {TextDirection::Encrypt, "text", "pw ", "pw ", ""},
      {TextDirection::Encrypt, "text", "pw", "PW", "Password and confirm password does not match."},
      {TextDirection::Decrypt, "", "", "", "Please enter a text to decrypt!"},
      {TextDirection::Decrypt, "ABCD", "", "", "Please enter a password!"},
      {TextDirection::Decrypt, "ABCD", "pw", "anything", ""},  // no confirmation when decrypting
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.source) + " / " + c.password + " / " + c.confirm);
    EXPECT_EQ(textProblem(c.direction, QString::fromUtf8(c.source), QString::fromUtf8(c.password),
                          QString::fromUtf8(c.confirm)),
              QString::fromUtf8(c.problem));
  }
}

TEST(TextLines, PaneTextIsJoinedWithCrLf) {
  EXPECT_EQ(paneToText(QStringLiteral("a\nb")), QStringLiteral("a\r\nb"));
  EXPECT_EQ(paneToText(QStringLiteral("a\r\nb\rc")), QStringLiteral("a\r\nb\r\nc"));
  EXPECT_EQ(paneToText(QStringLiteral("a") + QChar(0x2029) + QStringLiteral("b")), QStringLiteral("a\r\nb"));
  EXPECT_EQ(paneToText(QStringLiteral("\n\nx\n")), QStringLiteral("\r\n\r\nx\r\n"));
  EXPECT_EQ(textToPane(QStringLiteral("a\r\n\r\nb")), QStringLiteral("a\n\nb"));
  EXPECT_EQ(textToPane(paneToText(QStringLiteral("one\ntwo"))), QStringLiteral("one\ntwo"));
}

// Every kind of text comes back as it went in, through every algorithm, and
// the cipher text is upper-case hexadecimal only.
TEST(TextRoundTrip, EveryTextThroughEveryAlgorithm) {
  const QString texts[] = {
      QStringLiteral("Halvane"),
      QStringLiteral("Crème brûlée, Ærøskøbing, Straße"),
      QStringLiteral("漢字とかな、한국어"),
      QStringLiteral("emoji 😀🔐 and a zero-width joiner 👩\u200D💻"),
      QStringLiteral("   leading and trailing blanks   "),
      QStringLiteral("line one\r\nline two\r\n\r\nafter an empty line\r\n"),
  };
  ThvCipher cipher;
  for (int algorithm = 0; algorithm < kAlgorithmCount; ++algorithm) {
    for (const QString& text : texts) {
      SCOPED_TRACE(std::string(AlgorithmName(algorithm)) + ": " + text.toStdString());
      const TextOutcome encrypted = runText(cipher, TextDirection::Encrypt, algorithm, text, kPassword);
      ASSERT_TRUE(encrypted.error.isEmpty()) << encrypted.error.toStdString();
      for (QChar c : encrypted.output) ASSERT_TRUE((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'));
      const TextOutcome decrypted = runText(cipher, TextDirection::Decrypt, algorithm, encrypted.output, kPassword);
      ASSERT_TRUE(decrypted.error.isEmpty()) << decrypted.error.toStdString();
      EXPECT_EQ(decrypted.output, text);
    }
  }
}

// The failures in the tab's words; a failed run gives no output.
TEST(TextFailures, InTheTabsWords) {
  ThvCipher cipher;
  const QString hex = runText(cipher, TextDirection::Encrypt, 0, QStringLiteral("secret text"), kPassword).output;
  struct Case {
    const char* what;
    int algorithm;
    QString input;
    QString password;
    const char* error;
  };
  const Case cases[] = {
      {"another password", 0, hex, QStringLiteral("not the password"), "Wrong password."},
      {"not hexadecimal", 0, hex + QStringLiteral("G"), kPassword, "Unsupported algorithm."},
      {"an odd digit", 0, hex + QStringLiteral("A"), kPassword, "Unsupported algorithm."},
      {"64-bit blocks read as AES", 0,
       runText(cipher, TextDirection::Encrypt, 1, QStringLiteral("x"), kPassword).output, kPassword,
       "Unsupported algorithm."},
      {"an algorithm out of range", 12, hex, kPassword, "Unable to decrypt text."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TextOutcome out = runText(cipher, TextDirection::Decrypt, c.algorithm, c.input, c.password);
    EXPECT_EQ(out.error, QString::fromUtf8(c.error));
    EXPECT_TRUE(out.output.isEmpty());
  }
  EXPECT_EQ(runText(cipher, TextDirection::Encrypt, 12, QStringLiteral("x"), kPassword).error,
            QStringLiteral("Unable to encrypt text."));
}

// The tab's operation in pieces (what the window runs) gives what the whole
// operation gives: the same cipher text, plain text and failures, a lone
// surrogate and plain bytes that are not UTF-8 included.
TEST(TextPieces, SameAsTheWholeOperation) {
  ThvCipher cipher;
  const std::atomic<bool> go{false};
  const QString hex = runText(cipher, TextDirection::Encrypt, 0, QStringLiteral("secret text"), kPassword).output;
  const std::string notUtf8 = "\xC3(\xE2\x82 \xF0\x9F\x98 \xFF end";
  const QString notUtf8Hex =
      QString::fromStdString(runTextBytes(cipher, TextDirection::Encrypt, 0, notUtf8, kPassword).output);
  struct Case {
    const char* what;
    TextDirection direction;
    int algorithm;
    QString input;
    QString password;
  };
  const Case cases[] = {
      {"lines and blanks", TextDirection::Encrypt, 0, QStringLiteral("  one\r\ntwo 漢字 😀  "), kPassword},
      {"Blowfish", TextDirection::Encrypt, 1, QStringLiteral("x"), kPassword},
      {"RC4", TextDirection::Encrypt, 6, QString(700000, u'r'), kPassword},
      {"a lone surrogate", TextDirection::Encrypt, 0, QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"),
       kPassword},
      {"more than a piece", TextDirection::Encrypt, 0, QString(600000, u'p') + QStringLiteral("\r\nq"), kPassword},
      {"decrypt", TextDirection::Decrypt, 0, hex, kPassword},
      {"plain bytes that are not UTF-8", TextDirection::Decrypt, 0, notUtf8Hex, kPassword},
      {"another password", TextDirection::Decrypt, 0, hex, QStringLiteral("not the password")},
      {"not hexadecimal", TextDirection::Decrypt, 0, hex + QStringLiteral("G"), kPassword},
      {"an odd digit", TextDirection::Decrypt, 0, hex + QStringLiteral("A"), kPassword},
      {"an algorithm out of range", TextDirection::Decrypt, 12, hex, kPassword},
      {"encrypting with one out of range", TextDirection::Encrypt, 12, QStringLiteral("x"), kPassword},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TextOutcome whole = runText(cipher, c.direction, c.algorithm, c.input, c.password);
    const TextPiecesOutcome pieces =
        runTextInPieces(FileFormat::Classic, 10, cipher, c.direction, c.algorithm, c.input, c.password, {}, go);
    EXPECT_FALSE(pieces.cancelled);
    EXPECT_EQ(pieces.error, whole.error);
    EXPECT_TRUE(pieces.output == whole.output);
  }
}

// A stop asked for while the input is read ends the operation at the next
// piece: cancelled, no output, no failure; the next operation is whole.
TEST(TextPieces, AStopEndsTheOperationAtTheNextPiece) {
  ThvCipher cipher;
  const QString text(4 << 20, u's');
  for (FileFormat format : {FileFormat::Classic, FileFormat::Age}) {
    std::atomic<bool> stop{false};
    std::vector<int> percents;
    const TextPiecesOutcome out = runTextInPieces(
        format, 10, cipher, TextDirection::Encrypt, 0, text, kPassword,
        [&](int percent) {
          percents.push_back(percent);
          stop = true;
        },
        stop);
    EXPECT_TRUE(out.cancelled);
    EXPECT_TRUE(out.error.isEmpty());
    EXPECT_TRUE(out.output.isEmpty());
    ASSERT_FALSE(percents.empty());
    EXPECT_LT(percents.back(), 100);
  }
  const std::atomic<bool> go{false};
  const TextPiecesOutcome again =
      runTextInPieces(FileFormat::Classic, 10, cipher, TextDirection::Encrypt, 0, text, kPassword, {}, go);
  EXPECT_EQ(again.output, runText(cipher, TextDirection::Encrypt, 0, text, kPassword).output);
}

// A text whose cipher text the engine cannot hand back whole fails in the
// tab's words and leaves nothing, instead of coming back cut short; the text
// just below the limit goes through.
TEST(TextFailures, ATextBeyondTheEnginesLimitIsRefusedNotCut) {
  const test::LowerValueLimit limit(1000);  // hexadecimal digits: 496 bytes of AES cipher text at the most
  ThvCipher cipher;
  EXPECT_EQ(runText(cipher, TextDirection::Encrypt, 0, QString(495, u'x'), kPassword).output.size(), 992);
  const TextOutcome refused = runText(cipher, TextDirection::Encrypt, 0, QString(496, u'x'), kPassword);
  EXPECT_EQ(refused.error, QStringLiteral("Unable to encrypt text."));
  EXPECT_TRUE(refused.output.isEmpty());
}

// Pasted cipher text usually ends with a line break, or is wrapped, or has
// blanks around it: it decrypts all the same.
TEST(TextPaste, LineBreaksAndBlanksInCipherTextAreSkipped) {
  ThvCipher cipher;
  const QString plain = QStringLiteral("A text long enough to be wrapped over several lines of sixty-four.");
  const QString hex = runText(cipher, TextDirection::Encrypt, 0, plain, kPassword).output;
  QString wrapped;
  for (qsizetype i = 0; i < hex.size(); i += 64) wrapped += hex.mid(i, 64) + QStringLiteral("\r\n");
  for (const QString& pasted :
       {hex + QStringLiteral("\r\n"), wrapped, QStringLiteral("  \t") + hex + QStringLiteral("  \n"), hex.toLower()}) {
    SCOPED_TRACE(pasted.toStdString());
    const TextOutcome out = runText(cipher, TextDirection::Decrypt, 0, pasted, kPassword);
    EXPECT_TRUE(out.error.isEmpty()) << out.error.toStdString();
    EXPECT_EQ(out.output, plain);
  }
}

// The byte form (halvane-cli) gives the window's cipher text for the same
// text, and takes any bytes.
TEST(TextBytes, SameCipherTextAsTheWindow) {
  ThvCipher cipher;
  const QString text = QStringLiteral("héllo\r\nwörld");
  const QByteArray utf8 = text.toUtf8();
  const TextBytesOutcome bytes =
      runTextBytes(cipher, TextDirection::Encrypt, 0,
                   std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), kPassword);
  ASSERT_TRUE(bytes.error.isEmpty());
  EXPECT_EQ(QString::fromStdString(bytes.output), runText(cipher, TextDirection::Encrypt, 0, text, kPassword).output);
  const std::string binary("\x00\xff\xfe\x80 bytes", 10);
  const std::string hex = runTextBytes(cipher, TextDirection::Encrypt, 3, binary, kPassword).output;
  EXPECT_EQ(runTextBytes(cipher, TextDirection::Decrypt, 3, hex, kPassword).output, binary);
}

// --- the engine calls, in their order ----------------------------------

// An entry-point table over the real module that records what a component
// asks of its engine: property sets by index, methods by id.
std::vector<std::string> g_calls;
EngineEntryPoints g_real;

EngineEntryPoints recordingTable() {
  g_real = ThvCipher::Module();
  EngineEntryPoints t = g_real;
  t.Set = [](void* h, int index, int sub, const void* value, int length) {
    g_calls.push_back("set " + std::to_string(index % HALVANE_UTF16));
    return g_real.Set(h, index, sub, value, length);
  };
  t.Do = [](void* h, int id, int count, void** args, int* lengths) {
    g_calls.push_back("do " + std::to_string(id % HALVANE_UTF16));
    return g_real.Do(h, id, count, args, lengths);
  };
  return t;
}

TEST(TextEngine, CallsInTheirOrderAndTheCodePageStays) {
  ThvCipher cipher(recordingTable());
  g_calls.clear();
  ASSERT_TRUE(runText(cipher, TextDirection::Encrypt, 0x0102, QStringLiteral("x"), kPassword).error.isEmpty());
  const std::vector<std::string> expected = {"set " + std::to_string(HALVANE_CIPHER_ALGORITHM),
                                             "set " + std::to_string(HALVANE_CIPHER_INPUTFILE),
                                             "set " + std::to_string(HALVANE_CIPHER_OUTPUTFILE),
                                             "set " + std::to_string(HALVANE_CIPHER_USEHEX),
                                             "do 2" /* Config */,
                                             "set " + std::to_string(HALVANE_CIPHER_INPUTMESSAGE),
                                             "set " + std::to_string(HALVANE_CIPHER_KEYPASSWORD),
                                             "do 5" /* Encrypt */};
  EXPECT_EQ(g_calls, expected);
  // The low byte of the algorithm went to the engine, and UTF-8 stays for
  // whatever uses the component next (the batch).
  EXPECT_EQ(cipher.Algorithm(), caCAST);
  EXPECT_EQ(cipher.Config(u"CodePage"), u"65001");
}

// A batch after a text operation derives the same key from a non-ASCII
// password as before it.
TEST(TextEngine, ABatchAfterwardsKeepsItsKey) {
  ThvCipher cipher;
  auto batchLike = [&] {
    cipher.SetAlgorithm(caAES);
    cipher.SetUseHex(false);
    cipher.SetInputMessageB("file content");
    cipher.SetKeyPassword(kPassword.toStdU16String());
    cipher.Encrypt();
    return cipher.OutputMessageB();
  };
  const std::string before = batchLike();
  ASSERT_TRUE(runText(cipher, TextDirection::Encrypt, 0, QStringLiteral("x"), kPassword).error.isEmpty());
  EXPECT_EQ(batchLike(), before);
}

}  // namespace

namespace halvane {
// Age texts: armored both ways (CR LF line ends read too), bytes through the
// command line's form, the failures in the tab's words, and a classic cipher
// text still decrypting with age chosen.
TEST(TextAge, ArmorRoundTripAndFailures) {
  ThvCipher cipher;
  const QString text = QStringLiteral("line one\r\nline two \u6f22");
  const TextOutcome sealed =
      runTextIn(FileFormat::Age, 10, cipher, TextDirection::Encrypt, 0, text, QStringLiteral("pw"));
  ASSERT_TRUE(sealed.error.isEmpty());
  ASSERT_TRUE(sealed.output.startsWith(QStringLiteral("-----BEGIN AGE ENCRYPTED FILE-----")));
  for (const QString& form :
       {sealed.output, QString(sealed.output).replace(QStringLiteral("\n"), QStringLiteral("\r\n"))}) {
    const TextOutcome opened =
        runTextIn(FileFormat::Classic, 10, cipher, TextDirection::Decrypt, 0, form, QStringLiteral("pw"));
    EXPECT_TRUE(opened.error.isEmpty()) << opened.error.toStdString();
    EXPECT_EQ(opened.output, text);
  }
  EXPECT_EQ(
      runTextIn(FileFormat::Age, 10, cipher, TextDirection::Decrypt, 0, sealed.output, QStringLiteral("px")).error,
      QStringLiteral("Wrong password."));
  QString cut = sealed.output;
  cut.remove(cut.indexOf(QStringLiteral("-----END")), 8);
  EXPECT_EQ(runTextIn(FileFormat::Age, 10, cipher, TextDirection::Decrypt, 0, cut, QStringLiteral("pw")).error,
            QStringLiteral("Unsupported algorithm."));

  const TextBytesOutcome bytes = runTextBytesIn(FileFormat::Age, 10, cipher, TextDirection::Encrypt, 0,
                                                std::string_view("\x00\x01 binary", 9), QStringLiteral("pw"));
  ASSERT_TRUE(bytes.error.isEmpty());
  const TextBytesOutcome back =
      runTextBytesIn(FileFormat::Classic, 10, cipher, TextDirection::Decrypt, 0, bytes.output, QStringLiteral("pw"));
  EXPECT_EQ(back.output, std::string("\x00\x01 binary", 9));

  const TextOutcome classic =
      runTextIn(FileFormat::Classic, 10, cipher, TextDirection::Encrypt, 0, text, QStringLiteral("pw"));
  EXPECT_EQ(
      runTextIn(FileFormat::Age, 10, cipher, TextDirection::Decrypt, 0, classic.output, QStringLiteral("pw")).output,
      text);
}
}  // namespace halvane

// --- streams (halvane-cli) ------------------------------------------------

namespace halvane {
namespace {

using test::FastRandom;

// A source that hands its bytes out in pieces of 1 to `largest` bytes, as a
// pipe does; with `failAt`, reading fails once that many bytes are out.
class PieceSource final : public ByteSource {
 public:
  PieceSource(std::string_view data, size_t largest, uint64_t seed, size_t failAt = std::string::npos)
      : data_(data), largest_(largest), random_(seed), failAt_(failAt) {}
  size_t read(char* out, size_t size) override {
    if (at_ >= failAt_) throw StreamError("cannot read the test input: Input/output error");
    size_t n = std::min({size, data_.size() - at_, 1 + static_cast<size_t>(random_.below(largest_))});
    n = std::min(n, failAt_ - at_);
    std::memcpy(out, data_.data() + at_, n);
    at_ += n;
    return n;
  }

 private:
  std::string_view data_;
  size_t largest_;
  FastRandom random_;
  size_t failAt_;
  size_t at_ = 0;
};

// Collects what is written; with `failAt`, writing fails beyond that many bytes.
class StringSink final : public ByteSink {
 public:
  explicit StringSink(size_t failAt = std::string::npos) : failAt_(failAt) {}
  void write(const char* data, size_t size) override {
    if (out.size() + size > failAt_) throw StreamError("cannot write the test output: No space left on device");
    out.append(data, size);
  }
  using ByteSink::write;
  std::string out;

 private:
  size_t failAt_;
};

constexpr size_t kMiB = size_t{1} << 20;

struct Streamed {
  QString error;
  std::string output;
};

// One operation on a stream, its input read in pieces of up to `piece` bytes.
Streamed streamed(FileFormat format, TextDirection direction, int algorithm, std::string_view input,
                  size_t piece = 65536, uint64_t seed = 1) {
  ThvCipher cipher;
  PieceSource source(input, piece, seed);
  TextInput in(source);
  in.findText();
  StringSink sink;
  Streamed result;
  result.error = runTextStream(format, 1, cipher, direction, algorithm, in, sink, kPassword);
  result.output = std::move(sink.out);
  return result;
}

// The same operation on the whole text in memory, the tab's way.
TextBytesOutcome whole(FileFormat format, TextDirection direction, int algorithm, std::string_view input) {
  ThvCipher cipher;
  return runTextBytesIn(format, 1, cipher, direction, algorithm, input, kPassword);
}

// Hexadecimal text wrapped at 64 columns with CR LF, and shifted by one blank
// so that digit pairs straddle every piece boundary.
std::string wrapped(std::string_view hex) {
  std::string out = " ";
  for (size_t at = 0; at < hex.size(); at += 64) out.append(hex.substr(at, 64)).append("\r\n");
  return out;
}

// At each boundary of the streaming and one past it (the engine's block, the
// 256 bytes that decide the format, the age module's 64 KiB chunks and the
// pipes' 64 KiB, the engine's 256 KiB chunk, the 1 MiB pieces of the stream
// and of its hexadecimal text, the 8 MiB of output held back), the stream
// gives the tab's cipher text and decrypts it back from any shape; age texts
// come back too.
TEST(TextStream, SameCipherTextAsTheTabAtEveryBoundary) {
  const size_t sizes[] = {
      1,      15,     16,     17,     255,    256,      257,  65535,    65536,         65537,         262143,
      262144, 262145, 524271, 524272, 524288, kMiB - 1, kMiB, kMiB + 1, 4 * kMiB - 17, 4 * kMiB - 16, 4 * kMiB};
  int algorithm = 0;
  for (size_t size : sizes) {
    SCOPED_TRACE(std::to_string(size) + " bytes, " + std::string(AlgorithmName(algorithm)));
    const std::string plain = test::fastRandomBytes(size, size);
    const TextBytesOutcome tab = whole(FileFormat::Classic, TextDirection::Encrypt, algorithm, plain);
    ASSERT_TRUE(tab.error.isEmpty());
    const Streamed sealed = streamed(FileFormat::Classic, TextDirection::Encrypt, algorithm, plain);
    ASSERT_TRUE(sealed.error.isEmpty()) << sealed.error.toStdString();
    ASSERT_TRUE(sealed.output == tab.output) << "the cipher texts differ";
    for (const std::string& text : {sealed.output, wrapped(sealed.output)}) {
      const Streamed opened = streamed(FileFormat::Classic, TextDirection::Decrypt, algorithm, text, kMiB + 7, size);
      ASSERT_TRUE(opened.error.isEmpty()) << opened.error.toStdString();
      ASSERT_TRUE(opened.output == plain) << "the text did not come back";
    }
    // age through the pipes to and from its thread: the stream's armor, and
    // the tab's, decrypt.
    const Streamed armored = streamed(FileFormat::Age, TextDirection::Encrypt, algorithm, plain);
    ASSERT_TRUE(armored.error.isEmpty()) << armored.error.toStdString();
    for (const std::string& text : {armored.output, whole(FileFormat::Age, TextDirection::Encrypt, 0, plain).output}) {
      const Streamed opened = streamed(FileFormat::Classic, TextDirection::Decrypt, 0, text, kMiB + 7, size);
      ASSERT_TRUE(opened.error.isEmpty()) << opened.error.toStdString();
      ASSERT_TRUE(opened.output == plain) << "the age text did not come back";
    }
    algorithm = (algorithm + 1) % kAlgorithmCount;
  }
}

// Any text, of a random size up to 8 MiB, in either format, through any
// algorithm, read in pieces of random size, comes back; a classic one as the
// tab encrypts it.
TEST(TextStream, RoundTripsOverRandomSizes) {
  const uint64_t seed = test::testSeed();
  SCOPED_TRACE(test::seedNote(seed));
  FastRandom random(seed);
  for (int round = 0; round < 16; ++round) {
    const size_t size = 1 + static_cast<size_t>(random.below(uint64_t{1} << random.below(24)));
    const int algorithm = static_cast<int>(random.below(kAlgorithmCount));
    const FileFormat format = random.below(2) ? FileFormat::Age : FileFormat::Classic;
    const size_t piece = 1 + static_cast<size_t>(random.below(2 * kMiB));
    SCOPED_TRACE(std::to_string(size) + " bytes, " +
                 (format == FileFormat::Age ? "age" : AlgorithmName(algorithm).data()) + ", pieces of up to " +
                 std::to_string(piece));
    const std::string plain = test::fastRandomBytes(size, random.next());
    const Streamed sealed = streamed(format, TextDirection::Encrypt, algorithm, plain, piece, random.next());
    ASSERT_TRUE(sealed.error.isEmpty()) << sealed.error.toStdString();
    if (format == FileFormat::Classic) {
      ASSERT_TRUE(sealed.output == whole(format, TextDirection::Encrypt, algorithm, plain).output);
    }
    const Streamed opened =
        streamed(FileFormat::Classic, TextDirection::Decrypt, algorithm, sealed.output, piece, random.next());
    ASSERT_TRUE(opened.error.isEmpty()) << opened.error.toStdString();
    ASSERT_TRUE(opened.output == plain) << "the text did not come back";
  }
}

// The blanks before a text are kept (as runs, or past the runs allowed in a
// temporary file) and given back with the text; a text of blanks only is
// found blank; the head that decides the format is the text's first bytes.
TEST(TextStream, BlanksBeforeTheTextAreKeptAndGivenBack) {
  FastRandom random(7);
  std::string mixed(3 * kMiB, '\0');
  for (char& c : mixed) c = static_cast<char>(random.below(0x21));
  const std::string text = mixed + "x" + test::fastRandomBytes(300, 3);
  struct Case {
    const char* what;
    std::string input;
    size_t maxRuns;
    bool found;
    bool spilled;
  };
  const Case cases[] = {
      {"nothing", "", TextInput::kMaxRuns, false, false},
      {"mixed blanks only", mixed, TextInput::kMaxRuns, false, true},
      {"mixed blanks, then the text", text, TextInput::kMaxRuns, true, true},
      {"the same, blanks on file after four runs", text, 4, true, true},
      {"16 MiB of zero bytes, then the text", std::string(16 * kMiB, '\0') + "x", TextInput::kMaxRuns, true, false},
      {"the text at once", "x" + mixed, TextInput::kMaxRuns, true, false},
      {"a few blanks, then an armor", " \r\n-----BEGIN AGE", TextInput::kMaxRuns, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PieceSource source(c.input, 3 * kMiB / 2, 11);
    TextInput in(source, c.maxRuns);
    EXPECT_EQ(in.findText(), c.found);
    EXPECT_EQ(in.spilled(), c.spilled);
    EXPECT_EQ(in.head(), std::string_view(c.input).substr(0, kFormatHeadBytes));
    std::string back;
    char buffer[70000];
    for (size_t n; (n = in.read(buffer, 1 + random.below(sizeof buffer))) > 0;) back.append(buffer, n);
    EXPECT_TRUE(back == c.input) << "given back: " << back.size() << " of " << c.input.size() << " bytes";
  }
  // What the blanks are part of is encrypted with them.
  EXPECT_TRUE(streamed(FileFormat::Classic, TextDirection::Encrypt, 0, text).output ==
              whole(FileFormat::Classic, TextDirection::Encrypt, 0, text).output);
}

// The stream's verdict on texts that cannot be decrypted, or hold no cipher
// text, is the tab's, and a failure writes nothing.
TEST(TextStream, FailuresAsTheTabGivesThemWithNothingWritten) {
  const std::string plain = "secret text";
  const std::string hex = whole(FileFormat::Classic, TextDirection::Encrypt, 0, plain).output;
  const std::string armor = whole(FileFormat::Age, TextDirection::Encrypt, 0, plain).output;
  std::string changed = armor;
  changed[armor.find('\n') + 3] ^= 1;
  struct Case {
    const char* what;
    int algorithm;
    std::string input;
    const char* error;
  };
  const Case cases[] = {
      {"64-bit blocks read as AES", 0, whole(FileFormat::Classic, TextDirection::Encrypt, 1, "x").output,
       "Unsupported algorithm."},
      {"a letter that is no digit", 0, hex.substr(0, 10) + "G" + hex.substr(10), "Unsupported algorithm."},
      {"an odd digit", 0, hex + "A", "Unsupported algorithm."},
      {"blanks only", 0, " \r\n", "Unsupported algorithm."},
      {"blanks only, RC4", 6, " \r\n", ""},
      {"nothing", 0, "", "Unable to decrypt text."},
      {"a changed armor", 0, changed, "Unsupported algorithm."},
      {"an armor cut short", 0, armor.substr(0, armor.size() - 40), "Unsupported algorithm."},
      {"an algorithm out of range", 12, hex, "Unable to decrypt text."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TextBytesOutcome tab = whole(FileFormat::Classic, TextDirection::Decrypt, c.algorithm, c.input);
    const Streamed stream = streamed(FileFormat::Classic, TextDirection::Decrypt, c.algorithm, c.input);
    EXPECT_EQ(tab.error, QString::fromUtf8(c.error));
    EXPECT_EQ(stream.error, QString::fromUtf8(c.error));
    EXPECT_TRUE(stream.output.empty());
  }
  // Another password: "Wrong password." for both formats.
  for (const std::string& sealed : {hex, armor}) {
    ThvCipher cipher;
    PieceSource source(sealed, 100, 1);
    TextInput in(source);
    in.findText();
    StringSink sink;
    EXPECT_EQ(
        runTextStream(FileFormat::Classic, 1, cipher, TextDirection::Decrypt, 0, in, sink, QStringLiteral("other")),
        QStringLiteral("Wrong password."));
    EXPECT_TRUE(sink.out.empty());
  }
}

// A read or write that fails is reported in its own words, in both formats
// and directions; nothing is written while the output is held back, and
// beyond that what was written is the start of the right output.
TEST(TextStream, ReadAndWriteFailures) {
  const std::string plain = test::fastRandomBytes(10 * kMiB, 5);
  const std::string hex = whole(FileFormat::Classic, TextDirection::Encrypt, 0, plain).output;
  const std::string armor = whole(FileFormat::Age, TextDirection::Encrypt, 0, plain).output;
  struct Case {
    const char* what;
    FileFormat format;
    TextDirection direction;
    const std::string& input;
  };
  const Case cases[] = {
      {"classic, encrypting", FileFormat::Classic, TextDirection::Encrypt, plain},
      {"classic, decrypting", FileFormat::Classic, TextDirection::Decrypt, hex},
      {"age, encrypting", FileFormat::Age, TextDirection::Encrypt, plain},
      {"age, decrypting", FileFormat::Classic, TextDirection::Decrypt, armor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (size_t failAt : {size_t{1000}, c.input.size() - 1000}) {
      SCOPED_TRACE("reading fails after " + std::to_string(failAt) + " bytes");
      ThvCipher cipher;
      PieceSource source(c.input, 65536, 3, failAt);
      TextInput in(source);
      StringSink sink;
      ASSERT_TRUE(in.findText());
      EXPECT_EQ(runTextStream(c.format, 1, cipher, c.direction, 0, in, sink, kPassword),
                QStringLiteral("cannot read the test input: Input/output error"));
      if (failAt == 1000) {
        EXPECT_TRUE(sink.out.empty());
      }
      if (c.format == FileFormat::Classic && c.direction == TextDirection::Encrypt) {
        EXPECT_TRUE(std::string_view(hex).starts_with(sink.out)) << "not the start of the cipher text";
      }
    }
    for (size_t failAt : {size_t{0}, size_t{9 * kMiB}}) {
      SCOPED_TRACE("writing fails beyond " + std::to_string(failAt) + " bytes");
      ThvCipher cipher;
      PieceSource source(c.input, 65536, 3);
      TextInput in(source);
      StringSink sink(failAt);
      ASSERT_TRUE(in.findText());
      EXPECT_EQ(runTextStream(c.format, 1, cipher, c.direction, 0, in, sink, kPassword),
                QStringLiteral("cannot write the test output: No space left on device"));
    }
  }
}

TEST(TextStream, HeldBackOutput) {
  StringSink out;
  {
    HeldBackSink held(out, 10);
    held.write("0123");
    held.write("456789");
    EXPECT_EQ(out.out, "");  // up to the hold
    held.release();
    EXPECT_EQ(out.out, "0123456789");
  }
  out.out.clear();
  {
    HeldBackSink held(out, 10);
    held.write("0123");
    held.discard();
    held.release();
    EXPECT_EQ(out.out, "");  // a failure writes nothing
    held.write("0123456789");
    held.write("A");
    EXPECT_EQ(out.out, "0123456789A");  // past the hold everything flows
  }
}

// Binary age text that holds the bytes CR LF decrypts: line ends are read as
// such only inside the armor. (Each try makes a new file key, so one of a few
// holds CR LF somewhere in 256 KiB.)
TEST(TextStream, BinaryAgeTextWithCrLfDecrypts) {
  const std::string plain = test::fastRandomBytes(256 * 1024, 9);
  std::string binary;
  for (int tries = 0; tries < 50 && binary.find("\r\n") == std::string::npos; ++tries)
    ASSERT_TRUE(age::encryptBytes(plain, binary, "pässwörd", 1, false).ok());
  ASSERT_NE(binary.find("\r\n"), std::string::npos) << "no cipher text with CR LF was made";
  const TextBytesOutcome tab = whole(FileFormat::Classic, TextDirection::Decrypt, 0, binary);
  EXPECT_TRUE(tab.error.isEmpty()) << tab.error.toStdString();
  EXPECT_TRUE(tab.output == plain);
  const Streamed stream = streamed(FileFormat::Classic, TextDirection::Decrypt, 0, binary);
  EXPECT_TRUE(stream.error.isEmpty()) << stream.error.toStdString();
  EXPECT_TRUE(stream.output == plain);
  // The armor with CR LF line ends, as the window joins its lines.
  std::string armor = whole(FileFormat::Age, TextDirection::Encrypt, 0, plain).output;
  for (size_t at = armor.find('\n'); at != std::string::npos; at = armor.find('\n', at + 2)) armor.insert(at, 1, '\r');
  const Streamed crlf = streamed(FileFormat::Classic, TextDirection::Decrypt, 0, armor);
  EXPECT_TRUE(crlf.error.isEmpty()) << crlf.error.toStdString();
  EXPECT_TRUE(crlf.output == plain);
}

}  // namespace
}  // namespace halvane
