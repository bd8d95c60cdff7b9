// Form life cycle: load once, hide keeps, unload destroys, modal show,
// title-bar close through QueryUnload.
#include "platform/ui/LabForm.h"
#include "platform/ui/TextCell.h"
#include "platform/ui/Twips.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace lab {
namespace {

class FrmTest : public LabForm {
public:
    FrmTest() {
        setClientSizeTwips(4500, 3000);
        cell = new TextCell(QStringLiteral("Text1"), client());
        setTwipsGeometry(cell, 150, 150, 1500, 285);
        cell->setText(QStringLiteral("design"));
        ++constructed;
    }
    ~FrmTest() override { ++destroyed; }

    TextCell* cell;
    int loads = 0;
    short cancelQuery = 0;
    short lastMode = -1;
    int unloads = 0;
    static inline int constructed = 0;
    static inline int destroyed = 0;

protected:
    void Form_Load() override {
        ++loads;
        cell->setText(cell->text() + QStringLiteral(" loaded"));
    }
    void Form_QueryUnload(short& Cancel, short UnloadMode) override {
        lastMode = UnloadMode;
        Cancel = cancelQuery;
    }
    void Form_Unload(short&) override { ++unloads; }
};

void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

TEST(LabForm, ShowLoadsOnceAndHideKeepsTheContents) {
    FormHolder<FrmTest> holder;
    FrmTest* f = holder.get();
    EXPECT_EQ(f->loads, 1);
    f->show();
    f->cell->setText(QStringLiteral("12.5"));
    f->hide();
    f->show();
    EXPECT_EQ(f->loads, 1);
    EXPECT_EQ(f->cell->text(), QStringLiteral("12.5"));
    EXPECT_EQ(holder.get(), f);
}

TEST(LabForm, ShowingAFormLoadsIt) {
    FrmTest f;
    EXPECT_EQ(f.loads, 0);
    f.show();
    EXPECT_EQ(f.loads, 1);
    EXPECT_EQ(f.cell->text(), QStringLiteral("design loaded"));
}

TEST(LabForm, UnloadDestroysAndALaterLoadStartsFromTheDesignState) {
    FormHolder<FrmTest> holder;
    FrmTest* first = holder.get();
    first->show();
    first->cell->setText(QStringLiteral("entered"));
    const int destroyedBefore = FrmTest::destroyed;
    EXPECT_TRUE(holder.unload());
    EXPECT_FALSE(holder.isLoaded());
    EXPECT_EQ(first->unloads, 1);
    EXPECT_EQ(first->lastMode, vbFormCode);
    flushDeletes();
    EXPECT_EQ(FrmTest::destroyed, destroyedBefore + 1);

    FrmTest* second = holder.get();
    EXPECT_EQ(second->loads, 1);
    EXPECT_EQ(second->cell->text(), QStringLiteral("design loaded"));
}

TEST(LabForm, CancelledQueryUnloadKeepsTheForm) {
    FormHolder<FrmTest> holder;
    FrmTest* f = holder.get();
    f->show();
    f->cancelQuery = 1;
    EXPECT_FALSE(f->close());  // the title bar's close button
    EXPECT_EQ(f->lastMode, vbFormControlMenu);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(holder.isLoaded());
    EXPECT_EQ(f->unloads, 0);

    f->cancelQuery = 0;
    EXPECT_TRUE(f->close());
    EXPECT_FALSE(holder.isLoaded());
    EXPECT_EQ(f->unloads, 1);
}

TEST(LabForm, UnloadFromItsOwnHandlerIsSafe) {
    FormHolder<FrmTest> holder;
    FrmTest* f = holder.get();
    f->show();
    f->cell->onChange = [f] { f->unload(); };
    f->cell->setText(QStringLiteral("Дальше"));  // the handler unloads its own form
    EXPECT_FALSE(holder.isLoaded());
    flushDeletes();
    EXPECT_NE(holder.get(), nullptr);
}

class FrmGone : public LabForm {
protected:
    void Form_Load() override { unload(); }
};

TEST(LabForm, FormThatUnloadsItselfWhileLoading) {
    FormHolder<FrmGone> holder;
    FrmGone* f = holder.get();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isUnloaded());
    EXPECT_FALSE(holder.isLoaded());
    f->show();  // an unloaded form stays hidden
    EXPECT_FALSE(f->isVisible());
    flushDeletes();
}

TEST(LabForm, ShowModalReturnsWhenTheFormIsHidden) {
    FormHolder<FrmTest> holder;
    FrmTest* f = holder.get();
    bool wasModal = false;
    QTimer::singleShot(0, f, [&] {
        wasModal = f->isShownModal() && f->isModal();
        f->hide();
    });
    f->showModal();
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(f->isShownModal());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->loads, 1);
}

TEST(LabForm, ShowModalReturnsWhenTheFormIsUnloaded) {
    FormHolder<FrmTest> holder;
    FrmTest* f = holder.get();
    QTimer::singleShot(0, f, [&] { holder.unload(); });
    f->showModal();
    EXPECT_FALSE(holder.isLoaded());
}

TEST(LabForm, ClientSizeInTwips) {
    FrmTest f;
    EXPECT_EQ(f.clientSizeTwips(), QSize(4500, 3000));
    f.setFormSizeTwips(14775, 10845, true);
    EXPECT_EQ(f.clientSizeTwips(), QSize(14655, 10080));
    EXPECT_EQ(twipsGeometry(f.cell), QRect(150, 150, 1500, 285));
}

