#include "content/testbed/testbed_scene.h"

#include "content/kit/world_kit.h"
#include "runtime/core/app.h"
#include "runtime/render/camera.h"
#include "runtime/core/component.h"
#include "runtime/physics/physics3d.h"
#include "runtime/core/pointer_events.h"
#include "runtime/core/prefs_store.h"

namespace content {
namespace {

// Counts taps on its box, keeps the count and asks the host for a vibration.
class TapCounter : public rt::Component {
protected:
    void onPointerUp(const rt::PointerEvent&) override {
        auto& prefs = app().prefs();
        prefs.setInt("testbedTaps", prefs.getInt("testbedTaps") + 1);
        prefs.flush();
        app().callHost("Vibrate");
    }
};

// A tap on the switch turns the lamp on and off.
class LampSwitch : public rt::Component {
public:
    rt::ObjectId lamp;

protected:
    void onPointerDown(const rt::PointerEvent&) override {
        if (rt::GameObject* l = scene().resolve(lamp)) l->setActive(!l->activeSelf());
    }
};

// A spark every second; each lives 2.5 s.
class SparkSpawner : public rt::Component {
protected:
    void awake() override { bind("Spawn", &SparkSpawner::Spawn); }
    void start() override { invokeRepeating("Spawn", 1, 1); }

private:
    void Spawn() { scene().instantiate("Spark"); }
};

class ShortLife : public rt::Component {
protected:
    void start() override { startSequence(live(), "live"); }

private:
    rt::Sequence live() {
        co_await rt::seconds(2.5);
        scene().destroy(gameObject());
    }
};

// The back key leaves the room for the testbed, or asks the host for its exit dialog there.
class BackKey : public rt::Component {
public:
    const char* backTo = nullptr;

protected:
    void update() override {
        if (!app().input().backPressed()) return;
        if (backTo) app().scenes().load(backTo);
        else app().callHost("show_custom_exit");
    }
};

// Tapping the door loads the room in the background, and opens it once the load is ready.
class Door : public rt::Component {
protected:
    void onPointerUp(const rt::PointerEvent&) override {
        if (!load_) load_ = app().scenes().loadInBackground("TestbedRoom");
        if (load_) load_->allowSceneActivation = false;
        startSequence(open(), "open");
    }

private:
    rt::Sequence open() {
        co_await rt::until([this] { return load_->progress() >= 0.9f; });
        co_await rt::seconds(0.5);
        load_->allowSceneActivation = true;
    }
    std::shared_ptr<rt::SceneLoad> load_;
};

rt::GameObject& box(rt::Scene& scene, std::string name, rt::Vec3 at) {
    auto& object = scene.createObject(std::move(name));
    object.transform().setPosition(at);
    object.addComponent<rt::BoxCollider>().size = {1.5f, 1.5f, 1};
    return object;
}

void buildTestbed(rt::Scene& scene) {
    kit::mainCamera(scene).gameObject().addComponent<BackKey>();
    box(scene, "Tapper", {-5, 2, 0}).addComponent<TapCounter>();
    auto& lamp = scene.createObject("Lamp");
    lamp.setTag("Light");
    box(scene, "Switch", {0, 2, 0}).addComponent<LampSwitch>().lamp = lamp.id();
    box(scene, "Door", {5, 2, 0}).addComponent<Door>();
    scene.createObject("Spawner").addComponent<SparkSpawner>();
}

void buildRoom(rt::Scene& scene) {
    kit::mainCamera(scene).gameObject().addComponent<BackKey>().backTo = "Testbed";
    scene.createObject("RoomFloor");
}

}  // namespace

void registerTestbed(rt::App& app) {
    app.scenes().add({"Testbed", testbedBuildIndex, buildTestbed, {}, {}});
    app.scenes().add({"TestbedRoom", testbedBuildIndex + 1, buildRoom, {[] {}, [] {}, [] {}}, {}});
    app.templates().add("Spark", [](rt::Scene& scene, rt::Transform* parent) -> rt::GameObject& {
        auto& spark = scene.createObject("Spark", parent);
        spark.setTag("Spark");
        spark.addComponent<ShortLife>();
        return spark;
    });
}

}  // namespace content
