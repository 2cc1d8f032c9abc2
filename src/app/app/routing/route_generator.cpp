#include "app/routing/route_generator.h"

#include "app/routing/page_factory_registry.h"
#include "domain/entities/course_id.h"
#include "domain/entities/questions_pack_id.h"

#include <QLatin1StringView>

#include <array>
#include <stdexcept>

namespace tavrimo {

namespace {

using Kind = Route::Kind;

enum class Argument {
    ignored, // whatever is given is dropped
    readByPage, // handed to the page, which reads it when it is built
    courseId, // checked while the route is made
    questionsPackId, // checked while the route is made
    textKeyedMap, // checked while the route is made; the page reads the entries
    textOrNone, // anything but a text counts as none
};

enum class Name { kept, dropped };
enum class Barrier { dismissible, blocking };

} // namespace

struct RouteGenerator::Row {
    QLatin1StringView name;
    Kind kind;
    Argument argument;
    Name named = Name::kept;
    Barrier barrier = Barrier::dismissible;
};

namespace {

using namespace Qt::Literals::StringLiterals;
using Row = RouteGenerator::Row;

// Compared in this order.
const std::array table{
    Row{"/"_L1, Kind::Push, Argument::ignored},
    Row{"/courses"_L1, Kind::Push, Argument::ignored},
    Row{"/home"_L1, Kind::CrossFade, Argument::readByPage},
    Row{"/quiz"_L1, Kind::Push, Argument::ignored},
    Row{"/quiz_results"_L1, Kind::CrossFade, Argument::ignored},
    Row{"/detailed_quiz_results"_L1, Kind::Push, Argument::ignored},
    Row{"/end_quiz_dialog"_L1, Kind::Dialog, Argument::readByPage},
    Row{"/confirm_quiz_exit"_L1, Kind::Dialog, Argument::ignored},
    Row{"/finish_exam_confirmation"_L1, Kind::Dialog, Argument::readByPage},
    Row{"/exam_statistics"_L1, Kind::Push, Argument::readByPage},
    Row{"/clear_exam_statistics_dialog"_L1, Kind::Dialog, Argument::ignored},
    Row{"/failed_sync_exam_attempt_dialog"_L1, Kind::Dialog, Argument::ignored, Name::dropped},
    Row{"/empty_mistakes_dialog"_L1, Kind::Dialog, Argument::ignored},
    Row{"/choice_questions_count/short_exam"_L1, Kind::Sheet, Argument::readByPage},
    Row{"/choice_questions_count/mistakes"_L1, Kind::Sheet, Argument::ignored},
    Row{"/choice_questions_count/favorites"_L1, Kind::Sheet, Argument::ignored},
    Row{"/choice_sprint_time"_L1, Kind::Sheet, Argument::ignored},
    Row{"/learn_questions"_L1, Kind::Push, Argument::readByPage},
    Row{"/search_questions"_L1, Kind::Search, Argument::courseId},
    Row{"/pack_search_questions"_L1, Kind::Search, Argument::questionsPackId},
    Row{"/empty_completed_packs_dialog"_L1, Kind::Dialog, Argument::ignored},
    Row{"/insufficient_questions_dialog"_L1, Kind::Dialog, Argument::ignored},
    Row{"/progress_not_saved_dialog"_L1, Kind::Dialog, Argument::ignored},
    Row{"/quiz_not_restored_dialog"_L1, Kind::Dialog, Argument::ignored},
    Row{"/select_exam_for_passed_question_packs_params"_L1, Kind::Dialog, Argument::ignored, Name::dropped},
    Row{"/remove_course_confirmation_dialog"_L1, Kind::Dialog, Argument::ignored, Name::dropped},
    Row{"/remove_course_progress_dialog"_L1, Kind::Dialog, Argument::ignored, Name::dropped},
    Row{"/discard_unsent_progress_dialog"_L1, Kind::Dialog, Argument::ignored},
    Row{"/foreign_progress_dialog"_L1, Kind::Dialog, Argument::ignored},
    Row{"/select_app_appearance_dialog"_L1, Kind::Dialog, Argument::readByPage, Name::dropped},
    Row{"/on_boarding_page"_L1, Kind::Instant, Argument::readByPage},
    Row{"/confirm_course_update_dialog"_L1, Kind::Dialog, Argument::ignored},
    Row{"/damaged_course_dialog"_L1, Kind::Dialog, Argument::textOrNone},
    Row{"/course_updating_page"_L1, Kind::Push, Argument::textKeyedMap},
    Row{"/sync_progress_settings_page"_L1, Kind::Push, Argument::ignored},
    Row{"/sync_progress_offer_dialog"_L1, Kind::Dialog, Argument::ignored, Name::kept, Barrier::blocking},
    Row{"/notifications_page"_L1, Kind::Push, Argument::ignored},
    Row{"/notifications_sync_failed_dialog"_L1, Kind::Dialog, Argument::ignored, Name::dropped},
    Row{"/set_reminder_dialog"_L1, Kind::Dialog, Argument::textOrNone},
    Row{"/too_many_reminders_dialog"_L1, Kind::Dialog, Argument::ignored, Name::dropped},
    Row{"/push_offer_dialog"_L1, Kind::Dialog, Argument::readByPage, Name::kept, Barrier::blocking},
    Row{"/need_update_application_dialog"_L1, Kind::Dialog, Argument::ignored, Name::kept, Barrier::blocking},
    Row{"/zoom_image"_L1, Kind::HeroDialog, Argument::textKeyedMap},
    Row{"/practice/station"_L1, Kind::Push, Argument::readByPage},
    Row{"/practice/official_document_hint_dialog"_L1, Kind::Dialog, Argument::ignored},
    Row{"/practice/tavrimo_preparation_hint_dialog"_L1, Kind::Dialog, Argument::ignored},
    Row{"/practice/quiz"_L1, Kind::Push, Argument::ignored},
    Row{"/practice/quiz_result"_L1, Kind::Push, Argument::ignored},
    Row{"/practice/detailed_quiz_results"_L1, Kind::Push, Argument::ignored},
    Row{"/practice/document_viewer"_L1, Kind::Push, Argument::textKeyedMap},
    Row{"/practice/external_link_confirm_dialog"_L1, Kind::Dialog, Argument::ignored},
    Row{"/practice/articles_viewer"_L1, Kind::Push, Argument::textKeyedMap},
    Row{"/streak/streak_status_dialog"_L1, Kind::Dialog, Argument::textKeyedMap, Name::kept, Barrier::blocking},
    Row{"/streak"_L1, Kind::Push, Argument::ignored},
    Row{"/streak/day_finished"_L1, Kind::Instant, Argument::ignored},
    // A card over the dimmed page below, which stays in place.
    Row{"/streak/calendar"_L1, Kind::Dialog, Argument::ignored},
    Row{"/streak/correction_work_dialog"_L1, Kind::Dialog, Argument::textKeyedMap, Name::kept, Barrier::blocking},
    Row{"/streak/entrance_blocked_dialog"_L1, Kind::Dialog, Argument::ignored},
    Row{"/streak/disable_steak_access_dialog"_L1, Kind::Dialog, Argument::readByPage},
    Row{"tooltip_dialog"_L1, Kind::Dialog, Argument::readByPage, Name::dropped},
};

bool isTextKeyedMap(const QVariant &value)
{
    const QMetaType type = value.metaType();
    return type == QMetaType::fromType<QVariantMap>() || type == QMetaType::fromType<QVariantHash>();
}

void checkArgument(const Row &row, const QVariant &argument)
{
    const QMetaType type = argument.metaType();
    const bool wrong = (row.argument == Argument::courseId && type != QMetaType::fromType<CourseId>())
        || (row.argument == Argument::questionsPackId && type != QMetaType::fromType<QuestionsPackId>())
        || (row.argument == Argument::textKeyedMap && !isTextKeyedMap(argument));
    if (wrong)
        throw std::invalid_argument("Wrong argument for the route " + row.name.toString().toStdString());
}

} // namespace

RouteGenerator::RouteGenerator(const PageFactoryRegistry &pages) : m_pages(pages) {}

RouteGenerator::~RouteGenerator() = default;

void RouteGenerator::setFeatureGenerator(FeatureRoutes feature, std::unique_ptr<FeatureRouteGenerator> generator)
{
    m_features[feature] = std::move(generator);
}

std::unique_ptr<Route> RouteGenerator::generateRoute(const RouteSettings &settings) const
{
    try {
        return createRoute(settings);
    } catch (...) {
        // The start route runs the start-up navigation again.
        return createRoute({startRoute, {}});
    }
}

std::unique_ptr<Route> RouteGenerator::createRoute(const RouteSettings &settings) const
{
    for (const Row &row : table) {
        if (row.name != settings.name)
            continue;
        // A page that does not exist yet counts as a name nobody knows.
        if (m_pages.find(settings.name))
            return createTableRoute(row, settings);
        break;
    }
    // Ordered by the feature enumeration, which is the order names are offered in.
    for (const auto &[feature, generator] : m_features) {
        if (std::unique_ptr<Route> route = generator->generateRoute(settings))
            return route;
    }
    return errorRoute();
}

std::unique_ptr<Route> RouteGenerator::createTableRoute(const Row &row, const RouteSettings &settings) const
{
    checkArgument(row, settings.arguments);
    QVariant argument;
    if (row.argument == Argument::textOrNone) {
        if (settings.arguments.metaType() == QMetaType::fromType<QString>())
            argument = settings.arguments;
    } else if (row.argument != Argument::ignored) {
        argument = settings.arguments;
    }
    PageBuilder builder = [factory = *m_pages.find(settings.name), argument](Route &route) {
        return factory(argument, route);
    };
    std::optional<RouteSettings> kept;
    if (row.named == Name::kept)
        kept = settings;
    return std::make_unique<Route>(row.kind, std::move(kept), std::move(builder), row.barrier == Barrier::dismissible);
}

std::unique_ptr<Route> RouteGenerator::errorRoute()
{
    return std::make_unique<Route>(Route::Kind::Push, std::nullopt, [](Route &) {
        return Page{QUrl(QStringLiteral("qrc:/Tavrimo/Kit/navigation/ErrorPage.qml")), {}};
    });
}

} // namespace tavrimo
