// GeneratorDialog: a small dialog that makes a password: a passphrase of
// words (how many, which separator) or characters (how many, which classes),
// shown with its entropy in bits. "Use" closes it accepted (the caller fills
// its password fields with password()), "Copy" puts it on the clipboard for
// a while (copyForAWhile), "Regenerate" makes another, "Close" closes it.
// A failure (the word list missing or damaged, no random bytes) is shown in
// an error box.
#pragma once

#include <QDialog>
#include <QString>

#include <chrono>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace halvane {

// Puts `text` on the clipboard (and the X11 selection where there is one),
// marked for clipboard managers as a secret not to keep, and clears it after
// `delay` if it still holds that text; whatever was copied since stays.
void copyForAWhile(const QString& text);
// The delay: 30 s unless changed (tests).
std::chrono::milliseconds clipboardClearDelay();
void setClipboardClearDelay(std::chrono::milliseconds delay);

class GeneratorDialog : public QDialog {
  Q_OBJECT
 public:
  explicit GeneratorDialog(QWidget* parent);

  QString password() const;
  double entropyBits() const { return entropy_; }

  QRadioButton* radio_Words = nullptr;
  QRadioButton* radio_Characters = nullptr;
  QSpinBox* sp_Words = nullptr;
  QComboBox* cb_Separator = nullptr;
  QSpinBox* sp_Length = nullptr;
  QCheckBox* chk_Lower = nullptr;
  QCheckBox* chk_Upper = nullptr;
  QCheckBox* chk_Digits = nullptr;
  QCheckBox* chk_Symbols = nullptr;
  QLineEdit* txt_Generated = nullptr;
  QLabel* lbl_Entropy = nullptr;
  QPushButton* btn_Use = nullptr;
  QPushButton* btn_Copy = nullptr;
  QPushButton* btn_Regenerate = nullptr;
  QPushButton* btn_Close = nullptr;

  // Makes a new password with the choices shown.
  void regenerate();

 private:
  void modeChanged();
  void keepOneClass();
  void display(const QString& text, double bits);

  double entropy_ = 0;
  bool warnedWords_ = false;
};

}  // namespace halvane
