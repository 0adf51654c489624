/*
 * Runs the knife game's levels, knives and score. A knife that sticks calls TrowKnife, which
 * counts it and may bring on the next level, and then GenerateNewKnife, which raises the score and
 * sets out the next knife. The counts shared with the target and the knives live in Statics,
 * reached through the app. LoadNewLevel either loads at once or shows a word of praise and leaves
 * the loading to a delayed call, with play switched off in between.
 */
#include "minigames/knifehit/knife_main_script.h"

#include <string>

#include "minigames/knifehit/knife_target_script.h"
#include "runtime/anim/particle_system.h"
#include "runtime/core/app.h"
#include "runtime/core/scene.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/ui/ui_text.h"

namespace minigames {

using namespace knife_hit_tuning;

namespace {
constexpr const char* praise[praiseWords - 1] = {"Good!", "Perfect!", "Nice!", "Keep Going!"};
constexpr int chipsPerHit = 8;
}  // namespace

KnifeMainScript::Statics& KnifeMainScript::statics(rt::App& app) { return app.shared().get<Statics>(); }

void KnifeMainScript::awake() {
    // A controller that fails to claim the instance binds no operations and keeps frame_ null,
    // which stops the methods that check it.
    if (!claimInstance()) return;
    frame_ = getComponent<MiniGameFrame>();
    bind("TrowKnife", &KnifeMainScript::TrowKnife);
    bind("GenerateNewKnife", &KnifeMainScript::GenerateNewKnife);
    bind("GameOverDelay", &KnifeMainScript::GameOverDelay);
    bind("GameOver", &KnifeMainScript::GameOver);
    bind("PlayGoodHit", &KnifeMainScript::PlayGoodHit);
    bind("PlayBadHit", &KnifeMainScript::PlayBadHit);
    bind("PlayKnifeThrowSound", &KnifeMainScript::PlayKnifeThrowSound);
    bind("LoadNewLevel", &KnifeMainScript::LoadNewLevel);
    bind("LoadNewLevelDelayed", &KnifeMainScript::LoadNewLevelDelayed);
}

void KnifeMainScript::onDestroy() { releaseInstance(); }

rt::GameObject* KnifeMainScript::object(rt::ObjectId id) const { return scene().resolve(id); }

// Null before the first load, when loadedLevel is still -1, and whenever the index lies outside
// the list; callers have to check.
const KnifeLevel* KnifeMainScript::level() const {
    if (loadedLevel < 0 || static_cast<size_t>(loadedLevel) >= levels.size()) return nullptr;
    return &levels[static_cast<size_t>(loadedLevel)];
}

// --- the frame's moments ------------------------------------------------------------------------

void KnifeMainScript::recordStart() {
    Statics& s = statics(app());
    s.rotSpeed = baseSpeed;
    currentLevel = 0;
    totalLevelCounter = 0;
    if (frame_) frame_->show(levelUpPanel, false);
    // resetRun does not touch the score or the level counters, so they go back to their start
    // values here.
    s.score = -1;
}

void KnifeMainScript::resetRun() {
    // Must come before LoadNewLevel: a count of zero tells it that a run is beginning, not that a
    // level was cleared, so it loads without praise.
    statics(app()).thrownKnives = 0;
    if (frame_) {
        frame_->show(levelUpPanel, false);
        frame_->show(hint, true);
    }
    LoadNewLevel();
    GenerateNewKnife();
}

// --- levels -------------------------------------------------------------------------------------

void KnifeMainScript::LoadNewLevel() {
    if (!frame_) return;
    if (statics(app()).thrownKnives <= 0) {
        LoadNewLevelDelayed();
        return;
    }
    // While the praise shows, the next knife is already waiting; with gameOn off it ignores
    // presses and the target stands still.
    frame_->gameOn = false;
    frame_->show(levelUpPanel, true);
    const int word = app().random().range(0, praiseWords);
    // Indexes 0 to 3 have a word; a higher draw must not reach the array.
    if (levelUpText && word < praiseWords - 1) levelUpText->text = praise[word];
    invoke("LoadNewLevelDelayed", praiseSeconds);
}

void KnifeMainScript::LoadNewLevelDelayed() {
    if (!frame_) return;
    Statics& s = statics(app());
    if (frame_->shown(levelUpPanel)) {
        frame_->gameOn = true;
        frame_->show(levelUpPanel, false);
    }
    rt::GameObject* board = object(target);
    // Stuck knives are children of the target, so the old level's knives would otherwise stay on
    // the new one.
    if (board)
        for (rt::Transform* child : board->transform().children()) scene().destroy(child->gameObject());
    // The first time through the list this gives 5, the second time 6, the third 7.
    s.rotSpeed = static_cast<float>(totalLevelCounter) + baseSpeed;
    if (levels.empty()) {
        frame_->gameOn = true;
        return;
    }
    if (currentLevel < 0 || static_cast<size_t>(currentLevel) >= levels.size()) currentLevel = 0;
    KnifeLevel& L = levels[static_cast<size_t>(currentLevel)];
    loadedLevel = currentLevel;
    // L refers into levels, so the increase is kept and adds up: 5 knives become 6 in the second
    // round and 8 in the third.
    L.knivesNo += totalLevelCounter;
    s.thrownKnives = 0;
    // Needs loadedLevel, the raised knivesNo and the zeroed count above, since it shows knivesNo
    // minus thrownKnives of the loaded level.
    writeKnivesLeft();
    // With 10 levels, one completed round and currentLevel 3 this is 1 * 10 + 3 + 1, "STAGE 14".
    if (stageDisplay)
        stageDisplay->text = "STAGE " + std::to_string(totalLevelCounter * static_cast<int>(levels.size()) + currentLevel + 1);
    if (board) {
        if (auto* look = board->getComponent<rt::SpriteRenderer>()) look->sprite = L.targetSprite;
        if (auto* turning = board->getComponent<KnifeTargetScript>()) turning->anim = L.anim;
        for (int i = 0; static_cast<float>(i) < L.knivesAtStart; ++i) {
            // The target is turned before each knife is attached, so each is fixed at its own
            // angle: 4 knives go in at 0, 90, 180 and 270. With none the loop never runs and
            // nothing is divided by zero.
            board->transform().setLocalEulerAngles({0, 0, 360 / L.knivesAtStart * static_cast<float>(i)});
            rt::GameObject* knife = scene().instantiate(startKnifePrefab);
            if (!knife) break;
            knife->transform().setParent(&board->transform(), true);
            knife->transform().setLocalPosition({0, 0, 0});
        }
    }
    // Moves on to the level to load next, while loadedLevel stays on the one in play.
    if (++currentLevel >= static_cast<int>(levels.size())) {
        currentLevel = 0;
        ++totalLevelCounter;
    }
    frame_->gameOn = true;
}

void KnifeMainScript::writeKnivesLeft() {
    const KnifeLevel* L = level();
    if (knivesLeftDisplay && L) knivesLeftDisplay->text = std::to_string(L->knivesNo - statics(app()).thrownKnives);
}

// --- knives -------------------------------------------------------------------------------------

void KnifeMainScript::TrowKnife() {
    Statics& s = statics(app());
    ++s.thrownKnives;
    writeKnivesLeft();
    // The count stays at its full value until the delayed load, which sends LoadNewLevel down the
    // praise path.
    if (const KnifeLevel* L = level(); L && s.thrownKnives == L->knivesNo) LoadNewLevel();
}

void KnifeMainScript::GenerateNewKnife() {
    rt::GameObject* knife = scene().instantiate(knifePrefab);
    Statics& s = statics(app());
    // Each waiting knife after the first stands for one that stuck: three hits take the score from
    // 0 to 3.
    ++s.score;
    if (frame_) frame_->setScore(s.score);
    if (!knife) return;
    knife->setName("Knife" + std::to_string(s.score));
    if (const rt::GameObject* waiting = object(defaultKnifePos)) {
        const rt::Transform& at = waiting->transform();
        knife->transform().setPosition(at.position());
        knife->transform().setRotation(at.rotation());
        knife->transform().setLocalScale(at.localScale());
    }
}

void KnifeMainScript::hitAt(rt::Vec3 point) {
    if (chips) {
        chips->transform().setPosition(point);
        chips->emit(chipsPerHit);
    }
    if (rt::GameObject* board = object(target))
        if (auto* turning = board->getComponent<KnifeTargetScript>()) turning->jolt();
}

// --- the end and the sounds ---------------------------------------------------------------------

void KnifeMainScript::GameOverDelay() { invoke("GameOver", gameOverDelay); }

void KnifeMainScript::GameOver() {
    if (!frame_) return;
    frame_->show(levelUpPanel, false);
    frame_->showGameOver();
    frame_->playGameOverSound();
    app().prefs().flush();
}

void KnifeMainScript::PlayGoodHit() {
    if (frame_) frame_->playEffect(goodHit);
}

void KnifeMainScript::PlayBadHit() {
    if (frame_) frame_->playEffect(badHit);
}

void KnifeMainScript::PlayKnifeThrowSound() {
    if (!frame_) return;
    frame_->playEffect(knifeThrow);
    frame_->show(hint, false);
}

}  // namespace minigames
