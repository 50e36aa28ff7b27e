/*
 * Reads the compiled-in text resources, splits them into lines and keeps each list for the rest of
 * the run. CompiledInTexts and CompiledInGreeting pass a folder to Cached. Cached checks the
 * language name, builds the path and reads the file only on first use.
 */
#include "text_lists.h"

#include <QFile>
#include <QString>
#include <map>

#include "languages.h"

void InitTextResources();

namespace ink {
namespace {

std::string LowerCase(std::string_view name) {
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

TextList ReadResource(const QString& path) {
    // The function-local static runs InitTextResources once, before the first file is opened.
    static const bool registered = (InitTextResources(), true);
    (void)registered;
    QFile file(path);
    // An unreadable resource yields an empty list. Cached stores that list, so the read is not
    // retried.
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray content = file.readAll();
    return SplitLines(std::string_view(content.constData(), static_cast<size_t>(content.size())));
}

// Read once per language and kept: the lists never change while the program runs.
const TextList& Cached(std::string_view folder, std::string_view language) {
    static std::map<std::string, TextList, std::less<>> cache;
    static const TextList none;
    // An unknown name gets the shared empty list and leaves the cache untouched.
    if (!FindLanguage(language)) return none;
    // The key doubles as the path: "French" in "lists" gives ":/languages/lists/french.txt".
    const std::string key = std::string(folder) + "/" + LowerCase(language);
    auto found = cache.find(key);
    if (found == cache.end())
        found =
            cache.emplace(key, ReadResource(QString::fromStdString(":/languages/" + key + ".txt")))
                .first;
    // std::map nodes never move, so this reference stays valid as languages are added.
    return found->second;
}

}  // namespace

TextList SplitLines(std::string_view content) {
    TextList lines;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string_view::npos) end = content.size();
        std::string_view line = content.substr(start, end - start);
        // "a\r\nb\n" gives "a" and "b"; an inner empty line, as in "a\n\nb", is kept.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

const TextList& CompiledInTexts(std::string_view language) {
    return Cached("lists", language);
}

const TextList& CompiledInGreeting(std::string_view language) {
    return Cached("greetings", language);
}

}  // namespace ink
