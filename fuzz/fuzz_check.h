// What a fuzz target does when a reader breaks one of its own rules: print the rule and abort,
// which libFuzzer saves as a crash input and the replay program reports as a failed test. The rule
// goes to standard error and, when a sanitizer runtime is there, to its report (libFuzzer may run
// the target with standard error closed).
#pragma once

#include <cstdio>
#include <cstdlib>

extern "C" void __sanitizer_report_error_summary(const char* text) __attribute__((weak));

#define FUZZ_CHECK(condition)                                                                 \
    do {                                                                                      \
        if (!(condition)) {                                                                   \
            std::fprintf(stderr, "%s:%d: rule broken: %s\n", __FILE__, __LINE__, #condition); \
            if (__sanitizer_report_error_summary != nullptr)                                  \
                __sanitizer_report_error_summary("rule broken: " #condition " at " __FILE__); \
            std::abort();                                                                     \
        }                                                                                     \
    } while (0)
