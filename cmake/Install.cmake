# The game looks for its content from where its executable is, so these folders are not settings.
install(TARGETS brawlyard DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/content DESTINATION share/brawlyard)
install(FILES packaging/${YARD_APP_ID}.desktop DESTINATION share/applications)
install(FILES packaging/${YARD_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/ DESTINATION share/icons/hicolor)
