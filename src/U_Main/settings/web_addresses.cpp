/*
 * Holds and checks the program's web addresses. Help, version file and download page fall back to
 * fixed paths below the web site when left blank, and every address handed out passes
 * CheckedWebAddress first, so a bad value yields an empty one. The kFields table of member
 * pointers drives both writing and reading of the named lines, so a field added there appears in
 * the file in both directions.
 */
#include "U_Main/settings/web_addresses.h"

#include <QUrl>
#include <array>
#include <cctype>

namespace ink {
namespace {

QString Below(const QString& site, const char* path) {
    QString base = CheckedWebAddress(site);
    if (base.isEmpty()) return {};
    while (base.endsWith('/')) base.chop(1);
    return base + "/" + path;
}

QString OrBelowSite(const QString& set, const QString& site, const char* path) {
    // Only a blank or white-space value falls back to the path below the site. A value that is set
    // but invalid gives empty.
    return set.trimmed().isEmpty() ? Below(site, path) : CheckedWebAddress(set);
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Lengths must match and ASCII case is ignored, so "web SITE" names the "Web site" field.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string TranslatorKey(std::string_view language) {
    return std::string(language) + " translator";
}

// A value must stay on its line.
std::string OneLine(const QString& value) {
    std::string s = value.toStdString();
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

struct Field {
    const char* name;
    QString WebAddresses::*member;
};
// The order here is the order of the written lines. donationAccount goes through the same lines
// but is never passed to CheckedWebAddress, since it is no address.
constexpr std::array<Field, 6> kFields{{
    {"Web site", &WebAddresses::webSite},
    {"Online help", &WebAddresses::helpPage},
    {"Update check", &WebAddresses::versionFile},
    {"Download page", &WebAddresses::downloadPage},
    {"Donation page", &WebAddresses::donationPage},
    {"Donation account", &WebAddresses::donationAccount},
}};

}  // namespace

QString CheckedWebAddress(const QString& text) {
    const QString trimmed = text.trimmed();
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty())
        return {};
    // Returns the trimmed text as typed, not the URL's own form.
    return trimmed;
}

QString HostOf(const QString& address) {
    return QUrl(CheckedWebAddress(address)).host();
}

QString WebAddresses::site() const {
    return CheckedWebAddress(webSite);
}

QString WebAddresses::help() const {
    return OrBelowSite(helpPage, webSite, "inkmorphosis-help/");
}

QString WebAddresses::version() const {
    return OrBelowSite(versionFile, webSite, "currentversion.txt");
}

QString WebAddresses::download() const {
    return OrBelowSite(downloadPage, webSite, "download-inkmorphosis/");
}

QString WebAddresses::donation() const {
    return CheckedWebAddress(donationPage);
}

QString WebAddresses::translatorPage(std::string_view language) const {
    const auto it = translatorPages.find(language);
    return it == translatorPages.end() ? QString() : CheckedWebAddress(it->second);
}

WebAddresses WebAddressesAt(const QString& site) {
    WebAddresses web;
    web.webSite = site;
    // With the three pages still blank, each getter gives the path below the site; an invalid site
    // leaves all three empty.
    web.helpPage = web.help();
    web.versionFile = web.version();
    web.downloadPage = web.download();
    return web;
}

std::string WriteWebAddresses(const WebAddresses& web) {
    std::string out = std::string(kWebAddressesHeader) + "\n";
    // Writes every field, empty ones too, and one line per linked translator, empty when no page
    // is set. Pages for other languages are not written.
    for (const Field& f : kFields) out += std::string(f.name) + "=" + OneLine(web.*f.member) + "\n";
    for (std::string_view language : kLinkedTranslators) {
        const auto it = web.translatorPages.find(language);
        out += TranslatorKey(language) + "=" +
               (it == web.translatorPages.end() ? std::string() : OneLine(it->second)) + "\n";
    }
    return out;
}

void ReadWebAddressLine(std::string_view line, WebAddresses& web) {
    // The first '=' splits the line, so any later ones stay in the value. Values are stored
    // unchecked and checked only on use, and a repeated name lets the last line win.
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return;
    const std::string_view name = Trimmed(line.substr(0, equals));
    const std::string_view text = Trimmed(line.substr(equals + 1));
    const QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    for (const Field& f : kFields)
        if (SameName(name, f.name)) {
            web.*f.member = value;
            return;
        }
    for (std::string_view language : kLinkedTranslators)
        if (SameName(name, TranslatorKey(language))) {
            // Stored under the list's spelling, whatever case the file used.
            web.translatorPages[std::string(language)] = value;
            return;
        }
}

}  // namespace ink
