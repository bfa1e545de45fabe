// PasswordField: a line edit for a password, its text hidden, with an eye
// button in its trailing edge that shows and hides the text (Tab stops on
// it; Space or Enter toggles it) and a watch on Caps Lock. A confirmation
// field can follow another: it shows its text while the other does and has
// no button of its own, so that one button shows both.
//
// Caps Lock has no portable query. What is known comes from the keys typed
// into any password field (a letter that comes upper-case without Shift, or
// lower-case with Shift, means Caps Lock is on; the other way round, off; the
// Caps Lock key turns a known state over) and, on X11, from the keyboard's
// indicator when a field takes the focus. CapsLockWarning shows the result.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QToolButton>

#include <optional>

namespace halvane {

// The Caps Lock state as far as it is known, for every password field of the
// program: one state, since the key is the keyboard's, not a field's.
class CapsLock : public QObject {
  Q_OBJECT
 public:
  static CapsLock& instance();
  std::optional<bool> state() const { return state_; }
  bool on() const { return state_.value_or(false); }
  void set(std::optional<bool> state);
  // What a key typed into a password field tells.
  void learnFrom(int key, const QString& text, Qt::KeyboardModifiers modifiers);
  // Asks the keyboard itself where the platform can tell (X11); otherwise
  // keeps what is known.
  void query();

 signals:
  void changed(bool on);

 private:
  CapsLock() = default;
  std::optional<bool> state_;
};

// The eye: a checkable button drawn as an open eye ("Show password") or a
// crossed-out one while the text is shown ("Hide password").
class RevealButton : public QToolButton {
  Q_OBJECT
 public:
  explicit RevealButton(QWidget* parent);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class PasswordField : public QLineEdit {
  Q_OBJECT
 public:
  explicit PasswordField(QWidget* parent = nullptr);

  bool isTextShown() const { return echoMode() == QLineEdit::Normal; }
  void setTextShown(bool shown);
  RevealButton* revealButton() const { return reveal_; }

  // This field shows its text while `leader` does and gives up its own
  // button (a confirmation beside its password).
  void follow(PasswordField* leader);

 signals:
  void textShownChanged(bool shown);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void placeButton();
  void nameButton();

  RevealButton* reveal_ = nullptr;
  bool following_ = false;
};

// "Caps Lock is on", shown while Caps Lock is known to be on and one of the
// watched fields has the focus. It keeps its place in a layout while hidden,
// so that nothing moves when it comes and goes.
class CapsLockWarning : public QLabel {
  Q_OBJECT
 public:
  explicit CapsLockWarning(QWidget* parent);
  void watch(PasswordField* field);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void refresh();
  void colour();

  QList<QPointer<PasswordField>> fields_;
};

}  // namespace halvane
