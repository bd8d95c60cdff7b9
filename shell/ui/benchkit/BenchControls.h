#pragma once
// Small helpers of the bench kit's panels: named caption labels, instrument
// displays and the click sound of the bench's switches and buttons.
#include <QString>

#include <functional>

class QMenuBar;
class QPushButton;
class QObject;
class QWidget;

namespace lab {
class LabLabel;
class SchematicOverlay;
}

namespace lab::bench {

// A named caption label at its twips place.
LabLabel* addLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                   int height);
// The bench's schematic: the picture `svgPath` named `name` with its tooltip
// at its twips place (the caller sets its back colour and fragments).
SchematicOverlay* addSchematic(QWidget* parent, const QString& name, const QString& toolTip, const QString& svgPath,
                               int left, int top, int width, int height);
// A display of the generator or the digital voltmeter: green digits on black, bold.
void makeDisplay(LabLabel* label, double points);
// "click.WAV" of the sound folder, synchronously; a missing file is silent.
void playClick();
// The picture of an asset path relative to the program's assets ("pictures/Picture2.svg").
QString pictureAsset(const QString& folder, int number);
QString pictureName(int number);

// Table button n: "Таблица n" (`Command(n)`) with its tooltip at its twips
// place; a press calls onClick in context.
QPushButton* addTableButton(QWidget* parent, QObject* context, int n, int left, int top, int width, int height,
                            const std::function<void()>& onClick);

// The handlers of a bench form's fixed menu items.
struct BenchMenuHandlers {
    std::function<void()> exit;        // "Выход" (mnuВыход)
    std::function<void()> literature;  // "Литература" (mnuЛит)
    std::function<void()> help;        // "Справка" (MnuСправка)
    std::function<void()> about;       // "О программе" (MnuПрограмма)
};
// The handlers of a form with the members mnuВыход_Click, mnuЛит_Click,
// MnuСправка_Click and MnuПрограмма_Click.
template <class Form>
BenchMenuHandlers menuHandlers(Form* form)
{
    return {[form] { form->mnuВыход_Click(); }, [form] { form->mnuЛит_Click(); },
            [form] { form->MnuСправка_Click(); }, [form] { form->MnuПрограмма_Click(); }};
}
// A bench form's menu bar: "Выход", "Литература", then what `middle` adds (the
// stage menu, the voltmeter's), then "Справка" and "О программе". The handlers
// run in `context`, so they end with it.
void buildMenuBar(QMenuBar* bar, QObject* context, const BenchMenuHandlers& handlers,
                  const std::function<void()>& middle);

}  // namespace lab::bench
