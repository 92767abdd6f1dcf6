#include "score_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

ScoreEntry scores[kScoreCount] = {};

namespace {

constexpr const char* kScoreFolder = "quindo";

void put_le32(uint8_t* at, int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    for (int b = 0; b < 4; ++b)
        at[b] = static_cast<uint8_t>(v >> (8 * b));
}

int32_t get_le32(const uint8_t* at) {
    uint32_t v = 0;
    for (int b = 0; b < 4; ++b)
        v |= static_cast<uint32_t>(at[b]) << (8 * b);
    return static_cast<int32_t>(v);
}

bool write_all(int fd, const uint8_t* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool report_save_failure(const char* what) {
    std::fprintf(stderr, "quindo: cannot save %s: %s: %s\n", kScoreFile, what,
                 std::strerror(errno));
    return false;
}

}  // namespace

void scores_to_bytes(const ScoreEntry (&table)[kScoreCount], uint8_t (&bytes)[kScoreFileSize]) {
    for (int k = 0; k < kScoreCount; ++k) {
        uint8_t* record = bytes + k * kScoreRecordSize;
        std::memcpy(record, table[k].name, kNameFieldSize);
        put_le32(record + kNameFieldSize, table[k].seconds);
    }
}

void lay_file_over_scores(const uint8_t* bytes, std::size_t count,
                          ScoreEntry (&table)[kScoreCount]) {
    uint8_t image[kScoreFileSize];
    scores_to_bytes(table, image);
    std::memcpy(image, bytes, count < kScoreFileSize ? count : kScoreFileSize);
    for (int k = 0; k < kScoreCount; ++k) {
        const uint8_t* record = image + k * kScoreRecordSize;
        std::memcpy(table[k].name, record, kNameFieldSize);
        // FIX(quindo-name-terminator): guards against drawing or copying a name past its field
        // when a damaged file put no NUL in its 20 bytes.
        if (std::memchr(table[k].name, '\0', kNameFieldSize) == nullptr)
            table[k].name[kNameFieldSize - 1] = '\0';
        table[k].seconds = get_le32(record + kNameFieldSize);
    }
}

void default_scores(ScoreEntry (&table)[kScoreCount]) {
    for (ScoreEntry& entry : table) {
        std::memset(entry.name, 0, sizeof entry.name);
        std::memcpy(entry.name, kDefaultName, std::strlen(kDefaultName));
        entry.seconds = 0;
    }
}

void load_scores() {
    std::FILE* file = std::fopen(kScoreFile, "rb");
    if (file == nullptr) {
        default_scores(scores);
        return;
    }
    // One read of the whole file; a short file fills as many bytes as it has.
    uint8_t bytes[kScoreFileSize];
    const std::size_t count = std::fread(bytes, 1, kScoreFileSize, file);
    std::fclose(file);
    lay_file_over_scores(bytes, count, scores);
}

bool save_scores() {
    // FIX(quindo-score-file-in-place): guards against losing the table to a crash or a full disk
    // in the middle of the write: the old file stays until the new one is whole on storage.
    uint8_t bytes[kScoreFileSize];
    scores_to_bytes(scores, bytes);
    std::string temp = std::string(kScoreFile) + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return report_save_failure("cannot create a temporary file");
    const bool written = write_all(fd, bytes, kScoreFileSize) && fsync(fd) == 0;
    const int saved_errno = errno;
    const bool closed = close(fd) == 0;
    if (!written || !closed) {
        unlink(temp.c_str());
        errno = written ? errno : saved_errno;
        return report_save_failure("cannot write the temporary file");
    }
    // mkstemp makes the file readable by its owner only; the table is as readable as before.
    chmod(temp.c_str(), 0644);
    if (std::rename(temp.c_str(), kScoreFile) != 0) {
        const int rename_errno = errno;
        unlink(temp.c_str());
        errno = rename_errno;
        return report_save_failure("cannot rename the temporary file");
    }
    // The rename itself reaches storage with the folder.
    const int folder = open(kScoreFolder, O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}
