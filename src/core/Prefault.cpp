// Mapping a new large block's pages in one request before its first writes.
#include "core/Prefault.h"

#include <unistd.h>

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace gridon {

void PrefaultForWriting(void* begin, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<std::uintptr_t>(begin);
  const std::uintptr_t first = (start + page - 1) / page * page;
  const std::uintptr_t last = (start + bytes) / page * page;
  if (last <= first) return;
  // A kernel without it answers EINVAL; the pages then fault in one by one.
  static_cast<void>(madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE));
#else
  static_cast<void>(begin);
  static_cast<void>(bytes);
#endif
}

}  // namespace gridon
