# The game looks for its content from where its executable is, so these folders are not settings.
install(TARGETS brawlyard DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/content DESTINATION share/brawlyard)
install(FILES packaging/brawlyard.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/content/icon.png
        DESTINATION share/icons/hicolor/256x256/apps RENAME brawlyard.png)
