// The batch without windows, on real files in temporary trees: log lines and
// styles, output names, folder rows, failures that must leave every file of
// the user where it was, and the folder walk.
#include "batch_runner.h"
#include "output_naming.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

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

  void log(const QString& line, LogStyle style) override {
    lines.push_back({line, style});
    if (onLog) onLog(lines.back());
  }
  void status(const QString& stem) override { statuses.append(stem); }
  void progress(int percent) override { percents.push_back(percent); }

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

  QString path(const QString& rel) const { return tmp.path() + u'/' + rel; }
  QString path(const char* rel) const { return path(QString::fromUtf8(rel)); }
  void write(const char* rel, const QByteArray& bytes) const {
    const QString p = path(rel);
    ASSERT_TRUE(QDir().mkpath(folderOf(p)));
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }
  QByteArray read(const char* rel) const {
    QFile f(path(rel));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  bool exists(const char* rel) const { return nameTaken(path(rel)); }

  BatchResult run(const std::vector<BatchRow>& rows) {
    BatchRunner runner(cipher, sink);
    return runner.run(rows, settings, abort);
  }
  BatchRow row(const char* rel) const { return {fileNameOf(path(rel)), path(rel)}; }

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
        QFile f(QString::fromStdString(e.path().string()));
        out[rel] = f.open(QIODevice::ReadOnly)
                       ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex().toStdString()
                       : "<unreadable>";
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
    ASSERT_EQ(chmod(path("Docs/report.pdf").toLocal8Bit().constData(), 0600), 0);
    QFile::remove(path("Docs/_bak_report.pdf"));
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
    EXPECT_EQ(sink.normalized(), expected);
    EXPECT_EQ(sink.statuses, QStringList{QStringLiteral("Encrypting report.pdf...")});
    EXPECT_EQ(r.jobs, 1);
    EXPECT_EQ(r.failed, 0);
    EXPECT_FALSE(r.aborted);

    // A private file stays private.
    struct stat st {};
    ASSERT_EQ(stat(path("Docs/report.pdf").toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const QByteArray encrypted = read("Docs/report.pdf");
    EXPECT_EQ(encrypted, transform(kPlain, true, true));
    EXPECT_EQ(transform(encrypted, false, true), kPlain);
    EXPECT_EQ(exists("Docs/_bak_report.pdf"), backup);
    if (backup) {
      EXPECT_EQ(read("Docs/_bak_report.pdf"), kPlain);
    }

    // And back, in place, without a backup.
    QFile::remove(path("Docs/_bak_report.pdf"));
    sink = RecordingSink();
    settings.encrypt = false;
    settings.backup = false;
    r = run({row("Docs/report.pdf")});
    EXPECT_EQ(r.failed, 0);
    EXPECT_TRUE(sink.has(QStringLiteral("Decrypting file...")));
    EXPECT_EQ(read("Docs/report.pdf"), kPlain);
    EXPECT_EQ(QDir(path("Docs")).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.pdf")});
  }
}

TEST_F(BatchCore, OutputFolderTakesTheFirstFreeCollisionName) {
  write("Docs/report.pdf", kPlain);
  write("Out/report.pdf", "older");
  write("Out/report[1].pdf", "older one");
  settings.outputFolder = path("Out/");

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
  ASSERT_EQ(symlink(path("docs").toLocal8Bit().constData(), path("DOCS").toLocal8Bit().constData()), 0);
  for (const char* folder : {"DOCS/", "docs/./"}) {
    SCOPED_TRACE(folder);
    QFile::remove(path("docs/report[1].pdf"));
    settings.outputFolder = path(folder);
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
  settings.outputFolder = path("Out/");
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
  settings.outputFolder = path("Out/");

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
                                                  {QStringLiteral("Folder contains 1 files"), P},
                                                  {QString(), P},
                                                  {QStringLiteral("File 1"), P},
                                                  {QStringLiteral("In: ") + in, P},
                                                  {QStringLiteral("Out: ") + out, P},
                                                  {QStringLiteral("Encrypting file..."), G},
                                                  {QStringLiteral("Success!"), G},
                                                  {QString(), G}}));
  EXPECT_EQ(sink.statuses, QStringList{QStringLiteral("Encrypting Photos...")});

  sink = RecordingSink();
  settings.encrypt = false;
  settings.outputFolder = path("Plain/");
  settings.algorithm = 0;
  r = run({row("Out/Photos")});
  EXPECT_EQ(r.failed, 0);
  EXPECT_EQ(read("Plain/Photos/2020/a.jpg"), kPlain);
  const auto lines = sink.normalized();
  ASSERT_EQ(lines.size(), 12u);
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
  settings.outputFolder = path("Out/");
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
  EXPECT_EQ(QDir(path("F")).entryList(QDir::Files).filter(QStringLiteral("_bak_")).size(), 1);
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
    bool padNone;   // encrypting a part block without padding fails at the end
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
    settings.outputFolder = c.inPlace ? QString() : path("Out/");
    settings.password = c.encrypt ? kPassword : QStringLiteral("not the password");
    cipher.SetPaddingMode(c.padNone ? pmNone : pmPKCS7);
    const auto before = snapshot();

    BatchResult r = run({row("Docs/report.pdf")});

    EXPECT_EQ(r.failed, 1);
    ASSERT_GE(sink.lines.size(), 2u);
    EXPECT_EQ(sink.lines[sink.lines.size() - 2], (Line{c.error, E}));
    EXPECT_EQ(sink.lines.back(), (Line{QString(), G}));
    EXPECT_EQ(sink.has(QStringLiteral("Algorithm: AES")), c.algorithm == 0);
    EXPECT_EQ(snapshot(), before);
  }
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
    ASSERT_TRUE(QDir(path("")).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(path("")));
    write("Docs/report.pdf", kPlain);
    const char* taken = backupNames ? "Docs/_bak_report" : "Out/report";
    write((std::string(taken) + ".pdf").c_str(), "taken");
    for (int n = 1; n <= 999; ++n) write((std::string(taken) + '[' + std::to_string(n) + "].pdf").c_str(), "taken");
    settings.outputFolder = backupNames ? QString() : path("Out/");
    const auto before = snapshot();

    BatchResult r = run({row("Docs/report.pdf")});

    EXPECT_EQ(r.failed, 1);
    EXPECT_TRUE(sink.has(QStringLiteral("Error... Unable to process file!")));
    EXPECT_FALSE(sink.has(QStringLiteral("Encrypting file...")));
    EXPECT_EQ(snapshot(), before);
  }
}

