#pragma once
// The bench of the effective-selectivity trainer: the plot Picture1 with
// its labels, the parameter panel (boxes, scroll bars, product switches,
// conversion type, cursor readout), the legend, the training menus, the
// ten stage tasks with their indicators and "Save", and the view mode of
// the saved stage pictures.  The model (SelectivityBench) computes and
// draws; the form reads its controls into it and shows what it returns.
#include "platform/ui/LabForm.h"
#include "shell/core/Validation.h"
#include "shell/ui/ShellTexts.h"
#include "trainers/interfsim/forms/PlotReplay.h"
#include "trainers/interfsim/model/Selectivity.h"
#include "trainers/interfsim/model/Stages.h"

#include <QString>
#include <array>
#include <functional>
#include <string>

class QAction;
class QMenu;
class QPushButton;
class QTimer;

namespace lab {
class Canvas;
class FileListBox;
class LabCheckBox;
class LabFrame;
class LabLabel;
class LabOptionButton;
class LabScrollBar;
class RandomSource;
class TextCell;
}  // namespace lab

namespace interfsim {

// The program's title (about box, message boxes).
inline const QString kTrainerTitle = QStringLiteral("Исследование эффективной избирательности супергетеродинного РПрУ");
inline const QString kHelpPage = QStringLiteral("ЭИ.htm");
inline const QString kCannotWrite = QStringLiteral("Невозможно создать файл '*.bmp'!");
inline const QString kCannotOpen = QStringLiteral("Невозможно открыть файл '*.bmp'!");
inline const QString kTrainingMessage1 = QStringLiteral(
    "В режиме обучения автоматически рассчитывается значения частот сигнала fс и помехи f1, которые приводят к "
    "поражению приёмника по линейным и нелинейным каналам. Подставьте эти значения частот и проанализируйте "
    "полученную помеховую ситуацию.");
inline const QString kTrainingMessage2 = QStringLiteral(
    "Пользуясь переключателями поля 'Порядок продукта' и 'Показать' постарайтесь идентифицировать составляющую "
    "продукта, приводящую к поражению приёмника. При неверном сочетании исходных настроек появляется "
    "предупреждающая надпись.");

// The validator of box Text1..Text13: its range and the value it writes
// back when it refuses a text.
lab::NumericFieldRules boxRules(int box);

lab::ShellTexts shellTexts();
// The title form's texts (its title in capitals).
lab::ShellTexts titleFormTexts();

// Who works at the bench, from the registration form.
struct Student {
    std::string surname, firstName, patronymic, group;  // trimmed, UTF-8
};

class FormResearch : public lab::LabForm {
    Q_OBJECT
public:
    // random and shell outlive the form.  picturesFolder: where the stage
    // pictures go (created when missing).
    FormResearch(lab::RandomSource& random, const lab::Shell& shell, const Student& student,
                 const QString& picturesFolder, QWidget* parent = nullptr);
    ~FormResearch() override;

    SelectivityBench& bench() { return bench_; }
    const SelectivityBench& bench() const { return bench_; }
    // How Picture1 replays the plot (its kept curves and pictures).
    PlotReplay& plotReplay() { return plotReplay_; }

    // --- the stage state ----------------------------------------------------
    int CurrentStage = 0;
    int LastSavedStage = -1;
    int GraphicsMode = 4;  // 4 save, 5 view
    QString StagePicturePath;
    QString PicturesFolder;
    std::string StudentName;  // 20 characters, blank-padded

    // --- handlers -----------------------------------------------------------
    void Command1_Click();  // "Расчет"
    void recalculate();
    void Command2_Click();  // "Легенда"
    void Command3_Click();  // "Спрятать"
    void Command5_Click();  // "Метки каналов"
    void Command4_Click();  // "Save"
    void Option1_Click(int Index);
    void SwitchGraphicsMode();
    void Picture1_MouseMove(double x, double y);
    void Timer1_Timer();
    void StageItem_Click(int stage);  // Mnu11..Mnu20
    void mnu21_Opened();
    void mnu23_Click();
    void mnu24_Click();
    void mnu25_Click();
    void mnu27_Click();
    void mnu28_Click();
    void h1_Click();
    void h2_Click();
    void mnu2_Click();

