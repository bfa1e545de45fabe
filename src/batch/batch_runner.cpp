// The batch loop: the rows of the file list, the files of a folder row, each
// file handed to its job (batch/file_job.h), and the summary at the end.
#include "batch/batch_runner.h"

#include "batch/file_job.h"
#include "batch/output_naming.h"
#include "core/count_text.h"
#include "core/file_rows.h"
#include "core/folder_walk.h"
#include "engine/hvcipher.h"

#include <QCoreApplication>
#include <QFile>
#include <QTime>

#include <cerrno>
#include <optional>
#include <string_view>

namespace halvane {

namespace {

constexpr QChar kReplacement = QChar(0xFFFD);

QString timeLine() { return u'[' + timeText(QTime::currentTime()) + QStringLiteral("] "); }

QString hexLine(bool hex) {
  return hex ? QCoreApplication::translate("BatchLog", "Hex: Enabled")
             : QCoreApplication::translate("BatchLog", "Hex: Disabled");
}

// "3 succeeded, 1 failed, 2 skipped"
QString summaryLine(const BatchResult& r) {
  return QCoreApplication::translate("BatchLog", "%1 succeeded, %2 failed, %3 skipped")
      .arg(r.succeeded)
      .arg(r.failed)
      .arg(r.skipped);
}

// The unencrypted originals that a batch of encryptions left beside their
// outputs; empty when there are none.
QString plainBackupsLine(int count) {
  if (count <= 0) return {};
  return countText("BatchLog", "1 unencrypted backup (_bak_) remains beside its encrypted file; it is not protected.",
                   QT_TRANSLATE_N_NOOP("BatchLog",
                                       "%n unencrypted backups (_bak_) remain beside the encrypted files; "
                                       "they are not protected."),
                   count);
}

}  // namespace

BatchRow BatchRow::fromText(const QString& name, const QString& path) {
  return {name, QFile::encodeName(path), path.contains(kReplacement)};
}

QString algorithmLine(int algorithm) {
  const std::string_view name = AlgorithmName(algorithm);
  if (name.empty()) return {};
  return QCoreApplication::translate("BatchLog", "Algorithm: %1")
      .arg(QLatin1String(name.data(), static_cast<qsizetype>(name.size())));
}

BatchRunner::BatchRunner(ThvCipher& cipher, BatchSink& sink) : cipher_(cipher), sink_(sink) {}

QByteArray BatchRunner::stopNow() {
  const std::lock_guard lock(mutex_);
  stopped_ = true;
  stopping_ = true;
  // Jobs whose backups wait for a flush keep them: nothing more changes.
  if (group_) group_->abandon();
  if (!current_ || current_->committed()) return {};
  current_->undo();
  return current_->source();
}

// One run of the batch: its settings, what it remembers across its jobs, and
// its counts; each row is a file, a folder of files, or a failure line.
class BatchRunner::Pass {
 public:
  Pass(BatchRunner& runner, const BatchSettings& settings, const std::atomic<bool>& abort)
      : runner_(runner),
        group_(runner.sink_, settings.encrypt),
        sink_(group_.log()),
        settings_(settings),
        abort_(abort),
        verb_(settings.encrypt ? QCoreApplication::translate("BatchLog", "Encrypting %1...")
                               : QCoreApplication::translate("BatchLog", "Decrypting %1...")),
        // New files in the age format have no algorithm to name.
        algorithm_(settings.format == FileFormat::Age ? ageFormatLine(settings.encrypt && !settings.recipients.empty())
                                                      : algorithmLine(settings.algorithm)) {}

  // True once the batch is stopped or aborted (and from then on).
  bool stopping() {
    bool stopped = false;
    {
      const std::lock_guard lock(runner_.mutex_);
      stopped = runner_.stopped_;
    }
    if (stopped || abort_.load()) result_.aborted = true;
    return result_.aborted;
  }
  bool aborted() const { return result_.aborted; }
  FlushGroup& group() { return group_; }

