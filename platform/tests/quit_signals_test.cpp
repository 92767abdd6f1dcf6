#include "platform/quit_signals.h"

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/child.h"

namespace {

// Each case runs in a child: the handler and the signal it records last as long as the process.

constexpr char kFarewell[] = "so long\n";

TEST(QuitSignals, NoneReceivedBeforeASignal) {
    EXPECT_EQ(0, run_in_child([] {
                  quit_signals_install();
                  return quit_signal_received();
              }));
}

TEST(QuitSignals, ASignalIsRecordedAndTheProgramGoesOn) {
    for (int number : {SIGINT, SIGTERM}) {
        EXPECT_EQ(0, run_in_child([number] {
                      quit_signals_install();
                      std::raise(number);
                      return quit_signal_received() == number ? 0 : 1;
                  }))
            << "signal " << number;
    }
}

// A first signal and a second one, of the same kind or of the other.
struct SignalPair {
    int first;
    int second;
};

constexpr SignalPair kSignalPairs[] = {
    {SIGINT, SIGINT},
    {SIGTERM, SIGTERM},
    {SIGTERM, SIGINT},
    {SIGINT, SIGTERM},
};

std::string pair_name(const SignalPair& pair) {
    return "signal " + std::to_string(pair.first) + " then " + std::to_string(pair.second);
}

TEST(QuitSignals, ASecondSignalOfEitherKindEndsTheProgramAtOnce) {
    for (const SignalPair& pair : kSignalPairs) {
        EXPECT_EQ(128 + pair.second, run_in_child([pair] {
                      quit_signals_install();
                      std::raise(pair.first);
                      std::raise(pair.second);
                      return 0;
                  }))
            << pair_name(pair);
    }
}

TEST(QuitSignals, SdlStartedAfterwardsLeavesThemToTheGameWithoutAQuitEvent) {
    for (int number : {SIGINT, SIGTERM}) {
        EXPECT_EQ(
            0, run_in_child([number] {
                quit_signals_install();
                if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_SetVideoMode(32, 32, 16, 0) == nullptr)
                    return 2;
                std::raise(number);
                SDL_Event event;
                int quit_events = 0;
                while (SDL_PollEvent(&event))
                    quit_events += (event.type == SDL_QUIT);
                SDL_Quit();
                return quit_signal_received() == number && quit_events == 0 ? 0 : 1;
            }))
            << "signal " << number;
    }
}

// The lines come from the handler: they are out before the program asks for the signal, and not
// at all for a game that has none.
TEST(QuitSignalsDeathTest, TheLinesAreOutBeforeTheProgramAsks) {
    for (int number : {SIGINT, SIGTERM}) {
        EXPECT_EXIT(
            {
                quit_signals_install(kFarewell);
                std::raise(number);
                std::fputs("went on\n", stderr);
                std::exit(quit_signal_received() == number ? 0 : 1);
            },
            testing::ExitedWithCode(0),
            "^caught signal " + std::to_string(number) + "\nso long\nwent on\n$");
    }
    EXPECT_EXIT(
        {
            quit_signals_install();
            std::raise(SIGTERM);
            std::exit(quit_signal_received() == SIGTERM ? 0 : 1);
        },
        testing::ExitedWithCode(0), "^$");
}

// FIX(second-quit-signal-ends-at-once): a second signal of either kind ends the program as the
// default action does, and the first one's lines, the first one's alone, are out before it.
TEST(QuitSignalsDeathTest, ASecondSignalEndsTheProgramAfterTheLines) {
    for (const SignalPair& pair : kSignalPairs) {
        EXPECT_EXIT(
            {
                quit_signals_install(kFarewell);
                std::raise(pair.first);
                std::raise(pair.second);
                std::exit(0);
            },
            testing::KilledBySignal(pair.second),
            "^caught signal " + std::to_string(pair.first) + "\nso long\n$")
            << pair_name(pair);
    }
}

