#pragma once
// The donation window's greeting: French, Polish, Italian, Spanish, Hungarian and Japanese have
// their own, every other language the English one.

#include <string>
#include <string_view>

namespace ink {

// The greeting for the interface language named `languageName` ("French", ...), line by line.
const std::string& DonationGreeting(std::string_view languageName);

}  // namespace ink
