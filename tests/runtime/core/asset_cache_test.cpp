// The asset cache: what it keeps reads back the same, a clip is made once a process, and a file
// that is not what the cache wrote is made again and replaced, never trusted.
#include "runtime/core/asset_cache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace rt {
namespace {

namespace fs = std::filesystem;

// The folder is emptied first, so files from an earlier run cannot pass for a cache hit. Each test
// needs a name of its own, or it would delete another's files. An unset or empty variable falls
// back to the system's temporary folder.
fs::path freshFolder(const std::string& name) {
    const char* root = std::getenv("BLASTER_TEST_TMP");
    fs::path dir = (root && *root ? fs::path(root) : fs::temp_directory_path()) / "asset-cache" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Gives the same result on each call, so a fresh one can be compared with a cached one. Its two
// regions tell it from the empty Atlas{} that other makers return, and the differing sizes would
// show up swapped sprites.
Atlas twoSpriteAtlas() {
    AtlasSettings settings;
    settings.bleedColor = false;
    AtlasBuilder builder(settings);
    builder.add("red", Image(6, 4, Color(1, 0, 0, 1)));
    builder.add("blue", Image(3, 9, Color(0, 0, 1, 0.5f)));
    return builder.build();
}

// The maker counts its calls: with two caches on one folder, a count of 1 means that the second
// read the first one's file.
TEST(AssetCache, AnAtlasReadsBackAsPackedAndIsNotMadeAgain) {
    const fs::path folder = freshFolder("atlas");
    const Atlas original = twoSpriteAtlas();
    int made = 0;
    auto make = [&] {
        ++made;
        return twoSpriteAtlas();
    };
    AssetCache first(folder.string());
    first.atlas("pair-v1", make);
    AssetCache second(folder.string());  // a later run
    const Atlas back = second.atlas("pair-v1", make);
    EXPECT_EQ(made, 1);
    ASSERT_EQ(back.pages.size(), original.pages.size());
    // Pixels are compared exactly, so the stored form must lose nothing.
    EXPECT_EQ(back.pages[0].pixels, original.pages[0].pixels);
    ASSERT_NE(back.find("blue"), nullptr);
    EXPECT_EQ(back.find("blue")->height, 9);
    EXPECT_FLOAT_EQ(back.find("blue")->v1, original.find("blue")->v1);
}

// Clips are shared by the whole process, beyond any one cache object, so the key must not be used
// by another test: emptying the folder would not make the clip be made again.
TEST(AssetCache, AClipIsMadeOnceAProcessAndKeptOnDisk) {
    const fs::path folder = freshFolder("clip");
    int made = 0;
    auto make = [&] {
        ++made;
        return makeClip("beep", {0.0f, 0.5f, -0.25f, 1.0f});
    };
    AssetCache cache(folder.string());
    const AudioClipPtr a = cache.clip("beep-test-once", make);
    const AudioClipPtr b = AssetCache(folder.string()).clip("beep-test-once", make);
    EXPECT_EQ(made, 1);
    // Compares pointers: the second cache hands out the very same clip, not an equal copy read
    // from disk.
    EXPECT_EQ(a, b);
    std::ifstream in(fs::path(cache.folder()) / "beep-test-once.clip", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto decoded = decodeClip(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->name, "beep");
    EXPECT_EQ(decoded->samples, a->samples);
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The spoiler is a plain function pointer, so its lambdas cannot capture anything.
struct Damage {
    const char* name;
    void (*spoil)(const fs::path& file);
};

class AssetCacheDamage : public ::testing::TestWithParam<Damage> {};

// Writes a good file, spoils it, and asks again through new cache objects, so the damaged file has
// to be faced each time.
TEST_P(AssetCacheDamage, IsMadeAgainAndReplaced) {
    const fs::path folder = freshFolder(std::string("damage-") + GetParam().name);
    // The cache puts its files in a subfolder of the one it is given, so the path is taken from a
    // cache object and not built from folder.
    const fs::path file = fs::path(AssetCache(folder.string()).folder()) / "pair-v1.atlas";
    AssetCache(folder.string()).atlas("pair-v1", twoSpriteAtlas);
    GetParam().spoil(file);
    int made = 0;
    const Atlas back = AssetCache(folder.string()).atlas("pair-v1", [&] {
        ++made;
        return twoSpriteAtlas();
    });
    EXPECT_EQ(made, 1);
    EXPECT_EQ(back.regions.size(), 2u);
    // This maker returns no regions, so 2 can come only from the rewritten file. If the path is
    // still not a regular file, as when a folder occupies it, nothing could be kept and the
    // maker's 0 comes back.
    EXPECT_EQ(AssetCache(folder.string()).atlas("pair-v1", [] { return Atlas{}; }).regions.size(),
              fs::is_regular_file(file) ? 2u : 0u);
}

void truncateTo(const fs::path& file, uintmax_t size) { fs::resize_file(file, size); }

INSTANTIATE_TEST_SUITE_P(
    Files, AssetCacheDamage,
    ::testing::Values(
        Damage{"empty", [](const fs::path& f) { truncateTo(f, 0); }},
        Damage{"cut_short", [](const fs::path& f) { truncateTo(f, fs::file_size(f) / 2); }},
        Damage{"trailing_junk", [](const fs::path& f) { std::ofstream(f, std::ios::app) << "junk"; }},
        Damage{"foreign_magic", [](const fs::path& f) {
                   // Opening for both reading and writing keeps the contents, so only the first
                   // four bytes change. Opening for writing alone would empty the file and repeat
                   // another case.
                   std::fstream out(f, std::ios::in | std::ios::out | std::ios::binary);
                   out.write("PNG!", 4);
               }},
        Damage{"a_folder", [](const fs::path& f) {
                   // The file has to go first, because a folder cannot be created at a path that a
                   // file holds.
                   fs::remove(f);
                   fs::create_directory(f);
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AssetCache, EachBuildKeepsItsOwnFolderAndClearsItsOlderOnes) {
    const fs::path folder = freshFolder("builds");
    // Linux only: the link leads to the running executable, whose name the cache uses in its
    // folder's name.
    const std::string name = fs::read_symlink("/proc/self/exe").filename().string();
    fs::create_directories(folder / ("build-" + name + "-1-2"));  // this executable, built before
    // Has the same build- prefix but another executable's name, so the clean-up must match the
    // name as well.
    fs::create_directories(folder / "build-another-tool-1-2");   // someone else's
    const AssetCache cache(folder.string());
    EXPECT_EQ(fs::path(cache.folder()).parent_path(), folder);
    EXPECT_FALSE(fs::exists(folder / ("build-" + name + "-1-2")));
    EXPECT_TRUE(fs::exists(folder / "build-another-tool-1-2"));
}

TEST(AssetCache, PreparedAheadIsTakenFromMemoryOnceAndMadeOnce) {
    const fs::path folder = freshFolder("prepared");
    // Atomic because the makers count on worker threads while the test reads here.
    std::atomic<int> atlasesMade = 0, clipsMade = 0;
    std::atomic<bool> release = false;
    // Declared after the counters and the flag its jobs refer to, so it is destroyed before them.
    AssetCache cache(folder.string(), /*aside=*/true);
    // The first job waits, so the second request finds the key still queued and is not queued again.
    cache.prepareAtlas("pair-v1", [&] {
        while (!release) std::this_thread::yield();
        ++atlasesMade;
        return twoSpriteAtlas();
    });
    // An empty atlas under the same key: had this maker run, the count would be 2, and its result
    // would have no pages.
    cache.prepareAtlas("pair-v1", [&] {
        ++atlasesMade;
        return Atlas{};
    });
    cache.prepareClip("beep-test-prepared", [&] {
        ++clipsMade;
        return makeClip("beep", {0.25f, -0.5f});
    });
    // Certain to be false, since the first maker cannot finish until release is set.
    EXPECT_FALSE(cache.prepared());
    release = true;
    // Asked for before the worker is done: it waits for the worker instead of making it twice.
    const Atlas taken = cache.atlas("pair-v1", [&] {
        ++atlasesMade;
        return Atlas{};
    });
    // Makes a clip with another name, so the name check below tells whose clip came back.
    const AudioClipPtr clip = cache.clip("beep-test-prepared", [&] {
        ++clipsMade;
        return makeClip("other", {1.0f});
    });
    EXPECT_TRUE(cache.prepared());
    EXPECT_EQ(atlasesMade.load(), 1);
    EXPECT_EQ(clipsMade.load(), 1);
    EXPECT_EQ(taken.pages[0].pixels, twoSpriteAtlas().pages[0].pixels);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "beep");
    // Taken once: the next call reads what the worker wrote to the disk.
    EXPECT_EQ(cache.atlas("pair-v1", [] { return Atlas{}; }).regions.size(), 2u);
}

TEST(AssetCache, GoingWhileItsWorkersAreBusyFinishesTheirJobsAndDropsTheQueue) {
    const fs::path folder = freshFolder("going");
    // Lives outside the block, because jobs already running go on using it while the cache is
    // being destroyed.
    std::atomic<int> started = 0;
    constexpr int jobs = 12;  // more than there are workers
    {
        AssetCache cache(folder.string(), /*aside=*/true);
        for (int i = 0; i < jobs; ++i) {
            // Each job has its own key, as a repeated key would not be queued again.
            cache.prepareAtlas("slow-" + std::to_string(i) + "-v1", [&] {
                ++started;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                return twoSpriteAtlas();
            });
        }
        while (started == 0) std::this_thread::yield();
    }
    // Leaving the block waits for the running jobs but not for the queued ones, so fewer than 12
    // ever started.
    EXPECT_LT(started.load(), jobs);
}

TEST(AssetCache, PreparedSheetsAreMadeSideBySide) {
    // Also skips when the count is unknown, which the library reports as 0.
    if (std::thread::hardware_concurrency() < 3) GTEST_SKIP() << "one worker on this machine";
    const fs::path folder = freshFolder("side-by-side");
    AssetCache cache(folder.string(), /*aside=*/true);
    // Each maker waits for the other to have started: one worker alone would never finish them.
    std::atomic<int> started = 0;
    std::atomic<bool> metBoth = true;
    auto make = [&] {
        ++started;
        // The limit turns a missing second worker into a failed check instead of an endless wait.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (started < 2 && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
        if (started < 2) metBoth = false;
        return twoSpriteAtlas();
    };
    cache.prepareAtlas("left-v1", make);
    cache.prepareAtlas("right-v1", make);
    // These calls wait for the workers' sheets, so both makers have given their verdict before
    // metBoth is read.
    cache.atlas("left-v1", [] { return Atlas{}; });
    cache.atlas("right-v1", [] { return Atlas{}; });
    EXPECT_TRUE(metBoth.load());
}

// Two requests for one key made while its maker is held back must share one job and end with the
// same clip.
TEST(AssetCache, AClipAskedForAsItComesIsReadyOnceItsWorkerMadeIt) {
    const fs::path folder = freshFolder("when-ready");
    std::atomic<bool> release = false;
    std::atomic<int> made = 0;
    auto make = [&] {
        while (!release) std::this_thread::yield();
        ++made;
        return makeClip("hum", {0.5f, -0.25f});
    };
    AssetCache cache(folder.string(), /*aside=*/true);
    std::shared_future<AudioClipPtr> first = cache.clipWhenReady("hum-test-when-ready", make);
    std::shared_future<AudioClipPtr> second = cache.clipWhenReady("hum-test-when-ready", make);
    // A wait of zero only polls. It gives timeout because the maker is still held back by release.
    EXPECT_EQ(first.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    release = true;
    ASSERT_NE(first.get(), nullptr);
    EXPECT_EQ(first.get()->name, "hum");
    EXPECT_EQ(second.get(), first.get());
    EXPECT_EQ(made.load(), 1);
    // Kept now: ready at once, and so is a cache that makes things in place.
    EXPECT_EQ(cache.clipWhenReady("hum-test-when-ready", make).wait_for(std::chrono::seconds(0)),
              std::future_status::ready);
    // With neither folder nor workers, the clip is made within the call, so the future is ready on
    // return.
    AssetCache inPlace;
    const auto atOnce = inPlace.clipWhenReady("hiss-test-when-ready", [] { return makeClip("hiss", {0.1f}); });
    ASSERT_EQ(atOnce.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_EQ(atOnce.get()->name, "hiss");
}

TEST(AssetCache, AClipStillQueuedWhenTheCacheGoesComesAsNone) {
    const fs::path folder = freshFolder("when-ready-going");
    // Declared outside the block so that it outlives the cache and can be looked at afterwards.
    std::shared_future<AudioClipPtr> late;
    {
        AssetCache cache(folder.string(), /*aside=*/true);
        std::atomic<int> started = 0;
        // Keep every worker busy, so the clip's job is still in the queue when the cache goes.
        for (int i = 0; i < 4; ++i) {
            cache.prepareAtlas("busy-" + std::to_string(i) + "-v1", [&] {
                ++started;
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                return twoSpriteAtlas();
            });
        }
        late = cache.clipWhenReady("late-test-when-ready", [] { return makeClip("late", {0.1f}); });
        while (started == 0) std::this_thread::yield();
    }
    // The future has to be settled even though its job never ran. A waiter gets null, not an
    // exception or an endless wait, and so must check for it.
    ASSERT_EQ(late.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_EQ(late.get(), nullptr);
}

// Without workers, preparing runs the maker inside the call, so the count is 1 before anything is
// asked for.
TEST(AssetCache, NotAsideWhatIsPreparedIsMadeAtOnce) {
    const fs::path folder = freshFolder("at-once");
    int made = 0;
    AssetCache cache(folder.string());
    cache.prepareAtlas("pair-v1", [&] {
        ++made;
        return twoSpriteAtlas();
    });
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(cache.prepared());
    // The maker here would give no regions, so 2 shows that the prepared atlas was used.
    EXPECT_EQ(cache.atlas("pair-v1", [] { return Atlas{}; }).regions.size(), 2u);
    EXPECT_EQ(made, 1);
}

// Atlases are not shared across the process the way clips are, and without a folder the same
// object makes the same key twice.
TEST(AssetCache, WithoutAFolderItOnlyMakes) {
    int made = 0;
    AssetCache cache;
    cache.atlas("pair-v1", [&] {
        ++made;
        return twoSpriteAtlas();
    });
    cache.atlas("pair-v1", [&] {
        ++made;
        return twoSpriteAtlas();
    });
    EXPECT_EQ(made, 2);
}

}  // namespace
}  // namespace rt
