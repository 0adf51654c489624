#pragma once
// The text table: translated texts by key, read from a language file ("Languages/<name>" among
// the resources; the format is in language_file.h).
//
// A file that stops loading at a bad line keeps the entries read so far in the table, the shown
// labels are not refreshed, and the load still counts as done (no fallback to another language).
//
// Everything is class-wide and reaches rt::App::current(); without an App, GetText returns the
// key and the rest does nothing. The manager itself is a component on an object named "_LNG"
// that survives scene loads, made on first use. Main thread only.
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/component.h"
#include "runtime/core/singleton.h"
#include "shell/language_file.h"

namespace rt {
class App;
}

namespace shell {

class TextManager : public rt::Component, public rt::SingleInstance<TextManager> {
public:
    struct Statics {
        // Key text to translated text; none until a language is loaded or after a null load.
        std::optional<LanguageTable> textTable;
        std::string tmpJez;  // the last request: "Load-" or "set-" and the language name
    };
    static Statics& statics(rt::App& app);

    // The live manager; made (with its "_LNG" object) when there is none. Null without an App.
    // A second manager that wakes destroys its own object.
    static TextManager* Instance();
    static TextManager* GetInstance();

    // Reads "Languages/" + filename into the table and refreshes every shown label (each
    // tx_LOC's parent object is deactivated and activated again). False when `filename` is none
    // (the table is dropped) or the resource does not exist (the table is left as it was).
    static bool LoadLanguage(std::optional<std::string_view> filename);
    // LoadLanguage(lang), else LoadLanguage("local_en").
    static void SetLanguage(std::string_view lang);
    // The text of `key` when the table holds it with a non-empty text, else `key` itself.
    static std::string GetText(std::string_view key);

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace shell
