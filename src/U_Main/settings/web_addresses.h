#pragma once
// The program's web addresses: its web site, the online help, the version file the update check
// reads, the download page, the donation page and account, and the translators' pages. They are
// settings ("[Web addresses]" in the settings file); none is built in except the payment
// service's public endpoint, so a copy nobody configured points at nothing and says so.

#include <QString>
#include <map>
#include <string>
#include <string_view>

namespace ink {

inline constexpr const char* kWebAddressesHeader = "[Web addresses]";
inline constexpr const char* kDefaultDonationPage = "https://www.paypal.com";

// The languages whose translator's page the credits window links.
inline constexpr std::string_view kLinkedTranslators[] = {
    "Italian", "Japanese", "Polish", "Portuguese", "Romanian", "Hungarian", "Spanish"};

struct WebAddresses {
    QString webSite;       // https://host/ of the program
    QString helpPage;      // .../inkmorphosis-help/
    QString versionFile;   // .../currentversion.txt
    QString downloadPage;  // .../download-inkmorphosis/
    QString donationPage = kDefaultDonationPage;
    QString donationAccount;  // the receiving account, not an address
    std::map<std::string, QString, std::less<>> translatorPages;  // by language name

    // The addresses in use: the one set, else the one below the web site; empty when there is
    // none or what is set is no http or https address.
    QString site() const;
    QString help() const;
    QString version() const;
    QString download() const;
    QString donation() const;
    QString translatorPage(std::string_view language) const;
};

// Help, version file and download page below a web site.
WebAddresses WebAddressesAt(const QString& site);

// The address when it is an http or https address with a host, else empty: the shell would run
// other kinds (a file, a program's own scheme).
QString CheckedWebAddress(const QString& text);
// The host name of an address, empty for none.
QString HostOf(const QString& address);

// The "[Web addresses]" section: one "Name=address" line each. Reading takes one line; an
// unknown name or a line without "=" changes nothing.
std::string WriteWebAddresses(const WebAddresses& web);
void ReadWebAddressLine(std::string_view line, WebAddresses& web);

}  // namespace ink
