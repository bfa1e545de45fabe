// The checksum export without windows: the exported text to the byte for a
// small tree, cut blocks that still end with their empty line, escaped names,
// skipped and reported paths, an export that never lists itself, and the save
// that never harms an existing file.
#include "checksum/export_writer.h"

#include "checksum/checksum_list.h"
#include "core/file_system.h"
#include "core/folder_walk.h"
#include "support/openssl_digest.h"
#include "support/qt_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <string>

namespace halvane {
namespace {

// The checksum as another library computes it, upper-case hexadecimal.
QByteArray opensslHex(ChecksumKind digest, const QByteArray& data) {
  return QByteArray::fromStdString(
      test::opensslHex(test::kChecksumDigestNames[static_cast<size_t>(digest)], data.toStdString()));
}

ExportOptions options(bool name, bool path, bool hashName, ChecksumSet digests) {
  ExportOptions o;
  o.name = name;
  o.path = path;
  o.hashName = hashName;
  o.digests = digests;
  return o;
}

constexpr ChecksumSet kNone{false, false, false, false, false};

class ExportTree : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    root_ = QFile::encodeName(dir_.path()) + '/';
    write("a.txt", "abc");
    ASSERT_TRUE(QDir().mkpath(dir_.filePath(QStringLiteral("tree/deep"))));
    ASSERT_TRUE(QDir().mkpath(dir_.filePath(QStringLiteral("empty"))));
    write("tree/b.bin", QByteArray(300000, '\x5a'));  // more than one engine progress step
    write("tree/deep/c.txt", "");
    write("tree/a.txt", "abc");
  }

  void write(const QByteArray& relative, const QByteArray& data) {
    ASSERT_TRUE(test::writeAll(QFile::decodeName(root_ + relative), data)) << relative.toStdString();
  }
  QByteArray read(const QByteArray& path) { return test::readAll(QFile::decodeName(path), "<unreadable>"); }
  QByteArray at(const QByteArray& relative) const { return root_ + relative; }

  // The block of one file, built from its own pieces.
  QByteArray block(const QByteArray& path, const ExportOptions& o) {
    QByteArray out;
    if (o.name) out += path.mid(path.lastIndexOf('/') + 1) + "\r\n";
    if (o.path) out += path + "\r\n";
    const QByteArray data = read(path);
    for (size_t i = 0; i < kChecksumCount; ++i) {
      if (!o.digests[i]) continue;
      if (o.hashName) out += exportDigestLabel(static_cast<ChecksumKind>(i));
      out += opensslHex(static_cast<ChecksumKind>(i), data) + "\r\n";
    }
    return out + "\r\n";
  }

  QTemporaryDir dir_;
  QByteArray root_;
};

TEST_F(ExportTree, OneFileToTheByte) {
  const ExportText run = buildExportText({at("a.txt")}, options(true, true, true, {true, true, false, false, false}));
  EXPECT_EQ(run.text, "a.txt\r\n" + at("a.txt") +
                          "\r\n"
                          "MD5: 900150983CD24FB0D6963F7D28E17F72\r\n"
                          "SHA-1: A9993E364706816ABA3E25717850C26C9CD0D89D\r\n"
                          "\r\n");
  EXPECT_EQ(run.files, 1);
  EXPECT_TRUE(run.lastError.isEmpty());
  const ExportText bare =
      buildExportText({at("a.txt")}, options(false, false, false, {true, false, false, false, false}));
  EXPECT_EQ(bare.text, "900150983CD24FB0D6963F7D28E17F72\r\n\r\n");
}

