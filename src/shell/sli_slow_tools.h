#pragma once
// The settings panel's slow-motion slider text. It sits on the text object beside the slider
// (the object named "Slider", 0..20 with 20 = normal speed) and shows the speed as a
// percentage. The controller reads nestoFlt / 20 as the stored time scale when the panel closes,
// and an untouched slider leaves nestoFlt at 20, so closing without a touch restores full speed.
//
// Operation by name: "sli_calc_text" (bound to the slider's value change; gets the value).
#include <string>

#include "runtime/core/component.h"

namespace rt {
class App;
}

namespace shell {

namespace sli_slow_tools_tuning {
constexpr float fullValue = 20;  // slider value of normal speed
constexpr float percentPerStep = 5;  // percent per slider unit
}  // namespace sli_slow_tools_tuning

class sli_slow_tools : public rt::Component {
public:
    struct Statics {
        float nestoFlt = sli_slow_tools_tuning::fullValue;  // the slider value, 0..20
    };
    static Statics& statics(rt::App& app);
    static Statics& statics();  // of the current App, which must exist

    float tmp = 1;  // the stored slow-motion time scale read at the first run

    void sli_calc_text(float flt);

    // Texts as the slider shows them: whole percent ("50%"), and shortest form ("72.5%").
    static std::string wholePercent(float value);
    static std::string plainPercent(float value);

protected:
    void awake() override;
    void start() override;

private:
    void setText(const std::string& text);
};

}  // namespace shell
