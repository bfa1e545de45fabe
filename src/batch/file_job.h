// The batch's file job (used only by batch_runner.cpp): one file encrypted or
// decrypted into its output path, with every change it makes to the file
// system on the way: the checks of the source, the hidden temporary output,
// the "_bak_" backup of a job in place, the exchange of names, the backup
// deleted when backups are off, and the undoing of a job that fails or is
// stopped.
//
// What the job promises about the user's files, whatever happens to it:
// - every output is written to a hidden temporary file beside its final name
//   and takes that name only when complete, so at every moment each name holds
//   either its original bytes or a complete output (a file replaced in place
//   keeps its name throughout: its "_bak_" backup is a second name of the
//   original, made before the output takes the first one); where the file
//   system has no hard links, a placeholder holds the backup name until the
//   original and the output exchange names in one step (where it cannot
//   exchange names either, the name is empty for the moment between two
//   renames), and says which file is the output while they do;
// - a job deletes or renames only what it made or renamed itself, checked by
//   device and inode, and a failed job leaves nothing behind;
// - a file is processed at most once per batch, under its own name, and never
//   while another run processes it (an exclusive advisory lock for the job);
// - nothing fails without its error line and a line with the cause;
// - in place with backups off, the backup (the original's only other name) is
//   deleted only once the output and its folder are on stable storage. That
//   flush is taken once for a group of such jobs (FlushGroup): each job's
//   output waits under its temporary name, and at the group's end the
//   outputs are flushed together, then named, then the folders flushed, then
//   the backups deleted.
#pragma once

#include "base/unique_fd.h"
#include "batch/batch_runner.h"
#include "core/file_system.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace halvane {

// The error line of a failure that has no line of its own.
QString generalErrorLine();

// The line that names the age format where a classic file names its algorithm.
QString ageFormatLine(bool toKeys = false);

// What one batch remembers across its jobs.
struct BatchMemory {
  std::unordered_set<FileId, FileIdHash> processed;  // sources met and outputs made
};

// The batch's log, passed on as it comes while no job waits for a flush, and
// held from a job that does until its group is flushed: the closing lines of
// each such job ("Delete: ", "Success!" and its warnings) are known only then,
// and take the job's place among the held lines. Status and progress pass on.
class HeldLog : public BatchSink {
 public:
  using Lines = std::vector<std::pair<QString, LogStyle>>;

  explicit HeldLog(BatchSink& sink) : sink_(sink) {}
  void log(const QString& line, LogStyle style) override;
  void status(const QString& stem) override { sink_.status(stem); }
  void progress(int percent) override { sink_.progress(percent); }

  // Marks the place of the closing lines of a job that waits for a flush, and
  // holds every line from here on. Returns the place's number (0, 1, ...).
  size_t holdPlace();
  // Passes the held lines on, each place filled with `closing[its number]`,
  // and holds no more (until the next place).
  void release(const std::vector<Lines>& closing);

 private:
  struct Held {
    QString line;
    LogStyle style = LogStyle::Plain;
    size_t place = SIZE_MAX;  // a place for closing lines instead of a line
  };
  BatchSink& sink_;
  std::mutex mutex_;
  std::vector<Held> held_;
  size_t places_ = 0;
};

// The jobs in place without backups whose outputs and backups wait for the
// flush of the group: each job keeps its output open under its temporary name
// (its data on its way to the disk since the job ended) and its original open
// and locked. At the group's end every output is flushed, then takes the
// original's name, then every folder is flushed once, and only then are the
// backups deleted. An output that cannot be flushed or named is removed and
// its job fails, the original as it was; a failed flush keeps every other
// backup of the group, with a warning for each of its jobs. (Where the file
// system has no second names, an output takes its name when its job ends.)
class FlushGroup {
 public:
  struct Pending {
    UniqueFd output;  // the output, open until it is flushed
    UniqueFd source;  // the original, still locked for the job
    QByteArray folder;
    QByteArray backupPath;
    FileId original;
    int64_t bytes = 0;     // the original's size
    QStringList warnings;  // found while naming, reported after "Success!"
    // The output's temporary name, while the group is still to give it the
    // original's name once it is flushed (empty: named already).
    QByteArray tempPath;
    FileId tempId;
    QByteArray sourcePath;
  };
  // What the end of a group adds to the batch's counts.
  struct Tally {
    int warnings = 0;                // jobs with warnings
    int plainBackups = 0;            // encryptions whose unencrypted original stays
    std::vector<QByteArray> failed;  // the files whose output could not be given their name
  };

  FlushGroup(BatchSink& sink, bool encrypt);
  FlushGroup(const FlushGroup&) = delete;
  FlushGroup& operator=(const FlushGroup&) = delete;

  // Where every line of the batch goes.
  BatchSink& log() { return log_; }
  bool empty() const { return pending_.empty(); }
  // Whether the group must be flushed before the job on `source` (`facts`,
  // when it could be looked at) into `output` runs: it is full, the job would
  // take it past its byte budget, or the job meets a name or file that the
  // group is still to delete.
  bool mustEndBefore(const QByteArray& source, const std::optional<FileFacts>& facts, const QByteArray& output) const;
  // Whether the group has reached its number of jobs or bytes.
  bool full() const;

