// halvane-cli checksum: the window's "Generate and export" run from a
// terminal. The paths are the rows of the export, in the order given; the
// text goes to stdout or, complete, to the chosen file.
#include "base/ascii.h"
#include "checksum/export_writer.h"
#include "checksum/multi_digest.h"
#include "cli/cli.h"
#include "cli/work_ahead.h"
#include "core/file_system.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdio>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace halvane::cli {

namespace {

constexpr const char* kCommand = "checksum";
// The most files hashed at once, and hashed ahead of the one being written.
constexpr unsigned kMostWorkers = 4;
constexpr size_t kWindow = 64;

struct DigestOption {
  const char* option;  // "--md5"
  ChecksumKind digest;
};
constexpr std::array<DigestOption, kChecksumCount> kDigestOptions{{
    {"md5", ChecksumKind::MD5},
    {"sha1", ChecksumKind::SHA1},
    {"sha256", ChecksumKind::SHA256},
    {"sha384", ChecksumKind::SHA384},
    {"sha512", ChecksumKind::SHA512},
}};

void printHelp(const CommandLine& line) {
  std::printf(
      "Usage: %s checksum [OPTION]... PATH...\n"
      "  or:  %s checksum --format gnu|bsd [-a NAME]... [--output FILE] PATH...\n\n"
      "Writes the names, paths and checksums of the files given, as \"Generate and\n"
      "export\" of the window writes them, to standard output or to the file of\n"
      "--output. Each PATH is taken in the order given: a file gives its block, a\n"
      "folder gives the block of every file below it (hidden files included, in the\n"
      "order the file system lists them, each subfolder's files where the subfolder\n"
      "is met), a path that names nothing is an error (the others are still\n"
      "written). A path given twice, or given and also inside a given folder, is\n"
      "written each time. The file of --output is never listed, nor its hidden\n"
      "file while it is written.\n\n"
      "The block of one file, each line present only when its option says so:\n"
      "  the file name (no folder)\n"
      "  the full path (a relative PATH made absolute against the current folder)\n"
      "  the checksums in the order MD5, SHA-1, SHA-256, SHA-384, SHA-512, each in\n"
      "  upper-case hexadecimal, after \"MD5: \", \"SHA-1: \", \"SHA-256: \", \"SHA-384: \"\n"
      "  or \"SHA-512: \" unless --no-hash-name is given\n"
      "  an empty line\n"
      "Every line, the last one included, ends with CR LF; names and paths are\n"
      "written as the file system's bytes. A name or path that holds a line feed\n"
      "or a carriage return, or begins with a backslash, is written escaped: a\n"
      "backslash, then the name with \"\\\\\", \"\\n\" and \"\\r\" for its backslashes,\n"
      "line feeds and carriage returns, as sha256sum escapes names. There is no\n"
      "header and no trailer.\n\n"
      "With --format gnu or bsd the text is instead a checksum list that\n"
      "sha256sum -c, b2sum -c, md5sum -c (and %s check) read: a line per file\n"
      "and digest, \"hex  NAME\" (gnu) or \"TAG (NAME) = hex\" (bsd, as\n"
      "\"sha256sum --tag\", b2sum --tag and xxhsum write it), in lower-case\n"
      "hexadecimal, LF line ends. NAME is the PATH as given, a folder's files below\n"
      "it (\"dir/sub/file\"); a NAME holding a backslash or a line break is written\n"
      "with \"\\\\\", \"\\n\" and \"\\r\" and a backslash before the line, as the\n"
      "coreutils write it. The digests are those of -a, in the order of the list\n"
      "of names below (SHA-256 alone without any).\n\n"
      "%s\n"
      "Each file is read once for all its checksums. A file that cannot be hashed\n"
      "keeps its name and path lines and its empty line, its checksum lines are\n"
      "left out, the run goes on with the next file, and \"%s: PATH: MESSAGE\"\n"
      "is written to standard error.\n\n"
      "Exit status: 0 when every file was hashed, 1 when any file could not be\n"
      "hashed, a PATH names nothing or the output could not be written, 2 when the\n"
      "command line is wrong (--output naming one of the PATHs included).\n",
      kProgram, kProgram, kProgram, optionsHelp(line).c_str(), kProgram);
}

struct Options {
  ExportOptions exported;
  bool digestChosen = false;
  bool blockOptions = false;  // --no-name, --no-path or --no-hash-name given
  std::optional<QByteArray> output;
  std::vector<QByteArray> paths;  // as given: the file system's bytes
};

// Parses the arguments; returns an exit status when the command is done with them.
std::optional<int> parse(std::span<char* const> args, Options& opt) {
  ChecksumSet chosen{};
  CommandLine line;
  line.command = kCommand;
  line.help = printHelp;
  line.operands = &opt.paths;
  line.operandName = "PATH";
  // A digest's option (or --all) chooses `digests`: the checksums then written.
  const auto choose = [&](ChecksumSet digests) -> TakeOption {
    return [&opt, &chosen, digests](const std::string&) -> std::optional<int> {
      for (size_t i = 0; i < digests.size(); ++i) chosen[i] = chosen[i] || digests[i];
      opt.digestChosen = true;
      return std::nullopt;
    };
  };
  for (const DigestOption& d : kDigestOptions) {
    ChecksumSet digest{};
    digest[static_cast<size_t>(d.digest)] = true;
    line.options.push_back(
        {0, d.option, {}, "include the " + checksumName(d.digest).toStdString() + " checksum", choose(digest)});
  }
  line.options.push_back(
      {0, "all", {}, "include all five checksums\n(without any of these, MD5 alone)", choose(kAllChecksums)});
  std::string names;
  for (size_t i = 0; i < kDigestCount; ++i)
    names += std::string(i == 0 ? "" : i % 6 == 0 ? ",\n" : ", ") + checksumCliName(static_cast<ChecksumKind>(i));
  line.options.push_back({'a', "algorithm", "NAME", "include the checksum NAME: " + names,
                          [&opt, &chosen](const std::string& value) -> std::optional<int> {
                            const std::optional<ChecksumKind> kind = checksumByCliName(value);
                            if (!kind) return usageError(kCommand, "unknown algorithm '" + value + "'");
                            chosen[static_cast<size_t>(*kind)] = true;
                            opt.digestChosen = true;
                            return std::nullopt;
                          }});
  line.options.push_back({0, "format", "FORM",
                          "halvane (the export's blocks, the default), gnu\n(\"hex  NAME\" lines) or bsd "
                          "(\"TAG (NAME) = hex\")",
                          [&opt](const std::string& value) -> std::optional<int> {
                            if (equalsNoCase(value, "halvane"))
                              opt.exported.format = ExportFormat::Halvane;
                            else if (equalsNoCase(value, "gnu"))
                              opt.exported.format = ExportFormat::Gnu;
                            else if (equalsNoCase(value, "bsd"))
                              opt.exported.format = ExportFormat::Bsd;
                            else
                              return usageError(kCommand, "unknown format '" + value + "' (halvane, gnu or bsd)");
                            return std::nullopt;
                          }});
  // The block options: their field, and that one was given at all.
  const auto blockFlag = [&opt](std::string name, std::string help, bool& field) {
    Option option = flagOption(std::move(name), std::move(help), field, false);
    option.take = [&opt, &field](const std::string&) -> std::optional<int> {
      field = false;
      opt.blockOptions = true;
      return std::nullopt;
    };
    return option;
  };
  line.options.push_back(blockFlag("no-name", "leave out the file name line", opt.exported.name));
  line.options.push_back(blockFlag("no-path", "leave out the full path line", opt.exported.path));
  line.options.push_back(blockFlag("no-hash-name", "write the checksums without their names", opt.exported.hashName));
  line.options.push_back({'o', "output", "FILE",
                          "write to FILE instead of standard output; FILE is\nreplaced only once the new text is "
                          "complete. FILE\nmay not be one of the PATHs",
                          [&opt](const std::string& value) -> std::optional<int> {
                            if (value.empty()) return usageError(kCommand, "the output file name is empty");
                            opt.output = QByteArray::fromStdString(value);
                            return std::nullopt;
                          }});
  if (const std::optional<int> done = parseCommandLine(args, line)) return done;
  const bool halvane = opt.exported.format == ExportFormat::Halvane;
  if (!halvane) {
    if (opt.blockOptions)
      return usageError(kCommand, "--no-name, --no-path and --no-hash-name are for --format halvane");
    if (!opt.digestChosen) chosen[static_cast<size_t>(ChecksumKind::SHA256)] = true;
    opt.digestChosen = true;
  }
  if (opt.digestChosen) opt.exported.digests = chosen;
  for (size_t i = kChecksumCount; i < kDigestCount && halvane; ++i)
    if (chosen[i])
      return usageError(kCommand, std::string("the halvane format holds MD5, SHA-1, SHA-256, SHA-384 and SHA-512; ") +
                                      checksumCliName(static_cast<ChecksumKind>(i)) + " needs --format gnu or bsd");
  if (!opt.exported.anyChosen()) return usageError(kCommand, "Please select at least one option!");
  if (opt.paths.empty()) return usageError(kCommand, "no path given");
  return std::nullopt;
}

void reportFailure(const QByteArray& path, const QString& message) {
  std::fprintf(stderr, "%s: %s: %s\n", kProgram, path.constData(), message.toUtf8().constData());
}

// The refusal of an output file that is one of the paths to read (the same
// path, or the same file by device and inode): it would be read and replaced
// in the same run.
std::optional<int> refuseOutputAmongInputs(const QByteArray& output, const std::vector<QByteArray>& given,
                                           const std::vector<QByteArray>& paths, const QByteArray& cwd) {
  const QByteArray outputPath = rowPath(output, cwd);
  const std::optional<FileFacts> out = factsOf(output, true);
  for (size_t i = 0; i < paths.size(); ++i) {
    const std::optional<FileFacts> in = out ? factsOf(paths[i], true) : std::nullopt;
    if (paths[i] != outputPath && !(in && in->id == out->id)) continue;
    return usageError(kCommand, "the output file '" + output.toStdString() + "' is also a path to read ('" +
                                    given[i].toStdString() + "'); nothing was written");
  }
  return std::nullopt;
}

}  // namespace

