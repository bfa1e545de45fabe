// The batch without windows, on real files in temporary trees: log lines and
// styles, output names, folder rows, failures that must leave every file of
// the user where it was, and the folder walk.
#include "batch/batch_runner.h"
#include "batch/leftovers.h"
#include "batch/output_naming.h"
#include "core/file_system.h"
#include "support/qt_print.h"
#include "support/read_fault.h"
#include "support/test_files.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// ---------------------------------------------------------------- fsync seam
// The batch library is linked into this program, so its fsync() calls come
// here: they are recorded, and can be made to fail.

namespace {
std::mutex g_syncMutex;
std::function<void(const std::string&)> g_onSync;  // called with the synced path
bool g_syncFails = false;
}  // namespace

extern "C" int fsync(int fd) {
  using Fn = int (*)(int);
  static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "fsync"));
  {
    std::lock_guard lock(g_syncMutex);
    if (g_onSync) {
      char buf[4096];
      const std::string link = "/proc/self/fd/" + std::to_string(fd);
      ssize_t n = readlink(link.c_str(), buf, sizeof buf);
      g_onSync(n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string());
    }
    if (g_syncFails) {
      errno = EIO;
      return -1;
    }
  }
  return real(fd);
}

namespace {

using namespace halvane;

struct SyncSeam {
  SyncSeam(std::function<void(const std::string&)> onSync, bool fails) {
    std::lock_guard lock(g_syncMutex);
    g_onSync = std::move(onSync);
    g_syncFails = fails;
  }
  ~SyncSeam() {
    std::lock_guard lock(g_syncMutex);
    g_onSync = nullptr;
    g_syncFails = false;
  }
  SyncSeam(const SyncSeam&) = delete;
  SyncSeam& operator=(const SyncSeam&) = delete;
};

// ---------------------------------------------------------------- helpers

struct Line {
  QString text;
  LogStyle style;
  bool operator==(const Line&) const = default;
};
void PrintTo(const Line& l, std::ostream* os) {
  *os << '{' << l.text.toStdString() << ", " << static_cast<int>(l.style) << '}';
}

constexpr auto P = LogStyle::Plain;
constexpr auto G = LogStyle::Progress;
constexpr auto D = LogStyle::Deleted;
constexpr auto E = LogStyle::Error;

class RecordingSink : public BatchSink {
 public:
  std::vector<Line> lines;
  QStringList statuses;
  std::vector<int> percents;
  std::function<void(const Line&)> onLog;
  std::function<void(int)> onProgress;

  void log(const QString& line, LogStyle style) override {
    lines.push_back({line, style});
    if (onLog) onLog(lines.back());
  }
  void status(const QString& stem) override { statuses.append(stem); }
  void progress(int percent) override {
    percents.push_back(percent);
    if (onProgress) onProgress(percent);
  }

  // The log with its clock lines written as "[time] ".
  std::vector<Line> normalized() const {
    static const QRegularExpression clock(QStringLiteral("^\\[[^\\]]+\\] $"));
    std::vector<Line> out = lines;
    for (Line& l : out)
      if (clock.match(l.text).hasMatch()) l.text = QStringLiteral("[time] ");
    return out;
  }
  bool has(const QString& text) const {
    for (const Line& l : lines)
      if (l.text == text) return true;
    return false;
  }
  int count(const QString& text) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const Line& l) { return l.text == text; }));
  }
  // The cause line after the first error line that starts with `error`.
  QString causeAfter(const QString& error) const {
    for (size_t i = 0; i + 1 < lines.size(); ++i)
      if (lines[i].text.startsWith(error) && lines[i + 1].text.startsWith(QStringLiteral("Cause: ")))
        return lines[i + 1].text.mid(7);
    return QStringLiteral("<no cause line>");
  }
};

const QByteArray kPlain = QByteArrayLiteral("The quarterly report, page one.\nSecond line.\n");
const QString kPassword = QStringLiteral("correct horse");

class BatchCore : public ::testing::Test {
 protected:
  QTemporaryDir tmp;
  ThvCipher cipher;
  RecordingSink sink;
  std::atomic<bool> abort{false};
  BatchSettings settings;

  void SetUp() override {
    ASSERT_TRUE(tmp.isValid());
    settings.password = kPassword;
  }
  // Names that text cannot carry are removed by their bytes.
  void TearDown() override { std::filesystem::remove_all(QFile::encodeName(tmp.path()).toStdString()); }

  QString path(const QString& rel) const { return tmp.path() + u'/' + rel; }
  QString path(const char* rel) const { return path(QString::fromUtf8(rel)); }
  // The path's bytes: `rel` may hold bytes that are not UTF-8.
  QByteArray bytes(const char* rel) const { return QFile::encodeName(tmp.path()) + '/' + rel; }
  void write(const char* rel, const QByteArray& content) const {
    const QByteArray p = bytes(rel);
    ASSERT_TRUE(makeFolders(folderOf(p)));
    test::writeFile(p.toStdString(), std::string_view(content.constData(), static_cast<size_t>(content.size())));
  }
  static QByteArray readBytes(const QByteArray& p) {
    return QByteArray::fromStdString(test::readFile(p.toStdString(), "<missing>"));
  }
  QByteArray read(const char* rel) const { return readBytes(bytes(rel)); }
  bool exists(const char* rel) const { return nameTaken(bytes(rel)); }
  // The names in a folder, hidden ones included, as bytes, sorted.
  std::vector<std::string> names(const char* rel) const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(bytes(rel).toStdString()))
      out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  // New files in the age format (with a quick work factor), in place without backups.
  void chooseAgeWithoutBackups() {
    settings.format = FileFormat::Age;
    settings.workFactor = 10;
    settings.backup = false;
  }

  BatchResult run(const std::vector<BatchRow>& rows) {
    BatchRunner runner(cipher, sink);
    return runner.run(rows, settings, abort);
  }
  BatchRow row(const char* rel) const { return {displayPath(fileNameOf(bytes(rel))), bytes(rel)}; }

  // The engine's own round trip of one buffer, for checking outputs.
  QByteArray transform(const QByteArray& in, bool encrypt, bool hex, const QString& password = kPassword) {
    ThvCipher c;
    c.SetAlgorithm(caAES);
    c.SetUseHex(hex);
    c.SetKeyPassword(password.toStdU16String());
    c.SetInputMessageB(std::string_view(in.constData(), static_cast<size_t>(in.size())));
    if (encrypt)
      c.Encrypt();
    else
      c.Decrypt();
    const std::string out = c.OutputMessageB();
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
  }

  // Every entry below the temporary folder: files with a digest of their
  // bytes, links with their targets.
  std::map<std::string, std::string> snapshot() const {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> out;
    const fs::path root = tmp.path().toStdString();
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      const std::string rel = fs::relative(e.path(), root).string();
      if (e.is_symlink())
        out[rel] = "link:" + fs::read_symlink(e.path()).string();
      else if (e.is_directory())
        out[rel] = "folder";
      else {
        const QByteArray content = readBytes(QByteArray::fromStdString(e.path().string()));
        out[rel] = QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex().toStdString();
      }
    }
    return out;
  }
};

// ---------------------------------------------------------------- file rows

