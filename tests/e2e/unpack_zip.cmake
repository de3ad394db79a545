# The package test's fixture: unpacks ZIP into DESTINATION, emptied first, as a user who
# extracts the download into a folder of their own.
file(REMOVE_RECURSE "${DESTINATION}")
file(MAKE_DIRECTORY "${DESTINATION}")
file(ARCHIVE_EXTRACT INPUT "${ZIP}" DESTINATION "${DESTINATION}")
