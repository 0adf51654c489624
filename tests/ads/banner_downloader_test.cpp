// The banner downloaders against a real server on loopback: what shows in the slots, when they
// stay hidden, what a tap opens and reports.
#include "ads/banner_downloader.h"

#include <gtest/gtest.h>

#include "ads/banner_test_fixture.h"
#include "ads/banner_url.h"

namespace {
using namespace ads;
using ads::bannertest::BannerFixture;
using ads::bannertest::noisyPng;

// One downloader with two slots, of which only slotA reacts to taps. `f` is declared first because
// the slot references are initialised from it, and members are built in the order of their
// declaration.
struct Placement0 {
    BannerFixture f;
    rt::GameObject& slotA = f.slot("BannerSlot0");
    rt::GameObject& slotB = f.slot("BannerSlot0b");
    BannerDownloader* downloader = nullptr;

    explicit Placement0(int interval = 2) {
        auto& object = f.app.scene().createObject("BannerDownloader");
        // Settings are read when it wakes: set them before it is added.
        auto& d = object.addComponent<BannerDownloader>();
        // The servers and package name were already set by BannerFixture's constructor. These two
        // fields belong to the component and can only be filled once it exists, but still before
        // the first frame is stepped.
        d.banners = {&slotA, &slotB};
        d.intervalTime = interval;
        downloader = &d;
        slotA.addComponent<_bannerURL>();
    }
    BannerDownloader::Statics& s() { return BannerDownloader::statics(f.app); }
    bool finished() { return s().didFinishDownload; }
};

TEST(BannerDownloader, ShowsEveryPictureThatArrivesInRotation) {
    // An interval of one second keeps the rotation below short.
    Placement0 p(1);
    p.f.serveList("game=com.promo.shooter");
    // Size and seed differ from picture to picture, so the three are really different images.
    p.f.servePicture(1, noisyPng(40, 20, 1));
    p.f.servePicture(2, noisyPng(30, 30, 2));
    p.f.servePicture(3, noisyPng(20, 40, 3));
    ASSERT_TRUE(p.f.stepUntil([&] { return p.finished(); }));
    ASSERT_EQ(p.downloader->bannerSprites.size(), 3u);
    EXPECT_EQ(p.s().packageName, "com.promo.shooter");
    // The part of the list after "=" becomes the package name, and the store page is the
    // configured prefix with that name appended.
    EXPECT_EQ(p.s().linkToOpen, "https://store.test/app?id=com.promo.shooter");
    ASSERT_TRUE(p.f.stepUntil([&] { return p.slotA.activeSelf(); }, 1));
    // Every slot shows the same picture; each interval brings the next, in the order they came.
    std::vector<const rt::Sprite*> shown;
    // Four rounds over three pictures show the wrap-around: the expected indices are 0, 1, 2 and
    // then 0 again. Each round waits for the slot, notes its sprite and then steps one interval,
    // so the next round meets the next picture.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(p.f.stepUntil([&] { return p.slotA.activeSelf(); }, 1.5));
        const rt::Sprite* now = p.slotA.getComponent<rt::UiImage>()->sprite.get();
        EXPECT_EQ(now, p.slotB.getComponent<rt::UiImage>()->sprite.get());
        EXPECT_TRUE(p.slotA.getComponent<rt::UiImage>()->preserveAspect);
        shown.push_back(now);
        p.f.stepFor(1.0);
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shown[i], p.downloader->bannerSprites[i % 3].get()) << i;
    // Each request carries a fresh number in its query, so no cache answers it.
    for (const std::string& r : p.f.server.requests()) EXPECT_NE(r.find("?q="), std::string::npos) << r;
    // Finding "?q=" alone would also accept an empty number. The first request is for the list,
    // and it must be longer than the path ending in "?q=", so at least one character follows.
    EXPECT_GT(p.f.server.requests()[0].size(), p.f.path(".txt?q=").size());
}

