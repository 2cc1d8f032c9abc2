#pragma once

#include "e2e_fixture.h"
#include "fake_server/api/fake_api_backend.h"

namespace e2e {

// A served folder whose server also answers the API, with the codes it "e-mails" handed to the test.
class AccountEndToEndTest : public EndToEndTest {
protected:
    AccountEndToEndTest()
    {
        api.accounts().codeSent = [this](const QString &email, const QString &code) { mailed.insert(email, code); };
        api.mountOn(server);
    }

    // The code last mailed to `email`; throws when none was.
    QString mailedCode(const QString &email) const
    {
        if (!mailed.contains(email))
            throw std::runtime_error("No code was mailed to " + email.toStdString());
        return mailed.value(email);
    }

    // No QML warning and nothing reported to the crash reporter.
    static void expectNothingWentWrong(AppSession &session)
    {
        EXPECT_TRUE(session.qmlWarnings().isEmpty()) << session.qmlWarnings().join(u'\n').toStdString();
        for (const auto &captured : session.crashReporter().captured)
            ADD_FAILURE() << "reported: " << captured.message.toStdString();
    }

    testing_support::FakeApiBackend api;
    QHash<QString, QString> mailed;
};

} // namespace e2e
