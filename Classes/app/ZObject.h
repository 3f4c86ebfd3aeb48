/// The framework's base object: anything that can be the target of a server reply.
#pragma once

#include "platform/core/Dictionary.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace zolta {

class ZObject : public engine::Object {
public:
    /// Continues a checksum. This is not the common CRC-32: the polynomial differs and nothing is inverted.
    static std::uint32_t CRC32(std::uint32_t crc, std::span<const unsigned char> data);

    /// The checksum of the object's own state.
    virtual std::uint32_t CRC32() const { return 0; }
    /// Ends the program when the state no longer has the recorded checksum.
    ZObject* getSelf();

    virtual bool isKindOf(std::string_view className) const { return className == "ZObject"; }
    virtual void clear() {}
    /// `reply` is null when none came or it could not be read.
    virtual void onDataReceived(int /*action*/, engine::Dictionary* /*reply*/) {}

protected:
    std::uint32_t m_uiCRC = 0;
};

} // namespace zolta
