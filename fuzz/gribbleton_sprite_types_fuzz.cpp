// gribbleton's sprite-type file "bmp/tank.elf" as sprites_load reads it. Whatever the file holds,
// the type array keeps its rules: a count within 0 to 32767 however few lines the file has, the end
// record after the last type, every record's frames there to be read (at least one), the types
// counted as defined never more than declared, one summary line at most, and the same table from
// a second read of the same file (a read over a table of its own).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_support.h"
#include "sprite_types.h"

namespace {

// Every field of every record, and every frame, as plain numbers.
std::vector<int32_t> table_image() {
    std::vector<int32_t> image{sprite_type_count};
    if (sprite_types == nullptr)
        return image;
    for (int32_t k = 0; k <= sprite_type_count; ++k) {
        const SpriteType& t = sprite_types[k];
        for (int16_t v : {t.x, t.y, t.z, t.sentinel, t.t, t.r, t.frame, t.tick, t.time, t.w, t.h,
                          t.o, t.frame_count, t.speed, t.delay, t.sound, t.palette})
            image.push_back(v);
        const int frames = t.frame_count > 0 ? t.frame_count : 1;
        if (t.frames == nullptr)
            continue;
        for (int f = 0; f < frames; ++f)
            for (int16_t v : {t.frames[f].x, t.frames[f].y, t.frames[f].w, t.frames[f].h})
                image.push_back(v);
    }
    return image;
}

void check_table(const SpriteFileResult& result) {
    FUZZ_CHECK(sprite_type_count >= 0 && sprite_type_count <= INT16_MAX);
    FUZZ_CHECK(result.defined >= 0 && result.defined <= sprite_type_count);
    FUZZ_CHECK(result.ignored.find('\n') == std::string::npos);
    FUZZ_CHECK(result.ignored.empty() || result.ignored.rfind("bmp/tank.elf: ", 0) == 0);
    if (sprite_types == nullptr) {
        FUZZ_CHECK(sprite_type_count == 0);
        return;
    }
    FUZZ_CHECK(sprite_types[sprite_type_count].sentinel == -1);
    for (int32_t k = 0; k < sprite_type_count; ++k) {
        const SpriteType& t = sprite_types[k];
        FUZZ_CHECK(t.sentinel == 0);
        FUZZ_CHECK(t.frame == 0);
        if (k < result.defined)
            FUZZ_CHECK(t.frames != nullptr);
        // Drawing reads frames by the animation's frame number: each one there is readable.
        for (int f = 0; f < t.frame_count; ++f) {
            const FrameRect* rect = sprite_frame_rect(&t, f);
            FUZZ_CHECK(rect != nullptr || t.frames == nullptr);
        }
        FUZZ_CHECK(sprite_frame_rect(&t, t.frame_count > 0 ? t.frame_count : 1) == nullptr);
    }
    // Sprite types by number, as the game asks for them, beyond the table too.
    for (int number : {-1, 0, 27, 28, static_cast<int>(sprite_type_count),
                       static_cast<int>(sprite_type_count) + 1})
        static_cast<void>(sprite_type_of(number).w);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_enter_work_folder("gribbleton_sprite_types");
    std::system("mkdir -p bmp");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz_text(data, size);
    fuzz_write_file("bmp/tank.elf", reinterpret_cast<const uint8_t*>(text.data()), text.size());
    const SpriteFileResult first = sprites_load("bmp/tank.elf");
    // A text over the size cap is refused before anything is read from it.
    if (text.size() > kKeyLineTextMaxSize) {
        FUZZ_CHECK(first.read == TextReadResult::too_large);
        sprites_free();
        return 0;
    }
    FUZZ_CHECK(first.read == TextReadResult::ok);
    check_table(first);
    const std::vector<int32_t> image = table_image();

    const SpriteFileResult second = sprites_load("bmp/tank.elf");
    check_table(second);
    FUZZ_CHECK(second.defined == first.defined);
    FUZZ_CHECK(second.ignored == first.ignored);
    FUZZ_CHECK(table_image() == image);
    sprites_free();
    return 0;
}
