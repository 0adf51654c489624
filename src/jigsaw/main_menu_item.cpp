/*
 * Sizes and orients a wheel picture anew each frame from the camera and tilt shared in Statics, so
 * nothing has to be told when the wheel turns.
 */
#include "jigsaw/main_menu_item.h"

#include <algorithm>

#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/core/transform.h"

namespace jigsaw {

using namespace item_tuning;

// Distance 10.2133 gives 1.5, cut to 1.3; 10.6133 gives 1.1; from 10.7633 on it stays 0.95.
float itemScale(float distance) { return std::clamp(nearScale - (distance - distanceAtStart), minScale, maxScale); }

MainMenuItem::Statics& MainMenuItem::statics(rt::App& app) { return app.shared().get<Statics>(); }

void MainMenuItem::update() {
    const Statics& s = statics(app());
    rt::Transform& t = transform();
    if (s.menuCam) scale = itemScale(glm::distance(t.position(), s.menuCam->position()));
    t.setEulerAngles(s.defaultRot);
    t.setLocalScale({scale, scale, 1});
    if (checkme && t.childCount() > 0) t.child(0)->setLocalScale({checkedFrameScale, checkedFrameScale, 1});
}

}  // namespace jigsaw
