#pragma once
// The lamp and laser sight of a weapon: a touch on the lamp switch turns the light on or off with
// the light spot fading in or out; a touch on the laser switch shows or hides the beam. Each
// switch is a lit picture shown while it is on; "Lampa OFF" and "Laser OFF", where the weapon has
// them, are the unlit pictures shown while it is off. Both start off.
//
// One fade at a time: a touch while the spot is still fading turns the fade round from the alpha
// it has reached (two fades pulling the same alpha each 0.01 s one way and the other would hold it
// still and never end).
//
// Scene content: lamp and laser (the switches, with 3D colliders and sprites), snd1 and snd2 (the
// clips that snd1Fun and snd2Fun play, for the weapon's animation events), an AudioSource on the
// own object (the switches' click). "spot" and "laserSp" are found below the weapon's root.
#include "runtime/audio/audio_clip.h"
#include "runtime/core/component.h"
#include "runtime/core/object_id.h"

namespace rt {
class AudioSource;
class GameObject;
class SpriteRenderer;
}  // namespace rt

namespace weapons {

namespace lampa_tuning {
constexpr float alphaStep = 0.05f;  // spot alpha per fade step
constexpr double stepSeconds = 0.01;
constexpr float fullAlpha = 0.9f;   // where the fade-in stops
}  // namespace lampa_tuning

class lampa : public rt::Component {
public:
    // --- scene content ---
    rt::ObjectId lamp, laser;
    rt::AudioClipPtr snd1, snd2;

    // --- working state ---
    bool lightOn = false;
    bool laserOn = false;
    float alpha = 0;         // the spot's current alpha
    rt::ObjectId spriteTest; // "spot"
    rt::ObjectId laserSp;    // "laserSp"

    void snd1Fun();
    void snd2Fun();
    // What a touch on either switch does (public for the weapon's keys and for tests).
    void switchLamp();
    void switchLaser();

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    rt::Sequence fade(bool in);
    rt::GameObject* weaponRoot();
    rt::SpriteRenderer* spriteOf(rt::ObjectId id);
    rt::SpriteRenderer* spriteNamed(const char* name);
    void click();

    rt::AudioSource* source_ = nullptr;
};

}  // namespace weapons
