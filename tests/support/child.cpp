/*
 * Forks the test process, runs a body in the child and turns its wait status into one number. The
 * timed forms wrap the body so that the alarm is set in the child, never in the test.
 */
#include "child.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace {
constexpr uid_t kNobody = 65534;
constexpr int kRightsNotDropped = 255;  // seen as -1 by the caller
}  // namespace

int run_in_child(const std::function<int()>& body, ChildRights rights) {
    // What the test printed so far goes out once, not again from the child.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (rights == ChildRights::unprivileged && ::geteuid() == 0) {
            // Groups and group id go first: after setuid the process no longer has the right to
            // change them.
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                ::_exit(kRightsNotDropped);
        }
        const int result = body();
        // _exit does not flush stdio, so the body's output would be lost without this.
        std::fflush(nullptr);
        ::_exit(result);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    const int code = WEXITSTATUS(status);
    // A body that itself returns 255 or -1 is also reported as -1.
    return code == kRightsNotDropped ? -1 : code;
}

void end_by_alarm_after(unsigned seconds) {
    std::signal(SIGALRM, SIG_DFL);
    ::alarm(seconds);
}

int run_in_child_for(unsigned seconds, const std::function<int()>& body) {
    return run_in_child([&] {
        end_by_alarm_after(seconds);
        return body();
    });
}

bool comes_back_within(unsigned seconds, const std::function<void()>& body) {
    return run_in_child_for(seconds, [&] {
               body();
               return 0;
           }) == 0;
}
