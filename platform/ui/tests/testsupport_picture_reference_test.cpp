// The reference comparison of the pictures tests: it must see one pixel.
#include "platform/testsupport/PictureReference.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

QImage drawn()
{
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int x = 5; x < 35; ++x) img.setPixel(x, 10, qRgb(0, 0, 255));
    return img;
}

TEST(PictureReference, SeesOnePixelASizeAndAMissingReference)
{
    ASSERT_FALSE(lab::testpictures::writingReferences());
    QTemporaryDir dir;
    ASSERT_TRUE(drawn().save(dir.filePath("line.png")));
    EXPECT_EQ(lab::testpictures::differenceFromReference(drawn(), dir.path(), "line"), QString());
    // The same colours in another format are the same picture.
    EXPECT_EQ(lab::testpictures::differenceFromReference(drawn().convertToFormat(QImage::Format_ARGB32), dir.path(),
                                                         "line"),
              QString());

    QImage moved = drawn();
    moved.setPixel(20, 11, qRgb(0, 0, 255));
    EXPECT_EQ(lab::testpictures::differenceFromReference(moved, dir.path(), "line"),
              "line: 1 pixels differ from the reference, the first at (20, 11)");
    EXPECT_TRUE(QImage("line.actual.png") == moved.convertToFormat(QImage::Format_RGB32));
    QFile::remove("line.actual.png");

    EXPECT_EQ(lab::testpictures::differenceFromReference(drawn().copy(0, 0, 40, 29), dir.path(), "line"),
              "line: 40x29 pixels, the reference 40x30");
    QFile::remove("line.actual.png");
    EXPECT_TRUE(lab::testpictures::differenceFromReference(drawn(), dir.path(), "other").contains("no reference"));
}

}  // namespace