// The line forms: a line per file and checksum in lower case, GNU and BSD,
// the checksums beyond the panel's five included (the Halvane blocks leave
// them out), names from the list's folder, a name with a backslash or a line
// feed escaped as the coreutils escape it.
TEST_F(ExportTree, GnuAndBsdLines) {
  write("odd\\name\n.txt", "abc");
  ChecksumSet digests{};
  digests[static_cast<size_t>(ChecksumKind::SHA1)] = true;
  digests[static_cast<size_t>(ChecksumKind::XXH3)] = true;
  ExportOptions o = options(true, true, true, digests);
  const QByteArray sha1 = "a9993e364706816aba3e25717850c26c9cd0d89d", xxh3 = "78af5f94892f3950";
  ExportHooks hooks;
  const QByteArray list = at("SUMS");
  hooks.listName = [&](const QByteArray& path) { return nameInList(path, list); };
  struct Case {
    ExportFormat format;
    QByteArray want;
  };
  const Case cases[] = {
      {ExportFormat::Gnu,
       sha1 + "  a.txt\n" + xxh3 + "  a.txt\n\\" + sha1 + "  odd\\\\name\\n.txt\n\\" + xxh3 + "  odd\\\\name\\n.txt\n"},
      {ExportFormat::Bsd, "SHA1 (a.txt) = " + sha1 + "\nXXH3 (a.txt) = " + xxh3 + "\n\\SHA1 (odd\\\\name\\n.txt) = " +
                              sha1 + "\n\\XXH3 (odd\\\\name\\n.txt) = " + xxh3 + "\n"},
  };
  for (const Case& c : cases) {
    o.format = c.format;
    bool sunk = true;
    std::vector<QByteArray> pieces;
    ExportHooks h = hooks;
    h.sink = [&](const QByteArray& piece) {
      pieces.push_back(piece);
      return true;
    };
    const ExportText run =
        buildExportText(exportSources({at("a.txt"), at("odd\\name\n.txt")}), o, engineDigests(), h, sunk);
    EXPECT_EQ(pieces.empty() ? QByteArray() : pieces.front(), c.want);
    EXPECT_EQ(run.failedFiles, 0);
    EXPECT_EQ(run.files, 2);
  }
  // A file outside the list's folder keeps its whole path; the blocks keep the five.
  EXPECT_EQ(nameInList("/elsewhere/x", list), QByteArray("/elsewhere/x"));
  o.format = ExportFormat::Halvane;
  EXPECT_FALSE(buildExportText({at("a.txt")}, o).text.contains(xxh3.toUpper()));
  ChecksumSet modernOnly{};
  modernOnly[static_cast<size_t>(ChecksumKind::CRC32)] = true;
  EXPECT_FALSE(options(false, false, true, modernOnly).anyChosen());
}

// A file listed directly, the folder holding it (and a second copy), the same
// file again, an empty folder and a vanished path: each listing gives its
// blocks in place, the empty folder and the vanished path give nothing.
TEST_F(ExportTree, ListInOrderWithFoldersExpanded) {
  const std::vector<QByteArray> paths{at("tree/a.txt"), at("gone.txt"),   at("tree"),
                                      at("empty"),      at("tree/a.txt"), at("gone")};
  const std::vector<QByteArray> inTree = ListFolderFiles(at("tree")).files;
  ASSERT_EQ(inTree.size(), 3u);
  const std::vector<ExportOptions> cases{
      ExportOptions{},  // the dialog's defaults: name, path, MD5 with its name
      options(true, true, false, kAllChecksums),
      options(true, true, true, kAllChecksums),
      options(false, true, true, {false, false, true, false, true}),
      options(false, false, false, {false, true, false, true, false}),
  };
  for (const ExportOptions& o : cases) {
    QByteArray expected = block(at("tree/a.txt"), o);
    for (const QByteArray& file : inTree) expected += block(file, o);
    expected += block(at("tree/a.txt"), o);
    const ExportText run = buildExportText(paths, o);
    EXPECT_EQ(run.text, expected) << o.name << o.path << o.hashName;
    EXPECT_EQ(run.files, 5);
    EXPECT_TRUE(run.lastError.isEmpty());
  }
}

// The one-pass reader gives the same export as the default, one engine run
// per checksum.
// A row whose text cannot name its file again (a name that is not valid
// UTF-8) is not taken for a vanished path: its name and path lines are
// written and the failure of its checksums is reported.
TEST_F(ExportTree, RowWithUnreadableNameFailsInsteadOfVanishing) {
  const QByteArray shown = at("caf\xef\xbf\xbd.txt");  // as the list shows "caf\xe9.txt"
  const std::vector<ExportSource> rows{{at("a.txt"), false}, {shown, true}, {at("gone.txt"), false}};
  const ExportText run = buildExportText(rows, ExportOptions{});
  EXPECT_EQ(run.text, block(at("a.txt"), ExportOptions{}) + "caf\xef\xbf\xbd.txt\r\n" + shown + "\r\n\r\n");
  EXPECT_EQ(run.files, 2);
  EXPECT_EQ(run.failedFiles, 1);
  EXPECT_EQ(run.lastError, QStringLiteral("4: Can't open the file for read (doesn't exist?)"));
}

