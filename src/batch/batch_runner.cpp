#include "batch/batch_runner.h"

#include "base/fd_io.h"
#include "core/pane_text.h"

#include "age/age_format.h"

#include "core/file_rows.h"
#include "engine/halvane_engine.h"
#include "batch/leftovers.h"
#include "batch/output_naming.h"
#include "base/unique_fd.h"

#include <QFile>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>

namespace halvane {

namespace {

constexpr QChar kReplacement = QChar(0xFFFD);

// A failure of the batch's own file handling (as opposed to the engine's),
// with its cause in plain words. Its error line is the general one.
class JobFailure : public std::runtime_error {
 public:
  explicit JobFailure(QString cause) : std::runtime_error("job failure"), cause_(std::move(cause)) {}
  const QString& cause() const { return cause_; }

 private:
  QString cause_;
};

JobFailure systemFailure(const char* what, int error = errno) {
  return JobFailure(QString::fromLatin1(what) + QStringLiteral(": ") + systemError(error));
}

// The batch was stopped while the job ran (see BatchRunner::stopNow).
class JobStopped : public std::exception {};

QString timeLine() {
  return u'[' + timeText(QTime::currentTime()) + QStringLiteral("] ");
}

QString hexLine(bool hex) { return hex ? QStringLiteral("Hex: Enabled") : QStringLiteral("Hex: Disabled"); }

QString ageFormatLine() { return QStringLiteral("Format: age (scrypt)"); }

// Whether a classic decryption with the engine's present settings fails for
// a wrong password: only a checked padding tells it (RC4 is a stream cipher,
// OFB, CFB and CTS have no padding, and zeros or none check nothing).
bool tellsWrongPassword(ThvCipher& cipher) {
  if (cipher.Algorithm() == caRC4) return false;
  const ThvcipherTCipherMode mode = cipher.CipherMode();
  if (mode != cmCBC && mode != cmECB) return false;
  const ThvcipherTPaddingMode padding = cipher.PaddingMode();
  return padding != pmNone && padding != pmZeros;
}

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

const QString kGeneralError = QStringLiteral("Error... Unable to process file!");

// The error line of an engine failure, as the engine's message decides it,
// and its cause.
std::pair<QString, QString> engineFailure(const EHalvaneEngine& e, bool encrypt, int error) {
  const QString code = trimControls(QString::fromUtf8(e.what()));
  if (code == QLatin1String("2003:"))
    return {QStringLiteral("Error... Unsupported algorithm!"),
            encrypt ? QStringLiteral("the data does not fill whole blocks")
                    : QStringLiteral("not encrypted with this algorithm and Hex setting")};
  if (code == QLatin1String("2004:"))
    return {QStringLiteral("Error... Wrong password!"),
            QStringLiteral("another password or algorithm (the padding does not match)")};
  QString cause = trimControls(QString::fromStdString(e.Description));
  if (e.Code == -1)
    cause = error ? QStringLiteral("writing the output failed: ") + systemError(error)
                  : QStringLiteral("writing the output failed (disk full, size limit or I/O error)");
  else if (e.Code == 16)
    cause = QStringLiteral("the path is longer than %1 bytes").arg(HALVANE_MAX_PATH_BYTES);
  else if (cause.isEmpty())
    cause = QStringLiteral("the cipher engine failed with code ") + QString::number(e.Code);
  if (error && e.Code != -1) cause += QStringLiteral(": ") + systemError(error);
  return {kGeneralError, cause};
}

// The error line of an age failure and its cause.
std::pair<QString, QString> ageFailure(const age::Outcome& o, bool encrypt) {
  switch (o.status) {
    case age::Status::WrongPassphrase:
      return {QStringLiteral("Error... Wrong password!"), QString::fromStdString(o.cause)};
    case age::Status::ReadError:
      return {kGeneralError, QStringLiteral("cannot read the file: ") + systemError(o.error)};
    case age::Status::WriteError:
      return {kGeneralError, QStringLiteral("writing the output failed: ") + systemError(o.error)};
    case age::Status::Failed:
      return {kGeneralError, QString::fromStdString(o.cause)};
    default:
      return {encrypt ? kGeneralError : QStringLiteral("Error... Unsupported algorithm!"),
              QString::fromStdString(o.cause)};
  }
}

// An age failure, carried out of the job.
class AgeFailure : public std::exception {
 public:
  explicit AgeFailure(age::Outcome outcome) : outcome_(std::move(outcome)) {}
  const age::Outcome& outcome() const { return outcome_; }

