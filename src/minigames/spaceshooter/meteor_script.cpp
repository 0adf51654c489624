/*
 * Takes a pooled object through one fall: onEnable rolls its look, size, lives and speed afresh,
 * update moves it while a run is in play, and contact with a bullet or the ship can end it early.
 * The controller's Statics link the meteors: onEnable raises the shared diamond flag and onDisable
 * lowers it, while each kill shifts the speed range that later onEnable calls draw from.
 */
#include "minigames/spaceshooter/meteor_script.h"

#include "minigames/spaceshooter/space_shooter_script.h"
#include "runtime/core/app.h"
#include "runtime/physics/collider2d.h"
#include "runtime/render/sprite_renderer.h"

namespace minigames {

namespace {
constexpr float minScale = 0.3f, maxScale = 1;
constexpr float twoLivesFrom = 0.5f, threeLivesFrom = 0.7f;
constexpr int diamondChance = 5;   // in a hundred meteors shown
constexpr float diamondScale = 0.3f;
constexpr float minSpin = 25, maxSpin = 50;  // degrees per second
constexpr float lostBelow = -27;   // local y
constexpr rt::Color hitTint{1, 0.3f, 0.3f, 1};
}  // namespace

// A limit belongs to the higher group: 0.45 gives one life, 0.5 gives two and 0.7 gives three.
int meteorLives(float randomScale) {
    if (randomScale < twoLivesFrom) return 1;
    if (randomScale < threeLivesFrom) return 2;
    return 3;
}

void MeteorScript::awake() {
    bind("SetColorBackToNormal", &MeteorScript::SetColorBackToNormal);
    if (!thisRend) thisRend = getComponent<rt::SpriteRenderer>();
}

bool MeteorScript::isDiamond() const {
    const auto& s = SpaceShooterScript::statics(app());
    return thisRend && s.diamondSprite && thisRend->sprite == s.diamondSprite;
}

void MeteorScript::onEnable() {
    auto& s = SpaceShooterScript::statics(app());
    rt::Random& random = app().random();
    if (thisRend) {
        thisRend->color = rt::Color::white();
        // A new rock sprite also wipes off the diamond look that the object may have kept from its
        // last fall.
        if (!s.staticMeteorSprites.empty())
            thisRend->sprite = s.staticMeteorSprites[static_cast<size_t>(random.range(0, static_cast<int>(s.staticMeteorSprites.size())))];
    }
    randomScale = random.range(minScale, maxScale);
    // Lives follow the rolled size, before a diamond is shrunk: a roll of 0.8 gives three lives
    // even if the scale then becomes 0.3.
    lives = meteorLives(randomScale);
    if (random.range(0, 100) < diamondChance && !s.hasDiamondActive && thisRend && s.diamondSprite) {
        s.hasDiamondActive = true;
        thisRend->sprite = s.diamondSprite;
        randomScale = diamondScale;
    }
    transform().setLocalScale({randomScale, randomScale, 1});
    // Both limits are negative, hence downwards. The speed is drawn once per showing, so a later
    // change of the range leaves meteors already falling as they are.
    speed = {0, random.range(s.meteorMinSpeed, s.meteorMaxSpeed), 0};
    const float sign = random.range(0, 2) == 0 ? -1.0f : 1.0f;
    rotationSpeed = sign * random.range(minSpin, maxSpin);
}

// However a diamond leaves the screen (shot, fallen, into the ship, swept away at game over), the
// next one may come.
void MeteorScript::onDisable() {
    // The sprite is the mark of a diamond, and this class changes it only in onEnable, so it can
    // still be read here.
    if (isDiamond()) SpaceShooterScript::statics(app()).hasDiamondActive = false;
}

void MeteorScript::update() {
    const SpaceShooterScript* game = SpaceShooterScript::Instance(app());
    if (!game || !game->gameOn()) return;
    transform().setLocalPosition(transform().localPosition() + speed);
    transform().rotate({0, 0, rotationSpeed * static_cast<float>(app().clock().deltaTime())});
    if (transform().localPosition().y < lostBelow) gameObject().setActive(false);
}

void MeteorScript::onTriggerEnter2D(rt::Collider2D& other) {
    // A contact reported after the meteor was hidden must not score or cost a life again.
    if (!gameObject().activeSelf()) return;
    rt::GameObject& hit = other.gameObject();
    if (hit.tag() == "Ball" && hit.activeSelf()) {
        shotBy(hit);
    } else if (hit.name() == "Player") {
        SpaceShooterScript* game = SpaceShooterScript::Instance(app());
        if (!game || !game->gameOn()) return;
        // On the last life this runs GameOver, which hides the whole meteor pool, this one
        // included, before the call returns.
        game->RemoveOneLife();
        game->flashHit();
        gameObject().setActive(false);
    }
}

void MeteorScript::shotBy(rt::GameObject& bullet) {
    SpaceShooterScript* game = SpaceShooterScript::Instance(app());
    --lives;
    if (thisRend) thisRend->color = hitTint;
    cancelInvoke("SetColorBackToNormal");
    invoke("SetColorBackToNormal", space_shooter_tuning::tintSeconds);
    if (lives <= 0) {
        explode();
        const bool diamond = isDiamond();
        gameObject().setActive(false);
        if (game) {
            if (diamond) game->AddOneDiamond();
            else game->AddOneScore();
            auto& s = SpaceShooterScript::statics(app());
            // Subtracting from a negative speed makes it faster: the starting range of -0.1 to
            // -0.15 becomes -0.104 to -0.156 after one kill, and widens with each further one.
            s.meteorMinSpeed -= space_shooter_tuning::minSpeedGain;
            s.meteorMaxSpeed -= space_shooter_tuning::maxSpeedGain;
            game->PlayRockDestroyed();
        }
    } else if (game) {
        game->PlayRockHit();
    }
    bullet.setActive(false);
}

void MeteorScript::explode() {
    auto& s = SpaceShooterScript::statics(app());
    if (s.staticMeteorExplosions.empty()) return;
    if (s.particleCounter >= static_cast<int>(s.staticMeteorExplosions.size())) s.particleCounter = 0;
    if (rt::GameObject* effect = scene().resolve(s.staticMeteorExplosions[static_cast<size_t>(s.particleCounter)])) {
        // Switched off first, so that an explosion still showing from an earlier kill starts again
        // at the new place.
        effect->setActive(false);
        effect->transform().setPosition(transform().position());
        effect->setActive(true);
    }
    ++s.particleCounter;
}

void MeteorScript::SetColorBackToNormal() {
    if (thisRend) thisRend->color = rt::Color::white();
}

}  // namespace minigames
