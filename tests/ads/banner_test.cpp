// The daily banner cache against a real server on loopback, with the data folder on disk.
#include "ads/banner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ads/banner_test_fixture.h"
#include "host/test_folder.h"

namespace {
using namespace ads;
using ads::bannertest::BannerFixture;
using ads::bannertest::noisyPng;
namespace fs = std::filesystem;

// Big enough (over 50000 bytes) to be kept.
const std::string& bigPng(int n) {
    // Each picture is encoded once and then reused by all the tests. The widths 160, 150, 140 and
    // 130 differ so that a test can read from the shown sprite which picture it has.
    static const std::string pictures[] = {noisyPng(160, 120, 11), noisyPng(150, 120, 12), noisyPng(140, 120, 13),
                                           noisyPng(130, 120, 14)};
    // Numbered from 1 like the files on the server, so `n` must be 1 to 4.
    return pictures[n - 1];
}

// A cache folder and the fixture that uses it. `folder` must stay declared before `f`, whose
// construction takes its path.
struct Cache {
    fs::path folder;
    BannerFixture f;
    rt::GameObject& shown;
    rt::GameObject& face;
    _banner* banner = nullptr;

    explicit Cache(const std::string& name)
        : folder(host::test::freshFolder(name)), f(2.0, folder.string()), shown(f.slot("BannerCache")), face(f.slot("Face")) {}

    // Kept apart from the constructor so that a test can first lay out files, stored values and
    // server routes, which the component must find when it starts.
    void begin(int maximum = 3) {
        auto& d = f.app.scene().createObject("_banner").addComponent<_banner>();
        d.UrlMat = face.getComponent<rt::UiImage>();
        d.banners = {&shown};
        // One second a picture, which the waits of two and three seconds in the tests rely on.
        d.SlideShowPause = 1;
        d.maximumPicturesAllowed = maximum;
        banner = &d;
    }
    void serveAll(int count) {
        f.serveList("one|two|three");
        for (int n = 1; n <= count; ++n) f.servePicture(n, bigPng(n));
    }
    bool kept(int n) const { return fs::exists(folder / ("Com" + std::to_string(n) + ".png")); }
    rt::PrefsStore& prefs() { return f.app.prefs(); }
    // Nothing is pending before the first request either, so the half second keeps the wait from
    // ending before the work has begun.
    bool settled() { return f.app.web().pending() == 0 && f.app.clock().time() > 0.5; }
};

TEST(BannerCache, KeepsUpToThreePicturesAndShowsThemInTurn) {
    Cache c("banner_cache_three");
    // One picture more than the limit of three that `begin` sets. Picture 4 is still requested
    // once but not kept, and the search ends there, so picture 5 is never asked for.
    c.serveAll(4);
    c.begin();
    ASSERT_TRUE(c.f.stepUntil([&] { return c.shown.activeSelf(); }));
    EXPECT_TRUE(c.kept(1) && c.kept(2) && c.kept(3));
    EXPECT_FALSE(c.kept(4)) << "over the limit";
    EXPECT_EQ(c.f.requestsFor("_4.png"), 1);
    EXPECT_EQ(c.f.requestsFor("_5.png"), 0);
    EXPECT_EQ(c.prefs().getInt("maxNu"), 3);
    // The fixture's `today` is 14. The day is stored so that a later start on the same day can do
    // without the server.
    EXPECT_EQ(c.prefs().getInt("Last"), 14);
    EXPECT_EQ(c.prefs().getString("Links"), "one|two|three");
    EXPECT_EQ(c.banner->links, (std::vector<std::string>{"one", "two", "three"}));
    // Pictures 1, 2, 3, then 1 again, each for a second.
    std::vector<float> widths;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(c.f.stepUntil([&] { return c.shown.activeSelf(); }, 2));
        widths.push_back(c.face.getComponent<rt::UiImage>()->sprite->pixelSize.x);
        // Waits for the slot to hide before the next round. Without it, the next round would find
        // the same picture still up and note its width twice.
        c.f.stepUntil([&] { return !c.shown.activeSelf(); }, 2);
    }
    EXPECT_EQ(widths, (std::vector<float>{160, 150, 140, 160}));
}

