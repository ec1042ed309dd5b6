# The addresses that the app opens. Set them when configuring, as in
#   scripts/build -DTALLYRA_SUPPORT_ADDRESS=help@example.net
# The first three open the guide that is installed with the app while they are empty.
set(TALLYRA_HELP_URL "" CACHE STRING "The online help")
set(TALLYRA_NEWS_URL "" CACHE STRING "The page on what is new")
set(TALLYRA_TRANSLATE_URL "" CACHE STRING "The page that invites help with translations")
set(TALLYRA_VIDEOS_URL "https://example.org/videos" CACHE STRING "The video channel")
set(TALLYRA_MAKER_URL "https://example.org" CACHE STRING "The maker's web site")
set(TALLYRA_SUPPORT_ADDRESS "support@example.org" CACHE STRING "Where support mail goes")
set(TALLYRA_ICON_SET_URL "https://icons.getbootstrap.com" CACHE STRING "The icon set's web site")

set(TALLYRA_GUIDE_DIR ${CMAKE_INSTALL_DATADIR}/tallyra)
file(RELATIVE_PATH TALLYRA_GUIDE_FROM_BINARY
     /${CMAKE_INSTALL_BINDIR} /${TALLYRA_GUIDE_DIR}/guide.html)
set(TALLYRA_MODULES_DIR ${CMAKE_INSTALL_LIBDIR}/tallyra)
