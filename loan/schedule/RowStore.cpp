#include "loan/schedule/RowStore.h"

#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace norvale::schedule::rowstorage {

namespace {

constexpr std::size_t hugePage = std::size_t{2} << 20;
// Below this a block is not worth a huge page of its own.
constexpr std::size_t largeBlock = 2 * hugePage;

std::size_t roundedToHugePages(std::size_t bytes)
{
    return (bytes + hugePage - 1) / hugePage * hugePage;
}

} // namespace

void *allocate(std::size_t bytes)
{
    if (bytes < largeBlock)
        return ::operator new(bytes);
    const std::size_t rounded = roundedToHugePages(bytes);
    void *block = std::aligned_alloc(hugePage, rounded);
    if (!block)
        throw std::bad_alloc();
#ifdef __linux__
    // Only advice: without huge pages the block works all the same.
    madvise(block, rounded, MADV_HUGEPAGE);
#endif
    return block;
}

void deallocate(void *block, std::size_t bytes)
{
    if (bytes < largeBlock)
        ::operator delete(block);
    else
        std::free(block);
}

} // namespace norvale::schedule::rowstorage
