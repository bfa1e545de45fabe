#include "batch_runner.h"

#include "output_naming.h"
#include "unique_fd.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTime>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace halvane {

namespace {

// A failure of the batch's own file handling (as opposed to the engine's).
// Its message never matches an engine code, so it logs the general error line.
class JobFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using Fd = UniqueFd;

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

QString errorLine(const char* message) {
  const QString code = trimControls(QString::fromUtf8(message));
  if (code == QLatin1String("2003:")) return QStringLiteral("Error... Unsupported algorithm!");
  if (code == QLatin1String("2004:")) return QStringLiteral("Error... Wrong password!");
  return QStringLiteral("Error... Unable to process file!");
}

QString timeLine() {
  return u'[' + QLocale().toString(QTime::currentTime(), QLocale::LongFormat) + QStringLiteral("] ");
}

QString hexLine(bool hex) { return hex ? QStringLiteral("Hex: Enabled") : QStringLiteral("Hex: Disabled"); }

// Renames without ever replacing a file at `to`.
bool renameNoReplace(const QString& from, const QString& to) {
  const QByteArray src = encoded(from);
  const QByteArray dst = encoded(to);
  if (renameat2(AT_FDCWD, src.constData(), AT_FDCWD, dst.constData(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the exclusive rename: check, then rename.
  if (nameTaken(to)) return false;
  return std::rename(src.constData(), dst.constData()) == 0;
}

// Creates an empty file that did not exist before, with the given permission
// bits; false when the name is taken or the file cannot be made.
bool createExclusive(const QString& path, mode_t mode) {
  Fd fd(::open(encoded(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
  return fd.ok() && fd.close();
}

bool syncPath(const QString& path, int flags) {
  Fd fd(::open(encoded(path).constData(), flags | O_CLOEXEC));
  return fd.ok() && ::fsync(fd.get()) == 0 && fd.close();
}

// The file's data and its folder entry on stable storage.
bool syncFileAndFolder(const QString& path) {
  return syncPath(path, O_RDONLY) && syncPath(folderOf(path), O_RDONLY | O_DIRECTORY);
}

// The permission bits of a regular file (or of the file a link leads to);
// nothing for anything else.
std::optional<mode_t> regularFileMode(const QString& path) {
  struct stat st {};
  if (::stat(encoded(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return st.st_mode & 07777;
}

enum class PathKind { Missing, File, Folder };

PathKind kindOf(const QString& path) {
  struct stat st {};
  if (path.isEmpty() || ::stat(encoded(path).constData(), &st) != 0) return PathKind::Missing;
  return S_ISDIR(st.st_mode) ? PathKind::Folder : PathKind::File;
}

// Forwards the engine's progress to the sink while it exists, then puts the
// engine's previous handler back.
class ProgressForwarding {
 public:
  ProgressForwarding(ThvCipher& cipher, BatchSink& sink) : cipher_(cipher), saved_(std::move(cipher.OnProgress)) {
    cipher_.OnProgress = [&sink](ThvCore*, int64_t, int percent) { sink.progress(percent); };
  }
  ~ProgressForwarding() { cipher_.OnProgress = std::move(saved_); }
  ProgressForwarding(const ProgressForwarding&) = delete;
  ProgressForwarding& operator=(const ProgressForwarding&) = delete;

 private:
  ThvCipher& cipher_;
  TProgressEvent saved_;
};

// One file encrypted or decrypted into its output path. A failed job leaves
// the file system as it found it: its output (only ever a file the job made
// itself) is removed and an in-place original goes back to its own name.
class FileJob {
 public:
  enum class Kind { Row, FolderFile };

  FileJob(ThvCipher& cipher, BatchSink& sink, const BatchSettings& settings, Kind kind)
      : cipher_(cipher), sink_(sink), settings_(settings), kind_(kind) {}
  FileJob(const FileJob&) = delete;
  FileJob& operator=(const FileJob&) = delete;

  // `backupName` is the file name the backup is made from ("_bak_" + it).
  // Returns false when the job ended with an error line.
  bool run(const QString& source, const QString& output, const QString& backupName) {
    source_ = source;
    try {
      process(output, backupName);
      return true;
    } catch (const std::exception& e) {
      undo();
      sink_.log(errorLine(e.what()), LogStyle::Error);
    } catch (...) {
      undo();
      sink_.log(errorLine(""), LogStyle::Error);
    }
    return false;
  }

 private:
  void process(const QString& outputPath, const QString& backupName) {
    cipher_.SetAlgorithm(static_cast<ThvcipherTAlgorithm>(settings_.algorithm & 0xFF));
    cipher_.SetInputMessage(u"");
    cipher_.SetOutputMessage(u"");
    cipher_.SetUseHex(settings_.hex);
    cipher_.SetInputFile(source_.toStdU16String());
    output_ = outputPath;
    cipher_.SetOutputFile(output_.toStdU16String());
    if (kind_ == Kind::FolderFile && !QDir().mkpath(folderOf(output_))) throw JobFailure("no output folder");

    // Only regular files (or links to them) are read: nothing else is moved
    // aside or replaced.
    const std::optional<mode_t> mode = regularFileMode(source_);
    if (!mode) throw JobFailure("not a file");

    // In place: the original moves aside under a free "_bak_" name and is read from there.
    if (output_ == source_) {
      const QString backup = backupPathFor(source_, backupName);
      if (backup.isEmpty() || !renameNoReplace(source_, backup)) throw JobFailure("no backup");
      backup_ = backup;
      sink_.log(QStringLiteral("Backup: ") + fileNameOf(backup_), LogStyle::Progress);
      cipher_.SetInputFile(backup_.toStdU16String());
    }

    // A taken output name gives way to the first free "[n]" name.
    if (nameTaken(output_)) {
      const QString folder = folderOf(output_);
      const QString free = NewName(folder, FileNameWithoutExt(output_), FileExt(output_));
      if (free.isEmpty()) throw JobFailure("no free output name");
      output_ = folder + free;
      cipher_.SetOutputFile(output_.toStdU16String());
    }
    // Claim the name, so that whatever is at the output path on failure is
    // this job's. The output is no more open to others than its source.
    if (!createExclusive(output_, *mode & 0777)) throw JobFailure("output taken");
    outputCreated_ = true;

    const QString action =
        settings_.encrypt ? QStringLiteral("Encrypting file...") : QStringLiteral("Decrypting file...");
    const QString outLine = QStringLiteral("Out: ") + QString::fromStdU16String(cipher_.OutputFile());
    if (kind_ == Kind::FolderFile && settings_.encrypt) {
      sink_.log(outLine, LogStyle::Plain);
      sink_.log(action, LogStyle::Progress);
    } else {
      sink_.log(action, LogStyle::Progress);
      sink_.log(outLine, LogStyle::Plain);
    }

    cipher_.SetOverwrite(true);
    cipher_.SetKeyPassword(settings_.password.toStdU16String());
    if (settings_.encrypt)
      cipher_.Encrypt();
    else
      cipher_.Decrypt();

    if (!backup_.isEmpty() && !settings_.backup) {
      // The backup is the only other copy: the new file must be on disk first.
      if (!syncFileAndFolder(output_)) throw JobFailure("output not synced");
      committed_ = true;
      if (::unlink(encoded(backup_).constData()) != 0) throw JobFailure("backup not deleted");
      sink_.log(QStringLiteral("Delete: ") + fileNameOf(backup_), LogStyle::Deleted);
    }
    committed_ = true;
    sink_.log(QStringLiteral("Success!"), LogStyle::Progress);
  }

  // Puts the file system back as the job found it, as far as it can.
  void undo() {
    if (committed_) return;
    if (!backup_.isEmpty()) {
      // The original takes its name back; the failed output there (this
      // job's own file) goes with the same atomic rename.
      if (outputCreated_ && output_ == source_)
        std::rename(encoded(backup_).constData(), encoded(source_).constData());
      else
        renameNoReplace(backup_, source_);
    }
    if (outputCreated_ && output_ != source_) ::unlink(encoded(output_).constData());
  }

  ThvCipher& cipher_;
  BatchSink& sink_;
  const BatchSettings& settings_;
  const Kind kind_;
  QString source_;
  QString output_;
  QString backup_;             // set once the original has been moved aside
  bool outputCreated_ = false;  // the output path holds a file this job created
  bool committed_ = false;      // the output stands; nothing is undone any more
};

}  // namespace

QString trimControls(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text.at(begin).unicode() <= 0x20) ++begin;
  while (end > begin && text.at(end - 1).unicode() <= 0x20) --end;
  return text.mid(begin, end - begin);
}

QString algorithmLine(int algorithm) {
  static const char* const kNames[] = {"AES", "Blowfish", "CAST", "DES",       "IDEA",
                                       "RC2", "RC4",      "TEA",  "TripleDES", "Twofish"};
  if (algorithm < 0 || algorithm > 9) return {};
  return QStringLiteral("Algorithm: ") + QLatin1String(kNames[algorithm]);
}

BatchRunner::BatchRunner(ThvCipher& cipher, BatchSink& sink) : cipher_(cipher), sink_(sink) {}

BatchResult BatchRunner::run(const std::vector<BatchRow>& rows, const BatchSettings& settings,
                             const std::atomic<bool>& abort) {
  ProgressForwarding forwarding(cipher_, sink_);
  BatchResult result;
  const QString verb = settings.encrypt ? QStringLiteral("Encrypting ") : QStringLiteral("Decrypting ");
  const QString algorithm = algorithmLine(settings.algorithm);

  auto header = [&] {
    sink_.log(timeLine(), LogStyle::Plain);
    if (!algorithm.isEmpty()) sink_.log(algorithm, LogStyle::Plain);
    sink_.log(hexLine(settings.hex), LogStyle::Plain);
  };
  auto count = [&](bool ok) {
    ++result.jobs;
    if (!ok) ++result.failed;
  };

  for (const BatchRow& row : rows) {
    if (abort.load()) {
      result.aborted = true;
      break;
    }
    switch (kindOf(row.path)) {
      case PathKind::File: {
        sink_.status(verb + row.name + QStringLiteral("..."));
        header();
        sink_.log(QStringLiteral("In: ") + row.path, LogStyle::Plain);
        FileJob job(cipher_, sink_, settings, FileJob::Kind::Row);
        count(job.run(row.path, outputPathForRow(row.path, row.name, settings.outputFolder), row.name));
        sink_.log(QString(), LogStyle::Progress);
        break;
      }
      case PathKind::Folder: {
        sink_.status(verb + row.name + QStringLiteral("..."));
        const QStringList files = ListFolderFiles(row.path);
        header();
        const QString folderVerb =
            settings.encrypt ? QStringLiteral("Encrypting folder... ") : QStringLiteral("Decrypting folder... ");
        sink_.log(folderVerb + row.name, LogStyle::Plain);
        sink_.log(QStringLiteral("Folder contains ") + QString::number(files.size()) + QStringLiteral(" files"),
                  LogStyle::Plain);
        sink_.log(QString(), LogStyle::Plain);
        for (qsizetype i = 0; i < files.size(); ++i) {
          if (abort.load()) {
            result.aborted = true;
            break;
          }
          const QString& file = files.at(i);
          sink_.log(QStringLiteral("File ") + QString::number(i + 1), LogStyle::Plain);
          sink_.log(QStringLiteral("In: ") + file, LogStyle::Plain);
          FileJob job(cipher_, sink_, settings, FileJob::Kind::FolderFile);
          count(job.run(file, outputPathForFolderFile(file, row.path, settings.outputFolder), fileNameOf(file)));
          sink_.log(QString(), LogStyle::Progress);
        }
        break;
      }
      case PathKind::Missing:
        sink_.log(QStringLiteral("File not found... ") + row.path, LogStyle::Error);
        ++result.failed;
        break;
    }
    if (result.aborted) break;
  }
  return result;
}

}  // namespace halvane
