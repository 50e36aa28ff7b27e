/*
 * Holds the active text list twice: raw, with its placeholders, and filled, with the web site's
 * host in place. Every text lookup is answered from it. State starts on the English list.
 * SetActiveTexts and SetWebSiteHost rebuild the filled copy, while NewVersionQuestion and
 * TextWithHost fill raw lines with their own values.
 */
#include "texts.h"

#include <cctype>

#include "text_lists.h"

namespace ink {
namespace {

struct Active {
    TextList raw;     // with placeholders
    TextList filled;  // with the host
};

std::string& Host() {
    static std::string host(kWebSiteHost);
    return host;
}

TextList WithHost(const TextList& raw) {
    // Only "%1" is filled here; any other placeholder stays as written.
    const std::string_view values[] = {Host()};
    TextList filled;
    filled.reserve(raw.size());
    for (const std::string& line : raw) filled.push_back(FillPlaceholders(line, values));
    return filled;
}

// The program's own texts after the lists' 235. (Some lists carry a stray line after their last
// text; it is not one of these.)
const TextList& AddedEnglishText() {
    static const TextList added = {
        /* 235 */ "The drawing has not been saved. Quit anyway?",
        /* 236 */ "Do not ask again",
        /* 237 */ "View",
        /* 238 */ "Fit to window",
        /* 239 */ "Zoom in",
        /* 240 */ "Zoom out",
        /* 241 */ "Actual size (100 %)",
    };
    return added;
}

Active& State() {
    // The first lookup builds the state from English, so texts exist before any language is
    // activated.
    static Active active{CompiledInTexts("English"), WithHost(CompiledInTexts("English"))};
    return active;
}

}  // namespace

std::string FillPlaceholders(std::string_view text, std::span<const std::string_view> values) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A mark is '%', a digit, then no further digit. In "%100" the '1' is followed by '0', so
        // all four characters are copied as they stand.
        const bool mark =
            text[i] == '%' && i + 1 < text.size() &&
            std::isdigit(static_cast<unsigned char>(text[i + 1])) &&
            (i + 2 >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i + 2])));
        const size_t k = mark ? static_cast<size_t>(text[i + 1] - '0') : 0;
        // "%0" and digits beyond the values given are copied literally. With values {"x.org"},
        // "Visit %1 %2" becomes "Visit x.org %2".
        if (k >= 1 && k <= values.size()) {
            out += values[k - 1];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

TextList EnglishText() {
    return WithHost(CompiledInTexts("English"));
}

void SetWebSiteHost(std::string host) {
    Host() = std::move(host);
    State().filled = WithHost(State().raw);
}

const std::string& WebSiteHost() {
    return Host();
}

bool ActivateLanguageTexts(std::string_view language) {
    const TextList& list = CompiledInTexts(language);
    // An empty list means an unknown name or an unreadable resource; either way, the active list
    // stays as it was.
    if (list.empty()) return false;
    SetActiveTexts(list);
    return true;
}

void SetActiveTexts(TextList list) {
    // The filled copy is built before the move, which empties list.
    State().filled = WithHost(list);
    State().raw = std::move(list);
}

const TextList& ActiveTexts() {
    return State().filled;
}

const std::string& text(int n) {
    static const std::string none;
    // Numbers from kTextCount on never read the active list. So 236 gives "Do not ask again" in
    // every language.
    if (n >= kTextCount) {
        const TextList& added = AddedEnglishText();
        return n - kTextCount < static_cast<int>(added.size()) ? added[n - kTextCount] : none;
    }
    const TextList& list = State().filled;
    return n >= 0 && n < static_cast<int>(list.size()) ? list[n] : none;
}

std::string NewVersionQuestion(std::string_view version) {
    return NewVersionQuestion(version, Host());
}

std::string NewVersionQuestion(std::string_view version, std::string_view host) {
    const TextList& raw = State().raw;
    // A list too short to hold text 182 gives the bare version string.
    if (raw.size() <= 182) return std::string(version);
    const std::string_view values[] = {host, version};
    return FillPlaceholders(raw[182], values);
}

std::string TextWithHost(int n, std::string_view host) {
    const TextList& raw = State().raw;
    // Reads the raw line so that the given host, not the web site's, replaces "%1".
    if (n < 0 || n >= static_cast<int>(raw.size())) return {};
    const std::string_view values[] = {host};
    return FillPlaceholders(raw[n], values);
}

}  // namespace ink
