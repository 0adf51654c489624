/*
 * Sends the daily-reward script its messages by name, in a small scene without a host. The fixture
 * puts the script and an audio source on one object and adds three day entries, each with a hidden
 * text. A test sets the static day number if it needs one, sends the message, then checks which
 * text is shown and how often each clip played.
 */
#include "shell/daily_script.h"
#include "platform/null/headless.h"

#include <gtest/gtest.h>

#include "kit/scene_fixture.h"
#include "runtime/audio/audio_source.h"
#include "content/sounds/synth_presets.h"

namespace {

using shell::dailyScript;

struct DailyFixture : kit_test::SceneFixture {
    dailyScript* hooks = nullptr;

    DailyFixture() : SceneFixture({.host = kit_test::HostKind::None}) {
        startScene("Daily", [this](rt::Scene& scene) {
            rt::Scene::BuildScope scope(scene);
            auto& object = scene.createObject("Hooks");
            object.addComponent<rt::AudioSource>().playOnAwake = false;
            hooks = &object.addComponent<dailyScript>();
            hooks->explSound = content::sounds::explosion();
            hooks->emitterSound = content::sounds::whoosh();
            hooks->clickSnd = content::sounds::click();
            for (int day = 1; day <= 3; ++day) {
                auto& entry = scene.createObject("Day" + std::to_string(day));
                // Starts hidden, so a text found shown later was switched on by the script.
                scene.createObject("Text", &entry.transform()).setActive(false);
                hooks->dailyText.push_back(entry.id());
            }
        });
    }
    bool textShown(int day) {
        return app.scene().find("Day" + std::to_string(day))->transform().child(0)->gameObject().activeSelf();
    }
};

TEST(DailyScript, TheRewardBurstShowsOnlyForADayInRange) {
    const struct {
        int day;
        int shown;  // 0: none
    } cases[] = {{0, 0}, {-1, 0}, {4, 0}, {1, 1}, {3, 3}};
    for (const auto& c : cases) {
        // A new scene for each case, because a shown text and the play count would carry over. Day
        // 4 is one past the three entries and must show nothing.
        DailyFixture f;
        dailyScript::statics(f.app).dayOutOfSeven = c.day;
        EXPECT_TRUE(f.hooks->gameObject().sendMessage("explosion"));
        for (int day = 1; day <= 3; ++day) EXPECT_EQ(f.textShown(day), day == c.shown) << "day " << c.day;
        EXPECT_EQ(f.plays("explosion"), c.shown ? 1u : 0u) << "day " << c.day;
    }
}

TEST(DailyScript, SoundHooksPlayTheirClipOnceByName) {
    DailyFixture f;
    EXPECT_EQ(dailyScript::statics(f.app).dayOutOfSeven, 0) << "nothing in the game sets the day";
    // Messages are matched by string, so the spelling here has to stay that of the script's
    // methods.
    for (const char* hook : {"exposionSndFun", "emitterSndFun", "clickSndFun"}) f.hooks->gameObject().sendMessage(hook);
    EXPECT_EQ(f.plays("explosion"), 1u);
    EXPECT_EQ(f.plays("whoosh"), 1u);
    EXPECT_EQ(f.plays("click"), 1u);
}

}  // namespace
