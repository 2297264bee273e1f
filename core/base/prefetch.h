#pragma once

namespace parlavo {

// A hint that `address` will be read soon; a no-op where the compiler has no
// such hint. A prefetch never faults, so any address may be given.
inline void Prefetch(const void* address) {
#if defined(__GNUC__)
  __builtin_prefetch(address);
  // GCC counts a prefetch as no effect at all: a function that only
  // prefetches would be taken for a pure one, and its calls dropped.
  asm volatile("");
#else
  (void)address;
#endif
}

}  // namespace parlavo
