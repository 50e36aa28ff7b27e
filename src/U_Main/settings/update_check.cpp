/*
 * Decides whether a newer version is published. CheckForUpdate fetches the version file through
 * the given getter, and WellFormedVersion accepts it only as d.dd followed by nothing or white
 * space. VersionNumber turns that and the caption's last four characters into integers for the
 * comparison. Every failure becomes an Unreachable result with its reason instead of a throw.
 */
#include "U_Main/settings/update_check.h"

#include <QRegularExpression>
#include <cctype>

#include "U_languages/texts.h"

namespace ink {

QString PublishedVersion(const Bytes& versionFile) {
    QString version = QStringLiteral("0.00");
    // Overlays the bytes on "0.00": a three-byte "2.8" gives "2.80", which WellFormedVersion still
    // rejects for its size.
    for (size_t i = 0; i < 4 && i < versionFile.size(); ++i)
        version[static_cast<int>(i)] = QChar::fromLatin1(static_cast<char>(versionFile[i]));
    return version;
}

QString InstalledVersion(const QString& caption) {
    return caption.right(4);
}

HttpLimits UpdateCheckLimits() {
    HttpLimits limits;
    limits.timeoutMs = 15000;
    limits.maxBytes = 64 * 1024;
    limits.totalMs = 60000;
    return limits;
}

std::optional<int> VersionNumber(const QString& version) {
    static const QRegularExpression kVersion(QStringLiteral("^(\\d)\\.(\\d\\d)$"));
    const QRegularExpressionMatch m = kVersion.match(version);
    if (!m.hasMatch()) return std::nullopt;
    // "2.81" gives 2 * 100 + 81 = 281, while "10.00" or "2.8" give nothing.
    return m.captured(1).toInt() * 100 + m.captured(2).toInt();
}

std::optional<QString> WellFormedVersion(const Bytes& versionFile) {
    // The version, and then nothing or the end of its line: "2.815" or "2.8<html>" is no
    // version that can be offered.
    if (versionFile.size() > 4 && !std::isspace(versionFile[4])) return std::nullopt;
    const QString published = PublishedVersion(versionFile);
    if (versionFile.size() < 4 || !VersionNumber(published)) return std::nullopt;
    return published;
}

UpdateCheck CheckForUpdate(HttpGetter& getter, const QString& versionFileUrl,
                           const QString& caption) {
    const auto unreachable = [&](const QString& why) {
        return UpdateCheck{UpdateCheck::Outcome::Unreachable,
                           {},
                           QStringLiteral("Inkmorphosis could not check for a new version: %1\n\n"
                                          "Please check your internet connection and try again "
                                          "later.")
                               .arg(why)};
    };
    Bytes file;
    try {
        file = getter.get(versionFileUrl.toStdString());
    } catch (const std::exception& e) {
        // Only std::exception types are caught here, and their text becomes the reason in the
        // message.
        return unreachable(QString::fromStdString(e.what()));
    }
    // An empty answer, an error page served with a success status or a cut-off body is no
    // version to offer for download.
    const std::optional<QString> published = WellFormedVersion(file);
    if (!published)
        return unreachable(QStringLiteral("the server's answer is not a version number."));
    const std::optional<int> installed = VersionNumber(InstalledVersion(caption));
    // An installed version that does not parse is never up to date, so any well-formed published
    // version is offered. Published 2.81 against installed 2.80 is 281 > 280, a new version.
    // Dereferencing the published number is sound because WellFormedVersion already parsed it.
    if (installed && *VersionNumber(*published) <= *installed)
        return {UpdateCheck::Outcome::UpToDate, *published, QString::fromStdString(text(181))};
    return {UpdateCheck::Outcome::NewVersion, *published,
            QString::fromStdString(NewVersionQuestion(published->toStdString()))};
}

}  // namespace ink
