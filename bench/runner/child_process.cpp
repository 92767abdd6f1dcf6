/*
 * Forks and execs a program with its output and errors on one pipe, reads that pipe to its end,
 * then reaps the child for its status and peak memory.
 */
#include "bench/runner/child_process.h"

#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

ChildRun run_child(const std::vector<std::string>& argv, const std::string& directory) {
    ChildRun run;
    if (argv.empty())
        return run;
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return run;
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    const pid_t pid = fork();
    if (pid < 0) {
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        return run;
    }
    if (pid == 0) {
        dup2(pipe_ends[1], STDOUT_FILENO);
        dup2(pipe_ends[1], STDERR_FILENO);
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        if (chdir(directory.c_str()) != 0) {
            std::perror(directory.c_str());
            // _exit leaves stdio buffers copied from the parent unflushed, so their text is not
            // written twice.
            _exit(127);
        }
        execvp(args[0], args.data());
        std::perror(args[0]);
        _exit(127);
    }
    // While the parent held this write end, read would never report the end of the output.
    close(pipe_ends[1]);
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(pipe_ends[0], buffer, sizeof buffer);
        if (got > 0) {
            run.output.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    close(pipe_ends[0]);
    int status = 0;
    struct rusage usage {};
    // Reaped only after the draining: a child blocked on a full pipe would never exit.
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR)
            return run;
    }
    // 127 is the child's exit after a failed chdir or execvp; death by a signal gives started true
    // and exit_status -1.
    run.started = !(WIFEXITED(status) && WEXITSTATUS(status) == 127);
    run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peak_rss_kb = usage.ru_maxrss;
    return run;
}
