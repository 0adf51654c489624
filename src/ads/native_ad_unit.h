#pragma once
// The older native-ad slot: no content of its own; a tap opens one fixed package's store page
// (a build setting), its info button the ad network's page.
#include "runtime/core/component.h"

namespace ads {

class NativeADUnit : public rt::Component {
public:
    void AdOnClick();
    void AdInfo();

protected:
    void awake() override;
};

}  // namespace ads
