#pragma once
// The vibration relay: a frame that finds vibracija set clears it and asks the host to vibrate
// ("Vibracija"). Anything may raise the flag; one request goes out per frame at most.
#include "runtime/core/component.h"

namespace rt {
class App;
}

namespace shell {

class androidOps : public rt::Component {
public:
    struct Statics {
        bool vibracija = false;
    };
    static Statics& statics(rt::App& app);
    static Statics& statics();  // of the current App, which must exist

protected:
    void update() override;
};

}  // namespace shell
