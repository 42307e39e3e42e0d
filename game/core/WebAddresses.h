// The web pages the game opens in the browser. Placeholders until the store listing exists.
#pragma once

#include <string_view>

namespace game::web {

inline constexpr std::string_view kStorePage = "https://example.com/lisa-john/store";
inline constexpr std::string_view kPrivacyPolicyPage = "https://example.com/lisa-john/privacy";
inline constexpr std::string_view kDeveloperPage = "https://example.com/lisa-john/developer";

}  // namespace game::web
