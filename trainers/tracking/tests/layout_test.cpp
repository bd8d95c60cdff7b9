// What the student reads on the window: every caption whole in its label,
// the optimal values whole at the widest the model gives, the knob marker
// inside the plot, the circuit drawn sharp on a dense screen, the about box
// with its picture.
#include "platform/core/RandomSource.h"
#include "platform/testsupport/LabelFit.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/App.h"
#include "platform/ui/CheckOption.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Knob.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/SvgPicture.h"
#include "platform/ui/Twips.h"
#include "shell/ui/FrmAbout.h"
#include "trainers/tracking/forms/Form1.h"
#include "trainers/tracking/model/Tracking.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

#include <functional>
#include <map>

namespace {

using namespace tracking;

struct LayoutFixture : testing::Test {
    TrackingState state;
    lab::ScriptedRandom random{std::vector<double>(8, 0.5)};
    lab::Shell shell{shellTexts(), [] {}};
    lab::MessageBoxRecorder boxes;
    std::unique_ptr<Form1> form;

    void SetUp() override
    {
        lab::installFontSubstitutions();
        form = std::make_unique<Form1>(state, random, shell);
        form->load();
    }
};

const QStringList kValueLabels{"Label36", "Label37", "Label29", "Label31", "Label32", "Label22", "Label2"};

TEST_F(LayoutFixture, EveryCaptionAndCheckBoxIsWhole)
{
    // The optional parts shown too, so their captions are measured.
    for (lab::LabLabel* l : form->findChildren<lab::LabLabel*>())
        if (!kValueLabels.contains(l->objectName()))
            l->show();
    for (const QString& bad : lab::testfit::labelsThatDoNotFit(form.get(), kValueLabels))
        ADD_FAILURE() << bad.toStdString();
    for (const QString& bad : lab::testfit::wholeTextProblems(form.get(), {}, kValueLabels))
        ADD_FAILURE() << bad.toStdString();
    for (QAbstractButton* b : form->findChildren<lab::LabCheckBox*>())
        EXPECT_EQ(lab::testfit::buttonOverflow(b).toStdString(), "") << b->objectName().toStdString();
    for (QAbstractButton* b : form->findChildren<lab::LabOptionButton*>())
        EXPECT_EQ(lab::testfit::buttonOverflow(b).toStdString(), "") << b->objectName().toStdString();
    // The axis caption stands clear of the check box beside it.
    EXPECT_FALSE(form->Check1->geometry().intersects(form->Label23->geometry()));
    EXPECT_LE(form->Label23->geometry().right(), form->Label23->parentWidget()->width());
}

// The longest text of each optimal-value label over the bands, the given
// band's extremes, the capacitor's ranges and the tracking schemes.
std::map<std::string, std::string> widestResults()
{
    std::map<std::string, std::string> widest;
    const auto keep = [&](const char* name, const std::string& text) {
        if (text.size() > widest[name].size())
            widest[name] = text;
    };
    for (int band = 1; band <= kBandCount; ++band)
        for (double r1 : {0.0, 0.9999})
            for (double r2 : {0.0, 0.9999})
                for (double ckMin : {1, 2, 5, 25, 49})
                    for (double ckMax : {50, 51, 60, 250, 500})
                        for (int points = 1; points <= 3; ++points)
                            for (bool series : {true, false})
                                for (double fif : {0.0, 1e3, 465e3, 1000e3})
                                    for (double cd : {0.1, 1.0, 200.0}) {
                                        TrackingState s;
                                        const BandConstants& b = Band(band);
                                        s.GivenFmin = 1000 * std::floor(r1 * b.a + b.b);
                                        s.GivenFmax = 1000 * std::floor(r2 * b.c + b.d);
                                        s.CkMin = ckMin * 1e-12;
                                        s.CkMax = ckMax * 1e-12;
                                        s.TrackingPoints = std::int16_t(points);
                                        s.SeriesElement = series;
                                        s.Fif = fif;
                                        s.Cd = cd * 1e-12;
                                        CalcOptimum(s);
                                        s.TheoErrorValid = false;  // an invalid optimum is shown too
                                        const ResultLabels r = FormatResults(s);
                                        keep("Label36", r.Label36);
                                        keep("Label37", r.Label37);
                                        keep("Label29", r.Label29);
                                        keep("Label31", r.Label31);
                                        keep("Label32", r.Label32);
                                    }
    return widest;
}

TEST_F(LayoutFixture, OptimalValuesAreWholeAtTheirWidest)
{
    std::map<std::string, std::string> widest = widestResults();
    // The errors: a full band's width in kHz at most.
    widest["Label22"] = widest["Label2"] = "99999.99";
    EXPECT_GE(widest["Label36"].size(), std::string("3772.894").size());
    for (const auto& [name, text] : widest) {
        auto* l = form->findChild<lab::LabLabel*>(QString::fromStdString(name));
        ASSERT_NE(l, nullptr) << name;
        for (const QString& value : {QStringLiteral("3772.894"), QString::fromStdString(text)}) {
            l->setCaption(value);
            EXPECT_EQ(lab::testfit::overflow(l, value).toStdString(), "") << name;
        }
    }
}

TEST_F(LayoutFixture, KnobMarkerTextEndsInsideThePlot)
{
    // Near Cк.макс the marker's text stands left of the line and must end
    // before the right edge of the picture.
    const auto plotWithMarker = [&](bool marker) {
        if (marker)
            form->Knob1->turnTo(form->Knob1->knobMaximum() - 10);
        return form->Picture8->image();
    };
    const QImage before = plotWithMarker(false);
    const QImage after = plotWithMarker(true);
    ASSERT_EQ(before.size(), after.size());
    // Only the marker (lines and text) differs; the plot itself is the same
    // once it is redrawn, except the readout of the knob.
    int rightmost = -1;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y) && qRed(after.pixel(x, y)) > 200 &&
                qGreen(after.pixel(x, y)) < 128 && qBlue(after.pixel(x, y)) < 128)
                rightmost = std::max(rightmost, x);
    ASSERT_GE(rightmost, 0) << "no marker text drawn";
    EXPECT_LT(rightmost, after.width() - 1);
}

