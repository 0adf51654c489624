#include "shell/text_manager.h"

#include <algorithm>
#include <set>
#include <vector>

#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/core/resources.h"
#include "shell/tx_loc.h"

namespace shell {
namespace {

constexpr std::string_view managerObjectName = "_LNG";
constexpr std::string_view languageFolder = "Languages/";
constexpr std::string_view fallbackLanguage = "local_en";
constexpr std::string_view msgidPrefix = "msgid \"";    // 7 characters
constexpr std::string_view msgstrPrefix = "msgstr \"";  // 8 characters
constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";

using Table = std::map<std::string, std::string, std::less<>>;

// Calls `take(line, number)` for each line, split as a text reader splits them: at "\n", "\r\n"
// or "\r", with no empty line after a final line break. Stops when `take` returns false; returns
// whether every line was taken.
template <typename Take> bool forEachLine(std::string_view text, Take take) {
    size_t pos = 0;
    int number = 0;
    while (pos < text.size()) {
        const size_t end = text.find_first_of("\r\n", pos);
        const std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        if (!take(line, ++number)) return false;
        if (end == std::string_view::npos) break;
        pos = end + 1;
        if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
    }
    return true;
}

// Fills `table` from a language file; false when it stopped at a bad line (logged).
bool readTable(std::string_view text, Table& table, std::string_view filename) {
    if (text.starts_with(utf8Bom)) text.remove_prefix(utf8Bom.size());
    std::string key;              // set by each msgid line and kept
    bool keyPending = false;      // a msgid whose entry has not been stored yet
    std::optional<std::string> entryText;
    std::set<std::string, std::less<>> seen;

    const auto stop = [&](int number, std::string_view why) {
        rt::logWarning("language '", filename, "' line ", number, ": ", why, "; loading stopped there");
        return false;
    };
    return forEachLine(text, [&](std::string_view line, int number) {
        if (line.starts_with(msgidPrefix)) {
            if (line.size() < msgidPrefix.size() + 1) return stop(number, "msgid line without its closing quote");
            key = std::string(line.substr(msgidPrefix.size(), line.size() - msgidPrefix.size() - 1));
            if (!seen.insert(key).second) return stop(number, "msgid \"" + key + "\" repeated");
            keyPending = true;
            return true;
        }
        if (number == 1) return stop(number, "the first line must be a msgid line");
        if (line.starts_with(msgstrPrefix)) {
            if (line.size() < msgstrPrefix.size() + 1) return stop(number, "msgstr line without its closing quote");
            entryText = std::string(line.substr(msgstrPrefix.size(), line.size() - msgstrPrefix.size() - 1));
            return true;
        }
        if (entryText && keyPending) {
            table[key] = std::move(*entryText);
            entryText.reset();
            keyPending = false;
        } else if (entryText) {
            entryText->append("\n").append(line);
            table[key] = *entryText;
        } else {
            table[key] = std::string(line);
            entryText = std::string(line);
        }
        return true;
    });
}

// Deactivates and activates the parent of every shown label once, so each label sets its text
// again from the new table. A label at the root has no parent; it is cycled itself.
void refreshLabels(rt::Scene& scene) {
    std::vector<rt::GameObject*> holders;
    for (tx_LOC* label : scene.findObjectsOfType<tx_LOC>()) {
        rt::Transform* parent = label->transform().parent();
        rt::GameObject* holder = parent ? &parent->gameObject() : &label->gameObject();
        if (std::find(holders.begin(), holders.end(), holder) == holders.end()) holders.push_back(holder);
    }
    for (rt::GameObject* holder : holders) {
        holder->setActive(false);
        holder->setActive(true);
    }
}

}  // namespace

TextManager::Statics& TextManager::statics(rt::App& app) { return app.shared().get<Statics>(); }

TextManager* TextManager::Instance() { return GetInstance(); }

TextManager* TextManager::GetInstance() {
    rt::App* app = rt::App::current();
    if (!app) return nullptr;
    if (TextManager* live = SingleInstance::Instance(*app)) return live;
    rt::GameObject& object = app->scene().createObject(std::string(managerObjectName));
    TextManager& manager = object.addComponent<TextManager>();
    app->scene().dontDestroyOnLoad(object);
    // Inside a build scope the component wakes later; it is the manager from now on all the same.
    manager.claimInstance();
    return &manager;
}

void TextManager::awake() { claimInstance(); }

void TextManager::onDestroy() { releaseInstance(); }

bool TextManager::LoadLanguage(std::optional<std::string_view> filename) {
    rt::App* app = rt::App::current();
    if (!app) return false;
    Statics& s = statics(*app);
    s.tmpJez = "Load-" + std::string(filename.value_or(""));
    GetInstance();
    if (!filename) {
        s.textTable.reset();
        return false;
    }
    const std::optional<std::string> file = rt::loadTextResource(std::string(languageFolder) + std::string(*filename));
    if (!file) {
        rt::logWarning("language '", *filename, "' not found among the resources");
        return false;
    }
    if (!s.textTable) s.textTable.emplace();
    s.textTable->clear();
    if (readTable(*file, *s.textTable, *filename)) refreshLabels(app->scene());
    return true;
}

void TextManager::SetLanguage(std::string_view lang) {
    if (rt::App* app = rt::App::current()) statics(*app).tmpJez = "set-" + std::string(lang);
    if (!LoadLanguage(lang)) LoadLanguage(fallbackLanguage);
}

std::string TextManager::GetText(std::string_view key) {
    rt::App* app = rt::App::current();
    if (!app) return std::string(key);
    const Statics& s = statics(*app);
    if (!s.textTable) return std::string(key);
    const auto it = s.textTable->find(key);
    if (it == s.textTable->end() || it->second.empty()) return std::string(key);
    return it->second;
}

}  // namespace shell
