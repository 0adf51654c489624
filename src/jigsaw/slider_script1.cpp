/*
 * Turns a slider's position into a square piece count, keeps it in state shared across the app and
 * writes it to a label; code that moves the slider takes the same path.
 */
#include "jigsaw/slider_script1.h"

#include <cmath>
#include <string>

#include "jigsaw/menu_rules.h"
#include "runtime/core/app.h"
#include "runtime/ui/ui_slider.h"
#include "runtime/ui/ui_text.h"

namespace jigsaw {

SliderScript1::Statics& SliderScript1::statics(rt::App& app) { return app.shared().get<Statics>(); }

void SliderScript1::awake() {
    bind("OnSliderChange", &SliderScript1::OnSliderChange);
    bind("SetSliderValue", &SliderScript1::SetSliderValue);
    if (mySlider) mySlider->onValueChanged.addListener([this](float) { OnSliderChange(); });
}

void SliderScript1::OnSliderChange() {
    if (!mySlider) return;
    const int pieces = menu_rules::piecesForSlider(mySlider->value());
    statics(app()).noOfPieces = pieces;
    if (!noOfPicecesDisplay) return;
    // Rounded rather than cut, since a root a hair under a whole number would lose one: 16 pieces
    // give side 4.
    const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(pieces))));
    noOfPicecesDisplay->text = std::to_string(pieces) + " pieces  (" + std::to_string(side) + "x" + std::to_string(side) + ")";
}

void SliderScript1::SetSliderValue(float value) {
    if (!mySlider) return;
    // Set silently and then handled by hand, so the handler runs exactly once, even when the value
    // is unchanged.
    mySlider->setValueWithoutNotify(value);
    OnSliderChange();
}

}  // namespace jigsaw
