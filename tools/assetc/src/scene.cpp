/*
 * Draws scene files onto a canvas and works out the palette and key colour that belong to the
 * picture. render starts render_nested, which makes a Drawing, runs the file's lines through a
 * command table and collects the result with finish. A `scene` line re-enters render_nested with
 * the palette in force and the same stack of open paths. Line order matters: `size` must come
 * before drawing commands, and `palette` and `seed` act on the lines after them, while the key is
 * resolved at the end. quantize is a separate step that maps a finished canvas to palette indices.
 */
#include "scene.h"

#include <algorithm>
#include <unordered_map>

#include "file_util.h"
#include "random.h"
#include "source_error.h"
#include "textures.h"
#include "tokenizer.h"

namespace assetc {

namespace {

// Counts the outermost scene too: 16 scenes may be open at once and opening a 17th fails.
constexpr size_t kMaxSceneDepth = 16;
// Also the upper limit for radii, glyph cells, speckle squares and texture sizes.
constexpr int kMaxCanvasSide = 4096;

// Reads colours for one line, with the palette in force when that line began (may be null). The
// call operator takes the next word of the line; parse serves option values that were already
// taken out. A bad colour is reported at the line being read.
struct ColourReader {
    Args& args;
    const Palette* palette;
    Rgba operator()(const char* what) {
        const Token& t = args.next(what);
        return parse(t.text);
    }
    Rgba parse(const std::string& word) {
        try {
            return parse_colour(word, palette);
        } catch (const ValueError& e) {
            args.fail(e.what());
        }
    }
};

TextAlign parse_align(Args& args, const std::string& value) {
    if (value == "left")
        return TextAlign::left;
    if (value == "center" || value == "centre")
        return TextAlign::center;
    if (value == "right")
        return TextAlign::right;
    args.fail("align must be left, center or right");
}

bool parse_on_off(Args& args, const std::string& key, const std::string& value) {
    if (value == "on")
        return true;
    if (value == "off")
        return false;
    args.fail(key + " must be on or off");
}

// Touches only the fields whose option is present, so the caller's style supplies the defaults.
// The font path is resolved against the scene file that names it, not the current folder.
void read_text_options(Args& args, const Args::Options& opts, ColourReader& colour,
                       TextStyle& style) {
    auto it = opts.values.find("font");
    if (it != opts.values.end())
        style.font = resolve_relative(args.file(), it->second);
    if ((it = opts.values.find("outline")) != opts.values.end())
        style.outline = colour.parse(it->second);
    if ((it = opts.values.find("shadow")) != opts.values.end())
        style.shadow = colour.parse(it->second);
    if ((it = opts.values.find("aa")) != opts.values.end())
        style.antialias = parse_on_off(args, "aa", it->second);
}

// The position and size of a rectangle, read as X Y W H.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;
};

// Width and height are not range checked here. With a zero or negative size the loops of
// draw_noise and draw_tiled do not run at all.
Box read_box(Args& args) {
    Box box;
    box.x = args.integer("x");
    box.y = args.integer("y");
    box.w = args.integer("width");
    box.h = args.integer("height");
    return box;
}

// The colours that end a `noise` or `speckle` line: at least one.
std::vector<Rgba> read_colour_list(Args& args, ColourReader& colour) {
    // Takes words up to the end of the line, so nothing can follow the colours. The list must not
    // be empty because its size is passed to Rng::below, which needs a number above 0.
    std::vector<Rgba> colours;
    while (!args.done())
        colours.push_back(colour("colour"));
    if (colours.empty())
        args.fail("'" + args.command() + "' needs at least one colour");
    return colours;
}

// Goes row by row and uses two random numbers per pixel of the box, so 10 x 10 pixels use 200 of
// them. next_double stays below 1, so density 0 paints nothing and density 1 paints every pixel of
// the box.
void draw_noise(Canvas& canvas, Rng& rng, const Box& box, double density,
                const std::vector<Rgba>& colours) {
    for (int y = box.y; y < box.y + box.h; ++y) {
        for (int x = box.x; x < box.x + box.w; ++x) {
            // Both draws happen for every pixel so the pattern does not depend on clipping.
            bool hit = rng.next_double() < density;
            uint32_t pick = rng.below(static_cast<uint32_t>(colours.size()));
            if (hit)
                canvas.paint(x, y, colours[pick]);
        }
    }
}

void draw_speckle(Canvas& canvas, Rng& rng, const Box& box, int count, int size,
                  const std::vector<Rgba>& colours) {
    // The number of start positions that keep a square inside the box. Width 10 and size 3 give 8,
    // so dx runs from 0 to 7 and the last square covers columns 7 to 9. A square larger than the
    // box gets a span of 1, starts at the box's corner and sticks out.
    int span_x = std::max(1, box.w - size + 1), span_y = std::max(1, box.h - size + 1);
    for (int i = 0; i < count; ++i) {
        // The three draws are separate statements to fix their order as x, y, colour. As arguments
        // of one call their order would be up to the compiler, and the same seed could give
        // different pictures.
        int dx = static_cast<int>(rng.below(static_cast<uint32_t>(span_x)));
        int dy = static_cast<int>(rng.below(static_cast<uint32_t>(span_y)));
        Rgba c = colours[rng.below(static_cast<uint32_t>(colours.size()))];
        canvas.rect(box.x + dx, box.y + dy, size, size, c);
    }
}

// The cells of a pixel-art frame, each made scale x scale pixels, mirrored as asked.
Canvas scaled_cells(const Canvas& cells, int scale, bool flip_x, bool flip_y) {
    Canvas scaled(cells.width() * scale, cells.height() * scale);
    for (int sy = 0; sy < scaled.height(); ++sy) {
        for (int sx = 0; sx < scaled.width(); ++sx) {
            // Works back from the target pixel to its cell. With 4 cells across and scale 2, sx 5
            // falls in cell 2, and mirrored it reads cell 4 - 1 - 2 = 1.
            int cx = sx / scale, cy = sy / scale;
            if (flip_x)
                cx = cells.width() - 1 - cx;
            if (flip_y)
                cy = cells.height() - 1 - cy;
            scaled.set(sx, sy, cells.get(cx, cy));
        }
    }
    return scaled;
}

// The cells repeated over the box; their transparent cells leave the canvas as it is.
void draw_tiled(Canvas& canvas, const Canvas& cells, const Box& box) {
    for (int ty = 0; ty < box.h; ++ty) {
        for (int tx = 0; tx < box.w; ++tx) {
            // The remainder repeats the cells from the box's corner, not the canvas's: with cells
            // 8 wide, tx 10 reads column 2. Tiles at the right and bottom edges are cut off where
            // the box ends.
            Rgba c = cells.get(tx % cells.width(), ty % cells.height());
            if (c.a != 0)
                canvas.paint(box.x + tx, box.y + ty, c);
        }
    }
}

// The key a `key` line gives: a palette entry (@N or a name) with its colour, or an opaque
// colour and, with a palette, the lowest entry of exactly that colour. Throws ValueError.
void read_key_word(const std::string& key_word, const Palette* palette, SceneImage& image) {
    int index = palette_index_of(key_word, palette);
    // An index of 0 or more is taken to mean that there is a palette, so it is dereferenced
    // without a check.
    if (index >= 0) {
        image.key_index = index;
        image.key_colour = palette->entries[index];
        return;
    }
    image.key_colour = parse_colour(key_word, palette);
    if (image.key_colour.a != 255)
        throw ValueError("the key must be an opaque colour");
    if (!palette)
        return;
    // Stops at the first match, so the lowest entry wins when the palette holds a colour twice.
    for (int i = 0; i < 256 && image.key_index < 0; ++i)
        if (palette->entries[i].same_rgb(image.key_colour))
            image.key_index = i;
    // Noted instead of thrown, because the key colour alone is enough for pictures that store no
    // palette index.
    if (image.key_index < 0)
        image.key_problem = "key colour " + key_word + " is not in the palette";
}

// Without a `key` line the key is the palette's entry named "key"; a palette that names none
// leaves the scene without a key (`palette_line` says where that palette was chosen).
void key_from_palette(const Palette& palette, int palette_line, SceneImage& image) {
    auto named = palette.names.find("key");
    if (named != palette.names.end()) {
        image.key_index = named->second;
        image.key_colour = palette.entries[named->second];
        return;
    }
    image.key_problem =
        "the palette names no entry 'key' and the scene has no 'key' line; "
        "give the scene one (key @N, key NAME or key #rrggbb)";
    // Not a fault yet: a nested scene needs no key of its own. render raises it for the outermost
    // scene, at this line.
    image.keyless_palette_line = palette_line;
}

}  // namespace

