/*
 * Builds the title form in its constructor from the texts of the Shell it is given, and turns
 * clicks into calls out of the form. The captions go through one table and one loop, which also
 * shrinks wrapped texts that overrun their label. The handlers read shell_ by reference at click
 * time, so the Shell has to live as long as the form. onNext is to be set before the button is
 * clicked: without it the form unloads and nothing follows.
 */
#include "shell/ui/FrmBegin.h"

#include "platform/ui/App.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "shell/ui/ShellMenus.h"

#include <QFont>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>

namespace lab {

namespace {
// One row of the caption table in the constructor. Positions and sizes are twips, color is a VB
// colour value, and height counts only when width is above 0.
struct LabelSpec {
    const char* name;
    QString text;
    int left, top, width, height;  // width 0: sized to its text
    const char* family;
    double points;
    bool bold;
    std::uint32_t color;
    bool centred;
    bool wrapped;
};
}  // namespace

FrmBegin::FrmBegin(const Shell& shell, QWidget* parent) : LabForm(parent), shell_(shell) {
    setObjectName(QStringLiteral("FrmBegin"));
    FormAttributes form;
    form.caption = shelltext::suiteTitle;
    form.border = BorderStyle::FixedSingle;
    form.startUp = StartUpPosition::CenterScreen;
    // Room for every control at its place, the bench picture included.
    form.clientTwips = QSize(9645, 9570);
    setAttributes(form);

    auto* mnuВых = menuBar()->addAction(QStringLiteral("Выход"));
    mnuВых->setObjectName(QStringLiteral("mnuВых"));
    connect(mnuВых, &QAction::triggered, this, &FrmBegin::mnuВых_Click);
    auto* mnuЛит = menuBar()->addAction(QStringLiteral("Литература"));
    mnuЛит->setObjectName(QStringLiteral("mnuЛит"));
    connect(mnuЛит, &QAction::triggered, this, &FrmBegin::mnuЛит_Click);
    auto* MnuAbout = menuBar()->addAction(QStringLiteral("О программе"));
    MnuAbout->setObjectName(QStringLiteral("MnuAbout"));
    connect(MnuAbout, &QAction::triggered, this, &FrmBegin::MnuAbout_Click);

    auto* strip = new QWidget(client());
    strip->setObjectName(QStringLiteral("Picture1"));
    // A plain child QWidget paints no background of its own, so without this the strip's palette
    // colour would not show.
    strip->setAutoFillBackground(true);
    QPalette p = strip->palette();
    p.setColor(QPalette::Window, vbColor(0x000000FF));
    strip->setPalette(p);
    // clientSizeTwips is read after setAttributes has given the form its size, so the strip spans
    // the whole width.
    setTwipsGeometry(strip, 0, 0, clientSizeTwips().width(), 75);

    const ShellTexts& t = shell_.texts;
    auto* p2 = new PictureView(client());
    p2->setObjectName(QStringLiteral("Picture2"));
    p2->loadFile(assetPath(t.buildingPicture));
    setTwipsGeometry(p2, 1260, 105, 2745, 2445);
    auto* p3 = new PictureView(client());
    p3->setObjectName(QStringLiteral("Picture3"));
    p3->loadFile(assetPath(t.emblemPicture));
    setTwipsGeometry(p3, 5880, 105, 1590, 990);
    auto* p4 = new PictureView(client());
    p4->setObjectName(QStringLiteral("Picture4"));
    p4->loadFile(assetPath(t.titlePicture));
    setTwipsGeometry(p4, 3030, 5910, 4530, 3600);

    const LabelSpec labels[] = {
        {"Label5", shelltext::university, 4620, 1155, 4200, 720, "MS Sans Serif", 9.75, true, 0x00FF0000, true, true},
        {"Label7", shelltext::faculty, 4515, 1890, 4575, 630, "Times New Roman", 14.25, false, 0x00FF00FF, true, true},
        {"Label4", shelltext::department, 1560, 2625, 0, 0, "Times New Roman", 14.25, false, 0x0000C000, false, false},
        {"Label8", shelltext::authorPost, 3780, 3000, 0, 0, "MS Sans Serif", 12, true, 0x00004080, false, false},
        {"Label9", shelltext::authorName, 2670, 3330, 0, 0, "Times New Roman", 12, true, 0x004E4196, false, false},
        {"Label10", shelltext::authorContact, 4095, 3675, 0, 0, "MS Sans Serif", 9.75, true, 0x00FF0000, false, false},
        {"Label2", shelltext::labWork, 3465, 3990, 0, 0, "MS Sans Serif", 12, true, 0x00004080, false, false},
        {"Label1", t.trainerTitle, 570, 4320, 8640, 930, "MS Sans Serif", 18, true, 0x000000FF, true, true},
        {"Label3", t.electronicVersion.isEmpty() ? shelltext::electronicVersion : t.electronicVersion, 450, 5310, 8880, 570, "MS Sans Serif", 9.75, true, 0x004E4196, true, true},
    };
    for (const LabelSpec& s : labels) {
        auto* lb = new LabLabel(QString::fromLatin1(s.name), client());
        QFont f(QString::fromLatin1(s.family));
        f.setPointSizeF(s.points);
        f.setBold(s.bold);
        lb->setFont(f);
        // VB colour values hold red in the lowest byte and blue in the third, so 0x00FF0000 is
        // blue and 0x000000FF red.
        lb->setForeColor(vbColor(s.color));
        lb->setBackStyle(0);
        lb->setWordWrap(s.wrapped);
        if (s.centred) lb->setAlignmentVb(2);
        lb->setCaption(s.text);
        if (s.width > 0) {
            setTwipsGeometry(lb, s.left, s.top, s.width, s.height);
            // A text whose wrapped lines need more room than its label has
            // with this system's fonts (a long trainer title) a step smaller
            // until they fit, rather than its last line cut off.
            if (s.wrapped) {
                QFont g = lb->font();
                // The size drops by 0.25 point at a time and the height is measured again after
                // each step, since wrapping depends on the font. An 18 point title reaches the
                // limit of 8 after at most 40 steps, a 9.75 point line after 7. At 8 the loop ends
                // even if the text is still too tall.
                while (g.pointSizeF() > 8 && lb->heightForWidth(lb->width()) > lb->height()) {
                    g.setPointSizeF(g.pointSizeF() - 0.25);
                    lb->setFont(g);
                }
            }
        } else {
            // adjustSize measures the label with its font and caption, so both are set before it.
            lb->adjustSize();
            moveTwips(lb, s.left, s.top);
        }
    }

    auto* next = new QPushButton(QStringLiteral("Дальше"), client());
    next->setObjectName(QStringLiteral("CmdДальше"));
    setTwipsGeometry(next, 7920, 7560, 975, 390);
    connect(next, &QPushButton::clicked, this, &FrmBegin::CmdДальше_Click);
}

void FrmBegin::CmdДальше_Click() {
    // The title form is left for good; what comes next is the program's.
    std::function<void()> next = onNext;
    // onNext was copied first, so nothing after unload reads a member of the form.
    unload();
    if (next) next();
}

void FrmBegin::mnuВых_Click() {
    // Calling an empty std::function throws, so with no endProgram set the menu item does nothing.
    if (shell_.endProgram) shell_.endProgram();
}

void FrmBegin::mnuЛит_Click() { showLiterature(this, shell_.texts, shell_.texts.literatureTitleForm); }

void FrmBegin::MnuAbout_Click() { showAbout(shell_.texts); }

}  // namespace lab
