// Builds the offline user guide: the Markdown pages of docs/guide turned into HTML, one page per
// style from the style catalogue (its sliders, ranges and defaults) with the style's description
// and sample picture, and the command-line tool's own help.
//
//   user_guide build DOCS OUT CLI   writes OUT/*.html and OUT/styles/*.html (pictures are made
//                                   beforehand into OUT/pictures by the build)
//   user_guide check OUT            fails unless every page and every style's picture is there

#include <cmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "U_controls/style_catalogue.h"
#include "U_languages/texts.h"

namespace {

struct Page {
    const char* file;  // without extension, in DOCS and OUT
    const char* title;
};

// The guide's pages in reading order; the styles' own pages hang below "styles".
constexpr Page kPages[] = {
    {"index", "Welcome"},
    {"styles", "The drawing styles"},
    {"parameters", "Drawing parameters"},
    {"frames", "Frames"},
    {"text", "Text on the drawing"},
    {"batch-and-scripts", "Batch conversion and scripts"},
    {"command-line", "Command-line tools"},
    {"printing-and-settings", "Printing, help and settings"},
};

const ink::TextLookup kEnglish = [](int n) { return ink::EnglishText().at(n); };

QString Trimmed(const std::string& s) {
    return QString::fromStdString(s).trimmed();
}

QString Escaped(const QString& s) {
    return s.toHtmlEscaped();
}

QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return QString::fromUtf8(file.readAll());
}

void WriteText(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}

// Our own pages may hold HTML; they are the repository's, not outside input.
QString MarkdownToHtml(const QString& markdown) {
    const QByteArray utf8 = markdown.toUtf8();
    // CMARK_OPT_UNSAFE keeps raw HTML and HTML comments in the output. Without it cmark would
    // replace the <!-- styles --> and <!-- cli-help --> markers that WithGenerated looks for.
    // CMARK_OPT_SMART turns straight quotes and dashes into typographic ones.
    char* html =
        cmark_markdown_to_html(utf8.constData(), utf8.size(), CMARK_OPT_UNSAFE | CMARK_OPT_SMART);
    const QString result = QString::fromUtf8(html);
    // cmark returns a buffer from its default allocator, so the caller frees it once it has been
    // copied into the QString.
    std::free(html);
    return result;
}

QString StyleFile(int style) {
    // Pads the style number to two digits: style 7 gives "style-07" and style 12 gives "style-12".
    // The same stem names the Markdown source, the HTML page and the picture.
    return QString("style-%1").arg(style, 2, 10, QChar('0'));
}

QString StyleTitle(int style) {
    return Trimmed(ink::StyleName(style, kEnglish));
}

// The list header a style sits under ("Pencil sketch effects").
QString StyleGroup(int style) {
    // Walks upward from the style's row to the nearest header row. Returns an empty string if no
    // header lies above it.
    for (int row = ink::RowOfStyle(style); row >= 0; --row)
        if (ink::IsHeaderRow(row)) return Trimmed(ink::StyleRowText(row, kEnglish));
    return {};
}

// root is the prefix that leads back to OUT: "" for top-level pages and "../" for pages in
// styles/. The nav entry whose file equals current gets class "here"; style pages pass "styles".
QString Layout(const QString& title, const QString& body, const QString& root,
               const QString& current) {
    QString nav;
    for (const Page& page : kPages) {
        const QString cls = current == page.file ? " class=\"here\"" : "";
        nav += QString("<li><a%1 href=\"%2%3.html\">%4</a></li>\n")
                   .arg(cls, root, page.file, Escaped(page.title));
    }
    // The multi-argument arg substitutes every placeholder in one pass, so a % sign inside nav or
    // body is not read as a placeholder. body goes in unescaped because it is already HTML.
    return QString(
               "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
               "<title>%1 - Inkmorphosis user guide</title>\n"
               "<link rel=\"stylesheet\" href=\"%2guide.css\">\n</head>\n<body>\n"
               "<nav><p class=\"brand\">Inkmorphosis</p><ul>\n%3</ul></nav>\n"
               "<main>\n%4</main>\n</body>\n</html>\n")
        .arg(Escaped(title), root, nav, body);
}

