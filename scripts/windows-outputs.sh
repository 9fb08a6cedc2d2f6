# Sourced: the Windows build's published files, of any version, by the names that
# packaging/windows/CMakeLists.txt gives them; the zip's top folder is named as the zip.
# windows_zip FOLDER and windows_installer FOLDER print the path of the zip and of the installer in
# FOLDER, and fail where there is none; remove_windows_outputs FOLDER removes both.
windows_zip() { ls "$1"/tarnvik-*-windows-x64.zip; }
windows_installer() { ls "$1"/tarnvik-*-windows-x64-setup.exe; }
remove_windows_outputs() { rm -f "$1"/tarnvik-*-windows-x64{.zip,-setup.exe}; }
