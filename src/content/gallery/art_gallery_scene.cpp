/*
 * Shows the drawing and sound toolkits on one screen. drawGallery paints the pictures into an
 * atlas under text names, and buildGallery places sprites by the same names, so a name changed in
 * one has to change in the other. Both walk the same list of sound presets, which gives each
 * preset one picture and one pad to tap. A tap reaches SoundPad, which plays the clip and runs a
 * short squash spread over several frames.
 */
#include "content/gallery/art_gallery_scene.h"

#include <memory>

#include "content/gallery/gallery_art.h"
#include "content/kit/atlas_holder.h"
#include "content/kit/fonts.h"
#include "content/kit/palette.h"
#include "content/kit/spinner.h"
#include "content/kit/world_kit.h"
#include "runtime/core/app.h"
#include "runtime/physics/physics3d.h"
#include "runtime/core/pointer_events.h"
#include "runtime/render/sprite_atlas.h"
#include "content/sounds/synth_presets.h"

namespace content {
namespace {

using namespace rt;

// Plays its clip when tapped, with a little squash so the tap is seen.
class SoundPad : public Component {
public:
    // Set by buildGallery once the component is on its pad. With a null clip a tap is silent, but
    // the pad still squashes.
    AudioClipPtr clip;

protected:
    void onPointerDown(const PointerEvent&) override {
        if (clip) app().audio().play(clip, 1.0f, 1.0f, false);
        // A second tap during the squash ends the first one, so two sequences do not write the
        // scale at once.
        stopSequence("pulse");
        startSequence(pulse(), "pulse");
    }

private:
    // Half a sine wave: the scale starts at 1, falls to 0.88 after 0.09 seconds and comes back.
    // The scales are absolute, so a restart midway cannot add up.
    Sequence pulse() {
        constexpr double length = 0.18;  // seconds
        for (double t = 0; t < length; t += app().clock().deltaTime()) {
            const float s = 1.0f - 0.12f * static_cast<float>(std::sin(t / length * 3.14159265));
            transform().setLocalScale({s, s, 1});
            co_await nextFrame();
        }
        // The loop's last step falls short of the full length, so the scale is set back to exactly
        // 1 here.
        transform().setLocalScale({1, 1, 1});
    }
};

// "magazineOut" reads "magazine out" on its pad.
std::string spokenName(std::string_view name) {
    // Each ASCII capital gets its own space, so "ABc" would become " a bc".
    std::string out;
    for (char ch : name) {
        if (ch >= 'A' && ch <= 'Z') {
            out += ' ';
            out += static_cast<char>(ch - 'A' + 'a');
        } else {
            out += ch;
        }
    }
    return out;
}

GameObject& place(Scene& scene, const SpriteAtlas& atlas, std::string_view sprite, Vec3 at, int order = 0) {
    return kit::sprite(scene, atlas, std::string(sprite), sprite, {.at = at, .order = order});
}

void drawGallery(AtlasBuilder& builder, const Font& font) {
    using namespace palette;
    builder.add("title", gallery_art::label(font, "Art & Sound Gallery", 44, ink));
    builder.add("subtitle", gallery_art::label(font, "tap a pad to hear it", 22, greyDark));
    builder.add("pistol", gallery_art::pistol());
    builder.add("play", gallery_art::button(font, "PLAY", green, greenDark, greenDark));
    builder.add("settings", gallery_art::button(font, "Settings", blue, blueDark, blueDark));
    // The prefix keeps the round "icon-play" apart from the PLAY button, which is already stored
    // as "play".
    for (const char* icon : {"play", "pause", "star", "gear"}) builder.add(std::string("icon-") + icon, gallery_art::roundIcon(icon));
    const Color balls[] = {orange, teal, blue, pink};
    for (int i = 0; i < 4; ++i) builder.add("ball" + std::to_string(i), gallery_art::ball(balls[i]));
    builder.add("star", gallery_art::star(yellow));
    const auto& presets = sounds::soundPresets();
    const Color padColours[] = {teal, orange, blue, pink, green};
    // The five colours repeat, so the sixth preset (i = 5) is teal again. The key keeps the
    // preset's raw name; only the lettering uses the spoken one.
    for (size_t i = 0; i < presets.size(); ++i)
        builder.add("pad-" + std::string(presets[i].name), gallery_art::soundPad(font, spokenName(presets[i].name), padColours[i % 5]));
}

void buildGallery(Scene& scene) {
    kit::mainCamera(scene, {.background = palette::paper});
    const auto font = kit::boldFont(48, "the gallery");
    // The labels and pads need the font, so without it the scene keeps only its camera.
    if (!font) return;
    const SpriteAtlas& atlas =
        kit::heldAtlas(scene, "Gallery", "Gallery-v1", [&font](AtlasBuilder& builder) { drawGallery(builder, *font); });
    const auto& presets = sounds::soundPresets();

    place(scene, atlas, "title", {0, 4.35f, 0});
    place(scene, atlas, "subtitle", {0, 3.8f, 0});
    place(scene, atlas, "pistol", {-6.2f, 1.9f, 0});
    place(scene, atlas, "pistol", {-2.6f, 2.1f, 0}).transform().setLocalEulerAngles({0, 0, 20});
    place(scene, atlas, "play", {0.9f, 2.6f, 0});
    place(scene, atlas, "settings", {3.4f, 2.6f, 0});
    const char* icons[] = {"icon-play", "icon-pause", "icon-star", "icon-gear"};
    for (int i = 0; i < 4; ++i) place(scene, atlas, icons[i], {0.4f + i * 0.95f, 1.3f, 0});
    for (int i = 0; i < 4; ++i) place(scene, atlas, "ball" + std::to_string(i), {-7.0f + i * 1.15f, -0.35f, 0});
    place(scene, atlas, "star", {6.8f, 1.6f, 0}).addComponent<Spinner>().degreesPerSecond = 45;
    // The same ball many times: one atlas, one draw call.
    for (int i = 0; i < 12; ++i) {
        auto& small = place(scene, atlas, "ball" + std::to_string(i % 4), {-1.6f + i * 0.42f, -0.35f, 0}, i);
        small.transform().setLocalScale({0.45f, 0.45f, 1});
    }

    constexpr int columns = 6;
    for (size_t i = 0; i < presets.size(); ++i) {
        // Fills rows of six from the left: i = 7 is column 1 of row 1, at x = -3.9 and y = -3.
        const float x = -6.5f + static_cast<float>(i % columns) * 2.6f;
        const float y = -2.0f - static_cast<float>(i / columns) * 1.0f;
        auto& pad = place(scene, atlas, "pad-" + std::string(presets[i].name), {x, y, 0});
        pad.setName("pad-" + std::string(presets[i].name));
        // Smaller than the 2.6 by 1 spacing of the pads, so neighbouring tap areas do not overlap.
        pad.addComponent<BoxCollider>().size = {1.98f, 0.84f, 0.2f};
        // The clip is made while the scene is built, so a tap only has to play it.
        pad.addComponent<SoundPad>().clip = presets[i].make(0);
    }
}

}  // namespace

void registerArtGallery(App& app) { app.scenes().add({"ArtGallery", artGalleryBuildIndex, buildGallery, {}, {}}); }

}  // namespace content
