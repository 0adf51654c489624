/*
 * Enters level 2 of a cut-down main scene and checks how the weapon stage comes up, counts,
 * toggles and goes away. StageFixture registers the stage and weapon templates and sets the chosen
 * weapon and level before the scene starts, because the stage is built from them while it loads.
 * The tests then drive it with frames, taps and messages from the host. Results are read from the
 * state the stage shares with the rest of the app: the game's switches, the stage's and body's
 * statics, the stored preferences and the recorded host calls.
 */
#include "weapons/toy_inst.h"

#include <gtest/gtest.h>

#include "app/harness.h"
#include "host/receivers.h"
#include "host/recording_host.h"
#include "platform/null/headless.h"
#include "platform/null/null_audio_device.h"
#include "runtime/anim/particle_system.h"
#include "runtime/audio/audio_source.h"
#include "runtime/audio/synth.h"
#include "runtime/core/app.h"
#include "runtime/physics/physics3d.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/render/text_mesh.h"
#include "runtime/ui/ui_canvas.h"
#include "runtime/ui/ui_rect.h"
#include "runtime/ui/ui_text.h"
#include "shell/menu_holder_s.h"
#include "shell/the_game.h"
#include "weapons/body_control.h"

namespace {

using weapons::_toyInst;

// Screen width divided by height, and the local x the stage's detector should get for it.
struct AspectRow {
    float aspect;
    float offset;
};

TEST(ToyInst, TheDetectorOffsetTable) {
    // The rows close in on each break. Above 1.91 the offset is 12.91; from 1.7 up to there 11.8;
    // from just above 1.55 up to 1.69 it is 10.63; from just above 1.28 up to 1.55 it is 9.
    // Narrower screens return to 11.8, so the values do not simply fall with the aspect.
    const AspectRow rows[] = {
        {2.0f, 12.91f},       {1.92f, 12.91f},  {1.905f, 11.8f},   {1.91f, 11.8f},     {1.9f, 11.8f},
        {16.0f / 9, 11.8f},   {1.7f, 11.8f},    {1.69f, 10.63f},   {1.6f, 10.63f},     {1.55f, 9},
        {1.5500001f, 10.63f}, {4.0f / 3, 9},    {1.2800001f, 9},   {1.27f, 11.8f},     {1.0f, 11.8f},
        // The float nearest 1.28 lies just below it, and the lower bound is read in double precision.
        {1.28f, 11.8f},
    };
    for (const auto& row : rows) EXPECT_FLOAT_EQ(weapons::detectorOffset(row.aspect), row.offset) << row.aspect;
}

// A main scene cut down to what the stage touches: the controller (entering level 2 spawns the
// stage), a carousel with two weapon templates, the settings marks, the overlay's "BulletsText"
// and the menus' "HexParticle". The stage template has the four toggles, the counters, the
// detector and the overlay anchor.
struct StageFixture {
    // Declared before the harness, which is built from it: members are initialised in the order of
    // their declaration.
    rt::App app;
    // A plain pointer to the host that the app owns; it is good only as long as the app lives.
    host::RecordingHost* host = nullptr;
    app::Harness harness{app};

    static rt::AppOptions options(int width, int height) {
        auto o = rt::headlessOptions();
        o.screenWidth = width;
        o.screenHeight = height;
        return o;
    }