 private:
  age::Outcome outcome_;
};

// The first `size` bytes of the file open on `fd` (fewer only at its end),
// read again after short reads and interruptions; a failed read fails the job.
std::string leadingBytes(int fd, std::size_t size) {
  std::string head(size, '\0');
  const ssize_t got = readFullAt(fd, head.data(), size, 0);
  if (got < 0) throw systemFailure("cannot read the file");
  head.resize(static_cast<std::size_t>(got));
  return head;
}

// True when the file open on `fd` begins as an age file does, decided from
// the bytes that are there.
bool beginsAsAge(int fd) { return age::looksLikeAge(leadingBytes(fd, 64)); }

// Removes a file this job made a moment ago under a random name, which it
// cannot describe (so removeHeld cannot check it), trying twice.
void removeJustMade(const QByteArray& path) {
  if (!removeName(path)) static_cast<void>(removeName(path));
}

// Whether a name holds exactly the file `id` (a link is not followed). A name
// that cannot be looked at (other than for being absent) is Unknown.
enum class Holding { Yes, No, Unknown };
Holding holding(const QByteArray& path, const FileId& id) {
  const std::optional<FileFacts> facts = factsOf(path, false);
  if (facts) return facts->id == id ? Holding::Yes : Holding::No;
  return errno == ENOENT || errno == ENOTDIR ? Holding::No : Holding::Unknown;
}

bool holds(const QByteArray& path, const FileId& id) { return holding(path, id) == Holding::Yes; }

// Fails the job unless `path` still holds the file `id`; `what` names it.
void requireHeld(const QByteArray& path, const FileId& id, const QString& what) {
  switch (holding(path, id)) {
    case Holding::Yes: return;
    case Holding::No: throw JobFailure(QStringLiteral("another program replaced %1 during the job").arg(what));
    case Holding::Unknown: throw JobFailure(QStringLiteral("cannot check %1: ").arg(what) + systemError(errno));
  }
}

// Removes a name while it holds the file `id`, trying twice. False when it
// still holds it (or cannot be looked at) afterwards.
bool removeHeld(const QByteArray& path, const FileId& id) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const Holding now = holding(path, id);
    if (now == Holding::No) return true;
    if (now == Holding::Yes && removeName(path)) return true;
  }
  return holding(path, id) == Holding::No;
}

// Writes `text` from the start of the file open on `fd`; false with errno set.
bool writeText(int fd, const QByteArray& text) {
  return writeAllAt(fd, text.constData(), static_cast<std::size_t>(text.size()), 0);
}

// Puts `text` into the placeholder `path`, while it is the file `id`; false
// with errno set when it cannot.
bool writePlaceholder(const QByteArray& path, const FileId& id, const QByteArray& text, bool sync) {
  UniqueFd fd(::open(path.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd.ok()) return false;
  const std::optional<FileFacts> facts = factsOf(fd.get());
  if (!facts) return false;
  if (facts->id != id) {
    errno = ESTALE;
    return false;
  }
  // Written over the old text (the texts are of one length), then cut to its
  // length: the file never holds a mixture of the two.
  if (!writeText(fd.get(), text) || ::ftruncate(fd.get(), text.size()) != 0) return false;
  if (sync && ::fsync(fd.get()) != 0) return false;
  return fd.close();
}


}  // namespace

// What one batch remembers across its jobs.
struct BatchMemory {
  std::unordered_set<FileId, FileIdHash> processed;  // sources met and outputs made
};

// One file encrypted or decrypted into its output path. Every change it makes
// to the file system happens while it holds the runner's mutex, so that
// stopNow() finds it either before a change or after it, never inside one.
class FileJob {
 public:
  enum class Kind { Row, FolderFile };
  enum class Outcome { Done, DoneWithWarnings, Failed, Skipped };

  FileJob(BatchRunner& runner, const BatchSettings& settings, BatchMemory& memory, Kind kind)
      : runner_(runner), cipher_(runner.cipher_), sink_(runner.sink_), settings_(settings), memory_(memory),
        kind_(kind) {}
  FileJob(const FileJob&) = delete;
  FileJob& operator=(const FileJob&) = delete;

