// Every message box of the program goes through here, so that tests can
// answer it ahead of time instead of entering a modal loop.
#pragma once

#include <QMessageBox>
#include <QString>

#include <vector>

namespace halvane {

class MessageBox {
 public:
  struct Record {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
  };

  // The program's standard boxes: "Warning", "Error", "Information".
  static void warning(QWidget* owner, const QString& text);
  static void error(QWidget* owner, const QString& text);
  static void information(QWidget* owner, const QString& text);
  static QMessageBox::StandardButton show(QWidget* owner, const QString& title, const QString& text,
                                          QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                          QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

  // Tests: once enabled, no box is shown; each call is recorded and answered
  // with the next queued answer, or with its default button.
  static void setTestMode(bool on);
  static void setNextAnswer(QMessageBox::StandardButton answer);
  static const std::vector<Record>& history();
  static void clearHistory();
};

}  // namespace halvane
