/*
 * Counts heap bytes through the sanitizer runtime's malloc and free hooks while a piece of work
 * runs; without those hooks the work just runs and the counts are 0. The hooks go in when the code
 * is first asked whether it can measure, and a flag then decides whether they count. A measurement
 * resets the shared counters, raises the flag, runs the work and reads the counters back. Since
 * the counters are global, measurements must not nest or overlap.
 */
#include "tests/support/allocation_peak.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define HAVE_ALLOCATION_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HAVE_ALLOCATION_HOOKS 1
#endif
#endif
#ifdef HAVE_ALLOCATION_HOOKS
// The sanitizer runtime's own entry points (g++ ships the runtime without its headers).
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                  std::size_t),
                                              void (*free_hook)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* block);
}
#endif

#ifdef HAVE_ALLOCATION_HOOKS

namespace {

// Shared with the hooks, which run on whichever thread allocates.
std::atomic<bool> counting{false};
std::atomic<int64_t> held{0};
std::atomic<int64_t> peak{0};
// What the thread that counts has allocated less what it has freed.
std::atomic<int64_t> held_by_counting_thread{0};
// Thread-local, so a hook running on another thread finds it false and leaves
// held_by_counting_thread alone.
thread_local bool is_counting_thread = false;

void on_allocation(const volatile void*, std::size_t size) {
    if (!counting.load(std::memory_order_relaxed))
        return;
    // fetch_add returns the total before the addition, so the size is added once more to get the
    // total this allocation led to.
    const int64_t now = held.fetch_add(static_cast<int64_t>(size)) + static_cast<int64_t>(size);
    if (is_counting_thread)
        held_by_counting_thread.fetch_add(static_cast<int64_t>(size));
    int64_t highest = peak.load();
    // A failed exchange reloads `highest`, so the loop ends once another thread has recorded a
    // total at least as high.
    while (now > highest && !peak.compare_exchange_weak(highest, now)) {
    }
}

void on_free(const volatile void* block) {
    if (!counting.load(std::memory_order_relaxed) || block == nullptr)
        return;
    // The hook runs before the block is given back, so its size is still known.
    const auto size = static_cast<int64_t>(__sanitizer_get_allocated_size(block));
    // Blocks made before counting began are subtracted too, so `held` can fall below zero; `peak`
    // starts at 0 and only rises.
    held.fetch_sub(size);
    if (is_counting_thread)
        held_by_counting_thread.fetch_sub(size);
}

bool install_hooks() {
    return __sanitizer_install_malloc_and_free_hooks(on_allocation, on_free) != 0;
}

}  // namespace

bool allocation_peak_measurable() {
    static const bool installed = install_hooks();
    return installed;
}

AllocationCount allocation_count(const std::function<void()>& work) {
    if (!allocation_peak_measurable()) {
        work();
        return AllocationCount{};
    }
    held.store(0);
    peak.store(0);
    held_by_counting_thread.store(0);
    is_counting_thread = true;
    // Raised after the resets, so that no hook counts into a counter about to be cleared.
    counting.store(true);
    work();
    counting.store(false);
    is_counting_thread = false;
    return AllocationCount{static_cast<std::size_t>(peak.load()), held_by_counting_thread.load()};
}

#else

bool allocation_peak_measurable() {
    return false;
}

AllocationCount allocation_count(const std::function<void()>& work) {
    work();
    return AllocationCount{};
}

#endif

std::size_t allocation_peak(const std::function<void()>& work) {
    return allocation_count(work).peak;
}

void expect_peak_within(std::size_t peak, std::size_t bound, const char* what) {
    if (allocation_peak_measurable())
        EXPECT_LE(peak, bound) << what << " held " << peak << " bytes at its peak";
    else
        testing::Test::RecordProperty("heap_peak", "not measured in this build");
}
