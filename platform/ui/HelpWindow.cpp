/*
 * Opens help pages, plain HTML files or .mht web archives, in windows of their own around a text
 * browser. showHelpFile refuses a page already on show or a missing file, then openPage either
 * unpacks an archive into HTML plus a map of resources or lets the browser load the file. Both
 * ways decode page text as UTF-8 or Windows-1251, and the browser's loadResource answers requests
 * for images from the map. Each window remembers the file name of its current page, by which
 * findHelpWindow finds it again.
 */
#include "platform/ui/HelpWindow.h"

#include "platform/core/Cp1251.h"
#include "platform/ui/App.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace lab {

namespace {

// Unknown stands both for no declaration and for a charset other than these two; decodeHtmlPage
// then judges by the bytes.
enum class PageCharset { Unknown, Utf8, Cp1251 };

// The charset a page declares in its head, from <meta charset=...> or
// <meta http-equiv="Content-Type" content="text/html; charset=...">.
PageCharset declaredCharset(const QByteArray& bytes) {
    // Both forms match because charset= need only stand somewhere inside one meta tag, with or
    // without a quote after it.
    static const QRegularExpression meta(
        QStringLiteral(R"(<meta\b[^>]*charset\s*=\s*["']?\s*([A-Za-z0-9_\-]+))"),
        QRegularExpression::CaseInsensitiveOption);
    // The declaration sits in the head; the head is ASCII in both encodings.
    const QString head = QString::fromLatin1(bytes.left(4096));
    // Latin-1 turns every byte into a character, so the search works before the encoding is known.
    // A declaration beyond the first 4096 bytes counts as none.
    const auto m = meta.match(head);
    if (!m.hasMatch()) return PageCharset::Unknown;
    const QString name = m.captured(1).toLower();
    if (name == u"utf-8" || name == u"utf8") return PageCharset::Utf8;
    if (name == u"windows-1251" || name == u"cp1251" || name == u"x-cp1251") return PageCharset::Cp1251;
    return PageCharset::Unknown;
}

bool isValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The variable looks idle, but converting to QString is what runs the decoder; without it
    // hasError() would have nothing to report.
    const QString decoded = decoder(bytes);  // decoding is lazy until converted
    return !decoder.hasError();
}

QString fromCp1251(const QByteArray& bytes) {
    // The length is passed along, so a zero byte in the page does not cut it short.
    return QString::fromStdString(cp1251ToUtf8(std::string_view(bytes.constData(), size_t(bytes.size()))));
}

// Header lines of one MIME part, continuation lines joined; names lower-case.
std::map<QByteArray, QByteArray> parseHeaders(const QByteArray& block) {
    std::map<QByteArray, QByteArray> headers;
    QByteArray name;
    for (QByteArray line : block.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        if (line.isEmpty()) continue;
        // Example: "Content-Type: multipart/related;" followed by an indented boundary="x" becomes
        // one value with a single space between. Without the joining the boundary would be lost.
        if ((line[0] == ' ' || line[0] == '\t') && !name.isEmpty()) {
            headers[name] += ' ' + line.trimmed();
            continue;
        }
        const int colon = line.indexOf(':');
        // Lines without a colon, or with nothing before it, are ignored.
        if (colon <= 0) continue;
        name = line.left(colon).trimmed().toLower();
        // A repeated header replaces the earlier one.
        headers[name] = line.mid(colon + 1).trimmed();
    }
    return headers;
}

// A parameter of a header value: boundary="...", charset=...
QByteArray headerParameter(const QByteArray& value, const QByteArray& parameter) {
    // Only the search ignores case; the result is cut from the original value, because a boundary
    // must match the delimiters letter for letter. The parameter name must be passed in lower
    // case.
    const QByteArray lower = value.toLower();
    int at = lower.indexOf(parameter + '=');
    if (at < 0) return {};
    at += parameter.size() + 1;
    if (at < value.size() && value[at] == '"') {
        const int end = value.indexOf('"', at + 1);
        // With no closing quote the rest of the value is taken.
        return value.mid(at + 1, end < 0 ? -1 : end - at - 1);
    }
    int end = at;
    while (end < value.size() && value[end] != ';' && value[end] != ' ') ++end;
    return value.mid(at, end - at);
}

// Where the headers of a MIME block end: the first blank line, CRLF or LF;
// bodyStart is set past it.  -1 when there is none.
int headerEnd(const QByteArray& block, int& bodyStart) {
    const int crlf = block.indexOf("\r\n\r\n");
    const int lf = block.indexOf("\n\n");
    // The earlier blank line wins, so a CRLF pair deep in the body cannot hide an LF one that ends
    // the headers.
    if (lf >= 0 && (crlf < 0 || lf < crlf)) {
        bodyStart = lf + 2;
        return lf;
    }
    // With no blank line crlf is -1 and bodyStart means nothing; callers test the result first.
    bodyStart = crlf + 4;
    return crlf;
}

// Turns =XX into one byte and drops soft line breaks. The result is still encoded text: =D0=9F
// gives the two bytes of one UTF-8 letter, so the charset is applied afterwards.
QByteArray decodeQuotedPrintable(const QByteArray& in) {
    QByteArray out;
    out.reserve(in.size());
    for (int i = 0; i < in.size(); ++i) {
        if (in[i] != '=') {
            out += in[i];
            continue;
        }
        if (i + 1 < in.size() && (in[i + 1] == '\n' || in[i + 1] == '\r')) {  // soft line break
            i += (in[i + 1] == '\r' && i + 2 < in.size() && in[i + 2] == '\n') ? 2 : 1;
            continue;
        }
        bool ok = false;
        const int byte = in.mid(i + 1, 2).toInt(&ok, 16);
        // Both digits must be present. For "=4" at the very end the number parses, but i + 2 is
        // past the data, so the text stays as it is.
        if (ok && i + 2 < in.size()) {
            out += char(byte);
            i += 2;
        } else {
            // A stray equals sign is kept, and the characters after it are copied by the next
            // rounds.
            out += '=';
        }
    }
    return out;
}

constexpr int kDefaultWidth = 800;
constexpr int kDefaultHeight = 700;

}  // namespace

