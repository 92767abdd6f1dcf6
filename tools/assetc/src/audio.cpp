/*
 * Reads WAV bytes into interleaved samples held as doubles, nominally from -1 to 1, and writes
 * such samples out as WAV or Ogg Vorbis. Between the two, convert can change the channel count and
 * rate and sets the sample width that encode_wav will use. It does not limit the level, and its
 * filter may overshoot, so both encoders clamp. The Ogg path depends on an order of calls:
 * headers, then frames in sequence, then a call with no frames to end the stream. Unusable input
 * is reported by throwing ValueError.
 */
#include "audio.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "little_endian.h"
#include "source_error.h"
#include "tokenizer.h"

namespace assetc {

namespace {

constexpr double kPi = 3.141592653589793;

void put_tag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

// Does no bounds check: the caller makes sure that four bytes remain at `at`. Widening each byte
// before its shift keeps a top byte of 0x80 or more out of int's sign bit.
uint32_t get32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
           uint32_t(b[at + 3]) << 24;
}

uint16_t get16(const std::vector<uint8_t>& b, size_t at) {
    return uint16_t(b[at] | b[at + 1] << 8);
}

// The limit at 0 is 1; the formula itself would divide 0 by 0 there.
double sinc(double x) {
    return x == 0.0 ? 1.0 : std::sin(kPi * x) / (kPi * x);
}

}  // namespace

// Leaves levels up to 0.8 as they are and bends louder ones towards 1 with tanh, whose slope of 1
// at the knee avoids a kink. For x = 1.0 the bend is 0.8 + 0.2 * tanh(1), about 0.952; the sign is
// put back at the end.
double soft_clip(double x) {
    const double knee = 0.8;
    double a = std::fabs(x);
    if (a <= knee)
        return x;
    double bent = knee + (1.0 - knee) * std::tanh((a - knee) / (1.0 - knee));
    return x < 0 ? -bent : bent;
}

// The rate must come first; the other words may follow in any order, and of two that set the same
// field the later wins. A field no word sets keeps AudioFormat's default.
AudioFormat parse_audio_format(const std::vector<std::string>& words) {
    AudioFormat f;
    if (words.empty())
        throw ValueError("'format' needs a rate");
    f.rate = parse_int(words[0], "rate");
    if (f.rate < 4000 || f.rate > 96000)
        throw ValueError("rate " + words[0] + " is outside 4000..96000");
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "u8")
            f.bits = 8;
        else if (w == "s16")
            f.bits = 16;
        else if (w == "mono")
            f.channels = 1;
        else if (w == "stereo")
            f.channels = 2;
        else
            throw ValueError("unknown format word '" + w + "' (u8, s16, mono, stereo)");
    }
    return f;
}

std::vector<uint8_t> encode_wav(const Sound& sound) {
    const AudioFormat& f = sound.format;
    uint32_t bytes_per_sample = uint32_t(f.bits / 8);
    uint32_t data_size = uint32_t(sound.samples.size()) * bytes_per_sample;
    std::vector<uint8_t> out;
    out.reserve(44 + data_size + 1);
    put_tag(out, "RIFF");
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data header make 36. The pad byte counts here but not in the data chunk's size. Three
    // mono u8 samples give 40 here, 3 there and a file of 48 bytes.
    put32(out, 36 + data_size + (data_size & 1));
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, uint32_t(f.channels));
    put32(out, uint32_t(f.rate));
    put32(out, uint32_t(f.rate) * uint32_t(f.channels) * bytes_per_sample);
    put16(out, uint32_t(f.channels) * bytes_per_sample);
    put16(out, uint32_t(f.bits));
    put_tag(out, "data");
    put32(out, data_size);
    for (double s : sound.samples) {
        double c = std::clamp(s, -1.0, 1.0);
        if (f.bits == 8) {
            // 8-bit WAV samples are unsigned around 128: -1 becomes 1, 0 becomes 128 and 1 becomes
            // 255.
            out.push_back(static_cast<uint8_t>(128 + std::lround(c * 127.0)));
        } else {
            // Signed 16-bit values, from -32767 to 32767, passed on as their two's complement
            // bits: -1.0 is written as 0x8001.
            put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0))));
        }
    }
    if (data_size & 1)
        out.push_back(0);  // chunks are word aligned
    return out;
}

