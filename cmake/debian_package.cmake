# `cpack -G DEB` in the build folder makes quantera_<release>_<arch>.deb; its library
# dependencies come from the binary itself.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quantera)
set(CPACK_PACKAGE_VENDOR "The Quantera+ developers")
set(CPACK_PACKAGE_CONTACT
    "The Quantera+ developers <maintainers@users.noreply.c-seed-cd45cf79.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop mathematics workbook")
set(CPACK_PACKAGE_DESCRIPTION
    "Quantera+ is a workbook of calculators: definite and indefinite integrals
of 90 functions with tables and graphs, integrals of measured data points,
algebra (sums, factorials, permutations, progressions, quadratic and linear
equations, the binomial expansion), areas and volumes of figures, a triangle
solver, random number lists and U.S./metric unit conversions.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUANTERA_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The cover and ribbon pictures name the DejaVu fonts; Qt's Wayland plugin lets the program run
# natively on a Wayland desktop rather than through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, qt6-wayland")
include(CPack)
