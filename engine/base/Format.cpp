/*
 * Renders numbers, enums, times and other values as text, alone or inside a composite string with
 * items such as {0,8:N2}. FormatComposite parses the items and calls FormatArg::ToString for each,
 * which turns a number into a Decimal and passes it to FormatNumber. That picks a standard
 * specifier or hands the pattern to CustomNumber and CustomSection. Rounding works on decimal
 * digits, not on binary values, and must come before layout, since a carry can add an integer
 * digit.
 */
#include "engine/base/Format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/base/Exceptions.h"
#include "engine/base/Utf.h"

namespace engine {

namespace {

const char* const BadFormat = "Input string was not in a correct format.";
const char* const BadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
const char* const BadSpecifier = "Format specifier was invalid.";

// A decimal number as 0.DIGITS x 10^scale; no leading or trailing zeros in digits, empty for zero.
struct Decimal {
    // 1234.5 is digits "12345" with scale 4, and 0.05 is digits "5" with scale -1. The scale is
    // the number of integer digits when it is positive.
    bool negative = false;
    std::string digits;
    int scale = 0;
    bool integral = false;

    bool IsZero() const { return digits.empty(); }
};

// Trimming zeros at the end leaves scale alone, because scale counts from the first digit: 1200
// goes from "1200" to "12", with scale 4 both times.
void Normalize(Decimal& n) {
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    if (n.digits.empty()) {
        n.scale = 0;
        n.negative = false;  // a value that rounds to zero carries no sign
    }
}

Decimal FromUnsigned(std::uint64_t value, bool negative) {
    Decimal n;
    n.integral = true;
    if (value != 0) {
        n.digits = std::to_string(value);
        n.scale = static_cast<int>(n.digits.size());
        n.negative = negative;
    }
    Normalize(n);
    return n;
}

// Expects a finite value, since the parsing below relies on an exponent in the text. F must stay
// the argument's own type: to_chars writes the shortest digits that read back to the same value,
// so 0.1f gives "1", while the same float widened to double would give a long tail of digits.
template <class F>
Decimal FromFloating(F value) {
    Decimal n;
    // Negative zero compares equal to zero too, so it also comes out without a sign.
    if (value == 0) return n;
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::size_t e = text.find('e');
    std::string_view mantissa = text.substr(0, e);
    if (!mantissa.empty() && mantissa.front() == '-') {
        n.negative = true;
        mantissa.remove_prefix(1);
    }
    for (char c : mantissa) {
        if (c != '.') n.digits += c;
    }
    int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    // Scientific text has one digit before the point, a Decimal has none, hence the extra one:
    // 1.25e+02 becomes "125" with scale 3.
    n.scale = exponent + 1;
    Normalize(n);
    return n;
}

// Keeps `count` digits from the first; the first dropped digit decides, half away from zero.
void RoundDigits(Decimal& n, int count) {
    if (n.IsZero() || count >= static_cast<int>(n.digits.size())) return;
    // The first dropped digit would be a zero ahead of the stored ones, so the value rounds to
    // zero: 0.004 at one decimal has scale -2 and a count of -1. A count of 0 can still round up,
    // as 0.7 does to 1.
    if (count < 0) {
        n.digits.clear();
        Normalize(n);
        return;
    }
    bool up = n.digits[static_cast<std::size_t>(count)] >= '5';
    n.digits.resize(static_cast<std::size_t>(count));
    if (up) {
        // The carry runs left through the nines. When it passes the first digit, a new 1 goes in
        // front and scale grows: 9.96 cut to two digits turns "99" into "100" with scale 2, which
        // is 10.
        int i = count - 1;
        while (i >= 0 && n.digits[static_cast<std::size_t>(i)] == '9') {
            n.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++n.digits[static_cast<std::size_t>(i)];
        } else {
            n.digits.insert(n.digits.begin(), '1');
            ++n.scale;
        }
    }
    Normalize(n);
}

// Any place outside the stored digits reads as '0'. This restores trimmed zeros and supplies those
// between the point and the first digit: for 0.05 the first decimal asks for index -1 and gets
// '0'.
char DigitAt(const Decimal& n, int index) {
    return index >= 0 && index < static_cast<int>(n.digits.size()) ? n.digits[static_cast<std::size_t>(index)] : '0';
}

// Integer part with optional grouping, then `decimals` fraction digits.
std::string FixedText(const Decimal& n, int decimals, std::string_view group) {
    // Digits past the requested decimals are dropped without rounding, so callers that want
    // rounding run RoundDigits first.
    std::string out;
    if (n.negative) out += '-';
    int integerDigits = n.scale > 0 ? n.scale : 0;
    if (integerDigits == 0) {
        out += '0';
    } else {
        for (int i = 0; i < integerDigits; ++i) {
            out += DigitAt(n, i);
            // Counting the integer digits still to come puts separators in the right places from
            // the left: 1234567 gets one with 6 left and one with 3 left, giving 1,234,567.
            int remaining = integerDigits - i - 1;
            if (!group.empty() && remaining > 0 && remaining % 3 == 0) out += group;
        }
    }
    if (decimals > 0) {
        out += '.';
        for (int i = 0; i < decimals; ++i) out += DigitAt(n, n.scale + i);
    }
    return out;
}

// minDigits only pads and does not cut: 5 with three digits gives 005, while a longer exponent is
// written whole. A negative exponent gets its sign whatever alwaysSign says.
void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool alwaysSign) {
    out += letter;
    if (exponent < 0) {
        out += '-';
        exponent = -exponent;
    } else if (alwaysSign) {
        out += '+';
    }
    std::string digits = std::to_string(exponent);
    for (int i = static_cast<int>(digits.size()); i < minDigits; ++i) out += '0';
    out += digits;
}

std::string ScientificText(Decimal n, int precision, char letter) {
    // One digit stands before the point, so precision + 1 digits are kept: 1234.5 at precision 2
    // gives 1.23E+003.
    RoundDigits(n, precision + 1);
    std::string out;
    if (n.negative) out += '-';
    out += DigitAt(n, 0);
    if (precision > 0) {
        out += '.';
        for (int i = 1; i <= precision; ++i) out += DigitAt(n, i);
    }
    AppendExponent(out, n.IsZero() ? 0 : n.scale - 1, letter, 3, true);
    return out;
}

// General: fixed unless the exponent is large or very small; no trailing zeros.
std::string GeneralText(Decimal n, int maxDigits, char letter) {
    // Rounding comes first because it can raise the scale, which decides the notation below.
    RoundDigits(n, maxDigits);
    std::string out;
    if (n.negative) out += '-';
    if (n.IsZero()) return "0";
    int digitCount = static_cast<int>(n.digits.size());
    int position = n.scale;
    // 0.0001 has scale -3 and stays fixed, while 0.00001 has scale -4 and becomes 1E-05. On the
    // large side, a number with more integer digits than maxDigits takes an exponent.
    if (position > maxDigits || position < -3) {
        out += n.digits[0];
        if (digitCount > 1) {
            out += '.';
            out.append(n.digits, 1);
        }
        AppendExponent(out, position - 1, letter, 2, true);
        return out;
    }
    if (position <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-position), '0');
        out += n.digits;
        return out;
    }
    for (int i = 0; i < position; ++i) out += DigitAt(n, i);
    if (digitCount > position) {
        out += '.';
        out.append(n.digits, static_cast<std::size_t>(position));
    }
    return out;
}