  Outcome run(const QByteArray& source, const QByteArray& output) {
    std::unique_lock lock(runner_.mutex_);
    if (runner_.stopped_) return Outcome::Failed;
    source_ = source;
    output_ = output;
    runner_.current_ = this;
    Outcome outcome = Outcome::Failed;
    QString line;
    QString cause;
    try {
      outcome = process(lock);
    } catch (const JobFailure& e) {
      line = kGeneralError;
      cause = e.cause();
    } catch (const JobStopped&) {
      line = kGeneralError;
      cause = QStringLiteral("the batch was stopped; the file was left as it was");
    } catch (const EHalvaneEngine& e) {
      std::tie(line, cause) = engineFailure(e, settings_.encrypt, engineSystemError());
    } catch (const AgeFailure& e) {
      std::tie(line, cause) = ageFailure(e.outcome(), settings_.encrypt);
    } catch (const std::bad_alloc&) {
      line = kGeneralError;
      cause = QStringLiteral("out of memory");
    } catch (const std::exception& e) {
      line = kGeneralError;
      cause = QString::fromLocal8Bit(e.what());
    } catch (...) {
      line = kGeneralError;
      cause = QStringLiteral("an unexpected failure");
    }
    if (!line.isEmpty()) {
      if (!lock.owns_lock()) lock.lock();
      const QStringList left = undo();
      if (!left.isEmpty()) cause += QStringLiteral("; could not remove ") + left.join(QStringLiteral(", "));
      if (!keptAs_.isEmpty()) cause += QStringLiteral("; the original is kept as ") + keptAs_;
      sink_.log(line, LogStyle::Error);
      sink_.log(QStringLiteral("Cause: ") + cause, LogStyle::Error);
      outcome = Outcome::Failed;
    }
    runner_.current_ = nullptr;
    return outcome;
  }

  bool committed() const { return committed_; }
  const QByteArray& source() const { return source_; }
  // An encryption in place that left the original's unencrypted copy beside
  // its output (the backup kept, by the setting or for a warning).
  bool leftPlainBackup() const { return settings_.encrypt && inPlace_ && committed_ && !backupDeleted_; }

  // Puts the file system back as the job found it. The original never left
  // its name; what goes are the job's temporary file and its backup name,
  // each only while it still holds what the job made (a backup link only
  // while the original still has its own name). Safe to call twice. Returns
  // the names it could not remove.
  QStringList undo() {
    QStringList left;
    if (committed_) return left;
    if (tempLive_ && !removeHeld(tempPath_, tempFacts_.id)) left << displayPath(fileNameOf(tempPath_));
    tempLive_ = false;
    if (backupLive_) {
      const bool linkOfOriginal = backupKind_ == BackupKind::Link;
      if ((linkOfOriginal && !holds(source_, backupId_)) || !removeHeld(backupPath_, backupId_))
        left << displayPath(fileNameOf(backupPath_));
    }
    backupLive_ = false;
    return left;
  }

 private:
  enum class BackupKind { None, Link, Placeholder };

  // The system's error number of the engine's last failure, 0 when none.
  int engineSystemError() {
    try {
      return QString::fromStdU16String(cipher_.Config(u"SystemError")).toInt();
    } catch (...) {
      return 0;
    }
  }

