/*
 * Runs one encryption or decryption of a text, either on the shared ThvCipher engine or on the age
 * layer, and turns any failure into the tab's messages. runTextIn and runTextBytesIn call
 * isAgeText to choose: age work goes through ageText, and classic work goes through runText or
 * runTextBytes. The classic paths set the engine up with prepareTextEngine, hand it the input and
 * the password, run it inside guarded and read the output back. Every path clears the output when
 * there is an error, so a caller gets either a result or a message, never both.
 */
#include "text/text_crypt.h"

#include "age/age_format.h"

#include <QCoreApplication>

#include <exception>
#include <utility>

namespace halvane {

namespace {

// Keeps the Encrypt/Decrypt choice in one place for both classic paths.
void run(ThvCipher& cipher, TextDirection direction) {
  if (direction == TextDirection::Encrypt)
    cipher.Encrypt();
  else
    cipher.Decrypt();
}

// Calls `work`; any failure comes back in the tab's words.
template <typename Work>
QString guarded(TextDirection direction, Work&& work) {
  // Whatever `work` throws ends up as a message. An empty string is the only sign of success,
  // which is why the callers test error.isEmpty().
  try {
    work();
    return {};
  } catch (const std::exception& e) {
    // The exception is passed on so that textFailure can recognise the engine's coded messages in
    // what().
    return textFailure(&e, direction);
  } catch (...) {
    return textFailure(nullptr, direction);
  }
}

}  // namespace

// Called at the start of every classic operation, so each one begins from these four settings,
// whatever the engine did before.
void prepareTextEngine(ThvCipher& cipher, int algorithm) {
  setAlgorithmStrictly(cipher, algorithm);
  cipher.SetInputFile(u"");
  cipher.SetOutputFile(u"");
  cipher.SetUseHex(true);
  cipher.Config(u"CodePage=65001");
}

QString textProblem(TextDirection direction, const QString& source, const QString& password, const QString& confirm) {
  // Text made only of blanks or control characters counts as empty, so "  \t" gets "Please enter a
  // text to encrypt!".
  if (trimControls(source).isEmpty())
    return direction == TextDirection::Encrypt
               ? QCoreApplication::translate("TextCrypt", "Please enter a text to encrypt!")
               : QCoreApplication::translate("TextCrypt", "Please enter a text to decrypt!");
  if (trimControls(password).isEmpty()) return QCoreApplication::translate("TextCrypt", "Please enter a password!");
  // The password is used as typed, so its confirmation must be the same
  // characters, blanks at the ends included.
  if (direction == TextDirection::Encrypt && password != confirm)
    return QCoreApplication::translate("TextCrypt", "Password and confirm password does not match.");
  return {};
}

QString textFailure(const std::exception* e, TextDirection direction) {
  // With no exception, or with a what() that does not match exactly after trimControls, the
  // generic message for the direction is used.
  const QString message = e ? trimControls(QString::fromUtf8(e->what())) : QString();
  if (message == QLatin1String("2003:")) return QCoreApplication::translate("TextCrypt", "Unsupported algorithm.");
  if (message == QLatin1String("2004:")) return QCoreApplication::translate("TextCrypt", "Wrong password.");
  return direction == TextDirection::Encrypt ? QCoreApplication::translate("TextCrypt", "Unable to encrypt text.")
                                             : QCoreApplication::translate("TextCrypt", "Unable to decrypt text.");
}

QString ageTextFailure(age::Status status, TextDirection direction) {
  // A wrong passphrase gives the same message in both directions. When decrypting, every other
  // status except Failed is reported as an unsupported algorithm.
  if (status == age::Status::WrongPassphrase) return QCoreApplication::translate("TextCrypt", "Wrong password.");
  if (direction == TextDirection::Decrypt && status != age::Status::Failed)
    return QCoreApplication::translate("TextCrypt", "Unsupported algorithm.");
  return textFailure(nullptr, direction);
}

// The format chosen by the user decides only for encryption. For decryption, only the first
// kFormatHeadBytes bytes are sniffed, and substr accepts a shorter head.
bool isAgeText(FileFormat format, TextDirection direction, std::string_view head) {
  return direction == TextDirection::Encrypt ? format == FileFormat::Age
                                             : age::looksLikeAge(head.substr(0, kFormatHeadBytes));
}

namespace {

// One age text operation on bytes.
TextBytesOutcome ageText(TextDirection direction, int workFactor, std::string_view input, const QString& password) {
  TextBytesOutcome outcome;
  // age takes the passphrase as UTF-8 bytes. `pass` views `passphrase`, so it must not outlive it.
  const QByteArray passphrase = password.toUtf8();
  const std::string_view pass(passphrase.constData(), static_cast<size_t>(passphrase.size()));
  age::Outcome result;
  // The armor reader takes CR LF line ends as they are; binary age text is
  // never changed.
  if (direction == TextDirection::Encrypt)
    result = age::encryptBytes(input, outcome.output, pass, workFactor, true);
  else
    result = age::decryptBytes(input, outcome.output, pass);
  // On failure, anything age may have written is dropped.
  if (result.ok()) return outcome;
  outcome.output.clear();
  outcome.error = ageTextFailure(result.status, direction);
  return outcome;
}

}  // namespace

TextOutcome runTextIn(FileFormat format, int workFactor, ThvCipher& cipher, TextDirection direction, int algorithm,
                      const QString& input, const QString& password, const std::function<void(int)>& progress) {
  // The UTF-8 bytes serve both to sniff the format and as age's input; the classic path gets the
  // QString itself.
  const QByteArray bytes = input.toUtf8();
  const std::string_view view(bytes.constData(), static_cast<size_t>(bytes.size()));
  if (!isAgeText(format, direction, view)) return runText(cipher, direction, algorithm, input, password, progress);
  const TextBytesOutcome done = ageText(direction, workFactor, view, password);
  TextOutcome outcome;
  outcome.error = done.error;
  if (done.error.isEmpty())
    outcome.output = QString::fromUtf8(done.output.data(), static_cast<qsizetype>(done.output.size()));
  // age reports no intermediate progress, so a successful run jumps straight to 100.
  if (progress && done.error.isEmpty()) progress(100);
  return outcome;
}

TextBytesOutcome runTextBytesIn(FileFormat format, int workFactor, ThvCipher& cipher, TextDirection direction,
                                int algorithm, std::string_view input, const QString& password) {
  if (!isAgeText(format, direction, input)) return runTextBytes(cipher, direction, algorithm, input, password);
  return ageText(direction, workFactor, input, password);
}

TextOutcome runText(ThvCipher& cipher, TextDirection direction, int algorithm, const QString& input,
                    const QString& password, const std::function<void(int)>& progress) {
  TextOutcome outcome;
  // The engine's current handler stays in place unless a `progress` callback is given.
  TProgressEvent handler = cipher.OnProgress;
  if (progress) handler = [progress](ThvCore*, int64_t, int percent) { progress(percent); };
  const ScopedProgress scope(cipher, std::move(handler));
  outcome.error = guarded(direction, [&] {
    prepareTextEngine(cipher, algorithm);
    cipher.SetInputMessage(input.toStdU16String());
    cipher.SetKeyPassword(password.toStdU16String());
    run(cipher, direction);
    outcome.output = QString::fromStdU16String(cipher.OutputMessage());
  });
  // Output is cleared on failure so that no half-made text reaches the pane.
  if (!outcome.error.isEmpty()) outcome.output.clear();
  return outcome;
}

TextBytesOutcome runTextBytes(ThvCipher& cipher, TextDirection direction, int algorithm, std::string_view input,
                              const QString& password) {
  TextBytesOutcome outcome;
  outcome.error = guarded(direction, [&] {
    prepareTextEngine(cipher, algorithm);
    // The same order as runText, with byte input and output in place of UTF-16.
    cipher.SetInputMessageB(input);
    cipher.SetKeyPassword(password.toStdU16String());
    run(cipher, direction);
    outcome.output = cipher.OutputMessageB();
  });
  if (!outcome.error.isEmpty()) outcome.output.clear();
  return outcome;
}

}  // namespace halvane
