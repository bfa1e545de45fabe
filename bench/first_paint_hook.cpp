// Preloaded into a Qt Widgets program by bench/window_start.sh: it notes when
// the first top-level window is first painted, without any help from the
// program. Reads FIRST_PAINT_T0 (wall-clock seconds, as bash's EPOCHREALTIME,
// taken just before the program was started) and writes one line to the file
// FIRST_PAINT_OUT:
//   <ms to the first paint event> <ms to that frame done> <CPU ms then> <RSS KiB then>
// "Frame done" is the first event handled after the paint, so the whole frame
// (every child widget and the flush to the screen) lies before it.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

double msSinceStart() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const char* t0 = std::getenv("FIRST_PAINT_T0");
  const double start = t0 ? std::strtod(t0, nullptr) : 0;
  return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - start) * 1000;
}

double cpuMs() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1000 +
         static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1000;
}

long residentKiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long kib = 0;
  while (status >> key)
    if (key == "VmRSS:" && status >> kib) return kib;
  return 0;
}

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint && object->isWidgetType() &&
        static_cast<QWidget*>(object)->isWindow()) {
      seen_ = true;
      begin_ = msSinceStart();
      QTimer::singleShot(0, this, [this] { report(); });
    }
    return false;
  }

 private:
  void report() {
    const double done = msSinceStart();
    const char* out = std::getenv("FIRST_PAINT_OUT");
    if (FILE* f = out ? std::fopen(out, "w") : nullptr) {
      std::fprintf(f, "%.1f %.1f %.1f %ld\n", begin_, done, cpuMs(), residentKiB());
      std::fclose(f);
    }
    qApp->removeEventFilter(this);
  }

  bool seen_ = false;
  double begin_ = 0;
};

void install() { qApp->installEventFilter(new FirstPaint); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
