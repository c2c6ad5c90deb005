/*
 * Adapts the base drainage stack calculator. It hides the α list, picks the stack capacity table
 * from Combo3 and Combo2, and writes rows and usage coefficients into the shared fixture table.
 * For square-root building types the design flow is maxFlow plus √equivalents times a fixed
 * factor, capped at equivalents × kFixtureSumFactor. For concentrated-use types the flow is summed
 * over the fixture table's rows.
 */
#include "edition2/form16.h"

#include <cmath>

#include "drainage/stack_flow.h"
#include "edition2/stack_tables.h"
#include "edition2/supply_table_input.h"
#include "edition2/supply_tables.h"
#include "platform/dialogs.h"
#include "platform/input_check.h"
#include "platform/numtext.h"
#include "supply/form17.h"

namespace edition2 {

form16::form16() {
    // No α list: the square-root types use fixed factors.
    Label11.setVisible(false);
    Combo6.setVisible(false);
    Command3.setCaption(QStringLiteral("清 零"));
}

// The table is unloaded only while it is visible and in drainage mode, so a table open for another
// calculator stays open.
void form16::Form_Unload(int&) {
    // A table input of this window ends with it: the table never returns sums into a later one.
    auto* table = forms::find<supply::Form17>();
    if (table && table->isVisible() &&
        table->Text7.text() == QString::fromLatin1(supply::Form17::kModeDrainage))
        table->unload();
}

std::span<const drainage::StackCapacityRow> form16::stackTable() const {
    return stackCapacityTable(Combo3.listIndex(), Combo2.listIndex());
}

// ---- table input ----

void form16::writeFixtureRows(supply::Form17& table) {
    edition2::writeFixtureRows(table, kDrainageFixtures, "edition2::kDrainageFixtures");
}

void form16::writeUsageCoefficients(supply::Form17& table, int type) {
    // A type below the first concentrated type wraps to a huge size_t, so one check rejects types
    // on both sides of the range.
    const auto column = static_cast<std::size_t>(type - kFirstConcentratedDrainageType);
    if (column >= kConcentratedTypeCount) return;
    for (int i = 0; i < table.rows(); ++i)
        if (const char* c = kDrainageFixtures[i].coefficients[column])
            table.Text6[i].setText(QString::fromUtf8(c));
}

// ---- calculation ----

std::optional<QString> form16::designFlowText(double equivalents, double maxFlow) {
    const int type = Combo1.listIndex();
    ui::ResultTexts texts;
    QString flow;
    if (type < drainage::kFirstConcentratedUseType) {
        const double factor = kSquareRootFactors[type == 0 ? 0 : 1];
        // Example: maxFlow 1.5, equivalents 4 and factor 0.12 give 1.5 + 2 × 0.12 = 1.74. The cap
        // is compared with this formatted text parsed back, not with the raw sum.
        flow = texts.full(maxFlow + std::sqrt(equivalents) * factor);
        const double cap = equivalents * drainage::kFixtureSumFactor;
        if (cap < num::parseNumber(flow).value_or(0)) flow = texts.full(cap);
    } else {
        // The sum of quantity × flow × coefficient over the rows of the fixture table.
        supply::Form17& table = forms::get<supply::Form17>();
        flow = QStringLiteral("0");
        for (int i = 0; i < table.rows(); ++i) {
            const auto quantity = num::parseNumber(table.Text5[i].text());
            const auto rowFlow = num::parseNumber(table.Text4[i].text());
            const auto coefficient = num::parseNumber(table.Text6[i].text());
            if (!quantity || !rowFlow || !coefficient) {
                dialogs::msgBox(
                    QStringLiteral("卫生器具当量表第%1行的数据不是有效的数值，请检查！").arg(i + 1),
                    vb::OKOnly, QStringLiteral("提示"));
                return std::nullopt;
            }
            // The running sum is formatted and parsed again on each row, so each step adds to the
            // rounded total.
            flow = texts.full(num::parseNumber(flow).value_or(0) + *quantity * *rowFlow * *coefficient);
        }
        // If the table sum falls below maxFlow, Text2's text is used as the flow instead.
        if (maxFlow > num::parseNumber(flow).value_or(0)) flow = Text2.text();
    }
    // The check covers every value formatted through texts, in both branches.
    if (!texts.finite()) {
        refuseEquivalents();
        return std::nullopt;
    }
    return flow;
}

}  // namespace edition2
