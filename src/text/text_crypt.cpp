#include "text_crypt.h"

#include "batch_runner.h"

#include <exception>
#include <utility>

namespace halvane {

namespace {

// Sets the engine up for one text operation, in the fixed order.
void prepare(ThvCipher& cipher, int algorithm) {
  setAlgorithmStrictly(cipher, algorithm);
  cipher.SetInputFile(u"");
  cipher.SetOutputFile(u"");
  cipher.SetUseHex(true);
  cipher.Config(u"CodePage=65001");
}

void run(ThvCipher& cipher, TextDirection direction) {
  if (direction == TextDirection::Encrypt)
    cipher.Encrypt();
  else
    cipher.Decrypt();
}

// Calls `work`; any failure comes back in the tab's words.
template <typename Work>
QString guarded(TextDirection direction, Work&& work) {
  try {
    work();
    return {};
  } catch (const std::exception& e) {
    return textFailure(&e, direction);
  } catch (...) {
    return textFailure(nullptr, direction);
  }
}

}  // namespace

QString textProblem(TextDirection direction, const QString& source, const QString& password,
                    const QString& confirm) {
  if (trimControls(source).isEmpty())
    return direction == TextDirection::Encrypt ? QStringLiteral("Please enter a text to encrypt!")
                                               : QStringLiteral("Please enter a text to decrypt!");
  if (trimControls(password).isEmpty()) return QStringLiteral("Please enter a password!");
  if (direction == TextDirection::Encrypt && trimControls(password) != trimControls(confirm))
    return QStringLiteral("Password and confirm password does not match.");
  return {};
}

QString paneToText(const QString& paneText) {
  QString text = paneText;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar(u'\r'), QChar(u'\n'));
  text.replace(QChar(0x2029), QChar(u'\n'));  // a paragraph end, as some widgets keep it
  text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return text;
}

QString textToPane(const QString& text) {
  QString pane = text;
  pane.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return pane;
}

QString textFailure(const std::exception* e, TextDirection direction) {
  const QString message = e ? trimControls(QString::fromUtf8(e->what())) : QString();
  if (message == QLatin1String("2003:")) return QStringLiteral("Unsupported algorithm.");
  if (message == QLatin1String("2004:")) return QStringLiteral("Wrong password.");
  return direction == TextDirection::Encrypt ? QStringLiteral("Unable to encrypt text.")
                                             : QStringLiteral("Unable to decrypt text.");
}

TextOutcome runText(ThvCipher& cipher, TextDirection direction, int algorithm, const QString& input,
                    const QString& password, const std::function<void(int)>& progress) {
  TextOutcome outcome;
  TProgressEvent handler = cipher.OnProgress;
  if (progress) handler = [progress](ThvCore*, int64_t, int percent) { progress(percent); };
  const ScopedProgress scope(cipher, std::move(handler));
  outcome.error = guarded(direction, [&] {
    prepare(cipher, algorithm);
    cipher.SetInputMessage(input.toStdU16String());
    cipher.SetKeyPassword(password.toStdU16String());
    run(cipher, direction);
    outcome.output = QString::fromStdU16String(cipher.OutputMessage());
  });
  if (!outcome.error.isEmpty()) outcome.output.clear();
  return outcome;
}

TextBytesOutcome runTextBytes(ThvCipher& cipher, TextDirection direction, int algorithm, std::string_view input,
                              const QString& password) {
  TextBytesOutcome outcome;
  outcome.error = guarded(direction, [&] {
    prepare(cipher, algorithm);
    cipher.SetInputMessageB(input);
    cipher.SetKeyPassword(password.toStdU16String());
    run(cipher, direction);
    outcome.output = cipher.OutputMessageB();
  });
  if (!outcome.error.isEmpty()) outcome.output.clear();
  return outcome;
}

}  // namespace halvane
