# One Debian package, kalix, with every installed program: cpack -G DEB in the
# build folder (./kx package).
set(CPACK_PACKAGE_NAME kalix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kalix")
set(CPACK_PACKAGE_CONTACT "Kalix-Team <team@kalix.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lernprogramme zu Funktionen für den Mathematikunterricht")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Interaktive Programme für den Mathematikunterricht: Schieberegler verändern"
  "die Parameter einer Funktionenfamilie, und der Graph folgt sofort. Dazu"
  "kxcalc, der Rechenknecht auf der Kommandozeile.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The texts are laid out for the metrics of these fonts (platform/fonts.cpp);
# the libraries come from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")

set(CPACK_GENERATOR DEB)
include(CPack)
