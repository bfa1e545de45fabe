/*
 * Every message box passes through show. show records the title, text, icon and buttons in a
 * process-wide history before anything else, so tests can see each box whether or not it was
 * displayed. In test mode, the answer is the next queued button; failing that, the default button;
 * failing that, Ok when it is offered; otherwise NoButton. Outside test mode, a modal QMessageBox
 * runs. clearHistory also drops any queued answers.
 */
#include "widgets/message_box.h"

#include <QCoreApplication>

#include <deque>

namespace halvane {

namespace {
struct State {
  bool testMode = false;
  std::deque<QMessageBox::StandardButton> answers;
  std::vector<MessageBox::Record> history;
};
State& state() {
  static State s;
  return s;
}
}  // namespace

void MessageBox::warning(QWidget* owner, const QString& text) {
  show(owner, QCoreApplication::translate("halvane::MessageBox", "Warning"), text, QMessageBox::Warning,
       QMessageBox::Ok);
}
void MessageBox::error(QWidget* owner, const QString& text) {
  show(owner, QCoreApplication::translate("halvane::MessageBox", "Error"), text, QMessageBox::Critical,
       QMessageBox::Ok);
}
void MessageBox::information(QWidget* owner, const QString& text) {
  show(owner, QCoreApplication::translate("halvane::MessageBox", "Information"), text, QMessageBox::Information,
       QMessageBox::Ok);
}

QMessageBox::StandardButton MessageBox::show(QWidget* owner, const QString& title, const QString& text,
                                             QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton) {
  State& s = state();
  // The record is made in both modes, before the test-mode check.
  s.history.push_back({title, text, icon, buttons});
  if (s.testMode) {
    if (!s.answers.empty()) {
      auto answer = s.answers.front();
      s.answers.pop_front();
      return answer;
    }
    if (defaultButton != QMessageBox::NoButton) return defaultButton;
    // For example, Yes|No with no default and no queued answer gives NoButton, while Ok|Cancel
    // gives Ok.
    return buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::NoButton;
  }
  QMessageBox box(icon, title, text, buttons, owner);
  if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
  // exec returns an int, which is cast back to the button the user pressed.
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

void MessageBox::setTestMode(bool on) { state().testMode = on; }
void MessageBox::setNextAnswer(QMessageBox::StandardButton answer) { state().answers.push_back(answer); }
const std::vector<MessageBox::Record>& MessageBox::history() { return state().history; }
void MessageBox::clearHistory() {
  state().history.clear();
  state().answers.clear();
}

}  // namespace halvane
