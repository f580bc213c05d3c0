# Lists the files of the baked folder FOLDER, so that the game can tell when one is missing.
file(GLOB_RECURSE files RELATIVE ${FOLDER} ${FOLDER}/*)
list(FILTER files EXCLUDE REGEX "(^|/)\\.|^manifest\\.txt$")
list(JOIN files "\n" lines)
file(WRITE ${FOLDER}/manifest.txt "${lines}")
