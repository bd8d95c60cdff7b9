// The data-entry form "Форма заполнения таблиц": the table buttons, the
// nine frames at their places, the 38 change handlers with their ranges,
// every accepted entry stored at once, "Финализация" in its six steps,
// "Вернуться", and the power-off that unloads the forms.
#include "report_support.h"

#include "platform/ui/LabFrame.h"
#include "platform/ui/Twips.h"
#include "shell/core/Validation.h"
#include "trainers/envdetectors/forms/report/EntryTables.h"

#include <QAction>
#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

using envdetectors::entryFrames;
using envdetectorstest::Rig;

struct Entry : ::testing::Test {
    Rig rig;
    lab::MessageBoxRecorder boxes;
    float member(const std::string& name, int element = 1) const
    {
        const lab::RecordField* f = rig.state.layout().find(name);
        EXPECT_NE(f, nullptr) << name;
        return f ? static_cast<const float*>(f->locate(const_cast<envdetectors::ReportRecord*>(&rig.state.ReportRecord)))[element - 1] : -1;
    }
};

TEST_F(Entry, EachTableButtonShowsItsFrameAloneAtItsSizePlusTheMargins)
{
    struct Place {
        int left, top, width, height;
    };
    const Place places[] = {{30, 30, 5085, 3435}, {0, 0, 5475, 1545}, {0, 30, 5925, 5625},
                            {0, 0, 4695, 2175},   {0, 30, 6375, 3855}, {30, 30, 9165, 4065},
                            {0, 0, 7335, 2445},   {0, 0, 8625, 2025},  {150, 60, 5205, 3585}};
    for (int t : {1, 2, 3, 4, 5, 6, 7, 8, 9, 4}) {
        SCOPED_TRACE(t);
        rig.report->openTable(t);
        auto* f = rig.entry();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(rig.bench.window.isVisible());  // shown beside the bench
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Форма заполнения таблиц"));
        for (int o = 1; o <= 9; ++o) EXPECT_EQ(f->frame(o)->isVisible(), o == t) << o;
        const Place& p = places[t - 1];
        EXPECT_EQ(lab::twipsGeometry(f->frame(t)), QRect(p.left, p.top, p.width, p.height));
        // The outer size: frame + 200 across, + 1000 down (the client is
        // 120 narrower and 765 lower than the outer form).
        EXPECT_EQ(f->client()->size(), QSize(lab::twips(p.width + 200 - 120), lab::twips(p.height + 1000 - 765)));
    }
    EXPECT_FALSE(rig.entry()->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(Entry, FrameCaptionsVerbatimAndHeadingsWithTheirCommas)
{
    rig.report->openTable(1);
    auto* f = rig.entry();
    const char* captions[] = {"Таблица 4.1. Детекторная характеристика",
                              "Таблица 4.2. Коэффициент передачи детектора",
                              "Таблица 4.3. Частотная характеристика детектора",
                              "Таблица 4.4.  Инерционность нагрузки",
                              "Таблица 4.5. Влияние нагрузки по переменному току",
                              "Таблица 4.6. Зависимость Кд(Uвх)",
                              "Таблица 4.7  Нелинейные искажения в режиме слабого сигнала",
                              "Таблица 4.8  Влияние степени связи АД с УСПЧ на нелинейные искажения ",
                              "Таблица 4.9.  Транзисторный детектор"};
    for (int t = 1; t <= 9; ++t) EXPECT_EQ(f->frame(t)->title(), QString::fromUtf8(captions[t - 1])) << t;
    QStringList one;
    for (auto* l : f->frame(1)->findChildren<lab::LabLabel*>()) one << l->caption();
    for (const char* h : {"Uвх, В", "Io, мкА", "SA6 - \"2\"", "SA6 - \"3\"", "0,5", "1,0", "2,0", "3,0"})
        EXPECT_TRUE(one.contains(QString::fromUtf8(h))) << h;
    EXPECT_EQ(f->MnuФин->text(), QStringLiteral("Финализация"));
    EXPECT_EQ(f->MnuВерн->text(), QStringLiteral("Вернуться"));
}

// The 38 handlers: one per box or box array, each with its range.
TEST_F(Entry, ThirtyEightHandlersWithTheirRanges)
{
    std::map<std::string, float> maxOf;
    int boxes = 0;
    for (const auto& f : entryFrames())
        for (const auto& b : f.boxes) {
            ++boxes;
            auto [it, fresh] = maxOf.emplace(b.name, b.rules.max);
            EXPECT_EQ(it->second, b.rules.max) << b.name;
            EXPECT_EQ(b.rules.min, 0);
        }
    EXPECT_EQ(maxOf.size(), 38u);
    EXPECT_EQ(boxes, 8 + 2 + 16 + 3 + 12 + 30 + 4 + 4 + 15);
    for (auto [name, max] : maxOf) {
        const bool percent = (name.find("Kg") != std::string::npos || name.find("Mkrit") != std::string::npos) &&
                             name.find("SA3") == std::string::npos;
        const float want = name == "Text_High_Kd_exp_E" ? 10 : percent ? 100 : 10000;
        EXPECT_EQ(max, want) << name;
    }
}

// Typing stores at once through the shared validator.
TEST_F(Entry, KeystrokesAreValidatedAndStoredAtOnce)
{
    struct Case {
        int table;
        const char* box;
        const char* keys;
        const char* shown;
        const char* member;
        int element;
        float stored;
        const char* message;  // nullptr: none
    } cases[] = {
        {1, "Text_High_Io_SA6_2_E(3)", "1,5", "1.5", "High_Io_SA6_2_E", 3, 1.5f, nullptr},
        {1, "Text_High_Io_SA6_3_E(1)", "12a", "0", "High_Io_SA6_3_E", 1, 0, "   ERROR: Это цифровое поле!"},
        {5, "Text_High_Kg_m_20_SA6_2_E", "150", "0", "High_Kg_m_20_SA6_2_E", 1, 0, "   ERROR: Out of Range 0- 100"},
        {5, "Text_High_Kg_m_20_SA6_1_E", "12.5", "12.5", "High_Kg_m_20_SA6_1_E", 1, 12.5f, nullptr},
        {8, "Text_Low_Kg_SA3_1_E", "150", "150", "Low_Kg_SA3_1_E", 1, 150, nullptr},
        {2, "Text_High_Kd_exp_E", "10", "10", "High_Kd_exp_E", 1, 10, nullptr},
        {2, "Text_High_Kd_exp_E", "10.5", "0", "High_Kd_exp_E", 1, 0, "   ERROR: Out of Range 0- 10"},
        {9, "Text_Kg_Uin_tranzistor_E(5)", "99,9", "99.9", "Kg_Uin_tranzistor_E", 5, 99.9f, nullptr},
        {6, "Text_Low_Kd_SA5_2_E(4)", "0,456", "0.456", "Low_Kd_SA5_2_E", 4, 0.456f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        rig.report->openTable(c.table);
        boxes.clear();
        rig.type(QString::fromUtf8(c.box), QString::fromUtf8(c.keys));
        ASSERT_NE(rig.box(QString::fromUtf8(c.box)), nullptr);
        EXPECT_EQ(rig.box(QString::fromUtf8(c.box))->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(member(c.member, c.element), c.stored);
        if (c.message) {
            ASSERT_GE(boxes.count(), 1);
            EXPECT_EQ(boxes.messages().front().text, QString::fromUtf8(c.message));
        } else {
            EXPECT_EQ(boxes.count(), 0);
        }
    }
    // Emptying a box stores 0 at once.
    rig.report->openTable(1);
    rig.box(QStringLiteral("Text_High_Io_SA6_2_E(3)"))->setText(QString());
    EXPECT_EQ(member("High_Io_SA6_2_E", 3), 0.0f);
}

// "Финализация" on table 4.1 with two boxes typed: frame and button
// disabled, the flag, both view buttons, all eight boxes stored, the message.
TEST_F(Entry, FinalisationInItsSixSteps)
{
    rig.state.ReportRecord.High_Io_SA6_3_E[2] = 77;  // an older entry, not typed again
    rig.report->openTable(1);
    rig.type(QStringLiteral("Text_High_Io_SA6_2_E(1)"), QStringLiteral("120"));
    rig.type(QStringLiteral("Text_High_Io_SA6_3_E(4)"), QStringLiteral("3,5"));
    rig.bench.calls.clear();
    boxes.answer(lab::MsgResult::OK);
    rig.entry()->MnuФин->trigger();
    EXPECT_FALSE(rig.entry()->frame(1)->isInputEnabled());
    EXPECT_EQ(rig.bench.calls, (std::vector<std::string>{"Command(1)-", "Command3+ Command4+"}));
    EXPECT_EQ(rig.state.TableFilled[1], 1);
    EXPECT_EQ(rig.model.TableFilled[1], 1);  // the bench update keeps its button disabled
    EXPECT_EQ(member("High_Io_SA6_2_E", 1), 120.0f);
    EXPECT_EQ(member("High_Io_SA6_3_E", 4), 3.5f);
    EXPECT_EQ(member("High_Io_SA6_3_E", 2), 0.0f);  // the empty box overwrites its member
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Результаты измерений успешно сохранены в отчёте!"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("Запись данных"));
    EXPECT_EQ(boxes.last().icon, lab::MsgIcon::Information);
    EXPECT_TRUE(rig.entry()->isVisible());  // stays shown with the locked table
    // "Вернуться": hidden, the bench shown.
    rig.entry()->MnuВерн->trigger();
    EXPECT_FALSE(rig.entry()->isVisible());
    EXPECT_EQ(rig.bench.calls.back(), "bench");
}

// Power-off: the flags cleared and the forms unloaded in the order
// FrmОтчет, FrmОтчет1, FrmОтчет2; the next opening starts empty and
// editable while the record keeps the entries.
TEST_F(Entry, PowerOffClearsTheFlagsAndUnloadsTheForms)
{
    rig.report->openTable(3);
    rig.type(QStringLiteral("Text_High_Uout_F_SA4_1_E(2)"), QStringLiteral("42"));
    boxes.answer(lab::MsgResult::OK);
    rig.entry()->MnuФин->trigger();
    rig.report->openPart(1);
    rig.report->openPart(2);
    std::vector<QString> gone;
    for (QWidget* w : {static_cast<QWidget*>(rig.entry()), static_cast<QWidget*>(rig.report->part(2)),
                       static_cast<QWidget*>(rig.report->part(1))})
        QObject::connect(static_cast<lab::LabForm*>(w), &lab::LabForm::unloaded, [&gone, n = w->objectName()] { gone.push_back(n); });
    rig.report->powerOff();
    EXPECT_EQ(gone, (std::vector<QString>{"FrmОтчет", "FrmОтчет1", "FrmОтчет2"}));
    EXPECT_EQ(rig.entry(), nullptr);
    EXPECT_EQ(rig.report->part(1), nullptr);
    EXPECT_EQ(rig.report->part(2), nullptr);
    for (int t = 1; t <= 9; ++t) {
        EXPECT_EQ(rig.state.TableFilled[t], 0);
        EXPECT_EQ(rig.model.TableFilled[static_cast<std::size_t>(t)], 0);
    }
    rig.report->openTable(3);
    EXPECT_TRUE(rig.entry()->frame(3)->isInputEnabled());
    EXPECT_EQ(rig.box(QStringLiteral("Text_High_Uout_F_SA4_1_E(2)"))->text(), QString());
    EXPECT_EQ(member("High_Uout_F_SA4_1_E", 2), 42.0f);
}

}  // namespace

namespace {

// A window manager that shows a close box anyway: closing the form leaves
// the bench as it is, and the next table button opens a fresh form over
// the entries kept in the record.
TEST_F(Entry, ClosingTheFormByTheWindowManagerLosesNoEntry)
{
    rig.report->openTable(2);
    rig.type(QStringLiteral("Text_High_UoutF_exp_E"), QStringLiteral("880"));
    rig.entry()->close();
    EXPECT_TRUE(rig.entry() == nullptr || !rig.entry()->isVisible());
    EXPECT_TRUE(rig.bench.window.isVisible());
    rig.report->openTable(2);
    ASSERT_NE(rig.entry(), nullptr);
    EXPECT_TRUE(rig.entry()->isVisible());
    EXPECT_EQ(member("High_UoutF_exp_E"), 880.0f);
}

}  // namespace
