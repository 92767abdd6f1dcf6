// The most heap a piece of code holds at once, counted through the sanitizer's allocation hooks:
// the reader tests run each reader on the worst file that fits under the text cap and hold its
// peak to the reader's stated bound.
#pragma once

#include <cstddef>
#include <functional>

// Whether this build counts allocations (the sanitizer build does; the normal one has no hooks).
bool allocation_peak_measurable();

// What `work` held of the heap: the most at once, on every thread (as allocation_peak), and what
// its own thread left held when it ended (negative when it freed more than it made), both beyond
// what was held when it began. `kept` leaves other threads out: a library's audio thread
// allocates and frees at times of its own, which a count of what the work left would catch
// half way. Both 0 where the build does not count.
struct AllocationCount {
    std::size_t peak = 0;
    long long kept = 0;
};
AllocationCount allocation_count(const std::function<void()>& work);

// Runs `work` and returns the most bytes of heap that were held at once during it, beyond what
// was held when it began (malloc, calloc, realloc and new, on every thread). A block from before
// `work` that it frees lowers the count, so a reader that frees an earlier table before it makes
// its own is measured against the table's size minus the earlier one's. 0 where the build does
// not count.
std::size_t allocation_peak(const std::function<void()>& work);

// Holds a peak that allocation_peak returned to `bound` (`what` says whose peak, for the failure
// line). Only where the build measures it: elsewhere there is no peak to hold, and the test says so
// in its record ("heap_peak": "not measured in this build") instead of checking a 0 that cannot be
// anything else.
void expect_peak_within(std::size_t peak, std::size_t bound, const char* what);
