#pragma once

#include "app/routing/page_opener.h"

namespace tavrimo {

class AppRouter;

// The pages one feature opens from another's route table, each filled here, and only here, with its owner's
// route name.
struct FeatureOpeners {
    OpenPage login;
    OpenPage registration;
    OpenPage editProfile;
    OpenPage examStatistics;
    OpenPage quizExitConfirmation;
    OpenPage finishExamConfirmation;
    OpenPage entranceBlockedDialog;
    OpenPage pushOfferDialog;
};

FeatureOpeners featureOpeners(AppRouter &router);

} // namespace tavrimo
