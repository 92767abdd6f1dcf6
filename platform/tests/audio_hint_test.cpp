#include "platform/audio_hint.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(AudioHint, IsOneLineNamingTheDummyDriver) {
    TempDir folder;
    const std::string path = folder.file("stderr.txt");
    std::FILE* out = std::fopen(path.c_str(), "w");
    ASSERT_NE(nullptr, out);
    print_no_audio_hint(out);
    std::fclose(out);
    EXPECT_EQ("run with SDL_AUDIODRIVER=dummy to play without sound\n", read_file(path));
}

}  // namespace
