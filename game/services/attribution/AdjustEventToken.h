#pragma once

// The attribution service's event tokens by milestone, from the resource
// "CrewloxKit.AdjustEventToken" (a JSON object of the token fields). Only the Android set is read.

#include <map>
#include <memory>
#include <string>

namespace Game {

class AdjustEventToken {
public:
    static constexpr const char* AssetPath = "CrewloxKit.AdjustEventToken";

    // Loads and caches the table; a missing resource throws engine::IOException, a malformed one
    // (not JSON, a number beyond double, a token that is not a string) engine::FormatException.
    static const AdjustEventToken& Get();
    static void Inititalize() { Get(); }

    // "" outside the table.
    static std::string GetCompleteNumToken(int num);
    static std::string GetConsecutiveLoginCountToken(int count);
    static std::string GetTotalLoginCountToken(int count);

    // The field of that name ("CompleteNum20TokenAndroid"), "" when absent.
    const std::string& Field(const std::string& name) const;
    static AdjustEventToken FromText(const std::string& text);

private:
    std::map<std::string, std::string> _fields;
};

}  // namespace Game
