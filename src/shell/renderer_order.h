#pragma once
// Puts its object's renderer at a drawing order given by the scene: at the first run the
// renderer's sortingOrder becomes renderOrder.
#include "runtime/core/component.h"

namespace shell {

class rendererOrder : public rt::Component {
public:
    int renderOrder = 0;

protected:
    void start() override;
};

}  // namespace shell