  Outcome process(std::unique_lock<std::mutex>& lock) {
    const bool inPlace = output_ == source_;
    inPlace_ = inPlace;

    // The file itself: a regular file under this name, not met before in
    // this batch, and not in work by another run.
    // Another run's output in work (its temporary file) is that run's business.
    const bool temporary = isTemporaryName(fileNameOf(source_));
    auto othersTemporary = [this] {
      sink_.log(QStringLiteral("Skipped... the temporary output of another run"), LogStyle::Plain);
      return Outcome::Skipped;
    };
    UniqueFd sourceFd(openForReading(source_, !inPlace));
    if (!sourceFd.ok() && errno == ENOENT && temporary) return othersTemporary();
    if (!sourceFd.ok() && errno == ELOOP && inPlace)
      throw JobFailure(QStringLiteral("a symbolic link: process the file it leads to, or use an output folder"));
    if (!sourceFd.ok()) throw systemFailure("cannot open the file");
    const std::optional<FileFacts> facts = factsOf(sourceFd.get());
    if (!facts) throw systemFailure("cannot read the file's attributes");
    if (!facts->isRegular()) throw JobFailure(QStringLiteral("not a regular file"));
    for (const ExcludedFile& excluded : settings_.excluded) {
      if (excluded.id == facts->id) {
        sink_.log(QStringLiteral("Skipped... ") + excluded.reason, LogStyle::Error);
        return Outcome::Failed;
      }
    }
    if (memory_.processed.contains(facts->id)) {
      sink_.log(QStringLiteral("Skipped... already processed in this batch"), LogStyle::Plain);
      return Outcome::Skipped;
    }
    if (!tryLockExclusive(sourceFd.get())) {
      if (errno == EWOULDBLOCK && temporary) return othersTemporary();
      if (errno == EWOULDBLOCK) throw JobFailure(QStringLiteral("being processed by another run"));
      throw systemFailure("cannot lock the file");
    }
    // Not in work: what a run that was stopped left behind.
    if (temporary) {
      sink_.log(QStringLiteral("Skipped... a temporary file left by a run that was stopped "
                               "(halvane-cli --clean-up lists and removes such files)"),
                LogStyle::Plain);
      return Outcome::Skipped;
    }
    // The name may have been given to another file between opening and locking.
    const std::optional<FileFacts> nowNamed = factsOf(source_, true);
    if (!nowNamed) throw systemFailure("cannot read the file's attributes");
    if (nowNamed->id != facts->id) throw JobFailure(QStringLiteral("another program replaced the file meanwhile"));
    memory_.processed.insert(facts->id);
    // Encrypting an age file again in place would only hide it deeper.
    const bool ageInPlace = settings_.encrypt && settings_.format == FileFormat::Age && inPlace;
    const bool readsAsAge = (!settings_.encrypt || ageInPlace) && beginsAsAge(sourceFd.get());
    if (ageInPlace && readsAsAge) {
      sink_.log(QStringLiteral("Skipped... already encrypted (age)"), LogStyle::Plain);
      return Outcome::Skipped;
    }

    setAlgorithmStrictly(cipher_, settings_.algorithm);
    cipher_.SetInputMessage(u"");
    cipher_.SetOutputMessage(u"");
    cipher_.SetUseHex(settings_.hex);
    cipher_.SetInputFileB(std::string_view(source_.constData(), static_cast<size_t>(source_.size())));
    if (kind_ == Kind::FolderFile && !makeFolders(folderOf(output_)))
      throw systemFailure("cannot create the output folder");

    if (inPlace) {
      claimBackup(*facts);
      sink_.log(QStringLiteral("Backup: ") + displayPath(fileNameOf(backupPath_)), LogStyle::Progress);
    } else if (nameTaken(output_)) {
      const QByteArray folder = folderOf(output_);
      const QByteArray free = NewName(folder, FileNameWithoutExt(output_), FileExt(output_));
      if (free.isEmpty()) throw JobFailure(QStringLiteral("all 999 numbered names are taken"));
      output_ = folder + free;
    }

    // The output is written under a hidden name beside its final one.
    // A temporary name no longer than the engine takes (when the output's is not).
    const qsizetype longest = std::max<qsizetype>(output_.size(), HALVANE_MAX_PATH_BYTES);
    tempFd_ = UniqueFd(createTemporary(folderOf(output_), fileNameOf(output_), *facts, longest, tempPath_));
    if (!tempFd_.ok()) throw systemFailure("cannot create the output");
    const std::optional<FileFacts> temp = factsOf(tempFd_.get());
    if (!temp) {
      const int error = errno;
      // Made a moment ago under a random name: it goes by that name.
      removeJustMade(tempPath_);
      throw systemFailure("cannot create the output", error);
    }
    tempFacts_ = *temp;
    tempLive_ = true;
    cipher_.SetOutputFileB(std::string_view(tempPath_.constData(), static_cast<size_t>(tempPath_.size())));

    const QString action =
        settings_.encrypt ? QStringLiteral("Encrypting file...") : QStringLiteral("Decrypting file...");
    const QString outLine = QStringLiteral("Out: ") + displayPath(output_);
    if (kind_ == Kind::FolderFile && settings_.encrypt) {
      sink_.log(outLine, LogStyle::Plain);
      sink_.log(action, LogStyle::Progress);
    } else {
      sink_.log(action, LogStyle::Progress);
      sink_.log(outLine, LogStyle::Plain);
    }

    // A decryption reads each file in its own format: where that is not the
    // one the header named, the job says which it used.
    if (!settings_.encrypt && readsAsAge != (settings_.format == FileFormat::Age)) {
      const QString used = readsAsAge ? ageFormatLine() : algorithmLine(settings_.algorithm);
      if (!used.isEmpty()) sink_.log(used, LogStyle::Plain);
    }

    lock.unlock();
    if (settings_.encrypt ? settings_.format == FileFormat::Age : readsAsAge) {
      runAge(sourceFd.get());
    } else {
      cipher_.SetOverwrite(true);
      cipher_.SetKeyPassword(settings_.password.toStdU16String());
      if (settings_.encrypt)
        cipher_.Encrypt();
      else
        cipher_.Decrypt();
    }
    lock.lock();
    if (runner_.stopped_) throw JobStopped();

    // A file written to while it was read: the output holds what was read.
    const std::optional<FileFacts> after = factsOf(sourceFd.get());
    if (!after) throw systemFailure("cannot read the file's attributes");
    const bool changed = facts->contentDiffers(*after);

    commit(*facts, inPlace);
    if (inPlace && facts->links > 1)
      sink_.log(QStringLiteral("Warning... %1 other hard link(s) keep the old content").arg(facts->links - 1),
                LogStyle::Error);
    const bool unverified = !settings_.encrypt && !readsAsAge && !settings_.backup && inPlace && !changed &&
                            !tellsWrongPassword(cipher_);
    QStringList warnings = unverified ? std::move(warnings_) : finish(*facts, inPlace, changed, sourceFd.get());
    sink_.log(QStringLiteral("Success!"), LogStyle::Progress);
    for (const QString& warning : warnings) sink_.log(QStringLiteral("Warning... ") + warning, LogStyle::Error);
    if (unverified) {
      // Backups off, but a wrong password would have given noise and
      // "Success!": the encrypted original stays.
      sink_.log(QStringLiteral("Warning... the backup %1 is kept although backups are off")
                    .arg(displayPath(fileNameOf(backupPath_))),
                LogStyle::Error);
      sink_.log(QStringLiteral("Cause: this algorithm cannot tell a wrong password, so the original is kept"),
                LogStyle::Error);
    }
    return warnings.isEmpty() && !unverified ? Outcome::Done : Outcome::DoneWithWarnings;
  }

