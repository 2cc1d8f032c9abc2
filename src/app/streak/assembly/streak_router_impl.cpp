/*
 * Turns the streak's navigation calls into pushes on the app's router, under the names in
 * streak_routes. Plain pages and notices go through pushAndForget(), while the two dialogs that
 * ask something wait for the route's result and reduce it to yes or no. The end of a quiz replaces
 * the current route instead of pushing. Arguments are packed here in the shape that the factories
 * in StreakAssembly unpack, so both sides must change together.
 */
#include "streak/assembly/streak_router_impl.h"

#include "app/routing/app_router.h"
#include "streak/assembly/streak_routes.h"

#include <QRandomGenerator>
#include <QVariantMap>
#include <algorithm>
#include <array>

namespace tavrimo {

namespace {

struct CorrectionWorkContent {
    const char *title;
    const char *text;
};

// Title and text are chosen as a pair by one index. The literals are decoded as UTF-8 when the
// dialog is opened.
const std::array<CorrectionWorkContent, 3> kCorrectionWorkContents{{
    {"Сохрани серию!",
     "Ты ошибся в нескольких вопросах.\nПройди работу над ошибками, чтобы засчитать сегодняшний день."},
    {"Почти получилось",
     "Осталось исправить несколько ошибок.\nПройди работу над ошибками, чтобы закрыть сегодняшний день."},
    {"Почти готово", "В тесте есть несколько ошибок.\nИсправь их, чтобы день засчитался в серии."},
}};

// A dialog closed without an answer counts as no.
bool answeredYes(const QVariant &result)
{
    // The type is checked before the value because toBool() also converts: a number 1 or a string
    // "true" would otherwise count as yes.
    return result.metaType() == QMetaType::fromType<bool>() && result.toBool();
}

} // namespace

StreakRouterImpl::StreakRouterImpl(AppRouter &router, OpenPage openLogin, PickIndex pick)
    : m_router(router),
      m_openLogin(std::move(openLogin)),
      m_pick(std::move(pick))
{
}

StreakRouterImpl::PickIndex StreakRouterImpl::defaultPick()
{
    // bounded() excludes its upper limit, so a size of 3 gives 0, 1 or 2. The size must be
    // positive.
    return [](qsizetype size) { return qsizetype(QRandomGenerator::global()->bounded(qint64(size))); };
}

// Only the route's result is dropped. The task itself still waits for the push to finish, and a
// failure reaches whoever awaits it.
QCoro::Task<> StreakRouterImpl::pushAndForget(QString name, QVariant arguments)
{
    auto pushing = m_router.push(std::move(name), std::move(arguments));
    co_await std::move(pushing);
}

QCoro::Task<> StreakRouterImpl::openStreakPage()
{
    return pushAndForget(streak_routes::streak);
}

QCoro::Task<> StreakRouterImpl::showEntranceBlockedDialog()
{
    return pushAndForget(streak_routes::entranceBlockedDialog);
}

QCoro::Task<> StreakRouterImpl::showStreakQuizResult()
{
    // In place of the quiz: closing the page returns to what lay under the quiz.
    auto replacing = m_router.replaceCurrent(streak_routes::dayFinished);
    co_await std::move(replacing);
}

QCoro::Task<bool> StreakRouterImpl::askForStreakCorrectionWork()
{
    // The pick function is injected and may return anything, so its index is pulled into range: -1
    // becomes 0 and 3 becomes 2. Without this, at() could throw.
    const qsizetype index =
        std::clamp<qsizetype>(m_pick(kCorrectionWorkContents.size()), 0, qsizetype(kCorrectionWorkContents.size()) - 1);
    const CorrectionWorkContent &content = kCorrectionWorkContents.at(index);
    auto asking = m_router.push(streak_routes::correctionWorkDialog,
                                QVariantMap{{QStringLiteral("title"), QString::fromUtf8(content.title)},
                                            {QStringLiteral("text"), QString::fromUtf8(content.text)}});
    const QVariant answer = co_await std::move(asking);
    co_return answeredYes(answer);
}

QCoro::Task<> StreakRouterImpl::openCalendar()
{
    return pushAndForget(streak_routes::calendar);
}

QCoro::Task<> StreakRouterImpl::onSignInTap()
{
    auto signingIn = m_openLogin({});
    co_await std::move(signingIn);
}

QCoro::Task<bool> StreakRouterImpl::showStreakStatusDialog(QString picture, QString title, QString text)
{
    auto asking = m_router.push(streak_routes::statusDialog,
                                QVariantMap{{QStringLiteral("picture"), picture},
                                            {QStringLiteral("title"), title},
                                            {QStringLiteral("text"), text}});
    const QVariant answer = co_await std::move(asking);
    co_return answeredYes(answer);
}

QCoro::Task<> StreakRouterImpl::showDisableStreakAccessDialog(QString text)
{
    // The text goes as a bare string, which the dialog's factory reads with toString().
    return pushAndForget(streak_routes::disableAccessDialog, text);
}

} // namespace tavrimo
