/*
 * Counts every call of the global operator new in gAllocations, taking memory from malloc (one
 * byte for size zero) and returning it to free in both deletes.
 */
#include "AllocationCount.h"

#include <cstdlib>
#include <new>

std::size_t gAllocations = 0;

void* operator new(std::size_t size)
{
    ++gAllocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