  // The age form of the job: from the locked source straight into the
  // temporary output; "Hex" writes the ASCII armor.
  void runAge(int source) {
    age::Callbacks callbacks;
    callbacks.progress = [this](int64_t done, int64_t total) {
      if (total > 0) sink_.progress(static_cast<int>(std::min<int64_t>(100, done * 100 / total)));
    };
    callbacks.cancelled = [this] { return runner_.stopping_.load(); };
    const QByteArray passphrase = settings_.password.toUtf8();
    const std::string_view pass(passphrase.constData(), static_cast<size_t>(passphrase.size()));
    const age::Outcome outcome = settings_.encrypt
                                     ? age::encryptFile(source, tempFd_.get(), pass, settings_.workFactor, settings_.hex,
                                                        callbacks)
                                     : age::decryptFile(source, tempFd_.get(), pass, callbacks);
    if (outcome.status == age::Status::Cancelled) throw JobStopped();
    if (!outcome.ok()) throw AgeFailure(outcome);
  }

  // Makes the "_bak_" name of an in-place job: a second name of the original
  // (the original keeps its own), or, where the file system has no links, a
  // placeholder that holds the name until the original moves there.
  void claimBackup(const FileFacts& facts) {
    const QByteArray folder = folderOf(source_);
    QByteArray candidate = backupPathFor(source_);
    const QByteArray backupName = fileNameOf(candidate);
    bool links = true;
    for (int attempt = 0; backupKind_ == BackupKind::None; ++attempt) {
      if (links) {
        const bool linked = addLink(source_, candidate);
        const int error = errno;
        if (linked || holds(candidate, facts.id)) {  // a link may be made and still fail
          backupKind_ = BackupKind::Link;
          backupId_ = facts.id;
          break;
        }
        errno = error;
      }
      const int linkError = errno;
      if (links && (linkError == EPERM || linkError == EOPNOTSUPP || linkError == EMLINK || linkError == ENOSYS)) {
        links = false;  // no links here (or not for this file): the same name, held by a placeholder
        continue;
      }
      if (!links) {
        // A placeholder, made whole under a hidden name and only then given
        // the backup name, so that no run stopped at any moment leaves one
        // that does not say what it is.
        QByteArray hidden;
        const qsizetype longest = std::max<qsizetype>(candidate.size(), HALVANE_MAX_PATH_BYTES);
        UniqueFd fd(createTemporary(folder, fileNameOf(candidate), facts, longest, hidden));
        if (!fd.ok()) throw systemFailure("cannot make the backup");
        const std::optional<FileFacts> made = factsOf(fd.get());
        if (!made || !writeText(fd.get(), placeholderText()) || !fd.close()) {
          const int error = errno;
          // Made a moment ago under a random name: it goes by that name.
          removeJustMade(hidden);
          throw systemFailure("cannot make the backup", error);
        }
        const bool named = renameNoReplace(hidden, candidate);
        const int error = errno;
        if (named || holds(candidate, made->id)) {
          backupKind_ = BackupKind::Placeholder;
          backupId_ = made->id;
          break;
        }
        if (!removeHeld(hidden, made->id)) {
          throw JobFailure(QStringLiteral("cannot make the backup: %1; could not remove %2")
                               .arg(systemError(error), displayPath(fileNameOf(hidden))));
        }
        errno = error;
      }
      if (errno == ENAMETOOLONG) throw JobFailure(QStringLiteral("backup name too long"));
      if (errno != EEXIST) throw systemFailure("cannot make the backup");
      // Taken: the first free "_bak_name[n].ext".
      const QByteArray free = NewName(folder, FileNameWithoutExt(backupName), FileExt(backupName));
      if (free.isEmpty() || attempt > 1000) throw JobFailure(QStringLiteral("all 999 numbered backup names are taken"));
      candidate = folder + free;
    }
    backupPath_ = candidate;
    backupLive_ = true;
  }

