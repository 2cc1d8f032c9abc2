#pragma once

#include <QCoroTask>
#include <QObject>
#include <QtQmlIntegration>

namespace tavrimo {

// Where the onboarding goes; the composition root answers.
class OnBoardingNavigation {
public:
    virtual ~OnBoardingNavigation() = default;
    virtual void closeOnBoarding() = 0;
    // Completes with true when the registration ended in a login.
    virtual QCoro::Task<bool> openRegistration() = 0;
};

// The onboarding's two ways out: later, or through a registration that ends logged in.
class OnBoardingCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the onboarding assembly")
public:
    explicit OnBoardingCubit(OnBoardingNavigation &navigation, QObject *parent = nullptr);

    Q_INVOKABLE void skipOnBoarding();
    QCoro::Task<> startSignUp();
    // For views; nothing waits for it.
    Q_INVOKABLE void signUpTapped();

private:
    OnBoardingNavigation &m_navigation;
};

} // namespace tavrimo
