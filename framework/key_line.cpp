#include "framework/key_line.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

bool ends_token(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\\' || c == '\0';
}

// The end of the line that `p` stands on: its LF, or the text's terminating NUL.
const char* line_end(const char* p) {
    while (*p != '\n' && *p != '\0')
        ++p;
    return p;
}

}  // namespace

int key_line_scan(const char*& position, const char* key_set, char* key_token, size_t token_size) {
    const char* p = position;

    // A text whose first line begins with ":" has no key candidate on that line: skip the line.
    // (Later lines are caught below, where their ":" follows the LF of the line before.)
    if (*p == ':') {
        p = line_end(p);
        if (*p == '\0') {
            position = p;
            return 0;
        }
    }

    while (*p != '\0') {
        if (p[1] != ':') {
            ++p;
            continue;
        }
        if (*p != '\n' && std::strchr(key_set, *p) != nullptr) {
            size_t length = 0;
            if (token_size > 0) {
                while (length + 1 < token_size && !ends_token(p[length])) {
                    key_token[length] = p[length];
                    ++length;
                }
                key_token[length] = '\0';
            }
            position = line_end(p);
            return 1;
        }
        // Not a key line: go on from the LF that ends the line of this ":".
        p = line_end(p + 1);
    }
    position = p;
    return 0;
}

int key_line_scan(const char** position, const char* key_set, char* key_token, size_t token_size) {
    return key_line_scan(*position, key_set, key_token, token_size);
}

int key_line_scan(char*& position, const char* key_set, char* key_token, size_t token_size) {
    const char* p = position;
    const int found = key_line_scan(p, key_set, key_token, token_size);
    position += p - position;
    return found;
}

int key_line_scan(char** position, const char* key_set, char* key_token, size_t token_size) {
    return key_line_scan(*position, key_set, key_token, token_size);
}

TextAllocator key_line_text_allocator = std::calloc;

TextReadResult KeyLineText::read(const char* path, int lowest_descriptor) {
    release();
    error_ = 0;
    // Without O_NONBLOCK a FIFO would hold the open until a writer comes.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error_ = errno;
        return TextReadResult::open_failed;
    }
    if (fd < lowest_descriptor) {
        ::close(fd);
        return TextReadResult::open_failed;
    }
    // FIX(key-line-text-regular-files): guards against sizing the buffer from a directory (2^63
    // bytes) or a device, and against reading anything that is not a data file.
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        error_ = errno;
        ::close(fd);
        return TextReadResult::short_read;
    }
    if (!S_ISREG(info.st_mode)) {
        error_ = S_ISDIR(info.st_mode) ? EISDIR : 0;
        ::close(fd);
        return TextReadResult::not_regular_file;
    }

    const off_t end = ::lseek(fd, 0, SEEK_END);
    if (end < 0 || ::lseek(fd, 0, SEEK_SET) < 0) {
        error_ = errno;
        ::close(fd);
        return TextReadResult::short_read;
    }
    // FIX(key-line-text-size-cap): guards against a huge (or sparse) file taking gigabytes and
    // seconds before the reader even looks at it.
    if (static_cast<uint64_t>(end) > kKeyLineTextMaxSize) {
        ::close(fd);
        return TextReadResult::too_large;
    }
    const size_t size = static_cast<size_t>(end);

    char* text = static_cast<char*>(key_line_text_allocator(size + 1, 1));
    if (text == nullptr) {
        ::close(fd);
        return TextReadResult::no_memory;
    }

    const ssize_t got = ::read(fd, text, size);
    error_ = got < 0 ? errno : 0;
    ::close(fd);
    if (got < 0 || static_cast<size_t>(got) != size) {
        std::free(text);
        return TextReadResult::short_read;
    }
    text_ = text;
    size_ = size;
    return TextReadResult::ok;
}

std::string text_read_message(const char* path, TextReadResult result, int error) {
    std::string reason;
    switch (result) {
    case TextReadResult::ok: return "";
    case TextReadResult::open_failed: reason = "cannot open it"; break;
    case TextReadResult::no_memory: reason = "no memory for its text"; break;
    case TextReadResult::short_read: reason = "cannot read it whole"; break;
    case TextReadResult::not_regular_file: reason = "not a regular file"; break;
    case TextReadResult::too_large:
        reason = "too large for a data file (more than " +
                 std::to_string(kKeyLineTextMaxSize / (1024 * 1024)) + " MiB)";
        break;
    }
    if (error != 0)
        reason += std::string(": ") + std::strerror(error);
    return std::string(path) + ": " + reason;
}

void KeyLineText::release() {
    std::free(text_);
    text_ = nullptr;
    size_ = 0;
}

KeyLineToken::KeyLineToken(const char* token) {
    const char* colon = std::strchr(token, ':');
    if (colon == nullptr)
        return;
    // The part before the ":" is the key; readers compare its first character.
    key_ = (colon == token) ? '\0' : token[0];
    values_ = colon + 1;
    cursor_ = values_;
}

bool KeyLineToken::next_number(long& value) {
    while (*cursor_ == ',')
        ++cursor_;
    if (*cursor_ == '\0')
        return false;
    const char* field = cursor_;
    const char* field_end = std::strchr(field, ',');
    if (field_end == nullptr)
        field_end = field + std::strlen(field);
    cursor_ = field_end;
    // strtol stops at the "," that ends the field at the latest, since "," is no digit.
    value = std::strtol(field, nullptr, 10);
    return true;
}

long text_line_count(const char* text) {
    long lines = 1;
    for (const char* p = text; *p != '\0'; ++p)
        lines += (*p == '\n');
    return lines;
}
