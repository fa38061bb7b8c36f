#pragma once
// The product's own settings: where the program leads its users (web site,
// support mail), the about box lines, and the check value of the intro picture
// file that ships with it.

#include <cstdint>

namespace wf::product {

inline constexpr const char* kWebSite = "https://wordfiesta.example/";
inline constexpr const char* kNewCrosswordsPage = "https://wordfiesta.example/skanvordy/";
inline constexpr const char* kRulesPage = "https://wordfiesta.example/pravila/";
inline constexpr const char* kSupportMail = "support@wordfiesta.example";
inline constexpr const char* kAuthorLine = "Разработка: команда «Словофиеста»";
inline constexpr const char* kContactLine = "Вопросы и пожелания: support@wordfiesta.example";
// The number the about box shows after "ICQ:".
inline constexpr const char* kContactNumber = "100-200-300";
inline constexpr const char* kCopyrightLine = "© 2026 Словофиеста";

// CheckValue of the graph.rek built by tools/databuild; the tool refuses to
// write a file that does not match, and the program refuses to start with one.
inline constexpr std::int32_t kIntroCheckValue = 18725;

}  // namespace wf::product
