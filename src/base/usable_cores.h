// The cores this process may run on, for sizing its worker threads.
#pragma once

#include <sched.h>

#include <algorithm>
#include <thread>

namespace halvane {

// The cores in the process's affinity (what taskset or a cgroup's CPU set
// leaves it), at least 1.
inline unsigned usableCores() {
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  if (sched_getaffinity(0, sizeof cpus, &cpus) == 0) return static_cast<unsigned>(std::max(1, CPU_COUNT(&cpus)));
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace halvane
