/*
 * Fits the shared fixture table to kFixtureTableRows rows. It hides the sum, result and multiplier
 * controls and places the two remaining buttons at the bottom right. On load it locks the first
 * two columns of every row.
 */
#include "edition2/form17.h"

#include "edition2/supply_tables.h"

namespace edition2 {

Form17::Form17() : supply::Form17(kFixtureTableRows) {
    setClientSizeTw(6075, 8115);
    // Only the two buttons of the table's own: no sums, results or identical-segment multiplier.
    for (QWidget* absent :
         std::initializer_list<QWidget*>{&Line1, &Label7, &Text8, &Label8, &Text9, &Label9, &Text10,
                                         &Command4, &Command8, &Command5, &Command3, &Command6, &Command9})
        absent->setVisible(false);
    ui::place(&Command2, 3960, 7245, 1000, 825);
    ui::place(&Command1, 5040, 7245, 1000, 825);
    for (QWidget* button : std::initializer_list<QWidget*>{&Command1, &Command2})
        button->setFocusPolicy(Qt::StrongFocus);
    // Tab leaves the last coefficient box for Command2, then Command1.
    QWidget::setTabOrder(&Text6[rows() - 1], &Command2);
    QWidget::setTabOrder(&Command2, &Command1);
}

void Form17::Form_Load() {
    for (int i = 0; i < rows(); ++i) {
        // Only columns 1 and 2 are locked, so the other columns of each row stay editable.
        Text1[i].setLocked(true);
        Text2[i].setLocked(true);
    }
}

}  // namespace edition2
