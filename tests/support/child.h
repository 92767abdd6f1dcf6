// Running a piece of a test in a child process: for what a test process must not do to itself
// (lower its file size limit, drop root's rights) and for code that must be seen from outside.
#pragma once

#include <functional>

enum class ChildRights {
    same,          // the test's own
    unprivileged,  // root's rights dropped (to "nobody"), so file permissions hold as for a player
};

// Runs `body` in a child process (whose standard streams are flushed when it ends) and returns its
// exit status: `body`'s result, 128 + the number of a signal that ended it, or -1 when the child
// could not be made or its rights not dropped.
int run_in_child(const std::function<int()>& body, ChildRights rights = ChildRights::same);

// Ends this process by SIGALRM once `seconds` have passed, with SIGALRM's default action put back
// (SDL 1.2 ignores it): for the child of a test of something that must not block (an open of a
// FIFO), which must not hang the test instead.
void end_by_alarm_after(unsigned seconds);

// run_in_child with end_by_alarm_after(seconds) first: a body still running then ends by SIGALRM
// (status 128 + 14).
int run_in_child_for(unsigned seconds, const std::function<int()>& body);

// Whether `body`, run in a child process, comes back within `seconds` without a crash: for a test
// of a load that must not wait on a FIFO, before the test runs the load in its own process.
bool comes_back_within(unsigned seconds, const std::function<void()>& body);