// Everything FormatNumber needs to know about a number. bitsForHex is kept beside value because
// hex output shows the two's complement bits of a negative integer, which a sign and digits do not
// give directly.
struct NumberArg {
    Decimal value;
    bool isFloat = false;  // single precision: fewer significant digits by default
    bool isIntegral = false;
    bool isNaN = false;
    bool isInfinite = false;
    bool negativeInfinity = false;
    std::uint64_t bitsForHex = 0;
};

// Splits a custom pattern at unquoted ';'.
std::vector<std::string_view> Sections(std::string_view format) {
    // The result has at least one entry, possibly empty, and its views point into format. A ';'
    // that is quoted or follows a backslash does not split; an unclosed quote takes the rest of
    // the text, and CustomSection throws if it renders that section.
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            std::size_t close = format.find(c, i + 1);
            i = close == std::string_view::npos ? format.size() : close;
        } else if (c == ';') {
            out.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(format.substr(std::min(start, format.size())));
    return out;
}

// Accepts E or e, an optional sign and at least one zero; without a zero the letter is plain text.
// For "E+00" it reports alwaysSign true, minDigits 2 and end one past the last zero. Use the
// outputs only when it returns true.
bool IsExponentAt(std::string_view s, std::size_t i, std::size_t& end, bool& alwaysSign, int& minDigits) {
    if (s[i] != 'E' && s[i] != 'e') return false;
    std::size_t j = i + 1;
    alwaysSign = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
        alwaysSign = s[j] == '+';
        ++j;
    }
    std::size_t zeros = j;
    while (zeros < s.size() && s[zeros] == '0') ++zeros;
    if (zeros == j) return false;
    minDigits = static_cast<int>(zeros - j);
    end = zeros;
    return true;
}