// Picture 1 isn't served, picture 2 is good and picture 3 is cut to 40 bytes. One sprite remains,
// so neither a missing nor a damaged picture stops the others from being used.
TEST(BannerDownloader, OnePictureShowsHidesAndShowsAgain) {
    Placement0 p(1);
    p.f.serveList("k=com.promo.one");
    p.f.servePicture(2, noisyPng(16, 16));
    p.f.server.route(p.f.path("_3.png"), {200, noisyPng(16, 16).substr(0, 40)});  // truncated: counts as failed
    ASSERT_TRUE(p.f.stepUntil([&] { return p.finished(); }));
    ASSERT_EQ(p.downloader->bannerSprites.size(), 1u);
    ASSERT_TRUE(p.f.stepUntil([&] { return p.slotA.activeSelf(); }, 1));
    const auto* sprite = p.slotA.getComponent<rt::UiImage>()->sprite.get();
    EXPECT_EQ(sprite, p.downloader->bannerSprites[0].get());
    // Slightly more than the interval of one second, so a change has taken place. With a single
    // picture the rotation comes back to the same sprite, and the slot must not be left hidden.
    p.f.stepFor(1.2);
    EXPECT_TRUE(p.slotA.activeSelf()) << "hidden and shown again within the same frame";
    EXPECT_EQ(p.slotA.getComponent<rt::UiImage>()->sprite.get(), sprite);
}

// One way for the download to fail, told by what the server offers and how many picture requests
// must still be made.
struct Failing {
    const char* name;
    bool list;          // the list is served
    std::string text;   // its text
    bool pictures;      // the three pictures are served
    int pictureAsks;    // picture requests expected
};

TEST(BannerDownloader, EveryFailureLeavesTheSlotsHidden) {
    const Failing cases[] = {
        {"no list (404)", false, "", true, 0},
        {"a list without '='", true, "just words", true, 0},
        {"no picture", true, "k=com.promo.none", false, 3},
    };
    for (const Failing& c : cases) {
        SCOPED_TRACE(c.name);
        // A new placement for each case brings its own server and App, so neither request counts
        // nor state carry over.
        Placement0 p;
        if (c.list) p.f.serveList(c.text);
        // The first two cases serve good pictures on purpose: zero requests then shows that the
        // downloader never asked for them without a usable list.
        if (c.pictures)
            for (int n = 1; n <= 3; ++n) p.f.servePicture(n, noisyPng(8, 8));
        // There is no event to wait for when nothing should happen, so a fixed stretch of time
        // passes instead.
        p.f.stepFor(1.5);
        EXPECT_FALSE(p.slotA.activeSelf());
        EXPECT_FALSE(p.slotB.activeSelf());
        EXPECT_TRUE(p.downloader->bannerSprites.empty());
        // When the list is good but the pictures are missing, all three are still asked for: one
        // failure doesn't end the search.
        EXPECT_EQ(p.f.requestsFor("_1.png") + p.f.requestsFor("_2.png") + p.f.requestsFor("_3.png"), c.pictureAsks);
    }
}

TEST(BannerDownloader, ASilentServerTimesOutWithoutAStall) {
    // The web client gives up after 0.3 real seconds. Frames pass much faster than that, so 0.2
    // game seconds, about 12 frames, should end with the request still pending.
    BannerFixture f(0.3);
    f.server.route(f.path(".txt"), {.hang = true});
    auto& slot = f.slot("BannerSlot0");
    auto& d = f.app.scene().createObject("BannerDownloader").addComponent<BannerDownloader>();
    d.banners = {&slot};
    const auto began = std::chrono::steady_clock::now();
    f.stepFor(0.2);
    EXPECT_EQ(f.app.web().pending(), 1u);
    // The limit counts game time while the timeout runs in real time. A frame is a sixtieth of a
    // second and each step sleeps at least 1 ms, so 60 game seconds give at least 3.6 real ones,
    // well over the 0.3 needed.
    ASSERT_TRUE(f.stepUntil([&] { return f.app.web().pending() == 0; }, 60));
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(3));
    EXPECT_FALSE(slot.activeSelf());
}

// `list` is the list's whole text, and `opens` tells whether a tap on the banner may open a page
// for the package named in it.
struct Tap {
    const char* name;
    std::string list;
    bool opens;
};

