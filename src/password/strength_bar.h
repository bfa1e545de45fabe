// StrengthBar: how hard the password in a field is to guess, below the field:
// five steps filled after zxcvbn's score and its summary beside them ("Weak:
// could be guessed in minutes" ... "Very strong"; wrapped onto more lines
// where it is longer than the bar is wide), the summary and the hints as the
// tooltip.
// Screen readers find it as "Password strength" with the summary as its
// value. Estimated as the field changes, from the first kEstimatedCharacters
// characters only (as zxcvbn itself); nothing of it is kept or logged.
//
// acceptWeakPassword: the one question before encrypting with a weak one.
#pragma once

#include "password/password_strength.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class QLineEdit;
class QPalette;

namespace halvane {

class StrengthBar : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kSteps = 5;
  static constexpr int kEstimatedCharacters = 256;

  explicit StrengthBar(QWidget* parent);

  // Follows the text of `field` from now on.
  void watch(QLineEdit* field);
  void setPassword(const QString& password);

  const PasswordStrength& strength() const { return strength_; }
  // Steps filled: none for no password, otherwise the score plus one.
  int filledSteps() const;
  QString summary() const { return strength_.summary; }

  // The colour of the filled steps for `score` on a window of `palette`:
  // red to green, darker on a light window and lighter on a dark one.
  static QColor stepColour(int score, const QPalette& palette);
  // The colour of a step not filled.
  static QColor emptyColour(const QPalette& palette);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // A summary too long for one line beside the steps goes on below.
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void describe();
  // Where the summary goes in a bar `width` wide.
  int textWidth(int width) const;

  PasswordStrength strength_;
  size_t estimated_ = 0;  // a hash of the characters estimated last, to skip the same again
  bool any_ = false;
};

// The password as the estimate takes it.
QString estimatedPart(const QString& password);

// Encrypting with a password below kStrongEnoughScore asks first: "This
// password could be guessed in X. Encrypt anyway?", Yes/No, No by default.
// True to go on (a strong password asks nothing).
bool acceptWeakPassword(QWidget* owner, const QString& password);

}  // namespace halvane
