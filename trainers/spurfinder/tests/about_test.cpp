// The about box of the calculator: its picture readable at the box's size,
// its captions whole.
#include "platform/testsupport/LabelFit.h"
#include "platform/ui/App.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/PictureStack.h"
#include "shell/ui/FrmAbout.h"
#include "trainers/spurfinder/forms/Form2.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace {

TEST(SpurAbout, PictureTextIsReadableAtTheBoxSize)
{
    lab::installFontSubstitutions();
    const lab::ShellTexts texts = spurfinder::shellTexts();
    lab::FrmAbout about(texts);
    auto* picture = about.findChild<lab::PictureView*>("Picture4");
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->hasPicture());
    for (const QString& bad : lab::testfit::labelsThatDoNotFit(&about))
        ADD_FAILURE() << bad.toStdString();

    QFile file(lab::assetPath(texts.aboutPicture));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    QSvgRenderer renderer(svg.toUtf8());
    ASSERT_TRUE(renderer.isValid());
    // The drawing fills the box with its own proportions...
    const QRectF view = renderer.viewBoxF();
    const double scale = picture->width() / view.width();
    EXPECT_NEAR(view.height() * scale, picture->height(), 2);
    // ...and its smallest letters stand at least 9 pixels high on screen.
    const QRegularExpression size(QStringLiteral("font-size=[\"'](\\d+)"));
    int sizes = 0;
    for (auto m = size.globalMatch(svg); m.hasNext(); ++sizes)
        EXPECT_GE(m.next().captured(1).toDouble() * scale, 9.0);
    EXPECT_GT(sizes, 0);
}

}  // namespace