namespace {

// The Vorbis encoder and the Ogg stream it fills; the finished pages collect in `out`.
class OggVorbisWriter {
public:
    // Throws ValueError when the encoder does not take the sound's format and quality.
    explicit OggVorbisWriter(const Sound& sound) {
        const AudioFormat& f = sound.format;
        vorbis_info_init(&vi_);
        if (vorbis_encode_init_vbr(&vi_, f.channels, f.rate, static_cast<float>(sound.quality)) !=
            0) {
            // The destructor does not run for an object whose constructor throws, so the info is
            // cleared here.
            vorbis_info_clear(&vi_);
            throw ValueError("the Vorbis encoder does not take rate " + std::to_string(f.rate) +
                             " at quality " + std::to_string(sound.quality));
        }
        vorbis_comment_init(&vc_);
        vorbis_analysis_init(&vd_, &vi_);
        vorbis_block_init(&vd_, &vb_);
        ogg_stream_init(&os_, 0x41535443);  // fixed serial number: same input, same bytes
    }
    // Clears in the reverse order of setup, because the block refers to the analysis state and
    // that state to the info.
    ~OggVorbisWriter() {
        ogg_stream_clear(&os_);
        vorbis_block_clear(&vb_);
        vorbis_dsp_clear(&vd_);
        vorbis_comment_clear(&vc_);
        vorbis_info_clear(&vi_);
    }
    OggVorbisWriter(const OggVorbisWriter&) = delete;
    OggVorbisWriter& operator=(const OggVorbisWriter&) = delete;

    // Must run once, before any frames. Flushing, rather than waiting for full pages, makes the
    // audio start on a page of its own, as Ogg Vorbis requires.
    void write_headers() {
        ogg_packet header, header_comment, header_code;
        vorbis_analysis_headerout(&vd_, &vc_, &header, &header_comment, &header_code);
        ogg_stream_packetin(&os_, &header);
        ogg_stream_packetin(&os_, &header_comment);
        ogg_stream_packetin(&os_, &header_code);
        while (ogg_stream_flush(&os_, &og_) != 0)
            write_page();
    }

    // Hands frames first..first+n of the sound to the encoder (n = 0: the sound has ended) and
    // writes the pages that are ready. Returns true once the stream has ended.
    bool write_frames(const Sound& sound, size_t first, size_t n) {
        const int channels = sound.format.channels;
        // Zero samples is the library's end-of-input mark, after which it can release its last
        // blocks.
        if (n == 0) {
            vorbis_analysis_wrote(&vd_, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&vd_, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = static_cast<float>(
                        std::clamp(sound.samples[(first + i) * channels + c], -1.0, 1.0));
            vorbis_analysis_wrote(&vd_, static_cast<int>(n));
        }
        bool eos = write_blocks();
        // Without this, an end that brought no final page would leave encode_ogg calling with n =
        // 0 for ever.
        if (n == 0 && !eos) {
            // Everything is written; flush what the stream still holds.
            while (ogg_stream_flush(&os_, &og_) != 0)
                write_page();
            eos = true;
        }
        return eos;
    }

    std::vector<uint8_t> out;

private:
    // Encodes the blocks that are ready and writes their pages; true at the stream's last page.
    bool write_blocks() {
        bool eos = false;
        // One submission may complete no block or several, so each stage is drained before the
        // next block is asked for. The packet goes through the bitrate calls, which is why
        // vorbis_analysis gets a null one.
        while (vorbis_analysis_blockout(&vd_, &vb_) == 1) {
            vorbis_analysis(&vb_, nullptr);
            vorbis_bitrate_addblock(&vb_);
            while (vorbis_bitrate_flushpacket(&vd_, &op_)) {
                ogg_stream_packetin(&os_, &op_);
                while (!eos && ogg_stream_pageout(&os_, &og_) != 0) {
                    write_page();
                    if (ogg_page_eos(&og_))
                        eos = true;
                }
            }
        }
        return eos;
    }

    // Copies the page at once, since `og_` only points into the stream's own buffers, which later
    // calls may reuse.
    void write_page() {
        out.insert(out.end(), og_.header, og_.header + og_.header_len);
        out.insert(out.end(), og_.body, og_.body + og_.body_len);
    }

    vorbis_info vi_;
    vorbis_comment vc_;
    vorbis_dsp_state vd_;
    vorbis_block vb_;
    ogg_stream_state os_;
    ogg_page og_;
    ogg_packet op_;
};

}  // namespace

std::vector<uint8_t> encode_ogg(const Sound& sound) {
    OggVorbisWriter writer(sound);
    writer.write_headers();
    const size_t frames = sound.frames();
    const size_t chunk = 1024;
    size_t done = 0;
    bool eos = false;
    while (!eos) {
        // Comes to 0 once all frames are handed over, which is the ending call: 2500 frames go as
        // 1024, 1024, 452 and 0. An empty sound goes straight to 0.
        size_t n = std::min(chunk, frames - done);
        eos = writer.write_frames(sound, done, n);
        done += n;
    }
    // A member is not moved implicitly on return, so without std::move the whole file would be
    // copied.
    return std::move(writer.out);
}

// Walks the chunks after the 12-byte RIFF header, skips unknown ones and returns at the first data
// chunk. The format chunk must come before it, since it gives the width and channels needed to
// read the samples.
Sound decode_wav(const std::vector<uint8_t>& b) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
        std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        throw ValueError("not a WAV file");
    }
    Sound s;
    bool have_format = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        uint32_t size = get32(b, at + 4);
        size_t body = at + 8;
        // Limits the declared size to the bytes really there, so the reads below stay inside the
        // buffer.
        size_t available = std::min<size_t>(size, b.size() - body);
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0) {
            if (available < 16)
                throw ValueError("WAV format chunk too short");
            if (get16(b, body) != 1)
                throw ValueError("WAV is not PCM");
            s.format.channels = get16(b, body + 2);
            s.format.rate = static_cast<int>(get32(b, body + 4));
            s.format.bits = get16(b, body + 14);
            if ((s.format.bits != 8 && s.format.bits != 16) || s.format.channels < 1 ||
                s.format.rate <= 0) {
                throw ValueError("WAV format not supported");
            }
            have_format = true;
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            if (!have_format)
                throw ValueError("WAV data before its format");
            // A streamed WAV may give a data size larger than the file: read what is there.
            size_t bytes_per_sample = size_t(s.format.bits / 8);
            size_t count = available / bytes_per_sample;
            // Drops an incomplete last frame: 7 bytes of 16-bit stereo hold 3 whole samples, of
            // which 2 are kept.
            count -= count % size_t(s.format.channels);
            s.samples.resize(count);
            for (size_t i = 0; i < count; ++i) {
                if (s.format.bits == 8) {
                    s.samples[i] = (int(b[body + i]) - 128) / 128.0;
                } else {
                    s.samples[i] = static_cast<int16_t>(get16(b, body + 2 * i)) / 32768.0;
                }
            }
            return s;
        }
        // An odd-sized chunk is followed by a pad byte that its size does not count.
        at = body + size + (size & 1);
        // Ends the walk on a size larger than the file before `at` is used again; where size_t has
        // 32 bits the sum could have wrapped.
        if (size > b.size())
            break;
    }
    throw ValueError("WAV file has no data");
}