// Works in two passes over the same pattern. The first counts placeholders and finds scaling,
// grouping and exponent; then the number is scaled and rounded to fit; the second pass writes
// literals and digits. Positions count '0' and '#' placeholders, not characters: "#,##0.00" has
// digitCount 6, decimalPos 4, firstDigit 3 and lastDigit 6.
std::string CustomSection(Decimal n, std::string_view section, bool writeSign, std::string_view group) {
    // First pass: the shape of the pattern.
    int digitCount = 0, decimalPos = -1, firstDigit = 0x7FFFFFFF, lastDigit = 0;
    int thousandPos = -1, thousandCount = 0, scaleAdjust = 0;
    bool thousandSeps = false, scientific = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        switch (c) {
            case '#': ++digitCount; break;
            case '0':
                if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case ',':
                if (digitCount > 0 && decimalPos < 0) {
                    // A comma at the same placeholder count as the one before extends the run. One
                    // at a new count proves that the earlier run had digits after it, so that run
                    // meant grouping, and a new run starts.
                    if (thousandPos >= 0) {
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            // Raising the scale by 2 multiplies by 100 without touching the digits.
            case '%': scaleAdjust += 2; break;
            case '\\': ++i; break;
            case '\'':
            case '"': {
                std::size_t close = section.find(c, i + 1);
                if (close == std::string_view::npos) throw FormatException(BadFormat);
                i = close;
                break;
            }
            case 'E':
            case 'e': {
                std::size_t end;
                bool sign;
                int minDigits;
                if (IsExponentAt(section, i, end, sign, minDigits)) {
                    scientific = true;
                    // Stops on the last zero, as the loop's own increment then steps past the
                    // exponent; otherwise its zeros would count as placeholders.
                    i = end - 1;
                }
                break;
            }
            default:
                // The per-mille sign, U+2030, in UTF-8.
                if (static_cast<unsigned char>(c) == 0xE2 && section.substr(i, 3) == "\xE2\x80\xB0") {
                    scaleAdjust += 3;
                    i += 2;
                }
                break;
        }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
        // Commas directly before the point, or at the end of the digits, divide by 1000 each:
        // "0,," shows 5000000 as 5. Commas between digits turn on grouping.
        if (thousandPos == decimalPos)
            scaleAdjust -= thousandCount * 3;
        else
            thousandSeps = true;
    }
    // Zero keeps scale 0, as the layout below compares scale with decimalPos.
    if (!n.IsZero()) n.scale += scaleAdjust;
    // In scientific form every placeholder takes a significant digit. Otherwise the integer digits
    // all stay and only the decimals are limited: 1234.567 in "0.00" keeps 4 + 3 - 1 = 6 digits
    // and becomes 1234.57.
    RoundDigits(n, scientific ? digitCount : n.scale + digitCount - decimalPos);

    // Places are numbered downwards: units are 1, the first decimal 0, the second -1. For
    // "#,##0.00" minInteger is 1 and minDecimals -2, so the units and two decimals are written
    // even without digits of their own.
    int minInteger = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    int minDecimals = lastDigit > decimalPos ? decimalPos - lastDigit : 0;  // negative count

    int digPos, adjust;
    int exponent = 0;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
        // The exponent makes up for the integer places in the pattern: 1234 in "0.0E+0" rounds to
        // "12" with scale 4, and 4 - 1 gives 1.2E+3.
        exponent = n.IsZero() ? 0 : n.scale - decimalPos;
    } else {
        // digPos is the place about to be written. adjust compares the number's integer digits
        // with the integer placeholders: positive means more digits than placeholders, negative
        // means placeholders to pass before the first digit.
        digPos = std::max(n.scale, decimalPos);
        adjust = n.scale - decimalPos;
    }
    std::size_t dig = 0;
    // Returns '\0' once the digits run out, leaving the caller to choose between a zero and
    // nothing.
    auto nextDigit = [&]() -> char { return dig < n.digits.size() ? n.digits[dig++] : '\0'; };
    auto groupAfter = [&](std::string& out) {
        // Runs before digPos is lowered, so digPos - 1 is the count of integer digits still to
        // come.
        if (thousandSeps && digPos > 1 && (digPos - 1) % 3 == 0) out += group;
    };

    std::string out;
    // The sign goes ahead of the whole section, literals included. A value that rounded to zero
    // above has already lost it.
    if (writeSign && n.negative) out += '-';
    bool decimalWritten = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        switch (c) {
            case '#':
            case '0': {
                char ch;
                if (adjust < 0) {
                    ++adjust;
                    // The number has no digit here yet. 7 in "000" gets its two leading zeros this
                    // way, while '#' integer places stay empty. Places after the point are 0 or
                    // less and so pass the test, which keeps the zero in 0.05 as ".05" under
                    // "#.##".
                    ch = digPos <= minInteger ? '0' : '\0';
                } else if (adjust == 0) {
                    char d = nextDigit();
                    ch = d != '\0' ? d : (digPos > minDecimals ? '0' : '\0');
                } else {
                    // The first placeholder reached writes all surplus integer digits and then its
                    // own, so no high digits are lost: 1234 in "0" writes 1, 2 and 3 here and 4
                    // below.
                    do {
                        char d = nextDigit();
                        out += d != '\0' ? d : '0';
                        groupAfter(out);
                        --digPos;
                    } while (--adjust > 0);
                    char d = nextDigit();
                    ch = d != '\0' ? d : (digPos > minDecimals ? '0' : '\0');
                }
                if (ch != '\0') {
                    out += ch;
                    groupAfter(out);
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The point is written only if decimals are required or digits remain, so 5 in
                // "0.##" gives "5" and not "5.".
                if (minDecimals < 0 || (decimalPos < digitCount && dig < n.digits.size())) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case ',': break;
            case '%': out += '%'; break;
            case '\\':
                if (i + 1 < section.size()) out += section[++i];
                break;
            case '\'':
            case '"': {
                // The quote is known to close, because the first pass throws when it does not.
                std::size_t close = section.find(c, i + 1);
                out.append(section.substr(i + 1, close - i - 1));
                i = close;
                break;
            }
            case 'E':
            case 'e': {
                std::size_t end;
                bool sign;
                int minDigits;
                if (scientific && IsExponentAt(section, i, end, sign, minDigits)) {
                    AppendExponent(out, exponent, c, minDigits, sign);
                    i = end - 1;
                    scientific = false;  // only the first exponent is live
                } else {
                    out += c;
                }
                break;
            }
            default: out += c; break;
        }
    }
    return out;
}

// One section serves all values; a second takes the negatives and a third the zeros. Sections
// after the third are ignored.
std::string CustomNumber(const Decimal& n, std::string_view format, std::string_view group) {
    std::vector<std::string_view> sections = Sections(format);
    if (sections.size() > 3) sections.resize(3);
    bool negative = n.negative;
    if (n.IsZero() && sections.size() >= 3) return CustomSection(n, sections[2], false, group);
    // The negative section gets the magnitude because its pattern supplies its own sign: -5 in
    // "0;(0)" gives (5). If that section is empty, the first one is used and the minus is written.
    if (negative && sections.size() >= 2 && !sections[1].empty()) {
        Decimal magnitude = n;
        magnitude.negative = false;
        std::string text = CustomSection(magnitude, sections[1], false, group);
        return text;
    }
    std::string text = CustomSection(n, sections[0], true, group);
    // Rounded away to nothing: the zero section applies after all.
    if (sections.size() >= 3) {
        // The check renders the value again without a sign and looks for a digit from 1 to 9: 0.3
        // in "0;-0;none" shows as 0, so the result is "none".
        Decimal probe = n;
        probe.negative = false;
        std::string zeroCheck = CustomSection(probe, sections[0], false, group);
        bool allZero = true;
        for (char c : zeroCheck) {
            if (c >= '1' && c <= '9') allZero = false;
        }
        if (allZero && !n.IsZero()) return CustomSection(Decimal{}, sections[2], false, group);
    }
    return text;
}

std::string FormatNumber(const NumberArg& arg, std::string_view format, std::string_view group) {
    // These two cases come first since value holds no digits for them; the format is ignored.
    if (arg.isNaN) return "NaN";
    if (arg.isInfinite) return arg.negativeInfinity ? "-Infinity" : "Infinity";
    const Decimal& n = arg.value;
    if (format.empty()) {
        if (arg.isIntegral) return FixedText(n, 0, {});
        // The limit is at least the number of digits held, so nothing is rounded here. The 7 or 15
        // only moves the switch to an exponent: the double 1e14 prints in full and 1e15 as 1E+15.
        return GeneralText(n, std::max(static_cast<int>(n.digits.size()), arg.isFloat ? 7 : 15), 'E');
    }
    char letter = format[0];
    // A standard format is one letter with up to two digits, such as "N2". Any other text, such as
    // "0.0", is read as a custom pattern.
    bool standard = ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) && format.size() <= 3;
    for (std::size_t i = 1; i < format.size() && standard; ++i) standard = format[i] >= '0' && format[i] <= '9';
    if (!standard) return CustomNumber(n, format, group);

    // -1 marks a missing precision, so that a specifier can tell it from an explicit 0: "F" gives
    // two decimals and "F0" none.
    int precision = -1;
    if (format.size() > 1) precision = std::atoi(std::string(format.substr(1)).c_str());
    switch (letter) {
        case 'D':
        case 'd': {
            if (!arg.isIntegral) throw FormatException(BadSpecifier);
            // The sign is taken off first so that padding counts digits only: -5 with "D3" gives
            // -005.
            std::string digits = FixedText(Decimal{false, n.digits, n.scale, true}, 0, {});
            std::string out = n.negative ? "-" : "";
            for (int i = static_cast<int>(digits.size()); i < precision; ++i) out += '0';
            return out + digits;
        }
        case 'X':
        case 'x': {
            if (!arg.isIntegral) throw FormatException(BadSpecifier);
            const char* hex = letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
            std::uint64_t v = arg.bitsForHex;
            std::string digits;
            // The body runs at least once, so zero gives "0" rather than empty text.
            do {
                digits.insert(digits.begin(), hex[v & 15]);
                v >>= 4;
            } while (v != 0);
            std::string out;
            for (int i = static_cast<int>(digits.size()); i < precision; ++i) out += '0';
            return out + digits;
        }
        case 'N':
        case 'n':
        case 'F':
        case 'f': {
            int decimals = precision < 0 ? 2 : precision;
            Decimal r = n;
            // The scale plus the decimals is the count of digits up to the last decimal shown.
            // Rounding may raise r.scale, and FixedText reads the new value: 9.996 with "F2" gives
            // 10.00.
            RoundDigits(r, r.scale + decimals);
            return FixedText(r, decimals, (letter == 'N' || letter == 'n') ? group : std::string_view());
        }
        case 'P':
        case 'p': {
            int decimals = precision < 0 ? 2 : precision;
            Decimal r = n;
            // Multiplies by 100 before rounding, so the decimals apply to the percentage: 0.1234
            // with "P1" gives 12.3 %.
            if (!r.IsZero()) r.scale += 2;
            RoundDigits(r, r.scale + decimals);
            return FixedText(r, decimals, group) + " %";
        }
        case 'E':
        case 'e': return ScientificText(n, precision < 0 ? 6 : precision, letter);
        case 'G':
        case 'g': {
            char e = letter == 'G' ? 'E' : 'e';
            if (precision <= 0) {
                if (arg.isIntegral) return FixedText(n, 0, {});
                return GeneralText(n, std::max(static_cast<int>(n.digits.size()), arg.isFloat ? 7 : 15), e);
            }
            return GeneralText(n, precision, e);
        }
        case 'R':
        case 'r':
            if (arg.isIntegral) return FixedText(n, 0, {});
            return GeneralText(n, std::max(static_cast<int>(n.digits.size()), arg.isFloat ? 7 : 15), 'E');
        default: throw FormatException(BadSpecifier);
    }
}

