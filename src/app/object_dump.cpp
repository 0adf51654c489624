#include "app/object_dump.h"

#include <cmath>
#include <fstream>
#include <vector>
#include <nlohmann/json.hpp>

#include "app/harness.h"
#include "app/object_text.h"
#include "runtime/core/log.h"

namespace app {
namespace {

// Four places are a tenth of a pixel on any screen the game has; more only hides the numbers.
double rounded(float fraction) { return std::round(static_cast<double>(fraction) * 1e4) / 1e4; }

using Json = nlohmann::ordered_json;  // the fields in the order a reader looks for them

void addObject(Harness& harness, rt::GameObject& object, const std::string& parentPath, std::vector<Json>& list) {
    if (object.destroyed()) return;
    const std::string path = parentPath.empty() ? object.name() : parentPath + "/" + object.name();
    if (!object.name().empty()) {
        Json entry = {{"path", path}, {"active", object.activeInHierarchy()}, {"screen", nullptr}, {"text", nullptr}};
        if (object.activeInHierarchy()) {
            if (const auto point = harness.screenPointOf(object)) {
                const rt::Vec2 at = harness.fractionsAt(*point);
                entry["screen"] = {{"x", rounded(at.x)}, {"y", rounded(at.y)}};
            }
        }
        if (const auto text = ownText(object)) entry["text"] = *text;
        list.push_back(std::move(entry));
    }
    for (rt::Transform* child : object.transform().children()) addObject(harness, child->gameObject(), path, list);
}

}  // namespace

std::string objectDump(Harness& harness) {
    std::vector<Json> list;
    for (rt::Transform* root : harness.app().scene().roots()) addObject(harness, root->gameObject(), "", list);
    // One object a line, so that a dump reads (and diffs) like a list. Text from the game is not
    // checked for UTF-8 anywhere else; a broken byte must not end the run.
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i)
        out += (i ? ",\n " : "\n ") + list[i].dump(-1, ' ', false, Json::error_handler_t::replace);
    return out + "\n]\n";
}

bool writeObjectDump(Harness& harness, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << objectDump(harness);
    if (!out) {
        rt::logError("the objects could not be written to ", path);
        return false;
    }
    rt::logInfo("objects written to ", path);
    return true;
}

}  // namespace app
