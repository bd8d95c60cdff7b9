#pragma once
// The program's forms on a fixed random seed with a recording tone output,
// driven by mouse input as a student drives them.
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <memory>
#include <vector>

#include "platform/core/RandomSource.h"
#include "platform/testsupport/InputEvents.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureStack.h"
#include "platform/ui/Twips.h"
#include "trainers/receivertests/forms/Program.h"
#include "trainers/receivertests/forms/ReceiverTexts.h"
#include "shell/ui/ReportPart.h"

namespace receivertests::test {

// Records what the bench sends to the tone library.
class RecordingTone final : public ToneOutput {
public:
    struct Call {
        bool playEnd;
        ToneCall sn;
    };
    void SN(double f, double snr, double vol, double kg) override { calls.push_back({false, {f, snr, vol, kg}}); }
    void PlayEnd() override { calls.push_back({true, {}}); }
    std::vector<Call> calls;
    const ToneCall* lastSN() const
    {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (!it->playEnd)
                return &it->sn;
        return nullptr;
    }
};

inline void mouseAt(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Pixels of a twips point inside w.
inline QPoint px(int xTwips, int yTwips) { return QPoint(lab::twips(xTwips), lab::twips(yTwips)); }

// A press on `source` at its local point, the mouse released over `target`
// at target's local point (the pressed control holds the mouse).
inline void dragTo(QWidget* source, QPoint grab, QWidget* target, QPoint at)
{
    mouseAt(source, QEvent::MouseButtonPress, grab, Qt::LeftButton);
    const QPoint global = target->mapToGlobal(at);
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(source->mapFromGlobal(global)), QPointF(global), Qt::LeftButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(source, &e);
}

struct ProgramFixture {
    lab::Shell shell{shellTexts(), [this] { ended = true; }};
    lab::SeededRandom random{20260101};
    RecordingTone tone;
    std::unique_ptr<Program> program = std::make_unique<Program>(shell, random, tone);
    bool ended = false;
    std::vector<QString> sounds;

    FrmMain* setup()
    {
        program->showSetup();
        FrmMain* f = program->setupForm.peek();
        // The whole form on the (small) offscreen screen, so every point has its widget.
        f->move(0, 0);
        f->playSound = [this](const QString& s) { sounds.push_back(s); };
        return f;
    }
    FrmExp* bench() { return program->benchForm.isLoaded() ? program->benchForm.peek() : nullptr; }

    // Palette icon k, then a click on the table centred at (x, y) twips.
    static void place(FrmMain* f, int k, int x, int y)
    {
        lab::testinput::clickMiddle(f->palette(k));
        QWidget* t = f->table();
        mouseAt(t, QEvent::MouseMove, px(x, y), Qt::NoButton);
        mouseAt(t, QEvent::MouseButtonPress, px(x, y), Qt::LeftButton);
        mouseAt(t, QEvent::MouseButtonRelease, px(x, y), Qt::NoButton);
    }
    static void placeAll(FrmMain* f)
    {
        place(f, 1, 1500, 1200);
        place(f, 2, 1700, 3600);
        // Within the offscreen screen's 800 × 600 pixels.
        place(f, 3, 10600, 1500);
        place(f, 4, 7400, 4300);
    }
    // Plug (end, cable) dragged into instrument k (1..4) or the receiver's
    // input (10) or output (11).
    static void plugInto(FrmMain* f, int end, int cable, int where)
    {
        QWidget* p = f->plug(end, cable);
        const QPoint grab(p->width() / 2, p->height() / 2);
        if (where <= 4) {
            QWidget* d = f->device(where);
            dragTo(p, grab, d, QPoint(d->width() / 2, d->height() / 3));
        } else {
            QWidget* r = f->receiver();
            dragTo(p, grab, r, QPoint(where == 10 ? r->width() / 4 : 3 * r->width() / 4, r->height() / 3));
        }
    }
    static void wireDiagram(FrmMain* f)
    {
        plugInto(f, 1, 1, 1);
        plugInto(f, 2, 1, 10);
        plugInto(f, 1, 2, 2);
        plugInto(f, 2, 2, 10);
        plugInto(f, 1, 3, 11);
        plugInto(f, 2, 3, 3);
        plugInto(f, 1, 4, 4);
        plugInto(f, 2, 4, 11);
    }
    // Set-up wired and "Готово" answered Yes: the bench.
    FrmExp* toBench()
    {
        FrmMain* f = setup();
        placeAll(f);
        wireDiagram(f);
        lab::MessageBoxRecorder boxes;
        boxes.answer(lab::MsgResult::Yes);
        f->findChild<QPushButton*>(QStringLiteral("CmdNext"))->click();
        FrmExp* b = bench();
        if (b) {
            b->showNormal();
            b->move(0, 0);
            b->playSound = [this](const QString& s) { sounds.push_back(s); };
        }
        return b;
    }
};

template <class T>
T* child(QWidget* w, const QString& name)
{
    return w->findChild<T*>(name);
}

inline void trigger(QWidget* w, const QString& name) { w->findChild<QAction*>(name)->trigger(); }

}  // namespace receivertests::test
