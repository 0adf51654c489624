/*
 * Checks how long kit::heldAtlas keeps an atlas by counting the runs of its draw callback. For
 * each lifetime the atlas is asked for while scene One is built, again inside it, and twice more
 * once scene Two has replaced it, all under one key and one counter.
 */
#include "content/kit/atlas_holder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "kit/scene_fixture.h"
#include "runtime/art/atlas_builder.h"
#include "runtime/art/image.h"

namespace {

namespace kit = content::kit;

TEST(HeldAtlas, IsDrawnOnceAndKeptForTheSceneOrForTheRun) {
    for (const kit::AtlasLife life : {kit::AtlasLife::Scene, kit::AtlasLife::Run}) {
        // A new App and a zero counter for each lifetime. The key names the lifetime as well, so
        // an atlas cached on disk by the Scene pass cannot spare the Run pass its first draw.
        kit_test::SceneFixture f({.host = kit_test::HostKind::None});
        int draws = 0;
        auto draw = [&draws](rt::AtlasBuilder& builder) {
            ++draws;
            builder.add("dot", rt::Image(4, 4, rt::Color::white()));
        };
        // A key no earlier run kept, so the first ask draws.
        const std::string key = std::string("HeldAtlasTest-") + (life == kit::AtlasLife::Run ? "run-" : "scene-") +
                                std::to_string(::getpid());
        auto use = [&](rt::Scene& scene) { kit::heldAtlas(scene, "Art", key, draw, 100, life); };
        f.startScene("One", use);
        f.app.scenes().add({"Two", 201, use, {}, {}});
        const rt::SpriteAtlas* first = &kit::heldAtlas(f.scene(), "Art", key, draw, 100, life);
        EXPECT_EQ(draws, 1) << "the second ask gets the kept atlas";
        EXPECT_NE(first->get("dot"), nullptr);
        f.app.scenes().load("Two");
        f.harness.frames(1);
        // A new scene makes a scene's atlas again: from the asset cache where the run keeps one.
        const bool cached = !f.app.assets().folder().empty();
        // A Scene atlas without a cache folder is drawn once for One and once for Two, so 2.
        EXPECT_EQ(draws, life == kit::AtlasLife::Run || cached ? 1 : 2);
        EXPECT_NE(kit::heldAtlas(f.scene(), "Art", key, draw, 100, life).get("dot"), nullptr);
    }
}

}  // namespace
