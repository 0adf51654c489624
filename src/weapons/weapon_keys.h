#pragma once
// A desktop player's controls on the weapon stage, beside touch: Space pulls the trigger (each
// press one pull, as a touch is; letting go releases it), R works the magazine (out or in, a
// cylinder open, loaded or closed, a spell or bottle refilled), E racks the slide, Q flips the
// safety, G fires a grenade, T reloads the grenade launcher, B draws a bow while held and looses
// its arrow when let go, L mounts or takes off the accessories (as the stage's toggle does), H
// shows or hides the list of these keys.
//
// Sits on the stage beside _toyInst and sends the keys as messages to every object of the weapon
// the stage holds: "PullTrigger", "ReleaseTrigger", "KeyMagazine", "KeyRack", "KeySafety",
// "KeyGrenade", "KeyGrenadeReload", "DrawBow", "LooseBow". A
// weapon's components answer those they know, so the keys do exactly what the touches do and a
// new kind of weapon needs nothing here.
#include "runtime/core/component.h"
#include "runtime/core/object_id.h"

namespace rt {
class App;
}

namespace weapons {

namespace weapon_keys_names {
inline constexpr const char* pullTrigger = "PullTrigger";
inline constexpr const char* releaseTrigger = "ReleaseTrigger";
inline constexpr const char* magazine = "KeyMagazine";
inline constexpr const char* rack = "KeyRack";
inline constexpr const char* safety = "KeySafety";
inline constexpr const char* drawBow = "DrawBow";
inline constexpr const char* looseBow = "LooseBow";
inline constexpr const char* grenade = "KeyGrenade";
inline constexpr const char* grenadeReload = "KeyGrenadeReload";
}  // namespace weapon_keys_names

class WeaponKeys : public rt::Component {
public:
    // The overlay with the list of keys, set by the scene that builds it (it outlives stages).
    struct Statics {
        rt::ObjectId helpPanel;
    };
    static Statics& statics(rt::App& app);

    void toggleHelp();
    void toggleAccessories();

protected:
    void update() override;
    void onDestroy() override;

private:
    void send(std::string_view operation);
};

}  // namespace weapons
