/*
 * Builds the checksum export's text and saves it to disk. buildExportText walks the sources in
 * order, expanding folders, and asks the digest function for each file; engineDigests is the
 * default digest function, and appendBlock (Halvane) or appendListLines (GNU, BSD) writes each
 * file's lines. The text goes to an optional sink in pieces of at least 256 KiB, or else is kept
 * whole. ExportFileWriter writes into a hidden file beside the target, and only commit() renames
 * it over the target; if commit() is never called, or fails, the destructor removes the hidden
 * file. exportOutcome turns the run and the save result into the message that is shown.
 */
#include "checksum/export_writer.h"

#include "base/fd_io.h"
#include "checksum/checksum_list.h"
#include "core/file_system.h"
#include "core/folder_walk.h"
#include "engine/hvhash.h"

#include <QCoreApplication>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <optional>
#include <string_view>
#include <utility>

namespace halvane {

namespace {

// Halvane blocks end their lines with CR LF; exportListLine ends the line forms with a bare '\n'.
constexpr char kLineEnd[] = "\r\n";

// The checksums the options want of a file, those the format does not write left out.
ChecksumSet wantedSet(const ExportOptions& options) {
  ChecksumSet wanted{};
  // wants() drops the kinds the format does not write, so a Halvane run never asks for an index at
  // or past kChecksumCount.
  for (std::size_t i = 0; i < kDigestCount; ++i) wanted[i] = options.wants(static_cast<ChecksumKind>(i));
  return wanted;
}

// When there is no slash, lastIndexOf gives -1 and mid(0) keeps the whole path: "/a/b.txt" gives
// "b.txt", and "b.txt" stays "b.txt".
QByteArray fileNamePart(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

// One file's block; false when a checksum failed and cut its checksum lines.
// The block ends with its empty line either way, so that a reader never takes
// the next file's lines for this one's.
bool appendBlock(QByteArray& out, const QByteArray& name, const QByteArray& path, const ExportOptions& options,
                 const ExportDigestFunction& digests, QString& error) {
  if (options.name) out += exportNameLine(name) + kLineEnd;
  if (options.path) out += exportNameLine(path) + kLineEnd;
  bool complete = true;
  // Without any wanted checksum the digest function is not called, so the file is never opened.
  if (options.anyDigest()) {
    const ChecksumValues result = digests(path, wantedSet(options));
    for (std::size_t i = 0; i < kChecksumCount; ++i) {
      if (!options.digests[i]) continue;
      // An empty value marks where computing stopped; the lines already written stay and the later
      // checksums are left out.
      if (result.values[i].isEmpty()) {
        error = result.error;
        complete = false;
        break;
      }
      if (options.hashName) out += exportDigestLabel(static_cast<ChecksumKind>(i));
      out += result.values[i] + kLineEnd;
    }
  }
  // Written even after a failure, so every block ends with its empty line.
  out += kLineEnd;
  return complete;
}

// The lines of one file in a line form; false when a checksum failed (the
// lines before it stay).
bool appendListLines(QByteArray& out, const QByteArray& name, const QByteArray& path, const ExportOptions& options,
                     const ExportDigestFunction& digests, QString& error) {
  const ChecksumValues result = digests(path, wantedSet(options));
  for (std::size_t i = 0; i < kDigestCount; ++i) {
    const auto kind = static_cast<ChecksumKind>(i);
    if (!options.wants(kind)) continue;
    if (result.values[i].isEmpty()) {
      error = result.error;
      return false;
    }
    // One line per wanted checksum. The name is whatever the caller passed: listName's result, or
    // else the full path.
    out += exportListLine(options.format, kind, name, result.values[i]);
  }
  return true;
}

}  // namespace

bool ExportOptions::writes(ChecksumKind digest) const {
  // Halvane writes only the first kChecksumCount kinds; GNU and BSD write every kind.
  return format != ExportFormat::Halvane || static_cast<std::size_t>(digest) < kChecksumCount;
}

QByteArray exportListLine(ExportFormat format, ChecksumKind digest, const QByteArray& name, const QByteArray& hex) {
  // As the coreutils write a name: escaped when it holds a backslash or a
  // line break, the backslash before the line marking it.
  const bool escaped = name.contains('\\') || name.contains('\n') || name.contains('\r');
  const QByteArray mark = escaped ? QByteArray("\\") : QByteArray();
  // The mark goes at the start of the line, so escapedName's own leading backslash is dropped. For
  // example, the name "a\b" gives the mark, then the hex, two blanks and the rest of escapedName's
  // text.
  const QByteArray written = escaped ? escapedName(name).mid(1) : name;  // escapedName begins with the mark
  const QByteArray line = format == ExportFormat::Bsd
                              ? mark + digestTag(checksumAlgorithm(digest)) + " (" + written + ") = " + hex.toLower()
                              : mark + hex.toLower() + "  " + written;
  return line + '\n';
}

QByteArray nameInList(const QByteArray& path, const QByteArray& listPath) {
  const QByteArray folder = listPath.left(listPath.lastIndexOf('/') + 1);
  // The folder keeps its trailing slash. With listPath "/d/list.md5", "/d/sub/f" becomes "sub/f"
  // and "/e/f" stays whole. A path equal to "/d/" also stays whole because of the size check.
  if (!folder.isEmpty() && path.startsWith(folder) && path.size() > folder.size()) return path.mid(folder.size());
  return path;
}

QByteArray exportDigestLabel(ChecksumKind digest) { return checksumName(digest).toLatin1() + ": "; }

QString exportDigestStem(ChecksumKind digest) {
  return QCoreApplication::translate("ChecksumExport", "Computing %1 checksum...").arg(checksumName(digest));
}

// Goes through wants(), so a Halvane run with only the extra kinds ticked counts as having no
// checksum.
bool ExportOptions::anyDigest() const {
  for (std::size_t i = 0; i < kDigestCount; ++i)
    if (wants(static_cast<ChecksumKind>(i))) return true;
  return false;
}

ExportDigestFunction engineDigests(ExportProgressFunction progress) {
  return [progress = std::move(progress)](const QByteArray& path, const ChecksumSet& wanted) {
    ChecksumValues result;
    // One engine object serves every checksum of the file; Reset() clears it before each one.
    ThvHash hash;
    for (std::size_t i = 0; i < kChecksumCount; ++i) {
      if (!wanted[i]) continue;
      const auto digest = static_cast<ChecksumKind>(i);
      // The optional is destroyed at the end of each iteration, so progress reports carry the
      // checksum currently being computed.
      std::optional<ScopedProgress> reporting;
      if (progress)
        reporting.emplace(hash, [&progress, digest](ThvCore*, int64_t, int percent) { progress(digest, percent); });
      try {
        hash.Reset();
        hash.SetAlgorithm(static_cast<ThvhashTAlgorithm>(checksumAlgorithm(digest)));
        hash.SetInputFileB(std::string_view(path.constData(), static_cast<std::size_t>(path.size())));
        hash.ComputeHash();
      } catch (const EHalvaneEngine& e) {
        result.error = QString::fromUtf8(e.what());
        // Stopping here also skips the extra kinds, because the second loop checks the error
        // first. Every later value stays empty.
        break;
      }
      result.values[i] = QByteArray::fromStdString(hash.HashValueB());  // hexadecimal text, as the reader keeps it
    }
    // The checksums the hash engine does not offer, each from a read of its own.
    for (std::size_t i = kChecksumCount; i < kDigestCount && result.error.isEmpty(); ++i) {
      if (!wanted[i]) continue;
      MultiDigestReader reader;
      // Each extra kind reads the file again with a fresh reader; hashFileAs fills result.error
      // when it fails, and that stops the loop.
      result.values[i] = reader.hashFileAs(path, checksumAlgorithm(static_cast<ChecksumKind>(i)), result.error);
    }
    return result;
  };
}

ExportText buildExportText(const std::vector<QByteArray>& paths, const ExportOptions& options,
                           const ExportDigestFunction& digests) {
  return buildExportText(exportSources(paths), options, digests);
}

std::vector<ExportSource> exportSources(const std::vector<QByteArray>& paths) {
  std::vector<ExportSource> sources;
  sources.reserve(paths.size());
  for (const QByteArray& path : paths) sources.push_back({path, false});
  return sources;
}

ExportText buildExportText(const std::vector<ExportSource>& sources, const ExportOptions& options,
                           const ExportDigestFunction& digests) {
  // No hooks are given, so nothing goes to a sink and the sink flag is not looked at.
  bool unused = true;
  return buildExportText(sources, options, digests, ExportHooks{}, unused);
}

ExportText buildExportText(const std::vector<ExportSource>& sources, const ExportOptions& options,
                           const ExportDigestFunction& digests, const ExportHooks& hooks, bool& sinkOk) {
  // The sink gets text only once at least this much has gathered, or at the end.
  constexpr qsizetype kPiece = 256 * 1024;
  ExportText run;
  sinkOk = true;
  auto flush = [&](bool last) {
    // Without a sink the text grows whole. Once a sink call has failed, nothing more is sent.
    if (!hooks.sink || !sinkOk || (!last && run.text.size() < kPiece)) return;
    if (!run.text.isEmpty()) sinkOk = hooks.sink(run.text);
    run.text.clear();
  };
  auto skipped = [&](const QByteArray& path, const FileFacts* facts) { return hooks.skip && hooks.skip(path, facts); };
  auto block = [&](const QByteArray& file) {
    ++run.files;
    QString error;
    const bool complete =
        options.format == ExportFormat::Halvane
            ? appendBlock(run.text, fileNamePart(file), file, options, digests, error)
            : appendListLines(run.text, hooks.listName ? hooks.listName(file) : file, file, options, digests, error);
    if (!complete) {
      ++run.failedFiles;
      // Each failure overwrites the last one, so only the run's final error survives, while
      // failedFiles counts them all.
      run.lastError = error;
    }
    flush(false);
  };
  auto announcedBlock = [&](const QByteArray& file) {
    if (hooks.upcoming) hooks.upcoming(file);
    block(file);
  };
  // A failed sink ends the run before the next source.
  for (const auto& [path, unreadableName] : sources) {
    if (!sinkOk) break;
    const std::optional<FileFacts> facts = factsOf(path, true);
    if (!facts) {
      // Read at once, before any later call can change errno.
      const int error = errno;
      if (unreadableName)
        announcedBlock(path);  // fails as the file it stood for
      else if (hooks.vanished)
        hooks.vanished(path, error);  // otherwise vanished since it was listed
      continue;
    }
    if (skipped(path, &*facts)) continue;
    if (!facts->isFolder()) {
      announcedBlock(path);
      continue;
    }
    const FolderListing listing = ListFolderFiles(path);
    std::vector<bool> exported(listing.files.size());
    // Every file in the folder is checked against skip and announced before any of them is hashed,
    // as upcoming requires. The vector keeps each decision so that skip is asked only once per
    // file.
    for (size_t i = 0; i < listing.files.size(); ++i) {
      exported[i] = !skipped(listing.files[i], nullptr);
      if (exported[i] && hooks.upcoming) hooks.upcoming(listing.files[i]);
    }
    for (size_t i = 0; i < listing.files.size() && sinkOk; ++i)
      if (exported[i]) block(listing.files[i]);
    // Folders that could not be read add no lines; they are only collected.
    run.unreadFolders.insert(run.unreadFolders.end(), listing.failures.begin(), listing.failures.end());
  }
  // Sends whatever is left, of any size.
  flush(true);
  return run;
}

ExportFileWriter::ExportFileWriter(const QByteArray& target) : target_(target) {
  const qsizetype cut = target.lastIndexOf('/');
  // A target without a slash means the current folder; "/x/out.md5" gives "/x/".
  folder_ = cut < 0 ? QByteArray("./") : target.left(cut + 1);
  const QByteArray name = target.mid(cut + 1);
  // A target ending in '/' has no name, so fd_ stays -1 and ok() is false.
  if (name.isEmpty()) return;
  // A new file is made as the process makes any file (the creation mask
  // applies); a replaced one keeps its permission bits.
  const std::optional<FileFacts> old = factsOf(target, true);
  // An existing target that is not a regular file is refused, and the writer stays not ok.
  if (old && !old->isRegular()) return;
  replacing_ = old.has_value();
  if (old) {
    like_ = *old;
  } else {
    like_.owner = ::geteuid();
    like_.group = ::getegid();
    like_.mode = 0666;
  }
  fd_ = createTemporary(folder_, name, like_, std::max<qsizetype>(target.size(), PATH_MAX - 1), tempPath_);
  if (fd_ < 0) return;
  // The hidden file's id lets isOwnFile recognise it; without that id the writer counts as failed.
  if (const std::optional<FileFacts> made = factsOf(fd_))
    tempId_ = made->id;
  else
    failed_ = true;
}

bool ExportFileWriter::isOwnFile(const QByteArray& path, const FileFacts* facts) const {
  if (fd_ < 0) return false;
  std::optional<FileFacts> found;
  if (!facts) {
    const QByteArray name = fileNamePart(path);
    // Without facts, only the two possible names are looked up, which keeps a folder walk from
    // checking every file.
    if (name != fileNamePart(target_) && name != fileNamePart(tempPath_)) return false;
    found = factsOf(path, true);
    if (!found) return false;
    facts = &*found;
  }
  return facts->id == tempId_ || (replacing_ && facts->id == like_.id);
}

ExportFileWriter::~ExportFileWriter() {
  // After a successful commit fd_ is -1, so the renamed file is left alone.
  if (fd_ < 0) return;
  removeName(tempPath_);
  ::close(fd_);
}

bool ExportFileWriter::write(const QByteArray& piece) {
  // After the first failure later pieces are skipped, and false is returned from then on.
  if (ok() && !writeAll(fd_, piece.constData(), static_cast<size_t>(piece.size()))) failed_ = true;
  return ok();
}

ExportSaveResult ExportFileWriter::commit() {
  if (!ok()) return ExportSaveResult::Failed;
  bool done = true;
  if (replacing_) {
    const std::optional<FileFacts> now = factsOf(fd_);
    // A replaced target's owner and mode are applied to the hidden file before it takes the
    // target's name.
    done = now && matchOwnerAndMode(fd_, *now, like_);
  }
  // The sync comes before the rename, so the name never points at text that is not yet stored.
  done = done && syncFile(fd_) && renameReplacing(tempPath_, target_);
  if (!done) {
    failed_ = true;
    return ExportSaveResult::Failed;  // the destructor removes the hidden file
  }
  syncFolder(folder_, fd_);  // the new name on stable storage; the text is there already
  ::close(fd_);              // after fsync, a failing close loses nothing
  fd_ = -1;
  return ExportSaveResult::Saved;
}

ExportSaveResult saveExportText(const QByteArray& target, const QByteArray& text) {
  ExportFileWriter writer(target);
  // The whole text is written as one piece.
  if (!writer.write(text)) return ExportSaveResult::Failed;
  return writer.commit();
}

ExportOutcome exportOutcome(const ExportText& run, ExportSaveResult saved) {
  // A save failure outranks the run's checksum errors, and those outrank success.
  if (saved == ExportSaveResult::Failed)
    return {ExportOutcomeKind::Error, QCoreApplication::translate("ChecksumExport", "Unable to save file!")};
  if (!run.lastError.isEmpty()) return {ExportOutcomeKind::Error, run.lastError};
  return {ExportOutcomeKind::Success,
          QCoreApplication::translate("ChecksumExport", "File has been saved successfully.")};
}

}  // namespace halvane