  void runRow(const BatchRow& row) {
    try {
      const QString shownPath = displayPath(row.path);
      if (row.ambiguous) {
        failRow(row, shownPath,
                QCoreApplication::translate("BatchLog", "the name is not valid UTF-8; process it with halvane-cli"));
        return;
      }
      settleGroupBefore(row.path, outputPathForRow(row.path, settings_.outputFolder));
      const std::optional<FileFacts> facts = factsOf(row.path, true);
      if (facts && !facts->isFolder()) {
        beginRow(row, shownPath);
        job(FileJob::Kind::Row, row.path, outputPathForRow(row.path, settings_.outputFolder));
      } else if (facts) {
        runFolder(row);
      } else if (const int error = errno; error == ENOENT || error == ENOTDIR) {
        failure(QCoreApplication::translate("BatchLog", "File not found... %1").arg(shownPath), systemError(error));
      } else {
        // There, or perhaps there, but it cannot be looked at: no "not found".
        failRow(
            row, shownPath,
            QCoreApplication::translate("BatchLog", "cannot read the file's attributes: %1").arg(systemError(error)));
      }
    } catch (const std::exception& e) {
      // Anything outside the jobs (the walk, an allocation) ends this row only.
      failure(generalErrorLine(), QString::fromLocal8Bit(e.what()));
    }
  }

  // The closing lines: the unencrypted backups left, when any, and the summary.
  BatchResult end() {
    endGroup();
    if (const QString backups = plainBackupsLine(result_.plainBackups); !backups.isEmpty())
      sink_.log(backups, LogStyle::Plain);
    sink_.log(summaryLine(result_), LogStyle::Plain);
    return result_;
  }

 private:
  // A folder row: each of its files is a job, its output mirrored below the
  // output folder; a folder below it that cannot be read is a failure.
  void runFolder(const BatchRow& row) {
    sink_.status(verb_.arg(row.name));
    // The listing sees the folder as it is: without the backups still to go.
    endGroup();
    const FolderListing listing = ListFolderFiles(row.path);
    header();
    const QString folderVerb = settings_.encrypt ? QCoreApplication::translate("BatchLog", "Encrypting folder... %1")
                                                 : QCoreApplication::translate("BatchLog", "Decrypting folder... %1");
    sink_.log(folderVerb.arg(row.name), LogStyle::Plain);
    sink_.log(
        countText("BatchLog", "Folder contains 1 file", QT_TRANSLATE_N_NOOP("BatchLog", "Folder contains %n files"),
                  static_cast<qlonglong>(listing.files.size())),
        LogStyle::Plain);
    sink_.log(QString(), LogStyle::Plain);
    // A folder that could not be read is no silent gap in the batch.
    for (const FolderListing::Failure& f : listing.failures) {
      failure(QCoreApplication::translate("BatchLog", "Error... Unable to read folder %1").arg(displayPath(f.folder)),
              systemError(f.error));
      sink_.log(QString(), LogStyle::Progress);
    }
    for (size_t i = 0; i < listing.files.size(); ++i) {
      if (stopping()) break;
      const QByteArray& file = listing.files[i];
      const QByteArray output = outputPathForFolderFile(file, row.path, settings_.outputFolder);
      settleGroupBefore(file, output);
      sink_.log(QCoreApplication::translate("BatchLog", "File %1").arg(i + 1), LogStyle::Plain);
      sink_.log(QCoreApplication::translate("BatchLog", "In: %1").arg(displayPath(file)), LogStyle::Plain);
      job(FileJob::Kind::FolderFile, file, output);
    }
  }

  // The status line, the header and the "In: " line of a file row.
  void beginRow(const BatchRow& row, const QString& shownPath) {
    sink_.status(verb_.arg(row.name));
    header();
    sink_.log(QCoreApplication::translate("BatchLog", "In: %1").arg(shownPath), LogStyle::Plain);
  }

