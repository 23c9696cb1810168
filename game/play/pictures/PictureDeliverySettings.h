#pragma once

// Where level, home and calendar pictures are fetched from, and the salt their remote names are
// made with. Both are settings of the build (the resource "PictureDelivery"), never literals in
// code, since they must match how the pictures were stored on the delivery network.

#include <optional>
#include <string>

namespace Game {

class PictureDeliverySettings {
public:
    static constexpr const char* ResourceName = "PictureDelivery";

    // Ends with "/"; the folder "pictures/" lies below it.
    static const std::string& BaseAddress();
    // 12 characters, lower-case letters and digits.
    static const std::string& Salt();

    // Tests and developer runs point the loaders at a loopback server. Until the next reload.
    static void SetOverride(std::string baseAddress, std::string salt);

    // Throws engine::FormatException naming the field when a value has the wrong shape.
    static void Validate(const std::string& baseAddress, const std::string& salt);

    struct Values {
        std::string BaseAddress;
        std::string Salt;
    };

private:
    static const Values& Current();
};

}  // namespace Game
