// The checksum export without any window: the text of the export for a list
// of paths (folders expanded, vanished paths skipped), and its safe save.
#pragma once

#include "checksum/multi_digest.h"
#include "core/file_system.h"
#include "core/folder_walk.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

namespace halvane {

// The line prefix of a checksum ("SHA-256: ") and the text shown while it is
// computed ("Computing SHA-256 checksum...").
QByteArray exportDigestLabel(ChecksumKind digest);
QString exportDigestStem(ChecksumKind digest);

// The forms of the export's text:
//  - Halvane: this program's blocks (name, path, checksum lines, an empty
//    line; CR LF line ends), of the panel's five checksums;
//  - Gnu: "hex  NAME" lines as sha256sum, b2sum and md5sum write and check them;
//  - Bsd: "TAG (NAME) = hex" lines as "sha256sum --tag" writes them.
// The line forms hold a line per file and checksum, in lower-case
// hexadecimal, LF line ends, a NAME holding a backslash or a line break
// escaped with a backslash before the line, as the coreutils do; they take
// every checksum of the one-pass reader.
enum class ExportFormat { Halvane, Gnu, Bsd };

// The choices of the export dialog, with its defaults.
struct ExportOptions {
  bool name = true;                                       // "Include file name"
  bool path = true;                                       // "Include file path"
  bool hashName = true;                                   // "Include hash name"
  ChecksumSet digests{true, false, false, false, false};  // MD5 only
  ExportFormat format = ExportFormat::Halvane;

