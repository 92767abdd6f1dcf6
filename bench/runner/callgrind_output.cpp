#include "bench/runner/callgrind_output.h"

#include <cstddef>
#include <sstream>

namespace {

// The first number after "KEY:" at the start of a line, or -1.
int64_t number_after(const std::string& text, const std::string& key) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.compare(0, key.size(), key) != 0)
            continue;
        std::istringstream rest(line.substr(key.size()));
        long long value = -1;
        if (rest >> value && value >= 0)
            return value;
        return -1;
    }
    return -1;
}

}  // namespace

int64_t callgrind_total(const std::string& text) {
    const int64_t totals = number_after(text, "totals:");
    return totals >= 0 ? totals : number_after(text, "summary:");
}
