# Read by cpack before it builds a package. The Debian package installs in
# /usr, where the programs of this tree must have been built to look.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_TESSEL_CONFIGURED_PREFIX STREQUAL "/usr")
  message(FATAL_ERROR
    "The Debian package installs in /usr, but this tree was configured for "
    "${CPACK_TESSEL_CONFIGURED_PREFIX}: configure it with -DCMAKE_INSTALL_PREFIX=/usr "
    "so that the programs look for their data in /usr/share/tessel.")
endif()
