#pragma once

namespace quantera {

// Which job the numeric list window serves; the window that opens it sets it first.
enum class ModeRequest { Random, Binomial };

} // namespace quantera
