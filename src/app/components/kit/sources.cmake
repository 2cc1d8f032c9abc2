tavrimo_app_sources(
  tinted_icon_provider.cpp tinted_icon_provider.h
  bound_loader.cpp bound_loader.h
  answer_view_model_state.cpp answer_view_model_state.h
  item_tree.cpp item_tree.h
  list_tab_order.cpp list_tab_order.h
  after_next_frame.cpp after_next_frame.h
  QML
    TintedIcon.qml
    Illustration.qml
    FocusRing.qml
    FocusOutline.qml
    HeaderTabBar.qml
    Spinner.qml
    PressGuard.qml
    ClickHandler.qml
    TvButton.qml
    TvTextButton.qml
    TextLink.qml
    LinkedSentence.qml
    BarIconButton.qml
    CardTile.qml
    CustomLoadingIndicator.qml
    WebProgressLine.qml
    RawMaterialDialog.qml
    MaterialDialog.qml
    DialogActionButton.qml
    MaterialDialogCheckboxTile.qml
    MaterialDialogRadioTile.qml
    DialogDivider.qml
    ProgressWidget.qml
    SliverProgressWidget.qml
    TableSection.qml
    CollapsableSection.qml
    ReadingKeys.qml
    ReadingScroll.qml
    FadingScroll.qml
    FadeEdge.qml
    ScrollFades.qml
    LazyIndexedStack.qml
    AfterRouteTransition.qml
    IncrementalLoader.qml
    TransparentTextField.qml
    TvTextField.qml
    TvSwitch.qml
    FakeRadio.qml
    FakeCheckbox.qml
    AnswerMark.qml
    ListViewEnds.qml
    ShownPageKeyboard.qml
    KeyboardRest.qml
    ListKeyboardKeeper.qml
    SnackBar.qml
    CountCheckBoxTile.qml
    ChoiceQuestionsCountTextField.qml
    QuizShortcutChip.qml
)
