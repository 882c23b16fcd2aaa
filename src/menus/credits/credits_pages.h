#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zomilo {

// Left, centre and right.
using CreditsIconKeys = std::array<std::string_view, 3>;

struct CreditsPage {
    std::string text;
    CreditsIconKeys icons;
};

// Counted from 1.
inline constexpr int kVostekPage = 5;

std::vector<CreditsPage> CreditsPages(std::string_view version);

// Two names to a page, above a line with their source. A long name has a page to itself, broken over two lines, and so
// has a last name that is left without a partner.
std::vector<std::string> HandlePages(std::span<const std::string_view> names, std::string_view source);

}  // namespace zomilo
