#pragma once
// The program's help window: an HTML page from the program folder shown in
// an in-app browser kept above the other windows.  Links inside the page
// (other pages, anchors, pictures) work; pages in UTF-8 or windows-1251 (as
// their meta charset says) are shown right.  A web archive (.mht) is shown
// with its pictures.
#include <QByteArray>
#include <QString>
#include <QTextBrowser>
#include <QVariant>
#include <QWidget>

#include <map>

namespace lab {

// Decodes an HTML page: the charset of its meta tag (windows-1251 / cp1251,
// utf-8), else UTF-8 when the bytes are valid UTF-8, else windows-1251.
QString decodeHtmlPage(const QByteArray& bytes);

// A web archive (MIME multipart/related, as saved by a browser): the first
// HTML part, decoded, and the other parts by their Content-Location and by
// its file name.  Quoted-printable and base64 parts are decoded.
struct WebArchive {
    QString html;
    std::map<QString, QByteArray> resources;
    bool valid() const { return !html.isEmpty(); }
};
WebArchive parseWebArchive(const QByteArray& bytes);

class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);
    // Local pages are decoded by decodeHtmlPage; pictures of a web archive
    // come from the archive.
    QVariant loadResource(int type, const QUrl& name) override;
    void showArchive(const WebArchive& archive);

private:
    std::map<QString, QByteArray> archive_;
};

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    // Opens a local page (full path).
    void openPage(const QString& path);
    // The file name of the page now shown, as a browser reports its location
    // name ("ВЦ.htm"); follows the links the user clicks.
    QString locationName() const;
    HelpBrowser* browser() const { return browser_; }

private:
    HelpBrowser* browser_;
    QString location_;
};

// The open help window whose location name equals pageName exactly (letter
// case counts), or nullptr.
HelpWindow* findHelpWindow(const QString& pageName);

// "Справка": shows the page (a file name in the program folder) in a new
// top-most help window, unless an open help window already shows it, in
// which case nothing is done (the window is neither raised nor reloaded).
// A missing page gives a plain message.  Returns the new window or nullptr.
HelpWindow* ShowHelpPage(const QString& page);

// The same for a page anywhere (full path).
HelpWindow* showHelpFile(const QString& path);

}  // namespace lab
