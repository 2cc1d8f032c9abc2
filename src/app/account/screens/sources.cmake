# Sources of this folder, relative to it.
tavrimo_app_sources(
  account_navigation.h
  account_input_rules.cpp account_input_rules.h
  account_texts.cpp account_texts.h
  credentials_form.cpp credentials_form.h
  credentials_form_cubit.cpp credentials_form_cubit.h
  login_cubit.cpp login_cubit.h
  registration_page_cubit.cpp registration_page_cubit.h
  code_entry.cpp code_entry.h
  resend_countdown.cpp resend_countdown.h
  code_entry_cubit.cpp code_entry_cubit.h
  code_entry_screens.cpp code_entry_screens.h
  forgot_password_update_pass_cubit.cpp forgot_password_update_pass_cubit.h
  edit_profile_cubit.cpp edit_profile_cubit.h
  QML
    AccountPage.qml
    AccountAvatar.qml
    AuthTextField.qml
    LoginPage.qml
    RegistrationPage.qml
    CodeEntryPage.qml
    ForgotPasswordUpdatePassPage.qml
    EditProfilePage.qml
    MaximumLoggedDevicesReachedDialog.qml
    ConfirmAccountRemovingDialog.qml
)