// One file in place, hex on, AES: the whole log, then the bytes; with backups
// off the backup goes after its own log line. Decrypting in place brings the
// original back.
TEST_F(BatchCore, InPlaceWithAndWithoutBackup) {
  for (bool backup : {true, false}) {
    SCOPED_TRACE(backup ? "backup kept" : "backup deleted");
    sink = RecordingSink();
    write("Docs/report.pdf", kPlain);
    ASSERT_EQ(chmod(path("Docs/report.pdf").toUtf8().constData(), 0600), 0);
    removeName(bytes("Docs/_bak_report.pdf"));
    settings.backup = backup;
    settings.encrypt = true;

    BatchResult r = run({row("Docs/report.pdf")});

    const QString in = path("Docs/report.pdf");
    std::vector<Line> expected = {{QStringLiteral("[time] "), P},
                                  {QStringLiteral("Algorithm: AES"), P},
                                  {QStringLiteral("Hex: Enabled"), P},
                                  {QStringLiteral("In: ") + in, P},
                                  {QStringLiteral("Backup: _bak_report.pdf"), G},
                                  {QStringLiteral("Encrypting file..."), G},
                                  {QStringLiteral("Out: ") + in, P}};
    if (!backup) expected.push_back({QStringLiteral("Delete: _bak_report.pdf"), D});
    expected.push_back({QStringLiteral("Success!"), G});
    expected.push_back({QString(), G});
    if (backup)
      expected.push_back(
          {QStringLiteral("1 unencrypted backup (_bak_) remains beside its encrypted file; it is not protected."), P});
    expected.push_back({QStringLiteral("1 succeeded, 0 failed, 0 skipped"), P});
    EXPECT_EQ(sink.normalized(), expected);
    EXPECT_EQ(sink.statuses, QStringList{QStringLiteral("Encrypting report.pdf...")});
    EXPECT_EQ(r.jobs, 1);
    EXPECT_EQ(r.failed, 0);
    EXPECT_FALSE(r.aborted);

    // A private file stays private.
    struct stat st {};
    ASSERT_EQ(stat(path("Docs/report.pdf").toUtf8().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const QByteArray encrypted = read("Docs/report.pdf");
    EXPECT_EQ(encrypted, transform(kPlain, true, true));
    EXPECT_EQ(transform(encrypted, false, true), kPlain);
    EXPECT_EQ(exists("Docs/_bak_report.pdf"), backup);
    if (backup) {
      EXPECT_EQ(read("Docs/_bak_report.pdf"), kPlain);
    }

    // And back, in place, without a backup.
    removeName(bytes("Docs/_bak_report.pdf"));
    sink = RecordingSink();
    settings.encrypt = false;
    settings.backup = false;
    r = run({row("Docs/report.pdf")});
    EXPECT_EQ(r.failed, 0);
    EXPECT_TRUE(sink.has(QStringLiteral("Decrypting file...")));
    EXPECT_EQ(read("Docs/report.pdf"), kPlain);
    EXPECT_EQ(names("Docs"), std::vector<std::string>{"report.pdf"});
  }
}

TEST_F(BatchCore, OutputFolderTakesTheFirstFreeCollisionName) {
  write("Docs/report.pdf", kPlain);
  write("Out/report.pdf", "older");
  write("Out/report[1].pdf", "older one");
  settings.outputFolder = bytes("Out/");

  BatchResult r = run({row("Docs/report.pdf")});

  EXPECT_EQ(r.failed, 0);
  EXPECT_TRUE(sink.has(QStringLiteral("Out: ") + path("Out/report[2].pdf")));
  EXPECT_EQ(transform(read("Out/report[2].pdf"), false, true), kPlain);
  EXPECT_EQ(read("Out/report.pdf"), "older");
  EXPECT_EQ(read("Out/report[1].pdf"), "older one");
  EXPECT_EQ(read("Docs/report.pdf"), kPlain);
  EXPECT_FALSE(exists("Docs/_bak_report.pdf"));
  for (const Line& l : sink.lines) EXPECT_FALSE(l.text.startsWith(QStringLiteral("Backup: ")));
}

// The file's own folder named by another text (another letter case, which a
// link stands in for here, or a "." step) is not "in place": the output gets
// the collision name beside the original, which stays.
TEST_F(BatchCore, OwnFolderUnderAnotherNameWritesBesideTheOriginal) {
  write("docs/report.pdf", kPlain);
  ASSERT_EQ(symlink(path("docs").toUtf8().constData(), path("DOCS").toUtf8().constData()), 0);
  for (const char* folder : {"DOCS/", "docs/./"}) {
    SCOPED_TRACE(folder);
    removeName(bytes("docs/report[1].pdf"));
    settings.outputFolder = bytes(folder);
    BatchResult r = run({row("docs/report.pdf")});
    EXPECT_EQ(r.failed, 0);
    EXPECT_EQ(read("docs/report.pdf"), kPlain);
    EXPECT_EQ(transform(read("docs/report[1].pdf"), false, true), kPlain);
    EXPECT_FALSE(exists("docs/_bak_report.pdf"));
  }
}

// Outputs are plain AES-256-CBC: OpenSSL decrypts one with the key and IV
// derived from the password (MD5, 10 rounds, no salt). Progress reaches the
// sink during the run, and the engine's own handler is back afterwards.
TEST_F(BatchCore, OutputDecryptsWithOpenSsl) {
  QByteArray big(300000, '\0');
  for (qsizetype i = 0; i < big.size(); ++i) big[i] = static_cast<char>((i * 7919) >> 3);
  write("Docs/big.bin", big);
  ASSERT_TRUE(QDir().mkpath(path("Out")));
  settings.outputFolder = bytes("Out/");
  settings.hex = false;
  int earlier = 0;
  cipher.OnProgress = [&earlier](ThvCore*, int64_t, int) { ++earlier; };

  ASSERT_EQ(run({row("Docs/big.bin")}).failed, 0);
  EXPECT_TRUE(sink.has(QStringLiteral("Hex: Disabled")));
  ASSERT_FALSE(sink.percents.empty());
  EXPECT_EQ(sink.percents.back(), 100);
  EXPECT_EQ(earlier, 0);
  ASSERT_TRUE(cipher.OnProgress);
  cipher.OnProgress(&cipher, 0, 0);
  EXPECT_EQ(earlier, 1);

  unsigned char key[32], iv[16];
  const QByteArray pw = kPassword.toUtf8();
  const auto* pwBytes = reinterpret_cast<const unsigned char*>(pw.constData());
  ASSERT_EQ(EVP_BytesToKey(EVP_aes_256_cbc(), EVP_md5(), nullptr, pwBytes, static_cast<int>(pw.size()), 10, key, iv),
            32);
  const QByteArray k = QByteArray(reinterpret_cast<char*>(key), 32).toHex();
  const QByteArray v = QByteArray(reinterpret_cast<char*>(iv), 16).toHex();
  const std::string cmd = "openssl enc -d -aes-256-cbc -K " + k.toStdString() + " -iv " + v.toStdString() + " -in '" +
                          path("Out/big.bin").toStdString() + "' -out '" + path("plain.bin").toStdString() + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  EXPECT_EQ(read("plain.bin"), big);
}

// ---------------------------------------------------------------- folder rows

// A folder row below an output folder keeps the folder's name and sub-tree;
// encryption logs "Out: " before the action, decryption after it.
TEST_F(BatchCore, FolderRowIsMirroredBelowTheOutputFolder) {
  write("Data/Photos/2020/a.jpg", kPlain);
  settings.outputFolder = bytes("Out/");

  BatchResult r = run({row("Data/Photos")});

  EXPECT_EQ(r.jobs, 1);
  EXPECT_EQ(r.failed, 0);
  EXPECT_EQ(read("Data/Photos/2020/a.jpg"), kPlain);
  EXPECT_EQ(transform(read("Out/Photos/2020/a.jpg"), false, true), kPlain);
  const QString in = path("Data/Photos/2020/a.jpg");
  const QString out = path("Out/Photos/2020/a.jpg");
  EXPECT_EQ(sink.normalized(), (std::vector<Line>{{QStringLiteral("[time] "), P},
                                                  {QStringLiteral("Algorithm: AES"), P},
                                                  {QStringLiteral("Hex: Enabled"), P},
                                                  {QStringLiteral("Encrypting folder... Photos"), P},
                                                  {QStringLiteral("Folder contains 1 file"), P},
                                                  {QString(), P},
                                                  {QStringLiteral("File 1"), P},
                                                  {QStringLiteral("In: ") + in, P},
                                                  {QStringLiteral("Out: ") + out, P},
                                                  {QStringLiteral("Encrypting file..."), G},
                                                  {QStringLiteral("Success!"), G},
                                                  {QString(), G},
                                                  {QStringLiteral("1 succeeded, 0 failed, 0 skipped"), P}}));
  EXPECT_EQ(sink.statuses, QStringList{QStringLiteral("Encrypting Photos...")});

  sink = RecordingSink();
  settings.encrypt = false;
  settings.outputFolder = bytes("Plain/");
  settings.algorithm = 0;
  r = run({row("Out/Photos")});
  EXPECT_EQ(r.failed, 0);
  EXPECT_EQ(read("Plain/Photos/2020/a.jpg"), kPlain);
  const auto lines = sink.normalized();
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[3], (Line{QStringLiteral("Decrypting folder... Photos"), P}));
  EXPECT_EQ(lines[8], (Line{QStringLiteral("Decrypting file..."), G}));
  EXPECT_EQ(lines[9], (Line{QStringLiteral("Out: ") + path("Plain/Photos/2020/a.jpg"), P}));
}

TEST_F(BatchCore, FolderRowInPlaceBacksUpEachFileInItsOwnFolder) {
  write("Data/x.txt", "x");
  write("Data/sub/y.txt", "y");
  ASSERT_EQ(run({row("Data")}).failed, 0);
  EXPECT_EQ(read("Data/_bak_x.txt"), "x");
  EXPECT_EQ(read("Data/sub/_bak_y.txt"), "y");
  EXPECT_EQ(transform(read("Data/sub/y.txt"), false, true), "y");
}

// ---------------------------------------------------------------- rows, abort

TEST_F(BatchCore, VanishedRowIsReportedAndTheBatchGoesOn) {
  write("a.txt", "a");
  write("b.txt", "b");
  settings.outputFolder = bytes("Out/");
  ASSERT_TRUE(QDir().mkpath(path("Out")));

  BatchResult r = run({row("a.txt"), row("gone.txt"), row("b.txt")});

  EXPECT_EQ(r.jobs, 2);
  EXPECT_EQ(r.failed, 1);
  EXPECT_TRUE(sink.has(QStringLiteral("File not found... ") + path("gone.txt")));
  for (const Line& l : sink.lines)
    if (l.text.startsWith(QStringLiteral("File not found"))) {
      EXPECT_EQ(l.style, E);
    }
  EXPECT_EQ(transform(read("Out/b.txt"), false, true), "b");
}

// The flag is read between rows and between the files of a folder only: the
// job running when it is set completes.
TEST_F(BatchCore, AbortStopsBeforeTheNextRowOrFolderFile) {
  write("a.txt", "a");
  write("b.txt", "b");
  write("F/1.txt", "1");
  write("F/2.txt", "2");
  sink.onLog = [this](const Line& l) {
    if (l.text == QStringLiteral("Success!")) abort = true;
  };

  BatchResult r = run({row("a.txt"), row("b.txt")});
  EXPECT_TRUE(r.aborted);
  EXPECT_EQ(r.jobs, 1);
  EXPECT_FALSE(exists("_bak_b.txt"));
  EXPECT_EQ(read("b.txt"), "b");

  abort = false;
  r = run({row("F"), row("b.txt")});
  EXPECT_TRUE(r.aborted);
  EXPECT_EQ(r.jobs, 1);
  const auto inF = names("F");
  EXPECT_EQ(std::count_if(inF.begin(), inF.end(), [](const std::string& n) { return n.starts_with("_bak_"); }), 1);
  EXPECT_EQ(read("b.txt"), "b");
}

// ---------------------------------------------------------------- failures

// A failed job, either direction, in place or into an output folder, leaves
// the tree exactly as it was: no partial output, no backup, the original under
// its own name. The error line follows the engine's code.
TEST_F(BatchCore, FailedJobLeavesTheTreeAsItWas) {
  struct Case {
    const char* what;
    bool encrypt;
    bool inPlace;
    bool padNone;  // encrypting a part block without padding fails at the end
    int algorithm;
    QString error;
  };
  const QString wrong = QStringLiteral("Error... Wrong password!");
  const QString unsupported = QStringLiteral("Error... Unsupported algorithm!");
  const QString general = QStringLiteral("Error... Unable to process file!");
  const Case cases[] = {
      {"wrong password in place", false, true, false, 0, wrong},
      {"wrong password to folder", false, false, false, 0, wrong},
      {"encryption failing at its end in place", true, true, true, 0, unsupported},
      {"encryption failing at its end to folder", true, false, true, 0, unsupported},
      {"algorithm out of range", true, true, false, 12, general},
  };
  // Long enough that the failing jobs have written output before they fail.
  const QByteArray plain = kPlain.repeated(20000) + '!';
  const QByteArray encrypted = transform(plain, true, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sink = RecordingSink();
    write("Docs/report.pdf", c.encrypt ? plain : encrypted);
    ASSERT_TRUE(QDir().mkpath(path("Out")));
    settings.encrypt = c.encrypt;
    settings.algorithm = c.algorithm;
    settings.outputFolder = c.inPlace ? QByteArray() : bytes("Out/");
    settings.password = c.encrypt ? kPassword : QStringLiteral("not the password");
    cipher.SetPaddingMode(c.padNone ? pmNone : pmPKCS7);
    const auto before = snapshot();

    BatchResult r = run({row("Docs/report.pdf")});

    EXPECT_EQ(r.failed, 1);
    ASSERT_GE(sink.lines.size(), 4u);
    EXPECT_EQ(sink.lines[sink.lines.size() - 4], (Line{c.error, E}));
    EXPECT_TRUE(sink.lines[sink.lines.size() - 3].text.startsWith(QStringLiteral("Cause: ")));
    EXPECT_EQ(sink.lines[sink.lines.size() - 2], (Line{QString(), G}));
    EXPECT_EQ(sink.lines.back(), (Line{QStringLiteral("0 succeeded, 1 failed, 0 skipped"), P}));
    EXPECT_EQ(sink.has(QStringLiteral("Algorithm: AES")), c.algorithm == 0);
    EXPECT_EQ(snapshot(), before);
  }
}

// An unknown algorithm fails every job of the batch, not only the first (the
// engine reports the id only when it changes).
TEST_F(BatchCore, UnknownAlgorithmFailsEveryJob) {
  write("a.txt", "a");
  write("b.txt", "b");
  settings.algorithm = 12;
  const auto before = snapshot();
  const BatchResult r = run({row("a.txt"), row("b.txt")});
  EXPECT_EQ(r.failed, 2);
  EXPECT_EQ(sink.count(QStringLiteral("Error... Unable to process file!")), 2);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(BatchCore, TakenBackupNameGivesWayToTheFirstFreeOne) {
  write("Docs/report.pdf", kPlain);
  write("Docs/_bak_report.pdf", "an older backup");

  ASSERT_EQ(run({row("Docs/report.pdf")}).failed, 0);

  EXPECT_TRUE(sink.has(QStringLiteral("Backup: _bak_report[1].pdf")));
  EXPECT_EQ(read("Docs/_bak_report.pdf"), "an older backup");
  EXPECT_EQ(read("Docs/_bak_report[1].pdf"), kPlain);
  EXPECT_EQ(transform(read("Docs/report.pdf"), false, true), kPlain);
}

// No free name at all, for the backup or for the output: the job fails with
// its error line and writes nothing.
TEST_F(BatchCore, NoFreeNameFailsWithoutWriting) {
  for (bool backupNames : {true, false}) {
    SCOPED_TRACE(backupNames ? "backup names taken" : "output names taken");
    sink = RecordingSink();
    std::filesystem::remove_all(bytes("Docs").toStdString());
    std::filesystem::remove_all(bytes("Out").toStdString());
    write("Docs/report.pdf", kPlain);
    const char* taken = backupNames ? "Docs/_bak_report" : "Out/report";
    write((std::string(taken) + ".pdf").c_str(), "taken");
    for (int n = 1; n <= 999; ++n) write((std::string(taken) + '[' + std::to_string(n) + "].pdf").c_str(), "taken");
    settings.outputFolder = backupNames ? QByteArray() : bytes("Out/");
    const auto before = snapshot();

    BatchResult r = run({row("Docs/report.pdf")});

    EXPECT_EQ(r.failed, 1);
    EXPECT_TRUE(sink.has(QStringLiteral("Error... Unable to process file!")));
    EXPECT_FALSE(sink.has(QStringLiteral("Encrypting file...")));
    EXPECT_EQ(snapshot(), before);
  }
}

// In place without backups, a backup (the original's only other name) is
// deleted only once the new files and their folders are on stable storage.
// That flush is taken once for a group of jobs: every output of the group
// first, then each folder once, while every backup of the group is still
// there; the batch's log reads as if each job had been flushed on its own.
TEST_F(BatchCore, BackupsAreDeletedOnlyAfterTheirGroupIsOnDisk) {
  const char* files[] = {"Docs/a.txt", "Docs/b.txt", "Other/c.txt", "Docs/d.txt"};
  const char* backups[] = {"Docs/_bak_a.txt", "Docs/_bak_b.txt", "Other/_bak_c.txt", "Docs/_bak_d.txt"};
  std::vector<BatchRow> rows;
  for (const char* f : files) {
    write(f, kPlain + f);
    rows.push_back(row(f));
  }
  // The same batch with backups kept: its log, without the closing count.
  settings.backup = true;
  ASSERT_EQ(run(rows).failed, 0);
  std::vector<Line> expected = sink.normalized();
  expected.erase(expected.end() - 2);
  for (size_t i = 0, done = 0; i < expected.size(); ++i) {
    if (expected[i].text != QStringLiteral("Success!")) continue;
    expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(i),
                    {QStringLiteral("Delete: _bak_") + QString::fromUtf8(files[done++]).section(u'/', 1), D});
    ++i;
  }
  for (const char* f : files) write(f, kPlain + f);
  for (const char* b : backups) removeName(bytes(b));

  settings.backup = false;
  sink = RecordingSink();
  std::vector<std::string> synced;
  bool backupsPresent = true;
  bool originalsNamedAtOutputFlush = true;
  {
    SyncSeam seam(
        [&](const std::string& p) {
          synced.push_back(p);
          for (const char* b : backups) backupsPresent = backupsPresent && exists(b);
          // An output is on the disk before it takes the original's name.
          if (synced.size() <= 4)
            for (const char* f : files)
              originalsNamedAtOutputFlush = originalsNamedAtOutputFlush && read(f) == kPlain + f;
        },
        false);
    const BatchResult r = run(rows);
    EXPECT_EQ(r.succeeded, 4);
    EXPECT_EQ(r.warnings, 0);
    EXPECT_EQ(r.plainBackups, 0);
  }
  const auto canonical = [](const QString& p) { return std::filesystem::canonical(p.toStdString()).string(); };
  // The outputs under their temporary names in any order (they are flushed
  // side by side), then the folders.
  ASSERT_EQ(synced.size(), 6u);
  std::vector<std::string> outputs(synced.begin(), synced.begin() + 4);
  for (std::string& o : outputs) {
    const std::filesystem::path flushed(o);
    const std::string name = flushed.filename().string();
    EXPECT_TRUE(name.starts_with(".") && name.find(".halvane-") != std::string::npos) << o;
    o = (flushed.parent_path() / name.substr(1, name.find(".halvane-") - 1)).string();
  }
  std::sort(outputs.begin(), outputs.end());
  std::vector<std::string> order = {canonical(path(files[0])), canonical(path(files[1])), canonical(path(files[2])),
                                    canonical(path(files[3]))};
  std::sort(order.begin(), order.end());
  EXPECT_EQ(outputs, order);
  EXPECT_EQ(synced[4], canonical(path("Docs")));
  EXPECT_EQ(synced[5], canonical(path("Other")));
  EXPECT_TRUE(backupsPresent);
  EXPECT_TRUE(originalsNamedAtOutputFlush);
  EXPECT_EQ(sink.normalized(), expected);
  for (const char* f : files) EXPECT_EQ(transform(read(f), false, true), kPlain + f);
  for (const char* b : backups) EXPECT_FALSE(exists(b)) << b;
}

// A flush that fails keeps every backup of its group. An output that could
// not be written to disk never takes the original's name: its job fails and
// the original stays as it was, without a backup name; the others of the
// group are done (their outputs stand) with a warning that names the backup
// kept. A folder that fails keeps every backup with a warning. The batch
// counts both; the next group is flushed on its own.
TEST_F(BatchCore, AFailedFlushKeepsTheBackupsOfItsGroup) {
  // Whether the flushed `p` is the folder `name` or the output of the file `name`.
  const auto flushOf = [&](const std::string& p, const char* name) {
    const std::filesystem::path target(std::filesystem::canonical(path(name).toStdString()));
    if (std::filesystem::is_directory(target)) return p == target.string();
    const std::filesystem::path flushed(p);
    return flushed.parent_path() == target.parent_path() &&
           flushed.filename().string().starts_with("." + target.filename().string() + ".halvane-");
  };
  const QString other =
      QStringLiteral("Warning... the backup _bak_%1 is kept: another output could not be written to disk");
  const QString folder =
      QStringLiteral("Warning... cannot write the folder to disk: Input/output error; the backup _bak_%1 is kept");
  struct Case {
    const char* what;
    const char* failing;  // the file or folder whose flush fails
    QStringList warnings;
  };
  const Case cases[] = {
      {"the second output", "D/b.txt", {other.arg(QStringLiteral("a.txt")), other.arg(QStringLiteral("c.txt"))}},
      {"the folder",
       "D",
       {folder.arg(QStringLiteral("a.txt")), folder.arg(QStringLiteral("b.txt")), folder.arg(QStringLiteral("c.txt"))}},
  };
  settings.backup = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sink = RecordingSink();
    const char* files[] = {"D/a.txt", "D/b.txt", "D/c.txt"};
    for (const char* f : files) write(f, kPlain + f);
    for (const char* b : {"D/_bak_a.txt", "D/_bak_b.txt", "D/_bak_c.txt"}) removeName(bytes(b));
    const bool outputFails = std::string_view(c.failing) != "D";
    BatchResult r;
    {
      SyncSeam seam([&](const std::string& p) { g_syncFails = flushOf(p, c.failing); }, false);
      r = run({row("D/a.txt"), row("D/b.txt"), row("D/c.txt")});
    }
    EXPECT_EQ(r.succeeded, outputFails ? 2 : 3);
    EXPECT_EQ(r.failed, outputFails ? 1 : 0);
    EXPECT_EQ(r.warnings, outputFails ? 2 : 3);
    EXPECT_EQ(r.plainBackups, outputFails ? 2 : 3);
    if (outputFails) {
      EXPECT_TRUE(sink.has(QStringLiteral("Cause: cannot write the output: Input/output error")));
      EXPECT_EQ(read("D/b.txt"), kPlain + "D/b.txt");
      EXPECT_FALSE(exists("D/_bak_b.txt"));
      for (const std::string& n : names("D")) EXPECT_EQ(n.find(".halvane-"), std::string::npos) << n;
    }
    QStringList warnings;
    for (size_t i = 0; i < sink.lines.size(); ++i) {
      if (!sink.lines[i].text.startsWith(QStringLiteral("Warning..."))) continue;
      warnings << sink.lines[i].text;
      EXPECT_EQ(sink.lines[i - 1].text, QStringLiteral("Success!"));
    }
    EXPECT_EQ(warnings, c.warnings);
    EXPECT_FALSE(sink.has(QStringLiteral("Delete: _bak_a.txt")));
    for (const char* f : files) {
      if (outputFails && std::string_view(f) == c.failing) continue;
      EXPECT_EQ(transform(read(f), false, true), kPlain + f);
      const QByteArray name = fileNameOf(bytes(f));
      EXPECT_EQ(readBytes(folderOf(bytes(f)) + "_bak_" + name), kPlain + f);
    }
  }

  // 300 files: a group ends at 256 jobs; the first one's failure keeps its
  // 256 backups, the second group deletes its own.
  sink = RecordingSink();
  std::filesystem::remove_all(bytes("D").toStdString());
  std::vector<BatchRow> rows;
  for (int i = 0; i < 300; ++i) {
    const std::string f = "D/f" + std::to_string(i);
    write(f.c_str(), "x");
    rows.push_back(row(f.c_str()));
  }
  BatchResult r;
  {
    SyncSeam seam([&](const std::string& p) { g_syncFails = flushOf(p, "D/f7"); }, false);
    r = run(rows);
  }
  EXPECT_EQ(r.succeeded, 299);
  EXPECT_EQ(r.failed, 1);
  EXPECT_EQ(r.warnings, 255);
  EXPECT_EQ(sink.count(QStringLiteral("Success!")), 299);
  const auto all = names("D");
  EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const std::string& n) { return n.starts_with("_bak_"); }), 255);
  EXPECT_TRUE(exists("D/_bak_f0") && exists("D/_bak_f255") && !exists("D/_bak_f256") && !exists("D/_bak_f299"));
}