  // A job that waits for the flush (under the runner's mutex): its closing
  // lines take their place in the log from here.
  void add(Pending pending);
  // The group's flush, then its backups deleted (under the runner's mutex).
  Tally end();
  // The batch stops now (under the runner's mutex): the waiting jobs are
  // reported done with their backups kept, nothing is deleted, and the log
  // holds nothing any more.
  void abandon();

 private:
  // Flushes every output, several at once; the error number of each (0: done).
  std::vector<int> flushOutputs() const;
  static QString nameOutput(const Pending& p);
  static QString discardOutput(const Pending& p);

  HeldLog log_;
  const bool encrypt_;
  const size_t maxJobs_;
  std::vector<Pending> pending_;
  int64_t bytes_ = 0;
  bool abandoned_ = false;
};

// One file encrypted or decrypted into its output path. Every change it makes
// to the file system happens while it holds the runner's mutex, so that
// stopNow() finds it either before a change or after it, never inside one.
class FileJob {
 public:
  enum class Kind { Row, FolderFile };
  // Deferred: done, its closing lines and its backup's deletion wait for
  // the flush of its group.
  enum class Outcome { Done, DoneWithWarnings, Failed, Skipped, Deferred };

  FileJob(BatchRunner& runner, const BatchSettings& settings, BatchMemory& memory, FlushGroup& group, Kind kind)
      : runner_(runner),
        cipher_(runner.cipher_),
        sink_(group.log()),
        group_(group),
        settings_(settings),
        memory_(memory),
        kind_(kind) {}
  FileJob(const FileJob&) = delete;
  FileJob& operator=(const FileJob&) = delete;

  // Processes `source` into `output` (the same path for a job in place) and
  // logs each step; a failure logs its error line and its cause.
  Outcome run(const QByteArray& source, const QByteArray& output);
  // The name the output took (another than asked for when that was taken).
  const QByteArray& output() const { return output_; }

  bool committed() const { return committed_; }
  const QByteArray& source() const { return source_; }
  // An encryption in place that left the original's unencrypted copy beside
  // its output (the backup kept, by the setting or for a warning).
  // (A job whose backup waits for its group's flush is counted by the group.)
  bool leftPlainBackup() const { return settings_.encrypt && inPlace_ && committed_ && !backupDeleted_ && !deferred_; }

  // Puts the file system back as the job found it. The original never left
  // its name; what goes are the job's temporary file and its backup name,
  // each only while it still holds what the job made (a backup link only
  // while the original still has its own name). Safe to call twice. Returns
  // the names it could not remove.
  QStringList undo();

 private:
  enum class BackupKind { None, Link, Placeholder };

  // The source as its checks leave it: open, locked for the job, and as it
  // was when opened.
  struct Source {
    UniqueFd fd;
    FileFacts facts;
    bool readsAsAge = false;  // it begins as an age file (looked at only where that matters)
  };

  // The system's error number of the engine's last failure, 0 when none.
  int engineSystemError();

  // The job's steps, in order. A step fails the job by throwing.
  Outcome process(std::unique_lock<std::mutex>& lock);
  std::optional<Outcome> checkSource(Source& source);
  std::optional<Outcome> skipIfExcludedOrMet(const FileFacts& facts);
  void prepareCipher();
  void nameOutput(const FileFacts& facts);
  void createTemporaryOutput(const FileFacts& facts);
  void logOutput(bool readsAsAge);
  void runCipher(std::unique_lock<std::mutex>& lock, const Source& source);
  void runAge(int source);
  Outcome commitAndFinish(Source& source);

  // The backup rules of a job in place, and the naming of its output.
  void claimBackup(const FileFacts& facts);
  bool linkBackup(const QByteArray& candidate, const FileFacts& facts);
  bool placeholderBackup(const QByteArray& candidate, const FileFacts& facts);
  void commit(const FileFacts& facts, bool inPlace, bool flushLater);
  void nameWithoutLinks(const FileFacts& facts);
  QStringList finish(bool inPlace, bool changed);

  BatchRunner& runner_;
  ThvCipher& cipher_;
  BatchSink& sink_;
  FlushGroup& group_;
  const BatchSettings& settings_;
  BatchMemory& memory_;
  const Kind kind_;
  QByteArray source_;
  QByteArray output_;
  BackupKind backupKind_ = BackupKind::None;
  QByteArray backupPath_;
  FileId backupId_;
  bool backupLive_ = false;  // the backup name holds what the job made there
  UniqueFd tempFd_;
  QByteArray tempPath_;
  FileFacts tempFacts_;
  bool tempLive_ = false;   // the temporary output is still there
  bool committed_ = false;  // the output stands; nothing is undone any more
  QStringList warnings_;    // found while naming, reported after "Success!"
  QString keptAs_;          // where a failed job left the original, when not under its name
  bool inPlace_ = false;
  bool backupDeleted_ = false;
  bool deferred_ = false;  // handed to the group, to be flushed with it
};

}  // namespace halvane