QString SliderTable(int style) {
    QString rows;
    // Sliders are numbered from 1 to kSliderCount inclusive. Hidden ones are left out, and if
    // every slider is hidden the page says so instead of showing an empty table.
    for (int s = 1; s <= ink::kSliderCount; ++s) {
        const ink::SliderInfo& info = ink::CatalogueSlider(style, s);
        if (!info.visible) continue;
        std::string caption;
        ink::SliderCaptionText(style, s, kEnglish, caption);
        const ink::SliderRange range = ink::StyleRange(style, s);
        rows += QString("<tr><td>%1</td><td>%2</td><td>%3 &ndash; %4</td><td>%5</td></tr>\n")
                    .arg(s)
                    .arg(Escaped(Trimmed(caption)))
                    .arg(range.min)
                    .arg(range.max)
                    .arg(info.defaultValue);
    }
    if (rows.isEmpty()) return "<p>This style has no sliders.</p>\n";
    return "<table>\n<tr><th>Slider</th><th>Caption</th><th>Range</th><th>Default</th></tr>\n" +
           rows + "</table>\n";
}

QString StylePage(const QString& docs, int style) {
    const QString file = StyleFile(style);
    // Each style needs DOCS/styles/style-NN.md. A missing file throws, which stops the whole
    // build.
    const QString description = MarkdownToHtml(ReadText(docs + "/styles/" + file + ".md"));
    QString body = QString("<p class=\"group\">%1 &middot; style %2</p>\n<h1>%3</h1>\n")
                       .arg(Escaped(StyleGroup(style)))
                       .arg(style)
                       .arg(Escaped(StyleTitle(style)));
    body += description;
    // The pictures live in OUT/pictures, reached through "../" from styles/. source.jpg is shared
    // by every page, and each style's own picture uses the page's stem, which Check relies on.
    body += QString(
                "<figure class=\"pair\"><div><img src=\"../pictures/source.jpg\" alt=\"The "
                "photograph\"><figcaption>The photograph</figcaption></div>"
                "<div><img src=\"../pictures/%1.jpg\" alt=\"%2\"><figcaption>%2, default "
                "settings</figcaption></div></figure>\n")
                .arg(file, Escaped(StyleTitle(style)));
    body += "<h2>Sliders</h2>\n" + SliderTable(style);
    body += QString(
                "<h2>From the command line</h2>\n<pre>inkmorphosis-cli convert --style %1 "
                "photo.jpg drawing.png</pre>\n")
                .arg(style);
    QString links = "<p class=\"steps\">";
    // Previous and next links follow style numbers, not list order. Style 0 gets no previous link
    // and the last style gets no next link.
    if (style > 0)
        links += QString("<a href=\"%1.html\">&larr; %2</a> ")
                     .arg(StyleFile(style - 1), Escaped(StyleTitle(style - 1)));
    links += "<a href=\"../styles.html\">All styles</a>";
    if (style + 1 < ink::kStyleCount)
        links += QString(" <a href=\"%1.html\">%2 &rarr;</a>")
                     .arg(StyleFile(style + 1), Escaped(StyleTitle(style + 1)));
    body += links + "</p>\n";
    return Layout(StyleTitle(style), body, "../", "styles");
}

// The gallery below the styles page: every style's sample, in the order of the style list.
QString StyleGallery() {
    QString html = "<div class=\"gallery\">\n";
    // Header rows become h2 headings; every other row becomes a tile linking to its style page.
    for (int row = 0; row < ink::kListRows; ++row) {
        if (ink::IsHeaderRow(row)) {
            html +=
                QString("<h2>%1</h2>\n").arg(Escaped(Trimmed(ink::StyleRowText(row, kEnglish))));
            continue;
        }
        const int style = ink::StyleOfRow(row);
        // A style that sits on several rows is shown only at the row RowOfStyle gives for it.
        if (ink::RowOfStyle(style) != row) continue;  // a style listed twice shows once
        html += QString(
                    "<a class=\"tile\" href=\"styles/%1.html\"><img src=\"pictures/%1.jpg\" "
                    "alt=\"\"><span>%2</span></a>\n")
                    .arg(StyleFile(style), Escaped(StyleTitle(style)));
    }
    return html + "</div>\n";
}

