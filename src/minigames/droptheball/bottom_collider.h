#pragma once
// DropTheBall's floor: a trigger under the field; the shot ("Ball") passing through it ends the shot.
#include "runtime/core/component.h"

namespace minigames {

class BottomCollider : public rt::Component {
protected:
    void onTriggerEnter2D(rt::Collider2D& other) override;
};

}  // namespace minigames
