#pragma once

#include <cstdint>
#include <string>

namespace services::ads {

// What one impression earned, reported with the paid event.
struct AdValue {
    // Millionths of a currency unit.
    int64_t valueMicros = 0;
    // ISO 4217 code, "IDR" say.
    std::string currencyCode;
};

}  // namespace services::ads
