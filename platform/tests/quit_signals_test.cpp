#include "platform/quit_signals.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>

#include "tests/support/child.h"

namespace {

// Each case runs in a child: the handler and the signal it records last as long as the process.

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

TEST(QuitSignals, TheFirstSignalIsKept) {
    EXPECT_EQ(0, run_in_child([] {
                  quit_signals_install();
                  std::raise(SIGTERM);
                  std::raise(SIGINT);
                  return quit_signal_received() == SIGTERM ? 0 : 1;
              }));
}

TEST(QuitSignals, ASecondSignalOfTheSameKindEndsTheProgramAtOnce) {
    EXPECT_EQ(128 + SIGTERM, run_in_child([] {
                  quit_signals_install();
                  std::raise(SIGTERM);
                  std::raise(SIGTERM);
                  return 0;
              }));
}

TEST(QuitSignals, SdlStartedAfterwardsLeavesThemToTheGameWithoutAQuitEvent) {
    EXPECT_EQ(0, run_in_child([] {
                  quit_signals_install();
                  if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_SetVideoMode(32, 32, 16, 0) == nullptr)
                      return 2;
                  std::raise(SIGINT);
                  std::raise(SIGTERM);
                  SDL_Event event;
                  int quit_events = 0;
                  while (SDL_PollEvent(&event))
                      quit_events += (event.type == SDL_QUIT);
                  SDL_Quit();
                  return quit_signal_received() == SIGINT && quit_events == 0 ? 0 : 1;
              }));
}

}  // namespace
