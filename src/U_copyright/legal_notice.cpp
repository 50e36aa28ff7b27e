/*
 * Holds the two legal notice texts and a title for each language. Each notice is a function-local
 * static string, built once on its first call and kept until the program exits, so every returned
 * reference stays valid for any caller. Since C++11 that first initialisation is thread-safe even
 * if two threads call at once. The title is a string literal with static storage, picked by a
 * flag.
 */
#include "U_copyright/legal_notice.h"

namespace ink {

const std::string& LegalNoticeFrench() {
    // Paragraphs are separated by a blank line ("\n\n"), which a plain-text editor shows as
    // written.
    static const std::string notice =
        "Inkmorphosis est un logiciel gratuit (freeware). Vous pouvez l'utiliser librement, à "
        "titre privé comme professionnel, et le copier ou le distribuer à condition de ne pas "
        "le modifier, de ne pas le vendre et de le diffuser avec tous ses fichiers.\n"
        "\n"
        "Les dessins et les peintures que vous créez avec Inkmorphosis vous appartiennent ; "
        "vous pouvez en faire l'usage que vous voulez, y compris commercial. Veillez à avoir le "
        "droit d'utiliser les photographies que vous transformez.\n"
        "\n"
        "AVERTISSEMENT : Inkmorphosis est fourni « tel quel », sans garantie d'aucune sorte, "
        "expresse ou implicite, notamment de qualité marchande ou d'adéquation à un usage "
        "particulier. En aucun cas les auteurs ne pourront être tenus responsables d'un "
        "dommage direct ou indirect, d'une perte de données ou de bénéfices résultant de "
        "l'utilisation ou de l'impossibilité d'utiliser ce logiciel. Vous l'utilisez à vos "
        "propres risques.\n"
        "\n"
        "Les photographies fournies avec Inkmorphosis sont dans le domaine public ou sous "
        "licence CC0.";
    return notice;
}

const std::string& LegalNoticeEnglish() {
    // Has the same four-paragraph layout as the French text, so either one fills the same dialog
    // alike.
    static const std::string notice =
        "Inkmorphosis is freeware. You may use it freely, privately or at work, and copy or "
        "distribute it provided you do not modify it, do not sell it and pass it on with all "
        "its files.\n"
        "\n"
        "The drawings and paintings you make with Inkmorphosis are yours; you may use them as "
        "you wish, commercially too. Make sure you have the right to use the photographs you "
        "transform.\n"
        "\n"
        "DISCLAIMER: Inkmorphosis is provided \"as is\", without warranty of any kind, express "
        "or implied, including the warranties of merchantability and fitness for a particular "
        "purpose. In no event shall the authors be liable for any direct or indirect damage, "
        "loss of data or loss of profit arising from the use of, or the inability to use, this "
        "software. You use it at your own risk.\n"
        "\n"
        "The photographs shipped with Inkmorphosis are in the public domain or under the CC0 "
        "licence.";
    return notice;
}

// Any false flag gives the English title. Both titles are plain ASCII, so the caller's UTF-8
// conversion leaves them unchanged.
const char* LegalNoticeTitle(bool french) {
    return french ? "NOTE LEGALE ET COPYRIGHT" : "COPYRIGHT NOTICE AND DISCLAIMER";
}

}  // namespace ink