// Sent to a sink, the same text arrives in pieces of bounded size and none is
// kept; a sink that fails ends the run.
TEST_F(ExportTree, TextGoesToTheSinkInPieces) {
  std::vector<QByteArray> paths;
  for (int i = 0; i < 3000; ++i) paths.push_back(at(i % 2 ? "tree" : "a.txt"));
  const ExportOptions o = options(true, true, true, {true, false, false, false, false});
  const QByteArray whole = buildExportText(paths, o).text;
  std::vector<QByteArray> pieces;
  bool ok = false;
  ExportHooks hooks;
  hooks.sink = [&](const QByteArray& p) {
    pieces.push_back(p);
    return true;
  };
  const ExportText run = buildExportText(exportSources(paths), o, engineDigests(), hooks, ok);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(run.text.isEmpty());
  ASSERT_GT(pieces.size(), 1u);
  QByteArray joined;
  for (const QByteArray& p : pieces) {
    EXPECT_LT(p.size(), 512 * 1024);
    joined += p;
  }
  EXPECT_EQ(joined, whole);

  int calls = 0;
  hooks.sink = [&](const QByteArray&) { return ++calls < 0; };
  const ExportText stopped = buildExportText(exportSources(paths), o, engineDigests(), hooks, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(calls, 1);
  EXPECT_LT(stopped.files, 6000);
}

// Names and paths that a line of their own could not hold as they are are
// written escaped; every other name is written as its bytes.
TEST_F(ExportTree, NamesThatCannotBeWrittenPlainlyAreEscaped) {
  const std::pair<QByteArray, QByteArray> cases[] = {
      {"line\nbreak", "\\line\\nbreak"},
      {"carriage\rreturn", "\\carriage\\rreturn"},
      {"\\lead\\ing", "\\\\\\lead\\\\ing"},
      {"back\\slash\n", "\\back\\\\slash\\n"},
      {"back\\slash", "back\\slash"},
      {"\ttab and  blanks ", "\ttab and  blanks "},
      {"d41d8cd98f00b204e9800998ecf8427e", "d41d8cd98f00b204e9800998ecf8427e"},
      {"#MD5: x", "#MD5: x"},
  };
  const ExportOptions o = options(true, true, false, {true, false, false, false, false});
  for (const auto& [name, line] : cases) {
    SCOPED_TRACE(name.toStdString());
    write(name, "abc");
    const ExportText run = buildExportText({at(name)}, o);
    const QByteArray path = at(name);
    EXPECT_EQ(exportNameLine(name), line);
    EXPECT_EQ(run.text, line + "\r\n" + exportNameLine(path) + "\r\n900150983CD24FB0D6963F7D28E17F72\r\n\r\n");
    // A path begins with "/": only a line break makes it escaped.
    EXPECT_EQ(exportNameLine(path) == path, !name.contains('\n') && !name.contains('\r'));
  }
}

// The export's own file, and its hidden file while it is written, are never
// listed, whether met in a listed folder or listed themselves; a listed path
// that names nothing is handed to the caller, and skipped.
TEST_F(ExportTree, OwnOutputIsNeverListedAndVanishedPathsAreReported) {
  write("tree/sums.txt", "an older export\r\n");
  const ExportOptions o = options(true, true, true, {true, false, false, false, false});
  std::vector<QByteArray> expectedFiles;
  for (const QByteArray& file : ListFolderFiles(at("tree")).files)
    if (!file.endsWith("/sums.txt")) expectedFiles.push_back(file);
  QByteArray expected;
  for (const QByteArray& file : expectedFiles) expected += block(file, o);
  expected += block(at("a.txt"), o);

  ExportFileWriter writer(at("tree/sums.txt"));
  ASSERT_TRUE(writer.ok());
  ExportHooks hooks;
  hooks.sink = [&](const QByteArray& piece) { return writer.write(piece); };
  hooks.skip = [&](const QByteArray& path, const FileFacts* facts) { return writer.isOwnFile(path, facts); };
  std::vector<std::pair<QByteArray, int>> vanished;
  hooks.vanished = [&](const QByteArray& path, int error) { vanished.emplace_back(path, error); };
  // The files exported are announced before they are hashed, a folder's all
  // at once, the same files in the same order.
  std::vector<QByteArray> events;
  hooks.upcoming = [&](const QByteArray& path) { events.push_back("upcoming " + path); };
  const ExportDigestFunction engine = engineDigests();
  const ExportDigestFunction digests = [&](const QByteArray& path, const ChecksumSet& wanted) {
    events.push_back("hashed " + path);
    return engine(path, wanted);
  };
  bool ok = false;
  const ExportText run = buildExportText(exportSources({at("tree"), at("tree/sums.txt"), at("gone.txt"), at("a.txt")}),
                                         o, digests, hooks, ok);
  ASSERT_TRUE(ok);
  std::vector<QByteArray> expectedEvents;
  for (const char* what : {"upcoming ", "hashed "})
    for (const QByteArray& file : expectedFiles) expectedEvents.push_back(what + file);
  expectedEvents.push_back("upcoming " + at("a.txt"));
  expectedEvents.push_back("hashed " + at("a.txt"));
  EXPECT_EQ(events, expectedEvents);
  EXPECT_EQ(run.files, static_cast<int>(expectedFiles.size()) + 1);
  // Another file of the same name elsewhere is no file of the export's.
  write("sums.txt", "x");
  EXPECT_FALSE(writer.isOwnFile(at("sums.txt"), nullptr));
  ASSERT_EQ(writer.commit(), ExportSaveResult::Saved);
  EXPECT_EQ(read(at("tree/sums.txt")), expected);
  EXPECT_EQ(vanished, (std::vector<std::pair<QByteArray, int>>{{at("gone.txt"), ENOENT}}));
}

TEST_F(ExportTree, OnePassReaderPlugsIn) {
  MultiDigestReader reader;
  const ExportDigestFunction onePass = [&](const QByteArray& path, const ChecksumSet& wanted) {
    return reader.hashFile(path, wanted);
  };
  const std::vector<QByteArray> paths{at("tree"), at("a.txt")};
  const ExportOptions o = options(true, true, true, kAllChecksums);
  EXPECT_EQ(buildExportText(paths, o, onePass).text, buildExportText(paths, o).text);
}

TEST_F(ExportTree, NameOrPathOnlyReadsNoFile) {
  int calls = 0;
  const ExportDigestFunction counting = [&](const QByteArray&, const ChecksumSet&) {
    ++calls;
    return ChecksumValues{};
  };
  const ExportText names = buildExportText({at("tree"), at("a.txt")}, options(true, false, true, kNone), counting);
  QByteArray expected;
  for (const QByteArray& file : ListFolderFiles(at("tree")).files)
    expected += file.mid(file.lastIndexOf('/') + 1) + "\r\n\r\n";
  EXPECT_EQ(names.text, expected + "a.txt\r\n\r\n");
  const ExportText paths = buildExportText({at("a.txt")}, options(false, true, false, kNone), counting);
  EXPECT_EQ(paths.text, at("a.txt") + "\r\n\r\n");
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(ExportOptions{}.anyChosen());
  EXPECT_FALSE(options(false, false, true, kNone).anyChosen());
  EXPECT_TRUE(options(false, false, false, {false, false, false, false, true}).anyChosen());
}

TEST_F(ExportTree, EveryPathVanishedGivesNothing) {
  const ExportText run = buildExportText({at("gone"), at("empty"), at("tree/none")}, ExportOptions{});
  EXPECT_TRUE(run.text.isEmpty());
  EXPECT_EQ(run.files, 0);
  const QByteArray target = at("out.txt");
  ASSERT_EQ(saveExportText(target, run.text), ExportSaveResult::Saved);
  EXPECT_TRUE(QFileInfo::exists(QFile::decodeName(target)));
  EXPECT_EQ(read(target), QByteArray());
  const ExportOutcome outcome = exportOutcome(run, ExportSaveResult::Saved);
  EXPECT_EQ(outcome.kind, ExportOutcomeKind::Success);
  EXPECT_EQ(outcome.message, QStringLiteral("File has been saved successfully."));
}

// A file whose third checksum fails keeps its name, path and first two lines,
// loses the rest but not its empty line, so that its block never runs into
// the next file's; the next files are done; the run remembers the last
// failure.
TEST_F(ExportTree, FailingFileCutsItsChecksumsAndTheRunGoesOn) {
  const ExportOptions o = options(true, true, true, {true, true, true, false, true});
  const ExportDigestFunction engine = engineDigests();
  std::map<QByteArray, QString> failing{{at("tree/b.bin"), QStringLiteral("4: first")},
                                        {at("a.txt"), QStringLiteral("9: last")}};
  const ExportDigestFunction faulty = [&](const QByteArray& path, const ChecksumSet& wanted) {
    ChecksumValues r = engine(path, wanted);
    if (auto f = failing.find(path); f != failing.end()) {
      r.values[2].clear();
      r.values[4].clear();
      r.error = f->second;
    }
    return r;
  };
  const ExportText run =
      buildExportText({at("tree/b.bin"), at("tree/deep/c.txt"), at("a.txt"), at("tree/a.txt")}, o, faulty);
  auto cut = [&](const QByteArray& path) {
    const QByteArray data = read(path);
    return path.mid(path.lastIndexOf('/') + 1) + "\r\n" + path + "\r\nMD5: " + opensslHex(ChecksumKind::MD5, data) +
           "\r\nSHA-1: " + opensslHex(ChecksumKind::SHA1, data) + "\r\n\r\n";
  };
  EXPECT_EQ(run.text,
            cut(at("tree/b.bin")) + block(at("tree/deep/c.txt"), o) + cut(at("a.txt")) + block(at("tree/a.txt"), o));
  EXPECT_EQ(run.files, 4);
  EXPECT_EQ(run.failedFiles, 2);
  EXPECT_EQ(run.lastError, QStringLiteral("9: last"));
  const ExportOutcome outcome = exportOutcome(run, ExportSaveResult::Saved);
  EXPECT_EQ(outcome.kind, ExportOutcomeKind::Error);
  EXPECT_EQ(outcome.message, QStringLiteral("9: last"));
  EXPECT_EQ(exportOutcome(run, ExportSaveResult::Failed).message, QStringLiteral("Unable to save file!"));
}

TEST_F(ExportTree, EngineProgressNamesEachChecksum) {
  std::vector<std::pair<ChecksumKind, int>> seen;
  const ExportDigestFunction engine =
      engineDigests([&](ChecksumKind d, int percent) { seen.emplace_back(d, percent); });
  const ExportText run =
      buildExportText({at("tree/b.bin")}, options(false, false, false, {true, false, true, false, false}), engine);
  EXPECT_EQ(run.text, opensslHex(ChecksumKind::MD5, read(at("tree/b.bin"))) + "\r\n" +
                          opensslHex(ChecksumKind::SHA256, read(at("tree/b.bin"))) + "\r\n\r\n");
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front().first, ChecksumKind::MD5);
  EXPECT_EQ(seen.back(), std::make_pair(ChecksumKind::SHA256, 100));
  EXPECT_EQ(exportDigestStem(ChecksumKind::SHA384), QStringLiteral("Computing SHA-384 checksum..."));
}

