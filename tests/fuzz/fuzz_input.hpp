#pragma once
// Draws the values a fuzz target needs from the fuzzer's bytes. When the bytes run out every
// draw gives zeros, so any input, even an empty one, is a complete case.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace quantera::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool exhausted() const { return position_ >= size_; }

    std::uint8_t byte() { return exhausted() ? 0 : data_[position_++]; }

    template <typename T> T bits() {
        static_assert(sizeof(T) <= sizeof(std::uint64_t));
        std::uint64_t raw = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            raw |= std::uint64_t{byte()} << (8 * i);
        }
        T value;
        std::memcpy(&value, &raw, sizeof(T));
        return value;
    }

    // Any bit pattern: NaN, infinities, subnormals and negative zero included.
    double anyDouble() { return bits<double>(); }

    // A whole number from lo to hi.
    int between(int lo, int hi) {
        const auto span = static_cast<std::uint32_t>(hi - lo) + 1;
        return lo + static_cast<int>(bits<std::uint16_t>() % span);
    }

    // A finite value, drawn mostly from the magnitudes people type, sometimes from the edges of
    // the double range.
    double number() {
        switch (byte() % 8) {
        case 0: {
            const double value = anyDouble();
            return std::isfinite(value) ? value : 0;
        }
        case 1:
            return static_cast<std::int8_t>(byte());
        case 2:
            return bits<std::int16_t>() / 100.0;
        case 3:
            return bits<std::int32_t>() / 1e6;
        case 4:
            return static_cast<std::int8_t>(byte()) * std::pow(10.0, between(-30, 30));
        case 5:
            return static_cast<std::int8_t>(byte()) * 1e306;
        case 6:
            return static_cast<std::int8_t>(byte()) * 1e-306;
        default:
            return 0;
        }
    }

    // A text of up to maxLength bytes, its length given by the first byte.
    std::string text(std::size_t maxLength) {
        const std::size_t length = std::min<std::size_t>(byte(), maxLength);
        const std::size_t available = exhausted() ? 0 : size_ - position_;
        const std::size_t taken = std::min(length, available);
        std::string text(reinterpret_cast<const char*>(data_ + position_), taken);
        position_ += taken;
        return text;
    }

    std::string rest() {
        const std::size_t available = exhausted() ? 0 : size_ - position_;
        std::string text(reinterpret_cast<const char*>(data_ + position_), available);
        position_ = size_;
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

} // namespace quantera::fuzz
