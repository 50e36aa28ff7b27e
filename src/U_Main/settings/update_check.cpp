#include "U_Main/settings/update_check.h"

#include <QRegularExpression>

#include "U_languages/texts.h"

namespace ink {

WebAddresses WebAddressesAt(const QString& site) {
    QString base = site;
    while (base.endsWith('/')) base.chop(1);
    return {base + "/currentversion.txt", base + "/download-inkmorphosis/",
            base + "/inkmorphosis-help/"};
}

WebAddresses ProgramWebAddresses() {
    const QString site = qEnvironmentVariable("INKMORPHOSIS_SITE");
    if (!site.isEmpty()) return WebAddressesAt(site);
    return WebAddressesAt(QStringLiteral("https://") +
                          QString::fromUtf8(kWebSiteHost.data(), kWebSiteHost.size()));
}

QString PublishedVersion(const Bytes& versionFile) {
    QString version = QStringLiteral("0.00");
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
        return unreachable(QString::fromStdString(e.what()));
    }
    const QString published = PublishedVersion(file);
    // An error page served with a success status is no version to offer for download.
    static const QRegularExpression kVersion(QStringLiteral("^\\d\\.\\d\\d$"));
    if (!kVersion.match(published).hasMatch())
        return unreachable(QStringLiteral("the server's answer is not a version number."));
    if (published == InstalledVersion(caption))
        return {UpdateCheck::Outcome::UpToDate, published, QString::fromStdString(text(181))};
    return {UpdateCheck::Outcome::NewVersion, published,
            QString::fromStdString(NewVersionQuestion(published.toStdString()))};
}

}  // namespace ink