// One character stands for itself, and two or more digits are a decimal code. So `7` is the digit
// character with code 55, `65` is the letter A, and a code below 10 needs a leading zero, as in
// `07`.
uint32_t parse_glyph_bound(const std::string& word) {
    std::vector<uint32_t> codes = decode_utf8(word);
    if (codes.size() == 1)
        return codes[0];
    if (word.size() >= 2 &&
        std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int v = parse_int(word, "character code");
        // 0x10FFFF is the highest Unicode code point. Code 0 is refused.
        if (v < 1 || v > 0x10FFFF)
            throw ValueError("character code " + word + " is out of range");
        return static_cast<uint32_t>(v);
    }
    throw ValueError("'" + word + "' is not one character or a character code");
}

// Makes a pixel fully opaque or fully key: alpha 127 becomes the key colour, while alpha 128 keeps
// its own colour without blending. quantize splits at the same value.
Rgba flatten_pixel(Rgba pixel, Rgba key) {
    if (pixel.a < 128)
        return Rgba{key.r, key.g, key.b, 255};
    return Rgba{pixel.r, pixel.g, pixel.b, 255};
}

// Returns one palette index per pixel, row by row from the top. key_index must lie in 0..255,
// since it is cut down to a byte; make_picture refuses a negative one before calling.
std::vector<uint8_t> quantize(const Canvas& canvas, const Palette& palette, int key_index) {
    std::vector<uint8_t> out(size_t(canvas.width()) * canvas.height());
    // Remembers the palette search for each colour met, as pictures tend to repeat few colours. It
    // holds only for this palette and key, so it lives no longer than the call.
    std::unordered_map<uint32_t, uint8_t> cache;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            Rgba p = canvas.get(x, y);
            uint8_t index;
            if (p.a < 128) {
                index = static_cast<uint8_t>(key_index);
            } else {
                // Alpha is left out of the cache key, so pixels of the same colour with alpha 128
                // and 255 share one index. Red 255, green 128, blue 0 packs to 0xFF8000.
                uint32_t packed = (uint32_t(p.r) << 16) | (uint32_t(p.g) << 8) | p.b;
                auto it = cache.find(packed);
                if (it == cache.end()) {
                    it = cache.emplace(packed, static_cast<uint8_t>(palette.nearest(p, key_index)))
                             .first;
                }
                index = it->second;
            }
            out[size_t(y) * canvas.width() + x] = index;
        }
    }
    return out;
}

