#pragma once
// The motion of the carousel's weapon picture: a springy slide in from the right (next weapon)
// or the left (previous weapon), and a squash of its scale when the weapon is chosen. While a
// slide runs the class-wide `flittoIde` is set, and the carousel refuses to step; it clears
// 0.6 s after the slide began. The clearing is a delayed call, which goes on while the menu is
// hidden (a sequence would stop with it and leave the carousel refusing every step), and a
// picture hidden mid-slide is put back where the slide would have ended.
//
// Sits on the picture object itself (a UI element: the slide runs in its parent's units, so
// `Xasis`/`Yasis` are canvas units). `gunSnd` is the AudioSource on that object, taken at start;
// the clips are scene content and may be null (nothing plays).
#include "runtime/audio/audio_clip.h"
#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/singleton.h"

namespace rt {
class App;
class AudioSource;
}  // namespace rt

namespace shell {

namespace flitto_tuning {
constexpr double slideTime = 0.5;     // seconds of the spring slide
constexpr double busyTime = 0.6;      // seconds the carousel stays locked after a step
constexpr float shakeY = -0.25f;      // scale units of the squash on choosing
constexpr double shakeTime = 0.5;     // seconds of the squash
}  // namespace flitto_tuning

class FlittoScr : public rt::Component, public rt::SingleInstance<FlittoScr> {
public:
    struct Statics {
        bool flittoIde = false;  // a slide is running
    };
    static Statics& statics(rt::App& app);
    static Statics& statics();  // of the current App, which must exist

    rt::AudioClipPtr odabrano;  // chosen
    rt::AudioClipPtr desno;     // next
    rt::AudioClipPtr levo;      // previous
    float Xasis = 900;          // canvas units: a slide starts at (Xasis, Yasis) or (-Xasis, Yasis)
    float Yasis = 0;
    rt::AudioSource* gunSnd = nullptr;

    void FlittoDesno();
    void FlittoLevo();
    void Kliknuto();

protected:
    void awake() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void slideFrom(float x, const rt::AudioClipPtr& sound);
    void playOnce(const rt::AudioClipPtr& sound);
    void clearBusy();

    rt::Vec3 rest_{0, 0, 0};  // where the last slide ends
    bool slid_ = false;       // a slide has begun since the picture was last put to rest
};

}  // namespace shell
