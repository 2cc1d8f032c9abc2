/*
 * Builds the table of quiz dialogs and sheets, pairing each route name with a function that makes
 * its page. The message dialogs share one view and differ in the map of texts and buttons they
 * pass to it, while the sheets have views of their own. Results leave through a QuizRouteCloser
 * made anew for the opened route. The count sheets reach it through a callback given to their
 * cubit; the other pages receive it as the property closer. Arguments are read when a page is
 * built, not when the table is made.
 */
#include "quiz/screens/dialogs/quiz_pages.h"

#include "common/async/run_detached.h"
#include "components/navigation/navigator.h"
#include "domain/entities/questions_pack_id.h"
#include "quiz/domain/get_short_exam_available_count_interactor.h"
#include "quiz/router/end_quiz_dialog_type.h"
#include "quiz/router/quiz_route_names.h"
#include "quiz/screens/dialogs/quiz_route_closer.h"
#include "quiz/screens/sheets/choice_favorites_questions_count_cubit.h"
#include "quiz/screens/sheets/choice_mistakes_questions_count_cubit.h"
#include "quiz/screens/sheets/choice_short_exam_questions_count_cubit.h"

#include <stdexcept>

namespace tavrimo {

namespace {

const QUrl messageDialogView(QStringLiteral("qrc:/Tavrimo/Quiz/screens/dialogs/QuizMessageDialog.qml"));
const QUrl sprintTimeView(QStringLiteral("qrc:/Tavrimo/Quiz/screens/sheets/ChoiceSprintTimePage.qml"));
const QUrl examTypeDialogView(QStringLiteral("qrc:/Tavrimo/Quiz/screens/dialogs/SelectExamParamsDialog.qml"));
const QUrl favoritesCountView(QStringLiteral("qrc:/Tavrimo/Quiz/screens/sheets/ChoiceFavoritesQuestionsCountPage.qml"));
const QUrl mistakesCountView(QStringLiteral("qrc:/Tavrimo/Quiz/screens/sheets/ChoiceMistakesQuestionsCountPage.qml"));
const QUrl shortExamCountView(QStringLiteral("qrc:/Tavrimo/Quiz/screens/sheets/ChoiceShortExamQuestionsCountPage.qml"));

const QString clockIcon = QStringLiteral("qrc:/assets/icons/clock.svg");
const QString errorIcon = QStringLiteral("qrc:/assets/icons/error.svg");
const QString warningIcon = QStringLiteral("qrc:/assets/icons/warning.svg");
const QString phoneIcon = QStringLiteral("qrc:/assets/icons/mobile_friendly.svg");
const QString starIcon = QStringLiteral("qrc:/assets/icons/star_outline.svg");

// An icon drawn in the theme's primary colour rather than red.
enum class Tint { none, red, theme };

// Title, message and icon of one message dialog. The tint may be left out, as the exit
// confirmation does, and is then none.
struct DialogText {
    QString title;
    QString message;
    QString icon;
    Tint tint = Tint::none;
};

// A button's answer: none closes without one.
QVariantMap button(const QString &title, const QVariant &answer = {}, bool red = false)
{
    return {{QStringLiteral("title"), title}, {QStringLiteral("answer"), answer}, {QStringLiteral("red"), red}};
}

QVariantMap properties(const DialogText &text, const QVariantList &buttons)
{
    // The keys are the property names the dialog view is given. Only red survives as a flag: none
    // and theme both give redIcon false.
    return {{QStringLiteral("title"), text.title},
            {QStringLiteral("message"), text.message},
            {QStringLiteral("iconSource"), text.icon},
            {QStringLiteral("redIcon"), text.tint == Tint::red},
            {QStringLiteral("buttons"), buttons}};
}

// Texts for the ways a quiz can end by itself; the button is added by the factory that calls this.
DialogText endDialogText(EndQuizDialogType type)
{
    switch (type) {
    case EndQuizDialogType::marathonTimeOver:
        return {QStringLiteral("Время вышло"), QStringLiteral("Ваши 30 секунд на вопрос истекли."), clockIcon,
                Tint::red};
    case EndQuizDialogType::marathonIncorrectAnswer:
        return {QStringLiteral("Ответ неверный"),
                QStringLiteral("В данном режиме можно решать до первого неверного ответа"), errorIcon, Tint::red};
    case EndQuizDialogType::sprintTimeOver:
        return {QStringLiteral("Спринт окончен"), QStringLiteral("Установленное вами время закончилось."), clockIcon,
                Tint::theme};
    case EndQuizDialogType::nonStopAllQuestionsPassed:
        return {QStringLiteral("Вот это да!"),
                QStringLiteral("Вы были терпеливы и решили абсолютно все тесты по своей специальности."), starIcon,
                Tint::theme};
    case EndQuizDialogType::examTimeOver:
        return {
            QStringLiteral("Время вышло"),
            QStringLiteral("Время отведенное на решение экзамена закончилось. Все неотвеченные тесты будут помечены "
                           "как неверные."),
            clockIcon, Tint::red};
    }
    // Reached only by a value that is none of the enumerators, which endDialogType already
    // refuses. The switch has no default, so a compiler can warn when a new enumerator lacks its
    // text.
    return {};
}

// Reads the end dialog's argument; an unknown value is a fault of the caller.
EndQuizDialogType endDialogType(const QVariant &argument)
{
    bool ok = false;
    const int index = argument.toInt(&ok);
    // The upper bound is examTimeOver, so it must stay the last enumerator: one added after it
    // would be refused here until the bound moves. An absent argument fails too, since an invalid
    // QVariant does not convert to int.
    if (!ok || index < 0 || index > static_cast<int>(EndQuizDialogType::examTimeOver))
        throw std::invalid_argument("end quiz dialog type expected");
    return static_cast<EndQuizDialogType>(index);
}

// Reads the short-exam sheet's argument; anything else is a fault of the caller.
QuestionsPackId packIdArgument(const QVariant &argument)
{
    // The type must match exactly. Without this test, value would return a default-constructed id
    // for an argument of another type, and the sheet would count questions for the wrong pack.
    if (argument.metaType() != QMetaType::fromType<QuestionsPackId>())
        throw std::invalid_argument("questions pack id expected");
    return argument.value<QuestionsPackId>();
}

// A count sheet's page: its holder, made with the route and loading at once.
template <class Cubit>
Page countSheet(const QUrl &view, Cubit *cubit, const char *what)
{
    // Loading starts before the page is returned, so the view may be shown while the count is
    // still on its way. The template keeps the cubit's concrete type, which load and the QVariant
    // both need.
    runDetached(cubit->load(), QString::fromLatin1(what));
    return Page{view, {{QStringLiteral("cubit"), QVariant::fromValue(cubit)}}};
}

// What stops the answers from being saved, and what mends it.
QString progressNotSavedText(const QVariant &argument)
{
    // The cause travels as a plain number. One that matches no case leaves the switch and gets the
    // same general text as other.
    switch (static_cast<ProgressNotSavedCause>(argument.toInt())) {
    case ProgressNotSavedCause::diskFull:
        return QStringLiteral("Недостаточно места на диске: ответы не сохраняются. Освободите место, и они "
                              "сохранятся со следующим ответом.");
    case ProgressNotSavedCause::writeRefused:
        return QStringLiteral("Папка данных приложения недоступна для записи: ответы не сохраняются. Верните права "
                              "на запись в неё (или подключите диск для записи), и они сохранятся со следующим "
                              "ответом.");
    case ProgressNotSavedCause::other:
        break;
    }
    return QStringLiteral("Не удалось записать ответы в папку данных приложения: ответы не сохраняются. Они "
                          "сохранятся со следующим ответом, когда запись снова удастся.");
}

QString finishConfirmationText(const QVariant &argument)
{
    // An argument that is not a map becomes an empty one, and a missing key counts as 0. With
    // answeredCount 12 and questionsCount 80 the text speaks of 12 questions out of 80.
    const QVariantMap input = argument.toMap();
    return QStringLiteral("Вы ответили на %1 вопросов из %2. Чтобы получить максимально хороший результат советуем "
                          "ответить на все тесты.")
        .arg(input.value(QStringLiteral("answeredCount")).toInt())
        .arg(input.value(QStringLiteral("questionsCount")).toInt());
}

} // namespace

// The returned factories hold the navigator by reference and copy the services struct, whose
// members are references as well. The navigator and the repositories must therefore outlive the
// factories, not just this call.
std::vector<QuizPageFactory> quizPages(Navigator &navigator, QuizSheetServices services)
{
    const QString understood = QStringLiteral("Понятно");
    const QString hint = QStringLiteral("Подсказка");
    // Each page gets a closer for its own route.
    auto message = [&navigator](std::function<QVariantMap(const QVariant &)> content) {
        // The content function is moved into the factory and runs each time the route opens, so
        // one dialog can show different texts for different arguments.
        return [&navigator, content = std::move(content)](const QVariant &arguments, Route &route) {
            QVariantMap props = content(arguments);
            // The closer is a child of the route and is deleted with it, so it needs no other
            // owner.
            props.insert(QStringLiteral("closer"), QVariant::fromValue(new QuizRouteCloser(navigator, route)));
            return Page{messageDialogView, props};
        };
    };
    auto fixed = [&message](DialogText text, QVariantList buttons) {
        // The map is made once, at registration, and handed out by copy, so the closer inserted
        // for one opening does not reach the next. The build arguments are ignored.
        return message([props = properties(text, buttons)](const QVariant &) { return props; });
    };

    std::vector<QuizPageFactory> pages;
    // A wrong dialog type throws while the page is being built, before a closer exists. The single
    // button carries no answer, so the caller learns only that the dialog has closed.
    pages.push_back({quiz_routes::endQuizDialog, message([](const QVariant &arguments) {
                         return properties(endDialogText(endDialogType(arguments)),
                                           {button(QStringLiteral("Посмотреть результат"))});
                     })});
    // The caller can tell three outcomes apart: true to leave, false to stay, and no answer when
    // the closer's close is used. The last argument of the second button paints it red.
    pages.push_back({quiz_routes::confirmExit,
                     fixed({QStringLiteral("Закрыть"),
                            QStringLiteral("Вы уверены, что хотите прекратить тестирование без просмотра и учета "
                                           "результатов?")},
                           {button(QStringLiteral("Отмена"), false), button(QStringLiteral("Закрыть"), true, true)})});
    // Here true means finishing the exam and false going back to it. The counts in the text come
    // from the route's argument, so this dialog cannot use fixed.
    pages.push_back({quiz_routes::finishExamConfirmation, message([](const QVariant &arguments) {
                         return properties(
                             {QStringLiteral("Внимание"), finishConfirmationText(arguments), warningIcon, Tint::red},
                             {button(QStringLiteral("Завершить"), true), button(QStringLiteral("К экзамену"), false)});
                     })});
    pages.push_back(
        {quiz_routes::emptyMistakesDialog,
         fixed({hint, QStringLiteral("У вас нет тестов в которых вы допустили ошибку."), phoneIcon, Tint::theme},
               {button(understood)})});
    pages.push_back({quiz_routes::emptyCompletedPacksDialog,
                     fixed({hint,
                            QStringLiteral("У вас нет пройденных блоков/тем.\n\nЧтобы воспользоваться данным режимом "
                                           "изучите несколько блоков или тем, а также успешно сдайте по ним зачёт."),
                            phoneIcon, Tint::theme},
                           {button(understood)})});
    // The minimum of 80 is part of the text and not read from anywhere, so a change of the limit
    // has to be repeated here.
    pages.push_back({quiz_routes::insufficientQuestionsDialog,
                     fixed({QStringLiteral("Внимание"),
                            QStringLiteral("Недостаточное количество изученных вопросов, чтобы начать экзамен. "
                                           "Необходимо изучить не менее 80 вопросов."),
                            warningIcon, Tint::red},
                           {button(understood)})});
    // understood is captured by value because the factory is called after this function has
    // returned and its locals are gone.
    pages.push_back({quiz_routes::progressNotSavedDialog, message([understood](const QVariant &arguments) {
                         return properties(
                             {QStringLiteral("Внимание"), progressNotSavedText(arguments), warningIcon, Tint::red},
                             {button(understood)});
                     })});
    pages.push_back({quiz_routes::quizNotRestoredDialog,
                     fixed({QStringLiteral("Внимание"),
                            QStringLiteral("Не удалось восстановить незавершённый тест. Начните его заново."),
                            warningIcon, Tint::red},
                           {button(understood)})});
    // Pages that need nothing but their closer.
    auto plain = [&navigator](QUrl view) {
        // The view's address is moved into the factory, which keeps its own copy for later
        // openings.
        return [&navigator, view = std::move(view)](const QVariant &, Route &route) {
            return Page{view, {{QStringLiteral("closer"), QVariant::fromValue(new QuizRouteCloser(navigator, route))}}};
        };
    };
    pages.push_back({quiz_routes::selectExamParams, plain(examTypeDialogView)});
    pages.push_back({quiz_routes::sprintTime, plain(sprintTimeView)});

    // The count sheets close with the count their holder accepted.
    auto closeWithCount = [&navigator](Route &route) {
        // The callback keeps a bare pointer to the closer, which lives as long as the route. It
        // must not be called after the route is gone.
        auto *closer = new QuizRouteCloser(navigator, route);
        return [closer](int count) { closer->chooseCount(count); };
    };
    // The cubit and its callback are made per opening, so a count chosen in one sheet does not
    // carry over to the next. The cubit is also handed the route it belongs to.
    pages.push_back({quiz_routes::favoritesCount, [services, closeWithCount](const QVariant &, Route &route) {
                         return countSheet(favoritesCountView,
                                           new ChoiceFavoritesQuestionsCountCubit(services.courseUserData,
                                                                                  services.favorites,
                                                                                  closeWithCount(route), &route),
                                           "Loading the favourites count");
                     }});
    pages.push_back({quiz_routes::mistakesCount, [services, closeWithCount](const QVariant &, Route &route) {
                         return countSheet(mistakesCountView,
                                           new ChoiceMistakesQuestionsCountCubit(services.courseUserData,
                                                                                 services.mistakes,
                                                                                 closeWithCount(route), &route),
                                           "Loading the mistakes count");
                     }});
    pages.push_back(
        {quiz_routes::shortExamCount, [services, closeWithCount](const QVariant &arguments, Route &route) {
             // The interactor is made for this one sheet and shared with nothing else; it combines
             // the user's course data with the questions.
             auto availableCount =
                 std::make_shared<GetShortExamAvailableCountInteractor>(services.courseUserData, services.questions);
             // The argument is checked while the constructor's arguments are evaluated, so a wrong
             // one throws before the cubit exists and before loading starts.
             return countSheet(shortExamCountView,
                               new ChoiceShortExamQuestionsCountCubit(
                                   std::move(availableCount), packIdArgument(arguments), closeWithCount(route), &route),
                               "Loading the short exam's count");
         }});
    return pages;
}

} // namespace tavrimo