// Closing a window (its title bar's close box) unloads it; the deferred
// deletes that follow destroy it only when a holder owns it. A form owned
// by the stack or a unique_ptr is left to its owner, which destroys it once.
TEST(LabForm, UnloadDestroysOnlyFormsAHolderOwns) {
    flushDeletes();  // what earlier tests left
    const int before = FrmTest::destroyed;
    {
        FrmTest onStack;
        onStack.show();
        EXPECT_TRUE(onStack.close());
        EXPECT_TRUE(onStack.isUnloaded());
        EXPECT_FALSE(onStack.isVisible());
        flushDeletes();
        EXPECT_EQ(FrmTest::destroyed, before);
    }
    EXPECT_EQ(FrmTest::destroyed, before + 1);

    auto owned = std::make_unique<FrmTest>();
    QPointer<FrmTest> kept(owned.get());
    owned->show();
    owned->unload();
    flushDeletes();
    EXPECT_FALSE(kept.isNull());
    owned.reset();
    EXPECT_EQ(FrmTest::destroyed, before + 2);

    FormHolder<FrmTest> holder;
    QPointer<FrmTest> held(holder.get());
    held->show();
    EXPECT_TRUE(held->isOwnedByHolder());
    EXPECT_TRUE(held->close());
    EXPECT_EQ(holder.peek(), nullptr);
    flushDeletes();
    EXPECT_TRUE(held.isNull());
    EXPECT_EQ(FrmTest::destroyed, before + 3);
}

// A form built ahead is not loaded: its Form_Load runs when it is handed
// out, in the design state; after an unload the next one is a new instance.
TEST(LabForm, AFormBuiltAheadIsLoadedOnlyWhenAskedFor) {
    const int built = FrmTest::constructed, gone = FrmTest::destroyed;
    {
        FormHolder<FrmTest> holder;
        holder.prepare();
        holder.prepare();  // one is enough
        EXPECT_EQ(FrmTest::constructed, built + 1);
        EXPECT_TRUE(holder.isPrepared());
        EXPECT_FALSE(holder.isLoaded());
        EXPECT_EQ(holder.peek(), nullptr);

        FrmTest* f = holder.get();
        EXPECT_EQ(FrmTest::constructed, built + 1) << "the one built ahead is handed out";
        EXPECT_FALSE(holder.isPrepared());
        EXPECT_EQ(f->loads, 1);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(f->cell->text(), QStringLiteral("design loaded"));
        holder.prepare();  // loaded: nothing to build
        EXPECT_FALSE(holder.isPrepared());

        QPointer<FrmTest> first(f);
        f->cell->setText(QStringLiteral("entered"));
        holder.unload();
        flushDeletes();
        EXPECT_TRUE(first.isNull());
        holder.prepare();
        FrmTest* next = holder.get();
        EXPECT_EQ(next->cell->text(), QStringLiteral("design loaded"));
        holder.unload();
        flushDeletes();
        holder.prepare();  // gone with the holder, never loaded
    }
    EXPECT_EQ(FrmTest::constructed, built + 3);
    EXPECT_EQ(FrmTest::destroyed, gone + 3);
}

// The window keeps the size its client area and menu bar give it: a resize
// does not stretch it into grey space (its minimum and maximum are its size,
// which is what keeps a window manager from resizing or maximising it); a
// new client size
// moves the fixed size along; a sizable form can be resized.
TEST(LabForm, WindowKeepsItsGivenSize) {
    FrmTest f;
    f.menuBar()->addAction(QStringLiteral("Выход"));
    f.show();
    QCoreApplication::processEvents();
    const QSize given = f.size();
    EXPECT_GT(given.height(), twips(3000));
    EXPECT_EQ(f.minimumSize(), given);
    EXPECT_EQ(f.maximumSize(), given);
    f.resize(given + QSize(300, 200));
    QCoreApplication::processEvents();
    EXPECT_EQ(f.size(), given);
    EXPECT_EQ(f.clientSizeTwips(), QSize(4500, 3000));

    f.setClientSizeTwips(6000, 3000);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.clientSizeTwips(), QSize(6000, 3000));
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    EXPECT_EQ(f.size().width(), twips(6000));

    FormAttributes sizable;
    sizable.border = BorderStyle::Sizable;
    f.setAttributes(sizable);
    f.setClientSizeTwips(6000, 3000);
    f.resize(f.size() + QSize(300, 200));
    QCoreApplication::processEvents();
    EXPECT_EQ(f.clientSizeTwips().width(), pixelsToTwips(twips(6000) + 300));
}

TEST(LabForm, TitleButtonsAreOnlyTheOnesAsked) {
    struct Case {
        bool min, max, close;
    };
    const Case cases[] = {{false, false, true}, {false, false, false}, {true, false, true}, {true, true, true}};
    for (const Case& c : cases) {
        FrmTest f;
        FormAttributes a;
        a.controlBox = c.close;
        a.minButton = c.min;
        a.maxButton = c.max;
        f.setAttributes(a);
        const Qt::WindowFlags w = f.windowFlags();
        EXPECT_TRUE(w.testFlag(Qt::CustomizeWindowHint));
        EXPECT_EQ(w.testFlag(Qt::WindowMinimizeButtonHint), c.min);
        EXPECT_EQ(w.testFlag(Qt::WindowMaximizeButtonHint), c.max);
        EXPECT_EQ(w.testFlag(Qt::WindowCloseButtonHint), c.close);
    }
}

TEST(LabForm, DefaultTitleIsTheProgramTitle) {
    const QString old = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Входные цепи"));
    FrmTest f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Входные цепи"));
    QGuiApplication::setApplicationDisplayName(old);
}

}  // namespace
}  // namespace lab
