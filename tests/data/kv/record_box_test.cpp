/*
 * Checks that a key-value store keeps typed records across a restart, turning each record into a
 * field map and back through an adapter registered under a numeric type id. Tests write through a
 * typed or an untyped box, call reopen to replace the store over the same folder, then read again.
 * Adapters belong to one store instance, so each reopen registers them afresh, and clearing
 * withAdapters beforehand gives a store that knows none of the record types.
 */
#include "data/kv/typed_key_value_box.h"
#include "store_fixture.h"

#include <QDateTime>
#include <QFile>

using namespace tavrimo;
using testing_support::await;

namespace {

struct Pupil {
    QString name;
    qint64 points = 0;
    QDateTime since;
};

struct Badge {
    QString title;
};

// A record that holds another record among its fields.
struct Team {
    QString name;
    QVariantList members;
};

RecordAdapter<Pupil> pupilAdapter()
{
    // The order is type id, record to fields, fields to record. The tests on unknown ids and on
    // conflicts rely on the 9.
    return {9,
            [](const Pupil &p) {
                return QVariantMap{{"name", p.name}, {"points", p.points}, {"since", p.since}};
            },
            [](const QVariantMap &f) {
                // Indexing a const QVariantMap with an absent key yields an invalid QVariant,
                // which would quietly become an empty name. Only the name is guarded this way;
                // absent points read as 0 and an absent time as an invalid QDateTime.
                if (!f.contains("name"))
                    throw std::runtime_error("name missing");
                return Pupil{f["name"].toString(), f["points"].toLongLong(), f["since"].toDateTime()};
            }};
}

RecordAdapter<Badge> badgeAdapter()
{
    return {19,
            [](const Badge &b) {
                return QVariantMap{{"title", b.title}};
            },
            [](const QVariantMap &f) { return Badge{f["title"].toString()}; }};
}

RecordAdapter<Team> teamAdapter()
{
    return {117,
            [](const Team &t) {
                return QVariantMap{{"name", t.name}, {"members", t.members}};
            },
            [](const QVariantMap &f) {
                // The members stay QVariants, so a caller unpacks each one with value<T>() for the
                // type it expects.
                return Team{f["name"].toString(), f["members"].toList()};
            }};
}

class RecordBoxTest : public StoreFixture {
protected:
    void registerAdapters(KeyValueStore &s) override
    {
        // Called from reopen, which first runs in SetUp. By then the derived object is complete,
        // so the override is reached and withAdapters has its initial value.
        if (!withAdapters)
            return;
        s.registerAdapter(pupilAdapter());
        s.registerAdapter(badgeAdapter());
        s.registerAdapter(teamAdapter());
    }

    // Asks the current store each time, so the box is never one left over from before a reopen.
    TypedKeyValueBox<Pupil> openPupils() { return await(store->openTypedBox<Pupil>("user")); }

    // Takes effect at the next reopen only; the store already open keeps the adapters it has.
    bool withAdapters = true;
    // UTC keeps the expected time independent of the time zone of the machine running the test.
    const Pupil anna{QStringLiteral("Анна"), 1200, QDateTime(QDate(2023, 5, 1), QTime(8, 0), Qt::UTC)};
};

TEST_F(RecordBoxTest, RecordsSurviveAReopen)
{
    await(openPupils().put("current", anna));

    reopen();
    const std::optional<Pupil> read = openPupils().get("current");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, anna.name);
    EXPECT_EQ(read->points, anna.points);
    EXPECT_EQ(read->since, anna.since);
    EXPECT_FALSE(openPupils().get("absent"));
}

TEST_F(RecordBoxTest, UntypedBoxesHoldRecordsNestedInOtherValues)
{
    KeyValueBox &box = open("streak_cache");
    // Writing the team needs three adapters: its own, and those of the Pupil and the Badge inside
    // its member list.
    const Team team{"A", {QVariant::fromValue(anna), QVariant::fromValue(Badge{"gold"})}};
    await(box.put("team", QVariant::fromValue(team)));
    await(box.put("badge", QVariant::fromValue(Badge{"silver"})));

    reopen();
    KeyValueBox &reopened = open("streak_cache");
    EXPECT_EQ(reopened.get("badge").value<Badge>().title, "silver");
    const Team read = reopened.get("team").value<Team>();
    ASSERT_EQ(read.members.size(), 2);
    EXPECT_EQ(read.members[0].value<Pupil>().name, anna.name);
    EXPECT_EQ(read.members[1].value<Badge>().title, "gold");
}

