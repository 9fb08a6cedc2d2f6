# Sourced: wine and wine_server, the 64-bit wine loader and the wine server where Debian's wine
# packages install them, off the PATH (cmake/mingw-w64-x86_64.cmake runs the tests with the same
# loader). Wine itself reads WINESERVER from the environment, hence names of their own.
wine=/usr/lib/wine/wine64
wine_server=/usr/lib/wine/wineserver
