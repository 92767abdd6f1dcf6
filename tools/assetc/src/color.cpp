/*
 * Turns colour words into RGBA values and builds a palette from its text source. The palette is
 * read line by line, and its colour words are parsed against the palette under construction, so a
 * line can use entries and names set above it. Looking up a word gives an index, through which
 * parse_colour then reads the entry. Parsing errors start as ValueError and are passed on through
 * the line's Args while a palette is loading.
 */
#include "color.h"

#include <cmath>
#include <limits>

#include "source_error.h"
#include "tokenizer.h"

namespace assetc {

namespace {

// Returns -1 for a character that is not a hex digit; parse_colour tests for that.
int hex_digit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

uint8_t round_channel(double v) {
    // Clamped before the narrowing cast, since a mix with t outside 0..1 can leave the byte range.
    if (v <= 0)
        return 0;
    if (v >= 255)
        return 255;
    return static_cast<uint8_t>(std::lround(v));
}

bool valid_name(const std::string& name) {
    // Refuses names that parse_colour would read as `none`, a hex colour or an entry number before
    // looking at the names. A leading digit is refused too.
    if (name.empty() || name == "none")
        return false;
    if (name[0] == '#' || name[0] == '@' || (name[0] >= '0' && name[0] <= '9'))
        return false;
    return true;
}

}  // namespace

Rgba mix(const Rgba& a, const Rgba& b, double t) {
    // The byte channels are promoted to int, so a falling channel gives a negative difference: 200
    // to 100 at t = 0.25 gives 175.
    return Rgba{round_channel(a.r + (b.r - a.r) * t), round_channel(a.g + (b.g - a.g) * t),
                round_channel(a.b + (b.b - a.b) * t), round_channel(a.a + (b.a - a.a) * t)};
}

Palette::Palette() {
    entries.fill(opaque(0, 0, 0));
}

int Palette::nearest(const Rgba& c, int excluded) const {
    int best = -1;
    long best_distance = std::numeric_limits<long>::max();
    for (int i = 0; i < 256; ++i) {
        if (i == excluded)
            continue;
        // Alpha plays no part. The largest distance is 3 * 255 * 255 = 195075, well within a long.
        long dr = c.r - entries[i].r, dg = c.g - entries[i].g, db = c.b - entries[i].b;
        long d = dr * dr + dg * dg + db * db;
        if (d < best_distance) {  // strict: an equal distance keeps the lower index
            best_distance = d;
            best = i;
        }
    }
    return best;
}

int palette_index_of(const std::string& word, const Palette* palette) {
    // Without a palette even @N gives -1 here; parse_colour checks for the missing palette itself
    // to report it.
    if (!palette || word.empty())
        return -1;
    if (word[0] == '@') {
        int n = parse_int(word.substr(1), "palette entry");
        // An entry number out of range throws, while an unknown name returns -1. parse_colour
        // therefore indexes with an @N result unchecked.
        if (n < 0 || n > 255)
            throw ValueError("palette entry " + word + " is outside 0..255");
        return n;
    }
    auto it = palette->names.find(word);
    return it == palette->names.end() ? -1 : it->second;
}

Rgba parse_colour(const std::string& word, const Palette* palette) {
    if (word == "none")
        return kTransparent;
    if (!word.empty() && word[0] == '#') {
        if (word.size() != 7 && word.size() != 9)
            throw ValueError("colour '" + word + "' is not #rrggbb");
        // Alpha stays 255 when the word has just six digits.
        int v[4] = {0, 0, 0, 255};
        // Each round reads the two digits after position i into channel i / 2, so #ff8000 gives
        // 255, 128, 0.
        for (size_t i = 0; i + 1 < word.size(); i += 2) {
            int hi = hex_digit(word[i + 1]), lo = i + 2 < word.size() ? hex_digit(word[i + 2]) : -1;
            if (hi < 0 || lo < 0)
                throw ValueError("colour '" + word + "' is not #rrggbb");
            v[i / 2] = hi * 16 + lo;
        }
        return Rgba{static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]),
                    static_cast<uint8_t>(v[2]), static_cast<uint8_t>(v[3])};
    }
    if (!word.empty() && word[0] == '@') {
        if (!palette)
            throw ValueError("colour '" + word + "' needs a palette");
        return palette->entries[palette_index_of(word, palette)];
    }
    if (!palette)
        throw ValueError("unknown colour '" + word + "' (no palette for names)");
    int index = palette_index_of(word, palette);
    if (index < 0)
        throw ValueError("unknown colour '" + word + "'");
    return palette->entries[index];
}

Palette load_palette(const std::string& path) {
    Palette pal;
    for (const SourceLine& line : read_source_lines(path)) {
        Args args(path, line, 0);
        const std::string cmd = args.word("command");
        auto colour = [&](const char* what) {
            // The token is taken outside the try block, so that only errors in the colour itself
            // are caught and given the line's position.
            const Token& t = args.next(what);
            try {
                Rgba c = parse_colour(t.text, &pal);
                if (c.a != 255)
                    args.fail("palette colours must be opaque");
                return c;
            } catch (const ValueError& e) {
                args.fail(e.what());
            }
        };
        auto set_name = [&](const std::string& name, int index) {
            if (!valid_name(name))
                args.fail("'" + name + "' cannot be a colour name");
            // A name defined again moves to the newer entry.
            pal.names[name] = index;
        };
        if (cmd == "ramp") {
            int a = args.integer_in("first entry", 0, 255);
            int b = args.integer_in("last entry", 0, 255);
            if (b < a)
                args.fail("ramp runs backwards");
            // Both ends are read, first colour first, before any entry is written, so a ramp may
            // start from the present value of an entry it overwrites.
            Rgba from = colour("first colour"), to = colour("second colour");
            // Both ends are hit exactly. Black to white over entries 0 to 4 puts 127.5, rounded to
            // 128, in entry 2; a ramp of one entry takes the first colour.
            for (int i = a; i <= b; ++i)
                pal.entries[i] = mix(from, to, b == a ? 0.0 : double(i - a) / (b - a));
            if (!args.done()) {
                std::string name = args.word("name");
                // The plain name means the first entry, and numbered names count from 0. A ramp
                // over 32 to 35 named `sky` gives sky and sky0 for 32, up to sky3 for 35.
                set_name(name, a);
                for (int i = a; i <= b; ++i)
                    set_name(name + std::to_string(i - a), i);
            }
        } else if (cmd == "name") {
            int n = args.integer_in("entry", 0, 255);
            set_name(args.word("name"), n);
        } else if (looks_like_number(cmd)) {
            int n = 0;
            try {
                n = parse_int(cmd, "entry");
            } catch (const ValueError& e) {
                args.fail(e.what());
            }
            if (n < 0 || n > 255)
                args.fail("entry " + cmd + " is outside 0..255");
            pal.entries[n] = colour("colour");
            // The name after an entry's colour is optional.
            if (!args.done())
                set_name(args.word("name"), n);
        } else {
            args.fail("unknown palette command '" + cmd + "'");
        }
        args.expect_done();
    }
    return pal;
}

}  // namespace assetc
