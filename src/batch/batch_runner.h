// The file batch without any window: every row of the file list is encrypted
// or decrypted with the shared cipher engine, each step reported as a log line.
// Used by the batch dialog (on its worker thread) and by halvane-cli.
#pragma once

#include "hvcipher.h"

#include <QString>
#include <atomic>
#include <functional>
#include <vector>

namespace halvane {

// The five styles of the batch log.
enum class LogStyle { Plain, Progress, Deleted, Error, Final };

struct BatchRow {
  QString name;  // the row's caption (file or folder name)
  QString path;  // the row's full path, exactly as listed
};

struct BatchSettings {
  bool encrypt = true;
  int algorithm = 0;        // int_Algorithm; its low byte goes to the engine
  bool hex = true;          // bool_Hex
  bool backup = true;       // bool_Backup
  QString outputFolder;     // str_Path: empty = beside the originals; otherwise ends with "/"
  QString password;         // as typed (not trimmed)
};

// Receives everything the batch reports, in order, on the thread that runs it.
class BatchSink {
 public:
  virtual ~BatchSink() = default;
  virtual void log(const QString& line, LogStyle style) = 0;
  // The status line's stem changed ("Encrypting report.pdf...").
  virtual void status(const QString& stem) = 0;
  // Progress of the engine within the current file.
  virtual void progress(int percent) = 0;
};

struct BatchResult {
  int jobs = 0;       // files attempted
  int failed = 0;     // jobs that ended with an error line, and rows not found
  bool aborted = false;
};

class BatchRunner {
 public:
  // `cipher` is the shared engine component; the runner sets its OnProgress
  // for the duration of run() and restores it afterwards.
  BatchRunner(ThvCipher& cipher, BatchSink& sink);

  // Runs the whole batch on the calling thread. `abort` is read before each
  // row and before each file of a folder.
  BatchResult run(const std::vector<BatchRow>& rows, const BatchSettings& settings, const std::atomic<bool>& abort);

 private:
  ThvCipher& cipher_;
  BatchSink& sink_;
};

// Spaces and control characters off both ends (how passwords and engine
// messages are compared).
QString trimControls(const QString& text);

// "Algorithm: AES" ... for 0 to 9; empty for any other value.
QString algorithmLine(int algorithm);

}  // namespace halvane
