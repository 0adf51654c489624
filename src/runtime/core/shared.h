#pragma once
// The process-lifetime state: the class-wide fields of game classes, one struct per owning class,
// reached as app.shared().get<TheGame::Statics>(). Each struct is default-constructed on first use
// and lives as long as the App, so a fresh App starts clean.
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace rt {

class Shared {
public:
    template <typename T> T& get() {
        auto& slot = states_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<Holder<T>>();
        return static_cast<Holder<T>*>(slot.get())->value;
    }

    // Drops every struct (the App does this before its services go: some hold their resources).
    void clear() { states_.clear(); }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <typename T> struct Holder : HolderBase {
        T value{};
    };
    std::unordered_map<std::type_index, std::unique_ptr<HolderBase>> states_;
};

}  // namespace rt
