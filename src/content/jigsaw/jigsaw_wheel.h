#pragma once
// The jigsaw menu's world: the perspective menu camera "MenuCamera" (the menu's root), the wheel
// "Wheel" that carries the MainMenuControl, its 32 cards "0" … "31" (each showing its picture
// "Puzzle<N>", painted as the wheel turns), the four native-ad slots "NativeAdSlot0" … 3 beside
// it, and the splash "Splash" with its flying pieces and its "SplashButton".
#include "runtime/core/component.h"
#include "runtime/render/material.h"

namespace rt {
class GameObject;
class Scene;
class Transform;
}  // namespace rt

namespace jigsaw {
class AssetsHolder;
class MainMenuControl;
class PieceGenerator;
}  // namespace jigsaw

namespace content {

namespace wheel_layout {
constexpr float menuX = 1000;          // world x of the menu: far from the board the game camera sees
constexpr float radius = 16;           // world units from the axis to a card
constexpr float cameraDistance = 26.2f;  // from the camera to the axis; the front card is 10.2 away
constexpr float axisDrop = 0.9f;       // world units the wheel's middle lies below the camera
constexpr float fieldOfView = 45;      // degrees, vertical
constexpr float cardScale = 1.0f;      // of the card art (2.6 × 3.1 units)
constexpr int thumbnailReach = 5;      // stops either side of the front that get their pictures
}  // namespace wheel_layout

// Paints the wheel's thumbnails one a frame, the card nearest the front first, and only within
// `reach` stops of it: the first frame shows placeholders at once and a visit never paints all 32
// unless the player turns the wheel all the way round.
class WheelThumbnails : public rt::Component {
public:
    int reach = wheel_layout::thumbnailReach;
    float pictureSide = 2.3f;  // world units the thumbnail spans on its card

protected:
    void update() override;
};

// Builds the menu camera, the wheel with its MainMenuControl, the slots and the splash; returns
// the controller.
jigsaw::MainMenuControl& buildJigsawWheel(rt::Scene& scene, jigsaw::PieceGenerator& generator, jigsaw::AssetsHolder& assets,
                                          const rt::MaterialPtr& splashMaterial);

}  // namespace content