    // Weapons are counted from 1: 1 is GunA, 2 is GunB, and anything higher lies outside the
    // carousel's list. The before hook runs when host and templates exist but the scene has not
    // started, the moment to preset host answers, preferences or switches that the stage reads on
    // its way up.
    explicit StageFixture(int width = 1280, int height = 720, int weapon = 1,
                          const std::function<void(StageFixture&)>& before = {})
        : app(options(width, height)) {
        auto recording = std::make_unique<host::RecordingHost>(app.clock());
        // Taken before the move below, which leaves the unique_ptr empty.
        host = recording.get();
        app.setHost(std::move(recording));
        registerTemplates();
        if (before) before(*this);
        app.scenes().add({"mainScene", 1, [](rt::Scene& scene) { buildScene(scene); }, {}, {}});
        auto& game = shell::_TheGame::statics(app);
        // Both values must be in place before startScene: entering level 2 is what spawns the
        // stage, and the weapon number picks the template.
        game.ToyInt = weapon;
        game.MenuInt = 2;
        app.startScene("mainScene");
        // A few frames let the scene start and the stage spawn its weapon before a test looks at
        // them.
        harness.frames(4);
    }

    rt::Scene& scene() { return app.scene(); }
    // Usable only while the stage exists. After it is destroyed Instance is null, so the test for
    // going back asks Instance directly.
    _toyInst& stage() { return *_toyInst::Instance(app); }
    _toyInst::Statics& statics() { return _toyInst::statics(app); }
    shell::_TheGame::Statics& game() { return shell::_TheGame::statics(app); }
    // Finds active objects only, and the tests lean on that: a settings mark that is switched off
    // gives nullptr although the object still exists.
    rt::GameObject* find(const char* name) { return scene().find(name); }
    // Searches the recorded plays from the newest back, so other sounds in between do not matter.
    // It gives 0 when the click has not played, a value none of the toggles uses.
    float lastClickPitch() {
        const auto& plays = dynamic_cast<rt::NullAudioDevice&>(app.audio()).plays();
        for (auto it = plays.rbegin(); it != plays.rend(); ++it)
            if (it->clipName == "toggleClick") return it->pitch;
        return 0;
    }
    std::string stageText() { return stage().text->text; }
    std::string grenadeText() { return stage().textOthBullets->text; }
    std::string overlayText() { return find("BulletsText")->getComponent<rt::UiText>()->text; }

    // Taps need a collider to hit. The toggles stand three units apart with colliders one unit
    // wide, so a tap on one cannot reach its neighbour.
    static rt::GameObject& toggle(rt::Scene& scene, rt::Transform& parent, const char* name, rt::Vec3 at) {
        auto& object = scene.createObject(name, &parent);
        object.transform().setLocalPosition(at);
        object.addComponent<rt::BoxCollider>().size = {1, 1, 0.2f};
        return object;
    }

    void registerTemplates() {
        app.templates().add("ToyInst", [](rt::Scene& scene, rt::Transform* parent) -> rt::GameObject& {
            auto& root = scene.createObject("ToyInst", parent);
            auto& click = root.addComponent<rt::AudioSource>();
            // Without this the click could be recorded as the stage appears, and a pitch might be
            // read before anything was tapped.
            click.playOnAwake = false;
            // Silence is enough, since the tests look only at the clip's name and its pitch.
            click.clip = rt::makeClip("toggleClick", rt::synth::silence(0.05));
            auto& stage = root.addComponent<_toyInst>();
            auto& gui = scene.createObject("guiObj", &root.transform());
            stage.guiObj = gui.id();
            stage.text = &scene.createObject("StageCount", &gui.transform()).addComponent<rt::TextMesh>();
            stage.textOthBullets = &scene.createObject("StageGrenades", &gui.transform()).addComponent<rt::TextMesh>();
            auto& detector = scene.createObject("collidingDetector", &root.transform());
            stage.collidingDetector = detector.id();
            stage.vibrate = toggle(scene, root.transform(), "vibrate", {-6, -4, 0}).id();
            stage.auto_ = toggle(scene, root.transform(), "auto", {-3, -4, 0}).id();
            stage.flash = toggle(scene, root.transform(), "flash", {0, -4, 0}).id();
            auto& build = toggle(scene, root.transform(), "build", {3, -4, 0});
            // Of the four toggles only this one gets a sprite, because the stage turns that sprite
            // on and off together with the build switch.
            build.addComponent<rt::SpriteRenderer>();
            stage.build = build.id();
            return root;
        });
        for (const char* name : {"GunA", "GunB"})
            app.templates().add(name, [name](rt::Scene& scene, rt::Transform* parent) -> rt::GameObject& {
                auto& root = scene.createObject(name, parent);
                // An uneven scale other than 1, so the fitting test can tell a weapon left at its
                // template's scale from one that was resized.
                root.transform().setLocalScale({1.2f, 1.2f, 1.5f});
                // Only the second weapon carries accessories, which is why the accessory tests
                // start the fixture with weapon 2.
                if (std::string(name) == "GunB") {
                    scene.createObject("Lamp", &root.transform());
                    scene.createObject("Optika", &root.transform());
                }
                return root;
            });
    }

