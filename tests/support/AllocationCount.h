#ifndef TESTS_SUPPORT_ALLOCATIONCOUNT_H
#define TESTS_SUPPORT_ALLOCATIONCOUNT_H

#include <cstddef>

// The allocations through operator new so far, in a test program linked with
// allocation_count, whose operator new and delete replace the program's own
// and count them, so that a case can tell whether a call allocates.
extern std::size_t gAllocations;

#endif
