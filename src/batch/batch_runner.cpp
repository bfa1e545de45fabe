// The batch loop: the rows of the file list, the files of a folder row, each
// file handed to its job (batch/file_job.h), and the summary at the end.
#include "batch/batch_runner.h"

#include "batch/file_job.h"
#include "batch/output_naming.h"
#include "core/file_rows.h"
#include "core/folder_walk.h"
#include "engine/hvcipher.h"

#include <QFile>
#include <QTime>

#include <cerrno>
#include <optional>
#include <string_view>

namespace halvane {

namespace {

constexpr QChar kReplacement = QChar(0xFFFD);

QString timeLine() {
  return u'[' + timeText(QTime::currentTime()) + QStringLiteral("] ");
}

QString hexLine(bool hex) { return hex ? QStringLiteral("Hex: Enabled") : QStringLiteral("Hex: Disabled"); }

// "3 succeeded, 1 failed, 2 skipped"
QString summaryLine(const BatchResult& r) {
  return QStringLiteral("%1 succeeded, %2 failed, %3 skipped").arg(r.succeeded).arg(r.failed).arg(r.skipped);
}

// The unencrypted originals that a batch of encryptions left beside their
// outputs; empty when there are none.
QString plainBackupsLine(int count) {
  if (count <= 0) return {};
  if (count == 1)
    return QStringLiteral("1 unencrypted backup (_bak_) remains beside its encrypted file; it is not protected.");
  return QStringLiteral("%1 unencrypted backups (_bak_) remain beside the encrypted files; they are not protected.")
      .arg(count);
}

}  // namespace

BatchRow BatchRow::fromText(const QString& name, const QString& path) {
  return {name, QFile::encodeName(path), path.contains(kReplacement)};
}

QString algorithmLine(int algorithm) {
  const std::string_view name = AlgorithmName(algorithm);
  if (name.empty()) return {};
  return QStringLiteral("Algorithm: ") + QLatin1String(name.data(), static_cast<qsizetype>(name.size()));
}

BatchRunner::BatchRunner(ThvCipher& cipher, BatchSink& sink) : cipher_(cipher), sink_(sink) {}

QByteArray BatchRunner::stopNow() {
  const std::lock_guard lock(mutex_);
  stopped_ = true;
  stopping_ = true;
  if (!current_ || current_->committed()) return {};
  current_->undo();
  return current_->source();
}

BatchResult BatchRunner::run(const std::vector<BatchRow>& rows, const BatchSettings& settings,
                             const std::atomic<bool>& abort) {
  const ScopedProgress forwarding(cipher_, [this](ThvCore*, int64_t, int percent) { sink_.progress(percent); });
  BatchMemory memory;
  BatchResult result;
  const QString verb = settings.encrypt ? QStringLiteral("Encrypting ") : QStringLiteral("Decrypting ");
  // New files in the age format have no algorithm to name.
  const QString algorithm =
      settings.format == FileFormat::Age ? ageFormatLine() : algorithmLine(settings.algorithm);

  auto header = [&] {
    sink_.log(timeLine(), LogStyle::Plain);
    if (!algorithm.isEmpty()) sink_.log(algorithm, LogStyle::Plain);
    sink_.log(hexLine(settings.hex), LogStyle::Plain);
  };
  auto stopping = [&] {
    bool stopped = false;
    {
      const std::lock_guard lock(mutex_);
      stopped = stopped_;
    }
    if (stopped || abort.load()) result.aborted = true;
    return result.aborted;
  };
  auto failure = [&](const QString& line, const QString& cause) {
    sink_.log(line, LogStyle::Error);
    sink_.log(QStringLiteral("Cause: ") + cause, LogStyle::Error);
    ++result.failed;
  };
  auto job = [&](FileJob::Kind kind, const QByteArray& source, const QByteArray& output) {
    FileJob fileJob(*this, settings, memory, kind);
    switch (fileJob.run(source, output)) {
      case FileJob::Outcome::Done: ++result.jobs; ++result.succeeded; break;
      case FileJob::Outcome::DoneWithWarnings: ++result.jobs; ++result.succeeded; ++result.warnings; break;
      case FileJob::Outcome::Failed: ++result.jobs; ++result.failed; break;
      case FileJob::Outcome::Skipped: ++result.skipped; break;
    }
    if (fileJob.leftPlainBackup()) ++result.plainBackups;
    sink_.log(QString(), LogStyle::Progress);
  };

  for (const BatchRow& row : rows) {
    if (stopping()) break;
    try {
      const QString shownPath = displayPath(row.path);
      if (row.ambiguous) {
        sink_.status(verb + row.name + QStringLiteral("..."));
        header();
        sink_.log(QStringLiteral("In: ") + shownPath, LogStyle::Plain);
        failure(kGeneralError, QStringLiteral("the name is not valid UTF-8; process it with halvane-cli"));
        sink_.log(QString(), LogStyle::Progress);
        continue;
      }
      const std::optional<FileFacts> facts = factsOf(row.path, true);
      if (facts && !facts->isFolder()) {
        sink_.status(verb + row.name + QStringLiteral("..."));
        header();
        sink_.log(QStringLiteral("In: ") + shownPath, LogStyle::Plain);
        job(FileJob::Kind::Row, row.path, outputPathForRow(row.path, settings.outputFolder));
      } else if (facts) {
        sink_.status(verb + row.name + QStringLiteral("..."));
        const FolderListing listing = ListFolderFiles(row.path);
        header();
        const QString folderVerb =
            settings.encrypt ? QStringLiteral("Encrypting folder... ") : QStringLiteral("Decrypting folder... ");
        sink_.log(folderVerb + row.name, LogStyle::Plain);
        sink_.log(QStringLiteral("Folder contains ") + QString::number(listing.files.size()) +
                      (listing.files.size() == 1 ? QStringLiteral(" file") : QStringLiteral(" files")),
                  LogStyle::Plain);
        sink_.log(QString(), LogStyle::Plain);
        // A folder that could not be read is no silent gap in the batch.
        for (const FolderListing::Failure& f : listing.failures) {
          failure(QStringLiteral("Error... Unable to read folder ") + displayPath(f.folder), systemError(f.error));
          sink_.log(QString(), LogStyle::Progress);
        }
        for (size_t i = 0; i < listing.files.size(); ++i) {
          if (stopping()) break;
          const QByteArray& file = listing.files[i];
          sink_.log(QStringLiteral("File ") + QString::number(i + 1), LogStyle::Plain);
          sink_.log(QStringLiteral("In: ") + displayPath(file), LogStyle::Plain);
          job(FileJob::Kind::FolderFile, file, outputPathForFolderFile(file, row.path, settings.outputFolder));
        }
      } else if (const int error = errno; error == ENOENT || error == ENOTDIR) {
        failure(QStringLiteral("File not found... ") + shownPath, systemError(error));
      } else {
        // There, or perhaps there, but it cannot be looked at: no "not found".
        sink_.status(verb + row.name + QStringLiteral("..."));
        header();
        sink_.log(QStringLiteral("In: ") + shownPath, LogStyle::Plain);
        failure(kGeneralError, QStringLiteral("cannot read the file's attributes: ") + systemError(error));
        sink_.log(QString(), LogStyle::Progress);
      }
    } catch (const std::exception& e) {
      // Anything outside the jobs (the walk, an allocation) ends this row only.
      failure(kGeneralError, QString::fromLocal8Bit(e.what()));
    }
    if (result.aborted) break;
  }
  if (const QString backups = plainBackupsLine(result.plainBackups); !backups.isEmpty())
    sink_.log(backups, LogStyle::Plain);
  sink_.log(summaryLine(result), LogStyle::Plain);
  return result;
}

}  // namespace halvane