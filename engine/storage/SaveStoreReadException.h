#pragma once

#include <string>

#include "engine/base/Exceptions.h"

namespace engine {

// A stored value that cannot be rebuilt: not JSON, or a field of the wrong type or range. It is
// deliberately not an IOException: a saver that catches only input/output failures must let it
// through, so an unreadable record is never mistaken for a passing disk problem.
class SaveStoreReadException : public Exception {
public:
    explicit SaveStoreReadException(const std::string& message) : Exception(message) {}
};

}  // namespace engine
