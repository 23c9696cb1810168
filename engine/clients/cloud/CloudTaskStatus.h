#pragma once

// How a cloud client's operation ended, as the client libraries report it.

namespace engine {

enum class CloudTaskStatus { Completed, Canceled, Faulted };

}  // namespace engine
