/*
 * Checks that the list models tell their views about no more rows than really changed, so that
 * untouched delegates can stay. ItemsModel receives whole lists through update() and turns the
 * difference into signals; RowSliceModel shows a window of some length, from some first row, over
 * such a source. The tests set a model up, attach a ChangeLog, make one change and compare the
 * logged signals as short strings. The slice tests then also compare the rows with those of the
 * source, because correct signals with wrong data would still mislead a view.
 */
#include "components/models/items_model.h"
#include "components/models/row_slice_model.h"

#include "support/case_name.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace tavrimo::testing {
namespace {

// Two lists differ just in the row given as `changed`; the default of -1 matches no row, so every
// item then has 0 mistakes.
QVariantList itemsNumbered(int count, int changed = -1)
{
    QVariantList items;
    for (int i = 0; i < count; ++i)
        items.append(QVariantMap{{"n", i}, {"mistakes", i == changed ? 1 : 0}});
    return items;
}

// Which rows a model said changed, in order: "2-3" for rows 2 to 3; "reset" for a remade model;
// "+4-5" and "-4-5" for rows put in and taken out.
class ChangeLog {
public:
    // Records from its construction on, so it has to be created after the model's set-up or the
    // first fill would be logged too.
    explicit ChangeLog(QAbstractItemModel &model)
    {
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &m_context,
                         [this](const QModelIndex &first, const QModelIndex &last) {
                             entries << QStringLiteral("%1-%2").arg(first.row()).arg(last.row());
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &m_context, [this] { entries << "reset"; });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &m_context,
                         [this](const QModelIndex &, int first, int last) {
                             entries << QStringLiteral("+%1-%2").arg(first).arg(last);
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &m_context,
                         [this](const QModelIndex &, int first, int last) {
                             entries << QStringLiteral("-%1-%2").arg(first).arg(last);
                         });
    }
    QStringList entries;

private:
    // Receiver of the connections above, whose lambdas hold `this`. It is destroyed with the log
    // and so ends them, even if the model lives on.
    QObject m_context;
};

QVariant itemAt(const QAbstractItemModel &model, int row)
{
    return model.data(model.index(row, 0), Qt::UserRole);
}

TEST(ItemsModelTest, AChangedItemChangesItsRowOnlyAndDelegatesReadItWholeAsTheOnlyRole)
{
    ItemsModel model;
    model.update(itemsNumbered(200));
    ASSERT_EQ(model.roleNames().size(), 1);
    ChangeLog log(model);

    model.update(itemsNumbered(200, 57));
    EXPECT_EQ(log.entries, QStringList{"57-57"});
    EXPECT_EQ(itemAt(model, 57).toMap().value("mistakes").toInt(), 1);
    EXPECT_EQ(model.at(57).value("mistakes").toInt(), 1);

    model.update(itemsNumbered(200, 57));
    EXPECT_EQ(log.entries, QStringList{"57-57"}) << "an equal list changes nothing";
    model.update(itemsNumbered(150, 57));
    // Row 57 is equal in both lists, so shortening 200 items to 150 reports the removed tail and
    // no data change.
    EXPECT_EQ(log.entries.last(), "-150-199");
    EXPECT_EQ(model.items(), itemsNumbered(150, 57));
}

struct SliceCase {
    const char *name;
    int first;
    int length;
    // What happens to a 10-row source.
    std::function<void(ItemsModel &)> change;
    // Rows are numbered within the slice: source row 5 in a slice that starts at 4 is row 1.
    QStringList expected;
};

class RowSliceModelTest : public ::testing::TestWithParam<SliceCase> {};

TEST_P(RowSliceModelTest, TellsOnlyWhatChangedWithinTheSlice)
{
    const SliceCase &c = GetParam();
    ItemsModel source;
    source.update(itemsNumbered(10));
    RowSliceModel slice;
    slice.setSource(&source);
    slice.setFirst(c.first);
    slice.setLength(c.length);
    ChangeLog log(slice);

    c.change(source);

    EXPECT_EQ(log.entries, c.expected);
    // The slice has what the source can still give: 9 rows with first 8 and length 3 leave 1, and
    // 3 rows with first 4 give -1, cut to 0.
    ASSERT_EQ(slice.rowCount(), std::clamp(source.count() - c.first, 0, c.length));
    for (int row = 0; row < slice.rowCount(); ++row)
        EXPECT_EQ(itemAt(slice, row), itemAt(source, c.first + row)) << "row " << row;
}

// A slice from 8 with length 3 shows two of ten rows. When the source grows to 12 it gets its
// third row, and this is reported as a reset, not as an insertion.
const SliceCase kSliceCases[] = {
    {"ARowInsideChangesItsRow", 4, 2, [](ItemsModel &s) { s.update(itemsNumbered(10, 5)); }, {"1-1"}},
    {"ARowOutsideChangesNothing", 4, 2, [](ItemsModel &s) { s.update(itemsNumbered(10, 8)); }, {}},
    {"RowsAddedAfterAFullSliceLeaveIt", 4, 2, [](ItemsModel &s) { s.update(itemsNumbered(12)); }, {}},
    {"RowsAddedAfterAShortSliceFillIt", 8, 3, [](ItemsModel &s) { s.update(itemsNumbered(12)); }, {"reset"}},
    {"RowsTakenFromTheSliceShortenIt", 8, 3, [](ItemsModel &s) { s.update(itemsNumbered(9)); }, {"reset"}},
    {"RowsTakenBeforeTheSliceMoveIt", 4, 2, [](ItemsModel &s) { s.update(itemsNumbered(3)); }, {"reset"}},
};
INSTANTIATE_TEST_SUITE_P(Changes, RowSliceModelTest, ::testing::ValuesIn(kSliceCases), testing_support::byName);

struct MoveCase {
    const char *name;
    int first;
    int length;
    QStringList expected;
    // Where the slice was before.
    int fromFirst = 2;
    int fromLength = 4;
};

class RowSliceMoveTest : public ::testing::TestWithParam<MoveCase> {};

// A window over a long grid moved by a row: the rows it still shows stay, the rest come and go.
TEST_P(RowSliceMoveTest, KeepsTheRowsItStillShows)
{
    const MoveCase &c = GetParam();
    ItemsModel source;
    source.update(itemsNumbered(10));
    RowSliceModel slice;
    slice.setSource(&source);
    slice.setFirst(c.fromFirst);
    slice.setLength(c.fromLength);
    ChangeLog log(slice);

    // Each setter reports its own step, so the order of these two calls shapes the expected log.
    slice.setFirst(c.first);
    slice.setLength(c.length);

    EXPECT_EQ(log.entries, c.expected);
    ASSERT_EQ(slice.rowCount(), std::clamp(10 - c.first, 0, c.length));
    for (int row = 0; row < slice.rowCount(); ++row)
        EXPECT_EQ(itemAt(slice, row), itemAt(source, c.first + row)) << "row " << row;
}

// "ToTheSourceEnd" starts with source rows 2 to 5. Moving first to 5 drops slice rows 0-2 and adds
// 6 to 8 as rows 1-3; the length of 10 then adds source row 9 as row 4. "Back" inserts before it
// removes. Without a shared row, as in the move from 2 to 7, the slice resets.
const MoveCase kMoveCases[] = {
    {"Forward", 4, 4, {"-0-1", "+2-3"}},
    {"Back", 1, 4, {"+0-0", "-4-4"}},
    {"Longer", 2, 6, {"+4-5"}},
    {"ToTheSourceEnd", 5, 10, {"-0-2", "+1-3", "+4-4"}},
    {"Empty", 2, 0, {"reset"}},
    {"ToRowsItNeverShowed", 7, 3, {"reset"}},
    // Its length reaches past the source's end: only the rows there are, none past the end.
    {"OntoTheSourceEnd", 6, 8, {"-0-3"}, 2, 8},
};
INSTANTIATE_TEST_SUITE_P(Moves, RowSliceMoveTest, ::testing::ValuesIn(kMoveCases), testing_support::byName);

TEST(RowSliceModelTest, FollowsItsPlaceAndLetsGoOfItsSource)
{
    ItemsModel source;
    source.update(itemsNumbered(10));
    RowSliceModel slice;
    slice.setSource(&source);
    slice.setLength(3);
    slice.setFirst(6);
    EXPECT_EQ(itemAt(slice, 0).toMap().value("n").toInt(), 6);
    slice.setFirst(9);
    // Three rows are asked for, but from row 9 the source has one left.
    EXPECT_EQ(slice.rowCount(), 1);
    slice.setSource(nullptr);
    EXPECT_EQ(slice.rowCount(), 0);
    EXPECT_TRUE(slice.roleNames().isEmpty());
}

} // namespace
} // namespace tavrimo::testing
