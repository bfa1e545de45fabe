// What loading each library costs a Qt Widgets program that has not loaded it
// yet (bench/window_start.sh): dlopens the libraries named, in the order
// given, binding every symbol at once as the programs are linked (-z now),
// and prints for each the processor and wall milliseconds it took, with its
// dependencies, relocations and constructors.
//   library_load LIBRARY...
#include <QApplication>

#include <dlfcn.h>
#include <time.h>

#include <cstdio>

namespace {

double ms(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt Widgets is loaded with the program, as in a bare window.
  volatile auto widgets = &QApplication::exec;
  (void)widgets;
  for (int i = 1; i < argc; ++i) {
    const double cpu = ms(CLOCK_THREAD_CPUTIME_ID);
    const double wall = ms(CLOCK_MONOTONIC);
    void* handle = dlopen(argv[i], RTLD_NOW | RTLD_GLOBAL);
    if (!handle) {
      std::fprintf(stderr, "%s\n", dlerror());
      return 1;
    }
    std::printf("%s %.2f %.2f\n", argv[i], ms(CLOCK_THREAD_CPUTIME_ID) - cpu, ms(CLOCK_MONOTONIC) - wall);
  }
  return 0;
}
