#pragma once
// A drum or cylinder that a press raises or lowers: plays "podignicil" (raise) or
// "spusticilindar" (lower) on its LegacyAnimation with its sound, and ignores presses for half a
// second after each. It starts lowered. The single-shot drum weapon's controller presses it
// through Instance and reads chamberDown.
#include "runtime/core/component.h"
#include "runtime/core/singleton.h"

namespace rt {
class App;
class AudioSource;
class LegacyAnimation;
}  // namespace rt

namespace weapons {

namespace spusti_tuning {
constexpr double guard = 0.5;  // seconds a press is ignored after the last one
}

class spustiCyl : public rt::Component, public rt::SingleInstance<spustiCyl> {
public:
    struct Statics {
        bool chamberDown = true;  // the drum is lowered
    };
    static Statics& statics(rt::App& app);

    bool animRun = false;  // an animation is running

    // A press on the drum (or the controller's direct call).
    void press();
    void animDone();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
    void onPointerDown(const rt::PointerEvent& e) override;

private:
    rt::LegacyAnimation* animation_ = nullptr;
    rt::AudioSource* source_ = nullptr;
};

}  // namespace weapons