std::string IntegerHex(std::uint64_t raw, int bits, bool upper, int precision) {
    NumberArg arg;
    arg.isIntegral = true;
    // Cuts the value to its own width, so -1 in 8 bits gives FF. The full width is tested apart
    // because shifting a 64-bit value by 64 is undefined.
    arg.bitsForHex = bits >= 64 ? raw : (raw & ((std::uint64_t{1} << bits) - 1));
    std::string format = upper ? "X" : "x";
    if (precision > 0) format += std::to_string(precision);
    return FormatNumber(arg, format, {});
}

}  // namespace

// Bool, Char and String ignore the format, and the group separator reaches only the numeric kinds.
// An enum accepts a fixed set of letters and throws for others.
std::string FormatArg::ToString(std::string_view format, std::string_view groupSeparator) const {
    switch (_type) {
        case Type::Signed:
        case Type::Unsigned: {
            NumberArg arg;
            arg.isIntegral = true;
            if (_type == Type::Signed) {
                // Negating in unsigned arithmetic also works for the lowest 64-bit value, whose
                // magnitude of 2^63 does not fit the signed type.
                std::uint64_t magnitude =
                    _signed < 0 ? 0 - static_cast<std::uint64_t>(_signed) : static_cast<std::uint64_t>(_signed);
                arg.value = FromUnsigned(magnitude, _signed < 0);
                std::uint64_t raw = static_cast<std::uint64_t>(_signed);
                arg.bitsForHex = _bits >= 64 ? raw : (raw & ((std::uint64_t{1} << _bits) - 1));
            } else {
                arg.value = FromUnsigned(_unsigned, false);
                arg.bitsForHex = _unsigned;
            }
            return FormatNumber(arg, format, groupSeparator);
        }
        case Type::Float:
        case Type::Double: {
            NumberArg arg;
            arg.isFloat = _type == Type::Float;
            if (std::isnan(_double)) {
                arg.isNaN = true;
            } else if (std::isinf(_double)) {
                arg.isInfinite = true;
                arg.negativeInfinity = _double < 0;
            } else {
                // The float overload keeps the digits short. The tests above read _double for both
                // kinds, so a float argument needs its value in both fields.
                arg.value = arg.isFloat ? FromFloating(_float) : FromFloating(_double);
            }
            return FormatNumber(arg, format, groupSeparator);
        }
        case Type::Bool: return _signed ? "True" : "False";
        case Type::Char: {
            std::string out;
            out += static_cast<char>(_signed);
            return out;
        }
        case Type::String: return std::string(_text);
        case Type::Enum: {
            bool isNumber = false;
            if (format.empty() || format == "G" || format == "g" || format == "F" || format == "f") {
                // An enum value with no text falls through to its number.
                if (!_text.empty()) return std::string(_text);
                isNumber = true;
            }
            if (isNumber || format == "D" || format == "d") {
                return _enumUnsigned ? std::to_string(_unsigned) : std::to_string(_signed);
            }
            if (format == "X" || format == "x") {
                std::uint64_t raw = _enumUnsigned ? _unsigned : static_cast<std::uint64_t>(_signed);
                // Four bits make one hex digit, so the result is padded to the full width: 5 in a
                // 32-bit enum gives 00000005.
                return IntegerHex(raw, _bits, format == "X", _bits / 4);
            }
            throw FormatException(
                "Format String can be only \"G\", \"g\", \"X\", \"x\", \"F\", \"f\", \"D\" or \"d\".");
        }
        case Type::DateTime: return format.empty() ? _dateTime.ToString() : _dateTime.ToString(format);
        case Type::TimeSpan: return format.empty() ? _timeSpan.ToString() : _timeSpan.ToString(format);
        case Type::Custom: return _toString(_object, format);
    }
    return {};
}

