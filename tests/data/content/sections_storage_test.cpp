/*
 * Runs SectionsStorage against the fake content server and checks the way from an encrypted
 * catalogue file to a list of sections. A test either reads the catalogue the fixture serves by
 * default or puts its own at the same path, then awaits getSections(). The failure tests disturb
 * one stage at a time (connection, response, decryption, message format) and expect the exception
 * of that stage.
 */
#include "data/content/content_errors.h"
#include "data/content/sections_storage.h"
#include "data/web/web_service_errors.h"
#include "fake_server/content_server_test.h"
#include "fake_server/course_fixtures.h"
#include "support/await.h"

using namespace tavrimo;
using namespace testing_support;

namespace {

const QByteArray kCataloguePath = "/tavrimo/velmora-ios-v1/main_map.bin";

class SectionsStorageTest : public ContentServerTest {
protected:
    QList<Section> getSections() { return testing_support::await(storage.getSections()); }

    // Builds the file in the order the storage undoes: the message is serialized first and
    // encrypted second. A later call replaces the catalogue at the same path.
    void serveCatalogue(const QList<FixtureSection> &sections)
    {
        content->putEncrypted(kCataloguePath,
                              QByteArray::fromStdString(catalogueMessage(sections).SerializeAsString()));
    }

    // Uses the web service of the base fixture, which is constructed before this member and
    // outlives it.
    SectionsStorage storage{webService};
};

TEST_F(SectionsStorageTest, MapsTheCatalogueInFileOrder)
{
    const QList<Section> sections = getSections();
    const QList<FixtureSection> expected = standardCatalogue();
    // Stops the test on a size mismatch, because the loop indexes both lists with the same number;
    // the course lists are guarded in the same way.
    ASSERT_EQ(sections.size(), expected.size());
    for (qsizetype s = 0; s < sections.size(); ++s) {
        EXPECT_EQ(sections[s].name(), expected[s].name);
        EXPECT_EQ(sections[s].description(), expected[s].description);
        ASSERT_EQ(sections[s].courses().size(), expected[s].courses.size());
        for (qsizetype c = 0; c < sections[s].courses().size(); ++c) {
            const Course &course = sections[s].courses()[c];
            const FixtureCourse &fixture = expected[s].courses[c];
            EXPECT_EQ(course.id(), CourseId{fixture.id});
            EXPECT_EQ(course.name(), fixture.name);
            EXPECT_EQ(course.sectionName(), expected[s].name);
            EXPECT_EQ(course.fileName(), fixture.fileName);
            EXPECT_EQ(course.version(), fixture.version);
            EXPECT_EQ(course.generatedDate(), fixture.generatedDate);
        }
    }
}

TEST_F(SectionsStorageTest, SameCourseInTwoSectionsKeepsEachSectionName)
{
    const FixtureCourse course{QStringLiteral("cardiology"), QStringLiteral("Кардиология"), QStringLiteral("c.bin")};
    serveCatalogue({{QStringLiteral("Врачи"), {}, {course}}, {QStringLiteral("Ординатура"), {}, {course}}});
    const QList<Section> sections = getSections();
    ASSERT_EQ(sections.size(), 2);
    // Both entries carry one id, so the section name has to come from the section a course was
    // listed in and cannot be looked up by course id.
    EXPECT_EQ(sections[0].courses()[0].id(), sections[1].courses()[0].id());
    EXPECT_EQ(sections[0].courses()[0].sectionName(), QStringLiteral("Врачи"));
    EXPECT_EQ(sections[1].courses()[0].sectionName(), QStringLiteral("Ординатура"));
}

TEST_F(SectionsStorageTest, EmptyCatalogueAndEmptySectionsAndZeroVersions)
{
    serveCatalogue({});
    EXPECT_TRUE(getSections().isEmpty());

    // The two zeros are the version and the generated date; a course that has neither must still
    // be listed, with both read as 0.
    const FixtureCourse unversioned{QStringLiteral("new"), QStringLiteral("Новый курс"), QStringLiteral("new.bin"), 0,
                                    0};
    serveCatalogue(
        {{QStringLiteral("Пустой раздел"), QString(), {}}, {QStringLiteral("Новинки"), QString(), {unversioned}}});
    const QList<Section> sections = getSections();
    ASSERT_EQ(sections.size(), 2);
    EXPECT_TRUE(sections[0].courses().isEmpty());
    EXPECT_TRUE(sections[0].description().isEmpty());
    EXPECT_EQ(sections[1].courses()[0].version(), 0);
    EXPECT_EQ(sections[1].courses()[0].generatedDate(), 0);
}

TEST_F(SectionsStorageTest, DownloadsAgainOnEveryCall)
{
    getSections();
    getSections();
    // Two calls make two requests, so the storage answers none of them from an earlier download.
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(SectionsStorageTest, FailuresReachTheCaller)
{
    server.setFault(kCataloguePath, ServerFault{ServerFault::Kind::NotFound});
    EXPECT_THROW(getSections(), ResourceNotFoundException);

    server.setFault(kCataloguePath, ServerFault{ServerFault::Kind::ServerErrorPage});
    EXPECT_THROW(getSections(), ContentServerException);

    server.setFault(kCataloguePath, ServerFault{ServerFault::Kind::Garbage});
    // Garbage arrives as a normal response, so the failure comes from decrypting it and not from
    // the web service.
    EXPECT_THROW(getSections(), ContentDecryptionException);

    // The faults must go first, or the server would keep sending garbage instead of the file
    // stored next.
    server.clearFaults();
    // These bytes are encrypted correctly, so decryption succeeds and only reading them as a
    // catalogue fails.
    content->putEncrypted(kCataloguePath, "\xff\xff\xff\xff");
    EXPECT_THROW(getSections(), ContentFormatException);
}

TEST_F(SectionsStorageTest, WithoutConnectionNothingIsRequested)
{
    // A separate chain of network, service and storage, because the fixture's own storage is tied
    // to its online service. The server's empty request list shows that the check happens before
    // anything is sent.
    const Network offline(settings, timers, offlineLookup());
    const WebService service(settings, offline, trustedRoots);
    const SectionsStorage offlineStorage(service);
    EXPECT_THROW(testing_support::await(offlineStorage.getSections()), NoInternetConnectionException);
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
