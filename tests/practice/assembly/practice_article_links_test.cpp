/*
 * Checks which article links are shown inside the app, which are offered for opening outside, and
 * which are dropped. PracticeArticleLinks runs over the real practice router, so its question is a
 * route on the navigator that a test answers with router.back. A recording opener collects the
 * addresses that would have left the app.
 */
#include "app/routing/navigation_fixture.h"
#include "data/device/external_link_opener.h"
#include "practice/assembly/practice_router_impl.h"
#include "practice/screens/articles/practice_article_links.h"
#include "support/await.h"
#include "support/quiz_dialogs.h"

namespace practice_article_links_test {

using namespace navigation_testing;
using testing_support::await;

const QString kConfirm = QStringLiteral("/practice/external_link_confirm_dialog");

class RecordingOpener final : public tavrimo::ExternalLinkOpener {
public:
    QList<QUrl> opened;
    QCoro::Task<bool> open(QUrl url) override
    {
        opened.append(url);
        co_return true;
    }
};

class PracticeArticleLinksTest : public NavigationFixture {
protected:
    PracticeArticleLinksTest()
    {
        // An empty page is enough for the question, since the tests look only at its route name
        // and give the answer themselves.
        pages.registerPage(kConfirm, [](const QVariant &, tavrimo::Route &) { return tavrimo::Page{}; });
        router.openInitialRoute();
        router.replaceRoot(QStringLiteral("/home"));
    }

    // Declared before links, which is built from the router and the opener, so both exist first
    // and are destroyed after it.
    tavrimo::PracticeRouterImpl practice{router, testing_support::quizDialogsOver(router)};
    RecordingOpener opener;
    tavrimo::PracticeArticleLinks links{QStringLiteral("articles.tavrimo.ru"), practice, opener};
};

TEST_F(PracticeArticleLinksTest, OnlyTheArticlesSiteOverHttpsIsShownInside)
{
    // Scheme, host and port must all match. Port 443 is the default of https, so naming it changes
    // nothing, while 8443 is another site. A host that merely begins with the right name fails,
    // and so does an address with a user name in it.
    const std::pair<const char *, bool> cases[] = {
        {"https://articles.tavrimo.ru/articles/42?webview=1", true},
        {"https://articles.tavrimo.ru:443/articles/43", true},
        {"http://articles.tavrimo.ru/articles/42", false},
        {"https://articles.tavrimo.ru:8443/articles/42", false},
        {"https://evil.ru/articles/42", false},
        {"https://articles.tavrimo.ru.evil.ru/articles/42", false},
        {"https://user:pw@articles.tavrimo.ru/articles/42", false},
        {"file:///etc/passwd", false},
        {"qrc:/Tavrimo/Main.qml", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const auto &[address, inside] : cases)
        EXPECT_EQ(links.showsInside(QUrl(QString::fromLatin1(address))), inside) << address;

    // A port in the setting is part of the site.
    tavrimo::PracticeArticleLinks local(QStringLiteral("127.0.0.1:47843"), practice, opener);
    EXPECT_TRUE(local.showsInside(QUrl(QStringLiteral("https://127.0.0.1:47843/articles/1"))));
    EXPECT_FALSE(local.showsInside(QUrl(QStringLiteral("https://127.0.0.1/articles/1"))));
}

TEST_F(PracticeArticleLinksTest, AnotherAddressOpensOutsideOnlyWhenTheUserAgrees)
{
    const QUrl elsewhere(QStringLiteral("https://minzdrav.example.ru/orders/1"));
    // Leaving the question without an answer gives an empty QVariant, which counts as a no.
    const std::pair<QVariant, bool> answers[] = {{true, true}, {false, false}, {QVariant(), false}};
    for (const auto &[answer, opens] : answers) {
        opener.opened.clear();
        // Kept without awaiting: the task stays suspended until the question is answered, and the
        // answer comes only from router.back further down.
        auto leaving = links.leaveFor(elsewhere);
        ASSERT_EQ(navigatorNames(), (QStringList{"/home", kConfirm}));
        // A second link while the question is open asks nothing more.
        await(links.leaveFor(QUrl(QStringLiteral("https://other.example.ru/"))));
        EXPECT_EQ(navigatorNames().count(kConfirm), 1);
        router.back(answer);
        await(std::move(leaving));
        EXPECT_EQ(opener.opened, opens ? QList<QUrl>{elsewhere} : QList<QUrl>{}) << answer.toString().toStdString();
    }
}

TEST_F(PracticeArticleLinksTest, WhatIsNoWebAddressIsNeverAskedForNorOpened)
{
    // The first four have a scheme other than http or https; the last has the right one but no
    // host.
    for (const char *address :
         {"file:///etc/passwd", "javascript:alert(1)", "tel:+70000000000", "ftp://a.ru/x", "https:"}) {
        await(links.leaveFor(QUrl(QString::fromLatin1(address))));
        EXPECT_EQ(navigatorNames(), QStringList{"/home"}) << address;
    }
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST_F(PracticeArticleLinksTest, AnAnswerAfterThePageLeftOpensNothing)
{
    auto owned =
        std::make_unique<tavrimo::PracticeArticleLinks>(QStringLiteral("articles.tavrimo.ru"), practice, opener);
    // The question is open when its owner is destroyed. The user's yes then resumes a task whose
    // page is gone, and the task must still finish without reaching the opener.
    auto leaving = owned->leaveFor(QUrl(QStringLiteral("https://minzdrav.example.ru/")));
    owned.reset();
    router.back(true);
    await(std::move(leaving));
    EXPECT_TRUE(opener.opened.isEmpty());
}

} // namespace practice_article_links_test