TEST(BannerCache, TheDayOfTheMonthDecidesWhetherToRefresh) {
    // `last` is compared with the fixture's day, 14. Only the day of the month is stored, so 14
    // counts as today whatever the month.
    struct Day {
        const char* name;
        int last;     // stored "Last"
        bool refreshes;
    } cases[] = {{"same day (of any month)", 14, false}, {"another day", 13, true}, {"never", 0, true}};
    for (const Day& d : cases) {
        SCOPED_TRACE(d.name);
        Cache c(std::string("banner_cache_day_") + std::to_string(d.last));
        {
            // The kept file is called Com1.png but holds picture 4, 130 wide, while the server's
            // picture 1 is 160 wide. The width shown therefore tells a cached picture from a fresh
            // one.
            std::ofstream out(c.folder / "Com1.png", std::ios::binary);
            out << bigPng(4);
        }
        c.prefs().setInt("Last", d.last);
        c.prefs().setInt("maxNu", 1);
        c.prefs().setString("Links", "cached");
        c.serveAll(1);
        c.begin();
        ASSERT_TRUE(c.f.stepUntil([&] { return c.shown.activeSelf(); }));
        EXPECT_EQ(c.f.requestsFor(".txt"), d.refreshes ? 1 : 0);
        EXPECT_EQ(c.face.getComponent<rt::UiImage>()->sprite->pixelSize.x, d.refreshes ? 160 : 130);
        // Without a refresh the links come from the stored "Links" and not from the list.
        EXPECT_EQ(_banner::statics(c.f.app).currentUrl, d.refreshes ? "one|two|three" : "cached");
    }
}

TEST(BannerCache, FailuresAndDeleteLeaveNothingShown) {
    // A starting point with one kept picture and "Last" at 3, so that a refresh is due, and what
    // the stored values must be once it has failed.
    struct Case {
        const char* name;
        std::string list;       // "" : no list on the server
        std::string picture;    // picture 1 ("" : none)
        int last;               // "Last" afterwards
        std::string links;      // "Links" afterwards
    } cases[] = {
        {"failed list", "", bigPng(1), 0, ""},
        {"DELETE", "DELETE", bigPng(1), 0, " "},
        {"no picture", "x", "", 14, "x"},
        {"small picture", "x", noisyPng(40, 40), 0, "x"},
        {"broken picture", "x", bigPng(1).substr(0, 60000), 14, "x"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The case's index goes into the folder's name, so the cases don't share files.
        Cache c(std::string("banner_cache_fail_") + std::to_string(&k - cases));
        {
            std::ofstream out(c.folder / "Com1.png", std::ios::binary);
            out << bigPng(4);
        }
        // Differs from the fixture's 14 and from every expected result, so a value left untouched
        // would be noticed.
        c.prefs().setInt("Last", 3);
        c.prefs().setInt("maxNu", 1);
        if (!k.list.empty()) c.f.serveList(k.list);
        if (!k.picture.empty()) c.f.servePicture(1, k.picture);
        c.begin();
        c.f.stepUntil([&] { return c.settled(); });
        // Longer than the pause of one second, so a slide show that had wrongly started would have
        // shown its picture by now.
        c.f.stepFor(1.5);
        EXPECT_FALSE(c.shown.activeSelf());
        EXPECT_FALSE(c.kept(1)) << "a refresh empties the cache first";
        EXPECT_EQ(c.prefs().getInt("maxNu"), 0);
        // A failed list, DELETE and a picture that is too small leave 0, which is no day of the
        // month, so the next start refreshes again. A missing or broken picture leaves 14, so that
        // day counts as done.
        EXPECT_EQ(c.prefs().getInt("Last"), k.last);
        EXPECT_EQ(c.prefs().getString("Links"), k.links);
        // The search stops at the first picture that can't be had, unlike BannerDownloader, which
        // asks for all three.
        EXPECT_EQ(c.f.requestsFor("_2.png"), 0);
    }
}

TEST(BannerCache, AMissingOrBrokenKeptFileRestartsTheShowAtPictureOne) {
    Cache c("banner_cache_broken_file");
    {
        std::ofstream one(c.folder / "Com1.png", std::ios::binary);
        one << bigPng(1);
        std::ofstream two(c.folder / "Com2.png", std::ios::binary);
        two << "not a picture at all";
    }
    // "Last" equals the fixture's day, so there is no refresh and the show must cope with what is
    // on disk: a good Com1, an unreadable Com2 and no Com3, although "maxNu" promises three.
    c.prefs().setInt("Last", 14);
    c.prefs().setInt("maxNu", 3);
    c.begin();
    // Three turns all show the picture 160 wide. The show goes back to picture 1 when the next one
    // can't be read, and it neither stops nor leaves the slot empty.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(c.f.stepUntil([&] { return c.shown.activeSelf(); }, 3));
        EXPECT_EQ(c.face.getComponent<rt::UiImage>()->sprite->pixelSize.x, 160);
        c.f.stepUntil([&] { return !c.shown.activeSelf(); }, 2);
    }
    EXPECT_TRUE(c.f.server.requests().empty());
}

TEST(BannerCache, WithoutADataFolderItKeepsAndShowsNothing) {
    // Built without a folder, so there is nowhere to keep a picture. The component then doesn't
    // even ask for the list, though the server has one.
    BannerFixture f;
    f.serveList("x");
    auto& shown = f.slot("BannerCache");
    auto& d = f.app.scene().createObject("_banner").addComponent<_banner>();
    d.banners = {&shown};
    f.stepFor(0.5);
    EXPECT_FALSE(shown.activeSelf());
    EXPECT_TRUE(f.server.requests().empty());
}

}  // namespace