  // Gives the complete output its name (and, in place, the original its
  // backup name). Until the output has its name a failure fails the job and
  // is undone; a rename or exchange that reports a failure is judged by what
  // the names hold afterwards.
  void commit(const FileFacts& facts, bool inPlace) {
    if (!matchOwnerAndMode(tempFd_.get(), tempFacts_, facts)) throw systemFailure("cannot set the output's permissions");
    // The backup may be about to be the only other copy: the new bytes go to
    // stable storage before it is deleted.
    if (inPlace && !settings_.backup && !syncFile(tempFd_.get())) throw systemFailure("cannot write the output to disk");
    if (!tempFd_.close()) throw systemFailure("cannot write the output");
    requireHeld(tempPath_, tempFacts_.id, QStringLiteral("the temporary output"));

    if (!inPlace) {
      if (!renameNoReplace(tempPath_, output_)) {
        const int error = errno;
        if (!holds(output_, tempFacts_.id)) {
          if (error == EEXIST) throw JobFailure(QStringLiteral("another program took the output name meanwhile"));
          throw systemFailure("cannot name the output", error);
        }
        // Named, but (where the rename is a link and an unlink) perhaps still
        // under the temporary name as well.
        if (!removeHeld(tempPath_, tempFacts_.id))
          warnings_ << QStringLiteral("cannot remove the temporary name %1: %2")
                           .arg(displayPath(fileNameOf(tempPath_)), systemError(errno));
      }
    } else {
      requireHeld(source_, facts.id, QStringLiteral("the file"));
      if (backupKind_ == BackupKind::Placeholder) {
        nameWithoutLinks(facts);
      } else if (!renameReplacing(tempPath_, source_)) {
        const int error = errno;
        if (!holds(source_, tempFacts_.id)) throw systemFailure("cannot name the output", error);
      }
    }
    tempLive_ = false;
    committed_ = true;
    memory_.processed.insert(tempFacts_.id);
  }

