// The batch's file job: its checks of the source, the naming of its output,
// the cipher run into a hidden temporary file, the backup rules of a job in
// place and the exchange of names, and the undoing of a job that fails.
#include "batch/file_job.h"

#include "age/age_format.h"
#include "age/age_header.h"
#include "base/fd_io.h"
#include "batch/age_cause_text.h"
#include "batch/leftovers.h"
#include "batch/output_naming.h"
#include "core/count_text.h"
#include "core/pane_text.h"
#include "engine/halvane_engine.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace halvane {

namespace {

// A failure of the batch's own file handling (as opposed to the engine's),
// with its cause in plain words. Its error line is the general one.
class JobFailure : public std::runtime_error {
 public:
  explicit JobFailure(QString cause) : std::runtime_error("job failure"), cause_(std::move(cause)) {}
  const QString& cause() const { return cause_; }

 private:
  QString cause_;
};

// `what` is marked with QT_TRANSLATE_NOOP("BatchLog", ...).
QString systemCause(const char* what, int error = errno) {
  return QCoreApplication::translate("BatchLog", what) + QStringLiteral(": ") + systemError(error);
}
JobFailure systemFailure(const char* what, int error = errno) { return JobFailure(systemCause(what, error)); }

// The batch was stopped while the job ran (see BatchRunner::stopNow).
class JobStopped : public std::exception {};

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

// The error line of an engine failure, as the engine's message decides it,
// and its cause.
std::pair<QString, QString> engineFailure(const EHalvaneEngine& e, bool encrypt, int error) {
  const QString code = trimControls(QString::fromUtf8(e.what()));
  if (code == QLatin1String("2003:"))
    return {QCoreApplication::translate("BatchLog", "Error... Unsupported algorithm!"),
            encrypt ? QCoreApplication::translate("BatchLog", "the data does not fill whole blocks")
                    : QCoreApplication::translate("BatchLog", "not encrypted with this algorithm and Hex setting")};
  if (code == QLatin1String("2004:"))
    return {QCoreApplication::translate("BatchLog", "Error... Wrong password!"),
            QCoreApplication::translate("BatchLog", "another password or algorithm (the padding does not match)")};
  QString cause = trimControls(QString::fromStdString(e.Description));
  if (e.Code == -1)
    cause = error ? QCoreApplication::translate("BatchLog", "writing the output failed: %1").arg(systemError(error))
                  : QCoreApplication::translate("BatchLog",
                                                "writing the output failed (disk full, size limit or I/O error)");
  else if (e.Code == 16)
    cause = QCoreApplication::translate("BatchLog", "the path is longer than %1 bytes").arg(HALVANE_MAX_PATH_BYTES);
  else if (cause.isEmpty())
    cause = QCoreApplication::translate("BatchLog", "the cipher engine failed with code %1").arg(e.Code);
  if (error && e.Code != -1) cause += QStringLiteral(": ") + systemError(error);
  return {generalErrorLine(), cause};
}

// The error line of an age failure and its cause.
std::pair<QString, QString> ageFailure(const age::Outcome& o, bool encrypt) {
  switch (o.status) {
    case age::Status::WrongPassphrase:
      return {QCoreApplication::translate("BatchLog", "Error... Wrong password!"), ageCauseText(o.cause)};
    case age::Status::ReadError:
      return {generalErrorLine(),
              QCoreApplication::translate("BatchLog", "cannot read the file: %1").arg(systemError(o.error))};
    case age::Status::WriteError:
      return {generalErrorLine(),
              QCoreApplication::translate("BatchLog", "writing the output failed: %1").arg(systemError(o.error))};
    case age::Status::Failed:
    case age::Status::NoIdentityMatched:
    case age::Status::PassphraseNeeded:
    case age::Status::BadKey:
      return {generalErrorLine(), ageCauseText(o.cause)};
    default:
      return {encrypt ? generalErrorLine() : QCoreApplication::translate("BatchLog", "Error... Unsupported algorithm!"),
              ageCauseText(o.cause)};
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
  if (got < 0) throw systemFailure(QT_TRANSLATE_NOOP("BatchLog", "cannot read the file"));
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

// Why `path` does not hold the file `id` any more, empty while it does;
// `what` names it.
QString heldProblem(const QByteArray& path, const FileId& id, const QString& what) {
  switch (holding(path, id)) {
    case Holding::Yes:
      return {};
    case Holding::No:
      return QCoreApplication::translate("BatchLog", "another program replaced %1 during the job").arg(what);
    case Holding::Unknown:
      return QCoreApplication::translate("BatchLog", "cannot check %1: %2").arg(what, systemError(errno));
  }
  return {};
}

// Fails the job unless `path` still holds the file `id`; `what` names it.
void requireHeld(const QByteArray& path, const FileId& id, const QString& what) {
  if (QString problem = heldProblem(path, id, what); !problem.isEmpty()) throw JobFailure(std::move(problem));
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

QString generalErrorLine() { return QCoreApplication::translate("BatchLog", "Error... Unable to process file!"); }

QString ageFormatLine(bool toKeys) {
  return toKeys ? QCoreApplication::translate("BatchLog", "Format: age (public keys)")
                : QCoreApplication::translate("BatchLog", "Format: age (scrypt)");
}

FileJob::Outcome FileJob::run(const QByteArray& source, const QByteArray& output) {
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
    line = generalErrorLine();
    cause = e.cause();
  } catch (const JobStopped&) {
    line = generalErrorLine();
    cause = QCoreApplication::translate("BatchLog", "the batch was stopped; the file was left as it was");
  } catch (const EHalvaneEngine& e) {
    std::tie(line, cause) = engineFailure(e, settings_.encrypt, engineSystemError());
  } catch (const AgeFailure& e) {
    std::tie(line, cause) = ageFailure(e.outcome(), settings_.encrypt);
  } catch (const std::bad_alloc&) {
    line = generalErrorLine();
    cause = QCoreApplication::translate("BatchLog", "out of memory");
  } catch (const std::exception& e) {
    line = generalErrorLine();
    cause = QString::fromLocal8Bit(e.what());
  } catch (...) {
    line = generalErrorLine();
    cause = QCoreApplication::translate("BatchLog", "an unexpected failure");
  }
  if (!line.isEmpty()) {
    if (!lock.owns_lock()) lock.lock();
    const QStringList left = undo();
    if (!left.isEmpty())
      cause += QCoreApplication::translate("BatchLog", "; could not remove %1").arg(left.join(QStringLiteral(", ")));
    if (!keptAs_.isEmpty())
      cause += QCoreApplication::translate("BatchLog", "; the original is kept as %1").arg(keptAs_);
    sink_.log(line, LogStyle::Error);
    sink_.log(QCoreApplication::translate("BatchLog", "Cause: %1").arg(cause), LogStyle::Error);
    outcome = Outcome::Failed;
  }
  runner_.current_ = nullptr;
  return outcome;
}

QStringList FileJob::undo() {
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

int FileJob::engineSystemError() {
  try {
    return QString::fromStdU16String(cipher_.Config(u"SystemError")).toInt();
  } catch (...) {
    return 0;
  }
}

FileJob::Outcome FileJob::process(std::unique_lock<std::mutex>& lock) {
  const bool inPlace = output_ == source_;
  inPlace_ = inPlace;
  Source source;
  if (const std::optional<Outcome> ended = checkSource(source)) return *ended;
  prepareCipher();
  nameOutput(source.facts);
  createTemporaryOutput(source.facts);
  logOutput(source.readsAsAge);
  runCipher(lock, source);
  return commitAndFinish(source);
}

// Opens the source and checks that the job may process it: a regular file
// under this name, not excluded, not met before in this batch, and not in
// work by another run (from here on the job holds its lock). Returns the
// outcome when the job ends here, nothing when it goes on.
std::optional<FileJob::Outcome> FileJob::checkSource(Source& source) {
  // Another run's output in work (its temporary file) is that run's business.
  const bool temporary = isTemporaryName(fileNameOf(source_));
  auto othersTemporary = [this] {
    sink_.log(QCoreApplication::translate("BatchLog", "Skipped... the temporary output of another run"),
              LogStyle::Plain);
    return Outcome::Skipped;
  };
  source.fd = UniqueFd(openForReading(source_, !inPlace_));
  if (!source.fd.ok() && errno == ENOENT && temporary) return othersTemporary();
  if (!source.fd.ok() && errno == ELOOP && inPlace_)
    throw JobFailure(QCoreApplication::translate(
        "BatchLog", "a symbolic link: process the file it leads to, or use an output folder"));
  if (!source.fd.ok()) throw systemFailure(QT_TRANSLATE_NOOP("BatchLog", "cannot open the file"));
  const std::optional<FileFacts> facts = factsOf(source.fd.get());
  if (!facts) throw systemFailure(QT_TRANSLATE_NOOP("BatchLog", "cannot read the file's attributes"));
  if (!facts->isRegular()) throw JobFailure(QCoreApplication::translate("BatchLog", "not a regular file"));
  source.facts = *facts;
  if (const std::optional<Outcome> ended = skipIfExcludedOrMet(*facts)) return ended;
  if (!tryLockExclusive(source.fd.get())) {
    if (errno == EWOULDBLOCK && temporary) return othersTemporary();
    if (errno == EWOULDBLOCK)
      throw JobFailure(QCoreApplication::translate("BatchLog", "being processed by another run"));
    throw systemFailure(QT_TRANSLATE_NOOP("BatchLog", "cannot lock the file"));
  }
  // Not in work: what a run that was stopped left behind.
  if (temporary) {
    sink_.log(QCoreApplication::translate("BatchLog",
                                          "Skipped... a temporary file left by a run that was stopped "
                                          "(halvane-cli --clean-up lists and removes such files)"),
              LogStyle::Plain);
    return Outcome::Skipped;
  }
  // The name may have been given to another file between opening and locking.
  const std::optional<FileFacts> nowNamed = factsOf(source_, true);
  if (!nowNamed) throw systemFailure(QT_TRANSLATE_NOOP("BatchLog", "cannot read the file's attributes"));
  if (nowNamed->id != facts->id)
    throw JobFailure(QCoreApplication::translate("BatchLog", "another program replaced the file meanwhile"));
  memory_.processed.insert(facts->id);
  // Encrypting an age file again in place would only hide it deeper.
  const bool ageInPlace = settings_.encrypt && settings_.format == FileFormat::Age && inPlace_;
  source.readsAsAge = (!settings_.encrypt || ageInPlace) && beginsAsAge(source.fd.get());
  if (ageInPlace && source.readsAsAge) {
    sink_.log(QCoreApplication::translate("BatchLog", "Skipped... already encrypted (age)"), LogStyle::Plain);
    return Outcome::Skipped;
  }
  return std::nullopt;
}

// A file the batch must not touch fails the job with its reason; a file met
// before in this batch (as a source or an output) is skipped.
std::optional<FileJob::Outcome> FileJob::skipIfExcludedOrMet(const FileFacts& facts) {
  for (const ExcludedFile& excluded : settings_.excluded) {
    if (excluded.id == facts.id) {
      sink_.log(QCoreApplication::translate("BatchLog", "Skipped... %1").arg(excluded.reason), LogStyle::Error);
      return Outcome::Failed;
    }
  }
  if (memory_.processed.contains(facts.id)) {
    sink_.log(QCoreApplication::translate("BatchLog", "Skipped... already processed in this batch"), LogStyle::Plain);
    return Outcome::Skipped;
  }
  return std::nullopt;
}

// Sets the engine up for this file: the algorithm (an unknown one fails the
// job here, before anything is made), Hex and the source's name.
void FileJob::prepareCipher() {
  setAlgorithmStrictly(cipher_, settings_.algorithm);
  cipher_.SetInputMessage(u"");
  cipher_.SetOutputMessage(u"");
  cipher_.SetUseHex(settings_.hex);
  cipher_.SetInputFileB(std::string_view(source_.constData(), static_cast<size_t>(source_.size())));
}

// Settles the output's name: in place, the original's backup name is claimed
// first; otherwise a taken output name gives way to its first free numbered
// one. A file of a folder row gets its output folder made.
void FileJob::nameOutput(const FileFacts& facts) {
  if (kind_ == Kind::FolderFile && !makeFolders(folderOf(output_)))
    throw systemFailure(QT_TRANSLATE_NOOP("BatchLog", "cannot create the output folder"));
  if (inPlace_) {
    claimBackup(facts);
    sink_.log(QCoreApplication::translate("BatchLog", "Backup: %1").arg(displayPath(fileNameOf(backupPath_))),
              LogStyle::Progress);
  } else if (nameTaken(output_)) {
    const QByteArray folder = folderOf(output_);
    const QByteArray free = NewName(folder, FileNameWithoutExt(output_), FileExt(output_));
    if (free.isEmpty()) throw JobFailure(QCoreApplication::translate("BatchLog", "all 999 numbered names are taken"));
    output_ = folder + free;
  }
}

// The output is written under a hidden name beside its final one: a temporary
// name no longer than the engine takes (when the output's is not).
void FileJob::createTemporaryOutput(const FileFacts& facts) {
  const qsizetype longest = std::max<qsizetype>(output_.size(), HALVANE_MAX_PATH_BYTES);
  tempFd_ = UniqueFd(createTemporary(folderOf(output_), fileNameOf(output_), facts, longest, tempPath_));
  if (!tempFd_.ok()) throw systemFailure(QT_TRANSLATE_NOOP("BatchLog", "cannot create the output"));
  const std::optional<FileFacts> temp = factsOf(tempFd_.get());
  if (!temp) {
    const int error = errno;
    // Made a moment ago under a random name: it goes by that name.
    removeJustMade(tempPath_);
    throw systemFailure(QT_TRANSLATE_NOOP("BatchLog", "cannot create the output"), error);
  }
  tempFacts_ = *temp;
  tempLive_ = true;
  cipher_.SetOutputFileB(std::string_view(tempPath_.constData(), static_cast<size_t>(tempPath_.size())));
}

// Logs what the job does and where its output goes.
void FileJob::logOutput(bool readsAsAge) {
  const QString action = settings_.encrypt ? QCoreApplication::translate("BatchLog", "Encrypting file...")
                                           : QCoreApplication::translate("BatchLog", "Decrypting file...");
  const QString outLine = QCoreApplication::translate("BatchLog", "Out: %1").arg(displayPath(output_));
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
}

// Runs the cipher from the locked source into the temporary output. The
// runner's mutex is released meanwhile, so that stopNow() can undo the job.
void FileJob::runCipher(std::unique_lock<std::mutex>& lock, const Source& source) {
  lock.unlock();
  if (settings_.encrypt ? settings_.format == FileFormat::Age : source.readsAsAge) {
    runAge(source.fd.get());
  } else if (!settings_.encrypt && !settings_.identities.empty() && settings_.password.isEmpty()) {
    // Only keys were given: a classic file has no password to open it (an
    // empty one would give noise, and with RC4 a "Success!").
    throw AgeFailure({age::Status::Damaged, age::detail::kCauseNotAge});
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
}

// The age form of the job: from the locked source straight into the
// temporary output; "Hex" writes the ASCII armor.
void FileJob::runAge(int source) {
  age::Callbacks callbacks;
  callbacks.progress = [this](int64_t done, int64_t total) {
    if (total > 0) sink_.progress(static_cast<int>(std::min<int64_t>(100, done * 100 / total)));
  };
  callbacks.cancelled = [this] { return runner_.stopping_.load(); };
  const QByteArray passphrase = settings_.password.toUtf8();
  const std::string_view pass(passphrase.constData(), static_cast<size_t>(passphrase.size()));
  age::Outcome outcome;
  if (settings_.encrypt && !settings_.recipients.empty())
    outcome = age::encryptFile(source, tempFd_.get(), settings_.recipients, settings_.hex, callbacks);
  else if (settings_.encrypt)
    outcome = age::encryptFile(source, tempFd_.get(), pass, settings_.workFactor, settings_.hex, callbacks);
  else if (!settings_.identities.empty())
    outcome = age::decryptFile(
        source, tempFd_.get(),
        age::Unlock{settings_.identities, settings_.password.isEmpty() ? std::nullopt : std::optional(pass)},
        callbacks);
  else
    outcome = age::decryptFile(source, tempFd_.get(), pass, callbacks);
  if (outcome.status == age::Status::Cancelled) throw JobStopped();
  if (!outcome.ok()) throw AgeFailure(outcome);
}

// Gives the complete output its name and logs how the job ended; where
// backups are off, the job goes on waiting in its group, whose flush deletes
// the backup and logs the job's closing lines.
FileJob::Outcome FileJob::commitAndFinish(Source& source) {
  const FileFacts& facts = source.facts;
  // A file written to while it was read: the output holds what was read.
  const std::optional<FileFacts> after = factsOf(source.fd.get());
  if (!after) throw systemFailure(QT_TRANSLATE_NOOP("BatchLog", "cannot read the file's attributes"));
  const bool changed = facts.contentDiffers(*after);
  const bool unverified = !settings_.encrypt && !source.readsAsAge && !settings_.backup && inPlace_ && !changed &&
                          !tellsWrongPassword(cipher_);
  // Backups off: the backup goes once the output is on stable storage, which
  // the group's flush sees to (a changed or unverified file keeps it anyway).
  const bool flushLater = inPlace_ && !settings_.backup && !changed && !unverified;

  commit(facts, inPlace_, flushLater);
  if (inPlace_ && facts.links > 1)
    sink_.log(countText("BatchLog", nullptr,
                        QT_TRANSLATE_N_NOOP("BatchLog", "Warning... %n other hard link(s) keep the old content"),
                        static_cast<qlonglong>(facts.links - 1)),
              LogStyle::Error);
  if (flushLater) {
    const bool nameLater = backupKind_ == BackupKind::Link;
    group_.add({std::move(tempFd_), std::move(source.fd), folderOf(source_), backupPath_, facts.id, facts.size,
                std::move(warnings_), nameLater ? tempPath_ : QByteArray(), tempFacts_.id,
                nameLater ? source_ : QByteArray()});
    deferred_ = true;
    return Outcome::Deferred;
  }
  QStringList warnings = unverified ? std::move(warnings_) : finish(inPlace_, changed);
  sink_.log(QCoreApplication::translate("BatchLog", "Success!"), LogStyle::Progress);
  for (const QString& warning : warnings)
    sink_.log(QCoreApplication::translate("BatchLog", "Warning... %1").arg(warning), LogStyle::Error);
  if (unverified) {
    // Backups off, but a wrong password would have given noise and
    // "Success!": the encrypted original stays.
    sink_.log(QCoreApplication::translate("BatchLog", "Warning... the backup %1 is kept although backups are off")
                  .arg(displayPath(fileNameOf(backupPath_))),
              LogStyle::Error);
    sink_.log(QCoreApplication::translate(
                  "BatchLog", "Cause: this algorithm cannot tell a wrong password, so the original is kept"),
              LogStyle::Error);
  }
  return warnings.isEmpty() && !unverified ? Outcome::Done : Outcome::DoneWithWarnings;
}

// Makes the "_bak_" name of an in-place job: a second name of the original
// (the original keeps its own), or, where the file system has no links, a
// placeholder that holds the name until the original moves there. A taken
// name gives way to the first free "_bak_name[n].ext".
void FileJob::claimBackup(const FileFacts& facts) {
  const QByteArray folder = folderOf(source_);
  QByteArray candidate = backupPathFor(source_);
  const QByteArray backupName = fileNameOf(candidate);
  bool links = true;
  for (int attempt = 0; backupKind_ == BackupKind::None; ++attempt) {
    if (links && linkBackup(candidate, facts)) break;
    if (links && (errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK || errno == ENOSYS)) {
      links = false;  // no links here (or not for this file): the same name, held by a placeholder
      continue;
    }
    if (!links && placeholderBackup(candidate, facts)) break;
    if (errno == ENAMETOOLONG) throw JobFailure(QCoreApplication::translate("BatchLog", "backup name too long"));
    if (errno != EEXIST) throw systemFailure(QT_TRANSLATE_NOOP("BatchLog", "cannot make the backup"));
    // Taken: the first free "_bak_name[n].ext".
    const QByteArray free = NewName(folder, FileNameWithoutExt(backupName), FileExt(backupName));
    if (free.isEmpty() || attempt > 1000)
      throw JobFailure(QCoreApplication::translate("BatchLog", "all 999 numbered backup names are taken"));
    candidate = folder + free;
  }
  backupPath_ = candidate;
  backupLive_ = true;
}

// Gives the original the backup name `candidate` as a second name. False with
// errno set when it does not have it.
bool FileJob::linkBackup(const QByteArray& candidate, const FileFacts& facts) {
  const bool linked = addLink(source_, candidate);
  const int error = errno;
  if (linked || holds(candidate, facts.id)) {  // a link may be made and still fail
    backupKind_ = BackupKind::Link;
    backupId_ = facts.id;
    return true;
  }
  errno = error;
  return false;
}

// Holds the backup name `candidate` with a placeholder, made whole under a
// hidden name and only then given the backup name, so that no run stopped at
// any moment leaves one that does not say what it is. False with errno set
// when the name could not be given (the placeholder is gone again).
bool FileJob::placeholderBackup(const QByteArray& candidate, const FileFacts& facts) {
  QByteArray hidden;
  const qsizetype longest = std::max<qsizetype>(candidate.size(), HALVANE_MAX_PATH_BYTES);
  UniqueFd fd(createTemporary(folderOf(source_), fileNameOf(candidate), facts, longest, hidden));
  if (!fd.ok()) throw systemFailure(QT_TRANSLATE_NOOP("BatchLog", "cannot make the backup"));
  const std::optional<FileFacts> made = factsOf(fd.get());
  if (!made || !writeText(fd.get(), placeholderText()) || !fd.close()) {
    const int error = errno;
    // Made a moment ago under a random name: it goes by that name.
    removeJustMade(hidden);
    throw systemFailure(QT_TRANSLATE_NOOP("BatchLog", "cannot make the backup"), error);
  }
  const bool named = renameNoReplace(hidden, candidate);
  const int error = errno;
  if (named || holds(candidate, made->id)) {
    backupKind_ = BackupKind::Placeholder;
    backupId_ = made->id;
    return true;
  }
  if (!removeHeld(hidden, made->id)) {
    throw JobFailure(QCoreApplication::translate("BatchLog", "cannot make the backup: %1; could not remove %2")
                         .arg(systemError(error), displayPath(fileNameOf(hidden))));
  }
  errno = error;
  return false;
}

// Gives the complete output its name (and, in place, the original its
// backup name). Until the output has its name a failure fails the job and
// is undone; a rename or exchange that reports a failure is judged by what
// the names hold afterwards.
void FileJob::commit(const FileFacts& facts, bool inPlace, bool flushLater) {
  if (!matchOwnerAndMode(tempFd_.get(), tempFacts_, facts))
    throw systemFailure(QT_TRANSLATE_NOOP("BatchLog", "cannot set the output's permissions"));
  if (flushLater) {
    // The backup is to be the only other copy: the output stays open for the
    // group's flush, and its data sets off for the disk now, so that the
    // flush mostly finds it there.
    static_cast<void>(::sync_file_range(tempFd_.get(), 0, 0, SYNC_FILE_RANGE_WRITE));
  } else if (!tempFd_.close()) {
    throw systemFailure(QT_TRANSLATE_NOOP("BatchLog", "cannot write the output"));
  }
  requireHeld(tempPath_, tempFacts_.id, QCoreApplication::translate("BatchLog", "the temporary output"));

  if (!inPlace) {
    if (!renameNoReplace(tempPath_, output_)) {
      const int error = errno;
      if (!holds(output_, tempFacts_.id)) {
        if (error == EEXIST)
          throw JobFailure(QCoreApplication::translate("BatchLog", "another program took the output name meanwhile"));
        throw systemFailure(QT_TRANSLATE_NOOP("BatchLog", "cannot name the output"), error);
      }
      // Named, but (where the rename is a link and an unlink) perhaps still
      // under the temporary name as well.
      if (!removeHeld(tempPath_, tempFacts_.id))
        warnings_ << QCoreApplication::translate("BatchLog", "cannot remove the temporary name %1: %2")
                         .arg(displayPath(fileNameOf(tempPath_)), systemError(errno));
    }
  } else {
    requireHeld(source_, facts.id, QCoreApplication::translate("BatchLog", "the file"));
    if (flushLater && backupKind_ == BackupKind::Link) {
      // The group gives the output the original's name once it is on
      // stable storage; the original keeps its name and its backup name
      // until then.
    } else if (backupKind_ == BackupKind::Placeholder) {
      nameWithoutLinks(facts);
    } else if (!renameReplacing(tempPath_, source_)) {
      const int error = errno;
      if (!holds(source_, tempFacts_.id))
        throw systemFailure(QT_TRANSLATE_NOOP("BatchLog", "cannot name the output"), error);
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
void FileJob::nameWithoutLinks(const FileFacts& facts) {
  requireHeld(backupPath_, backupId_, QCoreApplication::translate("BatchLog", "the backup"));
  // Whatever stops the run from here on, the placeholder tells which file
  // is the output.
  if (!writePlaceholder(backupPath_, backupId_, exchangeText(tempFacts_.id), true))
    throw systemFailure(QT_TRANSLATE_NOOP("BatchLog", "cannot make the backup"));
  const bool swapped = exchangeNames(tempPath_, source_);
  const int swapError = errno;
  if (swapped || holds(source_, tempFacts_.id)) {
    // The output stands; the original is under the temporary name.
    const bool renamed = renameReplacing(tempPath_, backupPath_);
    const int error = errno;
    if (!renamed && !holds(backupPath_, facts.id)) {
      QString warning =
          QCoreApplication::translate("BatchLog", "cannot give the original its backup name: %1; it is kept as %2")
              .arg(systemError(error), displayPath(fileNameOf(tempPath_)));
      if (!removeHeld(backupPath_, backupId_))
        warning += QCoreApplication::translate("BatchLog", " (the placeholder %1 is left)")
                       .arg(displayPath(fileNameOf(backupPath_)));
      warnings_ << warning;
      backupPath_ = tempPath_;
    }
    backupLive_ = false;
    return;
  }
  if (swapError != EINVAL && swapError != ENOSYS && swapError != EOPNOTSUPP)
    throw systemFailure(QT_TRANSLATE_NOOP("BatchLog", "cannot name the output"), swapError);
  if (!renameReplacing(source_, backupPath_)) {
    const int error = errno;
    if (!holds(backupPath_, facts.id))
      throw systemFailure(QT_TRANSLATE_NOOP("BatchLog", "cannot make the backup"), error);
  }
  // The backup name now holds the original: it is never removed again
  // on failure, only given back to the original's name.
  backupLive_ = false;
  if (!renameReplacing(tempPath_, source_)) {
    const int error = errno;
    if (holds(source_, tempFacts_.id)) return;
    if (!holds(backupPath_, facts.id) || !(renameNoReplace(backupPath_, source_) || holds(source_, facts.id)))
      keptAs_ = displayPath(fileNameOf(backupPath_));
    throw systemFailure(QT_TRANSLATE_NOOP("BatchLog", "cannot name the output"), error);
  }
}

// What follows once the output stands, for a job whose backup does not wait
// for a flush: the warning of a file that changed while it was processed.
QStringList FileJob::finish(bool inPlace, bool changed) {
  QStringList warnings = std::move(warnings_);
  if (changed)
    warnings << (inPlace
                     ? QCoreApplication::translate(
                           "BatchLog",
                           "the file changed while it was processed; the output holds it as it was "
                           "read, the backup %1 as it is now (kept)")
                           .arg(displayPath(fileNameOf(backupPath_)))
                     : QCoreApplication::translate(
                           "BatchLog", "the file changed while it was processed; the output holds it as it was read"));
  return warnings;
}

// --- The held log -------------------------------------------------------------

void HeldLog::log(const QString& line, LogStyle style) {
  {
    const std::lock_guard lock(mutex_);
    if (!held_.empty()) {
      held_.push_back({line, style});
      return;
    }
  }
  sink_.log(line, style);
}

size_t HeldLog::holdPlace() {
  const std::lock_guard lock(mutex_);
  held_.push_back({QString(), LogStyle::Plain, places_});
  return places_++;
}

void HeldLog::release(const std::vector<Lines>& closing) {
  const std::lock_guard lock(mutex_);
  // Passed on under the lock: a line logged meanwhile comes after these.
  for (const Held& h : held_) {
    if (h.place == SIZE_MAX) {
      sink_.log(h.line, h.style);
    } else if (h.place < closing.size()) {
      for (const auto& [line, style] : closing[h.place]) sink_.log(line, style);
    }
  }
  held_.clear();
  places_ = 0;
}

// --- The flush of a group -------------------------------------------------------

namespace {

// A group ends at this many jobs (fewer where the process may open few files:
// each job keeps two open) or once its originals reach this many bytes.
constexpr size_t kGroupJobs = 256;
constexpr int64_t kGroupBytes = 32 << 20;
// The outputs of a group are flushed on this many threads at once.
constexpr size_t kFlushThreads = 16;

size_t groupJobs() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kGroupJobs;
  // Room for the engine, the window and the jobs' other files.
  const rlim_t spare = limit.rlim_cur > 128 ? (limit.rlim_cur - 128) / 3 : 0;
  return std::clamp<size_t>(static_cast<size_t>(std::min<rlim_t>(spare, kGroupJobs)), 1, kGroupJobs);
}

}  // namespace

// Gives a flushed output the original's name: empty when done, else why not.
QString FlushGroup::nameOutput(const Pending& p) {
  QString problem = heldProblem(p.tempPath, p.tempId, QCoreApplication::translate("BatchLog", "the temporary output"));
  if (problem.isEmpty())
    problem = heldProblem(p.sourcePath, p.original, QCoreApplication::translate("BatchLog", "the file"));
  if (!problem.isEmpty()) return problem;
  if (renameReplacing(p.tempPath, p.sourcePath)) return {};
  const int error = errno;
  if (holds(p.sourcePath, p.tempId)) return {};
  return systemCause(QT_TRANSLATE_NOOP("BatchLog", "cannot name the output"), error);
}

// Removes the output that did not take its name and the original's backup
// name (its second name): the original is left as it was. The text to add
// to the cause for what could not be removed.
QString FlushGroup::discardOutput(const Pending& p) {
  QStringList left;
  if (!removeHeld(p.tempPath, p.tempId)) left << displayPath(fileNameOf(p.tempPath));
  if (!holds(p.sourcePath, p.original) || !removeHeld(p.backupPath, p.original))
    left << displayPath(fileNameOf(p.backupPath));
  if (left.isEmpty()) return {};
  return QCoreApplication::translate("BatchLog", "; could not remove %1").arg(left.join(QStringLiteral(", ")));
}

FlushGroup::FlushGroup(BatchSink& sink, bool encrypt) : log_(sink), encrypt_(encrypt), maxJobs_(groupJobs()) {}

bool FlushGroup::full() const { return pending_.size() >= maxJobs_ || bytes_ >= kGroupBytes; }

bool FlushGroup::mustEndBefore(const QByteArray& source, const std::optional<FileFacts>& facts,
                               const QByteArray& output) const {
  if (pending_.empty()) return false;
  if (full() || !facts) return true;
  if (bytes_ + facts->size > kGroupBytes) return true;
  // A job on a backup the group is to delete would find it gone, or (as a
  // second name of its original) already processed.
  return std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) {
    return p.original == facts->id || p.backupPath == source || p.backupPath == output;
  });
}

void FlushGroup::add(Pending pending) {
  bytes_ += pending.bytes;
  log_.holdPlace();
  pending_.push_back(std::move(pending));
}

std::vector<int> FlushGroup::flushOutputs() const {
  std::vector<int> errors(pending_.size(), 0);
  std::atomic<size_t> next{0};
  const auto flush = [&] {
    for (size_t i = next++; i < pending_.size(); i = next++)
      if (!syncFile(pending_[i].output.get())) errors[i] = errno != 0 ? errno : EIO;
  };
  // Flushes that meet share the file system's journal commit and the disk's
  // cache flush; one after another, each file costs a flush of its own.
  std::vector<std::thread> helpers;
  const size_t wanted = std::min(kFlushThreads, pending_.size()) - 1;
  try {
    for (size_t t = 0; t < wanted; ++t) helpers.emplace_back(flush);
  } catch (const std::system_error&) {
    // Fewer helpers (or none): the rest is flushed here.
  }
  flush();
  for (std::thread& helper : helpers) helper.join();
  return errors;
}

FlushGroup::Tally FlushGroup::end() {
  Tally tally;
  if (pending_.empty() || abandoned_) return tally;
  // Every output to stable storage, then every folder once: the outputs'
  // names too are on the disk before any backup goes.
  std::vector<QString> failures(pending_.size());
  std::vector<QString> unnamed(pending_.size());  // why an output did not take its name: the job failed
  bool failed = false;
  const std::vector<int> errors = flushOutputs();
  for (size_t i = 0; i < pending_.size(); ++i) {
    Pending& p = pending_[i];
    int error = errors[i];
    if (!p.output.close() && error == 0) error = errno;
    if (error != 0 && !p.tempPath.isEmpty()) {
      unnamed[i] = systemCause(QT_TRANSLATE_NOOP("BatchLog", "cannot write the output"), error);
      failed = true;
    } else if (error != 0) {
      failures[i] =
          QCoreApplication::translate("BatchLog", "cannot write the output to disk: %1; the backup %2 is kept")
              .arg(systemError(error), displayPath(fileNameOf(p.backupPath)));
      failed = true;
    }
  }
  // Each output on stable storage takes the original's name; one that
  // cannot is removed, and its original stays as it was.
  for (size_t i = 0; i < pending_.size(); ++i) {
    Pending& p = pending_[i];
    if (p.tempPath.isEmpty()) continue;
    if (unnamed[i].isEmpty()) unnamed[i] = nameOutput(p);
    if (!unnamed[i].isEmpty()) unnamed[i] += discardOutput(p);
  }
  std::vector<QByteArray> synced;
  for (size_t i = 0; i < pending_.size() && !failed; ++i) {
    if (!unnamed[i].isEmpty()) continue;
    const QByteArray& folder = pending_[i].folder;
    if (std::find(synced.begin(), synced.end(), folder) != synced.end()) continue;
    synced.push_back(folder);
    if (syncFolder(folder, pending_[i].source.get())) continue;
    const QString error = systemError(errno);
    for (size_t j = i; j < pending_.size(); ++j) {
      if (pending_[j].folder != folder) continue;
      failures[j] =
          QCoreApplication::translate("BatchLog", "cannot write the folder to disk: %1; the backup %2 is kept")
              .arg(error, displayPath(fileNameOf(pending_[j].backupPath)));
    }
    failed = true;
  }

  std::vector<HeldLog::Lines> closing(pending_.size());
  for (size_t i = 0; i < pending_.size(); ++i) {
    Pending& p = pending_[i];
    HeldLog::Lines& lines = closing[i];
    if (!unnamed[i].isEmpty()) {
      lines.emplace_back(generalErrorLine(), LogStyle::Error);
      lines.emplace_back(QCoreApplication::translate("BatchLog", "Cause: %1").arg(unnamed[i]), LogStyle::Error);
      tally.failed.push_back(p.sourcePath);
      continue;
    }
    QStringList warnings = std::move(p.warnings);
    const QString backup = displayPath(fileNameOf(p.backupPath));
    bool deleted = false;
    if (!failures[i].isEmpty()) {
      warnings << failures[i];
    } else if (failed) {
      // Another flush of the group failed: the disk is not to be trusted
      // with the only copy of anything now.
      warnings << QCoreApplication::translate("BatchLog",
                                              "the backup %1 is kept: another output could not be written to disk")
                      .arg(backup);
    } else {
      switch (holding(p.backupPath, p.original)) {
        case Holding::No:
          warnings << QCoreApplication::translate("BatchLog",
                                                  "the backup %1 was replaced by another program; it is kept")
                          .arg(backup);
          break;
        case Holding::Unknown:
          warnings << QCoreApplication::translate("BatchLog", "cannot check the backup %1: %2; it is kept")
                          .arg(backup, systemError(errno));
          break;
        case Holding::Yes:
          if (removeHeld(p.backupPath, p.original)) {
            deleted = true;
            lines.emplace_back(QCoreApplication::translate("BatchLog", "Delete: %1").arg(backup), LogStyle::Deleted);
          } else {
            warnings << QCoreApplication::translate("BatchLog", "cannot delete the backup %1: %2")
                            .arg(backup, systemError(errno));
          }
          break;
      }
    }
    lines.emplace_back(QCoreApplication::translate("BatchLog", "Success!"), LogStyle::Progress);
    for (const QString& warning : warnings)
      lines.emplace_back(QCoreApplication::translate("BatchLog", "Warning... %1").arg(warning), LogStyle::Error);
    if (!warnings.isEmpty()) ++tally.warnings;
    if (encrypt_ && !deleted) ++tally.plainBackups;
  }
  // The originals are unlocked once their backups are settled.
  pending_.clear();
  bytes_ = 0;
  log_.release(closing);
  return tally;
}

void FlushGroup::abandon() {
  abandoned_ = true;
  std::vector<HeldLog::Lines> closing(pending_.size());
  for (size_t i = 0; i < pending_.size(); ++i) {
    if (!pending_[i].tempPath.isEmpty()) {
      // Not named yet: the original stays as it was.
      closing[i].emplace_back(generalErrorLine(), LogStyle::Error);
      closing[i].emplace_back(
          QCoreApplication::translate("BatchLog", "Cause: %1")
              .arg(QCoreApplication::translate("BatchLog", "the batch was stopped; the file was left as it was") +
                   discardOutput(pending_[i])),
          LogStyle::Error);
      continue;
    }
    QStringList warnings = pending_[i].warnings;
    warnings << QCoreApplication::translate(
                    "BatchLog", "the batch was stopped before the output was written to disk; the backup %1 is kept")
                    .arg(displayPath(fileNameOf(pending_[i].backupPath)));
    closing[i].emplace_back(QCoreApplication::translate("BatchLog", "Success!"), LogStyle::Progress);
    for (const QString& warning : warnings)
      closing[i].emplace_back(QCoreApplication::translate("BatchLog", "Warning... %1").arg(warning), LogStyle::Error);
  }
  log_.release(closing);
}

}  // namespace halvane
