# Read by cpack before it builds the package.
if(NOT CPACK_TESSEL_CONFIGURED_PREFIX STREQUAL CPACK_PACKAGING_INSTALL_PREFIX)
  message(FATAL_ERROR
    "The Debian package installs in ${CPACK_PACKAGING_INSTALL_PREFIX}, but this tree was configured for "
    "${CPACK_TESSEL_CONFIGURED_PREFIX}: configure it with -DCMAKE_INSTALL_PREFIX=${CPACK_PACKAGING_INSTALL_PREFIX} "
    "so that the programs look for their data in ${CPACK_PACKAGING_INSTALL_PREFIX}/share/tessel.")
endif()
