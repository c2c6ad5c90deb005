#pragma once
// The residential supply calculator's result check, which both programs' windows pass: a U0 outside the
// range of the αc formula, or the design flow it would give at zero or below, is refused with the
// window's message before anything is shown, and nothing is handed on to the indoor supply calculator.

#include <QStringList>

#include "fixture.h"
#include "supply/form18.h"
#include "supply/form3.h"

namespace supply_testing {

inline void expectResidentialResultCheck(supply::Form3& w) {
    using namespace testing_support;
    const QString inputsOutOfRange = "出流概率超出计算范围，请检查输入数据";
    struct Case {
        const char* what;
        QStringList inputs;  // quota, hours, Kh, persons, household equivalent, households
        bool records;        // calculated over one stored record instead of the inputs
        QString prompt;      // empty: accepted
        ui::TextBox* focused;
        QStringList results{};  // U0, αc, Q, Ng as shown when accepted
    };
    const Case cases[] = {
        {"normal",
         {"250", "24", "2.5", "3.5", "2.5", "20"},
         false,
         {},
         nullptr,
         {"5.06365740740741", "0.037727667579777", "1.77344226836798", "50"}},
        {"U0 at the range's edge 0.5",
         {"86.4", "24", "1", "1", "1", "10"},
         false,
         {},
         nullptr,
         {"0.5", "0", "0.632455532033676", "10"}},
        {"U0 just below 0.5", {"86.39", "24", "1", "1", "1", "10"}, false, inputsOutOfRange, &w.Text5},
        {"U0 0.01, a design flow of -562 L/s",
         {"172.8", "24", "1", "1", "100", "100000"},
         false,
         inputsOutOfRange,
         &w.Text5},
        {"U0 too high for αc",
         {"99999999", "24", "2.5", "3.5", "2.5", "20"},
         false,
         inputsOutOfRange,
         &w.Text1},
        {"stored record with U0 just below 0.5",
         {"86.39", "24", "1", "1", "1", "10"},
         true,
         "出流概率超出计算范围，请检查管段数据",
         nullptr},
    };
    supply::form18& pipe = forms::get<supply::form18>();
    ui::TextBox* const inputs[] = {&w.Text1, &w.Text2, &w.Text3, &w.Text4, &w.Text5, &w.Text10};
    ui::TextBox* const results[] = {&w.Text6, &w.Text7, &w.Text8, &w.Text12};
    ui::TextBox* const handedOn[] = {&pipe.Text1, &pipe.Text2, &pipe.Text3, &pipe.Text12, &pipe.Text5};
    const auto texts = [](auto& boxes) {
        QStringList t;
        for (ui::TextBox* box : boxes) t << box->text();
        return t;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::size_t i = 0; i < std::size(inputs); ++i) retype(*inputs[i], c.inputs[static_cast<int>(i)]);
        for (ui::TextBox* box : results) box->setText("before");
        for (ui::TextBox* box : handedOn) box->setText("before");
        if (c.records) {
            click(w.Check1);
            click(w.Command6);
            ASSERT_EQ(w.records().size(), 1u);
        }
        dialogsScript().messages.clear();
        click(w.Command1);
        if (c.prompt.isEmpty()) {
            EXPECT_TRUE(dialogsScript().messages.empty());
            EXPECT_EQ(texts(results), c.results);
            EXPECT_EQ(pipe.Text1.text(), c.results[3]) << "handed on";
            EXPECT_NE(pipe.Text5.text(), "before") << "the pipe sized";
        } else {
            ASSERT_EQ(dialogsScript().messages.size(), 1u);
            EXPECT_EQ(dialogsScript().messages[0].prompt, c.prompt);
            EXPECT_EQ(dialogsScript().messages[0].title, "提示");
            if (c.focused) {
                EXPECT_EQ(w.focusWidget(), c.focused);
            }
            EXPECT_EQ(texts(results), QStringList({"before", "before", "before", "before"}));
            EXPECT_EQ(texts(handedOn), QStringList({"before", "before", "before", "before", "before"}));
        }
        if (c.records) {
            dialogsScript().answers = {vb::OK};
            click(w.Check1);
            ASSERT_TRUE(w.records().empty());
        }
    }
}

}  // namespace supply_testing
