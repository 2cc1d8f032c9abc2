/*
 * Builds the interactors, use cases and page of the practice quiz from the dependencies passed in.
 * The factories make a new object on each call, while those that act on the running quiz are
 * handed the one m_quizState. registerRoutes brings them together: its callback makes a cubit and
 * a page with the route as their parent. That callback captures this, so the assembly must outlive
 * the registered pages.
 */
#include "app/practice/practice_assembly.h"

#include "app/practice/practice_route_names.h"
#include "app/routing/page_factory_registry.h"
#include "components/navigation/route.h"
#include "practice/documents/practice_document_sharer_impl.h"
#include "practice/views/practice_quiz_page.h"

namespace tavrimo {

// Members are initialised in declaration order, so m_d has to be declared before m_storage and
// m_router, which read from it.
PracticeAssembly::PracticeAssembly(Dependencies dependencies)
    : m_d(std::move(dependencies)),
      m_storage(m_d.cacheFolder, m_mapper),
      m_router(m_d.router)
{
}

GetRarePracticeQuestionsInteractor PracticeAssembly::createGetRarePracticeQuestionsInteractor()
{
    return GetRarePracticeQuestionsInteractor(m_d.frequencies, m_d.content);
}

StartPracticeQuizInteractor PracticeAssembly::createStartPracticeQuizInteractor()
{
    return StartPracticeQuizInteractor({m_d.content, PracticeQuizQuestionShuffler(), m_quizState,
                                        createGetRarePracticeQuestionsInteractor(), m_d.courseUserData,
                                        PracticeQuestionTypeDomainRegistry::standard()});
}

AskPracticeQuestionInteractor PracticeAssembly::createAskPracticeQuestionInteractor()
{
    // The registry has to be the one that starting and dispatching use, or a question chosen under
    // one set of types could be handled under another.
    return AskPracticeQuestionInteractor(m_quizState, PracticeQuestionTypeDomainRegistry::standard(),
                                         PracticeQuizActionsProvider(m_d.frequencies));
}

DispatchPracticeQuestionActionInteractor PracticeAssembly::createDispatchPracticeQuestionActionInteractor()
{
    return DispatchPracticeQuestionActionInteractor(m_quizState, PracticeQuestionTypeDomainRegistry::standard());
}

DispatchPracticeQuizActionInteractor PracticeAssembly::createDispatchPracticeQuizActionInteractor()
{
    return DispatchPracticeQuizActionInteractor(m_quizState);
}

FinishPracticeQuizUseCase PracticeAssembly::createFinishPracticeQuizUseCase()
{
    return FinishPracticeQuizUseCase(m_quizState, m_router);
}

RestoreUnfinishedPracticeQuizInteractor PracticeAssembly::createRestoreUnfinishedPracticeQuizInteractor()
{
    return RestoreUnfinishedPracticeQuizInteractor(m_quizState, m_router);
}

OpenPracticeQuizUseCase PracticeAssembly::createOpenPracticeQuizUseCase()
{
    // Shared ownership lets the lambda below be copied and still be called after this method has
    // returned.
    auto start = std::make_shared<StartPracticeQuizInteractor>(createStartPracticeQuizInteractor());
    return OpenPracticeQuizUseCase(
        [start](PracticeQuizType type) -> QCoro::Task<bool> {
            // The interactor is owned by the lambda object, not by this coroutine's frame, so the
            // lambda must be kept while a start is suspended.
            auto starting = start->run(std::move(type));
            co_return co_await std::move(starting);
        },
        m_router);
}

PracticeQuestionWidgetFactory PracticeAssembly::createPracticeQuestionWidgetFactory()
{
    return PracticeQuestionWidgetFactory(PracticeQuestionTypeUiRegistry::standard());
}

std::unique_ptr<PracticeDocumentSharer> PracticeAssembly::createPracticeDocumentSharer()
{
    // A subfolder of the same cache folder that m_storage was built on.
    return std::make_unique<PracticeDocumentSharerImpl>(m_d.web, m_d.cacheFolder + QStringLiteral("/documents"),
                                                        m_d.fileRevealer);
}

void PracticeAssembly::registerRoutes(PageFactoryRegistry &pages)
{
    // The route's arguments are ignored: what the page shows comes from m_quizState.
    pages.registerPage(practice_routes::quiz, [this](const QVariant &, Route &route) {
        auto *cubit = new PracticeQuizCubit(
            {m_quizState, m_router, createAskPracticeQuestionInteractor(), createDispatchPracticeQuizActionInteractor(),
             createDispatchPracticeQuestionActionInteractor(), createFinishPracticeQuizUseCase()},
            &route);
        cubit->init();
        auto *page = new PracticeQuizPage(cubit, createPracticeQuestionWidgetFactory(), &route);
        // Escape and the back key ask before leaving, as the cross does.
        route.setPopsOnBackAction(false);
        // With popping off, the route reports the back action as refused and closePage decides;
        // the page is the context object, so the connection ends with it.
        QObject::connect(&route, &Route::backActionRefused, page, &PracticeQuizPage::closePage);
        return Page{QUrl(QStringLiteral("qrc:/Tavrimo/practice/views/PracticeQuizScreen.qml")),
                    {{QStringLiteral("page"), QVariant::fromValue(page)}}};
    });
}

} // namespace tavrimo
