#include "platform/rw_byte_source.h"

ByteSource rw_byte_source(SDL_RWops* stream, uint64_t size) {
    return ByteSource(size, [stream](uint64_t offset, uint8_t* into, size_t count) {
        // Every file the gate reads is within kLoadableFileMaxSize, far within an int.
        const int at = static_cast<int>(offset);
        const int wanted = static_cast<int>(count);
        return SDL_RWseek(stream, at, RW_SEEK_SET) == at &&
               SDL_RWread(stream, into, 1, wanted) == wanted;
    });
}
