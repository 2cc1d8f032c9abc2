/*
 * Checks the rules by which domain values are compared, named and stored. Ids compare and hash by
 * their contents, so one rebuilt elsewhere finds the same cache entry, while questions and answers
 * equal only copies of themselves. Copies made with other answers or courses must leave the
 * original as it was. Enumeration positions and text forms are pinned.
 */
#include "domain/app_appearance.h"
#include "domain/entities/course_check_update.h"
#include "domain/entities/course_downloading_phase.h"
#include "domain/entities/device_info.h"
#include "domain/entities/device_push_token_info.h"
#include "domain/entities/home_pages.h"
#include "domain/entities/questions_pack.h"
#include "domain/entities/section.h"

#include <QHash>
#include <QSet>
#include <gtest/gtest.h>
#include <optional>

namespace tavrimo {
namespace {

TEST(IdentitiesTest, CourseIdComparesAndHashesByTextAndPrintsItself)
{
    const CourseId a{QStringLiteral("cardio")};
    // Joined from two pieces at run time, so equality cannot rest on both ids sharing one string.
    const CourseId b{QString("car") + "dio"};
    EXPECT_EQ(a, b);
    // Equal ids have to hash alike, or a lookup with a rebuilt id would miss its entry.
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_NE(a, CourseId{"neuro"});
    EXPECT_EQ(a.toString(), "CourseId(cardio)");
}

TEST(IdentitiesTest, RebuiltQuestionIdFindsTheCachedQuestion)
{
    QHash<QuestionId, QString> cache;
    cache.insert(QuestionId{7, CourseId{"cardio"}}, "q7");
    EXPECT_EQ(cache.value(QuestionId{7, CourseId{QString("cardio")}}), "q7");
    // Question numbers repeat between courses, so the same 7 under another course must not hit the
    // cached entry.
    EXPECT_FALSE(cache.contains(QuestionId{7, CourseId{"neuro"}}));
    EXPECT_FALSE(cache.contains(QuestionId{8, CourseId{"cardio"}}));
}

TEST(IdentitiesTest, QuestionsPackIdKeepsSectionAndBlockApart)
{
    // A block and a section can have the same number in one course; the last field alone tells
    // them apart. Without it in the comparison, the progress of one would overwrite the other's.
    const CourseId course{"cardio"};
    const QuestionsPackId block{3, course, false};
    const QuestionsPackId section{3, course, true};
    EXPECT_NE(block, section);
    EXPECT_EQ(block, (QuestionsPackId{3, CourseId{"cardio"}, false}));
    QHash<QuestionsPackId, int> progress{{block, 1}, {section, 2}};
    EXPECT_EQ(progress.size(), 2);
    EXPECT_EQ(progress.value(block), 1);
    EXPECT_EQ(progress.value(section), 2);
}

TEST(PacksTest, BlockNameIsDerivedFromItsRange)
{
    struct Case {
        int start, end;
        const char *name;
    };
    // The name is made from start and end, so 201 and 237 give "201 - 237", with a short last
    // block shown by its real end.
    for (const Case &c : {Case{1, 100, "Блок: 1 - 100"}, Case{201, 237, "Блок: 201 - 237"}}) {
        const RangeQuestionsPack block(1, CourseId{"c"}, c.start, c.end, {});
        EXPECT_EQ(block.name(), QString::fromUtf8(c.name));
        EXPECT_FALSE(block.id().isSection);
    }
}

TEST(PacksTest, SectionKeepsNameAndEmptySubname)
{
    const SectionedQuestionsPack section(4, CourseId{"c"}, "Кардиология", "", {});
    EXPECT_EQ(section.name(), "Кардиология");
    EXPECT_TRUE(section.subname().isEmpty());
    // The empty subname must stay an empty text and not turn into a null one, which QString tells
    // apart.
    EXPECT_FALSE(section.subname().isNull());
    EXPECT_TRUE(section.id().isSection);
}

TEST(ContentTest, QuestionsAndAnswersAreEqualOnlyToThemselves)
{
    const Answer answer(1, "Да", true);
    const Question question(QuestionId{1, CourseId{"c"}}, 12, "Вопрос?", {answer, Answer(2, "Нет", false)},
                            std::nullopt);
    // A copy keeps the identity of its source, which is what equality looks at.
    const Question copy = question;
    // Id, number and text match the first question, yet it was constructed separately and so
    // counts as another.
    const Question twin(QuestionId{1, CourseId{"c"}}, 12, "Вопрос?", {answer}, std::nullopt);
    EXPECT_EQ(question, copy);
    EXPECT_NE(question, twin);
    EXPECT_NE(Answer(1, "Да", true), answer);

    // Swapping the answers yields a question with an identity of its own, though it keeps the id
    // and number. Code that has to recognise it must compare ids.
    const Question shuffled = question.withAnswers({question.answers().at(1), question.answers().at(0)});
    EXPECT_NE(shuffled, question);
    EXPECT_EQ(shuffled.id(), question.id());
    EXPECT_EQ(shuffled.number(), 12);
    EXPECT_EQ(shuffled.answers().at(0).text(), "Нет");
    EXPECT_EQ(question.answers().at(0).text(), "Да") << "the original keeps its answers";
    EXPECT_EQ(answer.toString(), "Answer{text: Да, isCorrect: true}");
}

TEST(ContentTest, GroupedAnswersKeepTheirOrderIdentityAndOutliveTheirList)
{
    // Declared outside the block so that it survives the fields and the list it was taken from.
    std::optional<Answer> kept;
    {
        const Answer::Fields fields[] = {{7, "Да", true}, {8, "Нет", false}, {9, "Не знаю", false}};
        // The function is asked for the fields by index, 0 to 2, and the answers keep that order.
        const QList<Answer> answers = Answer::group(3, [&](qsizetype i) { return fields[i]; });
        ASSERT_EQ(answers.size(), 3);
        EXPECT_EQ(answers.at(0).id(), 7);
        EXPECT_EQ(answers.at(2).text(), "Не знаю");
        EXPECT_TRUE(answers.at(0).isCorrect());
        EXPECT_NE(answers.at(0), answers.at(1)) << "answers of one group are still different answers";
        // Equal fields do not make a separately built answer equal to one from the group.
        EXPECT_NE(answers.at(1), Answer(8, "Нет", false));
        kept = answers.at(1);
    }
    EXPECT_EQ(kept->text(), "Нет") << "one answer keeps the whole group alive";
    EXPECT_EQ(kept->id(), 8);
}

TEST(ContentTest, SectionCopyWithOtherCourses)
{
    const Course first(CourseId{"a"}, "Первый", "Раздел", "a.bin", 3, 1700000000);
    const Course second(CourseId{"b"}, "Второй", "Раздел", "b.bin", 1, 1700000001);
    const Section section("Раздел", "Описание", {first, second});
    // Name and description carry over, and only the course list is replaced.
    const Section filtered = section.withCourses({second});
    EXPECT_EQ(filtered.name(), "Раздел");
    EXPECT_EQ(filtered.description(), "Описание");
    EXPECT_EQ(filtered.courses(), QList<Course>{second});
    // The source section still has both courses, so filtering does not reach back into it.
    EXPECT_EQ(section.courses().size(), 2);
}

TEST(EnumerationsTest, TextFormsAndStoredPositions)
{
    EXPECT_EQ(toString(AppAppearance::dark), "AppAppearance.dark");
    EXPECT_EQ(toString(AppAppearance::system), "AppAppearance.system");
    EXPECT_EQ(toString(CourseDownloadingPhase::updating), "CourseDownloadingPhase.updating");
    EXPECT_EQ(toString(CourseCheckUpdateError::resourceNotFound), "CourseCheckUpdateError.resourceNotFound");
    EXPECT_EQ(toString(DevicePlatformType::unknown), "DevicePlatformType.unknown");
    EXPECT_EQ(toString(DevicePushTokenProvider::notAllowed), "DevicePushTokenProvider.notAllowed");
    EXPECT_EQ(toString(HomePages::tasks), "HomePages.tasks");

    // Positions are stored or sent: the order must never change.
    EXPECT_EQ(int(AppAppearance::light), 1);
    // Together with light at 1 and dark at 0 below, this fixes all three positions.
    EXPECT_EQ(int(AppAppearance::system), 2);
    EXPECT_EQ(int(DevicePushTokenProvider::appStore), 2);
    EXPECT_EQ(int(DevicePushTokenProvider::unknown), 4);
    EXPECT_EQ(int(CourseDownloadingPhase::practiceDownloading), 2);
    EXPECT_EQ(int(HomePages::profile), 4);
    // Turns a position back into a value by way of the name table. Three names allow 0 to 2, so 3
    // gives no value instead of an invalid enumerator.
    EXPECT_EQ(enumAt<AppAppearance>(kAppAppearanceNames, 0), AppAppearance::dark);
    EXPECT_EQ(enumAt<AppAppearance>(kAppAppearanceNames, 3), std::nullopt);
}

} // namespace
} // namespace tavrimo
