#pragma once

// Composite formatting: Format("Level {0} of {1,3}: {2:#,0} gems", level, count, gems).
//
// Placeholders are {index[,alignment][:format]}; "{{" and "}}" stand for braces. Alignment pads
// with spaces (counted in UTF-16 units) on the left when positive, on the right when negative.
// Numbers take the standard formats D, X/x, N, F, E, G, P, R (each with an optional precision)
// or a custom pattern of 0 # . , % E0 ; 'text' and \x. bool prints True/False, enums their member
// name (or number), DateTime and TimeSpan their own custom formats, and any type with a
// ToString() or ToString(std::string_view) member that.
//
// Rounding: a floating value is rounded as it reads in its shortest round-trip form, half away
// from zero, so 2.675 with "F2" gives "2.68" and 0.5 with "0" gives "1". A result that rounds to
// zero prints without a minus sign. Decimal point is always '.'; percent is written "50 %".
//
// A malformed format throws FormatException: "Input string was not in a correct format.", or for
// an index past the arguments "Index (zero based) must be greater than or equal to zero and less
// than the size of the argument list."

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"

namespace engine {

class FormatArg {
public:
    enum class Type { Signed, Unsigned, Float, Double, Bool, Char, String, Enum, DateTime, TimeSpan, Custom };

    template <class T>
    FormatArg(const T& value);  // NOLINT: implicit on purpose, one per argument

    Type ArgType() const { return _type; }
    // The argument as text, with `format` as given after the colon (may be empty).
    std::string ToString(std::string_view format, std::string_view groupSeparator = ",") const;

private:
    Type _type = Type::Signed;
    int _bits = 64;  // width of an integer or an enum's underlying type, for hex of negatives
    std::int64_t _signed = 0;
    std::uint64_t _unsigned = 0;
    double _double = 0;
    float _float = 0;
    bool _enumUnsigned = false;
    std::string_view _text;  // string arguments, and an enum's member name when it has one
    engine::DateTime _dateTime;
    engine::TimeSpan _timeSpan;
    const void* _object = nullptr;
    std::string (*_toString)(const void*, std::string_view) = nullptr;
};

namespace detail {

template <class T>
concept HasFormatToString = requires(const T& v, std::string_view f) {
    { v.ToString(f) } -> std::convertible_to<std::string>;
};

template <class T>
concept HasPlainToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args);

}  // namespace detail

template <class T>
FormatArg::FormatArg(const T& value) {
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<D, bool>) {
        _type = Type::Bool;
        _signed = value ? 1 : 0;
    } else if constexpr (std::is_same_v<D, char>) {
        _type = Type::Char;
        _signed = static_cast<unsigned char>(value);
    } else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) {
        _type = Type::Signed;
        _signed = value;
        _bits = static_cast<int>(sizeof(D) * 8);
    } else if constexpr (std::is_integral_v<D>) {
        _type = Type::Unsigned;
        _unsigned = value;
        _bits = static_cast<int>(sizeof(D) * 8);
    } else if constexpr (std::is_same_v<D, float>) {
        _type = Type::Float;
        _float = value;
        _double = value;
    } else if constexpr (std::is_floating_point_v<D>) {
        _type = Type::Double;
        _double = static_cast<double>(value);
    } else if constexpr (std::is_enum_v<D>) {
        using U = std::underlying_type_t<D>;
        _type = Type::Enum;
        _bits = static_cast<int>(sizeof(U) * 8);
        _enumUnsigned = std::is_unsigned_v<U>;
        if constexpr (std::is_unsigned_v<U>) {
            _unsigned = static_cast<U>(value);
        } else {
            _signed = static_cast<U>(value);
        }
        if constexpr (HasEnumNames<D>) {
            const auto& table = detail::EnumTableOf<D>;
            for (std::size_t i = 0; i < table.Values.size(); ++i) {
                if (table.Values[i] == value) {
                    _text = table.Names[i];
                    break;
                }
            }
        }
    } else if constexpr (std::is_same_v<D, engine::DateTime>) {
        _type = Type::DateTime;
        _dateTime = value;
    } else if constexpr (std::is_same_v<D, engine::TimeSpan>) {
        _type = Type::TimeSpan;
        _timeSpan = value;
    } else if constexpr (std::is_pointer_v<std::decay_t<T>> &&
                         std::is_same_v<std::remove_cv_t<std::remove_pointer_t<std::decay_t<T>>>, char>) {
        _type = Type::String;
        const char* text = value;
        _text = text ? std::string_view(text) : std::string_view();
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        _type = Type::String;
        _text = std::string_view(value);
    } else if constexpr (detail::HasFormatToString<D>) {
        _type = Type::Custom;
        _object = &value;
        _toString = [](const void* object, std::string_view format) {
            return std::string(static_cast<const D*>(object)->ToString(format));
        };
    } else if constexpr (detail::HasPlainToString<D>) {
        _type = Type::Custom;
        _object = &value;
        _toString = [](const void* object, std::string_view) {
            return std::string(static_cast<const D*>(object)->ToString());
        };
    } else {
        static_assert(sizeof(D) == 0, "engine::Format: this argument type has no text form");
    }
}

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return detail::FormatComposite(format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return detail::FormatComposite(format, std::span<const FormatArg>(list, sizeof...(Args)));
    }
}

// One number with a standard or custom numeric format ("#,0", "N2", "00"), with the group
// separator of the player's language where it matters.
template <class T>
    requires std::is_arithmetic_v<T>
std::string ToStringFormat(T value, std::string_view format, std::string_view groupSeparator = ",") {
    return FormatArg(value).ToString(format, groupSeparator);
}

// Our own small table: "en" ",", "de" ".", "fr" U+202F, "ja" ","... A region suffix ("fr-CA",
// "pt_BR") is ignored; unknown languages get ",".
std::string_view GroupSeparatorForLanguage(std::string_view languageCode);

}  // namespace engine
