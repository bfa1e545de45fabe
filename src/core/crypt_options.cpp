#include "core/crypt_options.h"

#include "core/pane_text.h"

#include <QCoreApplication>

namespace halvane {

void setAlgorithmStrictly(ThvCipher& cipher, int algorithm) {
  const int id = algorithm & 0xFF;
  cipher.SetAlgorithm(static_cast<ThvcipherTAlgorithm>(id));
  // The engine refuses an unknown id when it is set, but keeps the cipher in
  // effect before it, and setting the same id again changes nothing: without
  // this, only the first job of a batch with such an id would fail.
  if (AlgorithmName(id).empty()) throw EhvCipher(101, "Unsupported algorithm");
}

QString passwordProblem(const QString& password, const QString* confirm) {
  const QString trimmed = trimControls(password);
  if (trimmed.isEmpty()) return QCoreApplication::translate("CryptOptions", "Please enter a password!");
  // The password is used as typed, so its confirmation must be the same
  // characters, blanks at the ends included.
  if (confirm && password != *confirm)
    return QCoreApplication::translate("CryptOptions", "Password and confirm password do not match.");
  return {};
}

}  // namespace halvane
