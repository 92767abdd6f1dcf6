// The bytes of a file open in an SDL stream, for the header readers (byte_source.h): read at an
// offset with a seek and a read, the stream left wherever the last read left it.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/byte_source.h"

// The first `size` bytes of `stream`, which outlives the source.
ByteSource rw_byte_source(SDL_RWops* stream, uint64_t size);
