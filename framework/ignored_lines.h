// The lines of a data file that its reader cannot use, summed up in one line per file: a broken
// or hostile file never floods standard error with a line per entry (millions for a large file).
#pragma once

#include <string>
#include <utility>
#include <vector>

class IgnoredLines {
public:
    // `reasons`: the text of each reason a reader passes a line over for, by number; the summary
    // lists them in this order.
    explicit IgnoredLines(std::vector<const char*> reasons);

    // A line passed over for reason number `reason`; its token shows in the summary when it is
    // the first of its reason.
    void add(const char* token, int reason);

    long total() const { return total_; }

    // What the file lacks as a whole ("20 of its 24 samples not given, their slots left
    // empty"), which the summary gives first, in the same one line; "" for nothing.
    void set_lack(std::string lack) { lack_ = std::move(lack); }

    // "wav/racket.elf: 3 lines ignored: w:c and 1 more (more samples than ...); #:5 (second #
    // line)" for `path`, without a newline, after the lack when there is one ("wav/racket.elf: 2
    // of its 3 slots left empty; 1 line ignored: ..."); "" when no line was passed over and
    // nothing lacks.
    std::string summary(const char* path) const;
    // The summary and a newline on standard error, when there is one.
    void report(const char* path) const;

private:
    struct Kind {
        long count = 0;
        std::string first;
    };

    std::vector<const char*> reasons_;
    std::vector<Kind> kinds_;
    long total_ = 0;
    std::string lack_;
};