// Stopped at once (halvane-cli on SIGTERM) while jobs wait for their group's
// flush: their outputs never take the originals' names; each of them is
// logged failed, its original left as it was and its backup name and
// temporary output removed, before anything that follows.
TEST_F(BatchCore, StopNowKeepsTheBackupsOfTheWaitingJobs) {
  std::vector<BatchRow> rows;
  for (const char* f : {"a.txt", "b.txt", "c.txt", "d.txt"}) {
    write(f, kPlain + f);
    rows.push_back(row(f));
  }
  settings.backup = false;
  std::vector<Line> atStop;
  RecordingSink* recording = &sink;
  struct StopOnThird : BatchSink {
    BatchRunner* runner = nullptr;
    RecordingSink* inner = nullptr;
    std::vector<Line>* atStop = nullptr;
    int rows = 0;
    void log(const QString& line, LogStyle style) override { inner->log(line, style); }
    void status(const QString& stem) override {
      inner->status(stem);
      if (++rows != 3) return;
      EXPECT_TRUE(runner->stopNow().isEmpty());
      *atStop = inner->lines;
    }
    void progress(int percent) override { inner->progress(percent); }
  } stopping;
  BatchRunner stoppable(cipher, stopping);
  stopping.runner = &stoppable;
  stopping.inner = recording;
  stopping.atStop = &atStop;

  const BatchResult r = stoppable.run(rows, settings, abort);

  EXPECT_TRUE(r.aborted);
  // At the stop the first two jobs' lines are out, each with its cause.
  const QString stopped = QStringLiteral("Cause: the batch was stopped; the file was left as it was");
  std::vector<QString> causes;
  for (size_t i = 0; i < atStop.size(); ++i) {
    if (!atStop[i].text.startsWith(QStringLiteral("Cause:"))) continue;
    causes.push_back(atStop[i].text);
    EXPECT_EQ(atStop[i - 1].text, QStringLiteral("Error... Unable to process file!"));
  }
  EXPECT_EQ(causes, (std::vector<QString>{stopped, stopped}));
  EXPECT_FALSE(sink.has(QStringLiteral("Success!")));
  for (const std::string& n : names(".")) EXPECT_EQ(n.find(".halvane-"), std::string::npos) << n;
  for (const char* f : {"a.txt", "b.txt", "c.txt", "d.txt"}) {
    EXPECT_EQ(read(f), kPlain + f);
    EXPECT_FALSE(exists((std::string("_bak_") + f).c_str()));
  }
}

