/*
 * Turns a POSIX locale name into a Windows locale identifier, and that identifier into the name of
 * an interface language. LocaleIdentifierOf first normalises the name with Normalised, then looks
 * it up in kLocaleIds. LanguageOfLocale then searches kLocaleGroups for the identifier. The two
 * tables are separate, so an identifier reaches a language only when some group lists it, and
 * anything else falls back to English. For example, "fr_CH.UTF-8" becomes "fr_CH", then 4108, then
 * "French".
 */
#include "locale_detection.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ink {
namespace {

// One row of the lookup: a normalised POSIX name and its identifier. Several names may share one
// identifier, as a bare language and its main territory do.
struct LocaleId {
    std::string_view posix;  // language, or language_TERRITORY, "@latin" for Serbian in Latin
    int id;
};

// clang-format off
// Windows' identifiers for the territories of the program's languages (and of English).
constexpr LocaleId kLocaleIds[] = {
    {"en", 1033}, {"en_US", 1033}, {"en_GB", 2057}, {"en_AU", 3081}, {"en_CA", 4105},
    {"en_NZ", 5129}, {"en_IE", 6153}, {"en_ZA", 7177}, {"en_JM", 8201}, {"en_BZ", 10249},
    {"en_TT", 11273}, {"en_ZW", 12297}, {"en_PH", 13321}, {"en_IN", 16393}, {"en_MY", 17417},
    {"en_SG", 18441},
    {"fr", 1036}, {"fr_FR", 1036}, {"fr_BE", 2060}, {"fr_CA", 3084}, {"fr_CH", 4108},
    {"fr_LU", 5132}, {"fr_MC", 6156},
    {"de", 1031}, {"de_DE", 1031}, {"de_CH", 2055}, {"de_AT", 3079}, {"de_LU", 4103},
    {"de_LI", 5127},
    {"it", 1040}, {"it_IT", 1040}, {"it_CH", 2064},
    {"cs", 1029}, {"cs_CZ", 1029},
    {"pl", 1045}, {"pl_PL", 1045},
    {"nl", 1043}, {"nl_NL", 1043}, {"nl_BE", 2067},
    {"fi", 1035}, {"fi_FI", 1035},
    {"ru", 1049}, {"ru_RU", 1049}, {"ru_MD", 2073},
    {"ro", 1048}, {"ro_RO", 1048}, {"ro_MD", 2072},
    {"ar", 1025}, {"ar_SA", 1025}, {"ar_IQ", 2049}, {"ar_EG", 3073}, {"ar_LY", 4097},
    {"ar_DZ", 5121}, {"ar_MA", 6145}, {"ar_TN", 7169}, {"ar_OM", 8193}, {"ar_YE", 9217},
    {"ar_SY", 10241}, {"ar_JO", 11265}, {"ar_LB", 12289}, {"ar_KW", 13313}, {"ar_AE", 14337},
    {"ar_BH", 15361}, {"ar_QA", 16385},
    {"es", 3082}, {"es_ES", 3082}, {"es_MX", 2058}, {"es_GT", 4106}, {"es_CR", 5130},
    {"es_PA", 6154}, {"es_DO", 7178}, {"es_VE", 8202}, {"es_CO", 9226}, {"es_PE", 10250},
    {"es_AR", 11274}, {"es_EC", 12298}, {"es_CL", 13322}, {"es_UY", 14346}, {"es_PY", 15370},
    {"es_BO", 16394}, {"es_SV", 17418}, {"es_HN", 18442}, {"es_NI", 19466}, {"es_PR", 20490},
    {"es_US", 21514}, {"es_CU", 23562},
    {"af", 1078}, {"af_ZA", 1078},
    {"sv", 1053}, {"sv_SE", 1053}, {"sv_FI", 2077},
    {"el", 1032}, {"el_GR", 1032},
    {"lv", 1062}, {"lv_LV", 1062},
    {"hu", 1038}, {"hu_HU", 1038},
    {"tr", 1055}, {"tr_TR", 1055},
    {"zh", 2052}, {"zh_TW", 1028}, {"zh_CN", 2052}, {"zh_HK", 3076}, {"zh_SG", 4100},
    {"zh_MO", 5124},
    // Serbia and Montenegro's identifiers serve the countries that followed it.
    {"sr", 3098}, {"sr_RS", 3098}, {"sr_ME", 3098}, {"sr_CS", 3098},
    {"sr@latin", 2074}, {"sr_RS@latin", 2074}, {"sr_ME@latin", 2074}, {"sr_CS@latin", 2074},
    {"pt", 1046}, {"pt_BR", 1046}, {"pt_PT", 2070},
    {"ja", 1041}, {"ja_JP", 1041},
};

// An interface language and every identifier that selects it. LanguageOfLocale returns the first
// group, in table order, that lists the identifier.
struct LocaleGroup {
    std::string_view language;
    std::vector<int> locales;
};

const LocaleGroup kLocaleGroups[] = {
    {"French", {1036, 2060, 3084, 4108, 5132}},
    {"German", {1031, 3079, 5127, 4103, 2055}},
    {"Italian", {1040, 2064}},
    {"Czech", {1029}},
    {"Polish", {1045}},
    {"Dutch", {1043, 2067}},
    {"Finnish", {1035}},
    {"Russian", {1049, 2073}},
    {"Romanian", {1048, 2072}},
    {"Arab", {1025, 5121, 15361, 3073, 2049, 11265, 13313, 12289, 4097, 6145, 8193, 16385,
              10241, 7169, 14337, 9217}},
    {"Spanish", {3082, 1034, 11274, 16394, 13322, 9226, 5130, 7178, 12298, 17418, 4106, 18442,
                 22538, 2058, 19466, 6154, 15370, 10250, 20490, 21514, 14346, 8202}},
    {"Afrikaans", {1078}},
    {"Swedish", {1053, 2077}},
    {"Greek", {1032}},
    {"Latvian", {1062}},
    {"Hungarian", {1038}},
    {"Turkish", {1055}},
    {"Chinese", {2052, 1028}},
    {"Serbian", {2074, 3098}},
    {"Portuguese", {1046, 2070}},
    {"Japanese", {1041}},
};
// clang-format on

char Lower(char c) {
    // ASCII-only case change, independent of the C locale, so the result does not depend on the
    // locale being parsed.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// "fr_ch.utf8" -> "fr_CH", "sr_RS.UTF-8@latin" -> "sr_RS@latin", "pt-BR" -> "pt_BR".
std::string Normalised(std::string_view locale) {
    // Both the '@' modifier and the '.' encoding are cut from the name. min picks whichever comes
    // first, with npos counting as the end. So "de_DE@euro" gives "de_DE": any modifier other than
    // "latin" is dropped.
    const size_t at = locale.find('@');
    const std::string_view modifier = at == std::string_view::npos ? "" : locale.substr(at + 1);
    std::string_view name = locale.substr(0, std::min(locale.find('.'), at));
    std::string result;
    bool territory = false;
    // Everything before the first '_' or '-' is lowered and everything after it is raised, and '-'
    // becomes '_'. So "PT-br" gives "pt_BR", and "C" gives "c".
    for (char c : name) {
        if (c == '_' || c == '-') {
            territory = true;
            result += '_';
        } else {
            result += territory ? Upper(c) : Lower(c);
        }
    }
    if (modifier == "latin") result += "@latin";
    return result;
}

}  // namespace

// The returned view points into whichever argument was chosen, so the caller's strings must
// outlive it. If all three are empty, the result is an empty view.
std::string_view MessagesLocale(std::string_view lcAll, std::string_view lcMessages,
                                std::string_view lang) {
    for (std::string_view value : {lcAll, lcMessages, lang})
        if (!value.empty()) return value;
    return {};
}

int LocaleIdentifierOf(std::string_view posixLocale) {
    const std::string name = Normalised(posixLocale);
    // Comparing against lower case works because Normalised lowered the name: "C.UTF-8" and
    // "POSIX" arrive here as "c" and "posix".
    if (name.empty() || name == "c" || name == "posix") return 1033;
    for (const LocaleId& entry : kLocaleIds)
        if (entry.posix == name) return entry.id;
    // A known language with an unlisted territory, such as "fr_XX", ends here rather than at the
    // bare language's identifier. No group lists kCustomLocale, so LanguageOfLocale then gives
    // English.
    return kCustomLocale;
}

// A linear search over the groups and their identifiers. An identifier in no group, 1033 among
// them, yields English.
std::string_view LanguageOfLocale(int localeId) {
    for (const LocaleGroup& group : kLocaleGroups)
        if (std::ranges::find(group.locales, localeId) != group.locales.end())
            return group.language;
    return "English";
}

}  // namespace ink