  // Whether the format writes a checksum at all (Halvane: the five only).
  bool writes(ChecksumKind digest) const;
  bool wants(ChecksumKind digest) const { return digests[static_cast<std::size_t>(digest)] && writes(digest); }
  bool anyDigest() const;
  // False when the export would hold nothing but empty lines ("Include hash
  // name" alone does not count; the line forms need a checksum).
  bool anyChosen() const { return anyDigest() || (format == ExportFormat::Halvane && (name || path)); }
};

// A checksum line of the line forms for the file `name` (as the list names
// it), with its LF.
QByteArray exportListLine(ExportFormat format, ChecksumKind digest, const QByteArray& name, const QByteArray& hex);

// Computes the wanted checksums of the file at `path` (the file system's
// bytes), as MultiDigestReader::hashFile does: the value of each wanted
// checksum computed, the first wanted one without a value being where
// computing stopped and `error` telling why. Called once per exported file,
// and never when no checksum is wanted.
using ExportDigestFunction = std::function<ChecksumValues(const QByteArray& path, const ChecksumSet& wanted)>;

// Progress of the default computation: the checksum being computed and the
// percentage of the file read so far.
using ExportProgressFunction = std::function<void(ChecksumKind digest, int percent)>;

// The default computation: the hash engine, one checksum after the other in
// the export's order, each reading the whole file (the checksums the engine
// does not offer through the one-pass reader, each alone); stops at the first
// failure.
ExportDigestFunction engineDigests(ExportProgressFunction progress = {});

struct ExportText {
  QByteArray text;      // UTF-8 without a byte-order mark, CR LF after every line (empty when sent to a sink)
  int files = 0;        // file blocks written
  int failedFiles = 0;  // files whose block was cut by a failing checksum
  QString lastError;    // the last failure of the run; empty when every file was hashed
  // Folders below a listed folder that could not be read: they add no lines,
  // and a caller that can say so (halvane-cli) reports them.
  std::vector<FolderListing::Failure> unreadFolders;
};

// The export of `paths` (in list order, the file system's bytes): each
// existing file gives its block; each existing folder gives the block of every
// file below it, in the folder walk's order; a path that names neither is
// skipped. A block is the name, the path, the checksum lines and an empty
// line, each as the options say; a failing checksum cuts its checksum lines
// after the last good one, the block still ends with its empty line (so it
// never runs into the next file's block), and the run goes on. Names and
// paths are written as their bytes, escaped (exportNameLine) when they hold a
// line break or begin with a backslash. With no checksum wanted no file is
// read.
ExportText buildExportText(const std::vector<QByteArray>& paths, const ExportOptions& options,
                           const ExportDigestFunction& digests = engineDigests());

// A row of the window's list as the export takes it.
struct ExportSource {
  QByteArray path;  // the file system's bytes
  // The row's text may not name the file again (it holds U+FFFD, which may
  // stand for bytes that are not valid UTF-8). When `path` then names
  // nothing, it is exported as a file, so that its failing checksums are
  // reported instead of the row being skipped as vanished.
  bool unreadableName = false;
};
ExportText buildExportText(const std::vector<ExportSource>& sources, const ExportOptions& options,
                           const ExportDigestFunction& digests = engineDigests());
// Paths given as they are (halvane-cli), as sources.
std::vector<ExportSource> exportSources(const std::vector<QByteArray>& paths);

// Takes the export's text piece by piece, in order, as it is made; false when
// the destination failed, which ends the run.
using ExportTextSink = std::function<bool(const QByteArray& piece)>;

struct ExportHooks {
  // Gets the text in pieces of a few hundred KiB instead of keeping it whole,
  // so that memory does not grow with the list.
  ExportTextSink sink;
  // True for a file the export leaves out (its own output, met in a listed
  // folder or listed itself): `facts` describe a listed path, and are null
  // for a file met in a folder.
  std::function<bool(const QByteArray& path, const FileFacts* facts)> skip;
  // A listed path that names nothing, with the errno of looking it up; the
  // window skips such a row silently, halvane-cli reports it.
  std::function<void(const QByteArray& path, int error)> vanished;
  // The line forms: the name a list gives a file at `path`; the path itself
  // when not set.
  std::function<QByteArray(const QByteArray& path)> listName;
  // Each file the run is about to export, in order, as soon as it is known
  // (a folder's files once it is listed, before the first of them is
  // hashed), so that their checksums can be computed ahead; the digest
  // function is then asked for the same files in the same order (unless the
  // sink fails first).
  std::function<void(const QByteArray& path)> upcoming;
};

// The name of a file in a list saved at `listPath` (both absolute): relative
// to the list's folder when below it, else the whole path.
QByteArray nameInList(const QByteArray& path, const QByteArray& listPath);

// The same run with hooks. Returns false in `sinkOk` when the sink failed.
ExportText buildExportText(const std::vector<ExportSource>& sources, const ExportOptions& options,
                           const ExportDigestFunction& digests, const ExportHooks& hooks, bool& sinkOk);

enum class ExportSaveResult { Saved, Failed };

// A new text for `target`, written to a hidden file beside it and renamed over
// it by commit() once complete, so that a failure leaves an existing target
// as it was; without commit() the hidden file is removed. An existing
// target's permission bits are kept.
class ExportFileWriter {
 public:
  explicit ExportFileWriter(const QByteArray& target);
  ~ExportFileWriter();
  ExportFileWriter(const ExportFileWriter&) = delete;
  ExportFileWriter& operator=(const ExportFileWriter&) = delete;

  bool ok() const { return fd_ >= 0 && !failed_; }
  bool write(const QByteArray& piece);
  ExportSaveResult commit();
  // Whether `path` is the file being replaced or the hidden file of the new
  // text, so that an export never lists itself (ExportHooks::skip). Without
  // `facts`, only a path with the target's or the hidden file's name is
  // looked up.
  bool isOwnFile(const QByteArray& path, const FileFacts* facts) const;

 private:
  QByteArray target_;
  QByteArray folder_;
  QByteArray tempPath_;
  FileId tempId_;
  FileFacts like_;
  bool replacing_ = false;
  int fd_ = -1;
  bool failed_ = false;
};

// Writes `text` to a hidden file beside `target` and renames it over `target`
// once it is complete, so that a failure leaves an existing target as it was.
// An existing target's permission bits are kept.
ExportSaveResult saveExportText(const QByteArray& target, const QByteArray& text);

// The outcome as the main window reports it: the save failure, else the
// run's last failure, else success.
enum class ExportOutcomeKind { Success, Error };
struct ExportOutcome {
  ExportOutcomeKind kind;
  QString message;  // "File has been saved successfully.", "Unable to save file!" or the last failure
};
ExportOutcome exportOutcome(const ExportText& run, ExportSaveResult saved);

}  // namespace halvane