QString CliHelp(const QString& cli) {
    QProcess process;
    process.start(cli, {"--help"});
    // Fails if the tool cannot start, runs longer than 60 seconds, or exits with a nonzero code.
    // The exception ends the build through main.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        throw std::runtime_error("'" + cli.toStdString() + " --help' failed");
    // The help is plain text, so it is escaped before it goes inside the pre block.
    return "<pre>" + Escaped(QString::fromUtf8(process.readAllStandardOutput())) + "</pre>\n";
}

// Pages may ask for generated parts with a line of their own: <!-- styles -->, <!-- cli-help -->.
QString WithGenerated(QString html, const QString& cli) {
    // The gallery is built for every page even without a marker, where the replace changes
    // nothing. The CLI is only run for pages that contain its marker.
    html.replace("<!-- styles -->", StyleGallery());
    if (html.contains("<!-- cli-help -->")) html.replace("<!-- cli-help -->", CliHelp(cli));
    return html;
}

void Build(const QString& docs, const QString& out, const QString& cli) {
    // Builds the fixed pages first, then one page per style, then copies the stylesheet. Any
    // exception leaves the output partly written.
    for (const Page& page : kPages) {
        const QString html =
            WithGenerated(MarkdownToHtml(ReadText(docs + "/" + page.file + ".md")), cli);
        WriteText(out + "/" + page.file + ".html", Layout(page.title, html, "", page.file));
    }
    for (int style = 0; style < ink::kStyleCount; ++style)
        WriteText(out + "/styles/" + StyleFile(style) + ".html", StylePage(docs, style));
    // QFile::copy will not overwrite an existing file, so the old copy is removed first.
    QFile::remove(out + "/guide.css");
    if (!QFile::copy(docs + "/guide.css", out + "/guide.css"))
        throw std::runtime_error("cannot copy guide.css");
}

// Every page exists, and every picture a page shows is there and opens.
int Check(const QString& out) {
    // The expected page list mirrors what Build writes.
    QStringList pages;
    for (const Page& page : kPages) pages << out + "/" + page.file + ".html";
    for (int style = 0; style < ink::kStyleCount; ++style)
        pages << out + "/styles/" + StyleFile(style) + ".html";
    int faults = 0;
    // Only matches a double-quoted src that directly follows "<img".
    static const QRegularExpression kImage("<img src=\"([^\"]+)\"");
    for (const QString& path : pages) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "missing page %s\n", qPrintable(path));
            ++faults;
            continue;
        }
        const QString html = QString::fromUtf8(file.readAll());
        const bool stylePage = path.contains("/styles/");
        // For OUT/styles/style-07.html this gives "pictures/style-07.jpg". Only style pages must
        // contain their own picture.
        const QString own = "pictures/" + QFileInfo(path).baseName() + ".jpg";
        if (stylePage && !html.contains(own)) {
            std::fprintf(stderr, "%s does not show %s\n", qPrintable(path), qPrintable(own));
            ++faults;
        }
        for (auto it = kImage.globalMatch(html); it.hasNext();) {
            // src is resolved against the page's folder, so "../pictures/x.jpg" from styles/ lands
            // in OUT/pictures.
            const QString picture = QFileInfo(path).absolutePath() + "/" + it.next().captured(1);
            // A null QImage means the file is missing or cannot be decoded.
            if (QImage(picture).isNull()) {
                std::fprintf(stderr, "%s shows %s, which does not open\n", qPrintable(path),
                             qPrintable(picture));
                ++faults;
            }
        }
    }
    std::printf("%d pages checked, %d faults\n", int(pages.size()), faults);
    // Exits with 1 if there is any fault, otherwise 0; the counts are printed either way.
    return faults == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Drops the program name so args[0] is the command.
    const QStringList args = app.arguments().mid(1);
    try {
        // The argument counts must match exactly; anything else falls through to the usage message
        // with exit code 2.
        if (args.size() == 4 && args[0] == "build") {
            Build(args[1], args[2], args[3]);
            return 0;
        }
        if (args.size() == 2 && args[0] == "check") return Check(args[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "user_guide: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: user_guide build DOCS OUT CLI | user_guide check OUT\n");
    return 2;
}