// Before an in-place job deletes the only other copy, the new file and its
// folder reach stable storage; when that fails, the original comes back.
TEST_F(BatchCore, BackupIsDeletedOnlyAfterTheOutputIsOnDisk) {
  write("Docs/report.pdf", kPlain);
  settings.backup = false;
  std::vector<std::string> synced;
  bool backupPresent = true;
  {
    SyncSeam seam(
        [&](const std::string& p) {
          synced.push_back(p);
          backupPresent = backupPresent && exists("Docs/_bak_report.pdf");
        },
        false);
    ASSERT_EQ(run({row("Docs/report.pdf")}).failed, 0);
  }
  const std::string docs = std::filesystem::canonical(path("Docs").toStdString()).string();
  EXPECT_EQ(synced, (std::vector<std::string>{docs + "/report.pdf", docs}));
  EXPECT_TRUE(backupPresent);
  EXPECT_FALSE(exists("Docs/_bak_report.pdf"));

  write("Docs/report.pdf", kPlain);
  sink = RecordingSink();
  {
    SyncSeam seam(nullptr, true);
    EXPECT_EQ(run({row("Docs/report.pdf")}).failed, 1);
  }
  EXPECT_TRUE(sink.has(QStringLiteral("Error... Unable to process file!")));
  EXPECT_EQ(read("Docs/report.pdf"), kPlain);
  EXPECT_EQ(QDir(path("Docs")).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.pdf")});
}

// ---------------------------------------------------------------- naming and walk

TEST(OutputNaming, NamesAndExtensions) {
  struct Case {
    const char* path;
    const char* base;
    const char* ext;
  };
  const Case cases[] = {
      {"/d/notes", "notes", ""},
      {"/d/archive.tar.gz", "archive.tar", ".gz"},
      {"/d/report.pdf", "report", ".pdf"},
      {"/d.v2/readme", "readme", ""},
      {"/d/.hidden", "", ".hidden"},
      {"plain", "plain", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FileNameWithoutExt(QString::fromUtf8(c.path)), QString::fromUtf8(c.base));
    EXPECT_EQ(FileExt(QString::fromUtf8(c.path)), QString::fromUtf8(c.ext));
  }

  QTemporaryDir tmp;
  const QString dir = tmp.path() + u'/';
  EXPECT_EQ(NewName(dir, QStringLiteral("notes"), QString()), QStringLiteral("notes[1]"));
  EXPECT_EQ(NewName(dir, QStringLiteral("archive.tar"), QStringLiteral(".gz")), QStringLiteral("archive.tar[1].gz"));
  QFile(dir + QStringLiteral("notes[1]")).open(QIODevice::WriteOnly);
  // A link that leads nowhere still holds its name.
  ASSERT_EQ(symlink("/nonexistent", (dir + QStringLiteral("notes[2]")).toLocal8Bit().constData()), 0);
  EXPECT_EQ(NewName(dir, QStringLiteral("notes"), QString()), QStringLiteral("notes[3]"));

  EXPECT_EQ(outputPathForRow(QStringLiteral("/a/r.pdf"), QStringLiteral("r.pdf"), QString()),
            QStringLiteral("/a/r.pdf"));
  EXPECT_EQ(outputPathForRow(QStringLiteral("/a/r.pdf"), QStringLiteral("r.pdf"), QStringLiteral("/o/")),
            QStringLiteral("/o/r.pdf"));
  EXPECT_EQ(outputPathForFolderFile(QStringLiteral("/d/P/2020/a.jpg"), QStringLiteral("/d/P"), QStringLiteral("/o/")),
            QStringLiteral("/o/P/2020/a.jpg"));
  EXPECT_EQ(outputPathForFolderFile(QStringLiteral("/d/P/a.jpg"), QStringLiteral("/d/P/"), QStringLiteral("/o/")),
            QStringLiteral("/o/P/a.jpg"));
  EXPECT_EQ(outputPathForFolderFile(QStringLiteral("/d/P/a.jpg"), QStringLiteral("/d/P"), QString()),
            QStringLiteral("/d/P/a.jpg"));
}

// Depth-first, hidden entries included; a link to a folder (here one back to
// the top, which would loop) is neither entered nor listed, a link to a file
// is listed; empty folders add nothing.
TEST(FolderWalk, ListsFilesAndFileLinksOnly) {
  QTemporaryDir tmp;
  const QString top = tmp.path() + QStringLiteral("/top");
  for (const char* d : {"/sub/deeper", "/empty"}) ASSERT_TRUE(QDir().mkpath(top + QString::fromUtf8(d)));
  for (const char* f : {"/a.txt", "/.hidden", "/sub/b.txt", "/sub/deeper/c.txt"})
    QFile(top + QString::fromUtf8(f)).open(QIODevice::WriteOnly);
  ASSERT_EQ(symlink(top.toLocal8Bit().constData(), (top + QStringLiteral("/sub/loop")).toLocal8Bit().constData()), 0);
  ASSERT_EQ(symlink((top + QStringLiteral("/a.txt")).toLocal8Bit().constData(),
                    (top + QStringLiteral("/link.txt")).toLocal8Bit().constData()),
            0);

  const QStringList files = ListFolderFiles(top);

  QStringList sorted = files;
  sorted.sort();
  QStringList expected;
  for (const char* f : {"/.hidden", "/a.txt", "/link.txt", "/sub/b.txt", "/sub/deeper/c.txt"})
    expected.append(top + QString::fromUtf8(f));
  EXPECT_EQ(sorted, expected);
  // Depth-first: the files below "sub" come one after the other.
  const qsizetype b = files.indexOf(top + QStringLiteral("/sub/b.txt"));
  const qsizetype c = files.indexOf(top + QStringLiteral("/sub/deeper/c.txt"));
  EXPECT_EQ(std::abs(b - c), 1);

  EXPECT_TRUE(ListFolderFiles(tmp.path() + QStringLiteral("/missing")).isEmpty());
}

}  // namespace
