// corvanta's five world files as start-up reads them, in order: "bmp/ocean.elf", "bmp/sprite.elf",
// "bmp/fish.elf", "bmp/predator.elf" and "bmp/islands.elf". The input holds the five texts split
// at form feeds (a missing part is an empty file). Each reader either fills its table, keeping the
// reader's rules (a count from 0 to 32767 however few lines the file has, n + 1 records, every
// sprite definition with its frames, a definition's frames within the file's lines, islands that
// name a definition, no predator heading 5, a world whose recount period is not 0, a frame's work
// on the records within kWorldFrameWorkLimit), with at most one line naming its file; or it fails
// with one line naming its file (a count that cannot be allocated with the allocation message and
// status 1), and start-up would end there. Read again with the same random numbers, the files give
// the same world.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "frame_work.h"
#include "fuzz_check.h"
#include "fuzz_support.h"
#include "world.h"
#include "world_files.h"

namespace {

StderrCapture* capture = nullptr;

struct Reader {
    const char* path;
    WorldFileResult (*read)();
};
constexpr Reader kReaders[] = {{"bmp/ocean.elf", read_currents},
                               {"bmp/sprite.elf", read_sprites},
                               {"bmp/fish.elf", read_fish},
                               {"bmp/predator.elf", read_predators},
                               {"bmp/islands.elf", read_islands}};

long lines_of(const std::string& text) {
    const size_t end = std::min(text.find('\0'), text.size());  // the text ends at a NUL
    return 1 + std::count(text.begin(), text.begin() + static_cast<long>(end), '\n');
}

template <typename Record>
void image_records(std::vector<int32_t>& image, const Record* table, int16_t count) {
    image.push_back(count);
    if (table == nullptr)
        return;
    const auto* words = reinterpret_cast<const int16_t*>(table);
    // Records hold only 16-bit fields but for the sprite definitions' pointers (imaged apart).
    for (size_t k = 0; k < (static_cast<size_t>(count) + 1) * sizeof(Record) / 2; ++k)
        image.push_back(words[k]);
}

std::vector<int32_t> world_image() {
    std::vector<int32_t> image{world_width, world_height, reset_period, scroll_step};
    image_records(image, current_table, current_count);
    image_records(image, fish_table, fish_count);
    image_records(image, predator_table, predator_count);
    image_records(image, island_table, island_count);
    image.push_back(sprite_def_count);
    if (sprite_defs != nullptr) {
        for (int k = 0; k <= sprite_def_count; ++k) {
            const SpriteDef& d = sprite_defs[k];
            image.insert(image.end(), {d.ticks_per_frame, d.extra1, d.frame_count, d.extra2,
                                       d.box_x, d.box_y, d.box_w, d.box_h, d.frames_given});
            for (int f = 0; d.frame_rects != nullptr && f <= d.frame_count; ++f)
                image.insert(image.end(), {d.frame_rects[f].x, d.frame_rects[f].y,
                                           d.frame_rects[f].w, d.frame_rects[f].h});
        }
    }
    return image;
}

void check_table(int file, long lines) {
    FUZZ_CHECK(world_frame_work(world_counts()) <= kWorldFrameWorkLimit);
    switch (file) {
    case 0:
        FUZZ_CHECK(current_table != nullptr);
        FUZZ_CHECK(current_count >= 0);
        FUZZ_CHECK(reset_period != 0);
        static_cast<void>(current_table[current_count].drift);
        break;
    case 1:
        FUZZ_CHECK(sprite_defs != nullptr);
        FUZZ_CHECK(sprite_def_count >= kFixedSpriteDefs);
        for (int k = 0; k < sprite_def_count; ++k) {
            const SpriteDef& d = sprite_defs[k];
            FUZZ_CHECK(d.frame_rects != nullptr);
            FUZZ_CHECK(d.frame_count >= 1 && d.frame_count <= lines);
            FUZZ_CHECK(d.frames_given >= 1 && d.frames_given <= d.frame_count + 1);
            static_cast<void>(d.frame_rects[d.frame_count].w);  // frame_count + 1 rectangles
        }
        break;
    case 2:
        FUZZ_CHECK(fish_table != nullptr);
        FUZZ_CHECK(fish_count >= 0);
        FUZZ_CHECK(fish_table[0].state == kAlive);
        static_cast<void>(fish_table[fish_count].x);
        break;
    case 3:
        FUZZ_CHECK(predator_table != nullptr);
        FUZZ_CHECK(predator_count >= 0);
        for (int k = 0; k <= predator_count; ++k)
            FUZZ_CHECK(predator_table[k].direction != 5);
        break;
    case 4:
        FUZZ_CHECK(island_table != nullptr);
        FUZZ_CHECK(island_count >= 0);
        for (int k = 0; k <= island_count; ++k)
            FUZZ_CHECK(island_table[k].sprite >= 0 && island_table[k].sprite < sprite_def_count);
        break;
    default: break;
    }
}

bool table_made(int file) {
    const void* tables[] = {current_table, sprite_defs, fish_table, predator_table, island_table};
    return tables[file] != nullptr;
}

bool one_line_naming(const std::string& text, const char* path) {
    return std::count(text.begin(), text.end(), '\n') == 1 && text.back() == '\n' &&
           text.find(path) != std::string::npos;
}

// Reads the five files as start-up does, checking each; returns how many were read.
int read_world(const std::vector<std::string>& texts) {
    for (int file = 0; file < 5; ++file) {
        WorldFileResult result;
        const std::string said = capture->said_by([&] { result = kReaders[file].read(); });
        if (!result.ok) {
            FUZZ_CHECK(said.empty());
            const bool allocating = result.message.rfind("fatal error allocating ", 0) == 0;
            // Only a count whose n + 1 records cannot be made fails to allocate, with status 1.
            FUZZ_CHECK(result.exit_status == (allocating ? 1 : 255));
            FUZZ_CHECK(!allocating || !table_made(file));
            FUZZ_CHECK(allocating || one_line_naming(result.message, kReaders[file].path));
            return file;
        }
        FUZZ_CHECK(said.empty() || (one_line_naming(said, kReaders[file].path) &&
                                    said.rfind(std::string(kReaders[file].path) + ": ", 0) == 0));
        check_table(file, lines_of(texts[file]));
    }
    return 5;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_enter_work_folder("corvanta_world");
    std::system("mkdir -p bmp");
    capture = new StderrCapture;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = fuzz_text(data, size);
    std::vector<std::string> texts;
    size_t start = 0;
    for (int file = 0; file < 5; ++file) {
        const size_t end = start <= input.size() ? input.find('\f', start) : std::string::npos;
        texts.push_back(start <= input.size() ? input.substr(start, end - start) : "");
        start = end == std::string::npos ? input.size() + 1 : end + 1;
        fuzz_write_file(kReaders[file].path, reinterpret_cast<const uint8_t*>(texts[file].data()),
                        texts[file].size());
    }

    free_world();
    std::srand(11);
    const int read = read_world(texts);
    const std::vector<int32_t> image = world_image();
    free_world();
    std::srand(11);
    FUZZ_CHECK(read_world(texts) == read);
    FUZZ_CHECK(world_image() == image);
    free_world();
    return 0;
}
