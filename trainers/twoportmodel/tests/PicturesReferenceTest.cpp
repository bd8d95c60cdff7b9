// The frequency plot drawn from fixed entries, pixel for pixel as the
// reference renders in tests/pictures/ (see README.md there).
#include <gtest/gtest.h>

#include <QPushButton>

#include <memory>
#include <vector>

#include "platform/core/VbRuntime.h"
#include "platform/testsupport/PictureReference.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TextCell.h"
#include "trainers/twoportmodel/forms/Form1.h"

namespace twoportmodel {
namespace {

TEST(TwoPortPictures, PlotsInsideAndBeyondTheLevelScale)
{
    // Text edges depend on what the process drew before: drawn alone.
    if (!lab::testpictures::inFreshProcess()) return;
    // The grid's labels follow the regional separator, which a run fixes once.
    if (lab::decimalSeparator() != '.') GTEST_SKIP() << "the references carry the decimal point";
    struct Entry {
        Box box;
        const char* text;
    };
    const struct {
        const char* name;
        std::vector<Entry> entries;
    } cases[] = {
        {"plot_defaults", {}},
        // Both curves leave the scale at the top and the bottom (the plot's
        // lines to the edges).
        {"plot_clipped_both_ways", {{kKmin, "-5"}, {kKmax, "20"}}},
        {"plot_narrow_band_other_circuit",
         {{kFmin, "300"}, {kFmax, "700"}, {kLk, "150"}, {kCk, "800"}, {kS, "80"}, {kKmax, "80"}}},
    };
    lab::MessageBoxRecorder boxes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1 form;
        form.load();
        for (const Entry& e : c.entries) form.Text[e.box]->setText(QString::fromUtf8(e.text));
        form.Command1->click();
        const QString difference = lab::testpictures::differenceFromReference(
            form.PicHighF->image(), QStringLiteral(LAB_TEST_DATA_DIR "/pictures"), QString::fromUtf8(c.name));
        EXPECT_TRUE(difference.isEmpty()) << difference.toStdString();
    }
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
}  // namespace twoportmodel
