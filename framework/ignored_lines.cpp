/*
 * Tallies rejected lines under their reason numbers and builds the text only when the summary is
 * asked for, so one token per reason is kept however many lines are added.
 */
#include "framework/ignored_lines.h"

#include <cstdio>
#include <utility>

namespace {

// A token of a damaged file may hold control characters; the summary stays one plain line.
std::string printable(const char* token) {
    std::string text(token);
    for (char& c : text) {
        // Without the cast, a signed char would make bytes from 0x80 up negative and turn UTF-8
        // letters into question marks.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    }
    return text;
}

}  // namespace

// reasons_ is declared before kinds_, so it is already filled when its size is taken here.
IgnoredLines::IgnoredLines(std::vector<const char*> reasons)
    : reasons_(std::move(reasons)), kinds_(reasons_.size()) {}

void IgnoredLines::add(const char* token, int reason) {
    // An unknown reason is dropped whole, so total_ stays the sum of the kinds' counts.
    if (reason < 0 || static_cast<size_t>(reason) >= kinds_.size())
        return;
    Kind& kind = kinds_[static_cast<size_t>(reason)];
    if (kind.count++ == 0)
        kind.first = printable(token);
    ++total_;
}

std::string IgnoredLines::summary(const char* path) const {
    if (total_ == 0 && lack_.empty())
        return "";
    std::string line = std::string(path) + ": " + lack_;
    if (total_ == 0)
        return line;
    if (!lack_.empty())
        line += "; ";
    line += std::to_string(total_) + (total_ == 1 ? " line" : " lines") + " ignored:";
    const char* separator = " ";
    for (size_t i = 0; i < kinds_.size(); ++i) {
        const Kind& kind = kinds_[i];
        if (kind.count == 0)
            continue;
        line += separator + kind.first;
        if (kind.count > 1)
            line += " and " + std::to_string(kind.count - 1) + " more";
        line += std::string(" (") + reasons_[i] + ")";
        separator = "; ";
    }
    return line;
}

void IgnoredLines::report(const char* path) const {
    if (total_ > 0 || !lack_.empty())
        std::fprintf(stderr, "%s\n", summary(path).c_str());
}