namespace detail {

// Copies plain text and replaces each item of the form {index[,alignment][:spec]}. Doubled braces
// stand for single ones; a lone '}' or a malformed item throws FormatException, and the text built
// so far is dropped.
std::string FormatComposite(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + args.size() * 8);
    std::size_t i = 0;
    const std::size_t n = format.size();
    auto skipSpaces = [&] {
        while (i < n && format[i] == ' ') ++i;
    };
    while (i < n) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            throw FormatException(BadFormat);
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        if (i >= n || format[i] < '0' || format[i] > '9') throw FormatException(BadFormat);
        std::size_t index = 0;
        while (i < n && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + static_cast<std::size_t>(format[i] - '0');
            // Stopping at a million keeps a long run of digits from overflowing the index; the
            // alignment below has the same limit.
            if (index >= 1'000'000) throw FormatException(BadFormat);
            ++i;
        }
        skipSpaces();
        int alignment = 0;
        bool leftAlign = false;
        if (i < n && format[i] == ',') {
            ++i;
            skipSpaces();
            if (i < n && format[i] == '-') {
                leftAlign = true;
                ++i;
            }
            if (i >= n || format[i] < '0' || format[i] > '9') throw FormatException(BadFormat);
            while (i < n && format[i] >= '0' && format[i] <= '9') {
                alignment = alignment * 10 + (format[i] - '0');
                if (alignment >= 1'000'000) throw FormatException(BadFormat);
                ++i;
            }
            skipSpaces();
        }
        std::string_view spec;
        if (i < n && format[i] == ':') {
            std::size_t start = ++i;
            while (i < n && format[i] != '}') {
                // The spec runs to the first '}', so it cannot contain braces, not even doubled
                // ones.
                if (format[i] == '{') throw FormatException(BadFormat);
                ++i;
            }
            spec = format.substr(start, i - start);
        }
        if (i >= n || format[i] != '}') throw FormatException(BadFormat);
        ++i;
        // The range is checked after the whole item is parsed, so a malformed item reports
        // BadFormat even if its index is too large as well.
        if (index >= args.size()) throw FormatException(BadIndex);
        std::string text = args[index].ToString(spec);
        // The width is measured with Utf16Length rather than in bytes, so text outside ASCII is
        // not padded by its UTF-8 size. With 42, {0,5} puts three spaces before it and {0,-5}
        // three after; text wider than the alignment is not cut.
        int padding = alignment - Utf16Length(text);
        if (padding > 0 && !leftAlign) out.append(static_cast<std::size_t>(padding), ' ');
        out += text;
        if (padding > 0 && leftAlign) out.append(static_cast<std::size_t>(padding), ' ');
    }
    return out;
}

}  // namespace detail

std::string_view GroupSeparatorForLanguage(std::string_view languageCode) {
    // Only the part before the first '-' or '_' counts, in lower case, so "pt-BR" and "PT_br" both
    // look up "pt". A code without either is used whole.
    std::string language = ToLowerAscii(languageCode.substr(0, languageCode.find_first_of("-_")));
    struct Entry {
        std::string_view language;
        std::string_view separator;
    };
    // Separators are strings, not characters, because some take several bytes in UTF-8. The table
    // is static and its text consists of literals, so the returned view stays valid.
    static constexpr Entry table[] = {
        {"en", ","},
        {"ja", ","},
        {"zh", ","},
        {"ko", ","},
        {"th", ","},
        {"de", "."},
        {"es", "."},
        {"it", "."},
        {"pt", "."},
        {"nl", "."},
        {"id", "."},
        {"tr", "."},
        {"fr", "\xE2\x80\xAF"},  // narrow no-break space
        {"ru", "\xC2\xA0"},      // no-break space
        {"pl", "\xC2\xA0"},
    };
    for (const Entry& e : table) {
        if (e.language == language) return e.separator;
    }
    // Languages outside the table, and an empty code, get a comma.
    return ",";
}

}  // namespace engine
