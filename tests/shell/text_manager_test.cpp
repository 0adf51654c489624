// The text table: reading language files line by line (entries, texts of several lines, the
// lines that stop a load), looking texts up, the fallback language, the "_LNG" object and the
// labels that show the texts.
#include "shell/text_manager.h"
#include "platform/null/headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "app/harness.h"
#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/ui/ui_text.h"
#include "shell/tx_loc.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using Table = std::map<std::string, std::string, std::less<>>;
using ::testing::ElementsAre;

// Points the resources at a fresh folder with a Languages/ folder for one test.
class LanguageFolder {
public:
    // Every test that uses this class builds it before the App, so the variable already points at
    // the test's folder when the app starts. Destruction runs the other way round: the app is gone
    // before its files are deleted.
    LanguageFolder() {
        const char* base = std::getenv("BLASTER_TEST_TMP");
        const fs::path root = base && *base ? fs::path(base) : fs::temp_directory_path();
        fs::create_directories(root);
        std::string pattern = (root / "languages-XXXXXX").string();
        // mkdtemp writes the name it chose over the six X's in the string, so the pattern has to
        // be a mutable buffer and is read only after the call. If it fails, a folder with a fixed
        // name is used instead.
        dir_ = mkdtemp(pattern.data()) ? fs::path(pattern) : root / "languages-test";
        fs::create_directories(dir_ / "Languages");
        // Copied into a string at once, because the pointer from getenv need not survive the
        // setenv below.
        if (const char* old = std::getenv("BLASTER_RESOURCES")) old_ = old;
        setenv("BLASTER_RESOURCES", dir_.c_str(), 1);
    }
    // A variable that was unset before is unset again, not left empty, so the next test finds the
    // environment just as this one did.
    ~LanguageFolder() {
        if (old_) setenv("BLASTER_RESOURCES", old_->c_str(), 1);
        else unsetenv("BLASTER_RESOURCES");
        // The error_code overload reports a failed delete instead of throwing; an exception
        // leaving a destructor would end the whole test run.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // A copy would restore the variable and delete the same folder a second time.
    LanguageFolder(const LanguageFolder&) = delete;
    LanguageFolder& operator=(const LanguageFolder&) = delete;

    // Binary mode writes the line ends and the byte order mark exactly as the cases spell them.
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // load reads it. Writing the same language again replaces its file, which the label tests use
    // to change a text.
    void write(const std::string& language, const std::string& text) const {
        std::ofstream(dir_ / "Languages" / language, std::ios::binary) << text;
    }

private:
    fs::path dir_;
    std::optional<std::string> old_;
};

// Counts warnings while it lives.
class WarningCounter {
public:
    // The sink holds this object's address, which is why the class can't be copied. The comparison
    // adds 1 for a warning and 0 for any other level. The count is declared before the id, so it
    // is already zero when the sink is registered.
    WarningCounter()
        : id_(rt::addLogSink([this](rt::LogLevel level, std::string_view) { warnings += level == rt::LogLevel::Warning; })) {}
    // Without this the log would go on calling a function that writes to a dead object.
    ~WarningCounter() { rt::removeLogSink(id_); }
    WarningCounter(const WarningCounter&) = delete;
    WarningCounter& operator=(const WarningCounter&) = delete;
    int warnings = 0;

private:
    int id_;
};

// Returns a copy, and reads a missing table as an empty one. A test that must tell the two apart
// asks the optional itself.
Table tableOf(rt::App& app) {
    const auto& table = TextManager::statics(app).textTable;
    return table ? *table : Table{};
}

// --- reading ---------------------------------------------------------------------------------

struct ReadCase {
    const char* name;
    const char* file;
    // What the table holds after the load, including what was read before a stopping line.
    Table table;
    bool stops;  // a bad line: logged, no refresh
};

// GoogleTest finds this by its name and argument type, so it has to stay in the namespace of
// ReadCase. A failure then names the case instead of dumping the bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class TextManagerRead : public ::testing::TestWithParam<ReadCase> {};

// The load returns true for every case, even when a bad line stops it, so the return value can't
// reveal a partial table. Only the warnings do, and the last check works both ways: a stopped load
// must log one, a full load must log none.
TEST_P(TextManagerRead, FillsTheTable) {
    const ReadCase& c = GetParam();
    LanguageFolder folder;
    folder.write("local_xx", c.file);
    rt::App app{rt::headlessOptions()};
    // Made after the app, so warnings logged while the app starts are not counted.
    WarningCounter log;
    EXPECT_TRUE(TextManager::LoadLanguage("local_xx"));
    EXPECT_EQ(tableOf(app), c.table);
    EXPECT_EQ(log.warnings > 0, c.stops);
}

// To trace "SeveralLines": the blank line after the empty msgstr stores HELP as "". "First line"
// replaces that, and "Second line" and "Third" are each added after a line break. The blank line
// before the next msgid is added too, as a break and nothing more, hence the break at the end of
// the expected text. By the same rule a second blank line replaces "x" with "". The names become
// test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    All, TextManagerRead,
    ::testing::Values(
        ReadCase{"Entries", "msgid \"PLAY\"\nmsgstr \"Play\"\n\nmsgid \"EXIT\"\nmsgstr \"Exit\"\n\n",
                 {{"PLAY", "Play"}, {"EXIT", "Exit"}}, false},
        ReadCase{"WindowsLineEnds", "msgid \"PLAY\"\r\nmsgstr \"Play\"\r\n\r\nmsgid \"NO\"\r\nmsgstr \"No\"\r\n\r\n",
                 {{"PLAY", "Play"}, {"NO", "No"}}, false},
        ReadCase{"ByteOrderMark", "\xEF\xBB\xBFmsgid \"YES\"\nmsgstr \"Yes\"\n\n", {{"YES", "Yes"}}, false},
        ReadCase{"KeysAndTextsWithSpacesAndQuotes", "msgid \"Do you really want to quit?\"\nmsgstr \"Say \"yes\"\"\n\n",
                 {{"Do you really want to quit?", "Say \"yes\""}}, false},
        // An entry is stored by the line after its msgstr; plain lines after that replace, then
        // extend, its text.
        ReadCase{"SeveralLines", "msgid \"HELP\"\nmsgstr \"\"\n\nFirst line\nSecond line\nThird\n\nmsgid \"B\"\nmsgstr \"b\"\n\n",
                 {{"HELP", "First line\nSecond line\nThird\n"}, {"B", "b"}}, false},
        ReadCase{"TheLineAfterMsgstrOnlyEndsTheEntry", "msgid \"A\"\nmsgstr \"First\"\nSecond\n",
                 {{"A", "First"}}, false},
        ReadCase{"ASecondBlankLineEmptiesTheEntry", "msgid \"A\"\nmsgstr \"x\"\n\n\nmsgid \"B\"\nmsgstr \"y\"\n\n",
                 {{"A", ""}, {"B", "y"}}, false},
        ReadCase{"ALastEntryWithNothingAfterItIsNotStored", "msgid \"A\"\nmsgstr \"a\"\n\nmsgid \"B\"\nmsgstr \"b\"",
                 {{"A", "a"}}, false},
        ReadCase{"FinalLineBreakAddsNoLine", "msgid \"A\"\nmsgstr \"a\"\n", {}, false},
        ReadCase{"AMsgidWithoutMsgstrTakesThePlainLine", "msgid \"A\"\nplain\n\n", {{"A", "plain"}}, false},
        ReadCase{"EmptyFile", "", {}, false},
        // The lines that stop a load, with what was read before them kept.
        ReadCase{"FirstLineAComment", "# header\nmsgid \"A\"\nmsgstr \"a\"\n\n", {}, true},
        ReadCase{"FirstLineBlank", "\nmsgid \"A\"\nmsgstr \"a\"\n\n", {}, true},
        ReadCase{"FirstLineMsgstr", "msgstr \"a\"\nmsgid \"A\"\nmsgstr \"a\"\n\n", {}, true},
        ReadCase{"RepeatedMsgid",
                 "msgid \"A\"\nmsgstr \"first\"\n\nmsgid \"B\"\nmsgstr \"b\"\n\nmsgid \"A\"\nmsgstr \"second\"\n\n"
                 "msgid \"C\"\nmsgstr \"c\"\n\n",
                 {{"A", "first"}, {"B", "b"}}, true},
        ReadCase{"RepeatedMsgidNeverStored", "msgid \"A\"\nmsgid \"A\"\nmsgstr \"a\"\n\n", {}, true},
        ReadCase{"MsgidWithoutClosingQuote", "msgid \"A\"\nmsgstr \"a\"\n\nmsgid \"\nmsgstr \"b\"\n\n", {{"A", "a"}}, true},
        ReadCase{"MsgstrWithoutClosingQuote", "msgid \"A\"\nmsgstr \"a\"\n\nmsgid \"B\"\nmsgstr \"\n\n", {{"A", "a"}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Both files define B, so a table carried over from the first load would show up as a leftover A
// or as the old text of B.
TEST(TextManagerTest, EachLoadStartsFromAnEmptyTable) {
    LanguageFolder folder;
    folder.write("one", "msgid \"A\"\nmsgstr \"a\"\n\nmsgid \"B\"\nmsgstr \"b\"\n\n");
    folder.write("two", "msgid \"B\"\nmsgstr \"bee\"\n\n");
    rt::App app{rt::headlessOptions()};
    ASSERT_TRUE(TextManager::LoadLanguage("one"));
    ASSERT_TRUE(TextManager::LoadLanguage("two"));
    EXPECT_EQ(tableOf(app), (Table{{"B", "bee"}}));
}

// Walks through the ways a load can fail. A language without a file leaves the earlier table in
// use, while no name at all removes it, so that lookups return their keys.
TEST(TextManagerTest, NoNameDropsTheTableAndAMissingFileKeepsIt) {
    LanguageFolder folder;
    folder.write("one", "msgid \"A\"\nmsgstr \"a\"\n\n");
    rt::App app{rt::headlessOptions()};
    ASSERT_TRUE(TextManager::LoadLanguage("one"));
    EXPECT_FALSE(TextManager::LoadLanguage("local_zz"));
    EXPECT_EQ(TextManager::GetText("A"), "a");
    // The name is recorded even though the load failed, so this field tells what was last tried,
    // not what is in use.
    EXPECT_EQ(TextManager::statics(app).tmpJez, "Load-local_zz");
    EXPECT_FALSE(TextManager::LoadLanguage(std::nullopt));
    // The optional itself is empty here, which is a different state from a table without entries.
    EXPECT_FALSE(TextManager::statics(app).textTable.has_value());
    EXPECT_EQ(TextManager::GetText("A"), "A");
    EXPECT_EQ(TextManager::statics(app).tmpJez, "Load-");
    EXPECT_FALSE(TextManager::LoadLanguage("../one"));  // outside the languages: refused
}

TEST(TextManagerTest, GetTextFallsBackToTheKey) {
    LanguageFolder folder;
    folder.write("one", "msgid \"PLAY\"\nmsgstr \"Play\"\n\nmsgid \"EMPTY\"\nmsgstr \"\"\n\n");
    rt::App app{rt::headlessOptions()};
    EXPECT_EQ(TextManager::GetText("PLAY"), "PLAY");  // nothing loaded yet
    ASSERT_TRUE(TextManager::LoadLanguage("one"));
    // A stored but empty text counts as missing, so EMPTY comes back as its key. Lookups mind
    // upper and lower case: "play" does not find PLAY. An empty key simply gives an empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"PLAY", "Play"}, {"EMPTY", "EMPTY"}, {"MISSING", "MISSING"}, {"play", "play"}, {"", ""}};
    for (const auto& [key, text] : cases) EXPECT_EQ(TextManager::GetText(key), text) << key;
}

// German is loaded first, so the English text at the end can only come from the fallback and not
// from an earlier load.
TEST(TextManagerTest, SetLanguageFallsBackToEnglish) {
    LanguageFolder folder;
    folder.write("local_en", "msgid \"PLAY\"\nmsgstr \"Play\"\n\n");
    folder.write("local_de", "msgid \"PLAY\"\nmsgstr \"Spielen\"\n\n");
    rt::App app{rt::headlessOptions()};
    TextManager::SetLanguage("local_de");
    EXPECT_EQ(TextManager::GetText("PLAY"), "Spielen");
    EXPECT_EQ(TextManager::statics(app).tmpJez, "Load-local_de");
    TextManager::SetLanguage("local_fr");
    EXPECT_EQ(TextManager::GetText("PLAY"), "Play");
    EXPECT_EQ(TextManager::statics(app).tmpJez, "Load-local_en");
}

// The second msgid "A" stops the load after "bad" was stored. The fallback is for a language that
// can't be loaded at all; a file that breaks off halfway still counts as loaded, so "english" must
// not appear.
TEST(TextManagerTest, ABrokenLanguageKeepsWhatWasReadWithoutFallingBack) {
    LanguageFolder folder;
    folder.write("local_en", "msgid \"A\"\nmsgstr \"english\"\n\n");
    folder.write("local_bad", "msgid \"A\"\nmsgstr \"bad\"\n\nmsgid \"A\"\nmsgstr \"again\"\n\n");
    rt::App app{rt::headlessOptions()};
    TextManager::SetLanguage("local_bad");
    EXPECT_EQ(TextManager::GetText("A"), "bad");
}

// No LanguageFolder here: this test reads the resources the run itself is set up with, not a file
// written for it.
TEST(TextManagerTest, TheShippedEnglishTableHasThePlayersLabels) {
    rt::App app{rt::headlessOptions()};
    WarningCounter log;
    ASSERT_TRUE(TextManager::LoadLanguage("local_en"));
    EXPECT_EQ(log.warnings, 0);
    EXPECT_EQ(TextManager::GetText("NOVIDEO"), "No video available right now. Please try again later.");
    for (const char* key : {"Watch video to unlock the puzzle", "PLAY", "Loading...", "SETTINGS", "FLASH", "VIBRATION",
                            "SLOW MOTION", "MINI GAMES", "EXIT", "Do you really want to quit?", "YES", "NO", "RATE US",
                            "LATER", "Unlock with video"}) {
        // Looks in the table directly, because GetText returns the key for a missing entry and
        // would hide the gap, above all where text and key are alike.
        const auto& table = *TextManager::statics(app).textTable;
        const auto it = table.find(key);
        ASSERT_NE(it, table.end()) << key;
        EXPECT_FALSE(it->second.empty()) << key;
    }
}

// --- the manager object ----------------------------------------------------------------------

TEST(TextManagerTest, TheManagerIsMadeOnceOnItsOwnObjectThatSurvivesLoads) {
    LanguageFolder folder;
    folder.write("local_en", "msgid \"A\"\nmsgstr \"a\"\n\n");
    rt::App app{rt::headlessOptions()};
    app::Harness h(app);
    app.scenes().add({"first", 0, [](rt::Scene&) {}, {}, {}});
    app.scenes().add({"second", 1, [](rt::Scene& s) { s.createObject("level"); }, {}, {}});
    ASSERT_TRUE(app.startScene("first"));
    // Starting a scene does not make the object by itself.
    EXPECT_EQ(app.scene().find("_LNG"), nullptr);
    TextManager::LoadLanguage("local_en");
    TextManager* manager = TextManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(TextManager::GetInstance(), manager);
    EXPECT_EQ(manager->gameObject().name(), "_LNG");
    EXPECT_EQ(app.scene().countActiveNamed("_LNG"), 1);

    ASSERT_TRUE(app.scenes().load("second"));
    // The scene changes while frames run. The name check that follows matters: without it the
    // manager might be found in the old scene, and the test would prove nothing about surviving a
    // load.
    h.frames(2);
    ASSERT_EQ(app.scene().name(), "second");
    EXPECT_EQ(TextManager::Instance(), manager);
    // One means the object was neither lost with the old scene nor made again in the new one.
    EXPECT_EQ(app.scene().countActiveNamed("_LNG"), 1);
    EXPECT_EQ(TextManager::GetText("A"), "a");
}

// The table belongs to the app and not to the process, so the second app must not see what the
// first one loaded. The last check also shows that a lookup alone makes no "_LNG" object.
TEST(TextManagerTest, AFreshAppStartsWithoutATable) {
    LanguageFolder folder;
    folder.write("local_en", "msgid \"A\"\nmsgstr \"a\"\n\n");
    {
        rt::App app{rt::headlessOptions()};
        TextManager::LoadLanguage("local_en");
        EXPECT_EQ(TextManager::GetText("A"), "a");
    }
    rt::App app{rt::headlessOptions()};
    EXPECT_EQ(TextManager::GetText("A"), "A");
    EXPECT_EQ(app.scene().find("_LNG"), nullptr);
}

// --- labels ----------------------------------------------------------------------------------

// Counts its object's activations; takes "SetText" for labels without a UiText.
class Probe : public rt::Component {
public:
    int enables = 0;
    std::string text;

protected:
    // Bound when the component wakes, so a Probe has to be added before the tx_LOC that will send
    // it a text.
    void awake() override { bindFn("SetText", [this](const rt::OpArg& a) { text = rt::opArgText(a); }); }
    void onEnable() override { ++enables; }
};

// Two labels under one panel, whose probe counts how often the panel is switched on. The UiText is
// added before the tx_LOC because the label writes its text as soon as it is added: the tests read
// it without running a frame. The pointers are borrowed from the scene.
struct Labels {
    explicit Labels(rt::App& app) {
        panel = &app.scene().createObject("panel");
        panelProbe = &panel->addComponent<Probe>();
        rt::GameObject& play = app.scene().createObject("play", &panel->transform());
        playText = &play.addComponent<rt::UiText>();
        play.addComponent<tx_LOC>("PLAY");
        rt::GameObject& exit = app.scene().createObject("exit", &panel->transform());
        exitText = &exit.addComponent<rt::UiText>();
        exit.addComponent<tx_LOC>("EXIT");
    }
    rt::GameObject* panel;
    Probe* panelProbe;
    rt::UiText* playText;
    rt::UiText* exitText;
};

// The language is loaded before the labels exist, so their first text comes from their own
// activation and not from a refresh by the load.
TEST(TxLocTest, ShowsTheTextWheneverItsObjectBecomesActive) {
    LanguageFolder folder;
    folder.write("local_en", "msgid \"PLAY\"\nmsgstr \"Play\"\n\n");
    rt::App app{rt::headlessOptions()};
    TextManager::LoadLanguage("local_en");
    Labels labels(app);
    EXPECT_EQ(labels.playText->text, "Play");
    EXPECT_EQ(labels.exitText->text, "EXIT");  // no text for it: the key

    labels.panel->setActive(false);
    folder.write("local_en", "msgid \"PLAY\"\nmsgstr \"Go\"\n\n");
    TextManager::LoadLanguage("local_en");  // the hidden panel is not cycled...
    EXPECT_EQ(labels.playText->text, "Play");
    labels.panel->setActive(true);  // ...it reads the table when it shows again
    EXPECT_EQ(labels.playText->text, "Go");
}

TEST(TxLocTest, LoadingALanguageRefreshesEveryShownLabelOnce) {
    LanguageFolder folder;
    folder.write("local_en", "msgid \"PLAY\"\nmsgstr \"Play\"\n\nmsgid \"EXIT\"\nmsgstr \"Exit\"\n\n");
    folder.write("local_de", "msgid \"PLAY\"\nmsgstr \"Spielen\"\n\nmsgid \"EXIT\"\nmsgstr \"Ende\"\n\n");
    rt::App app{rt::headlessOptions()};
    Labels labels(app);
    rt::GameObject& root = app.scene().createObject("rootLabel");  // a label with no parent
    rt::UiText& rootText = root.addComponent<rt::UiText>();
    // The panel's probe shows that a refresh switches the parent off and on. This label has no
    // parent to switch, so it checks that root objects are reached too.
    root.addComponent<tx_LOC>("EXIT");
    // The baseline: adding the probe to an active panel counts as the first activation.
    ASSERT_EQ(labels.panelProbe->enables, 1);

    ASSERT_TRUE(TextManager::LoadLanguage("local_en"));
    EXPECT_EQ(labels.playText->text, "Play");
    EXPECT_EQ(labels.exitText->text, "Exit");
    EXPECT_EQ(rootText.text, "Exit");
    EXPECT_EQ(labels.panelProbe->enables, 2);  // two labels under it, one cycle
    EXPECT_TRUE(labels.panel->activeSelf());

    TextManager::SetLanguage("local_de");
    EXPECT_EQ(labels.playText->text, "Spielen");
    EXPECT_EQ(rootText.text, "Ende");
}

// The repeated msgid stops the load after the new text was stored. Table and label then disagree
// on purpose: GetText gives "Broken", while the label keeps "Play" because no refresh ran.
TEST(TxLocTest, ABrokenFileLeavesTheShownLabelsAsTheyWere) {
    LanguageFolder folder;
    folder.write("local_en", "msgid \"PLAY\"\nmsgstr \"Play\"\n\n");
    folder.write("local_bad", "msgid \"PLAY\"\nmsgstr \"Broken\"\n\nmsgid \"PLAY\"\n");
    rt::App app{rt::headlessOptions()};
    TextManager::LoadLanguage("local_en");
    Labels labels(app);
    const int enables = labels.panelProbe->enables;
    EXPECT_TRUE(TextManager::LoadLanguage("local_bad"));
    EXPECT_EQ(TextManager::GetText("PLAY"), "Broken");
    EXPECT_EQ(labels.playText->text, "Play");
    EXPECT_EQ(labels.panelProbe->enables, enables);
}

TEST(TxLocTest, WithoutAUiTextTheTextGoesToSetText) {
    LanguageFolder folder;
    folder.write("local_en", "msgid \"YES\"\nmsgstr \"Yes\"\n\n");
    rt::App app{rt::headlessOptions()};
    TextManager::LoadLanguage("local_en");
    rt::GameObject& label = app.scene().createObject("label");
    Probe& probe = label.addComponent<Probe>();
    label.addComponent<tx_LOC>("YES");
    EXPECT_EQ(probe.text, "Yes");

    // Counting starts only now, so the single warning belongs to the bare object, which has
    // neither a UiText nor a "SetText" to take the text.
    WarningCounter log;
    app.scene().createObject("bare").addComponent<tx_LOC>("YES");
    EXPECT_EQ(log.warnings, 1);
}

}  // namespace
}  // namespace shell
