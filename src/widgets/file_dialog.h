// Every open, save and folder dialog of the program goes through here, so
// that tests can answer it ahead of time.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace halvane {

class FileDialog {
 public:
  static QStringList getOpenFileNames(QWidget* owner, const QString& caption, const QString& folder = {},
                                      const QString& filter = {});
  // What the caller does with a name that is taken: replace the file (the
  // dialog asks first) or refuse it (the caller says so; no question here).
  enum class Taken { AskToReplace, CallerRefuses };
  // `defaultSuffix` ("txt") is added to a name typed without one.
  static QString getSaveFileName(QWidget* owner, const QString& caption, const QString& folder = {},
                                 const QString& filter = {}, const QString& defaultSuffix = {},
                                 Taken taken = Taken::AskToReplace);
  static QString getExistingDirectory(QWidget* owner, const QString& caption, const QString& folder = {});

  // Tests: once enabled, no dialog is shown; each call takes the next queued
  // answer (an empty answer means the user cancelled).
  static void setTestMode(bool on);
  static void setNextFileNames(const QStringList& names);
  static void setNextFileName(const QString& name);
  static void setNextDirectory(const QString& folder);
  static int callCount();
  // The folder the last dialog was asked to open in.
  static QString lastFolder();
  static void reset();
};

}  // namespace halvane
