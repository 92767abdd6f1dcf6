/*
 * Turns recipe lines into the bytes of game data files and writes them out. build_recipe takes its
 * lines from a recipe and build_one makes up a single line from command words; both pass a line to
 * make_output. That reads kind, output and source in this order, picks a maker by kind and returns
 * bytes, leaving the writing to its callers. The lines of one build share a FontLibrary. Faults
 * travel up as exceptions, gaining the recipe line where they lack a position, and the two entry
 * points turn them into a message and an exit status.
 */
#include "recipe.h"

#include <filesystem>
#include <ostream>
#include <set>

#include "audio.h"
#include "file_util.h"
#include "image_writers.h"
#include "scene.h"
#include "sound_sources.h"
#include "source_error.h"
#include "speech.h"
#include "speech_timing.h"

namespace assetc {

namespace fs = std::filesystem;

namespace {

bool ends_with(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

Sound render_sound(const std::string& path, Args& args) {
    if (ends_with(path, ".sfx"))
        return render_sfx_file(path);
    if (ends_with(path, ".mus"))
        return render_music_file(path);
    args.fail("'" + path + "' is neither a .sfx nor a .mus file");
}

// `bmp8`, `bmp565`, `bmp24` or `png`: the scene drawn and encoded. `bmp565` takes the flag
// `unkeyed` for a picture the game draws without a colour key.
std::vector<uint8_t> make_picture(const std::string& kind, const std::string& source, Args& args,
                                  FontLibrary& fonts) {
    bool keyed = true;
    // The flag is read only for bmp565; for the other kinds a leftover word fails here, before the
    // scene is drawn.
    if (kind == "bmp565")
        keyed = args.options({}, {"unkeyed"}).flags.count("unkeyed") == 0;
    else
        args.expect_done();
    SceneRenderer renderer(fonts);
    SceneImage image = renderer.render(source);
    if (kind == "bmp24")
        return encode_bmp24(image.canvas, image.key_colour);
    if (kind == "bmp565")
        return encode_bmp565(image.canvas, image.key_colour, keyed);
    if (kind == "png")
        return encode_png(image.canvas, image.key_colour);
    if (!image.palette)
        args.fail("bmp8 needs a scene with a 'palette' line");
    // A scene without a usable key index still renders, and the reason waits in key_problem. It
    // becomes a fault only here, because bmp8 stores transparent pixels as that index.
    if (image.key_index < 0)
        args.fail(image.key_problem);
    return encode_bmp8(quantize(image.canvas, *image.palette, image.key_index),
                       image.canvas.width(), image.canvas.height(), *image.palette);
}

// `ogg`: the sound at the recipe's `quality=Q`, else at the source's own.
std::vector<uint8_t> make_ogg(const std::string& source, Args& args) {
    Args::Options opts = args.options({"quality"});
    Sound sound = render_sound(source, args);
    // The sound arrives with the quality its source gave it, so the option overrides it only when
    // present.
    if (opts.has("quality")) {
        try {
            sound.quality = parse_double(opts.values.at("quality"), "quality");
        } catch (const ValueError& e) {
            args.fail(e.what());
        }
        // Both ends are accepted: -0.1 and 1 pass, 1.01 fails.
        if (sound.quality < -0.1 || sound.quality > 1.0)
            args.fail("quality must be within -0.1..1");
    }
    return encode_ogg(sound);
}

// What a speech line asks for: the voice, and optionally the times its words start at ("at",
// comma-separated seconds) or the silence around it trimmed ("trim").
struct SpeechRequest {
    SpeechOptions speech;
    std::string at;
    bool trim = false;
};

// Options that are not given keep the defaults of SpeechOptions, which are handed to option_int as
// its fallback values.
SpeechRequest read_speech_options(Args& args) {
    Args::Options opts =
        args.options({"voice", "speed", "pitch", "rate", "type", "channels", "at", "trim"});
    SpeechRequest request;
    SpeechOptions& speech = request.speech;
    if (opts.has("voice"))
        speech.voice = opts.values.at("voice");
    // Tested whether or not the option was given, so the default voice name has to pass as well.
    if (speech.voice.empty() || speech.voice[0] == '-')
        args.fail("bad voice name");
    speech.speed = args.option_int(opts, "speed", speech.speed, 80, 450);
    speech.pitch = args.option_int(opts, "pitch", speech.pitch, 0, 99);
    speech.format.rate = args.option_int(opts, "rate", speech.format.rate, 4000, 96000);
    if (opts.has("type")) {
        const std::string& t = opts.values.at("type");
        if (t != "u8" && t != "s16")
            args.fail("type must be u8 or s16");
        speech.format.bits = t == "u8" ? 8 : 16;
    }
    if (opts.has("channels")) {
        const std::string& c = opts.values.at("channels");
        if (c != "mono" && c != "stereo")
            args.fail("channels must be mono or stereo");
        speech.format.channels = c == "mono" ? 1 : 2;
    }
    if (opts.has("at"))
        request.at = opts.values.at("at");
    request.trim = opts.has("trim");
    return request;
}

// `speech`: the quoted text spoken.
std::vector<uint8_t> make_speech(const std::string& text, Args& args) {
    const SpeechRequest request = read_speech_options(args);
    if (text.empty())
        args.fail("speech needs a text");
    // `at` is looked at first, so a line with both `at` and `trim` is timed and not trimmed. An
    // empty `at` counts as none.
    if (!request.at.empty())
        return encode_wav(speak_timed(text, request.at, request.speech));
    if (request.trim)
        return encode_wav(trim_silence(speak(text, request.speech)));
    return encode_wav(speak(text, request.speech));
}

}  // namespace

// Judges the text alone, without looking at the disk. Only a whole `..` part is refused, so `a..b`
// passes, while `a/../b` fails even though it would end up inside the folder. A trailing slash is
// refused because it names a folder, not a file.
bool is_safe_output_path(const std::string& path) {
    if (path.empty() || path[0] == '/')
        return false;
    for (const auto& part : fs::path(path)) {
        if (part == "..")
            return false;
    }
    return path.back() != '/';
}

std::vector<uint8_t> make_output(const std::string& recipe_file, const SourceLine& line,
                                 const std::string& source_dir, FontLibrary& fonts) {
    Args args(recipe_file, line, 0);
    const std::string kind = args.word("kind");
    args.word("output");
    const Token source_word = args.next("source");
    // Called only by the kinds whose source is a file; speech uses the same word as its text. An
    // absolute path is kept as it is, and with source_dir `game/src` the source `../snd/a.sfx`
    // becomes `game/snd/a.sfx`.
    auto source_path = [&]() {
        const std::string& s = source_word.text;
        return s.size() > 0 && s[0] == '/' ? s
                                           : (fs::path(source_dir) / s).lexically_normal().string();
    };
    try {
        if (kind == "bmp8" || kind == "bmp565" || kind == "bmp24" || kind == "png")
            return make_picture(kind, source_path(), args, fonts);
        if (kind == "wav") {
            args.expect_done();
            return encode_wav(render_sound(source_path(), args));
        }
        if (kind == "ogg")
            return make_ogg(source_path(), args);
        if (kind == "speech")
            return make_speech(source_word.text, args);
        if (kind == "font" || kind == "copy") {
            args.expect_done();
            return read_binary_file(source_path());
        }
    } catch (const ValueError& e) {
        // Gives a fault raised by a maker the position of this recipe line.
        args.fail(e.what());
    }
    args.fail("unknown kind '" + kind +
              "' (bmp8, bmp565, bmp24, png, wav, ogg, speech, font, copy)");
}

int build_recipe(const std::string& source_dir, const std::string& out_dir, std::ostream& err) {
    const std::string recipe_file = (fs::path(source_dir) / "recipe.txt").string();
    try {
        std::vector<SourceLine> lines = read_source_lines(recipe_file);
        // Check every line's output name before making anything.
        std::set<std::string> outputs;
        // This pass reads the same three leading words as make_output, so a missing word or a bad
        // name on the last line stops the build before the first file is written.
        for (const SourceLine& line : lines) {
            Args args(recipe_file, line, 0);
            args.word("kind");
            std::string output = args.word("output");
            args.next("source");
            if (!is_safe_output_path(output))
                args.fail("output '" + output + "' must be a relative path inside the game folder");
            // Compared in normal form, so that `a/./b.bmp` and `a/b.bmp` count as the same output
            // and one cannot overwrite the other.
            std::string normal = fs::path(output).lexically_normal().string();
            if (!outputs.insert(normal).second)
                args.fail("output '" + output + "' is named twice");
        }
        FontLibrary fonts;
        int written = 0;
        for (const SourceLine& line : lines) {
            std::vector<uint8_t> bytes = make_output(recipe_file, line, source_dir, fonts);
            // words[1] exists because the first pass read it. That pass also refused absolute
            // names, which matters here: joining an absolute path would drop out_dir.
            std::string target = (fs::path(out_dir) / line.words[1].text).string();
            try {
                if (write_file_if_changed(target, bytes))
                    ++written;
            } catch (const ValueError& e) {
                throw SourceError(recipe_file, line.number, e.what());
            }
        }
        err << "assetc: " << lines.size() << " files in " << out_dir << " (" << written
            << " changed)\n";
        return 0;
    } catch (const std::exception& e) {
        // Outputs of lines before the failing one have already been handled and stay in place;
        // nothing is rolled back.
        err << "assetc: " << e.what() << "\n";
        return 1;
    }
}

// Returns 2 for too few words, 1 when making or writing fails and 0 on success.
int build_one(const std::vector<std::string>& words, std::ostream& err) {
    if (words.size() < 3) {
        err << "assetc: one needs KIND OUT SOURCE [OPTIONS...]\n";
        return 2;
    }
    SourceLine line;
    line.number = 1;
    // Builds the line a recipe would have held, with the words as the shell split them and no
    // tokenizer run over them.
    for (const std::string& w : words)
        line.words.push_back(Token{w, false});
    line.words[2].quoted = true;  // the source is given whole, like a quoted word
    try {
        FontLibrary fonts;
        // The first argument stands where the recipe's name would be in messages, and "." makes a
        // relative source start at the current folder.
        std::vector<uint8_t> bytes = make_output("(command line)", line, ".", fonts);
        write_file_if_changed(words[1], bytes);
        return 0;
    } catch (const std::exception& e) {
        err << "assetc: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace assetc
