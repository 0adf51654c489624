#pragma once
// The text an object shows, for the bot's checks and dumps: that of its UI label (UiText) or of
// its text in the world (TextMesh). A disabled text component shows nothing.
#include <optional>
#include <string>

namespace rt {
class GameObject;
}

namespace app {

// The object's own text; nothing when it has no enabled text component.
std::optional<std::string> ownText(const rt::GameObject& object);
// Its own text, or else that of the first active object below it, depth first: a button shows
// the text of its label.
std::optional<std::string> shownText(const rt::GameObject& object);

}  // namespace app
