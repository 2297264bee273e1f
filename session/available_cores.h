#pragma once

namespace parlavo {

// The cores this process may run on, which a container or taskset may limit.
unsigned AvailableCores();

}  // namespace parlavo
