#pragma once

#include <string>
#include <string_view>

namespace WispEngine::Ultis {

// An integer of any size, kept as its decimal digits: enough to read and write big counts.
class BigInteger {
public:
    BigInteger() = default;

    // Standard integer syntax (white space around, optional sign, decimal digits); throws
    // std::invalid_argument otherwise.
    static BigInteger Parse(std::string_view text);

    bool negative() const { return negative_; }
    // The decimal digits of the magnitude, without leading zeros ("0" for zero).
    const std::string& digits() const { return digits_; }
    std::string ToString() const { return negative_ ? "-" + digits_ : digits_; }

    friend bool operator==(const BigInteger&, const BigInteger&) = default;

private:
    bool negative_ = false;
    std::string digits_ = "0";
};

}  // namespace WispEngine::Ultis
