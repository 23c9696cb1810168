#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Percent-encodes every byte except the unreserved ones (A-Z a-z 0-9 - . _ ~), upper-case hex.
std::string UrlEscape(std::string_view text);
// Decodes %XX escapes; a '%' not followed by two hex digits is kept as it is, and '+' stays '+'.
std::string UrlUnescape(std::string_view text);

// Builds "a=1&b=two%20words" with every name and value escaped, in the order added.
class QueryString {
public:
    QueryString& Add(std::string name, std::string value);
    bool Empty() const { return _pairs.empty(); }

    std::string ToString() const;
    // `url` with this query joined on: '?' or '&' as needed, ahead of any '#fragment'.
    std::string AppendTo(std::string_view url) const;

private:
    std::vector<std::pair<std::string, std::string>> _pairs;
};

}  // namespace engine