TEST_F(RecordBoxTest, ATypedBoxNeedsItsAdapterFirst)
{
    withAdapters = false;
    reopen();
    EXPECT_THROW(openPupils(), KeyValueStoreError);
    KeyValueBox &box = open("plain");
    EXPECT_THROW(await(box.put("x", QVariant::fromValue(anna))), KeyValueStoreError);
    // The refused put must leave no entry behind in the open box either.
    EXPECT_FALSE(box.containsKey("x"));
}

TEST_F(RecordBoxTest, AValueOfAnotherTypeInATypedBoxIsAClearError)
{
    await(open("user").put("odd", QStringLiteral("text")));
    // A value of the wrong type throws, whereas an absent key gives an empty optional.
    EXPECT_THROW(openPupils().get("odd"), KeyValueStoreError);
}

TEST_F(RecordBoxTest, AnUnknownTypeIdFailsThatValueOnlyAndKeepsItsBytes)
{
    KeyValueBox &box = open("mixed");
    await(box.put("pupil", QVariant::fromValue(anna)));
    await(box.put("plain", 5));

    withAdapters = false;
    reopen();
    KeyValueBox &withoutAdapter = open("mixed");
    EXPECT_EQ(withoutAdapter.get("plain"), QVariant(5));
    EXPECT_TRUE(withoutAdapter.containsKey("pupil"));
    // The key exists, so the default 7 comes back because the value can't be decoded, not because
    // it is absent.
    EXPECT_EQ(withoutAdapter.get("pupil", 7), QVariant(7)) << "an unreadable value reads as the default";
    // The list lives in the fixture and survives reopen, so one entry means one report since the
    // test began.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].message.contains("type id 9")) << reports[0].message.toStdString();
    EXPECT_EQ(reports[0].context.value("key"), QVariant(QStringLiteral("pupil")));
    // Writing the box again must not lose the value it could not read.
    await(withoutAdapter.put("plain", 6));

    withAdapters = true;
    reopen();
    // With the adapter back, the name decodes again, which shows that the put of "plain" carried
    // the undecoded bytes along.
    EXPECT_EQ(open("mixed").get("pupil").value<Pupil>().name, anna.name);
}

TEST_F(RecordBoxTest, FieldsTheAdapterRejectsMakeTheValueUnreadable)
{
    withAdapters = false;
    // The new store starts without adapters, which leaves id 9 free for the older layout
    // registered next.
    reopen();
    // Same type id, older layout without the name field.
    store->registerAdapter(RecordAdapter<Pupil>{9,
                                                [](const Pupil &p) {
                                                    return QVariantMap{{"points", p.points}};
                                                },
                                                pupilAdapter().fromFields});
    // Only {"points": 1200} is stored for this record, as the adapter above drops the name and the
    // time.
    await(open("user").put("old", QVariant::fromValue(anna)));

    withAdapters = true;
    reopen();
    EXPECT_THROW(openPupils().get("old"), KeyValueStoreError);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].message.contains("name missing"));
}

TEST_F(RecordBoxTest, ARecordKeptAsAMapOfItsFieldsReadsThroughItsAdapterAndIsWrittenBackAsARecord)
{
    // The untyped box stores a plain map here, with no Pupil type attached to it.
    await(open("user").put("kept", QVariantMap{{"name", anna.name}, {"points", anna.points}, {"since", anna.since}}));
    await(open("user").put("broken", QVariantMap{{"points", 3}}));

    TypedKeyValueBox<Pupil> pupils = openPupils();
    const std::optional<Pupil> kept = pupils.get("kept");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->name, anna.name);
    EXPECT_EQ(kept->points, anna.points);
    EXPECT_EQ(kept->since, anna.since);
    EXPECT_THROW(pupils.get("broken"), KeyValueStoreError) << "fields the adapter rejects are no record";

    await(pupils.put("kept", *kept));
    reopen();
    // Before the put this key held a QVariantMap; writing through the typed box turned it into a
    // record.
    EXPECT_EQ(open("user").get("kept").metaType(), QMetaType::fromType<Pupil>());
    EXPECT_EQ(openPupils().get("kept")->name, anna.name);
}

TEST_F(RecordBoxTest, ConflictingRegistrationsAreProgrammingErrors)
{
    // Repeating the same type under the same id is allowed.
    EXPECT_NO_THROW(store->registerAdapter(pupilAdapter()));
    // Id 9 already belongs to Pupil, and Badge is already registered under 19.
    EXPECT_THROW(store->registerAdapter(RecordAdapter<Badge>{9, badgeAdapter().toFields, badgeAdapter().fromFields}),
                 std::logic_error);
    // Id 10 is free, so the clash here is that Pupil already has id 9.
    EXPECT_THROW(store->registerAdapter(RecordAdapter<Pupil>{10, pupilAdapter().toFields, pupilAdapter().fromFields}),
                 std::logic_error);
}

} // namespace
