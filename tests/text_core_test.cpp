// The Text tab's work without a window: the checks and their order, the pane
// text's CR LF rule, round trips of every kind of text through all ten
// algorithms, the failures in the tab's words, pasted cipher text, and the
// engine calls in their fixed order on the shared component.
#include "text_crypt.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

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
      {TextDirection::Encrypt, "text", "pw ", " pw", ""},  // compared trimmed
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
      {"64-bit blocks read as AES", 0, runText(cipher, TextDirection::Encrypt, 1, QStringLiteral("x"), kPassword).output,
       kPassword, "Unsupported algorithm."},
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

// Pasted cipher text usually ends with a line break, or is wrapped, or has
// blanks around it: it decrypts all the same.
TEST(TextPaste, LineBreaksAndBlanksInCipherTextAreSkipped) {
  ThvCipher cipher;
  const QString plain = QStringLiteral("A text long enough to be wrapped over several lines of sixty-four.");
  const QString hex = runText(cipher, TextDirection::Encrypt, 0, plain, kPassword).output;
  QString wrapped;
  for (qsizetype i = 0; i < hex.size(); i += 64) wrapped += hex.mid(i, 64) + QStringLiteral("\r\n");
  for (const QString& pasted : {hex + QStringLiteral("\r\n"), wrapped, QStringLiteral("  \t") + hex + QStringLiteral("  \n"),
                                hex.toLower()}) {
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
  const TextBytesOutcome bytes = runTextBytes(cipher, TextDirection::Encrypt, 0,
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
  const std::vector<std::string> expected = {
      "set " + std::to_string(HALVANE_CIPHER_ALGORITHM),   "set " + std::to_string(HALVANE_CIPHER_INPUTFILE),
      "set " + std::to_string(HALVANE_CIPHER_OUTPUTFILE),  "set " + std::to_string(HALVANE_CIPHER_USEHEX),
      "do 2" /* Config */,                                  "set " + std::to_string(HALVANE_CIPHER_INPUTMESSAGE),
      "set " + std::to_string(HALVANE_CIPHER_KEYPASSWORD), "do 5" /* Encrypt */};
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
  for (const QString& form : {sealed.output, QString(sealed.output).replace(QStringLiteral("\n"), QStringLiteral("\r\n"))}) {
    const TextOutcome opened =
        runTextIn(FileFormat::Classic, 10, cipher, TextDirection::Decrypt, 0, form, QStringLiteral("pw"));
    EXPECT_TRUE(opened.error.isEmpty()) << opened.error.toStdString();
    EXPECT_EQ(opened.output, text);
  }
  EXPECT_EQ(runTextIn(FileFormat::Age, 10, cipher, TextDirection::Decrypt, 0, sealed.output, QStringLiteral("px")).error,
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
  EXPECT_EQ(runTextIn(FileFormat::Age, 10, cipher, TextDirection::Decrypt, 0, classic.output, QStringLiteral("pw")).output,
            text);
}
}  // namespace halvane
