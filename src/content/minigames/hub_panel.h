#pragma once
// The main scene's mini-game hub panels: a canvas named `name` over a veil, with its card "Panel"
// holding the title (whose icon "HubShortcut" is the hidden shortcut), a button per launch number
// "HubButton2" ... "HubButton16" with its game's picture and name (games still being built wear a
// "SOON" tag), and a row of the maker's other apps "SiblingApp0" .... Every button calls the
// scene's one hub, the root object "MiniGameHub" carrying MiniGameSceneScript, made with the first
// panel (which becomes its MiniGamesGO). The buttons start locked, as the hub wants; the canvas
// starts hidden.
#include <string>

#include "content/kit/ui_kit.h"

namespace content {

rt::GameObject& buildMiniGameHubPanel(kit::UiKit& ui, std::string name, int order);

}  // namespace content