// The package is the piece between the first and the second "=": "a=com.promo.mid=tail" gives
// com.promo.mid and opens, while "id=com.x&referrer=evil#frag" gives "com.x&referrer", which is no
// package id.
TEST(BannerUrl, ATapOpensOnlyARealPackageIdsStorePage) {
    const Tap cases[] = {
        {"package id", "id=com.promo.good_game2", true},
        {"shell injection", "id=com.x;rm -rf ~", false},
        {"url injection", "id=com.x&referrer=evil#frag", false},
        {"another scheme", "id=javascript:alert(1)", false},
        {"path climb", "id=../../etc", false},
        {"trailing newline (taken as it stands)", "id=com.promo.x\n", false},
        {"empty", "id=", false},
        {"third piece ignored", "a=com.promo.mid=tail", true},
    };
    for (const Tap& c : cases) {
        SCOPED_TRACE(c.name);
        Placement0 p;
        p.f.serveList(c.list);
        p.f.servePicture(1, noisyPng(8, 8));
        // The banner shows in every case, even for a bad or empty package name, so it is the tap
        // that refuses and not the download.
        ASSERT_TRUE(p.f.stepUntil([&] { return p.slotA.activeSelf(); }));
        p.slotA.getComponent<_bannerURL>()->call("openHere");
        p.f.harness.frames(1);
        if (c.opens) {
            ASSERT_EQ(p.f.opened.size(), 1u);
            EXPECT_EQ(p.f.opened[0], "https://store.test/app?id=" + p.s().packageName);
            // The report names the placement, the package and the server. The last word, "promo",
            // is the final "/"-piece of the address that BannerFixture sets.
            EXPECT_EQ(p.f.harness.hostCalls().back().text, "Baner0: " + p.s().packageName + "  promo");
        } else {
            EXPECT_TRUE(p.f.opened.empty());
        }
    }
}

TEST(BannerDownloader, TheTwoPlacementsKeepStateOfTheirOwn) {
    BannerFixture f;
    f.serveList("k=com.promo.zero");
    f.servePicture(1, noisyPng(8, 8));
    auto& slot0 = f.slot("BannerSlot0");
    auto& slot1 = f.slot("BannerSlot1");
    auto& d0 = f.app.scene().createObject("BannerDownloader").addComponent<BannerDownloader>();
    d0.banners = {&slot0};
    // Placement 1 asks a server that has nothing.
    auto& d1 = f.app.scene().createObject("BannerDownloader1").addComponent<BannerDownloader1>();
    // Replaces the servers for this placement only and before any frame runs. The path has no
    // route, so its list can't be fetched.
    d1.URL_LOCATIONS = {f.server.base() + "/nowhere"};
    d1.banners = {&slot1};
    slot1.addComponent<banerUrl1>();
    ASSERT_TRUE(f.stepUntil([&] { return slot0.activeSelf(); }));
    // slot0 may show before placement 1 has its answer. The extra half second lets that failure
    // arrive, so the checks below don't pass just because it was early.
    f.stepFor(0.5);
    EXPECT_FALSE(slot1.activeSelf());
    EXPECT_EQ(BannerDownloader::statics(f.app).packageName, "com.promo.zero");
    EXPECT_EQ(BannerDownloader1::statics(f.app).packageName, "");
    // Placement 0 holds a good package name by now. A tap on placement 1 must not borrow it, and
    // its own name is empty, so nothing opens.
    slot1.getComponent<banerUrl1>()->call("openHere");
    EXPECT_TRUE(f.opened.empty());
}

TEST(PackageId, OnlyDottedSegmentsOfLettersDigitsAndUnderscores) {
    // A single segment is enough, and a digit or underscore may stand anywhere but at the start of
    // a segment: "a1.b_2" passes while "1a.b" and "a._b" don't.
    for (const char* good : {"com.example.app", "a", "a1.b_2", "Com.Example"}) EXPECT_TRUE(isValidPackageId(good)) << good;
    for (const char* bad : {"", ".a", "a.", "a..b", "1a.b", "a._b", "a b", "a/b", "a-b", "a%2eb", "é.b", "a.b\n"})
        EXPECT_FALSE(isValidPackageId(bad)) << bad;
    // Its characters are all allowed, so 256 of them are refused for length alone.
    EXPECT_FALSE(isValidPackageId(std::string(256, 'a')));
    // What goes into the log instead.
    EXPECT_EQ(printable("com.x\n[error] forged\r"), "com.x?[error] forged?");
    // Long texts are cut as well: 100 characters become the first 80 and three dots.
    EXPECT_EQ(printable(std::string(100, 'a')), std::string(80, 'a') + "...");
}

}  // namespace
