/*
 * Builds the payment service's donation address from an endpoint, a percent-encoded account, a
 * fixed per-currency description and tail, and the amount of a list item. The amounts are kept
 * already escaped, so they are appended as they stand.
 */
#include "U_Paypal/donation_address.h"

#include <array>
#include <cctype>

namespace ink {
namespace {

constexpr std::array<const char*, kDonationItems> kDollars = {
    "1%2e50", "2%2e00", "3%2e00", "5%2e00", "7%2e00", "10%2e00", "15%2e00"};
constexpr std::array<const char*, kDonationItems> kEuros = {"1%2e00", "1%2e50",  "2%2e00", "3%2e00",
                                                            "5%2e00", "10%2e00", "15%2e00"};

std::string PercentEncoded(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        // Only the unreserved URL characters pass unchanged. Every other byte becomes %XX in
        // uppercase hex, so "a b@c" becomes "a%20b%40c", and each byte of a multi-byte UTF-8
        // character is escaped separately.
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

std::string DonationAmount(DonationCurrency currency, int item) {
    // Any out-of-range item, including -1 for no selection, falls back to item 1.
    if (item < 0 || item >= kDonationItems) item = 1;
    return currency == DonationCurrency::Dollar ? kDollars[item] : kEuros[item];
}

std::string DonationAddress(std::string_view endpoint, std::string_view account,
                            DonationCurrency currency, int item) {
    while (!endpoint.empty() && endpoint.back() == '/') endpoint.remove_suffix(1);
    const bool dollar = currency == DonationCurrency::Dollar;
    return std::string(endpoint) +
           "/cgi-bin/webscr?cmd=_donations&business=" + PercentEncoded(account) + "&item_name=" +
           (dollar ? "Offer%20me%20a%20coffee" : "Offrez%2dmoi%20un%20petit%20caf%c3%a9") +
           "&amount=" + DonationAmount(currency, item) +
           (dollar ? "&no_shipping=1&no_note=1&tax=0&currency_code=USD&lc=US&bn=PP%2dDonationsBF"
                     "&charset=UTF%2d8"
                   : "&no_shipping=1&no_note=1&tax=0&currency_code=EUR&lc=FR&bn=PP%2dDonationsBF"
                     "&charset=UTF%2d8");
}

}  // namespace ink