// A group is flushed before anything that must see its backups gone: a row
// that names one of them (by any name), and the listing of a folder, which
// must not list them; both then read as without groups.
TEST_F(BatchCore, AGroupEndsBeforeWhatMustNotMeetItsBackups) {
  settings.backup = false;
  write("D/a.txt", "a");
  ASSERT_EQ(symlink(".", bytes("D/here").constData()), 0);
  BatchResult r = run({row("D/a.txt"), row("D/here/_bak_a.txt")});
  EXPECT_EQ(r.succeeded, 1);
  EXPECT_EQ(r.failed, 1);
  EXPECT_TRUE(sink.has(QStringLiteral("File not found... ") + path("D/here/_bak_a.txt")));

  removeName(bytes("D/here"));
  write("D/a.txt", "a");
  write("D/b.txt", "b");
  sink = RecordingSink();
  r = run({row("D/a.txt"), row("D")});
  EXPECT_EQ(r.succeeded, 2);
  EXPECT_EQ(r.skipped, 1);
  EXPECT_TRUE(sink.has(QStringLiteral("Folder contains 2 files")));
  EXPECT_EQ(names("D"), (std::vector<std::string>{"a.txt", "b.txt"}));
}

// ---------------------------------------------------------------- each file once, the right file

// A file met twice in one batch (listed and inside a listed folder, under a
// second hard-linked name, or as a backup made earlier in the batch) is
// processed once; every later meeting says so. The hard-linked name keeps the
// old content, and the job that replaced the other name warns of it.
TEST_F(BatchCore, EachFileOncePerBatch) {
  write("D/a.txt", "a");
  ASSERT_EQ(link(bytes("D/a.txt").constData(), bytes("D/twin.txt").constData()), 0);
  write("D/b.txt", "b");

  BatchResult r = run({row("D"), row("D/a.txt"), row("D/b.txt"), row("D")});

  EXPECT_EQ(r.failed, 0);
  EXPECT_EQ(r.jobs, 2);
  // twin or a; a.txt and b.txt as rows; then a, twin, b, _bak_a, _bak_b again.
  EXPECT_EQ(r.skipped, 8);
  EXPECT_EQ(sink.count(QStringLiteral("Skipped... already processed in this batch")), 8);
  EXPECT_EQ(sink.count(QStringLiteral("Warning... 1 other hard link(s) keep the old content")), 1);
  const QByteArray a = read("D/a.txt"), twin = read("D/twin.txt");
  EXPECT_TRUE((a == "a" && transform(twin, false, true) == "a") || (twin == "a" && transform(a, false, true) == "a"));
  EXPECT_EQ(transform(read("D/b.txt"), false, true), "b");
}

