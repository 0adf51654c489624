/*
 * Turns a weapon definition into a tree of scene objects with sprites, colliders, sounds,
 * animations, particles and a controller. buildWeaponTemplate places the root and gives it an
 * atlas, then takes one of two paths: a firearm controller with its parts on a "gun" object, or
 * BodyControl or the bow script with its parts on a "body" object. Both paths go through
 * buildParts, which creates the parts first and their state clips second, and then
 * wireAccessories. The name-to-part map from buildParts is what the later steps use to fill the
 * controllers' ids, so part names tie definition, clips and controllers together.
 */
#include "content/weapons/weapon_template.h"

#include <map>
#include <memory>

#include "content/kit/atlas_holder.h"
#include "content/sounds/synth_presets.h"
#include "content/sounds/weapon_sounds.h"
#include "content/weapons/weapon_art.h"
#include "content/weapons/weapon_stage_art.h"
#include "runtime/anim/animator.h"
#include "runtime/anim/particle_system.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/physics/physics3d.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/anim/legacy_animation.h"
#include "weapons/bow_script.h"
#include "weapons/chamber_control.h"
#include "weapons/firearm_control.h"
#include "weapons/drag_obj.h"
#include "weapons/hex.h"
#include "weapons/kocnica.h"
#include "weapons/lampa.h"
#include "weapons/locklerp.h"
#include "weapons/sarzer.h"
#include "weapons/shake.h"
#include "weapons/spusti_cyl.h"
#include "weapons/tes_tada.h"