// Runs `work` in a child process, as an unprivileged user when `nobody` is
// set, and hands back what it returns.
QByteArray inChild(bool nobody, const std::function<QByteArray()>& work) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "<no pipe>";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    if (nobody && (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0)) ::_exit(3);
    const QByteArray out = work();
    qsizetype done = 0;
    while (done < out.size()) {
      const ssize_t n = ::write(pipeFds[1], out.constData() + done, static_cast<size_t>(out.size() - done));
      if (n <= 0) ::_exit(4);
      done += n;
    }
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  QByteArray out;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, n);
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "<child failed>";
  return out;
}

class ExportAsUser : public ExportTree {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    ExportTree::SetUp();
    ASSERT_EQ(::chmod(dir_.path().toLocal8Bit().constData(), 0755), 0);
  }
};

// An unreadable file fails in the engine with its own message; the files
// after it are exported.
TEST_F(ExportAsUser, UnreadableFileWithTheEngine) {
  write("locked.txt", "secret");
  ASSERT_EQ(::chmod(at("locked.txt").constData(), 0), 0);
  const ExportOptions o = options(true, false, true, {true, true, false, false, false});
  const QByteArray got = inChild(true, [&] {
    const ExportText run = buildExportText({at("a.txt"), at("locked.txt"), at("tree/a.txt")}, o);
    return run.text + '\0' + run.lastError.toUtf8();
  });
  EXPECT_EQ(got, block(at("a.txt"), o) + "locked.txt\r\n\r\n" + block(at("tree/a.txt"), o) + '\0' +
                     "4: Can't open the file for read (doesn't exist?)");
}

