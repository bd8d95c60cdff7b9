// The reference comparison of the pictures tests: a shade or a one-pixel
// shift at an edge (a font or Qt upgrade) passes, a missing, moved or changed
// line or glyph fails.
#include "platform/testsupport/PictureReference.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTemporaryDir>

#include <functional>

namespace {

// A blue line across and a small "glyph" (a 3 x 5 block) below it.
QImage drawn(const std::function<void(QImage&)>& change = {})
{
    // The line covers x 5 to 34 at y 10 and the glyph x 10 to 12, y 18 to 22; the changes below
    // repeat these coordinates and must follow if the drawing moves.
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int x = 5; x < 35; ++x) img.setPixel(x, 10, qRgb(0, 0, 255));
    for (int y = 18; y < 23; ++y)
        for (int x = 10; x < 13; ++x) img.setPixel(x, y, qRgb(0, 0, 0));
    if (change) change(img);
    return img;
}

TEST(PictureReference, ShadesAndOnePixelShiftsPassRealChangesFail)
{
    ASSERT_FALSE(lab::testpictures::writingReferences());
    QTemporaryDir dir;
    // The file name without its ending is the name later given to differenceFromReference, which
    // looks for the reference in this folder.
    ASSERT_TRUE(drawn().save(dir.filePath("line.png")));
    // An empty change leaves the picture as drawn, since drawn() calls the function only if there
    // is one.
    const struct {
        const char* what;
        std::function<void(QImage&)> change;
        bool passes;
    } cases[] = {
        {"the same picture", {}, true},
        {"a lighter shade of the line", [](QImage& i) { for (int x = 5; x < 35; ++x) i.setPixel(x, 10, qRgb(30, 30, 230)); }, true},
        {"an anti-aliased edge pixel", [](QImage& i) { i.setPixel(13, 20, qRgb(220, 220, 220)); }, true},
        {"the line one pixel lower",
         [](QImage& i) {
             // The comma puts both calls in the loop body: each column is whitened at y 10 and
             // painted blue at y 11, so the line moves rather than doubles.
             for (int x = 5; x < 35; ++x) i.setPixel(x, 10, qRgb(255, 255, 255)), i.setPixel(x, 11, qRgb(0, 0, 255));
         },
         true},
        {"the line three pixels lower",
         [](QImage& i) {
             for (int x = 5; x < 35; ++x) i.setPixel(x, 10, qRgb(255, 255, 255)), i.setPixel(x, 13, qRgb(0, 0, 255));
         },
         false},
        {"the line gone", [](QImage& i) { for (int x = 5; x < 35; ++x) i.setPixel(x, 10, qRgb(255, 255, 255)); }, false},
        {"the line red", [](QImage& i) { for (int x = 5; x < 35; ++x) i.setPixel(x, 10, qRgb(255, 0, 0)); }, false},
        {"the glyph gone",
         [](QImage& i) {
             for (int y = 18; y < 23; ++y)
                 for (int x = 10; x < 13; ++x) i.setPixel(x, y, qRgb(255, 255, 255));
         },
         false},
        {"a second glyph",
         [](QImage& i) {
             for (int y = 18; y < 23; ++y)
                 for (int x = 20; x < 23; ++x) i.setPixel(x, y, qRgb(0, 0, 0));
         },
         false},
    };
    for (const auto& c : cases) {
        // An empty answer means the pictures match; otherwise it is the text of the difference.
        const QString difference = lab::testpictures::differenceFromReference(drawn(c.change), dir.path(), "line");
        EXPECT_EQ(difference.isEmpty(), c.passes) << c.what << ": " << difference.toStdString();
        // A failed comparison leaves the compared picture in the working folder. It must equal the
        // drawing exactly, and it is removed so that the next failing case cannot pass on an old
        // file.
        if (!c.passes) {
            EXPECT_TRUE(QImage("line.actual.png") == drawn(c.change)) << c.what;
            QFile::remove("line.actual.png");
        }
    }
    // The same colours in another format are the same picture.
    EXPECT_EQ(lab::testpictures::differenceFromReference(drawn().convertToFormat(QImage::Format_ARGB32), dir.path(),
                                                         "line"),
              QString());
    // Cutting off the bottom row leaves line and glyph whole, so only the size can be reported.
    EXPECT_EQ(lab::testpictures::differenceFromReference(drawn().copy(0, 0, 40, 29), dir.path(), "line"),
              "line: 40x29 pixels, the reference 40x30");
    QFile::remove("line.actual.png");
    EXPECT_TRUE(lab::testpictures::differenceFromReference(drawn(), dir.path(), "other").contains("no reference"));
}

}  // namespace
