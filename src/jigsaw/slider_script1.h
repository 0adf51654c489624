#pragma once
// The piece-count slider: every change of its value picks the square piece count of that band
// (menu_rules::piecesForSlider) and shows it, with the board's side, in its label.
#include "runtime/core/component.h"

namespace rt {
class App;
class UiSlider;
class UiText;
}  // namespace rt

namespace jigsaw {

class SliderScript1 : public rt::Component {
public:
    struct Statics {
        int noOfPieces = 9;  // the chosen piece count
    };
    static Statics& statics(rt::App& app);

    rt::UiSlider* mySlider = nullptr;
    rt::UiText* noOfPicecesDisplay = nullptr;

    void OnSliderChange();
    void SetSliderValue(float value);

protected:
    void awake() override;
};

}  // namespace jigsaw
