#pragma once

#include "components/navigation/route.h"
#include "practice/assembly/practice_router_impl.h"
#include "practice/question_types/practice_question_type_domain_registry.h"
#include "practice/quiz/answer_practice_question.h"
#include "practice/quiz/disk_current_practice_quiz_state_storage.h"
#include "practice/quiz/practice_quiz_interactors.h"
#include "practice/quiz/practice_quiz_state_proto_mapper.h"
#include "practice/quiz/practice_quiz_state_repository_impl.h"
#include "practice/quiz/start_practice_quiz_interactor.h"
#include "practice/screens/documents/practice_document_sharer.h"
#include "practice/screens/quiz/practice_question_widget_factory.h"
#include "practice/screens/results/practice_quiz_results_cubit.h"
#include "practice/screens/review/practice_detailed_results_cubit.h"
#include "practice/screens/stations/practice_station_cubit.h"

#include <functional>
#include <memory>

namespace tavrimo {

class AppRouter;
class CourseUserDataRepository;
class ExternalLinkOpener;
class FileRevealer;
class PageFactoryRegistry;
class PracticeDataRepository;
class PracticeQuestionFrequenciesRepository;
class WebService;
class PracticeStationProgressRepository;

// The practice feature's long-lived parts (the one practice quiz, mirrored to
// "current_practice_quiz.bin" in the cache folder, and the practice navigation) and its operations,
// a new one for each request.
class PracticeAssembly {
public:
    struct Dependencies {
        QString cacheFolder;
        PracticeDataRepository &content;
        PracticeQuestionFrequenciesRepository &frequencies;
        PracticeStationProgressRepository &stationProgress;
        CourseUserDataRepository &courseUserData;
        AppRouter &router;
        const WebService &web;
        FileRevealer &fileRevealer;
        ExternalLinkOpener &externalLinkOpener;
        // The host of the checklist articles, the only one the articles viewer shows.
        QString articlesHost;
        // False where the web engine would end the process: the articles viewer then shows its error.
        bool webEngineCanStart;
        // The quiz engine's confirmations.
        PracticeRouterImpl::QuizDialogs quizDialogs;
    };

    explicit PracticeAssembly(Dependencies dependencies);

    PracticeQuizStateRepository &practiceQuizStateRepository() { return m_quizState; }
    PracticeRouter &practiceRouter() { return m_router; }

    StartPracticeQuizInteractor createStartPracticeQuizInteractor();
    GetRarePracticeQuestionsInteractor createGetRarePracticeQuestionsInteractor();
    AskPracticeQuestionInteractor createAskPracticeQuestionInteractor();
    DispatchPracticeQuestionActionInteractor createDispatchPracticeQuestionActionInteractor();
    DispatchPracticeQuizActionInteractor createDispatchPracticeQuizActionInteractor();
    FinishPracticeQuizUseCase createFinishPracticeQuizUseCase();
    RestoreUnfinishedPracticeQuizInteractor createRestoreUnfinishedPracticeQuizInteractor();
    // Starts a quiz of the type and opens its screen once started.
    OpenPracticeQuizUseCase createOpenPracticeQuizUseCase();
    PracticeQuestionWidgetFactory createPracticeQuestionWidgetFactory();
    // Downloads go to "documents" in the cache folder.
    std::unique_ptr<PracticeDocumentSharer> createPracticeDocumentSharer();
    PracticeQuizResultsCubit *createPracticeQuizResultsCubit(QObject *parent);
    PracticeDetailedResultsCubit *createPracticeDetailedResultsCubit(QObject *parent);

    // Downloads and offers an official document with the loading overlay over the window.
    PracticeDocumentDownload createPracticeDocumentDownload();
    PracticeStationCubit *createPracticeStationCubit(int stationId, QObject *parent);

    // The "Практика" tab of a course's home page; its holder is a child of `owner`.
    Page practiceTab(const CourseId &courseId, QObject *owner);

    void registerRoutes(PageFactoryRegistry &pages);

private:
    Dependencies m_d;
    PracticeQuestionTypeDomainRegistry m_restoreRegistry = PracticeQuestionTypeDomainRegistry::standard();
    PracticeQuizStateProtoMapper m_mapper{m_d.content, m_restoreRegistry};
    DiskCurrentPracticeQuizStateStorage m_storage;
    PracticeQuizStateRepositoryImpl m_quizState{m_storage};
    PracticeRouterImpl m_router;
    SystemRandomSource m_random;
};

} // namespace tavrimo
