#pragma once
// Hooks for the animation events of the weapon menu: set the carousel's picture, play one of
// three sounds on the object's audio source, show or hide the banner, and the daily-reward
// burst (which shows nothing while dayOutOfSeven stays 0, as nothing in the game sets it).
// When first run it hides the splash and asks for the banner.
//
// Operations by name: "setsprite", "explosion", "exposionSndFun", "emitterSndFun",
// "clickSndFun", "ShowBanner", "HideBanner".
#include <vector>

#include "runtime/audio/audio_clip.h"
#include "runtime/core/component.h"
#include "runtime/core/object_id.h"

namespace rt {
class App;
}

namespace shell {

class dailyScript : public rt::Component {
public:
    struct Statics {
        int dayOutOfSeven = 0;  // 1..dailyText.size() shows that day's reward text
    };
    static Statics& statics(rt::App& app);
    static Statics& statics();  // of the current App, which must exist

    std::vector<rt::ObjectId> dailyText;  // one entry per day; its first child is shown
    rt::AudioClipPtr explSound, emitterSound, clickSnd;

    void setsprite();
    void explosion();
    void exposionSndFun();
    void emitterSndFun();
    void clickSndFun();
    void ShowBanner();
    void HideBanner();

protected:
    void awake() override;
    void start() override;

private:
    void playOnce(const rt::AudioClipPtr& clip);
};

}  // namespace shell