// A thread's signal mask as /proc shows it: set while the thread runs the handler, which holds
// both signals back.
bool blocks_sigterm(pid_t thread) {
    std::ifstream status("/proc/self/task/" + std::to_string(thread) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("SigBlk:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
    }
    return false;
}

pid_t this_thread() {
    return static_cast<pid_t>(::syscall(SYS_gettid));
}

// Waits (up to 10 s, for a handler that never comes) until `thread` runs the handler; else the
// child ends with `status`.
void wait_in_handler(pid_t thread, int status) {
    for (int i = 0; !blocks_sigterm(thread); ++i) {
        if (i == 10000)
            ::_exit(status);
        const timespec millisecond{0, 1000000};
        ::nanosleep(&millisecond, nullptr);
    }
}

struct PairChild {
    int ready_fd;  // one byte once both threads run the handler
    pthread_t other;
    std::atomic<pid_t> other_thread{0};
    pid_t main_thread;
    int second;  // the signal the other thread takes
};

PairChild pair_child;

// A child that would never end (the second signal taken for a first) ends by SIGALRM instead.
constexpr unsigned kPairChildSeconds = 30;

// Another thread than the first signal's can take the second one while the first one's lines wait
// for room on standard error: it must not end the program before they are out, and it must end it
// then, whatever its kind.
void check_second_signal_on_another_thread(int second) {
    int err[2];
    int ready[2];
    ASSERT_EQ(0, ::pipe(err));
    ASSERT_EQ(0, ::pipe(ready));
    // Standard error full: the handler's write has to wait until the test reads.
    ASSERT_EQ(0, ::fcntl(err[1], F_SETFL, O_NONBLOCK));
    size_t filler = 0;
    const char byte = '.';
    while (::write(err[1], &byte, 1) == 1)
        ++filler;
    ASSERT_EQ(0, ::fcntl(err[1], F_SETFL, 0));

    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        end_by_alarm_after(kPairChildSeconds);
        ::dup2(err[1], STDERR_FILENO);
        ::close(err[0]);
        ::close(ready[0]);
        pair_child.ready_fd = ready[1];
        pair_child.main_thread = this_thread();
        pair_child.second = second;
        quit_signals_install(kFarewell);
        // The other thread takes the signals as the main thread does.
        pthread_create(
            &pair_child.other, nullptr,
            [](void*) -> void* {
                pair_child.other_thread = this_thread();
                for (;;)
                    ::pause();
            },
            nullptr);
        // The watcher holds both back, so only the two threads above can take them.
        sigset_t both;
        sigemptyset(&both);
        sigaddset(&both, SIGINT);
        sigaddset(&both, SIGTERM);
        sigset_t before;
        pthread_sigmask(SIG_BLOCK, &both, &before);
        pthread_t watcher;
        pthread_create(
            &watcher, nullptr,
            [](void*) -> void* {
                wait_in_handler(pair_child.main_thread, 2);
                while (pair_child.other_thread == 0) {
                }
                pthread_kill(pair_child.other, pair_child.second);
                wait_in_handler(pair_child.other_thread, 3);
                (void)!::write(pair_child.ready_fd, "r", 1);
                return nullptr;
            },
            nullptr);
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        std::raise(SIGTERM);  // the first signal: its lines wait for room
        for (;;)
            ::pause();  // the second one ends the program
    }
    ::close(err[1]);
    ::close(ready[1]);
    char answer = 0;
    const bool both_in_handler = ::read(ready[0], &answer, 1) == 1;
    ::close(ready[0]);
    std::string written;
    char buffer[4096];
    for (ssize_t n; (n = ::read(err[0], buffer, sizeof buffer)) > 0;)
        written.append(buffer, static_cast<size_t>(n));
    ::close(err[0]);
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    EXPECT_TRUE(both_in_handler);
    ASSERT_GE(written.size(), filler);
    EXPECT_EQ("caught signal 15\nso long\n", written.substr(filler));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == second) << status;
}

TEST(QuitSignals, ASecondSignalOnAnotherThreadWaitsForTheFirstOnesLines) {
    for (int second : {SIGTERM, SIGINT}) {
        SCOPED_TRACE("second signal " + std::to_string(second));
        check_second_signal_on_another_thread(second);
    }
}

}  // namespace
