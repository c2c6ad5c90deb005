#pragma once
// Residential categories of the residential supply calculator and the defaults that choosing
// one writes: water quota (L per person and day), persons per household, hourly coefficient.

#include <array>

namespace supply {

struct ResidentialCategory {
    const char* name;
    const char* quota;
    const char* persons;
    const char* hourlyCoefficient;
    const char* edition2HourlyCoefficient;  // Kelvora V2's
};

inline constexpr std::array<ResidentialCategory, 4> kResidentialCategories{{
    {"I类住宅", "130", "3", "3.0", "3.0"},
    {"II类住宅", "250", "3.5", "2.5", "2.8"},
    {"III类住宅", "280", "4", "2.5", "2.5"},
    {"别墅", "320", "4", "2.3", "2.3"},
}};
static_assert(kResidentialCategories.size() == 4);

// Category II takes a lower quota where the settings file carries the site marker.
inline constexpr int kCategoryWithSiteQuota = 1;
inline constexpr const char* kSiteMarker = "tianjin";
inline constexpr const char* kSiteQuota = "90";

}  // namespace supply
