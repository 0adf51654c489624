#pragma once
// "mainScene": the weapon simulator's home. Until its screens arrive it is a resting screen that
// says where the player is; the back key asks the host for its exit dialog.
namespace rt {
class App;
}

namespace content {

void registerMainScene(rt::App& app, int buildIndex);

}  // namespace content
