/*
 * Reads character-grid pictures and draws their frames on a canvas. The loader feeds each source
 * line to a reader whose current section decides how the line is understood, and finish() then
 * closes the last frame and hands over the result. Legend colours stay words until a frame is
 * drawn, so one loaded picture can be drawn with different palettes.
 */
#include "pixel_art.h"

#include "source_error.h"
#include "tokenizer.h"

namespace assetc {

namespace {

// Reads a .pix file line by line: the `legend` section, then `grid` and its `frame`s.
class PixelArtReader {
public:
    explicit PixelArtReader(const std::string& path) { art_.path = path; }

    void read_line(const SourceLine& line) {
        // Section words are tried first, so a lone unquoted `legend`, `grid` or `frame` is not
        // taken for a grid row.
        if (read_section_line(line))
            return;
        if (section_ == Section::legend)
            read_legend_line(line);
        else if (section_ == Section::grid)
            read_grid_row(line);
        else
            throw SourceError(art_.path, line.number, "expected 'legend' or 'grid'");
    }

    PixelArt finish() {
        if (section_ != Section::grid)
            throw SourceError(art_.path, 1, "no 'grid' section");
        // No further `frame` line follows the last frame, so it is closed here.
        finish_frame(frame_line_);
        // Moves the picture out, so finish() is to be called once, after the last line.
        return std::move(art_);
    }

private:
    enum class Section { none, legend, grid };

    // A `legend`, `grid` or `frame` line; false for any other.
    bool read_section_line(const SourceLine& line) {
        const std::string& first = line.words[0].text;
        // A section word stands alone and unquoted; with more words the line is left to the
        // current section.
        if (line.words.size() != 1 || line.words[0].quoted)
            return false;
        if (first == "legend") {
            section_ = Section::legend;
            return true;
        }
        if (first != "grid" && first != "frame")
            return false;
        if (first == "frame" && section_ != Section::grid)
            throw SourceError(art_.path, line.number, "'frame' before 'grid'");
        // Must come before frame_line_ changes below, because the height error in finish_frame
        // names the line where the ended frame began.
        if (first == "frame")
            finish_frame(line.number);
        if (first == "grid" && section_ == Section::grid)
            throw SourceError(art_.path, line.number, "second 'grid'; use 'frame'");
        section_ = Section::grid;
        frame_line_ = line.number;
        return true;
    }

    void read_legend_line(const SourceLine& line) {
        const std::string& first = line.words[0].text;
        if (line.words.size() != 2 || first.size() != 1 || line.words[0].quoted) {
            throw SourceError(art_.path, line.number,
                              "a legend line is a single character and a colour");
        }
        char c = first[0];
        if (art_.legend.count(c))
            throw SourceError(art_.path, line.number,
                              std::string("'") + c + "' is in the legend twice");
        // The line number is kept because the colour is parsed later, in pixel_art_frame, and an
        // error there should point at this line.
        art_.legend[c] = PixelArt::LegendEntry{line.words[1].text, line.number};
    }

    void read_grid_row(const SourceLine& line) {
        if (line.words.size() != 1 || line.words[0].quoted)
            throw SourceError(art_.path, line.number,
                              "a grid row is one word of legend characters");
        const std::string& row = line.words[0].text;
        // Checking each character here means that drawing finds a colour for every one.
        for (char c : row) {
            if (!art_.legend.count(c))
                throw SourceError(art_.path, line.number,
                                  std::string("'") + c + "' is not in the legend");
        }
        // The first row of the first frame sets the width freely. The first row of a later frame
        // must match the picture's width, and further rows must match the first row of their
        // frame.
        size_t expected = rows_.empty() ? (art_.frames.empty() ? row.size() : size_t(art_.width))
                                        : rows_[0].size();
        if (row.size() != expected) {
            throw SourceError(art_.path, line.number,
                              "row has " + std::to_string(row.size()) + " characters, expected " +
                                  std::to_string(expected));
        }
        rows_.push_back(row);
    }

    // Ends the frame whose rows were read; the first frame sets the size of every frame.
    void finish_frame(int line) {
        // Also catches two section lines with no rows between them.
        if (rows_.empty())
            throw SourceError(art_.path, line, "empty frame");
        if (art_.frames.empty()) {
            art_.width = static_cast<int>(rows_[0].size());
            art_.height = static_cast<int>(rows_.size());
        } else if (static_cast<int>(rows_.size()) != art_.height) {
            throw SourceError(art_.path, frame_line_,
                              "every frame must have " + std::to_string(art_.height) + " rows");
        }
        art_.frames.push_back(rows_);
        // An empty rows_ is how read_grid_row recognises the start of the next frame.
        rows_.clear();
    }

    PixelArt art_;
    Section section_ = Section::none;
    std::vector<std::string> rows_;  // of the frame being read
    int frame_line_ = 0;             // the line of its `grid` or `frame`
};

}  // namespace

PixelArt load_pixel_art(const std::string& path) {
    PixelArtReader reader(path);
    for (const SourceLine& line : read_source_lines(path))
        reader.read_line(line);
    return reader.finish();
}

Canvas pixel_art_frame(const PixelArt& art, int frame, const Palette* palette) {
    std::map<char, Rgba> colours;
    // The whole legend is resolved, so a bad colour is reported even if this frame does not use
    // its character.
    for (const auto& [c, entry] : art.legend) {
        try {
            colours[c] = parse_colour(entry.colour, palette);
        } catch (const ValueError& e) {
            throw SourceError(art.path, entry.line, e.what());
        }
    }
    Canvas canvas(art.width, art.height);
    // `frame` is not checked here: it must be from 0 to one less than the number of frames.
    const auto& rows = art.frames[frame];
    // set() stores each colour with its alpha as given, so translucent and `none` entries reach
    // the canvas unblended.
    for (int y = 0; y < art.height; ++y)
        for (int x = 0; x < art.width; ++x)
            canvas.set(x, y, colours[rows[y][x]]);
    return canvas;
}

}  // namespace assetc