// Changes the channels first, then the rate, then interleaves again. With equal channel counts the
// samples are copied; otherwise each output channel gets the average of the input's, so mono to
// stereo doubles the one channel. With equal rates the filter is skipped.
Sound convert(const Sound& in, const AudioFormat& format) {
    Sound out;
    out.format = format;
    out.quality = in.quality;
    const size_t frames = in.frames();
    const int ic = in.format.channels;
    // Channels first, into planar form.
    std::vector<std::vector<double>> planes(size_t(format.channels), std::vector<double>(frames));
    for (size_t i = 0; i < frames; ++i) {
        double sum = 0;
        for (int c = 0; c < ic; ++c)
            sum += in.samples[i * ic + c];
        for (int c = 0; c < format.channels; ++c) {
            planes[c][i] = format.channels == ic ? in.samples[i * ic + c] : sum / ic;
        }
    }
    if (format.rate != in.format.rate && frames > 0) {
        // From 44100 to 22050 Hz the ratio is 0.5: 1000 frames become 500, output frame 10 is
        // taken at input position 20, and the cutoff is half the input's band, so that higher
        // tones do not fold back.
        const double ratio = double(format.rate) / in.format.rate;
        const size_t out_frames = static_cast<size_t>(std::llround(frames * ratio));
        const double cutoff = std::min(1.0, ratio);  // low-pass when lowering the rate
        const int taps = 16;
        for (auto& plane : planes) {
            std::vector<double> resampled(out_frames);
            for (size_t j = 0; j < out_frames; ++j) {
                double pos = j / ratio;
                long centre = static_cast<long>(std::floor(pos));
                double acc = 0;
                // Covers 32 input frames, 15 before `centre` and 16 after it.
                for (long k = centre - taps + 1; k <= centre + taps; ++k) {
                    // Frames beyond either end count as silence, and the weights are not rescaled
                    // for them.
                    if (k < 0 || k >= static_cast<long>(frames))
                        continue;
                    double d = pos - k;
                    // A raised cosine, 1 at distance 0 and 0 at 16, fades the sinc out instead of
                    // cutting it off.
                    double window = 0.5 + 0.5 * std::cos(kPi * d / taps);
                    // The factor `cutoff` outside the sinc makes up for its widening, which would
                    // otherwise raise the level when the rate is lowered.
                    acc += plane[size_t(k)] * cutoff * sinc(cutoff * d) * window;
                }
                resampled[j] = acc;
            }
            plane.swap(resampled);
        }
    }
    // The planes share one length, as each was resampled to the same frame count or left alone.
    size_t out_frames = planes.empty() ? 0 : planes[0].size();
    out.samples.resize(out_frames * size_t(format.channels));
    for (size_t i = 0; i < out_frames; ++i)
        for (int c = 0; c < format.channels; ++c)
            out.samples[i * format.channels + c] = planes[c][i];
    return out;
}

}  // namespace assetc
