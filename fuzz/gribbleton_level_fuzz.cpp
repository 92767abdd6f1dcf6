// gribbleton's level file "bmp/mine.elf" as level_load reads it, once and over another level. The
// input holds one or two level files, split at the first form feed: the first is read on a fresh
// level, the second over it. Whatever they hold, the level keeps its rules: declared counts within
// kLevelCountLimit however few lines the file has, no more nine objects than the file's lines,
// no more frames than kLevelFrameLimit, every object with its spare record and its frames there
// to be read, no more
// pickups than objects, a map with an area, a message exactly when no level was loaded, a level
// that loads within kLevelFrameWorkLimit, and one summary line at most. A level read over another
// is the level that file gives on a fresh start.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_support.h"
#include "level_map.h"
#include "level_work.h"

namespace {

long lines_of(const std::string& text) {
    const size_t end = std::min(text.find('\0'), text.size());  // the text ends at a NUL
    return 1 + std::count(text.begin(), text.begin() + static_cast<long>(end), '\n');
}

void image_objects(std::vector<int32_t>& image, const LevelObject* objects, int32_t count) {
    image.push_back(count);
    for (int32_t k = 0; k < count; ++k) {
        const LevelObject& o = objects[k];
        for (int16_t v : {o.x, o.y, o.z, o.sentinel, o.t, o.r, o.frame, o.tick, o.time, o.w, o.h,
                          o.o, o.frame_count, o.speed, o.delay, o.sound, o.palette})
            image.push_back(v);
        if (o.frames == nullptr)
            continue;
        for (int f = 0; f < std::max<int>(o.frame_count, 1); ++f)
            for (int16_t v : {o.frames[f].x, o.frames[f].y, o.frames[f].w, o.frames[f].h})
                image.push_back(v);
    }
}

// The whole level as plain numbers.
std::vector<int32_t> level_image() {
    std::vector<int32_t> image{map_width, map_height, platform_count, pickup_count};
    image_objects(image, decor_objects, decor_count);
    image_objects(image, nine_objects, nine_count);
    for (int32_t k = 0; k < platform_count; ++k)
        image.insert(image.end(), {platforms[k].x, platforms[k].y, platforms[k].w});
    for (int32_t k = 0; k < pickup_count; ++k)
        image.insert(image.end(), {pickup_rects[k].x, pickup_rects[k].y, pickup_rects[k].w,
                                   pickup_rects[k].h, pickup_kinds[k]});
    return image;
}

// The frames the objects of a list hold (every object with frames has at least one).
long frames_of(const LevelObject* objects, int32_t count) {
    long frames = 0;
    for (int32_t k = 0; k < count; ++k) {
        if (objects[k].frames != nullptr)
            frames += std::max<int>(objects[k].frame_count, 1);
    }
    return frames;
}

void check_objects(const LevelObject* objects, int32_t count) {
    FUZZ_CHECK(count >= 0);
    FUZZ_CHECK(objects != nullptr);
    FUZZ_CHECK(objects[count].frames == nullptr);  // the spare record is there, and empty
    for (int32_t k = 0; k < count; ++k) {
        const LevelObject& o = objects[k];
        for (int f = 0; f < o.frame_count; ++f)
            FUZZ_CHECK(sprite_frame_rect(&o, f) != nullptr || o.frames == nullptr);
    }
}

void check_level(const LevelFileResult& result, const std::string& text, const char* path) {
    FUZZ_CHECK(result.read == TextReadResult::ok);
    const long lines = lines_of(text);
    FUZZ_CHECK(map_width > 0 && map_height > 0);
    FUZZ_CHECK(platform_count >= 0);
    // A text without a usable "#" line keeps the platforms of the level before it, which kept the
    // limit too; the nine objects are the text's own "e" lines.
    FUZZ_CHECK(platform_count <= kLevelCountLimit && decor_count <= kLevelCountLimit);
    FUZZ_CHECK(nine_count <= lines);
    FUZZ_CHECK(platforms != nullptr || platform_count == 0);
    check_objects(decor_objects, decor_count);
    check_objects(nine_objects, nine_count);
    FUZZ_CHECK(frames_of(decor_objects, decor_count) + frames_of(nine_objects, nine_count) <=
               kLevelFrameLimit);
    FUZZ_CHECK(pickup_count >= 0 && pickup_count <= decor_count + nine_count);
    FUZZ_CHECK(pickup_rects != nullptr && pickup_kinds != nullptr);
    for (int32_t k = 0; k < pickup_count; ++k)
        FUZZ_CHECK(pickup_kinds[k] > 0);
    FUZZ_CHECK(result.message(path).empty() == result.loaded());
    FUZZ_CHECK(!result.loaded() || level_frame_work() <= kLevelFrameWorkLimit);
    FUZZ_CHECK(result.message(path).find('\n') == std::string::npos);
    FUZZ_CHECK(result.ignored.find('\n') == std::string::npos);
    FUZZ_CHECK(result.ignored.empty() || result.ignored.rfind(std::string(path) + ": ", 0) == 0);
    // Frogs ask the platforms where they stand, on and beside every platform.
    for (int32_t k = 0; k < std::min<int32_t>(platform_count, 64); ++k)
        for (int32_t dx : {-1, 0, 1})
            static_cast<void>(ground_at(platforms[k].x + dx, platforms[k].y));
}

LevelFileResult load_text(const char* path, const std::string& text) {
    fuzz_write_file(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    return level_load(path);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_enter_work_folder("gribbleton_level");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = fuzz_text(data, size);
    const size_t split = input.find('\f');
    const std::string first = input.substr(0, split);
    const std::string second = split == std::string::npos ? "" : input.substr(split + 1);
    // A text over the size cap is refused before anything is read from it, and is no level.
    for (const std::string* text : {&first, &second}) {
        if (text->size() <= kKeyLineTextMaxSize)
            continue;
        level_reset();
        const LevelFileResult refused = load_text("big.elf", *text);
        FUZZ_CHECK(refused.read == TextReadResult::too_large && !refused.loaded());
        level_free();
        return 0;
    }

    level_reset();
    const LevelFileResult once = load_text("first.elf", first);
    check_level(once, first, "first.elf");
    if (split == std::string::npos) {
        level_free();
        return 0;
    }

    const LevelFileResult over = load_text("second.elf", second);
    check_level(over, second, "second.elf");
    const std::vector<int32_t> read_over = level_image();

    level_reset();
    const LevelFileResult fresh = load_text("second.elf", second);
    FUZZ_CHECK(fresh.loaded() == over.loaded());
    // A text without a usable "#" line works on the level before it (its platforms), and the game
    // ends on it; a level that loads owes nothing to the one before.
    if (fresh.loaded()) {
        FUZZ_CHECK(fresh.ignored == over.ignored);
        FUZZ_CHECK(level_image() == read_over);
    }
    level_free();
    return 0;
}
