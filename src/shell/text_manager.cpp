/*
 * Loads a translation file into one shared table and answers text lookups from it. A load makes
 * the manager object if there is none, fills the table, and then cycles the labels' holders so the
 * screen follows. The table belongs to the App's shared state and not to the component, so lookups
 * need no live manager.
 */
#include "shell/text_manager.h"

#include <algorithm>
#include <vector>

#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/core/resources.h"
#include "shell/language_file.h"
#include "shell/tx_loc.h"

namespace shell {
namespace {

constexpr std::string_view managerObjectName = "_LNG";
constexpr std::string_view languageFolder = "Languages/";
constexpr std::string_view fallbackLanguage = "local_en";
// Deactivates and activates the parent of every shown label once, so each label sets its text
// again from the new table. A label at the root has no parent; it is cycled itself.
void refreshLabels(rt::Scene& scene) {
    std::vector<rt::GameObject*> holders;
    for (tx_LOC* label : scene.findObjectsOfType<tx_LOC>()) {
        rt::Transform* parent = label->transform().parent();
        rt::GameObject* holder = parent ? &parent->gameObject() : &label->gameObject();
        // Three labels under one panel give one holder, so the panel is switched off and on once,
        // not three times.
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

// GetInstance claims as well, so for an object it made, one of the two claims is a repeat by the
// same holder. A manager created in another way has only this one.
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
    // Clearing waits until the file is in hand, and it must come before the read: otherwise keys
    // that the new file lacks would keep their text in the former language.
    s.textTable->clear();
    if (readLanguageFile(*file, *s.textTable, *filename)) refreshLabels(app->scene());
    return true;
}

void TextManager::SetLanguage(std::string_view lang) {
    if (rt::App* app = rt::App::current()) statics(*app).tmpJez = "set-" + std::string(lang);
    // If the fallback file is missing too, both loads return false and the former table stays in
    // use.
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
