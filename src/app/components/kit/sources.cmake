tavrimo_app_sources(
  tinted_icon_provider.cpp tinted_icon_provider.h
  bound_loader.cpp bound_loader.h
  answer_view_model_state.cpp answer_view_model_state.h
  QML
    TintedIcon.qml
    Illustration.qml
    FocusRing.qml
    HeaderTabBar.qml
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
    SliverProgressWidget.qml
    TableSection.qml
    CollapsableSection.qml
    FadingScroll.qml
    FadeEdge.qml
    ScrollFades.qml
    LazyIndexedStack.qml
    AfterRouteTransition.qml
    IncrementalLoader.qml
    TransparentTextField.qml
    TvSwitch.qml
    FakeRadio.qml
    FakeCheckbox.qml
    AnswerMark.qml
    ListViewEnds.qml
    SnackBar.qml
)
