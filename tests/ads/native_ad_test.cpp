// The native-ad slots: what each shows, what a tap opens.
#include "ads/native_ad_control.h"

#include <gtest/gtest.h>

#include <set>

#include "ads/banner_settings.h"
#include "ads/native_ad_unit.h"
#include "ads/native_ad_unit_custom.h"
#include "platform/null/headless.h"
#include "runtime/core/app.h"
#include "runtime/render/sprite_renderer.h"

namespace {
using namespace ads;

// A control with four slots wired to it, and the addresses that taps would have opened. `openUrl`
// only records them and reports success.
struct Slots {
    rt::App app{rt::headlessOptions()};
    std::vector<std::string> opened;
    NativeADControl* control = nullptr;
    std::vector<NativeADUnitCustom*> units;

    explicit Slots(std::vector<std::string> packages, int appID = 0) {
        bannerSettings(app).storePagePrefix = "https://store.test/?id=";
        bannerSettings(app).openUrl = [this](std::string_view url) {
            opened.emplace_back(url);
            return true;
        };
        // `appID` is an index into `crossPromo` and marks the running app's own entry, the one
        // that is normally left out.
        NativeADControl::statics(app).appID = appID;
        control = &app.scene().createObject("NativeADControl").addComponent<NativeADControl>();
        // Each sprite is named after its package, so a test can check that a slot's picture and
        // its package belong together.
        for (const std::string& p : packages) control->crossPromo.push_back({std::make_shared<rt::Sprite>(rt::Sprite{p}), p});
        for (int i = 0; i < 4; ++i) {
            auto& slot = app.scene().createObject("Slot" + std::to_string(i));
            // The two children exist before the unit is added, and nothing here hands them to it:
            // the unit sets `nativeAd` and `altNativeAd` by itself.
            app.scene().createObject("NativeFace", &slot.transform());
            app.scene().createObject("Alt", &slot.transform()).addComponent<rt::SpriteRenderer>();
            units.push_back(&slot.addComponent<NativeADUnitCustom>());
        }
        control->_mainMenu0 = units[0];
        control->_mainMenu1 = units[1];
        control->_mainMenu2 = units[2];
        control->_mainMenu3 = units[3];
    }
    // A filled slot renames this object to the package it shows, so its name tells a test what was
    // chosen.
    rt::GameObject& alt(int i) { return *units[i]->altNativeAd; }
};

TEST(NativeADControl, SlotsShowRandomEntriesButNeverThisAppsOwnUnlessAlone) {
    Slots s({"com.a.one", "com.a.two", "com.a.three"}, 1);
    std::set<std::string> seen;
    // The choice is random. Fifty rounds of four slots give 200 draws, enough to see both allowed
    // entries and to catch the forbidden one if it could come up.
    for (int round = 0; round < 50; ++round) {
        s.control->ShowMainMenuAds();
        for (int i = 0; i < 4; ++i) {
            EXPECT_FALSE(s.units[i]->nativeAd->activeSelf());
            EXPECT_TRUE(s.alt(i).activeSelf());
            EXPECT_EQ(s.alt(i).getComponent<rt::SpriteRenderer>()->sprite->name, s.alt(i).name());
            seen.insert(s.alt(i).name());
        }
    }
    // With `appID` 1, the entry at index 1, com.a.two, never appears. An app whose own entry is
    // the only one shows it after all, and with two entries the choice is always the other.
    EXPECT_EQ(seen, (std::set<std::string>{"com.a.one", "com.a.three"}));
    Slots alone({"com.a.self"}, 0);
    alone.control->ShowMainMenuAds();
    EXPECT_EQ(alone.alt(0).name(), "com.a.self");
    Slots two({"com.a.self", "com.a.other"}, 0);
    for (int round = 0; round < 20; ++round) EXPECT_EQ(two.control->RandomPromoIndex(), 1);
}

TEST(NativeADControl, ATapOpensOnlyValidPackageIdsAndRefillsTheSlots) {
    Slots s({"com.a.one", "com.a.two"});
    // Called by name with the package as text. Only the first of the three is a valid id, so
    // exactly one address is recorded and the other two are dropped without a trace.
    s.control->call("ClickOnNativeAd", std::string{"com.a.two"});
    s.control->call("ClickOnNativeAd", std::string{"com.a.two&x=1"});
    s.control->call("ClickOnNativeAd", std::string{""});
    EXPECT_EQ(s.opened, std::vector<std::string>{"https://store.test/?id=com.a.two"});
    // Each alternative object starts with the name "Alt", and this test never fills the slots
    // itself. A name beginning with "com.a." therefore means that they have been filled.
    EXPECT_EQ(s.alt(0).name().rfind("com.a.", 0), 0u) << "refilled after the taps";
    EXPECT_TRUE(s.control->call("HideMainMenuAds"));
    EXPECT_FALSE(s.control->IsNativeAdLoaded());
}

TEST(NativeADUnit, OpensItsFixedPackageAndTheInfoPage) {
    Slots s({"com.a.one"});
    // Unlike the slots above, this unit takes both its package and its info page from the
    // settings. The info page is opened as it stands, without the store prefix.
    bannerSettings(s.app).nativeUnitPackage = "com.a.fixed";
    bannerSettings(s.app).adInfoPage = "https://info.test/ads";
    auto& unit = s.app.scene().createObject("NativeADUnit").addComponent<NativeADUnit>();
    unit.call("AdOnClick");
    unit.call("AdInfo");
    EXPECT_EQ(s.opened, (std::vector<std::string>{"https://store.test/?id=com.a.fixed", "https://info.test/ads"}));
}

TEST(NativeADUnitCustom, AShownNativeAdTakesTheScaleOfNativeAds) {
    Slots s({"com.a.one"});
    // The scale applies to native ads alone: showing one sets the slot to 1.5, and going back to
    // the alternative restores 1, so the promo picture isn't enlarged.
    NativeADControl::statics(s.app).newScale = 1.5f;
    s.units[0]->ShowAd(nullptr, "Head", "Go");
    EXPECT_TRUE(s.units[0]->nativeAd->activeSelf());
    EXPECT_FALSE(s.alt(0).activeSelf());
    EXPECT_FLOAT_EQ(s.units[0]->transform().localScale().x, 1.5f);
    s.units[0]->DeactivateAdAndShowAlt(nullptr, "com.a.one");
    EXPECT_FLOAT_EQ(s.units[0]->transform().localScale().x, 1.0f);
}

}  // namespace
