/*
 * Turns source text into lines of words, then hands the words of one line out as checked values.
 * split_source_lines cuts the text at newlines and gives each line to tokenize_line; lines without
 * words are dropped, but the kept ones carry their number in the whole text. An Args then walks
 * one kept line with a cursor that moves forward only, so its readers must be called in the order
 * of the words. The parse functions throw ValueError without a position, and their callers here
 * rethrow it as an error naming file and line.
 */
#include "tokenizer.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "file_util.h"
#include "source_error.h"

namespace assetc {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

bool is_hex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Whether the word starting at line[at] (a '#') is a colour: 6 or 8 hex digits, then a blank
// or the end of the line.
bool is_colour_word(const std::string& line, size_t at) {
    size_t digits = 0;
    size_t i = at + 1;
    while (i < line.size() && is_hex(line[i])) {
        ++digits;
        ++i;
    }
    // The end check matters as much as the count: "#0000zz" stops after four digits, and
    // "#102030," has six but no blank after them, so neither is a colour.
    return (digits == 6 || digits == 8) && (i == line.size() || is_blank(line[i]));
}

// Whether the line's comment begins with something that looks like a mistyped colour
// (#12345, #fff): then a "missing" message says why the colour was not read.
bool has_broken_colour(const std::string& line) {
    for (size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '#' && is_blank(line[i - 1]) && i + 1 < line.size() && is_hex(line[i + 1]) &&
            !is_colour_word(line, i)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Quotes may open and close inside a word and the pieces are joined, so key="a b" becomes the
// single word key=a b. A bare "" still yields a word, with empty text.
std::vector<Token> tokenize_line(const std::string& line) {
    std::vector<Token> words;
    size_t i = 0;
    const size_t n = line.size();
    while (i < n) {
        while (i < n && is_blank(line[i]))
            ++i;
        if (i >= n)
            break;
        // '#' at the start of a line, or after a blank, starts a comment, except a colour word
        // (#rrggbb or #rrggbbaa) inside the line.
        if (line[i] == '#' && (words.empty() || !is_colour_word(line, i)))
            break;
        Token token;
        // Looks at the first character only, so key="a b" stays unquoted and Args::options can
        // still split it at '='.
        token.quoted = line[i] == '"';
        while (i < n && !is_blank(line[i])) {
            if (line[i] == '"') {
                ++i;
                bool closed = false;
                while (i < n) {
                    char c = line[i++];
                    if (c == '"') {
                        closed = true;
                        break;
                    }
                    // A backslash before any other character is kept as it stands.
                    if (c == '\\' && i < n && (line[i] == '"' || line[i] == '\\'))
                        c = line[i++];
                    token.text += c;
                }
                if (!closed)
                    throw ValueError("unterminated quoted string");
            } else {
                token.text += line[i++];
            }
        }
        words.push_back(token);
    }
    return words;
}

std::vector<SourceLine> split_source_lines(const std::string& path, const std::string& text) {
    std::vector<SourceLine> lines;
    int number = 0;
    size_t start = 0;
    // With a final newline, start ends up equal to text.size(); that last pass sees an empty line,
    // which has no words and is dropped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        ++number;
        std::string raw = text.substr(start, end - start);
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        SourceLine line;
        line.number = number;
        try {
            line.words = tokenize_line(raw);
        } catch (const ValueError& e) {
            throw SourceError(path, number, e.what());
        }
        // The raw text still includes a trailing comment, which has_broken_colour searches.
        line.raw = raw;
        if (!line.words.empty())
            lines.push_back(std::move(line));
        if (end == text.size())
            break;
        start = end + 1;
    }
    return lines;
}

std::vector<SourceLine> read_source_lines(const std::string& path) {
    return split_source_lines(path, read_text_file(path));
}

// Keeps a copy of the file name but only a reference to the line, so the SourceLine must outlive
// this object.
Args::Args(const std::string& file, const SourceLine& line, size_t first)
    : file_(file), line_(line), pos_(first) {}

void Args::fail(const std::string& message) const {
    throw SourceError(file_, line_.number, message);
}

// Returns a reference into the line and moves the cursor past the word; `what` names the expected
// value in the message.
const Token& Args::next(const char* what) {
    if (done()) {
        std::string message = std::string("'") + command() + "': missing " + what;
        if (has_broken_colour(line_.raw))
            message += " (a '#' word that is not #rrggbb starts a comment)";
        fail(message);
    }
    return line_.words[pos_++];
}

int Args::integer(const char* what) {
    const Token& t = next(what);
    try {
        return parse_int(t.text, what);
    } catch (const ValueError& e) {
        fail(e.what());
    }
}

// Both bounds are allowed values.
int Args::integer_in(const char* what, int low, int high) {
    int v = integer(what);
    if (v < low || v > high) {
        fail(std::string(what) + " " + std::to_string(v) + " is outside " + std::to_string(low) +
             ".." + std::to_string(high));
    }
    return v;
}

double Args::number(const char* what) {
    const Token& t = next(what);
    try {
        return parse_double(t.text, what);
    } catch (const ValueError& e) {
        fail(e.what());
    }
}

double Args::number_in(const char* what, double low, double high) {
    double v = number(what);
    if (v < low || v > high) {
        char range[64];
        std::snprintf(range, sizeof range, "%g..%g", low, high);
        // number() has already moved the cursor, so pos_ - 1 is the word just read, shown as it
        // was written.
        fail(std::string(what) + " " + line_.words[pos_ - 1].text + " is outside " + range);
    }
    return v;
}

// done() must be tested first, since peek() indexes without a check. A quoted "12" counts as text.
bool Args::next_is_number() const {
    return !done() && !peek().quoted && looks_like_number(peek().text);
}

// Consumes the rest of the line. The split is at the first '=', so a=b=c gives key a with value
// b=c; a repeated key keeps its last value, and a quoted word is refused.
Args::Options Args::options(const std::set<std::string>& keys, const std::set<std::string>& flags) {
    Options result;
    while (!done()) {
        const Token& t = line_.words[pos_++];
        size_t eq = t.text.find('=');
        if (!t.quoted && eq != std::string::npos && eq > 0) {
            std::string key = t.text.substr(0, eq);
            if (!keys.count(key))
                fail("unknown option '" + key + "'");
            result.values[key] = t.text.substr(eq + 1);
        } else if (!t.quoted && flags.count(t.text)) {
            result.flags.insert(t.text);
        } else {
            fail("unexpected word '" + t.text + "'");
        }
    }
    return result;
}

// The range applies to a given value; the fallback is returned unchecked.
int Args::option_int(const Options& opts, const std::string& key, int fallback, int low,
                     int high) const {
    auto it = opts.values.find(key);
    if (it == opts.values.end())
        return fallback;
    int v = 0;
    try {
        v = parse_int(it->second, key.c_str());
    } catch (const ValueError& e) {
        fail(e.what());
    }
    if (v < low || v > high)
        fail(key + " must be within " + std::to_string(low) + ".." + std::to_string(high));
    return v;
}

void Args::expect_done() {
    if (!done())
        fail("unexpected word '" + line_.words[pos_].text + "'");
}

int parse_int(const std::string& text, const char* what) {
    if (text.empty())
        throw ValueError(std::string(what) + ": empty number");
    // strtol sets errno on overflow but never clears it, so an old ERANGE would reject a good
    // number.
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    // *end catches leftovers such as "12px" or "1.5". The limit of a billion either way keeps the
    // cast to int lossless where long is wider.
    if (*end != '\0' || errno == ERANGE || v < -1000000000L || v > 1000000000L) {
        throw ValueError(std::string(what) + ": '" + text + "' is not a whole number");
    }
    return static_cast<int>(v);
}

double parse_double(const std::string& text, const char* what) {
    // Checked first because strtod alone would accept hex, inf, nan and exponents; isfinite below
    // still catches a digit string too long for a double.
    if (!looks_like_number(text))
        throw ValueError(std::string(what) + ": '" + text + "' is not a number");
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v)) {
        throw ValueError(std::string(what) + ": '" + text + "' is not a number");
    }
    return v;
}

bool looks_like_number(const std::string& text) {
    // Plain decimal notation only: no hex, no inf/nan, no exponent surprises.
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    bool digits = false;
    bool dot = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !dot) {
            dot = true;
        } else {
            return false;
        }
    }
    // Requires a digit somewhere: "-.5" and "5." pass, while "", "-" and "." do not.
    return digits;
}

}  // namespace assetc