    // The stage picture path for an index.
    QString stagePicturePath(int index) const;

    // Replaceable for tests: writing a stage picture (true when written).
    std::function<bool(const QImage& image, const QString& path)> writePicture;

    // --- controls (objectName = the name here) ----------------------------
    lab::Canvas* Picture1 = nullptr;
    lab::Canvas* Picture2 = nullptr;  // legend
    std::array<lab::TextCell*, 14> Text{};  // Text1..Text13
    std::array<lab::LabScrollBar*, 6> HScroll{};  // HScroll1..HScroll5
    std::array<lab::LabCheckBox*, 11> Check{};  // Check1..Check10
    std::array<lab::LabOptionButton*, 3> Option5{};
    lab::LabOptionButton* Option2 = nullptr;
    lab::LabOptionButton* Option3 = nullptr;
    lab::LabOptionButton* Option4 = nullptr;
    std::array<lab::LabOptionButton*, 10> Option1{};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    lab::LabCheckBox* GraphicsModeSwitch = nullptr;
    lab::FileListBox* StagePictureList = nullptr;
    lab::LabLabel* Label12 = nullptr;
    lab::LabLabel* Label13 = nullptr;
    lab::LabLabel* Label18 = nullptr;
    lab::LabLabel* Label19 = nullptr;
    lab::LabLabel* Label20 = nullptr;
    lab::LabLabel* Label21 = nullptr;
    lab::LabLabel* Label29 = nullptr;
    lab::LabLabel* Label30 = nullptr;
    lab::LabLabel* Label31 = nullptr;
    lab::LabLabel* Label32 = nullptr;
    lab::LabLabel* Label33 = nullptr;
    lab::LabLabel* Label34 = nullptr;
    std::array<lab::LabFrame*, 13> Frame{};  // Frame1..Frame12 (Frame8, Frame9: the "Показать" frames)
    lab::LabFrame* Frame10 = nullptr;
    QTimer* Timer1 = nullptr;
    QMenu* mnu21 = nullptr;   // "Обучение"
    QMenu* mnu22 = nullptr;   // "Выполнение"
    QMenu* mnu26 = nullptr;   // "Нелинейное поражение"
    QAction* mnu23 = nullptr;
    QAction* mnu24 = nullptr;
    QAction* mnu25 = nullptr;
    QAction* mnu27 = nullptr;
    QAction* mnu28 = nullptr;
    std::array<QAction*, 11> MnuStage{};  // Mnu11..Mnu20 at 1..10
    QAction* h1 = nullptr;
    QAction* h2 = nullptr;
    QAction* mnu2 = nullptr;

protected:
    void Form_Load() override;
    void Form_QueryUnload(short& Cancel, short UnloadMode) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    void buildMenus();
    void buildPlot();
    void buildPanel();
    void buildStagePanel();
    void attachHandlers();
    Panel panel() const;
    void applyResult(const PlotResult& r);
    void accepted(int box, float value);
    void setBox(int box, const QString& text);
    void prepareInputs(StageInputs kind, bool textsAfterDisabling);
    void paintIndicator(int i, bool done);
    bool pictureExists(int index) const;
    void listStagePictures();
    bool savePictureTo(const QString& path);
    void printCaption(int stage);
    void drawRandomFilter();

    lab::RandomSource& random_;
    const lab::Shell& shell_;
    Student student_;
    SelectivityBench bench_;
    PlotReplay plotReplay_;
    QString readoutMode_;  // "", "No" (attenuation) or "Yes" (amplitude)
    bool frameLocked_ = false;
};

}  // namespace interfsim
