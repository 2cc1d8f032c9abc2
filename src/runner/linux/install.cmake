# `cmake --install`: the program, the App library it loads (its QML is inside it), the desktop entry, the
# icon and the software-centre metadata. The tests, the fake server and the benchmarks have no rules.
include(GNUInstallDirs)

# A name as plain as libApp.so stays out of the shared library folder; the program finds it relative to
# itself, so an install into any prefix runs.
set(TAVRIMO_PRIVATE_LIBDIR "${CMAKE_INSTALL_LIBDIR}/tavrimo")
file(RELATIVE_PATH _tavrimo_bin_to_lib "/${CMAKE_INSTALL_BINDIR}" "/${TAVRIMO_PRIVATE_LIBDIR}")
set_target_properties(Tavrimo PROPERTIES INSTALL_RPATH "$ORIGIN/${_tavrimo_bin_to_lib}")

install(TARGETS Tavrimo RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(TARGETS App LIBRARY DESTINATION "${TAVRIMO_PRIVATE_LIBDIR}")
install(FILES "${CMAKE_CURRENT_LIST_DIR}/ru.tavrimo.Tavrimo.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_CURRENT_LIST_DIR}/ru.tavrimo.Tavrimo.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
# The sidebar's logo is the program's icon.
install(FILES "${PROJECT_SOURCE_DIR}/assets/side_bar/logo.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" RENAME ru.tavrimo.Tavrimo.svg)
