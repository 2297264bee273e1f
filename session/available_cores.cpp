/*
 * Counts the cores in the calling thread's affinity mask, or the hardware's when that cannot be
 * read, and gives at least 1.
 */
#include "session/available_cores.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace parlavo {

unsigned AvailableCores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return static_cast<unsigned>(std::max(CPU_COUNT(&cores), 1));
  return std::max(std::thread::hardware_concurrency(), 1u);
}

unsigned JobsOrAllCores(unsigned jobs) { return jobs != 0 ? jobs : AvailableCores(); }

}  // namespace parlavo
