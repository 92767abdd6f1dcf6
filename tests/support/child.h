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