// Loads a file the first time its path is asked for and answers from the cache afterwards. If
// loading throws, nothing is stored. The lookup goes by the path's text.
const PixelArt& SceneRenderer::pixel_art(const std::string& path) {
    auto it = pixel_art_.find(path);
    if (it == pixel_art_.end())
        it = pixel_art_.emplace(path, load_pixel_art(path)).first;
    return it->second;
}

// Works like pixel_art. set_palette copies the result, so a scene does not hold on to the cached
// palette.
const Palette& SceneRenderer::palette_file(const std::string& path) {
    auto it = palettes_.find(path);
    if (it == palettes_.end())
        it = palettes_.emplace(path, load_palette(path)).first;
    return it->second;
}

// One scene being drawn: what its lines have set so far, and a handler for each command.
class SceneRenderer::Drawing {
public:
    // Path, stack and inherited palette are referred to, not copied, so they must outlive the
    // Drawing. render_nested keeps it as a local variable, which ensures this.
    Drawing(SceneRenderer& renderer, const std::string& path, const Palette* inherited,
            std::vector<std::string>& stack)
        : renderer_(renderer), path_(path), inherited_(inherited), stack_(stack) {}

    // Runs one line; its faults name this file and line.
    void run(const SourceLine& line);
    // The drawn picture with its palette and key.
    SceneImage finish();

private:
    using Handler = void (Drawing::*)(Args&, ColourReader&);
    struct Command {
        bool draws;  // a drawing command, which needs the canvas made by `size`
        Handler handler;
    };
    static const std::map<std::string, Command>& commands();

