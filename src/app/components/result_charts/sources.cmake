# Sources of this folder, relative to it.
tavrimo_app_sources(
  chart_color.cpp chart_color.h
  circular_chart.cpp circular_chart.h
  waves_chart.cpp waves_chart.h
  QML
    CircularChartWithLabel.qml
    WavesChartWithLabel.qml
    BigInfoCard.qml
    InfoCard.qml
    InfoBlocksRow.qml
    StatisticList.qml
    ResultsChart.qml
    ResultsGradient.qml
    ResultsAdditionalInfo.qml
)
