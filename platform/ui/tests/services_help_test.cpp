/*
 * Checks the help viewer from the bytes of a page to the window that shows it: decoding of HTML in
 * different encodings, unpacking of web archives, and the rule that a page already on screen is
 * not opened twice. That rule goes by the file name a window currently shows, so it depends on
 * which windows are open in the process. The window tests therefore share a fixture that writes
 * its pages into a temporary folder and closes every help window before and after each test.
 * Message boxes are recorded instead of shown.
 */
#include "platform/core/Cp1251.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTextDocument>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The literals in this file are UTF-8; this gives the same text as code page bytes.
QByteArray cp1251(const char* utf8) { return QByteArray::fromStdString(lab::utf8ToCp1251(utf8)); }

TEST(DecodeHtmlPageTest, DeclaredOrDetectedEncodingIsUsed) {
    const QString text = QStringLiteral("Входные цепи");
    struct Case {
        const char* label;
        QByteArray bytes;
    };
    // With no declaration the bytes decide. "Вх" in the code page is C2 F5, which is not valid
    // UTF-8, so such a page must be read as cp1251. The last row declares koi8-r over code page
    // bytes and still expects the cp1251 reading.
    const Case cases[] = {
        {"meta http-equiv windows-1251",
         "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\"></head><body>" +
             cp1251("Входные цепи") + "</body></html>"},
        {"meta charset cp1251, upper case", "<HTML><HEAD><META CHARSET='CP1251'></HEAD>" + cp1251("Входные цепи")},
        {"meta charset utf-8", "<meta charset=\"utf-8\"><p>" + QByteArray("Входные цепи")},
        {"meta utf-8 after a long head",
         "<html><head><title>t</title><meta http-equiv=Content-Type content=\"text/html;charset=UTF-8\">" +
             QByteArray("Входные цепи")},
        {"no meta, UTF-8 bytes", "<p>" + QByteArray("Входные цепи")},
        {"no meta, code page bytes", "<p>" + cp1251("Входные цепи")},
        {"byte order mark", "\xEF\xBB\xBF<p>" + QByteArray("Входные цепи")},
        {"unknown charset, code page bytes", "<meta charset=koi8-r><p>" + cp1251("Входные цепи")},
    };
    for (const auto& c : cases) {
        const QString page = lab::decodeHtmlPage(c.bytes);
        EXPECT_TRUE(page.contains(text)) << c.label << ": " << page.toStdString();
        // Finding the text is not enough: a replacement character anywhere would mean that some
        // bytes were decoded wrongly.
        EXPECT_FALSE(page.contains(QChar::ReplacementCharacter)) << c.label;
    }
}

// Hidden windows are left out, because a closed one can stay among the top-level widgets until it
// is deleted.
std::vector<lab::HelpWindow*> openHelpWindows() {
    std::vector<lab::HelpWindow*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<lab::HelpWindow*>(w); h && h->isVisible()) out.push_back(h);
    return out;
}

void closeAll() {
    // The loop runs over a separate vector, so closing windows cannot disturb it.
    for (auto* w : openHelpWindows()) w->close();
    // Deferred deletions are normally left to the event loop, which does not run here, so they are
    // delivered by hand. The null receiver means all objects with such an event pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // A failed ASSERT leaves only this helper, not the test that called it, and it compiles only
    // in a function returning void.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        // A window left over from another test would make its page count as shown and change the
        // results here.
        closeAll();
        // The first page in the code page, linking to a second one in UTF-8.
        write(page("ВЦ.htm"),
              "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">"
              "<title>" + cp1251("Справка") + "</title></head><body><p>" + cp1251("Входные цепи") +
                  "</p><a href=\"" + cp1251("Схема.htm") + "\">" + cp1251("схема") + "</a></body></html>");
        write(page("Схема.htm"), "<html><head><meta charset=\"utf-8\"></head><body><p>Антенна и контур</p></body></html>");
        // Differs from the first page only in letter case, so the fixture needs a file system that
        // tells the two names apart.
        write(page("вц.htm"), "<p>lower case</p>");
        write(tmp_.filePath("other/ВЦ.htm"), "<p>another folder</p>");
    }
    // Runs before tmp_ is destroyed, so the windows are gone before their files are.
    void TearDown() override { closeAll(); }
    QString page(const char* name) const { return tmp_.filePath(QString::fromUtf8(name)); }
    QTemporaryDir tmp_;
};

