#include "pixel_art.h"

#include "source_error.h"
#include "tokenizer.h"

namespace assetc {

PixelArt load_pixel_art(const std::string& path) {
    PixelArt art;
    art.path = path;
    enum class Section { None, Legend, Grid } section = Section::None;
    std::vector<std::string> rows;
    int frame_line = 0;
    auto finish_frame = [&](int line) {
        if (rows.empty())
            throw SourceError(path, line, "empty frame");
        if (art.frames.empty()) {
            art.width = static_cast<int>(rows[0].size());
            art.height = static_cast<int>(rows.size());
        } else if (static_cast<int>(rows.size()) != art.height) {
            throw SourceError(path, frame_line,
                              "every frame must have " + std::to_string(art.height) + " rows");
        }
        art.frames.push_back(rows);
        rows.clear();
    };
    for (const SourceLine& line : read_source_lines(path)) {
        const std::string& first = line.words[0].text;
        if (line.words.size() == 1 && !line.words[0].quoted && first == "legend") {
            section = Section::Legend;
            continue;
        }
        if (line.words.size() == 1 && !line.words[0].quoted &&
            (first == "grid" || first == "frame")) {
            if (first == "frame" && section != Section::Grid)
                throw SourceError(path, line.number, "'frame' before 'grid'");
            if (first == "frame")
                finish_frame(line.number);
            if (first == "grid" && section == Section::Grid)
                throw SourceError(path, line.number, "second 'grid'; use 'frame'");
            section = Section::Grid;
            frame_line = line.number;
            continue;
        }
        if (section == Section::Legend) {
            if (line.words.size() != 2 || first.size() != 1 || line.words[0].quoted) {
                throw SourceError(path, line.number,
                                  "a legend line is a single character and a colour");
            }
            char c = first[0];
            if (art.legend.count(c))
                throw SourceError(path, line.number,
                                  std::string("'") + c + "' is in the legend twice");
            art.legend[c] = PixelArt::LegendEntry{line.words[1].text, line.number};
        } else if (section == Section::Grid) {
            if (line.words.size() != 1 || line.words[0].quoted) {
                throw SourceError(path, line.number, "a grid row is one word of legend characters");
            }
            const std::string& row = first;
            for (char c : row) {
                if (!art.legend.count(c))
                    throw SourceError(path, line.number,
                                      std::string("'") + c + "' is not in the legend");
            }
            size_t expected = rows.empty() ? (art.frames.empty() ? row.size() : size_t(art.width))
                                           : rows[0].size();
            if (row.size() != expected) {
                throw SourceError(path, line.number,
                                  "row has " + std::to_string(row.size()) +
                                      " characters, expected " + std::to_string(expected));
            }
            rows.push_back(row);
        } else {
            throw SourceError(path, line.number, "expected 'legend' or 'grid'");
        }
    }
    if (section != Section::Grid)
        throw SourceError(path, 1, "no 'grid' section");
    finish_frame(frame_line);
    return art;
}

Canvas pixel_art_frame(const PixelArt& art, int frame, const Palette* palette) {
    std::map<char, Rgba> colours;
    for (const auto& [c, entry] : art.legend) {
        try {
            colours[c] = parse_colour(entry.colour, palette);
        } catch (const ValueError& e) {
            throw SourceError(art.path, entry.line, e.what());
        }
    }
    Canvas canvas(art.width, art.height);
    const auto& rows = art.frames[frame];
    for (int y = 0; y < art.height; ++y)
        for (int x = 0; x < art.width; ++x)
            canvas.set(x, y, colours[rows[y][x]]);
    return canvas;
}

}  // namespace assetc
