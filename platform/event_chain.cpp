#include "platform/event_chain.h"

#include <algorithm>
#include <vector>

namespace {

// The chain lives as long as SDL's event filter it stands for.
struct EventChain {
    std::vector<EventChainLink> links;
    SDL_EventFilter outer = nullptr;  // the game's own filter, if it had one
};

EventChain chain;

using LinkPosition = std::vector<EventChainLink>::const_iterator;

bool passes_links(LinkPosition first, const SDL_Event* event) {
    for (LinkPosition link = first; link != chain.links.cend(); ++link) {
        if ((*link)(event) == 0)
            return false;
    }
    return true;
}

bool passes_from(LinkPosition first, const SDL_Event* event) {
    return passes_links(first, event) && (chain.outer == nullptr || chain.outer(event) != 0);
}

int chain_filter(const SDL_Event* event) {
    return passes_from(chain.links.cbegin(), event) ? 1 : 0;
}

std::vector<SDL_Event> take_queued_events() {
    std::vector<SDL_Event> events;
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_ALLEVENTS) > 0)
        events.push_back(event);
    return events;
}

}  // namespace

void event_chain_join(EventChainLink link) {
    const bool member =
        std::find(chain.links.begin(), chain.links.end(), link) != chain.links.end();
    // After SDL_Quit and SDL_Init SDL starts without a filter: the chain takes it again.
    const bool installed = SDL_GetEventFilter() == chain_filter;
    if (member && installed)
        return;
    // FIX(filter-keeps-queued-events): guards against keys pressed while a game starts reaching
    // it as plain keys (SDL 2's library keeps queued events past SDL_SetEventFilter unfiltered).
    std::vector<SDL_Event> queued = take_queued_events();
    if (!member)
        chain.links.push_back(link);
    if (!installed) {
        chain.outer = SDL_GetEventFilter();
        SDL_SetEventFilter(chain_filter);
    }
    // The queued events passed the game's filter when they came, and the links before the new
    // one when the chain was SDL's filter already.
    LinkPosition first = installed ? chain.links.cend() - 1 : chain.links.cbegin();
    for (SDL_Event& event : queued) {
        if (passes_links(first, &event))
            SDL_PushEvent(&event);
    }
}

void event_chain_leave(EventChainLink link) {
    auto found = std::find(chain.links.begin(), chain.links.end(), link);
    if (found == chain.links.end())
        return;
    chain.links.erase(found);
    if (!chain.links.empty())
        return;
    if (SDL_GetEventFilter() == chain_filter) {
        // The queued events have passed the chain; they stay queued on both libraries.
        std::vector<SDL_Event> queued = take_queued_events();
        SDL_SetEventFilter(chain.outer);
        for (SDL_Event& event : queued)
            SDL_PushEvent(&event);
    }
    chain.outer = nullptr;
}

bool event_chain_passes_after(EventChainLink link, const SDL_Event* event) {
    LinkPosition found = std::find(chain.links.cbegin(), chain.links.cend(), link);
    return passes_from(found == chain.links.cend() ? found : found + 1, event);
}
