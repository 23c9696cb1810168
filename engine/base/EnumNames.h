#pragma once

// Member name tables for enumerations, so saves, logs and remote settings can use names.
//
//   namespace Game {
//   ENGINE_ENUM(GameMode, int, Level, DailyChallenge)
//   ENGINE_ENUM_VALUES(SkinUnlockType, int, (Default, 0), (Gems, 1), (Owned, 2))
//   }
//
// Both declare an `enum class` and its table. For an enum declared elsewhere (a plain enum, or
// one whose declaration must stay as written) put ENGINE_ENUM_NAMES(Type, A, B, C) after it, in
// the same namespace. The table is found by argument-dependent lookup, so use these macros at
// namespace scope, not inside a class.

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Applies a macro to every element of a list, with one fixed argument. The nested expansion
// gives 4^5 rescans, plenty for the largest catalogues.
#define ENGINE_PP_PARENS ()
#define ENGINE_PP_EXPAND(...) ENGINE_PP_EXPAND4(ENGINE_PP_EXPAND4(ENGINE_PP_EXPAND4(ENGINE_PP_EXPAND4(__VA_ARGS__))))
#define ENGINE_PP_EXPAND4(...) ENGINE_PP_EXPAND3(ENGINE_PP_EXPAND3(ENGINE_PP_EXPAND3(ENGINE_PP_EXPAND3(__VA_ARGS__))))
#define ENGINE_PP_EXPAND3(...) ENGINE_PP_EXPAND2(ENGINE_PP_EXPAND2(ENGINE_PP_EXPAND2(ENGINE_PP_EXPAND2(__VA_ARGS__))))
#define ENGINE_PP_EXPAND2(...) ENGINE_PP_EXPAND1(ENGINE_PP_EXPAND1(ENGINE_PP_EXPAND1(ENGINE_PP_EXPAND1(__VA_ARGS__))))
#define ENGINE_PP_EXPAND1(...) __VA_ARGS__
#define ENGINE_PP_FOR_EACH(macro, data, ...) \
    __VA_OPT__(ENGINE_PP_EXPAND(ENGINE_PP_FOR_EACH_HELPER(macro, data, __VA_ARGS__)))
#define ENGINE_PP_FOR_EACH_HELPER(macro, data, first, ...) \
    macro(data, first) __VA_OPT__(ENGINE_PP_FOR_EACH_AGAIN ENGINE_PP_PARENS(macro, data, __VA_ARGS__))
#define ENGINE_PP_FOR_EACH_AGAIN() ENGINE_PP_FOR_EACH_HELPER

#define ENGINE_ENUM_DETAIL_VALUE(Type, member) Type::member,
#define ENGINE_ENUM_DETAIL_NAME(Type, member) std::string_view(#member),
#define ENGINE_ENUM_DETAIL_PAIR_NAME(name, value) name
#define ENGINE_ENUM_DETAIL_PAIR_DECL(name, value) name = value
#define ENGINE_ENUM_DETAIL_DECL_PAIR(Type, pair) ENGINE_ENUM_DETAIL_PAIR_DECL pair,
#define ENGINE_ENUM_DETAIL_VALUE_PAIR(Type, pair) Type::ENGINE_ENUM_DETAIL_PAIR_NAME pair,
#define ENGINE_ENUM_DETAIL_NAME_PAIR(Type, pair) ENGINE_ENUM_DETAIL_STRINGIFY(ENGINE_ENUM_DETAIL_PAIR_NAME pair),
#define ENGINE_ENUM_DETAIL_STRINGIFY(...) ENGINE_ENUM_DETAIL_STRINGIFY_(__VA_ARGS__)
#define ENGINE_ENUM_DETAIL_STRINGIFY_(...) std::string_view(#__VA_ARGS__)

#define ENGINE_ENUM_DETAIL_TABLE(Type, valueMacro, nameMacro, ...)                                                \
    [[maybe_unused]] constexpr auto EngineEnumTable(Type*) {                                                      \
        constexpr Type values[] = {ENGINE_PP_FOR_EACH(valueMacro, Type, __VA_ARGS__)};                            \
        constexpr std::string_view names[] = {ENGINE_PP_FOR_EACH(nameMacro, Type, __VA_ARGS__)};                  \
        return ::engine::detail::EnumTable<Type, std::size(values)>{std::to_array(values), std::to_array(names)}; \
    }

