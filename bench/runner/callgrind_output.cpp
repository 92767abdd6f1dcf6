#include "bench/runner/callgrind_output.h"

#include <cstddef>
#include <map>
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

bool starts_with(const std::string& line, const char* prefix) {
    return line.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// The function a "fn=" or "cfn=" line names: "(id) name" defines a compressed name, "(id)" uses
// one defined before, a bare "name" is not compressed.
std::string function_named(const std::string& value, std::map<std::string, std::string>& names) {
    if (value.empty() || value[0] != '(')
        return value;
    const std::size_t close = value.find(')');
    if (close == std::string::npos)
        return value;
    const std::string id = value.substr(0, close + 1);
    if (close + 1 < value.size()) {
        const std::size_t start = value.find_first_not_of(' ', close + 1);
        names[id] = start == std::string::npos ? "" : value.substr(start);
    }
    return names[id];
}

}  // namespace

int64_t callgrind_total(const std::string& text) {
    const int64_t totals = number_after(text, "totals:");
    return totals >= 0 ? totals : number_after(text, "summary:");
}

int64_t callgrind_inclusive(const std::string& text, const std::string& function) {
    std::istringstream lines(text);
    std::string line;
    std::map<std::string, std::string> names;
    int position_columns = 1;  // "positions: line", callgrind's default
    std::string callee;
    bool cost_line_next = false;
    int64_t sum = 0;
    while (std::getline(lines, line)) {
        if (cost_line_next) {
            // The call's cost line: its positions, then the inclusive cost of the first event.
            cost_line_next = false;
            if (callee != function)
                continue;
            std::istringstream words(line);
            std::string position;
            for (int i = 0; i < position_columns; ++i)
                words >> position;
            long long cost = -1;
            if (!(words >> cost) || cost < 0)
                return -1;
            sum += cost;
        } else if (starts_with(line, "positions:")) {
            std::istringstream words(line.substr(10));
            std::string word;
            position_columns = 0;
            while (words >> word)
                ++position_columns;
        } else if (starts_with(line, "fn=")) {
            function_named(line.substr(3), names);
        } else if (starts_with(line, "cfn=")) {
            callee = function_named(line.substr(4), names);
        } else if (starts_with(line, "calls=")) {
            cost_line_next = true;
        }
    }
    return sum;
}