    // The scene's own palette hides the inherited one completely; their entries are not merged.
    // Null when there is neither.
    const Palette* palette() const { return own_palette_ ? &*own_palette_ : inherited_; }
    Canvas& canvas() { return image_.canvas; }
    Canvas pixel_art_cells(Args& args, const std::string& file, const Args::Options& opts);

    void set_size(Args& args, ColourReader&);
    void set_palette(Args& args, ColourReader&);
    void set_key(Args& args, ColourReader&);
    void set_seed(Args& args, ColourReader&);
    void fill(Args& args, ColourReader& colour);
    void rect(Args& args, ColourReader& colour);
    void frame(Args& args, ColourReader& colour);
    void line(Args& args, ColourReader& colour);
    void disc(Args& args, ColourReader& colour);
    void ring(Args& args, ColourReader& colour);
    void ellipse(Args& args, ColourReader& colour);
    void poly(Args& args, ColourReader& colour);
    void vgradient(Args& args, ColourReader& colour);
    void hgradient(Args& args, ColourReader& colour);
    void shade_disc(Args& args, ColourReader& colour);
    void noise(Args& args, ColourReader& colour);
    void speckle(Args& args, ColourReader& colour);
    void texture(Args& args, ColourReader& colour);
    void text(Args& args, ColourReader& colour);
    void glyphs(Args& args, ColourReader& colour);
    void sprite(Args& args, ColourReader& colour);
    void tile(Args& args, ColourReader& colour);
    void scene(Args& args, ColourReader& colour);
    void replace(Args& args, ColourReader& colour);

    SceneRenderer& renderer_;
    const std::string& path_;
    const Palette* inherited_;
    std::vector<std::string>& stack_;  // the scenes being drawn, outermost first

    SceneImage image_;
    std::optional<Palette> own_palette_;
    // Stays 0 when the palette is inherited or absent; render relies on this to tell whether there
    // is a line to blame.
    int palette_line_ = 0;
    bool sized_ = false;
    // Starts at seed 1 for each Drawing, so a nested scene looks the same however many random
    // numbers the outer one has used.
    Rng rng_{1};
    std::string key_word_;  // empty without a `key` line
    int key_line_ = 0;
};

