/*
 * Turns a slider position into a percentage text and a shared value that outlives the panel's
 * components. At start the stored time scale positions the slider, while the shared value is reset
 * to full speed. Each value change then rewrites both the text and the shared value.
 */
#include "shell/sli_slow_tools.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "runtime/core/app.h"
#include "runtime/ui/ui_slider.h"
#include "runtime/ui/ui_text.h"
#include "shell/the_game.h"

namespace shell {
namespace {
constexpr const char* sliderName = "Slider";
}

sli_slow_tools::Statics& sli_slow_tools::statics(rt::App& app) { return app.shared().get<Statics>(); }
sli_slow_tools::Statics& sli_slow_tools::statics() { return statics(*rt::App::current()); }

std::string sli_slow_tools::wholePercent(float value) {
    char text[32];
    // Halves round away from zero, as a "0" number format does.
    const double percent = std::round(static_cast<double>(value * sli_slow_tools_tuning::percentPerStep));
    std::snprintf(text, sizeof text, "%.0f%%", percent);
    return text;
}

std::string sli_slow_tools::plainPercent(float value) {
    // The shortest text that reads back as the same float: 100, 72.5, 66.66667.
    char text[32];
    // One slider unit is five percent, so 14.5 becomes 72.5.
    const float percent = value * sli_slow_tools_tuning::percentPerStep;
    // The end is held back from the buffer's last bytes so that the percent sign always fits.
    auto [end, error] = std::to_chars(text, text + sizeof text - 2, percent);
    if (error != std::errc()) return "0%";
    *end++ = '%';
    return std::string(text, end);
}

void sli_slow_tools::awake() { bind("sli_calc_text", &sli_slow_tools::sli_calc_text); }

void sli_slow_tools::start() {
    tmp = app().prefs().getFloat(the_game_keys::timeScaleTmp, 1.0f);
    // The stored scale is a fraction of full speed: 0.5 puts the slider at 10.
    if (auto* object = scene().find(sliderName))
        if (auto* slider = object->getComponent<rt::UiSlider>()) slider->setValue(tmp * sli_slow_tools_tuning::fullValue);
    // Comes after setValue so that nestoFlt ends at 20 whatever position the slider was just
    // given.
    statics().nestoFlt = sli_slow_tools_tuning::fullValue;
}

void sli_slow_tools::sli_calc_text(float flt) {
    setText(wholePercent(flt));
    auto* object = scene().find(sliderName);
    auto* slider = object ? object->getComponent<rt::UiSlider>() : nullptr;
    // The slider's own value wins over the argument, which serves only when no slider is found.
    statics().nestoFlt = slider ? slider->value() : flt;
    // Replaces the whole percent set above, so 14.5 ends as 72.5% and not 73%.
    setText(plainPercent(statics().nestoFlt));
}

void sli_slow_tools::setText(const std::string& text) {
    if (auto* label = getComponent<rt::UiText>()) label->text = text;
}

}  // namespace shell