// Names are bytes from the walk to the engine: three names that text shows
// alike are three files, each processed under its own name. A row that only
// text knows (the window's list) and that may stand for another name fails.
TEST_F(BatchCore, NamesThatAreNotUtf8AreProcessedUnderTheirOwnNames) {
  const std::pair<const char*, QByteArray> files[] = {
      {"N/bad\xff.txt", "ff"}, {"N/bad\xfe.txt", "fe"}, {"N/bad\xef\xbf\xbd.txt", "replacement"}};
  for (const auto& [name, content] : files) write(name, content);
  settings.backup = false;

  BatchResult r = run({row("N")});

  EXPECT_EQ(r.failed, 0);
  EXPECT_EQ(r.jobs, 3);
  for (const auto& [name, content] : files) EXPECT_EQ(transform(read(name), false, true), content) << name;
  EXPECT_EQ(names("N").size(), 3u);

  sink = RecordingSink();
  const auto before = snapshot();
  r = run({BatchRow::fromText(QStringLiteral("bad\uFFFD.txt"), path("N/bad\uFFFD.txt"))});
  EXPECT_EQ(r.failed, 1);
  EXPECT_TRUE(sink.causeAfter(QStringLiteral("Error... Unable to process file!")).contains(QStringLiteral("UTF-8")));
  EXPECT_EQ(snapshot(), before);
}

// In place, a link would be replaced by a file while the file it leads to
// stayed as it was: refused. Into an output folder it is read through.
TEST_F(BatchCore, LinkToAFileInPlaceIsRefused) {
  write("real.txt", kPlain);
  ASSERT_EQ(symlink(bytes("real.txt").constData(), bytes("lnk.txt").constData()), 0);
  const auto before = snapshot();

  EXPECT_EQ(run({row("lnk.txt")}).failed, 1);
  EXPECT_TRUE(sink.causeAfter(QStringLiteral("Error...")).contains(QStringLiteral("symbolic link")));
  EXPECT_FALSE(sink.has(QStringLiteral("Success!")));
  EXPECT_EQ(snapshot(), before);

  settings.outputFolder = bytes("Out/");
  ASSERT_TRUE(makeFolders(bytes("Out")));
  EXPECT_EQ(run({row("lnk.txt")}).failed, 0);
  EXPECT_EQ(transform(read("Out/lnk.txt"), false, true), kPlain);
  EXPECT_EQ(read("real.txt"), kPlain);
}

