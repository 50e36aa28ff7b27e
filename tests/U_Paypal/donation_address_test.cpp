/*
 * Checks the donation link builder. DonationAmount maps a list item and a currency to a price that
 * is already percent-encoded. DonationAddress joins a base address, an account and that price into
 * one query string with fixed keys and a tail that depends on the currency. The tests compare
 * whole strings, so the order of the keys and their encoding are both pinned.
 */
#include "U_Paypal/donation_address.h"

#include <gtest/gtest.h>

namespace ink {
namespace {

TEST(DonationAddress, AmountsByItemAndCurrency) {
    struct Case {
        int item;
        const char* dollar;
        const char* euro;
    };
    // Each price comes back with its dot written as %2e, and item -1 gives the same prices as item
    // 1.
    const Case cases[] = {
        {0, "1%2e50", "1%2e00"},   {1, "2%2e00", "1%2e50"},  {2, "3%2e00", "2%2e00"},
        {3, "5%2e00", "3%2e00"},   {4, "7%2e00", "5%2e00"},  {5, "10%2e00", "10%2e00"},
        {6, "15%2e00", "15%2e00"}, {-1, "2%2e00", "1%2e50"},  // no selection donates item 1
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DonationAmount(DonationCurrency::Dollar, c.item), c.dollar) << c.item;
        EXPECT_EQ(DonationAmount(DonationCurrency::Euro, c.item), c.euro) << c.item;
    }
}

TEST(DonationAddress, KeysInTheirOrderWithTheCurrencysTail) {
    EXPECT_EQ(
        DonationAddress("https://pay.host.test/", "me@host.test", DonationCurrency::Dollar, 0),
        "https://pay.host.test/cgi-bin/webscr?cmd=_donations&business=me%40host.test"
        "&item_name=Offer%20me%20a%20coffee&amount=1%2e50&no_shipping=1&no_note=1&tax=0"
        "&currency_code=USD&lc=US&bn=PP%2dDonationsBF&charset=UTF%2d8");
    // This base has no trailing slash, yet the path still gets exactly one. The euro link also
    // changes the item name, the currency code and the locale.
    EXPECT_EQ(DonationAddress("https://pay.host.test", "me@host.test", DonationCurrency::Euro, -1),
              "https://pay.host.test/cgi-bin/webscr?cmd=_donations&business=me%40host.test"
              "&item_name=Offrez%2dmoi%20un%20petit%20caf%c3%a9&amount=1%2e50&no_shipping=1"
              "&no_note=1&tax=0&currency_code=EUR&lc=FR&bn=PP%2dDonationsBF&charset=UTF%2d8");
}

TEST(DonationAddress, AnAccountCannotAddQueryKeys) {
    const std::string address =
        DonationAddress("https://pay.host.test", "a&amount=999#x", DonationCurrency::Dollar, 0);
    // The account is percent-encoded, so &, = and # stay inside the business value and can start
    // neither a new key nor a fragment.
    EXPECT_NE(address.find("business=a%26amount%3D999%23x&"), std::string::npos);
    EXPECT_EQ(address.find("amount=999"), std::string::npos);
}

}  // namespace
}  // namespace ink
