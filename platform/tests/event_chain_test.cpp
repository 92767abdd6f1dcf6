#include "platform/event_chain.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdl_events.h"

namespace {

// Which links saw which events, in order: "first f", "second f", "game f".
std::vector<std::string> seen;

void note(const char* who, const SDL_Event* event) {
    const bool is_key = event->type == SDL_KEYDOWN || event->type == SDL_KEYUP;
    seen.push_back(std::string(who) + " " +
                   (is_key ? SDL_GetKeyName(event->key.keysym.sym) : std::string("other")));
}

// Drops the key z, and queues a "y" key event of its own for each x.
int first_link(const SDL_Event* event) {
    note("first", event);
    if (event->type == SDL_KEYDOWN && event->key.keysym.sym == SDLK_x) {
        SDL_Event own = *event;
        own.key.keysym.sym = SDLK_y;
        if (event_chain_passes_after(first_link, &own))
            SDL_PushEvent(&own);
    }
    return event->type == SDL_KEYDOWN && event->key.keysym.sym == SDLK_z ? 0 : 1;
}

// Drops the key q.
int second_link(const SDL_Event* event) {
    note("second", event);
    return event->type == SDL_KEYDOWN && event->key.keysym.sym == SDLK_q ? 0 : 1;
}

// The game's own filter: drops the key y.
int game_filter(const SDL_Event* event) {
    note("game", event);
    return event->type == SDL_KEYDOWN && event->key.keysym.sym == SDLK_y ? 0 : 1;
}

class EventChain : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
        drain_queue();
        seen.clear();
    }
    void TearDown() override {
        event_chain_leave(first_link);
        event_chain_leave(second_link);
        SDL_SetEventFilter(nullptr);
        SDL_Quit();
    }
};

TEST_F(EventChain, LinksRunInTheOrderTheyJoinedThenTheGamesFilter) {
    SDL_SetEventFilter(game_filter);
    event_chain_join(first_link);
    event_chain_join(second_link);
    key(SDLK_f, true);
    key(SDLK_z, true);
    key(SDLK_q, true);
    EXPECT_EQ((std::vector<std::string>{"first f", "second f", "game f", "first z", "first q",
                                        "second q"}),
              seen);
    EXPECT_EQ(Events{"key f"}, drain_queue());
}

// An event a link queues itself goes through the links after it and the game's filter only.
TEST_F(EventChain, ALinksOwnEventsPassTheFiltersAfterIt) {
    SDL_SetEventFilter(game_filter);
    event_chain_join(first_link);
    event_chain_join(second_link);
    key(SDLK_x, true);
    EXPECT_EQ((std::vector<std::string>{"first x", "second y", "game y", "second x", "game x"}),
              seen);
    EXPECT_EQ(Events{"key x"}, drain_queue());

    SDL_SetEventFilter(nullptr);
    event_chain_leave(first_link);
    event_chain_leave(second_link);
    event_chain_join(first_link);
    key(SDLK_x, true);
    EXPECT_EQ((Events{"key y", "key x"}), drain_queue());
}

TEST_F(EventChain, JoiningTwiceKeepsOneLink) {
    event_chain_join(first_link);
    event_chain_join(first_link);
    key(SDLK_f, true);
    EXPECT_EQ(std::vector<std::string>{"first f"}, seen);
}

// The classic library's SDL_SetEventFilter drops what is queued, the compatibility library's
// keeps it unfiltered: the chain keeps it and filters it through the new link on both.
TEST_F(EventChain, QueuedEventsAreKeptAndTakenThroughTheNewLink) {
    key(SDLK_f, true);
    key(SDLK_z, true);
    key(SDLK_g, true);
    event_chain_join(first_link);
    EXPECT_EQ((std::vector<std::string>{"first f", "first z", "first g"}), seen);
    key(SDLK_q, true);
    seen.clear();
    event_chain_join(second_link);
    EXPECT_EQ((std::vector<std::string>{"second f", "second g", "second q"}), seen);
    EXPECT_EQ((Events{"key f", "key g"}), drain_queue());
}

TEST_F(EventChain, LeavingHandsSdlsFilterBackAndKeepsTheQueue) {
    SDL_SetEventFilter(game_filter);
    event_chain_join(first_link);
    event_chain_join(second_link);
    key(SDLK_f, true);
    event_chain_leave(first_link);
    seen.clear();
    key(SDLK_z, true);
    EXPECT_EQ((std::vector<std::string>{"second z", "game z"}), seen);
    event_chain_leave(second_link);
    EXPECT_EQ(game_filter, SDL_GetEventFilter());
    EXPECT_EQ((Events{"key f", "key z"}), drain_queue());
}

// SDL starts without a filter after SDL_Quit and SDL_Init; a link that joins again takes it back,
// with the links that are still in the chain.
TEST_F(EventChain, TakesSdlsFilterBackAfterARestart) {
    event_chain_join(first_link);
    event_chain_join(second_link);
    SDL_Quit();
    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
    ASSERT_EQ(nullptr, SDL_GetEventFilter());
    event_chain_join(second_link);
    key(SDLK_z, true);
    key(SDLK_q, true);
    EXPECT_EQ((std::vector<std::string>{"first z", "first q", "second q"}), seen);
    EXPECT_EQ(Events{}, drain_queue());
}

}  // namespace
