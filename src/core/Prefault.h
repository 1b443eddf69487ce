// Mapping a new large block's pages in one request before its first writes.
#pragma once

#include <cstddef>

namespace gridon {

// Asks the kernel to map the whole pages inside [begin, begin + bytes) for writing at once.
// A fresh block otherwise takes one page fault for each 4 KiB page at its first write, and one
// request costs less than half of those faults. Only a hint: where the system cannot, nothing
// happens and the pages fault in as ever.
void PrefaultForWriting(void* begin, std::size_t bytes);

}  // namespace gridon
