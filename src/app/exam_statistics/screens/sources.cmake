# Sources of this folder, relative to it.
tavrimo_app_sources(
  exam_statistics_cubit.cpp exam_statistics_cubit.h
  exam_statistics_router.h
  exam_statistics_state.h
  exam_statistics_texts.cpp exam_statistics_texts.h
  QML
  ClearExamStatisticsDialog.qml
  ExamAttemptCard.qml
  ExamStatisticsBody.qml
  ExamStatisticsInfo.qml
  ExamStatisticsList.qml
  ExamStatisticsPage.qml
  ExamSummaryCard.qml
  FailedSyncExamAttemptDialog.qml
)
