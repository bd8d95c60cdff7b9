/*
 * Names caption labels, styles displays, plays the click sound and builds picture paths, each
 * through a platform helper.
 */
#include "shell/ui/bench/BenchControls.h"

#include "platform/ui/App.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sound.h"

namespace lab::bench {

LabLabel* addLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                   int height)
{
    auto* lb = captionLabel(parent, caption, left, top, width, height);
    lb->setObjectName(name);
    return lb;
}

void makeDisplay(LabLabel* label, double points)
{
    makeDigitalDisplay(label, vbFont("MS Sans Serif", points, true));
}

void playClick() { playSound(QStringLiteral("click.WAV")); }

QString pictureName(int number) { return QStringLiteral("Picture%1").arg(number); }

QString pictureAsset(const QString& folder, int number)
{
    // The folder must bring its own slash: "pictures/" and 2 give "pictures/Picture2.svg", which
    // then goes to assetPath.
    return assetPath(QStringLiteral("%1%2.svg").arg(folder, pictureName(number)));
}

}  // namespace lab::bench