#define ENGINE_ENUM_NAMES(Type, ...) \
    ENGINE_ENUM_DETAIL_TABLE(Type, ENGINE_ENUM_DETAIL_VALUE, ENGINE_ENUM_DETAIL_NAME, __VA_ARGS__)

#define ENGINE_ENUM(Type, Underlying, ...)        \
    enum class Type : Underlying { __VA_ARGS__ }; \
    ENGINE_ENUM_NAMES(Type, __VA_ARGS__)

#define ENGINE_ENUM_VALUES(Type, Underlying, ...)                                                         \
    enum class Type : Underlying { ENGINE_PP_FOR_EACH(ENGINE_ENUM_DETAIL_DECL_PAIR, Type, __VA_ARGS__) }; \
    ENGINE_ENUM_DETAIL_TABLE(Type, ENGINE_ENUM_DETAIL_VALUE_PAIR, ENGINE_ENUM_DETAIL_NAME_PAIR, __VA_ARGS__)

namespace engine {

namespace detail {

template <class E, std::size_t N>
struct EnumTable {
    std::array<E, N> Values;
    std::array<std::string_view, N> Names;
};

template <class E>
concept HasEnumTable = std::is_enum_v<E> && requires { EngineEnumTable(static_cast<E*>(nullptr)); };

template <HasEnumTable E>
inline constexpr auto EnumTableOf = EngineEnumTable(static_cast<E*>(nullptr));

template <class E>
std::string EnumNumberText(E value) {
    using U = std::underlying_type_t<E>;
    // Widen so that a char-sized underlying type prints as a number.
    if constexpr (std::is_signed_v<U>) {
        return std::to_string(static_cast<long long>(value));
    } else {
        return std::to_string(static_cast<unsigned long long>(value));
    }
}

inline bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace detail

// True for enums declared with one of the macros above.
template <class E>
inline constexpr bool HasEnumNames = detail::HasEnumTable<E>;

template <detail::HasEnumTable E>
constexpr std::size_t EnumCount() {
    return detail::EnumTableOf<E>.Values.size();
}

// Members in declared order.
template <detail::HasEnumTable E>
constexpr const auto& EnumValues() {
    return detail::EnumTableOf<E>.Values;
}

// The member's name when it has one (the first declared, for aliases); otherwise the number.
template <class E>
    requires std::is_enum_v<E>
std::string EnumName(E value) {
    if constexpr (detail::HasEnumTable<E>) {
        const auto& table = detail::EnumTableOf<E>;
        for (std::size_t i = 0; i < table.Values.size(); ++i) {
            if (table.Values[i] == value) return std::string(table.Names[i]);
        }
    }
    return detail::EnumNumberText(value);
}

// A member name, or an integer as text (taken as is, named or not, the way saved numbers come
// back). Surrounding spaces are ignored.
template <detail::HasEnumTable E>
std::optional<E> EnumParse(std::string_view text, bool ignoreCase = false) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    const auto& table = detail::EnumTableOf<E>;
    for (std::size_t i = 0; i < table.Values.size(); ++i) {
        if (table.Names[i] == text) return table.Values[i];
    }
    if (ignoreCase) {
        for (std::size_t i = 0; i < table.Values.size(); ++i) {
            if (detail::EqualsIgnoreCaseAscii(table.Names[i], text)) return table.Values[i];
        }
    }
    char first = text.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        if (first == '+') text.remove_prefix(1);
        std::underlying_type_t<E> number{};
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc() && end == text.data() + text.size()) return static_cast<E>(number);
    }
    return std::nullopt;
}

template <detail::HasEnumTable E>
constexpr bool EnumIsDefined(E value) {
    for (E member : detail::EnumTableOf<E>.Values) {
        if (member == value) return true;
    }
    return false;
}

}  // namespace engine
