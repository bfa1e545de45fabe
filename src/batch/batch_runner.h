// The file batch without any window: every row of the file list is encrypted
// or decrypted with the shared cipher engine, each step reported as a log line.
// Used by the batch dialog (on its worker thread) and by halvane-cli.
//
// What the batch promises about the user's files, whatever happens to it (an
// output takes its name only when complete, a job deletes or renames only what
// it made or renamed itself, each file is processed at most once per batch and
// never while another run processes it, and nothing fails without its error
// line and its cause) is set out in full in batch/file_job.h, where the file
// job keeps it.
#pragma once

#include "age/age_keys.h"
#include "core/crypt_options.h"
#include "core/file_system.h"
#include "engine/hvcipher.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <mutex>
#include <vector>

namespace halvane {

// The five styles of the batch log.
enum class LogStyle { Plain, Progress, Deleted, Error, Final };

struct BatchRow {
  QString name;     // the row's caption (file or folder name), for the status line
  QByteArray path;  // the row's full path as the file system's bytes
  // The row came as text that may stand for more than one name (text shows
  // bytes that are not UTF-8 as U+FFFD), so it cannot be told which file it
  // means; such a row fails with its error line.
  bool ambiguous = false;

  // A row of the window's file list, which holds paths as text.
  static BatchRow fromText(const QString& name, const QString& path);
};

// A file that the batch must not touch, with the reason shown when it is met.
struct ExcludedFile {
  FileId id;
  QString reason;
};

struct BatchSettings {
  bool encrypt = true;
  int algorithm = 0;  // int_Algorithm; its low byte goes to the engine (classic files)
  FileFormat format = FileFormat::Classic;
  int workFactor = 18;      // age: scrypt's work factor (log2 of N)
  bool hex = true;          // bool_Hex; age files: the ASCII armor
  bool backup = true;       // bool_Backup (a decryption in place that cannot tell a wrong password keeps it anyway)
  QByteArray outputFolder;  // str_Path: empty = beside the originals; otherwise ends with "/"
  QString password;         // as typed (not trimmed)
  std::vector<ExcludedFile> excluded;
  // age with keys: new age files are encrypted to `recipients` when there are
  // any (no password then); a decryption tries `identities` on files for keys
  // and uses the password only for files sealed with a passphrase.
  std::vector<age::Recipient> recipients;
  std::vector<age::Identity> identities;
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

// At its end the batch logs, before the caller's "Done.", how many unencrypted
// backups an encryption left (when any) and the summary line
// "3 succeeded, 1 failed, 2 skipped".
struct BatchResult {
  int jobs = 0;       // files attempted
  int succeeded = 0;  // jobs done ("Success!"), with or without warnings
  int failed = 0;     // jobs and folders that ended with an error line, rows not found
  int skipped = 0;    // files met again, already processed in this batch, or already age files
  // Jobs done whose later steps failed, or whose backup was kept because the
  // algorithm cannot tell a wrong password (each logged as "Warning... ").
  int warnings = 0;
  int plainBackups = 0;             // encryptions in place whose unencrypted original stays beside them
  std::vector<QByteArray> outputs;  // the outputs of the jobs done, in order
  bool aborted = false;
};

class BatchRunner {
 public:
  // `cipher` is the shared engine component; the runner sets its OnProgress
  // for the duration of run() and restores it afterwards.
  BatchRunner(ThvCipher& cipher, BatchSink& sink);

  // Runs the whole batch on the calling thread. `abort` is read before each
  // row and before each file of a folder; the job in progress completes.
  BatchResult run(const std::vector<BatchRow>& rows, const BatchSettings& settings, const std::atomic<bool>& abort);

  // From any thread, for a process that must end now: the job in progress is
  // undone at once (its temporary file and its backup name removed; the
  // original never left its name) unless its output already stands, and the
  // batch changes nothing more (jobs whose backups wait for their group's
  // flush keep them, each logged done with a warning). Returns the name of
  // the file whose job was undone, or an empty path.
  QByteArray stopNow();

 private:
  class Pass;  // one run of the batch: its rows, counts and closing lines
  friend class FileJob;
  ThvCipher& cipher_;
  BatchSink& sink_;
  std::mutex mutex_;  // held by a job while it changes the file system
  class FileJob* current_ = nullptr;
  class FlushGroup* group_ = nullptr;  // the run's jobs that wait for a flush
  bool stopped_ = false;
  std::atomic<bool> stopping_{false};  // stopped_, read without the mutex by work in progress
};

// "Algorithm: AES" ... for 0 to 9; empty for any other value.
QString algorithmLine(int algorithm);

}  // namespace halvane