TEST_F(ExportAsUser, FailedSaveLeavesTheOldFile) {
  ASSERT_TRUE(QDir().mkpath(dir_.filePath(QStringLiteral("locked"))));
  write("locked/out.txt", "old text\r\n");
  ASSERT_EQ(::chmod(at("locked").constData(), 0555), 0);
  const QByteArray got = inChild(true, [&] {
    return saveExportText(at("locked/out.txt"), "new text\r\n") == ExportSaveResult::Failed ? "failed" : "saved";
  });
  EXPECT_EQ(got, "failed");
  EXPECT_EQ(read(at("locked/out.txt")), "old text\r\n");
  EXPECT_EQ(
      QDir(dir_.filePath(QStringLiteral("locked"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
      QStringList{QStringLiteral("out.txt")});
}

// The disk fills part-way through the text: the old file stays whole and no
// hidden file is left.
TEST_F(ExportTree, SaveFailingPartWayLeavesTheOldFile) {
  write("out.txt", "old text\r\n");
  const QByteArray got = inChild(false, [&] {
    ignoreFileSizeSignal();
    const rlimit limit{64, 64};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return QByteArray("no limit");
    return saveExportText(at("out.txt"), QByteArray(1000, 'x')) == ExportSaveResult::Failed ? QByteArray("failed")
                                                                                            : QByteArray("saved");
  });
  EXPECT_EQ(got, "failed");
  EXPECT_EQ(read(at("out.txt")), "old text\r\n");
  for (const QString& name : QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden))
    EXPECT_FALSE(isTemporaryName(QFile::encodeName(name))) << name.toStdString();
}

TEST_F(ExportTree, SaveReplacesOnlyWhenComplete) {
  // A missing folder: nothing is written and nothing reported as saved.
  EXPECT_EQ(saveExportText(at("missing/out.txt"), "text\r\n"), ExportSaveResult::Failed);
  EXPECT_FALSE(QFileInfo::exists(dir_.filePath(QStringLiteral("missing"))));
  // A folder where the file should be is left alone.
  EXPECT_EQ(saveExportText(at("empty"), "text\r\n"), ExportSaveResult::Failed);
  EXPECT_TRUE(QFileInfo(dir_.filePath(QStringLiteral("empty"))).isDir());

  // An existing file is replaced, its permission bits kept, no hidden file left.
  write("out.txt", "old text, longer than the new one\r\n");
  ASSERT_EQ(::chmod(at("out.txt").constData(), 0640), 0);
  const ExportText run = buildExportText({at("a.txt")}, ExportOptions{});
  ASSERT_EQ(saveExportText(at("out.txt"), run.text), ExportSaveResult::Saved);
  EXPECT_EQ(read(at("out.txt")), run.text);
  struct stat st {};
  ASSERT_EQ(::stat(at("out.txt").constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  for (const QString& name : QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden))
    EXPECT_FALSE(isTemporaryName(QFile::encodeName(name))) << name.toStdString();

  // A new file, in a path relative to the working folder.
  const QByteArray before = QDir::currentPath().toLocal8Bit();
  ASSERT_TRUE(QDir::setCurrent(dir_.path()));
  EXPECT_EQ(saveExportText("fresh.txt", "x\r\n"), ExportSaveResult::Saved);
  ASSERT_TRUE(QDir::setCurrent(QString::fromLocal8Bit(before)));
  EXPECT_EQ(read(at("fresh.txt")), "x\r\n");
}

}  // namespace
}  // namespace halvane
