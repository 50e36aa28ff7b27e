#pragma once
// The payment page a donation opens: the payment service's donation endpoint with the receiving
// account, what the donation is for and the amount of the chosen list item.

#include <string>
#include <string_view>

namespace ink {

enum class DonationCurrency { Dollar, Euro };

inline constexpr int kDonationItems = 7;

// The amount of list item `item` (0 .. 6) as the address writes it ("1%2e50"); no selection (-1)
// donates what item 1 does.
std::string DonationAmount(DonationCurrency currency, int item);

// endpoint + "/cgi-bin/webscr?cmd=_donations&business=...&item_name=...&amount=..." and the
// currency's fixed tail. The account is percent-encoded, so that it cannot add query keys.
std::string DonationAddress(std::string_view endpoint, std::string_view account,
                            DonationCurrency currency, int item);

}  // namespace ink
