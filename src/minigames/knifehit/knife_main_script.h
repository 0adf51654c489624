#pragma once
// KnifeHit's rules: a tap throws the waiting knife straight up at the turning target; a knife that
// reaches the target sticks and turns with it, one that meets the handle of a stuck knife bounces
// off and ends the run. Each level has its target, its knives to throw, knives stuck from the
// start and its speed profile; when its knives are all in, a word of praise shows for a second
// and the next level loads. After the last level the list starts again, faster and with a knife
// more to throw each time round.
//
// Sits on the game's controller object beside the MiniGameFrame (adverts, menus, score, game
// over, the replay that reloads the scene). The target's KnifeTargetScript and each knife's
// KnifeThrowableScript reach it through Instance.
//
// Operations by name: "TrowKnife", "GenerateNewKnife", "GameOverDelay", "PlayGoodHit",
// "PlayBadHit", "PlayKnifeThrowSound", "LoadNewLevel", "LoadNewLevelDelayed", the delayed call
// "GameOver".
#include <string>
#include <vector>

#include "minigames/knifehit/knife_level.h"
#include "minigames/mini_game_frame.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/core/component.h"
#include "runtime/core/object_id.h"
#include "runtime/core/singleton.h"

namespace rt {
class App;
class ParticleSystem;
class UiText;
}  // namespace rt

namespace minigames {

namespace knife_hit_tuning {
constexpr float baseSpeed = 5;          // degrees per frame at a curve value of 1, first time round
constexpr double praiseSeconds = 1;     // from the last knife of a level to the next level
constexpr double gameOverDelay = 0.5;   // seconds from a bad hit to the game-over menu
constexpr int praiseWords = 5;          // the last of them keeps the word shown before
}  // namespace knife_hit_tuning

class KnifeMainScript : public rt::Component, public MiniGameRules, public rt::SingleInstance<KnifeMainScript> {
public:
    // Class-wide fields, read by the target and the knives.
    struct Statics {
        float rotSpeed = knife_hit_tuning::baseSpeed;  // degrees per frame
        int thrownKnives = 0;  // stuck in this level
        int score = -1;        // knives stuck in the run (the first waiting knife makes it 0)
    };
    static Statics& statics(rt::App& app);

    // --- scene content ---
    std::vector<KnifeLevel> levels;
    std::string knifePrefab;        // template: a knife to throw
    std::string startKnifePrefab;   // template: a knife stuck from the start
    rt::ObjectId defaultKnifePos;   // where a new knife waits
    rt::ObjectId target;
    rt::UiText* knivesLeftDisplay = nullptr;
    rt::UiText* stageDisplay = nullptr;  // "STAGE n" over the target
    rt::ObjectId levelUpPanel;
    rt::ObjectId hint;              // "tap to throw" of the game menu, gone after the first throw
    rt::UiText* levelUpText = nullptr;
    rt::ParticleSystem* chips = nullptr;  // flies off the target at a good hit
    float targetRadius = 1.7f;            // world units of the target's rim
    rt::AudioClipPtr goodHit, badHit, knifeThrow;

    // --- state ---
    int currentLevel = 0;       // the next level to load
    int totalLevelCounter = 0;  // times the whole list was completed in this visit
    int loadedLevel = -1;       // the level in play

    // --- operations ---
    void TrowKnife();
    void GenerateNewKnife();
    void GameOverDelay();
    void GameOver() override;
    void PlayGoodHit();
    void PlayBadHit();
    void PlayKnifeThrowSound();
    void LoadNewLevel();
    void LoadNewLevelDelayed();
    // A knife went in at `point` (world units): the chips fly and the target jolts.
    void hitAt(rt::Vec3 point);

    MiniGameFrame* frame() const { return frame_; }
    bool gameOn() const { return frame_ && frame_->gameOn; }
    const KnifeLevel* level() const;

protected:
    void awake() override;
    void onDestroy() override;

    void recordStart() override;
    void resetRun() override;

private:
    rt::GameObject* object(rt::ObjectId id) const;
    void writeKnivesLeft();

    MiniGameFrame* frame_ = nullptr;
};

}  // namespace minigames