  // A file row that fails before its job: its lines and the general error.
  void failRow(const BatchRow& row, const QString& shownPath, const QString& cause) {
    beginRow(row, shownPath);
    failure(generalErrorLine(), cause);
    sink_.log(QString(), LogStyle::Progress);
  }

  void header() {
    sink_.log(timeLine(), LogStyle::Plain);
    if (!algorithm_.isEmpty()) sink_.log(algorithm_, LogStyle::Plain);
    sink_.log(hexLine(settings_.hex), LogStyle::Plain);
  }

  void failure(const QString& line, const QString& cause) {
    sink_.log(line, LogStyle::Error);
    sink_.log(QCoreApplication::translate("BatchLog", "Cause: %1").arg(cause), LogStyle::Error);
    ++result_.failed;
  }

  // The flush of the jobs that wait for it, and their closing lines.
  void endGroup() {
    if (group_.empty()) return;
    const std::lock_guard lock(runner_.mutex_);
    const FlushGroup::Tally tally = group_.end();
    result_.warnings += tally.warnings;
    result_.plainBackups += tally.plainBackups;
    // Counted as done when they waited; their outputs could not take their names.
    for (const QByteArray& path : tally.failed) {
      --result_.succeeded;
      ++result_.failed;
      const auto named = std::find(result_.outputs.begin(), result_.outputs.end(), path);
      if (named != result_.outputs.end()) result_.outputs.erase(named);
    }
  }

  // Ends the group first where the job on `source` into `output` needs it
  // ended; its lines come before the job's.
  void settleGroupBefore(const QByteArray& source, const QByteArray& output) {
    if (!group_.empty() && group_.mustEndBefore(source, factsOf(source, true), output)) endGroup();
  }

  void job(FileJob::Kind kind, const QByteArray& source, const QByteArray& output) {
    FileJob fileJob(runner_, settings_, memory_, group_, kind);
    switch (fileJob.run(source, output)) {
      case FileJob::Outcome::Done:
        ++result_.jobs;
        ++result_.succeeded;
        result_.outputs.push_back(fileJob.output());
        break;
      case FileJob::Outcome::DoneWithWarnings:
        ++result_.jobs;
        ++result_.succeeded;
        ++result_.warnings;
        result_.outputs.push_back(fileJob.output());
        break;
      case FileJob::Outcome::Failed:
        ++result_.jobs;
        ++result_.failed;
        break;
      case FileJob::Outcome::Skipped:
        ++result_.skipped;
        break;
      case FileJob::Outcome::Deferred:
        // Its warnings and its backup are counted when its group ends.
        ++result_.jobs;
        ++result_.succeeded;
        result_.outputs.push_back(fileJob.output());
        break;
    }
    if (fileJob.leftPlainBackup()) ++result_.plainBackups;
    sink_.log(QString(), LogStyle::Progress);
    if (group_.full()) endGroup();
  }

  BatchRunner& runner_;
  FlushGroup group_;  // the jobs whose backups wait for a flush; every line goes through it
  BatchSink& sink_;
  const BatchSettings& settings_;
  const std::atomic<bool>& abort_;
  const QString verb_;       // "Encrypting %1..." or "Decrypting %1...", for the status line
  const QString algorithm_;  // the header's line that names the algorithm or format; may be empty
  BatchMemory memory_;
  BatchResult result_;
};

BatchResult BatchRunner::run(const std::vector<BatchRow>& rows, const BatchSettings& settings,
                             const std::atomic<bool>& abort) {
  const ScopedProgress forwarding(cipher_, [this](ThvCore*, int64_t, int percent) { sink_.progress(percent); });
  Pass pass(*this, settings, abort);
  {
    const std::lock_guard lock(mutex_);
    group_ = &pass.group();
  }
  for (const BatchRow& row : rows) {
    if (pass.stopping()) break;
    pass.runRow(row);
    if (pass.aborted()) break;
  }
  BatchResult result = pass.end();
  const std::lock_guard lock(mutex_);
  group_ = nullptr;
  return result;
}

}  // namespace halvane