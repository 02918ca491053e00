#pragma once

#include <QDateTime>
#include <cstdint>

namespace quantera {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // A high-resolution tick count, for seeding random sources.
    virtual std::uint64_t ticks() const = 0;
};

} // namespace quantera