// Built at the first call and shared by all drawings. A new command needs an entry here as well as
// its handler; the flag decides whether run insists on an earlier `size`.
const std::map<std::string, SceneRenderer::Drawing::Command>& SceneRenderer::Drawing::commands() {
    static const std::map<std::string, Command> table = {
        {"size", {false, &Drawing::set_size}},
        {"palette", {false, &Drawing::set_palette}},
        {"key", {false, &Drawing::set_key}},
        {"seed", {false, &Drawing::set_seed}},
        {"fill", {true, &Drawing::fill}},
        {"rect", {true, &Drawing::rect}},
        {"frame", {true, &Drawing::frame}},
        {"line", {true, &Drawing::line}},
        {"disc", {true, &Drawing::disc}},
        {"ring", {true, &Drawing::ring}},
        {"ellipse", {true, &Drawing::ellipse}},
        {"poly", {true, &Drawing::poly}},
        {"vgradient", {true, &Drawing::vgradient}},
        {"hgradient", {true, &Drawing::hgradient}},
        {"shade-disc", {true, &Drawing::shade_disc}},
        {"noise", {true, &Drawing::noise}},
        {"speckle", {true, &Drawing::speckle}},
        {"texture", {true, &Drawing::texture}},
        {"text", {true, &Drawing::text}},
        {"glyphs", {true, &Drawing::glyphs}},
        {"sprite", {true, &Drawing::sprite}},
        {"tile", {true, &Drawing::tile}},
        {"scene", {true, &Drawing::scene}},
        {"replace", {true, &Drawing::replace}},
    };
    return table;
}

void SceneRenderer::Drawing::run(const SourceLine& line) {
    // Starts at word 1, past the command name.
    Args args(path_, line, 1);
    const std::string& name = line.words[0].text;
    // The palette is fetched before the handler runs, so a `palette` line changes colours only
    // from the next line on.
    ColourReader colour{args, palette()};
    // Commands run inside a try block so that value faults get this line's position.
    try {
        auto command = commands().find(name);
        if (command == commands().end())
            args.fail("unknown command '" + name + "'");
        if (command->second.draws && !sized_)
            args.fail("'" + name + "' before 'size'");
        (this->*command->second.handler)(args, colour);
        // Catches words the handler left unread. By then it has already drawn, but the fault
        // abandons the whole picture.
        args.expect_done();
    } catch (const ValueError& e) {
        args.fail(e.what());
    }
}

// Called once, after the last line. It settles the palette first, because resolving the key
// depends on it.
SceneImage SceneRenderer::Drawing::finish() {
    // There is no line to blame for a missing command, so the fault points at the first one.
    if (!sized_)
        throw SourceError(path_, 1, "no 'size' line");
    // The image gets its own copy of the palette, so it stays usable after this Drawing and any
    // outer scene are gone.
    if (own_palette_)
        image_.palette = own_palette_;
    else if (inherited_)
        image_.palette = *inherited_;
    const Palette* palette = image_.palette ? &*image_.palette : nullptr;
    if (!key_word_.empty()) {
        try {
            read_key_word(key_word_, palette, image_);
        } catch (const ValueError& e) {
            // The key is resolved long after its line was read, so the remembered line number
            // gives the fault its place.
            throw SourceError(path_, key_line_, e.what());
        }
    } else if (palette) {
        key_from_palette(*palette, palette_line_, image_);
    }
    if (!palette && image_.key_problem.empty())
        image_.key_problem = "the scene has no 'palette'";
    // Moves the picture out of the member, which would otherwise be copied with all its pixels.
    // The Drawing must not be used after this.
    return std::move(image_);
}

// ---------------------------------------------------------------- settings

void SceneRenderer::Drawing::set_size(Args& args, ColourReader&) {
    // A second canvas would silently discard what has been drawn.
    if (sized_)
        args.fail("second 'size'");
    int w = args.integer_in("width", 1, kMaxCanvasSide);
    int h = args.integer_in("height", 1, kMaxCanvasSide);
    canvas() = Canvas(w, h);
    sized_ = true;
}

void SceneRenderer::Drawing::set_palette(Args& args, ColourReader&) {
    // Looks only at the scene's own palette, so a nested scene may still replace the one it
    // inherited.
    if (own_palette_)
        args.fail("second 'palette'");
    std::string file = resolve_relative(path_, args.word("palette file"));
    own_palette_ = renderer_.palette_file(file);
    palette_line_ = args.line_number();
}