  // In place without links: the output and the original swap names in one
  // step, then the original moves to the backup name (over the placeholder
  // that held it). Where the file system cannot swap names, the original
  // moves to the backup name first and the output to its name after; the
  // name is empty for the moment between the two.
  void nameWithoutLinks(const FileFacts& facts) {
    requireHeld(backupPath_, backupId_, QStringLiteral("the backup"));
    // Whatever stops the run from here on, the placeholder tells which file
    // is the output.
    if (!writePlaceholder(backupPath_, backupId_, exchangeText(tempFacts_.id), true))
      throw systemFailure("cannot make the backup");
    const bool swapped = exchangeNames(tempPath_, source_);
    const int swapError = errno;
    if (swapped || holds(source_, tempFacts_.id)) {
      // The output stands; the original is under the temporary name.
      const bool renamed = renameReplacing(tempPath_, backupPath_);
      const int error = errno;
      if (!renamed && !holds(backupPath_, facts.id)) {
        QString warning = QStringLiteral("cannot give the original its backup name: %1; it is kept as %2")
                              .arg(systemError(error), displayPath(fileNameOf(tempPath_)));
        if (!removeHeld(backupPath_, backupId_))
          warning += QStringLiteral(" (the placeholder %1 is left)").arg(displayPath(fileNameOf(backupPath_)));
        warnings_ << warning;
        backupPath_ = tempPath_;
      }
      backupLive_ = false;
      return;
    }
    if (swapError != EINVAL && swapError != ENOSYS && swapError != EOPNOTSUPP)
      throw systemFailure("cannot name the output", swapError);
    if (!renameReplacing(source_, backupPath_)) {
      const int error = errno;
      if (!holds(backupPath_, facts.id)) throw systemFailure("cannot make the backup", error);
    }
    // The backup name now holds the original: it is never removed again
    // on failure, only given back to the original's name.
    backupLive_ = false;
    if (!renameReplacing(tempPath_, source_)) {
      const int error = errno;
      if (holds(source_, tempFacts_.id)) return;
      if (!holds(backupPath_, facts.id) || !(renameNoReplace(backupPath_, source_) || holds(source_, facts.id)))
        keptAs_ = displayPath(fileNameOf(backupPath_));
      throw systemFailure("cannot name the output", error);
    }
  }

  // What follows once the output stands: the backup deleted when backups are
  // off. Nothing here fails the job; what goes wrong is returned as warnings
  // (the backup is kept wherever it could not be deleted safely).
  QStringList finish(const FileFacts& facts, bool inPlace, bool changed, int sourceFd) {
    QStringList warnings = std::move(warnings_);
    if (changed)
      warnings << (inPlace ? QStringLiteral("the file changed while it was processed; the output holds it as it was "
                                            "read, the backup %1 as it is now (kept)")
                                 .arg(displayPath(fileNameOf(backupPath_)))
                           : QStringLiteral("the file changed while it was processed; the output holds it as it was read"));
    if (!inPlace || settings_.backup || changed) return warnings;
    const QString backup = displayPath(fileNameOf(backupPath_));
    if (!syncFolder(folderOf(source_), sourceFd)) {
      warnings << QStringLiteral("cannot write the folder to disk: %1; the backup %2 is kept").arg(systemError(errno), backup);
      return warnings;
    }
    switch (holding(backupPath_, facts.id)) {
      case Holding::No:
        warnings << QStringLiteral("the backup %1 was replaced by another program; it is kept").arg(backup);
        return warnings;
      case Holding::Unknown:
        warnings << QStringLiteral("cannot check the backup %1: %2; it is kept").arg(backup, systemError(errno));
        return warnings;
      case Holding::Yes:
        break;
    }
    if (!removeHeld(backupPath_, facts.id)) {
      warnings << QStringLiteral("cannot delete the backup %1: %2").arg(backup, systemError(errno));
      return warnings;
    }
    backupDeleted_ = true;
    sink_.log(QStringLiteral("Delete: ") + backup, LogStyle::Deleted);
    return warnings;
  }

  BatchRunner& runner_;
  ThvCipher& cipher_;
  BatchSink& sink_;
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
  bool tempLive_ = false;    // the temporary output is still there
  bool committed_ = false;   // the output stands; nothing is undone any more
  QStringList warnings_;     // found while naming, reported after "Success!"
  QString keptAs_;           // where a failed job left the original, when not under its name
  bool inPlace_ = false;
  bool backupDeleted_ = false;
};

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