TEST_F(HelpWindowTest, PageOpensDecodedInATopMostWindow) {
    lab::HelpWindow* w = lab::showHelpFile(page("ВЦ.htm"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // An open help window must not keep the program running once its own windows are closed.
    EXPECT_FALSE(w->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_EQ(w->locationName(), QStringLiteral("ВЦ.htm"));
    EXPECT_TRUE(w->browser()->toPlainText().contains(QStringLiteral("Входные цепи")));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Справка"));
    EXPECT_EQ(lab::findHelpWindow(QStringLiteral("ВЦ.htm")), w);
}

TEST_F(HelpWindowTest, PageAlreadyShownIsNotOpenedAgain) {
    struct Step {
        const char* path;  // relative to the fixture folder
        bool opens;
        size_t windowsAfter;
    };
    // The steps build on each other, since windows stay open between them: the count goes 1, 1, 1,
    // 2, 3, 3. Reordering the rows changes the expected values.
    const Step steps[] = {
        {"ВЦ.htm", true, 1},
        {"ВЦ.htm", false, 1},        // shown already: nothing is done
        {"other/ВЦ.htm", false, 1},  // the same page name in another folder counts as shown
        {"вц.htm", true, 2},         // letter case counts
        {"Схема.htm", true, 3},
        {"Схема.htm", false, 3},
    };
    for (const auto& s : steps) {
        lab::HelpWindow* w = lab::showHelpFile(page(s.path));
        EXPECT_EQ(w != nullptr, s.opens) << s.path;
        EXPECT_EQ(openHelpWindows().size(), s.windowsAfter) << s.path;
    }
}

TEST_F(HelpWindowTest, ClosedWindowNoLongerCounts) {
    lab::HelpWindow* first = lab::showHelpFile(page("ВЦ.htm"));
    ASSERT_NE(first, nullptr);
    first->close();
    // Carries out any deletion that close() postponed; the first pointer must not be used after
    // this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(lab::findHelpWindow(QStringLiteral("ВЦ.htm")), nullptr);
    EXPECT_NE(lab::showHelpFile(page("ВЦ.htm")), nullptr);
    EXPECT_EQ(openHelpWindows().size(), 1u);
}

TEST_F(HelpWindowTest, LinkLeadsToTheNextPageAndTheWindowFollowsIt) {
    lab::HelpWindow* w = lab::showHelpFile(page("ВЦ.htm"));
    ASSERT_NE(w, nullptr);
    // Keyboard navigation: Tab selects the link, Return follows it.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    w->browser()->setFocus();
    // sendEvent delivers at once, so the link is selected before Return arrives and the new page
    // can be checked without running the event loop.
    QApplication::sendEvent(w->browser(), &tab);
    QApplication::sendEvent(w->browser(), &enter);

    // The link target stands in the first page as code page bytes, so arriving here shows that it
    // was decoded along with the text. The second page is UTF-8, so the encoding is chosen anew
    // for each page.
    EXPECT_EQ(w->locationName(), QStringLiteral("Схема.htm"));
    EXPECT_TRUE(w->browser()->toPlainText().contains(QStringLiteral("Антенна и контур")));
    // The first page is no longer shown, so it opens again.
    EXPECT_EQ(lab::findHelpWindow(QStringLiteral("ВЦ.htm")), nullptr);
    EXPECT_NE(lab::showHelpFile(page("ВЦ.htm")), nullptr);
}

TEST_F(HelpWindowTest, MissingPageGivesAPlainMessage) {
    lab::MessageBoxRecorder boxes;
    EXPECT_EQ(lab::showHelpFile(page("Нет.htm")), nullptr);
    // Takes a bare page name rather than a path, yet a missing page has to end the same way: null,
    // one message and no window.
    EXPECT_EQ(lab::ShowHelpPage(QStringLiteral("services-test-absent.htm")), nullptr);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("Нет.htm")));
    EXPECT_TRUE(boxes.messages()[1].text.contains(QStringLiteral("services-test-absent.htm")));
    for (const auto& m : boxes.messages()) {
        EXPECT_EQ(m.icon, lab::MsgIcon::None);
        EXPECT_EQ(m.buttons, lab::MsgButtons::OK);
    }
    EXPECT_TRUE(openHelpWindows().empty());
}

// Serves both as the source of the archive and as the text expected back from it.
constexpr const char* kArchivedPage =
    "<html><head><title>Комбинационные частоты</title></head><body><p>Зоны нечувствительности</p>"
    "<img src=\"pic_files/image001.png\"></body></html>";

// A web archive as a browser saves one: a quoted-printable page in the code
// page and a base64 picture it refers to.
QByteArray webArchive(const QByteArray& lineEnd) {
    // PNG is lossless, so the tests can compare colour and size exactly after the round trip.
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(QColor(0, 128, 0));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");

    const QByteArray page = cp1251(kArchivedPage);
    QByteArray qp;
    for (char c : page) {
        // Plain char may be signed, in which case bytes from 0x80 up would be negative and fail
        // the comparison below.
        const auto u = static_cast<unsigned char>(c);
        // "=" opens an escape in quoted-printable and so must be escaped itself: "=" becomes
        // "=3D", and the byte C2 becomes "=C2".
        if (u >= 0x80 || c == '=') qp += '=' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
        else qp += c;
        // Tested only after a whole character or escape, so a break never splits an escape. An
        // escape adds three bytes and can step over a multiple of 70, say from 69 to 72; no break
        // is made then, and line lengths vary.
        if (qp.size() % 70 == 0) qp += "=" + lineEnd;  // soft line breaks
    }
    // The boundary parameter sits on a folded header line. Its value begins with four dashes; the
    // separators in the body put two more in front, and the closing one adds two at the end.
    QByteArrayList lines = {
        "MIME-Version: 1.0",
        "Content-Type: multipart/related;",
        "\tboundary=\"----=_NextPart_01\";",
        "\ttype=\"text/html\"",
        "",
        "This is a multi-part message in MIME format.",
        "",
        "------=_NextPart_01",
        "Content-Location: file:///C:/help/page.htm",
        "Content-Transfer-Encoding: quoted-printable",
        "Content-Type: text/html; charset=\"windows-1251\"",
        "",
        qp,
        "",
        "------=_NextPart_01",
        "Content-Location: file:///C:/help/pic_files/image001.png",
        "Content-Transfer-Encoding: base64",
        "Content-Type: image/png",
        "",
        png.toBase64(),
        "",
        "------=_NextPart_01--",
    };
    return lines.join(lineEnd);
}

TEST(WebArchiveTest, PageAndPicturesAreTakenFromTheArchive) {
    // The archive must parse the same with either line ending, which is used in the headers, the
    // bodies and the soft breaks alike.
    for (const QByteArray& lineEnd : {QByteArray("\r\n"), QByteArray("\n")}) {
        const lab::WebArchive a = lab::parseWebArchive(webArchive(lineEnd));
        ASSERT_TRUE(a.valid()) << lineEnd.size();
        // Comparing the whole page proves that escapes and soft breaks were undone; trimming
        // ignores line ends left around the part.
        EXPECT_EQ(a.html.trimmed(), QString::fromUtf8(kArchivedPage)) << lineEnd.size();
        // A picture is filed under its full location and also under its bare file name.
        for (const char* key : {"file:///C:/help/pic_files/image001.png", "image001.png"}) {
            const auto it = a.resources.find(QString::fromUtf8(key));
            ASSERT_NE(it, a.resources.end()) << key;
            EXPECT_EQ(QImage::fromData(it->second).pixelColor(2, 2), QColor(0, 128, 0)) << key;
        }
    }
    // Neither input is an archive: the first has no MIME header, the second is multipart but names
    // no boundary to split at.
    EXPECT_FALSE(lab::parseWebArchive("<html><p>plain page</p></html>").valid());
    EXPECT_FALSE(lab::parseWebArchive("Content-Type: multipart/related\r\n\r\nno boundary").valid());
}

TEST_F(HelpWindowTest, WebArchiveIsShownWithItsPictures) {
    const QString path = page("Расчёт комбинационных составляющих.mht");
    write(path, webArchive("\r\n"));
    lab::HelpWindow* w = lab::showHelpFile(path);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->locationName(), QStringLiteral("Расчёт комбинационных составляющих.mht"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Комбинационные частоты"));
    EXPECT_TRUE(w->browser()->toPlainText().contains(QStringLiteral("Зоны нечувствительности")));
    // Asked for by the relative address used in the page. No such file is written to the fixture
    // folder, so an 8 by 6 picture can only come from the archive.
    const QVariant picture = w->browser()->loadResource(QTextDocument::ImageResource, QUrl("pic_files/image001.png"));
    EXPECT_EQ(QImage::fromData(picture.toByteArray()).size(), QSize(8, 6));
    EXPECT_EQ(lab::showHelpFile(path), nullptr);  // already shown
}

}  // namespace
