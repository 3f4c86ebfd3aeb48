/// The timeline of a layout that has been read.
#pragma once

#include "platform/core/Object.h"

namespace engine {

/// Windows hold it and nothing plays it, so layout files carry no keyframes.
class LayoutTimeline : public Object {};

} // namespace engine
