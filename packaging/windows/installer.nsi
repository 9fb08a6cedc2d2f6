; The installer of Tarnvik for 64-bit Windows: per user, with no administrator prompt, into the
; folder Windows keeps for programs installed per user. scripts/installer.sh builds it.
; From the command line: STAGE, the folder of the zip's files, and DEFINES and UNINSTALL_FILES,
; the files that the build and the script write for it; OUTFILE, where the installer goes, if
; not where the build says; and SIGN, a command that signs the file it is given in place.
Unicode true
Target amd64-unicode
!include "${DEFINES}"
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "Sections.nsh"

!define APPS "Software\Microsoft\Windows\CurrentVersion\Uninstall"
!define KEY "${APPS}\Tarnvik"
; What the install had to make for its own, beside its folder and key: the outermost folder above
; its folder, and the key that holds its key, so that the uninstaller takes away nothing that was
; there before.
!define MADE_FOLDER "InstallMadeFolder"
!define MADE_APPS "InstallMadeUninstallKey"

!ifdef SIGN
    ; The uninstaller is signed before it goes into the installer, the installer once written.
    !uninstfinalize '${SIGN} "%1"' = 0
    !finalize '${SIGN} "%1"' = 0
!endif

Name "Tarnvik"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Tarnvik"
InstallDirRegKey HKCU "${KEY}" "InstallLocation"
RequestExecutionLevel user
SetCompressor /SOLID lzma
ManifestDPIAware true
BrandingText "Tarnvik ${VERSION}"

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=1033 "ProductName" "Tarnvik"
VIAddVersionKey /LANG=1033 "CompanyName" "${COMPANY}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey /LANG=1033 "FileDescription" "Tarnvik ${VERSION} setup and uninstall"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; The stock text speaks of system files and reboots, which a per-user install touches neither.
!define MUI_WELCOMEPAGE_TEXT "Setup will install Tarnvik ${VERSION}, the resistor colour-code \
    calculator, for you alone: it needs no administrator rights.$\r$\n$\r$\nClick Next to continue."
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Start Tarnvik"
!define MUI_FINISHPAGE_RUN_FUNCTION StartTarnvik
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Removes the folder DIR if it is empty, then each empty folder above it up to TOP, the outermost
; one that the install made; with no TOP, DIR alone.
!macro RemoveMadeFolders DIR TOP
    StrCpy $R0 "${DIR}"
    StrCpy $R1 "${TOP}"
    StrLen $R2 $R1
    StrCpy $R3 $R0 $R2
    ${If} $R1 == ""
    ${OrIf} $R3 != $R1
        StrCpy $R1 $R0
    ${EndIf}
    ${Do}
        RMDir $R0
        ${If} $R0 == $R1
        ${OrIf} $R0 == ""
            ${ExitDo}
        ${EndIf}
        ${GetParent} $R0 $R0
    ${Loop}
!macroend

; The program reads its data files from its working folder, which a shortcut takes from $OUTDIR.
!macro Shortcut LINK
    SetOutPath "$INSTDIR"
    CreateShortcut "${LINK}" "$INSTDIR\tarnvik.exe" "" "$INSTDIR\tarnvik.exe" 0 SW_SHOWNORMAL "" \
        "Tarnvik resistor colour-code calculator"
!macroend

Section "Tarnvik" SecProgram
    SectionIn RO
    ; An earlier install goes first, by its own uninstaller, so that no file that it had and this
    ; version lacks stays behind.
    ReadRegStr $0 HKCU "${KEY}" "InstallLocation"
    ReadRegStr $1 HKCU "${KEY}" "${MADE_FOLDER}"
    ${If} $0 != ""
    ${AndIf} ${FileExists} "$0\Uninstall.exe"
        ExecWait '"$0\Uninstall.exe" /S _?=$0'
        Delete "$0\Uninstall.exe"
        !insertmacro RemoveMadeFolders "$0" "$1"
    ${EndIf}

    StrCpy $2 "$INSTDIR"
    StrCpy $3 ""
    ${DoUntil} ${FileExists} "$2\*.*"
        StrCpy $3 $2
        ${GetParent} $2 $2
        ${IfThen} $2 == "" ${|} ${ExitDo} ${|}
    ${Loop}

    ClearErrors
    EnumRegKey $4 HKCU "${APPS}" 0
    ${If} ${Errors}
        StrCpy $4 1
    ${Else}
        StrCpy $4 ""
    ${EndIf}

    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*"
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    !insertmacro Shortcut "$SMPROGRAMS\Tarnvik.lnk"

    WriteRegStr HKCU "${KEY}" "DisplayName" "Tarnvik"
    WriteRegStr HKCU "${KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${KEY}" "Publisher" "${COMPANY}"
    WriteRegStr HKCU "${KEY}" "DisplayIcon" "$INSTDIR\tarnvik.exe,0"
    WriteRegStr HKCU "${KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKCU "${KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKCU "${KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${KEY}" "NoRepair" 1
    ${If} $3 != ""
        WriteRegStr HKCU "${KEY}" "${MADE_FOLDER}" "$3"
    ${EndIf}
    ${If} $4 != ""
        WriteRegDWORD HKCU "${KEY}" "${MADE_APPS}" 1
    ${EndIf}
    ${GetSize} "$INSTDIR" "/S=0K" $5 $6 $7
    WriteRegDWORD HKCU "${KEY}" "EstimatedSize" $5
SectionEnd

Section /o "Desktop shortcut" SecDesktop
    !insertmacro Shortcut "$DESKTOP\Tarnvik.lnk"
SectionEnd

Function .onInit
    ; An upgrade keeps the desktop shortcut that the earlier install made.
    ${If} ${FileExists} "$DESKTOP\Tarnvik.lnk"
        !insertmacro SelectSection ${SecDesktop}
    ${EndIf}
FunctionEnd

Function StartTarnvik
    SetOutPath "$INSTDIR"
    Exec '"$INSTDIR\tarnvik.exe"'
FunctionEnd

Section "Uninstall"
    ReadRegStr $1 HKCU "${KEY}" "${MADE_FOLDER}"
    ReadRegDWORD $2 HKCU "${KEY}" "${MADE_APPS}"
    !include "${UNINSTALL_FILES}"
    Delete "$INSTDIR\Uninstall.exe"
    Delete "$SMPROGRAMS\Tarnvik.lnk"
    Delete "$DESKTOP\Tarnvik.lnk"
    DeleteRegKey HKCU "${KEY}"
    ${If} $2 = 1
        DeleteRegKey /ifempty HKCU "${APPS}"
    ${EndIf}
    !insertmacro RemoveMadeFolders "$INSTDIR" "$1"
SectionEnd
