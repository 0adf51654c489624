#pragma once
// Operations bound by name. Buttons, animation events, delayed calls, messages and host callbacks
// reach a component's public operations by the names the game gives them. An operation takes no
// argument, one int, one float or one text; a call converts the argument it is given.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rt {

using OpArg = std::variant<std::monostate, int, float, std::string>;

// An argument as text ("" for none), as int (0 when not a number) and as float.
std::string opArgText(const OpArg& arg);
int opArgInt(const OpArg& arg);
float opArgFloat(const OpArg& arg);

class OperationTable {
public:
    using Fn = std::function<void(const OpArg&)>;

    // A second bind of the same name replaces the first.
    void bind(std::string name, Fn fn);
    bool has(std::string_view name) const;
    // Runs the operation and returns true, or returns false when there is none of that name.
    bool call(std::string_view name, const OpArg& arg) const;

private:
    struct Entry {
        std::string name;
        Fn fn;
    };
    const Entry* find(std::string_view name) const;
    // Entries stay put when others are added, so an operation may bind more while it runs.
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace rt
