#pragma once

namespace bench {

// Counts every call of the global operator new (all its forms) made by the program, so a
// benchmark can show that a steady frame allocates nothing. Linking this library replaces the
// program's operator new and delete.
class AllocationCounter {
public:
    // Allocations made since the program started.
    static long Count();
};

}  // namespace bench
