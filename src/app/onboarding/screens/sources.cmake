# Sources of this folder, relative to it.
tavrimo_app_sources(
  on_boarding_cubit.cpp on_boarding_cubit.h
  QML
  BottomPageIndicator.qml
  OnBoardingAuthPage.qml
  OnBoardingNewAppPage.qml
  OnBoardingPage.qml
  OnBoardingScreenshotPage.qml
  OnBoardingTexts.qml
)
