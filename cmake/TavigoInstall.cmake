# What `cmake --install` puts under the prefix. Everything is placed relative to the prefix, and the
# app finds its data relative to its executable (`../share/tavigo`), so an installed tree can move.

include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/TavigoMetainfo.cmake)

set(TAVIGO_RESOURCES ${PROJECT_SOURCE_DIR}/resources)
set(TAVIGO_APP_ID com.kelvane.tavigo)

install(TARGETS tavigo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The app's data: the catalogs, the release history and the closed-display guard's text, for
# reading and reviewing (the app itself uses the copies compiled into it for the last two). The
# translators' glossaries stay in the source tree.
install(FILES ${TAVIGO_RESOURCES}/release-log.jsonl DESTINATION ${CMAKE_INSTALL_DATADIR}/tavigo)
install(PROGRAMS ${TAVIGO_RESOURCES}/clamshell-guard.sh DESTINATION ${CMAKE_INSTALL_DATADIR}/tavigo)
install(DIRECTORY ${TAVIGO_RESOURCES}/Localizations DESTINATION ${CMAKE_INSTALL_DATADIR}/tavigo OPTIONAL
        FILES_MATCHING PATTERN "*.json" PATTERN "glossaries" EXCLUDE)

# Desktop integration.
install(FILES ${TAVIGO_RESOURCES}/${TAVIGO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TAVIGO_RESOURCES}/release-log.jsonl)
tavigo_metainfo_releases(${TAVIGO_RESOURCES}/release-log.jsonl TAVIGO_METAINFO_RELEASES)
configure_file(${TAVIGO_RESOURCES}/${TAVIGO_APP_ID}.metainfo.xml.in ${TAVIGO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${TAVIGO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TAVIGO_RESOURCES}/${TAVIGO_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${TAVIGO_RESOURCES}/${TAVIGO_APP_ID}-symbolic.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/symbolic/apps)

# Manual page and shell completions, each in the folder its shell loads vendor completions from.
configure_file(${TAVIGO_RESOURCES}/man/tavigo.1.in tavigo.1 @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tavigo.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${TAVIGO_RESOURCES}/completions/tavigo.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME tavigo)
install(FILES ${TAVIGO_RESOURCES}/completions/_tavigo DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
install(FILES ${TAVIGO_RESOURCES}/completions/tavigo.fish DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)

# The user unit for the headless mode names the executable by its absolute path, so it is written
# when installing, for the prefix given then.
install(CODE "
  set(TAVIGO_INSTALL_BINDIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  configure_file(${TAVIGO_RESOURCES}/tavigo.service.in ${CMAKE_CURRENT_BINARY_DIR}/tavigo.service @ONLY)")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tavigo.service DESTINATION lib/systemd/user)