TEST_F(LayoutFixture, AboutBoxShowsItsPicture)
{
    lab::FrmAbout about(shellTexts());
    auto* picture = about.findChild<lab::PictureView*>("Picture4");
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->hasPicture());
    for (const QString& bad : lab::testfit::labelsThatDoNotFit(&about))
        ADD_FAILURE() << bad.toStdString();
}

// Run with the screen scaled twice (a ctest entry of its own): the circuit
// is drawn at the screen's pixels, not a bitmap enlarged.
TEST_F(LayoutFixture, ScaledCircuitPictureIsDrawnAtTheScreensPixels)
{
    const qreal dpr = form->Picture7->devicePixelRatioF();
    if (dpr < 1.5)
        GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
    for (auto* option : {form->Option2[1], form->Option2[3]}) {
        option->setValue(true);
        const QString name = form->circuitPicture();
        QSvgRenderer svg(lab::assetPath(QFileInfo(name).completeBaseName() + ".svg"));
        ASSERT_TRUE(svg.isValid()) << name.toStdString();
        QImage drawn(form->Picture7->size() * dpr, QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(dpr);
        drawn.fill(Qt::white);
        {
            QPainter p(&drawn);
            p.drawPixmap(0, 0, lab::renderSvg(svg, form->Picture7->size(), dpr));
        }
        const QImage shown = form->Picture7->image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(shown.size(), drawn.size());
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                differing += std::abs(qGray(shown.pixel(x, y)) - qGray(drawn.pixel(x, y))) > 40;
        EXPECT_LT(differing, shown.width() * shown.height() / 200) << name.toStdString();
    }
}

}  // namespace