    static void buildScene(rt::Scene& scene) {
        auto& camera = scene.createObject("Main Camera");
        camera.setTag("MainCamera");
        camera.transform().setPosition({0, 0, -10});
        camera.addComponent<rt::Camera>();
        auto& carousel = scene.createObject("Carousel").addComponent<shell::menuHolderS>();
        // The order decides the weapon numbers, and the image list below is given the same length
        // as this one.
        carousel.oruzjaPrefabs = {"GunA", "GunB"};
        carousel.weaponsImages.resize(2);
        auto& root = scene.createObject("_TheGame");
        auto& game = root.addComponent<shell::_TheGame>();
        // Marks start hidden, so one that is found later must have been switched on by the game.
        auto mark = [&](const char* name) {
            auto& object = scene.createObject(name);
            object.setActive(false);
            return object.id();
        };
        game.flashImg = mark("flashImg");
        game.vibrateImg = mark("vibrateImg");
        game.buildImg = mark("buildImg");
        auto& canvas = scene.createObject("InGameCanvas");
        canvas.addComponent<rt::UiCanvas>();
        game.InGameCanvas = canvas.id();
        auto& counter = scene.createObject("BulletsText", &canvas.transform());
        counter.addComponent<rt::UiRect>().place({0.5f, 1}, {0, -40}, {200, 60});
        counter.addComponent<rt::UiText>();
        auto& hexagons = scene.createObject("HexParticle");
        hexagons.addComponent<rt::ParticleSystem>();
    }
};

TEST(ToyInst, EnteringTheStageSpawnsTheChosenWeaponFittedToTheScreen) {
    struct Row {
        int width, height;
        float offset;
        rt::Vec3 scale;
    };
    // The aspects are 2, 1.78, 1.6 and 1.33, one for each offset band the table gives to screens
    // wider than 1.28. Only the 4:3 screen changes the weapon's scale; the other three keep the
    // template's.
    const Row rows[] = {{1440, 720, 12.91f, {1.2f, 1.2f, 1.5f}},
                        {1280, 720, 11.8f, {1.2f, 1.2f, 1.5f}},
                        {1280, 800, 10.63f, {1.2f, 1.2f, 1.5f}},
                        {1024, 768, 9, {0.822f, 0.84f, 1}}};
    for (const Row& row : rows) {
        StageFixture f(row.width, row.height, 1);
        ASSERT_NE(f.find("ToyInst(Clone)"), nullptr);
        // Stage under the game object, weapon under the stage: removing the stage therefore takes
        // the weapon along.
        EXPECT_EQ(f.find("ToyInst(Clone)")->transform().parent(), &f.find("_TheGame")->transform());
        auto* gun = f.find("GunA(Clone)");
        ASSERT_NE(gun, nullptr) << row.width;
        EXPECT_EQ(gun->transform().parent(), &f.find("ToyInst(Clone)")->transform());
        EXPECT_EQ(f.stage().weapon(), gun->id());
        const rt::Vec3 scale = gun->transform().localScale();
        EXPECT_NEAR(scale.x, row.scale.x, 1e-5f) << row.width << "x" << row.height;
        EXPECT_NEAR(scale.y, row.scale.y, 1e-5f);
        EXPECT_NEAR(scale.z, row.scale.z, 1e-5f);
        EXPECT_FLOAT_EQ(f.find("collidingDetector")->transform().localPosition().x, row.offset);
        // The overlay anchor sits on the lower left corner, in front.
        auto* camera = rt::Camera::main(f.scene());
        const rt::Vec3 corner = f.find("guiObj")->transform().position();
        const rt::Vec3 onScreen = camera->worldToScreenPoint(corner);
        EXPECT_NEAR(onScreen.x, 0, 1e-2f);
        EXPECT_NEAR(onScreen.y, 0, 1e-2f);
        // The camera stands at z -10 and the stage at 0, so -1 puts the anchor between them,
        // nearer the camera than the weapon.
        EXPECT_FLOAT_EQ(corner.z, -1);
    }
}

TEST(ToyInst, FindsTheAccessoriesAndResetsTheirSwitch) {
    // The switch is set to true beforehand; otherwise a stage that never touched it would pass as
    // well.
    StageFixture f(1280, 720, 2, [](StageFixture& s) { shell::_TheGame::statics(s.app).buildBo = true; });
    EXPECT_EQ(f.stage().buildObj, f.find("Lamp")->id());
    EXPECT_EQ(f.stage().buildOpt, f.find("Optika")->id());
    EXPECT_FALSE(f.game().buildBo);
    auto* hexagons = f.find("HexParticle")->getComponent<rt::ParticleSystem>();
    EXPECT_FLOAT_EQ(hexagons->simulationSpeed, 5);
    EXPECT_FALSE(hexagons->emissionEnabled);
}

TEST(ToyInst, AWeaponOutsideTheListIsRefusedAndTheStageStays) {
    // The carousel holds two weapons, so 9 matches none. The stage must still come up, with an
    // invalid weapon id in place of a weapon.
    StageFixture f(1280, 720, 9);
    ASSERT_NE(f.find("ToyInst(Clone)"), nullptr);
    EXPECT_FALSE(f.stage().weapon().valid());
}

TEST(ToyInst, TheCountersFollowTheBulletsAndGrenades) {
    StageFixture f;
    auto& body = weapons::BodyControl::statics(f.app);
    struct Row {
        int bullets;
        const char* stage;
        const char* overlay;
    };
    // The two counters part at zero: the stage's goes blank while the overlay shows "0". A
    // negative count, which control4 reaches in automatic mode, is treated like zero, so -3 gives
    // "" and "0". The 12 after it shows that both recover.
    for (const Row row : {Row{7, "7", "7"}, Row{0, "", "0"}, Row{-3, "", "0"}, Row{12, "12", "12"}}) {
        body.bulletNum = row.bullets;
        f.harness.frames(1);
        EXPECT_EQ(f.stageText(), row.stage) << row.bullets;
        EXPECT_EQ(f.overlayText(), row.overlay) << row.bullets;
    }
    // The count is set while otherBullets is still false, so the text must stay blank. Raising the
    // flag alone then brings up the 3, and a count of 0 blanks it again.
    f.statics().BrGranata = 3;
    f.harness.frames(1);
    EXPECT_EQ(f.grenadeText(), "") << "a weapon without a launcher keeps the old count hidden";
    f.statics().otherBullets = true;
    f.harness.frames(1);
    EXPECT_EQ(f.grenadeText(), "3");
    f.statics().BrGranata = 0;
    f.harness.frames(1);
    EXPECT_EQ(f.grenadeText(), "");
}

TEST(ToyInst, TheTogglesFlipTheirSwitchesEachWithItsPitch) {
    StageFixture f;
    struct Row {
        const char* toggle;
        float pitch;
    };
    // The different pitches tell which toggle answered the tap. The flash clicks too, but with no
    // camera right its tap only sends the request to the host, so its switch is missing from the
    // checks below.
    for (const Row row : {Row{"vibrate", 1.8f}, Row{"auto", 1.2f}, Row{"flash", 2.16f}, Row{"build", 3}}) {
        f.harness.tapObject(row.toggle);
        EXPECT_FLOAT_EQ(f.lastClickPitch(), row.pitch) << row.toggle;
    }
    EXPECT_TRUE(f.game().vibrateB);
    EXPECT_TRUE(f.game().autoB);
    EXPECT_TRUE(f.game().buildBo);
    EXPECT_TRUE(f.find("build")->getComponent<rt::SpriteRenderer>()->enabled());
    EXPECT_NE(f.find("vibrateImg"), nullptr) << "the settings' mark follows the switch";
    EXPECT_EQ(f.host->count("RequestCameraPremission"), 1) << "no camera right yet";
    // A second tap must undo the first: the switch goes back, the mark is hidden and the build
    // sprite turns off.
    f.harness.tapObject("vibrate");
    f.harness.tapObject("build");
    EXPECT_FALSE(f.game().vibrateB);
    EXPECT_EQ(f.find("vibrateImg"), nullptr);
    EXPECT_FALSE(f.game().buildBo);
    EXPECT_FALSE(f.find("build")->getComponent<rt::SpriteRenderer>()->enabled());
}

TEST(ToyInst, BuildShowsAndHidesTheAccessories) {
    StageFixture f(1280, 720, 2);
    f.harness.tapObject("build");
    // Resolved by id because the second tap hides the object, and a search by name would no longer
    // find it.
    EXPECT_TRUE(f.scene().resolve(f.stage().buildObj)->activeSelf());
    f.harness.tapObject("build");
    EXPECT_FALSE(f.scene().resolve(f.stage().buildObj)->activeSelf());
    EXPECT_FALSE(f.scene().resolve(f.stage().buildOpt)->activeSelf());
}

TEST(ToyInst, WithoutTheCameraRightTheFlashWaitsForTheHostsAnswer) {
    StageFixture f;
    f.harness.advance(0.5);  // the permission check has run: no right
    f.harness.tapObject("flash");
    EXPECT_FALSE(f.game().flashB);
    EXPECT_EQ(f.host->count("RequestCameraPremission"), 1);
    const std::string stage(host::receivers::toyInst);
    // Delivered in capitals here and in small letters below: the answer is read without regard to
    // case. A yes turns the flash on and stores it at once, with no second tap.
    f.harness.deliver(stage, "GivePremissionToCameraFromAS", "TRUE");
    EXPECT_TRUE(f.game().flashB);
    EXPECT_TRUE(f.statics().hasCameraPremission);
    EXPECT_EQ(f.app.prefs().getInt("FlashUkljucen", -1), 1);
    EXPECT_NE(f.find("flashImg"), nullptr);
    // Any value but 0 or 1 would do: if the refusal wrote to the store, the 7 would be gone.
    f.app.prefs().setInt("FlashUkljucen", 7);  // to see that "false" leaves the store alone
    f.harness.deliver(stage, "GivePremissionToCameraFromAS", "false");
    EXPECT_FALSE(f.game().flashB);
    EXPECT_FALSE(f.statics().hasCameraPremission);
    // A refusal clears the game's switch and the camera right, but the FlashTurnedOn static keeps
    // the 1 that the earlier yes gave it.
    EXPECT_EQ(f.statics().FlashTurnedOn, 1);
    EXPECT_EQ(f.app.prefs().getInt("FlashUkljucen", -1), 7);
    EXPECT_EQ(f.find("flashImg"), nullptr);
    f.harness.deliver(stage, "GivePremissionToCameraFromAS", "maybe");
    EXPECT_FALSE(f.game().flashB) << "not a boolean: nothing changes";
}

TEST(ToyInst, WithTheRightTwoTouchesTurnTheFlashOnAndOff) {
    // The host's answer is set before the scene starts, so the permission check that runs shortly
    // after entry already finds the right granted.
    StageFixture f(1280, 720, 1, [](StageFixture& s) { s.host->setAnswer("HasCameraaPremission", true); });
    f.harness.advance(0.5);
    EXPECT_TRUE(f.statics().hasCameraPremission);
    // The default of -1 distinguishes a 0 written by the check from a key that was never stored.
    EXPECT_EQ(f.app.prefs().getInt("FlashUkljucen", -1), 0);
    f.harness.tapObject("flash");
    EXPECT_EQ(f.app.prefs().getInt("FlashUkljucen", -1), 1);
    EXPECT_TRUE(f.game().flashB);
    EXPECT_EQ(f.statics().FlashTurnedOn, 1);
    f.harness.tapObject("flash");
    EXPECT_EQ(f.app.prefs().getInt("FlashUkljucen", -1), 0);
    EXPECT_FALSE(f.game().flashB);
    EXPECT_EQ(f.host->count("RequestCameraPremission"), 0);
}

TEST(ToyInst, ThePermissionCheckKeepsAStrangeStoredValue) {
    StageFixture f(1280, 720, 1, [](StageFixture& s) {
        s.host->setAnswer("HasCameraaPremission", true);
        // Neither 0 nor 1, and paired with a flash switch that is on: with the right granted, the
        // check has to leave both as they are.
        s.app.prefs().setInt("FlashUkljucen", 2);
        shell::_TheGame::statics(s.app).flashB = true;
    });
    f.harness.advance(0.5);
    EXPECT_EQ(f.app.prefs().getInt("FlashUkljucen", -1), 2);
    EXPECT_TRUE(f.game().flashB);
    // Without the right the check turns the flash off and stores 0.
    f.host->setAnswer("HasCameraaPremission", false);
    // Called directly, since the check that follows entry has already run and the host's answer
    // has changed since.
    f.stage().provereZaFlash();
    EXPECT_FALSE(f.game().flashB);
    EXPECT_EQ(f.app.prefs().getInt("FlashUkljucen", -1), 0);
}

TEST(ToyInst, DestroyResidueRemovesEveryEffectObjectShownOrHidden) {
    StageFixture f;
    auto& loose = f.scene().createObject("ShotEffect");
    // Hidden and nested under the weapon, so a search limited to active or top-level objects would
    // miss it.
    auto& hidden = f.scene().createObject("SmokeEffect(Clone)", &f.find("GunA(Clone)")->transform());
    hidden.setActive(false);
    auto& lookalike = f.scene().createObject("Effects panel");  // any name that holds the word goes
    auto& other = f.scene().createObject("ScreenFilters");
    // Ids are taken while the objects still live. The references dangle once the objects are
    // destroyed, whereas an id can still be resolved and then gives nullptr.
    const auto lookalikeId = lookalike.id(), otherId = other.id(), looseId = loose.id(), hiddenId = hidden.id();
    f.stage().destroyResidue();
    // Destruction takes effect with the frame, so the objects are looked up only after one has
    // passed.
    f.harness.frames(1);
    EXPECT_EQ(f.scene().resolve(looseId), nullptr);
    EXPECT_EQ(f.scene().resolve(hiddenId), nullptr);
    EXPECT_EQ(f.scene().resolve(lookalikeId), nullptr);
    EXPECT_NE(f.scene().resolve(otherId), nullptr);
    EXPECT_NE(f.find("GunA(Clone)"), nullptr);
}

TEST(ToyInst, GoingBackDestroysTheStage) {
    StageFixture f;
    f.harness.back();
    f.harness.frames(2);
    EXPECT_EQ(f.find("ToyInst(Clone)"), nullptr);
    // The instance must be cleared along with the object, or later callers would get a pointer to
    // a destroyed stage.
    EXPECT_EQ(_toyInst::Instance(f.app), nullptr);
}

}  // namespace
