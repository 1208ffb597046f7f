#pragma once

// The reading and writing rules of numerals as the tests know them, written
// out once and plainly, apart from the program's own code: the GMP
// comparison, the stress test and the fuzzer check the program against
// these, so none of them may come from core/.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace oracle {

inline constexpr int kMinBase = 2;
inline constexpr int kMaxBase = 36;
// The largest value the running sum of a reading may reach.
inline constexpr std::uint64_t kSumLimit = 4294967295u;
// The largest value a reading accepts, and so the largest one written.
inline constexpr std::uint32_t kLargestValue = 2147483647u;

// The value of a digit, "a".."z" folded to "A".."Z" by the ASCII rule; -1 for
// any other byte.
inline int digitValue(char c) {
    if (c >= 'a' && c <= 'z') {
        c = static_cast<char>(c - 32);
    }
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'Z') {
        return c - 'A' + 10;
    }
    return -1;
}

// The leading run of zeros and blanks goes, but never the last byte; a lone
// blank left over reads as 0.
inline std::string stripped(std::string_view text) {
    std::size_t start = 0;
    while (start + 1 < text.size() && (text[start] == '0' || text[start] == ' ')) {
        ++start;
    }
    const std::string_view rest = text.substr(start);
    return rest == " " ? std::string("0") : std::string(rest);
}

// Whether every byte of `numeral` is a digit below `base`.
inline bool allDigitsOf(std::string_view numeral, int base) {
    for (const char c : numeral) {
        const int digit = digitValue(c);
        if (digit < 0 || digit >= base) {
            return false;
        }
    }
    return true;
}

// What reading a numeral must give.
struct Reading {
    enum class Outcome { empty, value, invalidDigit, tooBig };
    Outcome outcome;
    std::uint32_t value = 0;  // for `value` only
};

// Reads the bytes of `text` in `base` (2..36) by the reading rules: stripped,
// every byte a digit below the base, and a numeral of two or more digits
// refused once its value with the last digit replaced by zero reaches
// 4294967295 div base.
inline Reading expectedReading(std::string_view text, int base) {
    if (text.empty()) {
        return {Reading::Outcome::empty};
    }
    const std::string numeral = stripped(text);
    if (!allDigitsOf(numeral, base)) {
        return {Reading::Outcome::invalidDigit};
    }
    // The value of all digits but the last only grows from one digit to the
    // next, so the first one that reaches the limit decides.
    const std::uint64_t limit = kSumLimit / static_cast<std::uint64_t>(base);
    std::uint64_t head = 0;
    for (std::size_t i = 0; i + 1 < numeral.size(); ++i) {
        head = head * static_cast<std::uint64_t>(base) +
               static_cast<std::uint64_t>(digitValue(numeral[i]));
        if (head * static_cast<std::uint64_t>(base) >= limit) {
            return {Reading::Outcome::tooBig};
        }
    }
    return {Reading::Outcome::value,
            static_cast<std::uint32_t>(head * static_cast<std::uint64_t>(base) +
                                       static_cast<std::uint64_t>(digitValue(numeral.back())))};
}

// The digits of `value` in `base`, upper-case letters, no leading zero.
inline std::string digitsOf(std::uint64_t value, int base) {
    std::string digits;
    do {
        const auto digit = static_cast<int>(value % static_cast<std::uint64_t>(base));
        digits.insert(digits.begin(),
                      static_cast<char>(digit < 10 ? '0' + digit : 'A' + digit - 10));
        value /= static_cast<std::uint64_t>(base);
    } while (value > 0);
    return digits;
}

// Binary digits in groups of four from the right, each complete group after
// two blanks; a lone 0 is written after two blanks too.
inline std::string grouped(std::string_view bits) {
    if (bits == "0") {
        return "  0";
    }
    std::string out;
    for (std::size_t i = 0; i < bits.size(); ++i) {
        if ((bits.size() - i) % 4 == 0) {
            out += "  ";
        }
        out += bits[i];
    }
    return out;
}

inline std::string groupedBinary(std::uint32_t value) {
    return grouped(digitsOf(value, 2));
}

}  // namespace oracle
