// Starting the benchmark's own runs: a program in a given folder, waited for, with what it printed
// and the most memory it held.
#pragma once

#include <string>
#include <vector>

struct ChildRun {
    bool started = false;  // false when the program could not be started at all
    int exit_status = -1;  // its exit status; -1 when a signal ended it
    long peak_rss_kb = 0;  // the largest resident set it had, in KiB
    std::string output;    // standard output and standard error together
};

// Runs argv[0] (searched in PATH) with the arguments in `argv`, in `directory`, and waits for it.
ChildRun run_child(const std::vector<std::string>& argv, const std::string& directory);
