/*
 * Runs small WAV files, built in memory, through read_wav_header and checks what comes back. Two
 * tables drive most of the checks: a row of the first holds a file that must be taken, with its
 * expected format and data position, and a row of the second a file that must be refused, with the
 * exact cause. The builders put the files together from chunks, and read hands their bytes to the
 * reader. The closing test uses a source whose reads fail, to reach the unreadable outcome.
 */
#include "platform/wav_header.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/byte_source.h"
#include "tests/support/wav.h"

namespace {

// A literal of its own rather than the reader's kWavPcmFormat, so a wrong change to that constant
// makes the taken cases fail.
constexpr uint16_t kPcm = 1;
constexpr uint16_t kMsAdpcm = 2;
// The causes print format codes in decimal, so this one appears there as 17 and kExtensible as
// 65534.
constexpr uint16_t kImaAdpcm = 0x11;
constexpr uint16_t kExtensible = 0xfffe;
// The RIFF header and the format chunk's and the data chunk's headers before the data, in the
// files wav_of makes.
constexpr uint64_t kDataOffset = 12 + 24 + 8;
// The explicit count is needed: a string built from the literal "\0" alone would stop at the NUL
// and be empty. The case tables use this while they are initialised, so it must stay defined above
// them.
const std::string kPadByte(1, '\0');

// Pointer and size are passed together, so NUL bytes inside the file count as content.
WavReading read(const std::string& file) {
    return read_wav_header(
        ByteSource::of(reinterpret_cast<const uint8_t*>(file.data()), file.size()));
}

// 1000 bytes of data after `format`.
std::string wav_of(const std::string& format) {
    // 1000 is even, so no pad byte is due, and it divides into whole frames of 1, 2, 4 or 8 bytes
    // but not of 12.
    return riff_wave(format + riff_chunk("data", std::string(1000, '\x80')));
}

// The format chunk and `count` others before the data.
std::string many_chunks(int count) {
    // The format chunk counts towards the limit too. With a count of 63 there are 64 chunks before
    // the data, and the reader's loop meets the data chunk on its 65th and final pass; with 64 the
    // loop ends before reaching it.
    std::string chunks = wav_format_chunk(kPcm, 1, 22050, 8);
    for (int i = 0; i < count; ++i)
        chunks += riff_chunk("junk", "..");
    return riff_wave(chunks + riff_chunk("data", std::string(100, '\x80')));
}

struct TakenCase {
    const char* what;
    std::string file;
    uint16_t channels;
    uint32_t rate;
    uint16_t bits;
    uint64_t data_offset;
    uint64_t data_length;  // whole frames
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name in its output
// instead of dumping the struct.
void PrintTo(const TakenCase& c, std::ostream* os) {
    *os << c.what;
}

// Carries a table row as the test's parameter. A suite has one parameter type, so the refused rows
// need a suite of their own.
class WavHeaderTaken : public testing::TestWithParam<TakenCase> {};

TEST_P(WavHeaderTaken, GivesTheFormatAndTheWholeFramesOfItsData) {
    const TakenCase& c = GetParam();
    const WavReading reading = read(c.file);
    // ASSERT stops here on a refusal, so the header's default zeros are not compared as well; the
    // cause is printed instead.
    ASSERT_TRUE(reading.outcome.taken()) << reading.outcome.cause;
    EXPECT_EQ(c.channels, reading.header.channels);
    EXPECT_EQ(c.rate, reading.header.rate);
    EXPECT_EQ(c.bits, reading.header.bits);
    EXPECT_EQ(c.data_offset, reading.header.data_offset);
    EXPECT_EQ(c.data_length, reading.header.data_length);
    // The canonical copy: a 44-byte head and the data.
    EXPECT_EQ(44 + c.data_length, reading.header.copy_size());
}

// The chunks before a data chunk of `data` bytes: LIST with an odd body, then the format.
std::string odd_list_then(const std::string& format, const std::string& data) {
    // "odd" is 3 bytes and riff_chunk adds no padding, so the pad byte is put in by hand: 8 + 3 +
    // 1 = 12 bytes, which places the format chunk at offset 24.
    return riff_wave(riff_chunk("LIST", "odd") + kPadByte + format + riff_chunk("data", data));
}

// Expected offsets are sums of the parts before the data: the RIFF header's 12, each chunk with
// its header and pad byte, then the data chunk's own 8. Lengths are rounded down to whole frames:
// six 16-bit channels make 12-byte frames, so 1000 bytes give 996, and 1003 bytes of 4-byte frames
// give 1000. The 63 * 10 in the row with the most chunks is tied to kSampleChunksBeforeData being
// 64 and must change with it.
const TakenCase taken_cases[] = {
    {"stereo 8-bit at 22050 Hz", wav_of(wav_format_chunk(kPcm, 2, 22050, 8)), 2, 22050, 8,
     kDataOffset, 1000},
    {"mono 8-bit", wav_of(wav_format_chunk(kPcm, 1, 22050, 8)), 1, 22050, 8, kDataOffset, 1000},
    {"16-bit stereo at twice the rate", wav_of(wav_format_chunk(kPcm, 2, 44100, 16)), 2, 44100, 16,
     kDataOffset, 1000},
    {"mono at the lowest rate", wav_of(wav_format_chunk(kPcm, 1, 4000, 8)), 1, 4000, 8, kDataOffset,
     1000},
    {"six channels at the highest rate", wav_of(wav_format_chunk(kPcm, 6, 192000, 16)), 6, 192000,
     16, kDataOffset, 996},
    {"four channels", wav_of(wav_format_chunk(kPcm, 4, 11025, 16)), 4, 11025, 16, kDataOffset,
     1000},
    {"a fact and a LIST chunk before the format, another before the data",
     riff_wave(riff_chunk("fact", le_bytes(1000, 4)) + riff_chunk("LIST", "INFO") +
               wav_format_chunk(kPcm, 2, 22050, 8) + riff_chunk("cue ", le_bytes(0, 4)) +
               riff_chunk("data", std::string(1000, '\x80'))),
     2, 22050, 8, 12 + 12 + 12 + 24 + 12 + 8, 1000},
    {"the most chunks before the data", many_chunks(kSampleChunksBeforeData - 1), 1, 22050, 8,
     12 + 24 + 63 * 10 + 8, 100},
    // FIX(gate-wav-pad-byte): the walk skips the pad byte after an odd-length chunk.
    {"an odd-length LIST, its pad byte, then the format",
     odd_list_then(wav_format_chunk(kPcm, 1, 22050, 16), std::string(100, '\0')), 1, 22050, 16,
     12 + 12 + 24 + 8, 100},
    {"an odd-length chunk between the format and the data",
     riff_wave(wav_format_chunk(kPcm, 1, 8000, 8) + riff_chunk("note", "abcde") + kPadByte +
               riff_chunk("data", std::string(10, '\x80'))),
     1, 8000, 8, 12 + 24 + 14 + 8, 10},
    {"an odd data length in 16-bit stereo: its last, cut frame left out",
     riff_wave(wav_format_chunk(kPcm, 2, 22050, 16) + riff_chunk("data", std::string(1003, '\0'))),
     2, 22050, 16, kDataOffset, 1000},
    {"a format chunk longer than 16 bytes",
     riff_wave(
         riff_chunk("fmt ", wav_format_chunk(kPcm, 1, 22050, 8).substr(8) + std::string(2, '\0')) +
         riff_chunk("data", std::string(20, '\x80'))),
     1, 22050, 8, 12 + 26 + 8, 20},
    {"a data chunk at the very end, without the pad byte of its odd length",
     riff_wave(wav_format_chunk(kPcm, 1, 22050, 8) + riff_chunk("data", std::string(7, '\x80'))), 1,
     22050, 8, kDataOffset, 7},
};

INSTANTIATE_TEST_SUITE_P(Cases, WavHeaderTaken, testing::ValuesIn(taken_cases));

struct RefusedCase {
    const char* what;
    std::string file;
    // Compared as the whole text, so rewording a cause in the reader means changing its rows here.
    const char* cause;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.what;
}

class WavHeaderRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(WavHeaderRefused, SaysWhy) {
    const RefusedCase& c = GetParam();
    const WavReading reading = read(c.file);
    // Faults in a file's content give not_taken; unreadable is kept for a failed read of the RIFF
    // header.
    EXPECT_EQ(GateRefusal::not_taken, reading.outcome.refusal);
    EXPECT_EQ(c.cause, reading.outcome.cause);
}

// The cause also pins the order of the reader's checks. The ADPCM rows have 4-bit samples, yet the
// format is named because it is tested before the bits. In the LIST without its pad byte, the next
// header is read one byte late: its length takes the bytes 0, 0, 0, 1, which is 16777216, and the
// bounds check refuses that before the id is looked at. The file cut to 500 bytes fails the same
// check, since its data would end at 44 + 1000.
const RefusedCase refused_cases[] = {
    {"one chunk more", many_chunks(kSampleChunksBeforeData), "too many chunks before its data"},
    {"no RIFF header", "FORM" + wav_of(wav_format_chunk(kPcm, 1, 22050, 8)).substr(4),
     "not a RIFF WAVE file"},
    {"an empty file", "", "not a RIFF WAVE file"},
    {"a RIFF file of another kind", "RIFF" + le_bytes(4, 4) + "AVI ", "not a RIFF WAVE file"},
    // FIX(gate-adpcm-refused): neither form of ADPCM can be sized from its header.
    {"MS ADPCM data", wav_of(wav_format_chunk(kMsAdpcm, 1, 22050, 4)),
     "not a PCM WAV file (format 2)"},
    {"IMA ADPCM data", wav_of(wav_format_chunk(kImaAdpcm, 1, 22050, 4)),
     "not a PCM WAV file (format 17)"},
    {"an extensible format", wav_of(wav_format_chunk(kExtensible, 2, 22050, 16)),
     "not a PCM WAV file (format 65534)"},
    {"24-bit samples", wav_of(wav_format_chunk(kPcm, 1, 22050, 24)),
     "not 8- or 16-bit samples (24 bits)"},
    {"three channels", wav_of(wav_format_chunk(kPcm, 3, 22050, 8)), "3 channels, not 1, 2, 4 or 6"},
    {"no channel", wav_of(wav_format_chunk(kPcm, 0, 22050, 8)), "0 channels, not 1, 2, 4 or 6"},
    {"256 channels, none as SDL 1.2 reads them", wav_of(wav_format_chunk(kPcm, 256, 22050, 8)),
     "256 channels, not 1, 2, 4 or 6"},
    {"1 Hz", wav_of(wav_format_chunk(kPcm, 1, 1, 8)), "a rate of 1 Hz, outside 4000 to 192000"},
    {"100 Hz, which overran the classic converter's steps",
     wav_of(wav_format_chunk(kPcm, 1, 100, 8)), "a rate of 100 Hz, outside 4000 to 192000"},
    {"150 Hz", wav_of(wav_format_chunk(kPcm, 1, 150, 16)),
     "a rate of 150 Hz, outside 4000 to 192000"},
    {"just below the lowest rate", wav_of(wav_format_chunk(kPcm, 1, 3999, 8)),
     "a rate of 3999 Hz, outside 4000 to 192000"},
    {"just above the highest rate", wav_of(wav_format_chunk(kPcm, 1, 192001, 8)),
     "a rate of 192001 Hz, outside 4000 to 192000"},
    {"a data chunk that says it holds 4 GiB",
     riff_wave(wav_format_chunk(kPcm, 1, 22050, 8) + "data" + le_bytes(0xfffffff0u, 4) +
               std::string(100, 'x')),
     "a chunk runs past the end of the file"},
    {"a file cut in its data", wav_of(wav_format_chunk(kPcm, 1, 22050, 8)).substr(0, 500),
     "a chunk runs past the end of the file"},
    {"a format chunk of 14 bytes", riff_wave(riff_chunk("fmt ", std::string(14, '\1'))),
     "a format chunk too short"},
    {"data before the format",
     riff_wave(riff_chunk("data", std::string(10, '\x80')) + wav_format_chunk(kPcm, 1, 22050, 8)),
     "no format chunk before its other chunks"},
    {"no data chunk", riff_wave(wav_format_chunk(kPcm, 1, 22050, 8)), "no data chunk"},
    {"no chunk at all", riff_wave(""), "no format chunk"},
    {"an empty data chunk",
     riff_wave(wav_format_chunk(kPcm, 2, 22050, 16) + riff_chunk("data", "")),
     "no whole frame in its data chunk"},
    {"three bytes of 16-bit stereo",
     riff_wave(wav_format_chunk(kPcm, 2, 22050, 16) + riff_chunk("data", "abc")),
     "no whole frame in its data chunk"},
    // Read without the pad byte, the chunks give a LIST, the format at 22050 Hz and its data;
    // read with it, as the compatibility library reads them, a chunk "IST " and a 64 Hz format.
    {"the chunks that showed the two libraries two formats", wav_hiding_a_rate(22050, 64, 1000),
     "no format chunk before its other chunks"},
    // The format's id read from the byte after the pad byte's place: "mt " and a length past
    // the end.
    {"an odd-length LIST without its pad byte before the format",
     riff_wave(riff_chunk("LIST", "odd") + wav_format_chunk(kPcm, 1, 22050, 8) +
               riff_chunk("data", std::string(10, '\x80'))),
     "a chunk runs past the end of the file"},
};

INSTANTIATE_TEST_SUITE_P(Cases, WavHeaderRefused, testing::ValuesIn(refused_cases));

TEST(WavHeader, AFailedReadIsUnreadable) {
    const std::string file = wav_of(wav_format_chunk(kPcm, 1, 22050, 8));
    // The source claims the file's full size, so the reader's check that 12 bytes are there passes
    // and the read itself is what fails. An empty file stops at that earlier check and is
    // not_taken instead.
    const ByteSource failing(file.size(), [](uint64_t, uint8_t*, size_t) { return false; });
    const WavReading reading = read_wav_header(failing);
    EXPECT_EQ(GateRefusal::unreadable, reading.outcome.refusal);
    EXPECT_EQ("its header cannot be read", reading.outcome.cause);
}

}  // namespace
