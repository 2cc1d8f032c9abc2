#pragma once

#include "app/routing/app_router.h"
#include "app/routing/page_factory_registry.h"
#include "app/routing/route_generator.h"
#include "app/startup/app_route_tables.h"
#include "domain/entities/course_id.h"
#include "domain/entities/questions_pack_id.h"
#include "engine/lifecycle.h"
#include "support/fake_crash_reporter.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <chrono>
#include <stdexcept>

namespace navigation_testing {

// Records breadcrumbs like the fake, and can stand for a reporter that is down.
class RecordingCrashReporter : public tavrimo::FakeCrashReporter {
public:
    void addBreadcrumb(QString message, QString category, QVariantMap data, QString type) override
    {
        // Recorded before the throw below, so the breadcrumb is kept even when the reporter acts
        // as down.
        FakeCrashReporter::addBreadcrumb(std::move(message), std::move(category), std::move(data), std::move(type));
        if (failing)
            throw std::runtime_error("reporter is down");
    }

    // Compact text form: "screen_opened /home", "screen_closed /quiz pop 5000".
    QStringList texts() const
    {
        QStringList out;
        for (const tavrimo::CrashBreadcrumb &crumb : breadcrumbs) {
            QString text = crumb.message + u' ' + crumb.data.value(QStringLiteral("screen")).toString();
            // Only closing breadcrumbs get a reason and a duration in the text: a /quiz page
            // popped after five seconds reads "screen_closed /quiz pop 5000".
            if (crumb.message == QStringLiteral("screen_closed"))
                text += u' ' + crumb.data.value(QStringLiteral("reason")).toString() + u' '
                    + QString::number(crumb.data.value(QStringLiteral("duration_ms")).toLongLong());
            out << text;
        }
        return out;
    }

    bool failing = false;
};

// Time stands still unless a test advances it, so expected durations can be exact to the
// millisecond however slowly the test runs.
class FakeClock {
public:
    std::chrono::steady_clock::time_point now() const { return m_now; }
    void advance(std::chrono::steady_clock::duration by) { m_now += by; }

private:
    std::chrono::steady_clock::time_point m_now{};
};

// Every name of the app's table that the tests use has a page; the page itself is irrelevant
// to the navigator model.
class NavigationFixture : public ::testing::Test {
protected:
    NavigationFixture()
    {
        // These are string literals, so the pointer each factory captures stays valid after the
        // loop ends.
        for (const char *name : {"/",
                                 "/courses",
                                 "/home",
                                 "/quiz",
                                 "/quiz_results",
                                 "/detailed_quiz_results",
                                 "/confirm_quiz_exit",
                                 "/search_questions",
                                 "/pack_search_questions",
                                 "/select_app_appearance_dialog",
                                 "/confirm_course_update_dialog",
                                 "/course_updating_page",
                                 "/sync_progress_offer_dialog",
                                 "/notifications_page",
                                 "/need_update_application_dialog",
                                 "/remove_course_confirmation_dialog",
                                 "/remove_course_progress_dialog",
                                 "/discard_unsent_progress_dialog",
                                 "/foreign_progress_dialog",
                                 "/choice_sprint_time",
                                 "/zoom_image",
                                 "/set_reminder_dialog",
                                 "/finish_exam_confirmation",
                                 "/practice/quiz",
                                 "/practice/quiz_result",
                                 "/practice/detailed_quiz_results"}) {
            pages.registerPage(QString::fromLatin1(name), [this, name](const QVariant &arguments, tavrimo::Route &) {
                // A later build under the same name overwrites the entry, so this holds the
                // arguments of the latest one.
                builtWith[QString::fromLatin1(name)] = arguments;
                return tavrimo::Page{};
            });
        }
    }

    // Names of the navigator's routes, bottom first; unnamed ones as "".
    QStringList navigatorNames()
    {
        QStringList names;
        // Reads the navigator itself, so a test can compare it with the back stack that the router
        // keeps.
        for (const tavrimo::Route *route : router.navigator()->stack())
            names << route->name();
        return names;
    }

    // Members are built in this order and destroyed in reverse. The router comes after everything
    // it is constructed from, and the route generator after the pages.
    tavrimo::PageFactoryRegistry pages;
    tavrimo::RouteGenerator routes{pages, tavrimo::appRouteTables()};
    RecordingCrashReporter crashReporter;
    engine::Lifecycle lifecycle;
    FakeClock clock;
    // The lambda asks the clock on every call, so time advanced after construction is seen by the
    // router.
    tavrimo::AppRouter router{routes, pages, crashReporter, lifecycle, [this] { return clock.now(); }};
    QHash<QString, QVariant> builtWith;
};

} // namespace navigation_testing