void SceneRenderer::Drawing::set_key(Args& args, ColourReader&) {
    // Only the word is stored, so `key` may stand before `palette` and is still looked up in it. A
    // later `key` line replaces an earlier one.
    key_word_ = args.word("key colour");
    key_line_ = args.line_number();
}

void SceneRenderer::Drawing::set_seed(Args& args, ColourReader&) {
    // Restarts the random sequence for the lines that follow. Negative seeds are valid and wrap:
    // -1 becomes 2^64 - 1.
    rng_.reseed(static_cast<uint64_t>(static_cast<int64_t>(args.integer("seed"))));
}

// ---------------------------------------------------------------- shapes

void SceneRenderer::Drawing::fill(Args&, ColourReader& colour) {
    canvas().fill(colour("colour"));
}

void SceneRenderer::Drawing::rect(Args& args, ColourReader& colour) {
    // The box is read in a statement of its own. C++ does not fix the order in which call
    // arguments are evaluated, so reading it inside the call could take the words out of order.
    Box box = read_box(args);
    canvas().rect(box.x, box.y, box.w, box.h, colour("colour"));
}

void SceneRenderer::Drawing::frame(Args& args, ColourReader& colour) {
    Box box = read_box(args);
    canvas().frame(box.x, box.y, box.w, box.h, colour("colour"));
}

void SceneRenderer::Drawing::line(Args& args, ColourReader& colour) {
    int x0 = args.integer("x0"), y0 = args.integer("y0"), x1 = args.integer("x1"),
        y1 = args.integer("y1");
    canvas().line(x0, y0, x1, y1, colour("colour"));
}

void SceneRenderer::Drawing::disc(Args& args, ColourReader& colour) {
    int cx = args.integer("centre x"), cy = args.integer("centre y");
    int r = args.integer_in("radius", 0, kMaxCanvasSide);
    canvas().disc(cx, cy, r, colour("colour"));
}

void SceneRenderer::Drawing::ring(Args& args, ColourReader& colour) {
    int cx = args.integer("centre x"), cy = args.integer("centre y");
    int r = args.integer_in("radius", 0, kMaxCanvasSide);
    canvas().ring(cx, cy, r, colour("colour"));
}

void SceneRenderer::Drawing::ellipse(Args& args, ColourReader& colour) {
    int cx = args.integer("centre x"), cy = args.integer("centre y");
    int rx = args.integer_in("x radius", 0, kMaxCanvasSide),
        ry = args.integer_in("y radius", 0, kMaxCanvasSide);
    canvas().ellipse(cx, cy, rx, ry, colour("colour"));
}

void SceneRenderer::Drawing::poly(Args& args, ColourReader& colour) {
    // The colour comes before the points because the coordinates take up the rest of the line.
    Rgba c = colour("colour");
    std::vector<int> xy;
    while (!args.done())
        xy.push_back(args.integer("coordinate"));
    // Three points are six numbers. An odd count, such as 7, leaves an x without its y.
    if (xy.size() < 6 || xy.size() % 2 != 0)
        args.fail("'poly' needs at least three x y points");
    canvas().polygon(xy, c);
}

// ---------------------------------------------------------------- shading and noise

void SceneRenderer::Drawing::vgradient(Args& args, ColourReader& colour) {
    Box box = read_box(args);
    Rgba a = colour("first colour"), b = colour("second colour");
    canvas().vgradient(box.x, box.y, box.w, box.h, a, b);
}

void SceneRenderer::Drawing::hgradient(Args& args, ColourReader& colour) {
    Box box = read_box(args);
    Rgba a = colour("first colour"), b = colour("second colour");
    canvas().hgradient(box.x, box.y, box.w, box.h, a, b);
}

void SceneRenderer::Drawing::shade_disc(Args& args, ColourReader& colour) {
    int cx = args.integer("centre x"), cy = args.integer("centre y");
    int r = args.integer_in("radius", 0, kMaxCanvasSide);
    Rgba light = colour("light colour"), dark = colour("dark colour");
    canvas().shade_disc(cx, cy, r, light, dark);
}

