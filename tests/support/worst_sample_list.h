// The worst sample lists at the size cap of a data text, for both forms of the sample bank (the
// framework's, and corvanta's over the same slots): a table row per sum the bank bounds, and the
// one check that reads a row's list and holds it to the bank's bound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct WorstSampleList {
    const char* what;
    std::string (*list)();  // the list's text
    // The sample every "w" line names ("" for none): its bits, rate and length in frames.
    const char* sample;
    int bits;
    uint32_t rate;
    size_t frames;
    int32_t count;  // the bank's count after the reading
    // The one line said (none when empty): it starts with the list's name and holds each part.
    std::vector<std::string> said;
};

void PrintTo(const WorstSampleList& c, std::ostream* os);

// The largest "#" line, and the reasons of the list's summary line that the worst lists reach.
const std::string kLargestCount = "#:32767\n";
const std::string kPastTheBank = "(past the bank's 32 MiB of samples)";
const std::string kBeyondTheCount = "(more samples than the # line declares)";

// `head`, then `line` again and again up to `size` bytes in all, the last one cut.
std::string filled_to(const std::string& head, const std::string& line, size_t size);

// How many slots a list of n samples may fill: n + 1 where the bank keeps the spare slot.
enum class SpareSlotFilled { yes, no };

// Writes the row's sample and "wav/racket.elf" in the working directory, opens the bank with
// `open_bank`, and checks the count, the slots filled (as many as the bank's size limit holds,
// every slot's at most), the line said, and, where the build measures it, the heap the reading
// held at its peak against the bound that follows from the limits (expect_peak_within).
void check_worst_sample_list(const WorstSampleList& c, void (*open_bank)(), SpareSlotFilled spare);
