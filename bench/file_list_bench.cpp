// Time and memory to add and sort a drop of many files in the main window's
// list (offscreen). Target: 100 000 files added and sorted in under 1 second,
// the process's peak under 80 MiB.
//   build/bin/file_list_bench [COUNT]
#include "app/files_tab.h"
#include "app/main_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace {

// The process's resident memory now and at its peak, in MiB.
struct Resident {
  double now = 0, peak = 0;
};
Resident resident() {
  Resident r;
  std::ifstream status("/proc/self/status");
  std::string key;
  double kib = 0;
  while (status >> key) {
    if (key == "VmRSS:" && status >> kib) r.now = kib / 1024;
    if (key == "VmHWM:" && status >> kib) r.peak = kib / 1024;
  }
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
  QTemporaryDir files;
  QTemporaryDir settings;
  qputenv("APPDATA", settings.path().toUtf8());
  QStringList paths;
  paths.reserve(count);
  const QString kinds[] = {QStringLiteral("txt"), QStringLiteral("pdf"), QStringLiteral("jpg"), QStringLiteral("bin"),
                           QStringLiteral("docx")};
  for (int i = 0; i < count; ++i) {
    const QString path = files.filePath(QStringLiteral("file%1.%2").arg(i).arg(kinds[i % 5]));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write(QByteArray(i % 1000, 'x'));
    paths << path;
  }
  halvane::Tfrm_Main window(std::make_unique<halvane::MemorySecretStore>());
  window.show();
  QCoreApplication::processEvents();

  const Resident before = resident();
  const double cpuBefore = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
  QElapsedTimer timer;
  timer.start();
  window.drop_List = paths;
  window.AddFiles();
  QCoreApplication::processEvents();
  const double add = static_cast<double>(timer.nsecsElapsed()) / 1e9;
  const double addCpu = static_cast<double>(std::clock()) / CLOCKS_PER_SEC - cpuBefore;
  const Resident added = resident();
  timer.restart();
  window.tab_Files->lw_FilesColumnClick(1);
  QCoreApplication::processEvents();
  const double sort = static_cast<double>(timer.nsecsElapsed()) / 1e9;
  timer.restart();
  window.drop_List = paths;  // all listed already
  window.AddFiles();
  const double again = static_cast<double>(timer.nsecsElapsed()) / 1e9;
  // Adding one file while every row is selected: the selection is put back
  // on the same rows in one pass.
  window.tab_Files->lw_Files->selectAll();
  const QString extra = files.filePath(QStringLiteral("extra.txt"));
  QFile(extra).open(QIODevice::WriteOnly);
  timer.restart();
  window.drop_List = QStringList{extra};
  window.AddFiles();
  const double oneMore = static_cast<double>(timer.nsecsElapsed()) / 1e9;
  std::printf(
      "%d files: added and sorted in %.2f s, CPU %.2f s (target < 1 s); re-sort by size %.2f s; "
      "dropping them again %.2f s; one more with all selected %.2f s; rows %d, selected %d\n"
      "resident: %.1f MiB before the drop, %.1f MiB with the rows (peak %.1f); peak at the end %.1f MiB "
      "(target < 80)\n",
      count, add, addCpu, sort, again, oneMore, window.fileModel()->count(),
      static_cast<int>(window.tab_Files->selectedRows().size()), before.now, added.now, added.peak, resident().peak);
  return 0;
}
