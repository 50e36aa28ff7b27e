# The Debian package: cpack -G DEB in the build folder (scripts/package does it). Installs under
# /usr; the libraries it needs become its dependencies through dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME inkmorphosis)
set(CPACK_PACKAGE_VENDOR "The Inkmorphosis developers")
set(CPACK_PACKAGE_CONTACT "The Inkmorphosis developers <packages@inkmorphosis.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn photographs into drawings and paintings")
set(CPACK_PACKAGE_DESCRIPTION
    "Inkmorphosis turns a photograph into a drawing or a painting: pencil and
pen-and-ink sketches, watercolour, oil and brushstroke paintings, cartoons,
mosaics, polygons, halftone lines and vintage photographs, 27 styles with a
live preview, frames, paper textures and text, batch conversion, scripts,
undo, printing and 22 interface languages.

inkmorphosis-cli converts from a terminal with every option.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by Qt, not linked, so dpkg-shlibdeps cannot see it: the SVG icon engine, which draws
# every icon of the windows.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libqt6svg6)
# Qt's own Wayland platform (without it the window runs through XWayland), Qt's translations of
# its standard dialogs and the fonts that write the scripts of the interface languages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, qt6-translations-l10n, fonts-wqy-microhei, fonts-ipafont-gothic")
set(CPACK_STRIP_FILES ON)
include(CPack)
