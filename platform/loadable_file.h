// The check on every path a game hands to one of SDL's loaders (SDL_LoadBMP_RW over
// SDL_RWFromFile, IMG_Load, Mix_LoadWAV_RW, Mix_LoadMUS, TTF_OpenFont), which open and read
// whatever stands there: a FIFO without a writer holds their open for ever, with SIGINT and
// SIGTERM unanswered, and a huge file holds them for minutes.
#pragma once

#include <SDL.h>

#include <cstdint>

// The largest data file a loader is given: some six times the largest of the games' files
// (corvanta's music sample, 5.4 MiB) and half the handheld's 64 MB, so no real file comes near
// it, and a file above it could not be held in the handheld's memory anyway.
constexpr uint64_t kLoadableFileMaxSize = 32 * 1024 * 1024;

// Whether `path` may go to a loader. It is looked at with stat, never opened. False for anything
// that is not a regular file (a FIFO, a folder, a device) and for a file larger than
// kLoadableFileMaxSize; SDL's error then says why ("not a regular file", "not a regular file: Is
// a directory", "too large for a data file (more than 32 MiB)"), so the load's own failure path
// names the file and the cause in its one line, as for a file that does not load. True
// otherwise, for a path where nothing stands too: the loader's own failure names it, as before.
bool loadable_file(const char* path);

// The file at `path` opened for a loader's _RW form (read, binary), or null when it may not go to
// a loader (loadable_file; SDL's error says why) or does not open (SDL's error as SDL_RWFromFile
// sets it).
SDL_RWops* open_loadable_file(const char* path);
