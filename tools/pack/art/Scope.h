/// The values that `{name}` stands for in a manifest, and the arithmetic and colour shading allowed between braces.
#pragma once

#include "tools/pack/frame/Mistake.h"

#include <map>
#include <string>
#include <string_view>

namespace pack {

class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : m_outer(outer) {}

    void set(const std::string& name, std::string value) { m_values[name] = std::move(value); }
    const std::string* find(std::string_view name) const;

    /// Replaces each `{name}`, `{w / 2 - 3}`, `{light colour 30}` and `{dark colour 30}` (per cent) in the text.
    std::string expand(std::string_view text, const Place& place) const;

private:
    std::string evaluate(std::string_view expression, const Place& place) const;

    const Scope* m_outer;
    std::map<std::string, std::string, std::less<>> m_values;
};

} // namespace pack