QString decodeHtmlPage(const QByteArray& raw) {
    QByteArray bytes = raw;
    // A byte order mark outranks any declaration and is removed, so it does not become a character
    // of the page.
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    switch (declaredCharset(bytes)) {
    case PageCharset::Utf8: return QString::fromUtf8(bytes);
    case PageCharset::Cp1251: return fromCp1251(bytes);
    case PageCharset::Unknown: break;
    }
    // Windows-1251 Cyrillic seldom forms valid UTF-8: "Да" is C4 E0, where C4 needs a continuation
    // byte and E0 is not one. Pure ASCII reads the same either way.
    return isValidUtf8(bytes) ? QString::fromUtf8(bytes) : fromCp1251(bytes);
}

// Returns an empty archive if the data is not multipart or names no boundary; openPage then loads
// the file as an ordinary page.
WebArchive parseWebArchive(const QByteArray& bytes) {
    WebArchive archive;
    int bodyStart = 0;
    const int headEnd = headerEnd(bytes, bodyStart);
    if (headEnd < 0) return archive;
    const auto top = parseHeaders(bytes.left(headEnd));
    const auto type = top.find("content-type");
    if (type == top.end() || !type->second.toLower().startsWith("multipart/")) return archive;
    const QByteArray boundary = headerParameter(type->second, "boundary");
    if (boundary.isEmpty()) return archive;

    const QByteArray delimiter = "--" + boundary;
    QList<QByteArray> parts;
    // Starting behind the headers keeps the boundary parameter there from being taken for a
    // delimiter. Any text before the first delimiter is dropped.
    int at = bytes.indexOf(delimiter, headEnd);
    while (at >= 0) {
        const int start = at + delimiter.size();
        if (bytes.mid(start, 2) == "--") break;  // the closing delimiter
        const int next = bytes.indexOf(delimiter, start);
        // If the closing delimiter is missing, the last part runs to the end of the data.
        parts.append(bytes.mid(start, next < 0 ? -1 : next - start));
        at = next;
    }
    for (const QByteArray& part : parts) {
        // A part begins with the line break left from its delimiter line; parseHeaders skips that
        // empty line. Parts without a blank line after their headers are passed over.
        const int split = headerEnd(part, bodyStart);
        if (split < 0) continue;
        const auto headers = parseHeaders(part.left(split));
        QByteArray body = part.mid(bodyStart);
        // A missing header reads as empty, which leaves the body undecoded and the part without
        // type or location.
        const auto value = [&](const char* name) {
            const auto it = headers.find(name);
            return it == headers.end() ? QByteArray() : it->second;
        };
        const QByteArray encoding = value("content-transfer-encoding").toLower();
        if (encoding == "base64") body = QByteArray::fromBase64(body);
        else if (encoding == "quoted-printable") body = decodeQuotedPrintable(body);
        const QByteArray partType = value("content-type").toLower();
        // The first HTML part with text becomes the page; later ones are kept as resources if they
        // have a location.
        if (archive.html.isEmpty() && partType.startsWith("text/html")) {
            // The charset in the part's header goes before one declared inside the page; other or
            // missing names are left to decodeHtmlPage.
            const QByteArray charset = headerParameter(partType, "charset");
            if (charset == "windows-1251" || charset == "cp1251") archive.html = fromCp1251(body);
            else if (charset == "utf-8") archive.html = QString::fromUtf8(body);
            else archive.html = decodeHtmlPage(body);
            continue;
        }
        const QString location = QString::fromUtf8(value("content-location"));
        if (location.isEmpty()) continue;
        // Stored under the full location and under the bare file name, so images/pic.gif is also
        // found as pic.gif. If two locations share a file name, the first keeps the short key.
        archive.resources[location] = body;
        const QString fileName = QUrl(location).fileName();
        if (!fileName.isEmpty()) archive.resources.emplace(fileName, body);
    }
    return archive;
}

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenExternalLinks(true);
    setOpenLinks(true);
}

