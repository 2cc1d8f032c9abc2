/*
 * Feeds a list model one vector of cells after another and checks that its signals describe just
 * the difference. One helper builds numbered cells, another records the signals of a single update
 * as short strings, and a parameterised test compares that record with a table and then reads the
 * rows back, so both the notices and the final content are covered. A separate test pins the role
 * through which views read a cell.
 */
#include "multicases/screens/lists/case_cells_model.h"
#include "multicases/screens/lists/case_lists_fixture.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace {

using namespace tavrimo;
using multi_cases_testing::kTherapy;

// Cases numbered 1 to `count`; `starred` is a favourite.
std::vector<SingleMultiCaseState> casesNumbered(int count, int starred = 0)
{
    std::vector<SingleMultiCaseState> cells;
    for (int number = 1; number <= count; ++number) {
        const MultiCaseInfo info = multi_cases_testing::listedCase(kTherapy, number, QStringLiteral("Пневмония"));
        // Numbers start at 1, so the default `starred` of 0 matches no case and leaves the list
        // without a favourite.
        cells.push_back(toSingleMultiCaseState(info, nullptr, true, number == starred));
    }
    return cells;
}

// What the model told its views, in order: "2-3" for rows 2 to 3 changed, "+4-5" and "-4-5" for rows put in and
// taken out, "count" for a new count.
QStringList changesOf(CaseCellsModel &model, const std::vector<SingleMultiCaseState> &cells)
{
    QStringList changes;
    // Owns the connections: it dies on return and ends them, so no lambda keeps a reference to the
    // local `changes`.
    QObject context;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, &context,
                     [&](const QModelIndex &first, const QModelIndex &last) {
                         changes << QStringLiteral("%1-%2").arg(first.row()).arg(last.row());
                     });
    QObject::connect(
        &model, &QAbstractItemModel::rowsInserted, &context,
        [&](const QModelIndex &, int first, int last) { changes << QStringLiteral("+%1-%2").arg(first).arg(last); });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &context, [&](const QModelIndex &, int first, int last) {
        changes << QStringLiteral("-%1-%2").arg(first).arg(last);
    });
    QObject::connect(&model, &CaseCellsModel::countChanged, &context, [&] { changes << "count"; });
    model.update(cells);
    return changes;
}

// Both bounds are zero-based rows and inclusive: 4 to 8 clears the cases numbered 5 to 9.
std::vector<SingleMultiCaseState> withoutDiagnoses(std::vector<SingleMultiCaseState> cells, int from, int to)
{
    for (int i = from; i <= to; ++i)
        cells[size_t(i)].diagnosis.reset();
    return cells;
}

struct ListChange {
    const char *name;
    std::vector<SingleMultiCaseState> next;
    QStringList expected;
};

class CaseCellsModelTest : public ::testing::TestWithParam<ListChange> {};

// From ten cases with the third starred.
TEST_P(CaseCellsModelTest, TellsTheViewsOnlyOfTheCellsThatDiffer)
{
    CaseCellsModel model;
    // The first fill comes before changesOf connects, so its own signals stay out of the record.
    model.update(casesNumbered(10, 3));
    EXPECT_EQ(changesOf(model, GetParam().next), GetParam().expected);
    ASSERT_EQ(model.rowCount(), int(GetParam().next.size()));
    for (int row = 0; row < model.rowCount(); ++row)
        EXPECT_EQ(model.data(model.index(row), Qt::UserRole).toMap(), caseCellForView(GetParam().next[size_t(row)]))
            << row;
}

// Rows are one less than case numbers: moving the star from case 3 to case 7 changes rows 2 and 6.
// Going down to casesNumbered(4) also drops the star, hence "2-2" first, then rows 4 to 9 leave,
// then the count changes.
const ListChange kChanges[] = {
    {"the_same_list", casesNumbered(10, 3), {}},
    {"a_star_moved", casesNumbered(10, 7), {"2-2", "6-6"}},
    {"a_run_of_cells_changed", withoutDiagnoses(casesNumbered(10, 3), 4, 8), {"4-8"}},
    {"cells_added", casesNumbered(12, 3), {"+10-11", "count"}},
    {"cells_taken_out_and_one_changed", casesNumbered(4), {"2-2", "-4-9", "count"}},
    {"emptied", {}, {"-0-9", "count"}},
};

INSTANTIATE_TEST_SUITE_P(Changes, CaseCellsModelTest, ::testing::ValuesIn(kChanges), testing_support::byName);

TEST(CaseCellsModel, ViewsReadAWholeCellAsTheOnlyRole)
{
    CaseCellsModel model;
    model.update(casesNumbered(2, 2));
    EXPECT_EQ(model.roleNames(), (QHash<int, QByteArray>{{Qt::UserRole, "item"}}));
    EXPECT_TRUE(model.data(model.index(1), Qt::UserRole).toMap().value("isFavorite").toBool());
    EXPECT_FALSE(model.data(model.index(1), Qt::UserRole + 1).isValid());
}

} // namespace
