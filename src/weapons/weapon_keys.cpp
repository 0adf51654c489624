#include "weapons/weapon_keys.h"

#include "runtime/core/app.h"
#include "shell/the_game.h"
#include "weapons/toy_inst.h"

namespace weapons {

namespace names = weapon_keys_names;
using rt::Key;

WeaponKeys::Statics& WeaponKeys::statics(rt::App& app) { return app.shared().get<Statics>(); }

namespace {

// Every active object of the weapon hears the key. Walked here rather than by broadcastMessage,
// which copies each list of children: a key held down on auto must not allocate every frame. The
// receivers change no parents.
void tell(rt::GameObject& object, std::string_view operation) {
    if (!object.activeInHierarchy()) return;
    object.sendMessage(operation);
    const auto& children = object.transform().children();
    for (size_t i = 0; i < children.size(); ++i) tell(children[i]->gameObject(), operation);
}

}  // namespace

void WeaponKeys::send(std::string_view operation) {
    const auto* stage = getComponent<_toyInst>();
    if (!stage) return;
    if (auto* weapon = scene().resolve(stage->weapon())) tell(*weapon, operation);
}

void WeaponKeys::toggleHelp() {
    if (auto* panel = scene().resolve(statics(app()).helpPanel)) panel->setActive(!panel->activeSelf());
}

// As a press on the stage's accessory toggle.
void WeaponKeys::toggleAccessories() {
    auto* stage = getComponent<_toyInst>();
    if (!stage) return;
    auto& game = shell::_TheGame::statics(app());
    game.buildBo = !game.buildBo;
    stage->buildFunRemote();
}

void WeaponKeys::update() {
    const rt::Input& input = app().input();
    if (input.keyPressed(Key::Space)) send(names::pullTrigger);
    if (input.keyReleased(Key::Space)) send(names::releaseTrigger);
    if (input.keyPressed(Key::R)) send(names::magazine);
    if (input.keyPressed(Key::E)) send(names::rack);
    if (input.keyPressed(Key::Q)) send(names::safety);
    if (input.keyPressed(Key::B)) send(names::drawBow);
    if (input.keyReleased(Key::B)) send(names::looseBow);
    if (input.keyPressed(Key::L)) toggleAccessories();
    if (input.keyPressed(Key::G)) send(names::grenade);
    if (input.keyPressed(Key::T)) send(names::grenadeReload);
    if (input.keyPressed(Key::H)) toggleHelp();
}

// The list belongs to the stage: it goes when the stage does.
void WeaponKeys::onDestroy() {
    if (auto* panel = scene().resolve(statics(app()).helpPanel)) panel->setActive(false);
}

}  // namespace weapons