// QTextBrowser calls this for the page and for what the page refers to. Local HTML is decoded
// here, not by Qt, then the archive is asked, and what neither supplies goes to the base class.
QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::HtmlResource && name.isLocalFile()) {
        QFile f(name.toLocalFile());
        if (f.open(QIODevice::ReadOnly)) return decodeHtmlPage(f.readAll());
    }
    if (!archive_.empty()) {
        // The full address is tried before the file name, as the short key may belong to another
        // folder's file.
        for (const QString& key : {name.toString(), name.fileName()}) {
            const auto it = archive_.find(key);
            if (it != archive_.end()) return it->second;
        }
    }
    return QTextBrowser::loadResource(type, name);
}

void HelpBrowser::showArchive(const WebArchive& archive) {
    // The resources must be in place before setHtml, since the new document asks for its images
    // through loadResource.
    archive_ = archive.resources;
    setHtml(archive.html);
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    // The window deletes itself when closed, so a pointer from showHelpFile must not be used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    // An open help page does not keep the program alive once its forms close.
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName(QStringLiteral("HelpWindow"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    browser_ = new HelpBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    layout->addWidget(browser_);
    resize(kDefaultWidth, kDefaultHeight);
    // Also runs when the reader follows a link, keeping title and location in step with the page.
    // location_ is set first because an untitled page takes it as its title.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        if (!url.isEmpty()) location_ = url.fileName();
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? locationName() : title);
    });
}

void HelpWindow::openPage(const QString& path) {
    const QFileInfo info(path);
    if (info.suffix().compare(QStringLiteral("mht"), Qt::CaseInsensitive) == 0) {
        QFile f(path);
        const WebArchive archive = f.open(QIODevice::ReadOnly) ? parseWebArchive(f.readAll()) : WebArchive{};
        if (archive.valid()) {
            // setHtml emits no sourceChanged, so the location and title are set here by hand.
            location_ = info.fileName();
            browser_->showArchive(archive);
            const QString title = browser_->documentTitle();
            setWindowTitle(title.isEmpty() ? location_ : title);
            return;
        }
    }
    // The explicit type sends the file through the decoding branch of loadResource whatever its
    // suffix, including a .mht that could not be unpacked.
    browser_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()), QTextDocument::HtmlResource);
}

QString HelpWindow::locationName() const { return location_; }

// Matches the page now on show, not the one first opened, by exact file name without its folder.
// Hidden windows do not count.
HelpWindow* findHelpWindow(const QString& pageName) {
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        auto* help = qobject_cast<HelpWindow*>(w);
        if (help && help->isVisible() && help->locationName() == pageName) return help;
    }
    return nullptr;
}

// Null means either that a visible window already shows a page of this file name or that the file
// is missing; only the second case puts up a message.
HelpWindow* showHelpFile(const QString& path) {
    const QFileInfo info(path);
    if (findHelpWindow(info.fileName())) return nullptr;
    if (!info.isFile()) {
        MsgBox(QStringLiteral("Файл справки не найден: ") + QDir::toNativeSeparators(path));
        return nullptr;
    }
    auto* window = new HelpWindow;
    // Loaded before it is shown, so the window appears with its page and title.
    window->openPage(path);
    window->show();
    return window;
}

HelpWindow* ShowHelpPage(const QString& page) { return showHelpFile(assetPath(page)); }

}  // namespace lab
