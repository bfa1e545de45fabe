// The product's fixed texts, shared by the About box and the update check.
#pragma once

namespace halvane::product {

inline constexpr const char* kName = "Halvane";
inline constexpr const char* kVersion = "4.2";
inline constexpr const char* kMaker = "Morvessa";
// The maker's web site: the About box links to it and the update check
// fetches its version file from it.
inline constexpr const char* kWebSite = "https://www.morvessa.example/halvane/";

}  // namespace halvane::product
