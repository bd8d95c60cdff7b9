// The about box of the calculator: its picture readable at the box's size,
// its captions whole.
#include "platform/testsupport/LabelFit.h"
#include "platform/ui/App.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/PictureStack.h"
#include "shell/ui/FrmAbout.h"
#include "trainers/spurfinder/forms/Form1.h"
#include "trainers/spurfinder/forms/Form2.h"
#include "trainers/spurfinder/model/Nomogram.h"
#include "trainers/spurfinder/model/Readout.h"
#include "platform/core/Drawing.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"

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

TEST(SpurWindows, CaptionsAndTheZoneReadoutAtItsWidestAreWhole)
{
    lab::installFontSubstitutions();
    spurfinder::SpurState state;
    lab::Shell shell{spurfinder::shellTexts(), [] {}};
    lab::MessageBoxRecorder boxes;
    spurfinder::Form2 main(state, shell);
    main.load();
    main.show();
    // The cursor readout sizes itself to its text.
    for (const QString& bad : lab::testfit::labelsThatDoNotFit(&main, {"Label14"}))
        ADD_FAILURE() << bad.toStdString();
    spurfinder::Form1 affected(state);
    affected.load();
    affected.show();
    for (const QString& bad : lab::testfit::labelsThatDoNotFit(&affected)) ADD_FAILURE() << bad.toStdString();
    // The zone's frequencies: Fc up to 15000 kHz, a from 0.01 to 100, and
    // a tiny working point far beyond.
    spurfinder::SpurState s;
    s.DecimalSeparator = ',';
    for (int type = 1; type <= 4; ++type)
        for (float a : {0.01f, 99.99f, 1e-6f}) {
            s.ConversionType = std::int16_t(type);
            s.WorkingFrequency = a;
            const spurfinder::FrequencyLabels l = spurfinder::DenormalisedReadout(s, 15000, "0.00");
            for (const auto& [name, text] : {std::pair{"Label23", l.intermediate}, std::pair{"Label21", l.signal},
                                             std::pair{"Label25", l.lo}}) {
                auto* label = main.findChild<lab::LabLabel*>(name);
                ASSERT_NE(label, nullptr);
                label->setCaption(QString::fromStdString(text));
                EXPECT_EQ(lab::testfit::overflow(label, label->caption()).toStdString(), "");
            }
        }
}

// The windows as wholes: every caption clear of lines, buttons and edges;
// and every text of the nomogram and the spectral diagram (the a-axis
// labels at the bottom among them) inside its picture's drawing area.
TEST(SpurWindows, EveryCaptionAndEveryPlotTextIsWhole)
{
    lab::installFontSubstitutions();
    spurfinder::SpurState state;
    lab::Shell shell{spurfinder::shellTexts(), [] {}};
    lab::MessageBoxRecorder boxes;
    spurfinder::Form2 main(state, shell);
    main.load();
    main.show();
    EXPECT_EQ(lab::testfit::wholeTextProblems(&main, {}, {"Label14"}).join("\n").toStdString(), "");
    spurfinder::Form1 affected(state);
    affected.load();
    affected.show();
    EXPECT_EQ(lab::testfit::wholeTextProblems(&affected).join("\n").toStdString(), "");
    for (double points : {9.75, 10.0}) {  // on screen, and as a saved picture prints it
        spurfinder::SpurState s = state;
        main.Command1->setEnabled(true);
        main.Command1_Click();  // the nomogram as the form draws it
        const spurfinder::NomogramPicture pic = spurfinder::BuildNomogram(
            s, spurfinder::Form2::kPictureWidth, lab::pixelsToTwips(main.Picture1->clientRect().height()), points);
        QFont font(QStringLiteral("Times New Roman"));
        font.setPointSizeF(points);
        font.setBold(true);
        const QFontMetrics fm(font);
        const QSize room = main.Picture1->clientRect().size();
        int texts = 0;
        for (const lab::DrawItem& item : pic.drawing) {
            const auto* t = std::get_if<lab::DrawText>(&item);
            if (!t) continue;
            const QRect at(QPoint(lab::twips(int(t->x)), lab::twips(int(t->y))),
                           fm.size(0, QString::fromStdString(t->text)));
            // The last labels of each axis start on the picture's edge, as
            // the plot places them; every other one shows down to its foot.
            if (at.left() >= room.width() || at.top() >= room.height()) continue;
            ++texts;
            EXPECT_LE(at.bottom(), room.height() - 1)
                << t->text << " at " << at.x() << "," << at.y() << " " << at.width() << "x" << at.height() << " in "
                << room.width() << "x" << room.height();
        }
        EXPECT_EQ(texts, 20);
    }
}

}  // namespace
