/*
 * Checks AudioClip's duration, sample conversion and clean-up, and the bytes of the WAV file
 * written from a clip. The WAV test writes into a scratch directory, reads the file back whole and
 * decodes its header fields by offset. The sample checks share one rule: full scale is 32767 in
 * both directions, and input that is not a number becomes 0.
 */
#include "runtime/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace rt {
namespace {

// Uses the directory from the environment if it is set, otherwise the system's temporary one.
// Creating a directory that already exists is no error, so each test may call this.
std::filesystem::path testDir() {
    const char* root = std::getenv("BLASTER_TEST_TMP");
    auto dir = std::filesystem::path(root ? root : std::filesystem::temp_directory_path().string()) /
               "audio_clip_test";
    std::filesystem::create_directories(dir);
    return dir;
}

uint32_t readU32(const std::vector<uint8_t>& b, size_t at) {
    // WAV numbers are little-endian. The top byte is cast before its shift because a uint8_t is
    // promoted to signed int, where a value of 0x80 or more moved up by 24 would not fit.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint16_t readU16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

TEST(AudioClipTest, DurationFollowsSampleCountAndRate) {
    AudioClip clip;
    EXPECT_EQ(clip.duration(), 0.0);
    clip.samples.assign(22050, 0.0f);
    // The clip still has its default rate, so 22050 samples at 44100 per second last half a
    // second.
    EXPECT_DOUBLE_EQ(clip.duration(), 0.5);
    clip.sampleRate = 0;  // a broken clip must not divide by zero
    EXPECT_EQ(clip.duration(), 0.0);
}

TEST(AudioClipTest, ToInt16MapsFullScaleSymmetricallyAndClampsGarbage) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float in;
        int16_t out;
    };
    // 0.5 * 32767 is 16383.5, which rounds away from zero to 16384, and likewise below zero.
    // Infinities become 0 like NaN, while finite values out of range are clamped.
    const Case cases[] = {{0.0f, 0},       {1.0f, 32767},  {-1.0f, -32767}, {0.5f, 16384},
                          {-0.5f, -16384}, {2.0f, 32767},  {-7.0f, -32767}, {nan, 0},
                          {inf, 0},        {-inf, 0}};
    AudioClip clip;
    for (const Case& c : cases) clip.samples.push_back(c.in);
    const std::vector<int16_t> pcm = clip.toInt16();
    ASSERT_EQ(pcm.size(), std::size(cases));
    for (size_t i = 0; i < pcm.size(); ++i) EXPECT_EQ(pcm[i], cases[i].out) << "input " << cases[i].in;
}

TEST(AudioClipTest, MakeClipSanitisesSamplesAndKeepsNameAndRate) {
    AudioClipPtr clip = makeClip("zap", {0.25f, std::nanf(""), 3.0f, -3.0f}, 22050);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "zap");
    EXPECT_EQ(clip->sampleRate, 22050);
    EXPECT_EQ(clip->samples, (std::vector<float>{0.25f, 0.0f, 1.0f, -1.0f}));
    // A rate that is not positive is replaced by the default one.
    EXPECT_EQ(makeClip("bad rate", {0.0f}, -5)->sampleRate, audio::kSampleRate);
}

TEST(AudioClipTest, WriteWavProducesAPlayable16BitMonoFile) {
    AudioClipPtr clip = makeClip("probe", {0.0f, 1.0f, -1.0f, 0.5f});
    const auto path = testDir() / "probe.wav";
    ASSERT_TRUE(writeWav(*clip, path.string()));

    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The header takes 44 bytes, followed by four samples of two bytes: 52 in all.
    ASSERT_EQ(b.size(), 44u + 4 * 2);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    // The RIFF size leaves out its own tag and size field, the first 8 bytes: 52 - 8 = 44.
    EXPECT_EQ(readU32(b, 4), b.size() - 8);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(readU16(b, 20), 1);  // PCM
    EXPECT_EQ(readU16(b, 22), 1);  // mono
    EXPECT_EQ(readU32(b, 24), 44100u);
    // Bytes per second: the rate times one channel of two bytes. The next field is the size of one
    // such frame.
    EXPECT_EQ(readU32(b, 28), 44100u * 2);
    EXPECT_EQ(readU16(b, 32), 2);
    EXPECT_EQ(readU16(b, 34), 16);
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    EXPECT_EQ(readU32(b, 40), 8u);
    const int16_t expected[] = {0, 32767, -32767, 16384};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(static_cast<int16_t>(readU16(b, 44 + 2 * i)), expected[i]) << "sample " << i;
    }
}

TEST(AudioClipTest, WriteWavFailsCleanlyOnAnUnwritablePath) {
    AudioClipPtr clip = makeClip("probe", {0.0f});
    // testDir creates its own directory but not this child, so the file cannot be opened. writeWav
    // has to report that by returning false.
    EXPECT_FALSE(writeWav(*clip, (testDir() / "no_such_dir" / "x.wav").string()));
}

}  // namespace
}  // namespace rt