void SceneRenderer::Drawing::noise(Args& args, ColourReader& colour) {
    Box box = read_box(args);
    double density = args.number_in("density", 0.0, 1.0);
    std::vector<Rgba> colours = read_colour_list(args, colour);
    // The commands of a scene draw from one generator, so adding or resizing a `noise` changes the
    // random lines after it, unless a `seed` line stands between them.
    draw_noise(canvas(), rng_, box, density, colours);
}

void SceneRenderer::Drawing::speckle(Args& args, ColourReader& colour) {
    Box box = read_box(args);
    int count = args.integer_in("count", 0, 10000000);
    int size = args.integer_in("size", 1, kMaxCanvasSide);
    std::vector<Rgba> colours = read_colour_list(args, colour);
    draw_speckle(canvas(), rng_, box, count, size, colours);
}

void SceneRenderer::Drawing::texture(Args& args, ColourReader& colour) {
    std::string kind_name = args.word("texture kind");
    TextureKind kind;
    if (!parse_texture_kind(kind_name, &kind))
        args.fail("unknown texture '" + kind_name + "' (water, stone, grass, wood, stars, sand)");
    int x = args.integer("x"), y = args.integer("y");
    int w = args.integer_in("width", 0, kMaxCanvasSide),
        h = args.integer_in("height", 0, kMaxCanvasSide);
    Rgba dark = colour("dark colour"), light = colour("light colour");
    // Takes a single random number as the texture's seed, whatever its size, so resizing a texture
    // does not disturb later random commands.
    draw_texture(canvas(), kind, x, y, w, h, dark, light,
                 static_cast<uint32_t>(rng_.next_u64() >> 32));
}

// ---------------------------------------------------------------- text

void SceneRenderer::Drawing::text(Args& args, ColourReader& colour) {
    int x = args.integer("x"), y = args.integer("y");
    TextStyle style;
    style.size = args.integer_in("size", 1, 1000);
    style.colour = colour("colour");
    std::string text = args.word("text");
    // Options are read after the fixed words, so the text itself is taken as a plain word before
    // any option is looked for.
    Args::Options opts = args.options({"font", "align", "outline", "shadow", "aa"});
    read_text_options(args, opts, colour, style);
    TextAlign align =
        opts.has("align") ? parse_align(args, opts.values.at("align")) : TextAlign::left;
    draw_text(canvas(), renderer_.fonts_, x, y, align, text, style);
}

void SceneRenderer::Drawing::glyphs(Args& args, ColourReader& colour) {
    int x = args.integer("x"), y = args.integer("y");
    int cell_w = args.integer_in("cell width", 1, kMaxCanvasSide);
    int cell_h = args.integer_in("cell height", 1, kMaxCanvasSide);
    uint32_t first = parse_glyph_bound(args.word("first character"));
    uint32_t last = parse_glyph_bound(args.word("last character"));
    // Must come before the subtraction below: the codes are unsigned, so 65 - 66 would wrap to
    // 4294967295.
    if (last < first)
        args.fail("last character comes before the first");
    // The difference is one less than the number of characters, so a run of 4097 still passes.
    if (last - first > 4096)
        args.fail("too many characters");
    TextStyle style;
    style.size = args.integer_in("size", 1, 1000);
    style.colour = colour("colour");
    Args::Options opts = args.options({"font", "outline", "shadow", "aa", "per_row"});
    read_text_options(args, opts, colour, style);
    int per_row = args.option_int(opts, "per_row", 0, 0, 100000);
    draw_glyph_strip(canvas(), renderer_.fonts_, x, y, cell_w, cell_h, first, last, per_row, style);
}

// ---------------------------------------------------------------- pixel art and scenes