int runChecksum(std::span<char* const> args) {
  Options opt;
  if (const std::optional<int> done = parse(args, opt)) return *done;

  // The export names files by their whole paths; the lists by the names given.
  std::vector<QByteArray> paths;
  paths.reserve(opt.paths.size());
  const QByteArray cwd = currentFolder();
  const bool asGiven = opt.exported.format != ExportFormat::Halvane;
  for (const QByteArray& given : opt.paths) paths.push_back(asGiven ? given : rowPath(given, cwd));
  if (opt.output) {
    if (const std::optional<int> refused = refuseOutputAmongInputs(*opt.output, opt.paths, paths, cwd)) return *refused;
  }

  // The files are hashed on every core, a window of them ahead of the one
  // being written (a small file costs mostly system calls, which run side by
  // side), each worker with one reader for the whole run, its engines set up
  // once; the text keeps the order of the files.
  ChecksumSet wanted{};
  for (size_t i = 0; i < kDigestCount; ++i) wanted[i] = opt.exported.wants(static_cast<ChecksumKind>(i));
  std::deque<MultiDigestReader> readers(std::min(usableCores(), kMostWorkers));
  WorkAhead<QByteArray, ChecksumValues, MultiDigestReader> ahead(
      readers, [&wanted](MultiDigestReader& reader, const QByteArray& path) { return reader.hashFile(path, wanted); },
      kWindow);
  const ExportDigestFunction digests = [&](const QByteArray& path, const ChecksumSet& asked) {
    ChecksumValues values;
    if (asked == wanted && ahead.waiting() > 0 && ahead.front() == path)
      values = ahead.take().second;
    else
      values = readers[0].hashFile(path, asked);  // not announced: the caller's own reader
    if (!values.ok()) reportFailure(path, values.error);
    return values;
  };
  // The text goes out as it is made, to FILE (renamed over it once complete)
  // or to standard output, so that memory does not grow with the list.
  std::optional<ExportFileWriter> file;
  if (opt.output) file.emplace(*opt.output);
  ExportHooks hooks;
  hooks.sink = [&](const QByteArray& piece) {
    if (file) return file->write(piece);
    return std::fwrite(piece.constData(), 1, static_cast<size_t>(piece.size()), stdout) ==
           static_cast<size_t>(piece.size());
  };
  if (opt.exported.anyDigest()) hooks.upcoming = [&ahead](const QByteArray& path) { ahead.push(path); };
  // FILE and its hidden file may lie in a folder being listed.
  hooks.skip = [&](const QByteArray& path, const FileFacts* facts) { return file && file->isOwnFile(path, facts); };
  // A path that names nothing is most likely mistyped: no silent gap in the list.
  bool allFound = true;
  hooks.vanished = [&](const QByteArray& path, int error) {
    allFound = false;
    reportFailure(path, systemError(error));
  };
  bool written = true;
  const ExportText run = buildExportText(exportSources(paths), opt.exported, digests, hooks, written);
  // A folder that could not be read is no silent gap in the list either.
  for (const FolderListing::Failure& f : run.unreadFolders)
    reportFailure(f.folder, QStringLiteral("cannot read the folder: ") + systemError(f.error));

  if (file) {
    written = written && file->commit() == ExportSaveResult::Saved;
    if (!written) reportFailure(*opt.output, exportOutcome(run, ExportSaveResult::Failed).message);
  } else {
    written = std::fflush(stdout) == 0 && written;
    if (!written) std::fprintf(stderr, "%s: cannot write to standard output\n", kProgram);
  }
  return written && allFound && run.failedFiles == 0 && run.unreadFolders.empty() ? kExitOk : kExitFailed;
}

}  // namespace halvane::cli
