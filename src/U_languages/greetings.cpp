#include "U_languages/greetings.h"

namespace ink {

// The languages with a greeting of their own take the English one until their text is written.
const std::string& DonationGreeting(std::string_view) {
    static const std::string english =
        "Hello,\n"
        "\n"
        "Inkmorphosis is free: you may use it as much as you like, at home or at work, without "
        "paying anything.\n"
        "\n"
        "If it gave you a drawing you like and you wish to support its development, you can "
        "offer me a coffee: choose an amount below and click the button. The payment page "
        "opens in your web browser; no account is needed.\n"
        "\n"
        "Thank you, and enjoy drawing!";
    return english;
}

}  // namespace ink