// One frame (`frame=N`, the first without) of the pixel art in `file`, in this scene's palette.
Canvas SceneRenderer::Drawing::pixel_art_cells(Args& args, const std::string& file,
                                               const Args::Options& opts) {
    // The cached art keeps its colours as words, so the same file can be drawn under different
    // palettes; they are resolved anew for each use.
    const PixelArt& art = renderer_.pixel_art(file);
    // With 3 frames the option accepts 0 to 2.
    int frame = args.option_int(opts, "frame", 0, 0, static_cast<int>(art.frames.size()) - 1);
    return pixel_art_frame(art, frame, palette());
}

void SceneRenderer::Drawing::sprite(Args& args, ColourReader&) {
    int x = args.integer("x"), y = args.integer("y");
    std::string file = resolve_relative(path_, args.word("pixel art file"));
    Args::Options opts = args.options({"scale", "frame"}, {"flipx", "flipy"});
    Canvas cells = pixel_art_cells(args, file, opts);
    int scale = args.option_int(opts, "scale", 1, 1, 64);
    bool flip_x = opts.flags.count("flipx") != 0, flip_y = opts.flags.count("flipy") != 0;
    // Scaling and mirroring happen on a separate canvas, so x and y give the corner of the
    // finished sprite whichever way it is flipped.
    canvas().draw(scaled_cells(cells, scale, flip_x, flip_y), x, y);
}

void SceneRenderer::Drawing::tile(Args& args, ColourReader&) {
    Box box = read_box(args);
    std::string file = resolve_relative(path_, args.word("pixel art file"));
    Args::Options opts = args.options({"frame"}, {});
    draw_tiled(canvas(), pixel_art_cells(args, file, opts), box);
}

void SceneRenderer::Drawing::scene(Args& args, ColourReader&) {
    int x = args.integer("x"), y = args.integer("y");
    std::string file = resolve_relative(path_, args.word("scene file"));
    // Checked here as well as in run, so that a stray word is reported before the inner scene is
    // drawn.
    args.expect_done();
    // The inner scene inherits the palette in force at this line. Only its canvas is used
    // afterwards; its palette, key and any key problem are dropped.
    SceneImage inner = renderer_.render_nested(file, palette(), stack_);
    canvas().draw(inner.canvas, x, y);
}

void SceneRenderer::Drawing::replace(Args&, ColourReader& colour) {
    // Replacement works on what has been drawn so far; later lines can bring the old colour back.
    Rgba from = colour("colour to replace"), to = colour("new colour");
    canvas().replace(from, to);
}

// ---------------------------------------------------------------- the renderer

SceneImage SceneRenderer::render(const std::string& path) {
    std::vector<std::string> stack;
    SceneImage image = render_nested(path, nullptr, stack);
    // Only the outermost scene is held to this, and only if it chose a palette without naming a
    // key. Without a palette the line number is left unset and the image is returned.
    if (image.keyless_palette_line > 0)
        throw SourceError(path, image.keyless_palette_line, image.key_problem);
    return image;
}

SceneImage SceneRenderer::render_nested(const std::string& path, const Palette* inherited,
                                        std::vector<std::string>& stack) {
    // Compares with the scenes still open, so a chain such as a, b, a is caught at its third step,
    // while drawing one scene twice side by side is allowed. When nested, the fault is reported at
    // the including `scene` line.
    if (std::find(stack.begin(), stack.end(), path) != stack.end())
        throw ValueError("scene '" + path + "' includes itself");
    if (stack.size() >= kMaxSceneDepth)
        throw ValueError("scenes nested too deeply at '" + path + "'");
    stack.push_back(path);
    Drawing drawing(*this, path, inherited, stack);
    for (const SourceLine& line : read_source_lines(path))
        drawing.run(line);
    SceneImage image = drawing.finish();
    // Reached only on success. After a fault the path stays on the stack, which does no harm
    // because the exception ends render and the stack with it.
    stack.pop_back();
    return image;
}

}  // namespace assetc
