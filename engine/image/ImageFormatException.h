#pragma once

#include <string>

#include "engine/base/Exceptions.h"

namespace engine {

// Picture bytes that cannot be decoded: not a PNG or JPEG, damaged, truncated, or declaring a
// size outside the limits. Decoders raise it instead of handing back a partial picture.
class ImageFormatException : public Exception {
public:
    explicit ImageFormatException(const std::string& message) : Exception(message) {}
};

}  // namespace engine