// A file that another run holds is not touched; nor is a file the batch was
// told to leave alone (the CLI's password file).
TEST_F(BatchCore, FilesInWorkElsewhereOrExcludedAreLeftAlone) {
  write("a.txt", kPlain);
  write("pw.txt", "secret\n");
  write("b.txt", kPlain);
  const int held = ::open(bytes("a.txt").constData(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  settings.excluded.push_back({factsOf(bytes("pw.txt"), true)->id, QStringLiteral("the password file")});
  write("unrelated", "x");
  const auto before = snapshot();

  BatchResult r = run({row("a.txt"), row("pw.txt")});

  EXPECT_EQ(r.failed, 2);
  EXPECT_EQ(sink.causeAfter(QStringLiteral("Error...")), QStringLiteral("being processed by another run"));
  EXPECT_TRUE(sink.has(QStringLiteral("Skipped... the password file")));
  EXPECT_EQ(snapshot(), before);
  ::close(held);
  EXPECT_EQ(run({row("a.txt")}).failed, 0);
}

// While a job runs, the original keeps its name and bytes, its backup is a
// second name of it, and the output grows under a hidden temporary name.
// Stopping at that moment undoes the job at once and starts nothing more.
TEST_F(BatchCore, StopNowUndoesTheJobInWork) {
  write("big.bin", kPlain.repeated(30000));
  write("next.txt", "next");
  settings.backup = false;
  const auto before = snapshot();
  BatchRunner runner(cipher, sink);
  QByteArray undone;
  sink.onProgress = [&](int) {
    if (!undone.isEmpty()) return;
    EXPECT_EQ(read("big.bin"), kPlain.repeated(30000));
    EXPECT_EQ(read("_bak_big.bin"), kPlain.repeated(30000));
    const auto all = names("");
    EXPECT_EQ(
        std::count_if(all.begin(), all.end(), [](const std::string& n) { return n.starts_with(".big.bin.halvane-"); }),
        1);
    undone = runner.stopNow();
  };

  BatchResult r = runner.run({row("big.bin"), row("next.txt")}, settings, abort);

  EXPECT_EQ(undone, bytes("big.bin"));
  EXPECT_TRUE(r.aborted);
  EXPECT_EQ(r.failed, 1);
  EXPECT_TRUE(sink.causeAfter(QStringLiteral("Error...")).startsWith(QStringLiteral("the batch was stopped")));
  EXPECT_EQ(snapshot(), before);
}

// Each failure names its cause: here a name too long for its "_bak_" twin
// (an output folder needs no backup, so it works there).
TEST_F(BatchCore, NameTooLongForItsBackup) {
  const std::string name(251, 'n');
  write(name.c_str(), kPlain);
  const auto before = snapshot();

  EXPECT_EQ(run({row(name.c_str())}).failed, 1);
  EXPECT_EQ(sink.causeAfter(QStringLiteral("Error...")), QStringLiteral("backup name too long"));
  EXPECT_EQ(snapshot(), before);

  settings.outputFolder = bytes("Out/");
  ASSERT_TRUE(makeFolders(bytes("Out")));
  EXPECT_EQ(run({row(name.c_str())}).failed, 0);
  EXPECT_EQ(transform(read(("Out/" + name).c_str()), false, true), kPlain);
}

// The temporary output's name is cut so that its path is no longer than the
// engine takes when the file's own path is not; a longer path gets its cause.
TEST_F(BatchCore, PathsAtTheEnginesLimit) {
  const QByteArray base = bytes("");
  QByteArray rel;
  while (base.size() + rel.size() < 1023 - 210) rel += QByteArray(200, 'd') + '/';
  const QByteArray fits = rel + QByteArray(1023 - base.size() - rel.size(), 'f');
  const QByteArray tooLong = fits + 'x';
  write(fits.constData(), kPlain);
  write(tooLong.constData(), kPlain);
  ASSERT_EQ(bytes(fits.constData()).size(), 1023);

  EXPECT_EQ(run({row(fits.constData())}).failed, 0);
  EXPECT_EQ(transform(read(fits.constData()), false, true), kPlain);

  sink = RecordingSink();
  EXPECT_EQ(run({row(tooLong.constData())}).failed, 1);
  EXPECT_EQ(sink.causeAfter(QStringLiteral("Error...")), QStringLiteral("the path is longer than 1023 bytes"));
  EXPECT_EQ(read(tooLong.constData()), kPlain);
}

// A read-only file is processed, and its output is read-only too; root
// processing another user's file leaves it that user's.
TEST_F(BatchCore, OutputKeepsTheSourcesModeAndOwner) {
  write("ro.txt", kPlain);
  ASSERT_EQ(chmod(bytes("ro.txt").constData(), 0440), 0);
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown(bytes("ro.txt").constData(), 65534, 65534), 0);
  }

  ASSERT_EQ(run({row("ro.txt")}).failed, 0);

  struct stat st {};
  ASSERT_EQ(stat(bytes("ro.txt").constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0440u);
  if (root) {
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
  }
  EXPECT_EQ(transform(read("ro.txt"), false, true), kPlain);
}

// A folder that cannot be read is an error line with its cause and counts as
// a failure; the rest of the tree is processed. (Permission cases run as an
// unprivileged user in the CLI tests; a path beyond the system's length limit
// shows the same here.)
TEST_F(BatchCore, UnreadableFoldersAreFailuresNotGaps) {
  write("D/top.txt", "top");
  // Twenty-five levels of 200-byte names: beyond the 4096-byte path limit.
  const std::string level(200, 'L');
  int fd = ::open(bytes("D").constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  for (int i = 0; i < 25; ++i) {
    ASSERT_EQ(mkdirat(fd, level.c_str(), 0755), 0);
    const int next = openat(fd, level.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(fd);
    ASSERT_GE(next, 0);
    fd = next;
  }
  ::close(fd);

  BatchResult r = run({row("D")});

  EXPECT_EQ(r.failed, 1);
  EXPECT_EQ(r.jobs, 1);
  bool named = false;
  for (const Line& l : sink.lines)
    named =
        named || (l.text.startsWith(QStringLiteral("Error... Unable to read folder ") + path("D/")) && l.style == E);
  EXPECT_TRUE(named);
  EXPECT_EQ(sink.causeAfter(QStringLiteral("Error... Unable to read folder")), systemError(ENAMETOOLONG));
  EXPECT_EQ(transform(read("D/top.txt"), false, true), "top");

  // Clean up below the limit, one level at a time.
  std::function<void(int)> clear = [&](int dir) {
    const int child = openat(dir, level.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (child < 0) return;
    clear(child);
    ::close(child);
    unlinkat(dir, level.c_str(), AT_REMOVEDIR);
  };
  const int d = ::open(bytes("D").constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  clear(d);
  ::close(d);
}

// A failure outside any job (here the log itself throwing in a folder's
// header) ends that row with an error line; the batch goes on.
TEST_F(BatchCore, AFailureOutsideTheJobsEndsOnlyItsRow) {
  write("F/a.txt", "a");
  write("b.txt", "b");
  bool thrown = false;
  sink.onLog = [&](const Line& l) {
    if (!thrown && l.text.startsWith(QStringLiteral("Folder contains"))) {
      thrown = true;
      throw std::runtime_error("the log failed");
    }
  };

  BatchResult r = run({row("F"), row("b.txt")});

  EXPECT_EQ(r.failed, 1);
  EXPECT_EQ(sink.causeAfter(QStringLiteral("Error... Unable to process file!")), QStringLiteral("the log failed"));
  EXPECT_EQ(read("F/a.txt"), "a");
  EXPECT_EQ(transform(read("b.txt"), false, true), "b");
}

// ---------------------------------------------------------------- naming and walk

// ------------------------------------------------------------- age format

// age chosen: binary and armored files round trip in place; the output opens
// as age and is larger than the classic one by the header; a wrong password
// and a changed byte are refused with their lines, leaving the encrypted file
// as it was and no temporary file; a classic file still decrypts with age
// chosen, and an age file decrypts with classic chosen.
TEST_F(BatchCore, AgeFormatRoundTripsAndRefusesWrongAndChangedFiles) {
  chooseAgeWithoutBackups();
  for (bool armor : {false, true}) {
    SCOPED_TRACE(armor ? "armor" : "binary");
    settings.hex = armor;
    const QByteArray plain = kPlain.repeated(3000);  // more than one 64 KiB chunk
    write("Docs/a.bin", plain);
    settings.encrypt = true;
    sink = RecordingSink();
    ASSERT_EQ(run({row("Docs/a.bin")}).failed, 0);
    const QByteArray encrypted = read("Docs/a.bin");
    EXPECT_TRUE(encrypted.startsWith(armor ? "-----BEGIN AGE ENCRYPTED FILE-----" : "age-encryption.org/v1\n"));

    settings.encrypt = false;
    settings.password = QStringLiteral("not the password");
    sink = RecordingSink();
    EXPECT_EQ(run({row("Docs/a.bin")}).failed, 1);
    EXPECT_TRUE(sink.has(QStringLiteral("Error... Wrong password!")));
    EXPECT_EQ(read("Docs/a.bin"), encrypted);

    settings.password = kPassword;
    QByteArray changed = encrypted;
    changed[changed.size() - (armor ? 60 : 10)] = static_cast<char>(changed[changed.size() - (armor ? 60 : 10)] ^ 0x04);
    write("Docs/a.bin", changed);
    sink = RecordingSink();
    EXPECT_EQ(run({row("Docs/a.bin")}).failed, 1);
    EXPECT_TRUE(sink.has(QStringLiteral("Error... Unsupported algorithm!")));
    EXPECT_EQ(read("Docs/a.bin"), changed);
    EXPECT_EQ(names("Docs"), std::vector<std::string>{"a.bin"});

    write("Docs/a.bin", encrypted);
    settings.format = FileFormat::Classic;  // decryption reads age whatever is chosen
    sink = RecordingSink();
    EXPECT_EQ(run({row("Docs/a.bin")}).failed, 0);
    EXPECT_EQ(read("Docs/a.bin"), plain);
    settings.format = FileFormat::Age;
  }
  // A classic file decrypts unchanged with age chosen.
  settings.hex = true;
  write("Docs/c.bin", transform(kPlain, true, true));
  settings.encrypt = false;
  EXPECT_EQ(run({row("Docs/c.bin")}).failed, 0);
  EXPECT_EQ(read("Docs/c.bin"), kPlain);
}

// A file written to while it is encrypted in place without backups: the
// output takes the name, the backup is kept with what the file holds now, and
// "Success!" is followed by a warning that the batch counts.
TEST_F(BatchCore, FileChangedDuringTheJobKeepsItsBackup) {
  settings.backup = false;
  const QByteArray plain(3 * 262144 + 5, 'x');  // several engine chunks
  write("a.bin", plain);
  bool appended = false;
  sink.onProgress = [&](int) {
    if (appended) return;
    appended = true;
    FILE* f = std::fopen(bytes("a.bin").constData(), "ab");
    ASSERT_NE(f, nullptr);
    std::fputs("more", f);
    std::fclose(f);
  };
  const BatchResult r = run({row("a.bin")});
  ASSERT_TRUE(appended);
  EXPECT_EQ(r.failed, 0);
  EXPECT_EQ(r.warnings, 1);
  const auto success = std::find(sink.lines.begin(), sink.lines.end(), Line{QStringLiteral("Success!"), G});
  ASSERT_NE(success, sink.lines.end());
  ASSERT_NE(success + 1, sink.lines.end());
  EXPECT_TRUE((success + 1)->text.startsWith(QStringLiteral("Warning... the file changed while it was processed")))
      << (success + 1)->text.toStdString();
  EXPECT_EQ(read("_bak_a.bin"), plain + "more");
  EXPECT_FALSE(sink.has(QStringLiteral("Delete: _bak_a.bin")));
}

// A decryption in place with backups off whose cipher cannot tell a wrong
// password (RC4, modes without padding, a padding that checks nothing) would
// replace the file with noise and say "Success!": the encrypted original is
// kept, with a warning and its cause, and the batch counts the warning. Where
// the padding tells, the backup goes as usual.
TEST_F(BatchCore, BackupStaysWhereAWrongPasswordCannotBeTold) {
  struct Case {
    const char* what;
    ThvcipherTAlgorithm algorithm;
    ThvcipherTCipherMode mode;
    ThvcipherTPaddingMode padding;
    bool kept;
  };
  const Case cases[] = {
      {"RC4", caRC4, cmCBC, pmPKCS7, true},
      {"AES in OFB mode", caAES, cmOFB, pmPKCS7, true},
      {"AES with zero padding", caAES, cmCBC, pmZeros, true},
      {"AES with PKCS7 padding", caAES, cmCBC, pmPKCS7, false},
  };
  settings.backup = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    removeName(bytes("_bak_a.bin"));
    cipher.SetCipherMode(c.mode);
    cipher.SetPaddingMode(c.padding);
    settings.algorithm = c.algorithm;
    settings.encrypt = true;
    settings.password = kPassword;
    write("a.bin", kPlain);
    ASSERT_EQ(run({row("a.bin")}).succeeded, 1);
    const QByteArray encrypted = read("a.bin");

    sink = RecordingSink();
    settings.encrypt = false;
    // Where the padding tells, a wrong password fails; the right one shows the backup deleted.
    settings.password = c.kept ? QStringLiteral("not the password") : kPassword;
    const BatchResult r = run({row("a.bin")});

    EXPECT_EQ(r.succeeded, 1);
    EXPECT_EQ(r.failed, 0);
    EXPECT_EQ(r.warnings, c.kept ? 1 : 0);
    const auto success = std::find(sink.lines.begin(), sink.lines.end(), Line{QStringLiteral("Success!"), G});
    ASSERT_NE(success, sink.lines.end());
    if (c.kept) {
      ASSERT_GE(sink.lines.end() - success, 3);
      EXPECT_EQ(success[1],
                (Line{QStringLiteral("Warning... the backup _bak_a.bin is kept although backups are off"), E}));
      EXPECT_EQ(
          success[2],
          (Line{QStringLiteral("Cause: this algorithm cannot tell a wrong password, so the original is kept"), E}));
      EXPECT_FALSE(sink.has(QStringLiteral("Delete: _bak_a.bin")));
      EXPECT_EQ(read("_bak_a.bin"), encrypted);
      EXPECT_NE(read("a.bin"), kPlain);
    } else {
      EXPECT_EQ(success[1], (Line{QString(), G}));
      EXPECT_TRUE(sink.has(QStringLiteral("Delete: _bak_a.bin")));
      EXPECT_EQ(read("a.bin"), kPlain);
      EXPECT_FALSE(exists("_bak_a.bin"));
    }
  }
}

// With age chosen the header names the format instead of an algorithm. An
// age file (binary or armored) is not encrypted again in place: it is
// skipped, not failed. A decryption names the format it used for a file
// that is not in the chosen one.
TEST_F(BatchCore, AgeHeaderAndAgeFilesSkippedInPlace) {
  const QString ageLine = QStringLiteral("Format: age (scrypt)");
  chooseAgeWithoutBackups();
  for (bool armor : {false, true}) {
    SCOPED_TRACE(armor ? "armor" : "binary");
    settings.hex = armor;
    settings.encrypt = true;
    write("a.txt", kPlain);
    sink = RecordingSink();
    ASSERT_EQ(run({row("a.txt")}).succeeded, 1);
    ASSERT_GE(sink.lines.size(), 3u);
    EXPECT_EQ(sink.lines[1], (Line{ageLine, P}));
    EXPECT_FALSE(sink.has(QStringLiteral("Algorithm: AES")));
    const QByteArray encrypted = read("a.txt");

    sink = RecordingSink();
    const BatchResult r = run({row("a.txt")});
    EXPECT_EQ(r.skipped, 1);
    EXPECT_EQ(r.failed, 0);
    EXPECT_EQ(r.succeeded, 0);
    EXPECT_TRUE(sink.has(QStringLiteral("Skipped... already encrypted (age)")));
    EXPECT_EQ(sink.lines.back(), (Line{QStringLiteral("0 succeeded, 0 failed, 1 skipped"), P}));
    EXPECT_EQ(read("a.txt"), encrypted);
    EXPECT_EQ(names(""), std::vector<std::string>{"a.txt"});
  }
  // Classic chosen, an age file: the header's algorithm, then the format used.
  settings.encrypt = false;
  settings.format = FileFormat::Classic;
  sink = RecordingSink();
  EXPECT_EQ(run({row("a.txt")}).succeeded, 1);
  EXPECT_EQ(sink.lines[1], (Line{QStringLiteral("Algorithm: AES"), P}));
  EXPECT_TRUE(sink.has(ageLine));
  EXPECT_EQ(read("a.txt"), kPlain);
  // Age chosen, a classic file: the other way round.
  settings.hex = true;
  settings.format = FileFormat::Age;
  write("a.txt", transform(kPlain, true, true));
  sink = RecordingSink();
  EXPECT_EQ(run({row("a.txt")}).succeeded, 1);
  EXPECT_EQ(sink.lines[1], (Line{ageLine, P}));
  EXPECT_TRUE(sink.has(QStringLiteral("Algorithm: AES")));
  EXPECT_EQ(read("a.txt"), kPlain);
}

// The end of the log: how many unencrypted backups an encryption left beside
// its outputs (none when they were deleted, never for a decryption), then
// the summary line.
TEST_F(BatchCore, SummaryAndUnencryptedBackupsEndTheLog) {
  struct Case {
    const char* what;
    bool encrypt;
    bool backup;
    QString backups;  // the line before the summary; empty: the last job's blank line
  };
  const Case cases[] = {
      {"encryption keeping backups", true, true,
       QStringLiteral("2 unencrypted backups (_bak_) remain beside the encrypted files; they are not protected.")},
      {"decryption keeping backups", false, true, QString()},
      {"encryption without backups", true, false, QString()},
  };
  write("a.txt", "a");
  write("b.txt", "b");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings.encrypt = c.encrypt;
    settings.backup = c.backup;
    sink = RecordingSink();
    // Two files, a row that is gone, and a file listed twice.
    const BatchResult r = run({row("a.txt"), row("b.txt"), row("gone.txt"), row("a.txt")});
    EXPECT_EQ(r.plainBackups, c.backups.isEmpty() ? 0 : 2);
    ASSERT_GE(sink.lines.size(), 2u);
    EXPECT_EQ(sink.lines.back(), (Line{QStringLiteral("2 succeeded, 1 failed, 1 skipped"), P}));
    EXPECT_EQ(sink.lines[sink.lines.size() - 2], (Line{c.backups, c.backups.isEmpty() ? G : P}));
  }
}

// A read that fails in the middle of a file: the cause line carries the
// system's reason, and the file is as it was.
TEST_F(BatchCore, EngineFailuresCarryTheSystemsReason) {
  const QByteArray plain(3 * 262144, 'y');
  write("a.bin", plain);
  test::ReadFaultGuard guard;
  ASSERT_TRUE(test::armReadFault(bytes("a.bin").toStdString(), 262144));
  const BatchResult r = run({row("a.bin")});
  EXPECT_EQ(r.failed, 1);
  EXPECT_EQ(sink.causeAfter(QStringLiteral("Error... Unable to process file!")),
            QStringLiteral("Can't read from file: ") + systemError(EIO));
  EXPECT_EQ(read("a.bin"), plain);
  EXPECT_EQ(names(""), std::vector<std::string>{"a.bin"});
}

// What a stopped run leaves: its temporary file is skipped by the next batch
// (not encrypted as a file of the user's), and it and a backup name that is
// still a second name of the original are found and removed; a file a live
// run holds locked, a real backup and the user's own files are not.
TEST_F(BatchCore, LeftoversOfStoppedRunsAreSkippedFoundAndRemoved) {
  write("d/a.txt", kPlain);
  write("d/.a.txt.halvane-Ab12Cd", "partial");
  write("d/.b.txt.halvane-Zz99Yy", "in work");
  write("d/b.txt", kPlain);
  write("d/c.txt", kPlain);
  ASSERT_TRUE(addLink(bytes("d/a.txt"), bytes("d/_bak_a.txt")));
  ASSERT_TRUE(addLink(bytes("d/c.txt"), bytes("d/_bak_c[2].txt")));
  write("d/_bak_b.txt", "a real backup");
  write("d/_bak_f.txt", "");  // the real backup of an empty file: older than the file
  write("d/f.txt", "encrypted");
  write("d/e.txt", kPlain);
  write("d/_bak_e.txt", placeholderText());  // a backup name held by a stopped run without hard links
  const int inWork = ::open(bytes("d/.b.txt.halvane-Zz99Yy").constData(), O_RDONLY);
  ASSERT_GE(inWork, 0);
  ASSERT_EQ(::flock(inWork, LOCK_EX), 0);

  const LeftoverScan scan = findLeftovers(bytes("d"));
  EXPECT_TRUE(scan.failures.empty());
  std::vector<std::string> found;
  for (const Leftover& l : scan.found) found.push_back(fileNameOf(l.path).toStdString());
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{".a.txt.halvane-Ab12Cd", "_bak_a.txt", "_bak_c[2].txt", "_bak_e.txt"}));

  // The next batch skips the stopped run's file and the one in work.
  ASSERT_TRUE(QDir().mkpath(path("out")));
  settings.outputFolder = bytes("out/");
  const BatchResult r = run({row("d")});
  EXPECT_EQ(r.failed, 0);
  EXPECT_EQ(sink.count(QStringLiteral("Skipped... a temporary file left by a run that was stopped "
                                      "(halvane-cli --clean-up lists and removes such files)")),
            1);
  EXPECT_EQ(sink.count(QStringLiteral("Skipped... the temporary output of another run")), 1);
  EXPECT_FALSE(nameTaken(bytes("out/d/.a.txt.halvane-Ab12Cd")));

  for (const Leftover& l : findLeftovers(bytes("d")).found) EXPECT_TRUE(removeLeftover(l)) << l.path.constData();
  ::close(inWork);
  EXPECT_EQ(names("d"), (std::vector<std::string>{".b.txt.halvane-Zz99Yy", "_bak_b.txt", "_bak_f.txt", "a.txt", "b.txt",
                                                  "c.txt", "e.txt", "f.txt"}));
  EXPECT_EQ(read("d/a.txt"), kPlain);
  EXPECT_EQ(read("d/c.txt"), kPlain);
  EXPECT_EQ(read("d/_bak_b.txt"), "a real backup");
}

TEST(OutputNaming, NamesAndExtensions) {
  struct Case {
    const char* path;
    const char* base;
    const char* ext;
  };
  const Case cases[] = {
      {"/d/notes", "notes", ""},           {"/d/archive.tar.gz", "archive.tar", ".gz"},
      {"/d/report.pdf", "report", ".pdf"}, {"/d.v2/readme", "readme", ""},
      {"/d/.hidden", "", ".hidden"},       {"plain", "plain", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FileNameWithoutExt(c.path), QByteArray(c.base));
    EXPECT_EQ(FileExt(c.path), QByteArray(c.ext));
  }

  QTemporaryDir tmp;
  const QByteArray dir = QFile::encodeName(tmp.path()) + '/';
  EXPECT_EQ(NewName(dir, "notes", ""), "notes[1]");
  EXPECT_EQ(NewName(dir, "archive.tar", ".gz"), "archive.tar[1].gz");
  EXPECT_EQ(NewName(dir, "caf\xe9", ".txt"), "caf\xe9[1].txt");
  QFile(tmp.path() + QStringLiteral("/notes[1]")).open(QIODevice::WriteOnly);
  // A link that leads nowhere still holds its name.
  ASSERT_EQ(symlink("/nonexistent", (dir + "notes[2]").constData()), 0);
  EXPECT_EQ(NewName(dir, "notes", ""), "notes[3]");

  EXPECT_EQ(outputPathForRow("/a/r.pdf", ""), "/a/r.pdf");
  EXPECT_EQ(outputPathForRow("/a/r.pdf", "/o/"), "/o/r.pdf");
  EXPECT_EQ(outputPathForFolderFile("/d/P/2020/a.jpg", "/d/P", "/o/"), "/o/P/2020/a.jpg");
  EXPECT_EQ(outputPathForFolderFile("/d/P/a.jpg", "/d/P/", "/o/"), "/o/P/a.jpg");
  EXPECT_EQ(outputPathForFolderFile("/d/P/a.jpg", "/d/P", ""), "/d/P/a.jpg");
}

// Depth-first, hidden entries included; a link to a folder (here one back to
// the top, which would loop) is neither entered nor listed, a link to a file
// is listed; empty folders add nothing.
TEST(FolderWalk, ListsFilesAndFileLinksOnly) {
  QTemporaryDir tmp;
  const QByteArray top = QFile::encodeName(tmp.path()) + "/top";
  for (const char* d : {"/sub/deeper", "/empty"}) ASSERT_TRUE(makeFolders(top + d));
  for (const char* f : {"/a.txt", "/.hidden", "/sub/b.txt", "/sub/deeper/c.txt", "/bad\xff.txt"})
    std::fclose(std::fopen((top + f).constData(), "wb"));
  ASSERT_EQ(symlink(top.constData(), (top + "/sub/loop").constData()), 0);
  ASSERT_EQ(symlink((top + "/a.txt").constData(), (top + "/link.txt").constData()), 0);

  const FolderListing listing = ListFolderFiles(top);

  EXPECT_TRUE(listing.failures.empty());
  std::vector<QByteArray> sorted = listing.files;
  std::sort(sorted.begin(), sorted.end());
  std::vector<QByteArray> expected;
  for (const char* f : {"/.hidden", "/a.txt", "/bad\xff.txt", "/link.txt", "/sub/b.txt", "/sub/deeper/c.txt"})
    expected.push_back(top + f);
  EXPECT_EQ(sorted, expected);
  // Depth-first: the files below "sub" come one after the other.
  const auto at = [&](const char* f) { return std::find(listing.files.begin(), listing.files.end(), top + f); };
  EXPECT_EQ(std::abs(at("/sub/b.txt") - at("/sub/deeper/c.txt")), 1);

  const FolderListing missing = ListFolderFiles(QFile::encodeName(tmp.path()) + "/missing");
  EXPECT_TRUE(missing.files.empty());
  ASSERT_EQ(missing.failures.size(), 1u);
  EXPECT_EQ(missing.failures[0].error, ENOENT);
  std::filesystem::remove_all(top.toStdString());
}

}  // namespace
