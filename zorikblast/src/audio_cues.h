// What a step of the game wants to hear, recorded by the logic and played by the frame code in
// the same step and order. The logic never touches the mixer, so it runs in tests without one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The nine samples, in the order they are loaded.
enum class Sample : uint8_t { move, select, shoot00, shoot01, hit, artifice, oneup, okay, ohno };
constexpr int kSampleCount = 9;

// The five music tracks, in the order they are loaded.
enum class Music : uint8_t { menu, ingame, clear, begin, gameover };
constexpr int kMusicCount = 5;

// Loop counts of Mix_PlayMusic.
constexpr int kMusicForever = -1;
constexpr int kMusicOnce = 0;

struct AudioCue {
    enum class Kind : uint8_t { sample, music, halt_music };
    Kind kind = Kind::sample;
    uint8_t id = 0;    // a Sample or a Music
    int8_t loops = 0;  // for music
};

// A fixed list, so that play allocates nothing. A step asks for a few sounds at most; beyond the
// capacity (more than the mixer has channels) further cues are dropped and counted.
class AudioCues {
public:
    static constexpr std::size_t kCapacity = 64;

    void play(Sample sample);
    void play_music(Music music, int loops);
    void halt_music();

    std::size_t size() const { return count_; }
    const AudioCue& operator[](std::size_t i) const { return cues_[i]; }
    void clear() { count_ = 0; }
    std::size_t dropped() const { return dropped_; }

    // How many cues play `sample`; how many start `music`; how many halt the music.
    int count(Sample sample) const;
    int count(Music music) const;
    int halts() const;

private:
    void add(const AudioCue& cue);

    std::array<AudioCue, kCapacity> cues_{};
    std::size_t count_ = 0;
    std::size_t dropped_ = 0;
};
