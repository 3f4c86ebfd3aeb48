/// A resource version of three numbers: big.mid.small.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zolta {

class TriVersion {
public:
    /// How this version stands to another.
    enum class Order { Equal = 0, Newer = 1, Older = 2, BigDiffers = 3 };

    TriVersion() = default;
    /// A text that does not parse gives 0.0.0.
    explicit TriVersion(std::string_view text) { parse(text); }

    /// Takes numbers between dots; an empty or missing one is 0. Any other character in the first five parts gives
    /// false and changes nothing.
    bool parse(std::string_view text);

    int big() const { return m_parts[0]; }
    int mid() const { return m_parts[1]; }
    int small() const { return m_parts[2]; }
    const std::string& text() const { return m_text; }

    /// Orders only versions of one big part.
    Order compare(const TriVersion& other) const;
    /// Orders by the big and the mid part alone.
    Order compareMiddle(const TriVersion& other) const;
    bool isNewerThan(const TriVersion& other) const { return m_parts > other.m_parts; }

private:
    std::array<int, 3> m_parts{};
    std::string m_text = "0.0.0";
};

} // namespace zolta