namespace content {
namespace {

using namespace rt;
using namespace weapon_def;
using namespace weapon_template;
namespace stage_art = weapon_stage_art;

// The picture's centre is the origin of the weapon's local space, and the pivot assumed for a
// parent that is not a part.
constexpr Vec2 frameCentre{weapon_drawing::width * 0.5f, weapon_drawing::height * 0.5f};
constexpr const char* soundVersion = "v1";  // bump when the weapon sound recipes change
constexpr float orderDepth = 0.01f;         // world units nearer the camera per drawing order

// Converts a distance, not a position. Picture y grows downwards and local y upwards, hence the
// sign: the offset (10, 4) becomes 10 pixels right and 4 down.
Vec3 offsetToLocal(Vec2 pixels) { return {pixels.x * unitsPerPixel, -pixels.y * unitsPerPixel, 0}; }

// The recipe's name, for the key the clip is kept under.
std::string_view recipeName(const SoundRef& sound) {
    // Recipes are recognised by comparing their make function, the weapon recipes before the
    // presets. A sound found in neither list has no name.
    for (const auto& recipe : sounds::weaponSoundRecipes())
        if (recipe.make == sound.make) return recipe.name;
    for (const auto& preset : sounds::soundPresets())
        if (preset.make == sound.make) return preset.name;
    return {};
}

AudioClipPtr clipOf(App& app, const SoundRef& sound) {
    if (!sound) return nullptr;
    const std::string_view name = recipeName(sound);
    // Without a name there is no key to cache under, so such a clip is made anew on each call.
    if (name.empty()) return sound.make(sound.variation);
    // The variation is part of the key, so variations 0 and 1 of one recipe are kept as separate
    // clips.
    const std::string key = "weapon-" + std::string(name) + "-" + std::to_string(sound.variation) + "-" + soundVersion;
    // The lambda refers to the caller's sound, so it may only run during this call.
    return app.assets().clip(key, [&sound] { return sound.make(sound.variation); });
}

// The source waits to be played by code; with playOnAwake left on, a weapon could sound as soon as
// it appears.
AudioSource& quietSource(GameObject& object) {
    auto& source = object.addComponent<AudioSource>();
    source.playOnAwake = false;
    return source;
}

// A created part with its definition and its resting pose. State clips add their offsets to rest
// and restEuler, so these must match what is set on the transform.
struct Built {
    GameObject* object = nullptr;
    const PartDef* def = nullptr;
    Vec3 rest{0, 0, 0};
    Vec3 restEuler{0, 0, 0};
};

// These names match the ids that buildWeaponTemplate looks up for BodyControl. A role added there
// needs its name here too, or its part may end up without an audio source.
bool isBodyRole(const std::string& name) {
    for (const char* role : {"trigger", "button", "magazine", "recoil", "rotate", "stock", "laserBm"})
        if (name == role) return true;
    return false;
}

// Builds one state's clip, with self as the animated object and the clip's paths relative to it. A
// state without a duration gives a null clip, and its tracks and events are not read.
ClipRef stateClip(const PartState& state, const std::map<std::string, Built, std::less<>>& parts, const Built& self) {
    if (state.seconds <= 0) return nullptr;
    AnimationClip::Builder clip(state.name, state.seconds);
    for (const PartTrack& track : state.tracks) {
        // An empty track path means the animated part itself.
        const Built* target = &self;
        if (!track.path.empty()) {
            auto found = parts.find(track.path);
            if (found == parts.end()) {
                logWarning("weapon part '", self.def->name, "': state '", state.name, "' moves '", track.path,
                           "', which is not one of its parts");
                // Only this track is dropped; the state's other tracks and its events still go
                // into the clip.
                continue;
            }
            target = &found->second;
        }
        // The clip's paths walk down from the animated part by names.
        std::string path;
        // Climbs from the target to self, putting each name in front: "pin" below "slide" gives
        // first "pin", then "slide/pin". Self gives an empty path. The target has to sit below
        // self, because otherwise the climb ends only at the top of the tree.
        for (const Transform* t = &target->object->transform(); t && t != &self.object->transform(); t = t->parent())
            path = path.empty() ? t->gameObject().name() : t->gameObject().name() + "/" + path;
        std::vector<Keyframe<Vec3>> positions, turns;
        std::vector<Keyframe<Color>> colors;
        for (const PartKey& key : track.keys) {
            // Keys are written relative to the resting pose, while the clip stores full local
            // values, so a key with zero offset and angle brings the part back to rest.
            positions.push_back({key.time, target->rest + offsetToLocal(key.pose.offset), key.interp});
            turns.push_back({key.time, target->restEuler + Vec3(0, 0, key.pose.angle), key.interp});
            // The key's alpha replaces the one the part was built with and is not multiplied by
            // it.
            colors.push_back({key.time, Color::white().withAlpha(key.pose.alpha), key.interp});
        }
        // A track that only fades writes no position or rotation curves, so it does not hold the
        // part in its resting pose.
        if (track.moves) {
            clip.position(path, positions);
            clip.rotation(path, turns);
        }
        if (track.fades) clip.spriteColor(path, colors);
    }
    for (const PartEvent& event : state.events) clip.event(event.time, event.operation, event.argument);
    return clip.build();
}

// Adds the component that goes with the part's mechanism. The visitor has an overload for each
// kind, and std::visit needs one that fits every alternative, so a new kind needs its case here.
void addMechanism(GameObject& object, const PartDef& part, const Vec3& rest, App& app) {
    struct Visit {
        GameObject& object;
        const PartDef& part;
        const Vec3& rest;
        App& app;
        void operator()(const NoMechanism&) const {}
        void operator()(const MagazineSwipe&) const { object.addComponent<weapons::Sarzer>(); }
        void operator()(const SafetyLever& lever) const {
            auto& safety = object.addComponent<weapons::kocnica>();
            safety.NaKlik = lever.tap;
            safety.leftRightInverse = lever.inverse;
        }
        void operator()(const Slide& slide) const {
            auto& drag = object.addComponent<weapons::dragObj>();
            drag.XlockMin = 0;
            // The limits are local x positions, zero at rest and negative at full travel: 40
            // pixels of travel give -40 * unitsPerPixel.
            drag.XlockMax = -slide.travel * unitsPerPixel;
            drag.repetNaSwipe = slide.swipe;
            drag.sndClick = clipOf(app, slide.grab);
            drag.sndRelBack = clipOf(app, slide.back);
            drag.sndRelFwd = clipOf(app, slide.forward);
            // The limits above start from zero and not from rest, so they fit only a part that
            // rests at its parent's origin. The check leaves out swiped slides.
            if (!slide.swipe && glm::length(rest) > 1e-4f)
                logWarning("weapon part '", part.name, "': a dragged slide must sit at its parent's origin");
        }
        void operator()(const Cylinder&) const { object.addComponent<weapons::ChamberControl>(); }
        // The drum's clips are added later, in the second pass of buildParts.
        void operator()(const Drum&) const { object.addComponent<weapons::spustiCyl>(); }
        void operator()(const LerpTurn& turn) const {
            auto& lerp = object.addComponent<weapons::locklerp>();
            lerp.rotateBure = turn.angle;
            lerp.rotateFloat = turn.blend;
        }
        // The accessories' parts below them are wired once every part is built.
        void operator()(const LampSwitches& lamp) const {
            auto& switches = object.addComponent<weapons::lampa>();
            switches.snd1 = clipOf(app, lamp.snd1);
            switches.snd2 = clipOf(app, lamp.snd2);
        }
        void operator()(const Hexagon&) const { object.addComponent<weapons::hex>(); }
        void operator()(const Spiral& spiral) const {
            // The object for the points is still missing here, as it may be a part further down
            // the list; wireAccessories fills it in.
            auto& points = object.addComponent<weapons::tesTada>();
            points.spiralNumber = spiral.arms;
            points.spiralLength = spiral.length;
            points.pointLifetime = spiral.pointLifetime;
        }
    };
    std::visit(Visit{object, part, rest, app}, part.mechanism);
}

// Common start for the weapon's emitters: at a picture position, one half unit nearer the camera,
// and giving out nothing by itself. Callers change what they need, and those that want a running
// emitter must turn emission on again.
ParticleSystem& particles(Scene& scene, Transform& parent, const char* name, Vec2 at) {
    auto& object = scene.createObject(name, &parent);
    object.transform().setLocalPosition(frameToLocal(at) + Vec3(0, 0, -0.5f));
    auto& p = object.addComponent<ParticleSystem>();
    p.playOnAwake = false;
    p.looping = false;
    p.emissionEnabled = false;
    // Upper limit for the emitters made here; a burst or rate set by a caller has to fit within
    // it.
    p.maxParticles = 48;
    p.sortingOrder = effectsOrder;
    p.shape.type = ParticleShapeType::Point;
    p.startSpeed = {0, 0};
    return p;
}

ParticleSystem& muzzleFlash(Scene& scene, Transform& body, const WeaponEffects& fx, const SpriteAtlas& art) {
    auto& p = particles(scene, body, "MuzzleFlash", fx.muzzle);
    p.startRotation = {0, 360};
    // Sizes vary by 15 percent either way: a flashSize of 2 gives 1.7 to 2.3.
    p.startSize = {fx.flashSize * 0.85f, fx.flashSize * 1.15f};
    switch (fx.flash) {
        case FlashLook::Fire:
            p.sprite = art.get(stage_art::names::fireFlash);
            p.startLifetime = {0.09f, 0.12f};
            p.sizeOverLifetime.keys = {{0, 0.7f}, {0.3f, 1}, {1, 0.5f}};
            p.colorOverLifetime.keys = {{0, Color::white()}, {1, Color::white().withAlpha(0)}};
            break;
        case FlashLook::Magic:
            p.sprite = art.get(stage_art::names::magicFlash);
            p.startLifetime = {0.22f, 0.28f};
            p.blend = BlendMode::Additive;
            p.sizeOverLifetime.keys = {{0, 0.4f}, {0.25f, 1.1f}, {1, 0.2f}};
            p.colorOverLifetime.keys = {{0, Color::white()}, {1, Color::white().withAlpha(0)}};
            break;
        case FlashLook::Bubbles:
            p.sprite = art.get(stage_art::names::bubble);
            p.startLifetime = {1.6f, 2.2f};
            p.startSpeed = {2.5f, 4.0f};
            p.shape = {.type = ParticleShapeType::Cone, .radius = 0.05f, .angle = 18};
            // Turning +y by -80 degrees leaves it 10 degrees above the +x axis, so the bubbles
            // start slightly upwards.
            p.gameObject().transform().setLocalEulerAngles({0, 0, -80});  // the cone's +y toward the muzzle
            p.gravityModifier = -0.03f;
            // In world space the bubbles, which live up to 2.2 seconds, drift on their own and do
            // not follow the weapon's jolts.
            p.simulationSpace = ParticleSimulationSpace::World;
            p.sizeOverLifetime.keys = {{0, 0.3f}, {0.15f, 1}, {0.9f, 1.05f}, {1, 1.3f}};
            p.colorOverLifetime.keys = {{0, Color::white()}, {0.85f, Color::white()}, {1, Color::white().withAlpha(0)}};
            break;
    }
    return p;
}

ParticleSystem* shellEjection(Scene& scene, Transform& body, const WeaponEffects& fx, const SpriteAtlas& art) {
    // No emitter is made for a weapon without shells, so the caller must be ready for null.
    if (fx.shell == ShellLook::None) return nullptr;
    auto& p = particles(scene, body, "ShellEject", fx.shellPort);
    p.simulationSpace = ParticleSimulationSpace::World;
    p.shape = {.type = ParticleShapeType::Cone, .radius = 0.02f, .angle = 14};
    p.startRotation = {0, 360};
    p.gameObject().transform().setLocalEulerAngles({0, 0, -28});  // up and back over the shooter's hand
    p.colorOverLifetime.keys = {{0, Color::white()}, {0.8f, Color::white()}, {1, Color::white().withAlpha(0)}};
    switch (fx.shell) {
        case ShellLook::Brass:
        case ShellLook::Shotshell:
            p.sprite = art.get(fx.shell == ShellLook::Brass ? stage_art::names::brass : stage_art::names::shotshell);
            p.startSize = fx.shell == ShellLook::Brass ? ParticleRange{0.42f, 0.48f} : ParticleRange{0.6f, 0.66f};
            p.startLifetime = {0.8f, 1.0f};
            p.startSpeed = {5.5f, 7.5f};
            p.gravityModifier = 2.2f;
            break;
        case ShellLook::Stars:
            p.sprite = art.get(stage_art::names::star);
            p.startSize = {0.3f, 0.55f};
            p.startLifetime = {0.7f, 1.0f};
            p.startSpeed = {2.5f, 4.5f};
            // Changes only the angle; the cone type and its radius of 0.02 stay as set above.
            p.shape.angle = 45;
            p.gravityModifier = 0.6f;
            break;
        case ShellLook::Droplets:
            p.sprite = art.get(stage_art::names::bubble);
            p.startSize = {0.25f, 0.45f};
            p.startLifetime = {1.2f, 1.8f};
            p.startSpeed = {1.0f, 2.2f};
            p.shape.angle = 50;
            p.gravityModifier = -0.05f;
            break;
        // Already returned for at the top; the case is there to keep the switch complete.
        case ShellLook::None: break;
    }
    return &p;
}

void magazineClips(weapons::MagazineFirearm& gun, App& app, const WeaponDef& def) {
    gun.clipDown = clipOf(app, def.magazineOut);
    gun.clipUp = clipOf(app, def.magazineIn);
    // These controllers take a single shot sound, the first in the list, whereas BodyControl
    // receives all of them. With an empty list the field keeps its value.
    if (!def.shots.empty()) gun.metakSndShoot = clipOf(app, def.shots.front());
}

// The firearm controller of the definition on the root, with the fields its template sets.
weapons::FirearmControl* addController(GameObject& root, const WeaponDef& def) {
    // The type held in def.controller picks the component. A null result for the first two
    // alternatives is the signal that sends buildWeaponTemplate down its BodyControl and bow path.
    struct Visit {
        GameObject& root;
        const WeaponDef& def;
        App& app;
        weapons::FirearmControl* operator()(const std::monostate&) const { return nullptr; }
        weapons::FirearmControl* operator()(const BowRoot&) const { return nullptr; }
        weapons::FirearmControl* operator()(const weapons::control4Fields& fields) const {
            auto& gun = root.addComponent<weapons::control4>();
            // Assigning through the fields base copies only the definition's settings and leaves
            // the rest of the component alone. The clips follow afterwards, so this copy cannot
            // overwrite them.
            static_cast<weapons::control4Fields&>(gun) = fields;
            magazineClips(gun, app, def);
            gun.grenadeSndShoot = clipOf(app, def.grenadeShot);
            return &gun;
        }
        weapons::FirearmControl* operator()(const weapons::control3Fields& fields) const {
            auto& gun = root.addComponent<weapons::control3>();
            static_cast<weapons::control3Fields&>(gun) = fields;
            magazineClips(gun, app, def);
            return &gun;
        }
        weapons::FirearmControl* operator()(const weapons::controlFields& fields) const {
            auto& gun = root.addComponent<weapons::control>();
            static_cast<weapons::controlFields&>(gun) = fields;
            return &gun;
        }
        weapons::FirearmControl* operator()(const weapons::control2Fields&) const {
            // Only the type matters here: nothing is copied from the definition's fields.
            return &root.addComponent<weapons::control2>();
        }
        weapons::FirearmControl* operator()(const weapons::control6Fields& fields) const {
            auto& gun = root.addComponent<weapons::control6>();
            static_cast<weapons::control6Fields&>(gun) = fields;
            return &gun;
        }
    };
    return std::visit(Visit{root, def, root.scene().app()}, def.controller);
}

// The energy weapons' sparks: "Lightning" at the muzzle with each shot, "Lightning2" along the
// barrel while a magazine is in.
void lightning(Scene& scene, Transform& gun, const WeaponEffects& fx, const SpriteAtlas& art) {
    auto spark = [&](const char* name, Vec2 at, Vec2 spread, float rate) -> ParticleSystem& {
        auto& p = particles(scene, gun, name, at);
        p.sprite = art.get(stage_art::names::magicFlash);
        p.blend = BlendMode::Additive;
        p.startColor = Color::hex(0x8ff3ff);
        p.startSize = {0.35f, 0.8f};
        p.startLifetime = {0.08f, 0.16f};
        p.startRotation = {0, 360};
        p.startSpeed = {0.5f, 2.5f};
        // The larger of the two spreads, in pixels, becomes the circle's radius; the spread {6, 6}
        // at the muzzle gives a radius of 6 pixels.
        p.shape = {.type = ParticleShapeType::Circle, .radius = std::max(spread.x, spread.y) * unitsPerPixel};
        p.colorOverLifetime.keys = {{0, Color::white()}, {1, Color::white().withAlpha(0)}};
        p.emissionEnabled = true;
        p.rateOverTime = rate;
        p.looping = true;
        p.duration = 0.3f;
        return p;
    };
    auto& muzzle = spark("Lightning", fx.muzzle, {6, 6}, 60);
    // One run lasts 0.3 seconds at 60 per second, about 18 sparks, and then stops. Neither emitter
    // plays on awake, so each has to be started by other code.
    muzzle.looping = false;
    // Centres the circle on the barrel with half its length as radius: from (100, 80) to (300, 80)
    // the middle is (200, 80) and the radius 100 pixels. The differences keep their sign, so the
    // muzzle must lie to the right of barrelFrom or below it.
    const Vec2 mid = (fx.barrelFrom + fx.muzzle) * 0.5f;
    spark("Lightning2", mid, (fx.muzzle - fx.barrelFrom) * 0.5f, 30);
}

// The extra effects, replayed by switching their objects off and on: "particleEff" at the
// muzzle, "particleEff2" at the launcher's.
void bursts(Scene& scene, Transform& gun, const WeaponEffects& fx, const SpriteAtlas& art) {
    auto burst = [&](const char* name, Vec2 at, float size, int count) {
        auto& p = particles(scene, gun, name, at);
        // Turns the common setting round, because switching the object on is what starts the
        // effect.
        p.playOnAwake = true;
        p.emissionEnabled = true;
        p.rateOverTime = 0;
        p.duration = 0.6f;
        // With a rate of zero everything comes from this one burst at time zero: 8 particles at
        // the muzzle, 14 at the launcher, both below the limit of 48.
        p.bursts = {{0, count}};
        p.sprite = art.get(stage_art::names::fireFlash);
        p.startSize = {size * 0.5f, size};
        p.startLifetime = {0.25f, 0.5f};
        p.startRotation = {0, 360};
        p.startSpeed = {1.5f, 4.0f};
        p.startColor = Color::hex(0xffd27a);
        p.simulationSpace = ParticleSimulationSpace::World;
        p.shape = {.type = ParticleShapeType::Cone, .radius = 0.1f, .angle = 30};
        p.gameObject().transform().setLocalEulerAngles({0, 0, -90});  // the cone's +y out of the muzzle
        p.sizeOverLifetime.keys = {{0, 0.5f}, {0.3f, 1.2f}, {1, 1.6f}};
        p.colorOverLifetime.keys = {{0, Color::white()}, {0.5f, Color::hex(0x9a9a9a).withAlpha(0.7f)},
                                    {1, Color::hex(0x606060).withAlpha(0)}};
    };
    burst("particleEff", fx.muzzle, 1.2f, 8);
    burst("particleEff2", fx.grenadeMuzzle, 2.0f, 14);
}

// The parts under the body (or the gun), each under its parent part, then their states once
// every part they may move is there. Body-driven parts get a source when BodyControl gives them
// a clip; a firearm controller's every touched or animated part has one for its sounds.
using BuiltParts = std::map<std::string, Built, std::less<>>;
// The result is keyed by part name, and its entries point into def.parts and at scene objects, so
// it is useful only while both exist.
BuiltParts buildParts(Scene& scene, GameObject& root, GameObject& bodyObject, const WeaponDef& def,
                      const SpriteAtlas& sprites, bool bodyDriven) {
    App& app = scene.app();
    BuiltParts built;
    // A parent is looked up among the parts already built, so it must come before its children in
    // the definition.
    for (const PartDef& part : def.parts) {
        Transform* mount = &bodyObject.transform();
        Vec2 mountPivot = frameCentre;
        // The caret mounts a part on the root, where it does not move with the body or gun.
        if (part.parent == "^") {
            mount = &root.transform();
        } else if (!part.parent.empty()) {
            auto found = built.find(part.parent);
            // The part is still built after the warning, mounted on the body and measured from the
            // picture's centre.
            if (found == built.end()) logWarning("weapon part '", part.name, "': no part '", part.parent, "' before it");
            else mount = &found->second.object->transform(), mountPivot = found->second.def->pivot;
        }
        auto& object = scene.createObject(part.name, mount);
        // The position is the distance between the two pivots: with the parent's at (200, 100) and
        // the part's at (260, 80), the part sits 60 pixels right and 20 up.
        Built b{&object, &part, offsetToLocal(part.pivot - mountPivot), {0, 0, 0}};
        if (part.orbit.radius > 0) {
            b.restEuler = {part.orbit.angle, 0, 0};
            // Moves the part out from its mount along its own turned -z, as on a wheel about the x
            // axis: at angle 0 it is a full radius nearer the camera, at 180 a full radius behind.
            b.rest += eulerDegrees(b.restEuler) * Vec3(0, 0, -part.orbit.radius * unitsPerPixel);
        }
        object.transform().setLocalPosition(b.rest);
        object.transform().setLocalEulerAngles(b.restEuler);
        if (part.draw) {
            auto& renderer = object.addComponent<SpriteRenderer>();
            // Sprites are found by part name, the same name under which buildWeaponTemplate sets
            // the pivot.
            renderer.sprite = sprites.get(part.name);
            renderer.sortingOrder = sortingBase + part.order;
            renderer.color = Color::white().withAlpha(part.alpha);
            // Only the renderer is off, so the part's collider, sounds and children keep working.
            if (part.spriteHidden) renderer.setEnabled(false);
        }
        if (part.touch) {
            auto& box = object.addComponent<BoxCollider>();
            const Rect& t = *part.touch;
            // The touch area is given in picture pixels and moved to the part's pivot. Higher
            // drawing orders bring the box nearer the camera, 0.12 units for order 12, so where
            // areas overlap the part drawn on top is met first.
            box.center = offsetToLocal(t.center() - part.pivot) + Vec3(0, 0, -orderDepth * part.order);
            box.size = {t.width * unitsPerPixel, t.height * unitsPerPixel, colliderDepth};
        }
        const bool mechanism = !std::holds_alternative<NoMechanism>(part.mechanism);
        const bool sounds = bodyDriven ? isBodyRole(part.name) || part.sound || mechanism
                                       : part.sound || mechanism || part.touch || !part.states.empty();
        // A part that needs a source but has no sound of its own gets one with a null clip. The
        // source is added before the mechanism's component.
        if (sounds) quietSource(object).clip = clipOf(app, part.sound);
        addMechanism(object, part, b.rest, app);
        built.emplace(part.name, b);
    }
    // A second pass, because a state may move parts that come later in the list, and its clips
    // need the target's resting pose and place in the tree.
    for (const PartDef& part : def.parts) {
        if (part.states.empty()) continue;
        const Built& self = built.at(part.name);
        if (std::holds_alternative<Drum>(part.mechanism)) {
            // The drum's raise and lower are its own animation's clips, played by spustiCyl.
            auto& animation = self.object->addComponent<LegacyAnimation>();
            animation.wrapMode = WrapMode::Once;
            for (const PartState& state : part.states) animation.addClip(stateClip(state, built, self));
            animation.defaultClip = std::get<Drum>(part.mechanism).startState;
            // A drum gets no Animator; its clips run through LegacyAnimation alone.
            continue;
        }
        auto controller = std::make_shared<AnimatorController>();
        for (const PartState& state : part.states)
            controller->addState({.name = state.name, .clip = stateClip(state, built, self), .next = state.next});
        controller->defaultState = part.defaultState;
        self.object->addComponent<Animator>().setController(controller);
    }
    return built;
}

// A missing part gives a default id and no warning, which is how optional parts stay unset in the
// controllers.
ObjectId idOf(const BuiltParts& built, std::string_view name) {
    auto found = built.find(name);
    return found == built.end() ? ObjectId{} : found->second.object->id();
}

// The accessories' switches and points, once every part is there; then the parts that start
// taken off.
void wireAccessories(const BuiltParts& built, const WeaponDef& def) {
    for (const PartDef& part : def.parts) {
        GameObject& object = *built.at(part.name).object;
        if (auto* lamp = object.getComponent<weapons::lampa>()) {
            // Both are found by fixed part names, so a definition with lamp switches has to call
            // these parts "lamp" and "laser".
            lamp->lamp = idOf(built, "lamp");
            lamp->laser = idOf(built, "laser");
        }
        if (const auto* spiral = std::get_if<Spiral>(&part.mechanism))
            object.getComponent<weapons::tesTada>()->pointObject = idOf(built, spiral->point);
    }
    // Hiding comes last, in a loop of its own, so every part is wired while all of them are still
    // active.
    for (const PartDef& part : def.parts)
        if (part.startsHidden) built.at(part.name).object->setActive(false);
}

}  // namespace

// The picture's centre maps to the origin; a point 10 pixels right of it and 10 above gets
// positive x and y.
Vec3 frameToLocal(Vec2 framePixels) { return offsetToLocal(framePixels - frameCentre); }

// Returns the finished root. The definition is only read here, but it must be complete, since
// parts, clips and effects are all made from it in this one call.
GameObject& buildWeaponTemplate(Scene& scene, Transform* parent, const WeaponDef& def, std::string rootName) {
    App& app = scene.app();
    auto& root = scene.createObject(std::move(rootName), parent);
    // Placed and sized to fill the stage; the parts keep the picture's proportions within.
    root.transform().setLocalPosition(Vec3(stageCentre, 0) - frameToLocal(def.stage.centre) * def.stage.zoom);
    // With the position above, a picture point p lands at stageCentre plus its distance from
    // def.stage.centre times the zoom, so that centre falls exactly on stageCentre. The z scale
    // stays 1, which keeps collider depths and the small offsets towards the camera unchanged by
    // the zoom.
    root.transform().setLocalScale({def.stage.zoom, def.stage.zoom, 1});
    auto& holder = root.addComponent<AtlasHolder>();
    // The packed picture is kept by the App under the definition's key, while the SpriteAtlas made
    // from it below belongs to this weapon's root and goes with it.
    const Atlas packed = app.assets().atlas(weaponAtlasKey(def), [&def] { return packWeaponParts(def); });
    // Parts are drawn stageDrawScale times larger than picture pixels, so the pixels per unit grow
    // by the same factor. With a scale of 2 and 0.01 units per pixel that makes 200, and sizes in
    // the scene stay the same.
    holder.atlas = std::make_unique<SpriteAtlas>(app.graphics(), packed, stageDrawScale / unitsPerPixel);
    // Pivots are set before buildParts hands out the sprites, so that each part turns about its
    // own pivot.
    for (const PartDef& part : def.parts)
        if (part.draw) holder.atlas->setPivot(part.name, spritePivot(part));
    const SpriteAtlas& sprites = *holder.atlas;
    const SpriteAtlas& stageArt = stage_art::weaponStageAtlas(scene);

    // A controller means this branch does all the work and returns; null goes on to the
    // BodyControl and bow path below.
    if (weapons::FirearmControl* firearm = addController(root, def)) {
        // The whole gun jolts by its own states; the parts ride on it.
        auto& gun = scene.createObject("gun", &root.transform());
        BuiltParts built = buildParts(scene, root, gun, def, sprites, false);
        if (!def.gunStates.empty()) {
            // The gun is not among the definition's parts, so it gets a stand-alone PartDef and a
            // resting pose of zero to pass through stateClip like any part. Tracks without a path
            // move the gun, the others a built part.
            const PartDef gunPart{.name = "gun", .states = def.gunStates};
            const Built self{&gun, &gunPart, {0, 0, 0}, {0, 0, 0}};
            auto controller = std::make_shared<AnimatorController>();
            for (const PartState& state : def.gunStates)
                controller->addState({.name = state.name, .clip = stateClip(state, built, self), .next = state.next});
            gun.addComponent<Animator>().setController(controller);
        }
        // The muzzle's particles: the field `blow` of the controllers that have one, else the
        // object "blowPart" that the others look up by name.
        auto& flash = muzzleFlash(scene, gun.transform(), def.effects, stageArt);
        flash.gameObject().setName("blowPart");
        shellEjection(scene, gun.transform(), def.effects, stageArt);
        if (def.effects.lightning) lightning(scene, gun.transform(), def.effects, stageArt);
        if (def.effects.bursts) bursts(scene, gun.transform(), def.effects, stageArt);
        // The controller offers its slots by reference and they are filled by name. "gun" and
        // "blow" are objects made in this function, so they are handled ahead of the map; a name
        // that matches nothing leaves its slot as it was.
        firearm->forEachPart([&](std::string_view name, ObjectId& slot) {
            if (name == "gun") slot = gun.id();
            else if (name == "blow") {
                slot = flash.gameObject().id();
                flash.gameObject().setName("blow");
            }
            else if (auto found = built.find(name); found != built.end()) slot = found->second.object->id();
        });
        // Runs after the slots are filled, so parts that start hidden already have their ids in
        // the controller.
        wireAccessories(built, def);
        return root;
    }

    // BodyControl, or the bow's own controller, which takes the nock sound on the root's source.
    const bool bow = std::holds_alternative<BowRoot>(def.controller);
    // Null from here on means a bow. Every other definition that reaches this point gets
    // BodyControl.
    weapons::BodyControl* bodyControl = bow ? nullptr : &root.addComponent<weapons::BodyControl>();
    auto& rootSource = quietSource(root);
    if (bodyControl) {
        auto& body = *bodyControl;
        // Copies the definition's plain settings only; the sounds are set one by one below.
        static_cast<weapons::BodyControlFields&>(body) = def.body;
        for (const SoundRef& shot : def.shots) body.audioShoot.push_back(clipOf(app, shot));
        body.audioTrigger = clipOf(app, def.trigger);
        body.audioMagazine = clipOf(app, def.magazineOut);
        body.audioMagazineClose = clipOf(app, def.magazineIn);
        body.audioRecoil = clipOf(app, def.recoil);
        body.audioLock = clipOf(app, def.lock);
        body.audioStock = clipOf(app, def.stock);
    } else {
        rootSource.clip = clipOf(app, def.nock);
    }

    auto& bodyObject = scene.createObject("body", &root.transform());
    auto& shaker = bodyObject.addComponent<weapons::shake>();
    shaker.RotateInt = def.shake.roll;
    shaker.shakingFloat = def.shake.magazineRoll;
    auto target = [&](const char* name, Vec2 offset) {
        auto& t = scene.createObject(name, &root.transform());
        // Targets hang on the root beside the body, so they stay put while the body moves. Offsets
        // are picture pixels: (-10, -4) lies 10 pixels left and 4 up.
        t.transform().setLocalPosition(offsetToLocal(offset));
        return t.id();
    };
    // Lies at the body's own starting position.
    shaker.target1 = target("target1", {0, 0});
    shaker.target2 = target("target2", def.shake.recoil);
    shaker.targetdry = target("targetdry", def.shake.dry);
    shaker.targetMagOff = target("targetMagOff", def.shake.magazineOut);
    for (auto [name, sound] : {std::pair{"aud1", &def.openingBack}, std::pair{"aud2", &def.openingForward}}) {
        // The object exists only when the definition has the sound, so its absence means there is
        // nothing to play.
        if (!*sound) continue;
        auto& object = scene.createObject(name, &root.transform());
        quietSource(object).clip = clipOf(app, *sound);
    }
    const BuiltParts built = buildParts(scene, root, bodyObject, def, sprites, true);
    wireAccessories(built, def);
    auto id = [&](std::string_view name) { return idOf(built, name); };
    // The bow stops here: it needs three parts by name and gets neither muzzle flash nor shells.
    if (!bodyControl) {
        auto& bowScript = root.addComponent<weapons::bowScript>();
        bowScript.repetir = id("repetir");
        bowScript.arrow = id("arrow");
        bowScript.bow = id("bow");
        return root;
    }
    auto& body = *bodyControl;
    body._trigger = id("trigger");
    body._button = id("button");
    body._magazine = id("magazine");
    body._recoil = id("recoil");
    body._rotate = id("rotate");
    body._stock = id("stock");
    body._laserBm = id("laserBm");
    // Keeps the definition's order and length; a name without a part still adds an empty id, so
    // the positions do not shift.
    for (const std::string& bullet : def.magBullets) body.magBullets.push_back(id(bullet));
    if (!def.fading.empty()) body.JSc = id(def.fading);
    if (!def.canister.empty()) body.canister = id(def.canister);

    // Both emitters sit under the body and follow its shaking. They are kept as plain pointers,
    // and effShell is null for a weapon without shells.
    body.effShoot = &muzzleFlash(scene, bodyObject.transform(), def.effects, stageArt);
    body.effShell = shellEjection(scene, bodyObject.transform(), def.effects, stageArt);
    return root;
}

}  // namespace content
