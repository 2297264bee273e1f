#pragma once

namespace parlavo {

// The cores this process may run on, which a container or taskset may limit.
unsigned AvailableCores();

// The threads a run asked for `jobs` takes, for every front end: 0 is the
// cores this process may use.
unsigned JobsOrAllCores(unsigned jobs);

}  // namespace parlavo
