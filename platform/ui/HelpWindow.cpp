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

enum class PageCharset { Unknown, Utf8, Cp1251 };

// The charset a page declares in its head, from <meta charset=...> or
// <meta http-equiv="Content-Type" content="text/html; charset=...">.
PageCharset declaredCharset(const QByteArray& bytes) {
    static const QRegularExpression meta(
        QStringLiteral(R"(<meta\b[^>]*charset\s*=\s*["']?\s*([A-Za-z0-9_\-]+))"),
        QRegularExpression::CaseInsensitiveOption);
    // The declaration sits in the head; the head is ASCII in both encodings.
    const QString head = QString::fromLatin1(bytes.left(4096));
    const auto m = meta.match(head);
    if (!m.hasMatch()) return PageCharset::Unknown;
    const QString name = m.captured(1).toLower();
    if (name == u"utf-8" || name == u"utf8") return PageCharset::Utf8;
    if (name == u"windows-1251" || name == u"cp1251" || name == u"x-cp1251") return PageCharset::Cp1251;
    return PageCharset::Unknown;
}

bool isValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder(bytes);  // decoding is lazy until converted
    return !decoder.hasError();
}

QString fromCp1251(const QByteArray& bytes) {
    return QString::fromStdString(cp1251ToUtf8(std::string_view(bytes.constData(), size_t(bytes.size()))));
}

constexpr int kDefaultWidth = 800;
constexpr int kDefaultHeight = 700;

}  // namespace

QString decodeHtmlPage(const QByteArray& raw) {
    QByteArray bytes = raw;
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    switch (declaredCharset(bytes)) {
    case PageCharset::Utf8: return QString::fromUtf8(bytes);
    case PageCharset::Cp1251: return fromCp1251(bytes);
    case PageCharset::Unknown: break;
    }
    return isValidUtf8(bytes) ? QString::fromUtf8(bytes) : fromCp1251(bytes);
}

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenExternalLinks(true);
    setOpenLinks(true);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::HtmlResource && name.isLocalFile()) {
        QFile f(name.toLocalFile());
        if (f.open(QIODevice::ReadOnly)) return decodeHtmlPage(f.readAll());
    }
    return QTextBrowser::loadResource(type, name);
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("HelpWindow"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    browser_ = new HelpBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    layout->addWidget(browser_);
    resize(kDefaultWidth, kDefaultHeight);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl&) {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? locationName() : title);
    });
}

void HelpWindow::openPage(const QString& path) {
    browser_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()), QTextDocument::HtmlResource);
}

QString HelpWindow::locationName() const { return browser_->source().fileName(); }

HelpWindow* findHelpWindow(const QString& pageName) {
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        auto* help = qobject_cast<HelpWindow*>(w);
        if (help && help->isVisible() && help->locationName() == pageName) return help;
    }
    return nullptr;
}

HelpWindow* showHelpFile(const QString& path) {
    const QFileInfo info(path);
    if (findHelpWindow(info.fileName())) return nullptr;
    if (!info.isFile()) {
        MsgBox(QStringLiteral("Файл справки не найден: ") + QDir::toNativeSeparators(path));
        return nullptr;
    }
    auto* window = new HelpWindow;
    window->openPage(path);
    window->show();
    return window;
}

HelpWindow* ShowHelpPage(const QString& page) { return showHelpFile(assetPath(page)); }

}  // namespace lab
