/*
 * Gives the route names one spelling, shared by the code that opens a route and the table that
 * describes it. Each name here has exactly one row in table(), so a new name needs a row there as
 * well. The constants are views of string literals, valid for the whole run and usable in constant
 * expressions.
 */
#pragma once

#include "app/routing/route_table.h"

// The routes the app-wide navigation opens, whichever feature builds their pages, and the pages any
// feature may open.
namespace tavrimo::app_routes {

using namespace Qt::Literals::StringLiterals;

// Runs the start-up navigation.
inline constexpr QLatin1StringView start = "/"_L1;
inline constexpr QLatin1StringView zoomImage = "/zoom_image"_L1;
inline constexpr QLatin1StringView courses = "/courses"_L1;
inline constexpr QLatin1StringView home = "/home"_L1;
inline constexpr QLatin1StringView courseUpdating = "/course_updating_page"_L1;
inline constexpr QLatin1StringView confirmCourseUpdateDialog = "/confirm_course_update_dialog"_L1;
inline constexpr QLatin1StringView needUpdateApplicationDialog = "/need_update_application_dialog"_L1;
inline constexpr QLatin1StringView removeCourseConfirmationDialog = "/remove_course_confirmation_dialog"_L1;
inline constexpr QLatin1StringView removeCourseProgressDialog = "/remove_course_progress_dialog"_L1;
inline constexpr QLatin1StringView selectAppAppearanceDialog = "/select_app_appearance_dialog"_L1;
inline constexpr QLatin1StringView syncProgressSettings = "/sync_progress_settings_page"_L1;
inline constexpr QLatin1StringView syncProgressOfferDialog = "/sync_progress_offer_dialog"_L1;
inline constexpr QLatin1StringView discardUnsentProgressDialog = "/discard_unsent_progress_dialog"_L1;
inline constexpr QLatin1StringView foreignProgressDialog = "/foreign_progress_dialog"_L1;
inline constexpr QLatin1StringView notifications = "/notifications_page"_L1;

// The rows follow the order of the names above, from start to notifications, which makes a
// forgotten one easy to spot.
RouteTable table();

} // namespace tavrimo::app_routes
