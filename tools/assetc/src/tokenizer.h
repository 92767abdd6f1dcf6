// The lexical rules shared by every source format: one command per line, words split on
// blanks, double-quoted strings, and '#' comments at the start of a line or after a blank.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace assetc {

struct Token {
    std::string text;
    bool quoted =
        false;  // the word began with a double quote ("none" quoted is text, not a colour)
};

struct SourceLine {
    int number = 0;
    std::string raw;  // the line without its comment, for formats that read characters
    std::vector<Token> words;
};

// Splits one line into words. Inside quotes, \" and \\ stand for " and \.
// Throws ValueError on an unterminated quote.
std::vector<Token> tokenize_line(const std::string& line);

// Reads a source file and returns its lines that hold at least one word.
// Throws SourceError (file and line) on lexical faults, ValueError if the file is unreadable.
std::vector<SourceLine> read_source_lines(const std::string& path);
std::vector<SourceLine> split_source_lines(const std::string& path, const std::string& text);

// Reads the words of one line one after another, with messages that name file and line.
class Args {
public:
    Args(const std::string& file, const SourceLine& line, size_t first = 1);

    bool done() const { return pos_ >= line_.words.size(); }
    size_t remaining() const { return line_.words.size() - pos_; }
    const Token& peek() const { return line_.words[pos_]; }
    const std::string& command() const { return line_.words[0].text; }
    int line_number() const { return line_.number; }
    const std::string& file() const { return file_; }

    const Token& next(const char* what);
    std::string word(const char* what) { return next(what).text; }
    int integer(const char* what);
    int integer_in(const char* what, int low, int high);
    double number(const char* what);
    double number_in(const char* what, double low, double high);
    bool next_is_number() const;

    // The remaining words as options "key=value" and flags "word". Unknown keys are errors.
    struct Options {
        std::map<std::string, std::string> values;
        std::set<std::string> flags;
        bool has(const std::string& key) const { return values.count(key) != 0; }
    };
    Options options(const std::set<std::string>& keys, const std::set<std::string>& flags = {});
    // The whole-number option `key` within low..high, or `fallback` when it is not given.
    int option_int(const Options& opts, const std::string& key, int fallback, int low,
                   int high) const;

    void expect_done();
    [[noreturn]] void fail(const std::string& message) const;

private:
    std::string file_;
    const SourceLine& line_;
    size_t pos_;
};

// Number parsing shared by the formats; they throw ValueError with a readable message.
int parse_int(const std::string& text, const char* what);
double parse_double(const std::string& text, const char* what);
bool looks_like_number(const std::string& text);

}  // namespace assetc
