/*
 * Ends the program on bad data, closing sound while SDL still runs.
 */
#include "data_failure.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "framework/sound_table.h"

void end_for_bad_data(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    sound_close();
    SDL_Quit();
    std::exit(1);
}
