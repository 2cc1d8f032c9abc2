tavrimo_app_sources(
  tinted_icon_provider.cpp tinted_icon_provider.h
  QML
    TintedIcon.qml
    Spinner.qml
    TvButton.qml
    TvTextButton.qml
    BarIconButton.qml
    CardTile.qml
    CustomLoadingIndicator.qml
    RawMaterialDialog.qml
    MaterialDialog.qml
    DialogActionButton.qml
    MaterialDialogCheckboxTile.qml
    MaterialDialogRadioTile.qml
    ProgressWidget.qml
    TableSection.qml
    CollapsableSection.qml
    FadingScroll.qml
    FadeEdge.qml
    LazyIndexedStack.qml
    AfterRouteTransition.qml
    TransparentTextField.qml
    TvSwitch.qml
)
# The distribution ships Qt5Compat.GraphicalEffects without its type description, so qmllint
# cannot check this file.
set_source_files_properties("${CMAKE_CURRENT_LIST_DIR}/CustomLoadingIndicator.qml" PROPERTIES QT_QML_SKIP_QMLLINT TRUE)
