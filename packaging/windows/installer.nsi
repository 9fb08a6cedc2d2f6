; The installer of Tarnvik for 64-bit Windows: per user, with no administrator prompt, into the
; folder Windows keeps for programs installed per user. scripts/installer.sh builds it.
; From the command line: STAGE, the folder of the zip's files, and DEFINES, PLACE_FILES and
; UNINSTALL_FILES, the files that the build and the script write for it; OUTFILE, where the
; installer goes, if not where the build says; and SIGN, a command that signs the file it is
; given in place.
Unicode true
Target amd64-unicode
!include "${DEFINES}"
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "Sections.nsh"
!include "WordFunc.nsh"

!define APPS "Software\Microsoft\Windows\CurrentVersion\Uninstall"
!define KEY "${APPS}\Tarnvik"
; What the install had to make for its own, beside its folder and key: the outermost folder above
; its folder, and the key that holds its key, so that the uninstaller takes away nothing that was
; there before.
!define MADE_FOLDER "InstallMadeFolder"
!define MADE_APPS "InstallMadeUninstallKey"
; Exit codes besides 0 (scripts/winget.sh maps them). NSIS by itself ends with 0, 1 at the user's
; Cancel and 2 at an error or a script's Abort; the installer gives 1 for its own questions'
; Cancel and No too, and for the rest codes that NSIS never gives, so that a caller can tell them
; from its ends: a silent run's refusal to put an older version over a newer one, a refusal while
; Tarnvik runs (the uninstaller's too), and an install that could not write what it needs.
!define CANCELLED 1
!define DOWNGRADE 3
!define RUNNING 4
!define FAILED 5
; The option that lets a silent run put this version over a newer one.
!define ALLOW_DOWNGRADE "/ALLOWDOWNGRADE"

Var Welcome
; What .onInstFailed undoes: the folder of this run's own that the files go into first, whether they
; have taken the place of an earlier install's yet, the outermost folder that this run made and
; the one that the install holds once placed, whether it made the key that holds its key, and
; what went wrong. And the earlier install, which stays whole until the files are placed.
Var Staging
Var Placed
Var MadeNow
Var Made
Var MadeApps
Var Failure
Var Earlier
Var EarlierMade
Var EarlierVersion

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
; A file that cannot be written stops the install, at Cancel or at once when silent; none is skipped.
AllowSkipFiles off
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
VIAddVersionKey /LANG=1033 "InternalName" "${SETUP_NAME}"
VIAddVersionKey /LANG=1033 "OriginalFilename" "${SETUP_NAME}.exe"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; The stock text speaks of system files and reboots, which a per-user install touches neither.
!define MUI_WELCOMEPAGE_TEXT "$Welcome$\r$\n$\r$\nClick Next to continue."
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Start Tarnvik"
!define MUI_FINISHPAGE_RUN_FUNCTION StartTarnvik
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_COMPONENTS
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowFolder
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.ShowFolder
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

; Takes the backslash off the end of the folder in VAR, unless it is the top of a drive.
!macro TrimBackslash VAR
    StrCpy $R9 ${VAR} "" -1
    StrLen $R8 ${VAR}
    ${If} $R9 == "\"
    ${AndIf} $R8 > 3
        StrCpy ${VAR} ${VAR} -1
    ${EndIf}
!macroend

; A Tarnvik started from the folder on the stack holds its exe open, so that it can neither be
; written nor deleted, on Windows as under wine; it can still be renamed, so that only a write
; shows it. The user is asked to close it, or else nothing is changed; a silent run, which cannot
; ask, ends with an exit code that its caller sees.
!macro RefuseWhileRunning PREFIX
    Function ${PREFIX}RefuseWhileRunning
        Exch $R0
        Push $R1
        ${Do}
            ${If} $R0 == ""
            ${OrIfNot} ${FileExists} "$R0\tarnvik.exe"
                ${ExitDo}
            ${EndIf}
            ClearErrors
            FileOpen $R1 "$R0\tarnvik.exe" a
            ${IfNot} ${Errors}
                FileClose $R1
                ${ExitDo}
            ${EndIf}
            MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Tarnvik is running from $R0.$\r$\n$\r$\n\
                Close it, then click Retry. Cancel stops here and leaves everything as it is." \
                /SD IDCANCEL IDRETRY retry
            ${If} ${Silent}
                SetErrorLevel ${RUNNING}
            ${Else}
                SetErrorLevel ${CANCELLED}
            ${EndIf}
            Quit
            retry:
        ${Loop}
        Pop $R1
        Pop $R0
    FunctionEnd
!macroend
!insertmacro RefuseWhileRunning ""
!insertmacro RefuseWhileRunning "un."

; The program reads its data files from its working folder, which a shortcut takes from $OUTDIR.
!macro Shortcut LINK
    SetOutPath "$INSTDIR"
    CreateShortcut "${LINK}" "$INSTDIR\tarnvik.exe" "" "$INSTDIR\tarnvik.exe" 0 SW_SHOWNORMAL "" \
        "Tarnvik resistor colour-code calculator"
!macroend

; Moves a file of the install from $Staging to its place in $INSTDIR; a failure sets the error flag.
!macro Place FILE
    Delete "$INSTDIR\${FILE}"
    Rename "$Staging\${FILE}" "$INSTDIR\${FILE}"
!macroend

; Stops the install, which .onInstFailed undoes, if the step before set the error flag.
!macro FailOnError WHAT
    ${If} ${Errors}
        StrCpy $Failure "${WHAT}"
        Abort "$Failure"
    ${EndIf}
!macroend

Section "Tarnvik" SecProgram
    SectionIn RO
    !insertmacro TrimBackslash $INSTDIR
    ReadRegStr $Earlier HKCU "${KEY}" "InstallLocation"
    ReadRegStr $EarlierMade HKCU "${KEY}" "${MADE_FOLDER}"
    ReadRegStr $EarlierVersion HKCU "${KEY}" "DisplayVersion"
    ; Again, as the program may have been started, or another folder chosen, since the first page.
    Push $Earlier
    Call RefuseWhileRunning
    Push $INSTDIR
    Call RefuseWhileRunning

    StrCpy $0 "$INSTDIR"
    StrCpy $MadeNow ""
    ${DoUntil} ${FileExists} "$0\*.*"
        StrCpy $MadeNow $0
        ${GetParent} $0 $0
        ${IfThen} $0 == "" ${|} ${ExitDo} ${|}
    ${Loop}

    ; Every file first goes into a new folder of this run's own inside the install folder, so that
    ; a folder that cannot be written, or a full disk, stops the install before anything of an
    ; earlier install has changed.
    ClearErrors
    CreateDirectory "$INSTDIR"
    GetTempFileName $Staging "$INSTDIR"
    ${If} ${Errors}
        StrCpy $Staging ""
    ${Else}
        Delete $Staging
        CreateDirectory $Staging
    ${EndIf}
    !insertmacro FailOnError \
        "Setup cannot write to $INSTDIR: choose a folder that you may write to."
    StrCpy $Failure "Setup could not write Tarnvik's files to $INSTDIR."
    SetOutPath $Staging
    File /r "${STAGE}\*"
    WriteUninstaller "$Staging\Uninstall.exe"
    !insertmacro FailOnError "Setup could not write Tarnvik's uninstaller to $INSTDIR."

    ; The folders that the earlier install made are this one's now, where this one lies in them.
    StrCpy $Made $MadeNow
    StrLen $0 "$EarlierMade\"
    StrCpy $1 "$INSTDIR\" $0
    ${If} $EarlierMade != ""
    ${AndIf} $1 == "$EarlierMade\"
        StrCpy $Made $EarlierMade
    ${EndIf}

    ; Then the earlier install goes, by its own uninstaller, so that no file that it had and this
    ; version lacks stays behind, and the new files take its place. An uninstaller that fails, as
    ; it does when Tarnvik has been started since the check above, has changed nothing.
    ${If} $Earlier != ""
    ${AndIf} ${FileExists} "$Earlier\Uninstall.exe"
        ClearErrors
        ExecWait '"$Earlier\Uninstall.exe" /S /UPGRADE _?=$Earlier' $0
        ${IfThen} $0 != 0 ${|} SetErrors ${|}
        !insertmacro FailOnError "Setup could not remove Tarnvik $EarlierVersion from $Earlier."
        Delete "$Earlier\Uninstall.exe"
        !insertmacro RemoveMadeFolders "$Earlier" "$EarlierMade"
    ${EndIf}
    StrCpy $Placed 1
    ClearErrors
    !include "${PLACE_FILES}"
    !insertmacro Place "Uninstall.exe"
    !insertmacro FailOnError "Setup could not move Tarnvik's files into $INSTDIR."
    SetOutPath "$INSTDIR"
    RMDir /r $Staging
    StrCpy $Staging ""

    ClearErrors
    !insertmacro Shortcut "$SMPROGRAMS\Tarnvik.lnk"
    !insertmacro FailOnError "Setup could not make Tarnvik's shortcut in the Start menu."

    ClearErrors
    EnumRegKey $0 HKCU "${APPS}" 0
    ${If} ${Errors}
        StrCpy $MadeApps 1
    ${EndIf}
    ; As Windows writes it, YYYYMMDD, in local time.
    ${GetTime} "" "L" $5 $6 $7 $8 $9 $R0 $R1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    ClearErrors
    WriteRegStr HKCU "${KEY}" "DisplayName" "Tarnvik"
    WriteRegStr HKCU "${KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${KEY}" "Publisher" "${COMPANY}"
    WriteRegStr HKCU "${KEY}" "DisplayIcon" "$INSTDIR\tarnvik.exe,0"
    WriteRegStr HKCU "${KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    ; Run in its folder, not from a copy elsewhere, so that its caller waits until it is done.
    WriteRegStr HKCU "${KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S _?=$INSTDIR'
    WriteRegStr HKCU "${KEY}" "URLInfoAbout" "${HOMEPAGE}"
    WriteRegStr HKCU "${KEY}" "HelpLink" "${HOMEPAGE}"
    WriteRegStr HKCU "${KEY}" "InstallDate" "$7$6$5"
    WriteRegDWORD HKCU "${KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${KEY}" "NoRepair" 1
    ${If} $Made != ""
        WriteRegStr HKCU "${KEY}" "${MADE_FOLDER}" "$Made"
    ${EndIf}
    ${If} $MadeApps == 1
        WriteRegDWORD HKCU "${KEY}" "${MADE_APPS}" 1
    ${EndIf}
    WriteRegDWORD HKCU "${KEY}" "EstimatedSize" $0
    !insertmacro FailOnError "Setup could not write Tarnvik's entry in the installed apps."
SectionEnd

Section /o "Desktop shortcut" SecDesktop
    ClearErrors
    !insertmacro Shortcut "$DESKTOP\Tarnvik.lnk"
    !insertmacro FailOnError "Setup could not make Tarnvik's shortcut on the desktop."
SectionEnd

; The installed files by name, for .onInstFailed.
Function RemovePlaced
    !include "${UNINSTALL_FILES}"
FunctionEnd

; A failed install takes away what it wrote, so that no Uninstall entry or shortcut names files that
; are not there: before its files took an earlier install's place only its own folder, which
; leaves the earlier install whole; after, its files, shortcuts and key, the earlier install being
; gone by then. NSIS's own end after a file's Cancel comes here too.
Function .onInstFailed
    ; Out of the folders to remove, quietly, since the page's status line says what went wrong.
    SetDetailsPrint none
    SetOutPath $TEMP
    ${If} $Placed == 1
        Call RemovePlaced
        Delete "$INSTDIR\Uninstall.exe"
        Delete "$SMPROGRAMS\Tarnvik.lnk"
        Delete "$DESKTOP\Tarnvik.lnk"
        DeleteRegKey HKCU "${KEY}"
        ${If} $MadeApps == 1
            DeleteRegKey /ifempty HKCU "${APPS}"
        ${EndIf}
    ${EndIf}
    ${If} $Staging != ""
        RMDir /r $Staging
    ${EndIf}
    ; Placed, the install holds its folder, as its uninstaller would; before, only what it made.
    ${If} $Placed == 1
        !insertmacro RemoveMadeFolders "$INSTDIR" "$Made"
    ${ElseIf} $MadeNow != ""
        !insertmacro RemoveMadeFolders "$INSTDIR" "$MadeNow"
    ${EndIf}
    StrCpy $0 "Nothing of it is left on this computer."
    ${If} $Placed == 1
    ${AndIf} $Earlier != ""
        StrCpy $0 "$0 The Tarnvik that was installed before had been removed already."
    ${ElseIf} $Earlier != ""
    ${AndIf} ${FileExists} "$Earlier\tarnvik.exe"
        StrCpy $0 "$0 Tarnvik $EarlierVersion in $Earlier stays as it was."
    ${EndIf}
    MessageBox MB_OK|MB_ICONSTOP "Tarnvik ${VERSION} was not installed. $Failure$\r$\n$\r$\n$0" \
        /SD IDOK
    SetErrorLevel ${FAILED}
FunctionEnd

; An older version over a newer one goes ahead only when the user says so: asked, or with the
; option on the command line; a silent run without it changes nothing and says so by its exit
; code. The same version again, and a newer one, go ahead as they are.
Function RefuseDowngrade
    Exch $R0 ; the installed version
    Push $R1
    ${VersionCompare} $R0 "${VERSION}" $R1
    ${If} $R1 = 1
        ${GetParameters} $R1
        ClearErrors
        ${GetOptions} $R1 "${ALLOW_DOWNGRADE}" $R1
        ${If} ${Errors}
            ${If} ${Silent}
                SetErrorLevel ${DOWNGRADE}
                Quit
            ${EndIf}
            MessageBox MB_YESNO|MB_ICONEXCLAMATION|MB_DEFBUTTON2 "Tarnvik $R0, a newer version, is \
                installed.$\r$\n$\r$\nReplace it with the older Tarnvik ${VERSION}? No stops here \
                and leaves everything as it is." IDYES go_on
            SetErrorLevel ${CANCELLED}
            Quit
            go_on:
        ${EndIf}
    ${EndIf}
    Pop $R1
    Pop $R0
FunctionEnd

Function .onInit
    ReadRegStr $0 HKCU "${KEY}" "InstallLocation"
    ReadRegStr $1 HKCU "${KEY}" "DisplayVersion"
    ${If} $0 != ""
    ${AndIf} ${FileExists} "$0\tarnvik.exe"
        Push $1
        Call RefuseDowngrade
        StrCpy $Welcome "Tarnvik $1 is installed in $0.$\r$\n$\r$\nSetup will replace it with \
            Tarnvik ${VERSION}, for you alone: it needs no administrator rights."
    ${Else}
        StrCpy $Welcome "Setup will install Tarnvik ${VERSION}, the resistor colour-code \
            calculator, for you alone: it needs no administrator rights."
    ${EndIf}
    Push $0
    Call RefuseWhileRunning
    Push $INSTDIR
    Call RefuseWhileRunning
    ; An upgrade keeps the desktop shortcut that the earlier install made.
    ${If} ${FileExists} "$DESKTOP\Tarnvik.lnk"
        !insertmacro SelectSection ${SecDesktop}
    ${EndIf}
FunctionEnd

; The folder page shows a reinstall's folder with a backslash at its end, and installs into that;
; the uninstaller's confirm page shows its folder so, whatever un.onInit makes of it.
Function ShowFolder
    StrCpy $R0 $INSTDIR
    !insertmacro TrimBackslash $R0
    SendMessage $mui.DirectoryPage.Directory ${WM_SETTEXT} 0 "STR:$R0"
FunctionEnd

Function un.ShowFolder
    StrCpy $R0 $INSTDIR
    !insertmacro TrimBackslash $R0
    SendMessage $mui.UnConfirmPage.Directory ${WM_SETTEXT} 0 "STR:$R0"
FunctionEnd

Function StartTarnvik
    SetOutPath "$INSTDIR"
    Exec '"$INSTDIR\tarnvik.exe"'
FunctionEnd

; The uninstaller that runs in its folder, as the quiet command and an upgrade run it, cannot
; delete itself: NSIS holds its own file open. A copy from the temporary folder deletes it, and the
; folders, once it has ended, unless an installer takes its place (/UPGRADE), which deletes it.
!define TIDY "/TIDY="

Function un.onInit
    ; As $EXEDIR is, whatever _?= gave, so that the uninstaller in place knows itself.
    !insertmacro TrimBackslash $INSTDIR
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "${TIDY}" $1
    ${IfNot} ${Errors}
        ${For} $R1 1 100
            ; A new install into the folder keeps the uninstaller that it wrote.
            ReadRegStr $R2 HKCU "${KEY}" "InstallLocation"
            ${IfThen} $R2 == $INSTDIR ${|} Quit ${|}
            ClearErrors
            Delete "$INSTDIR\Uninstall.exe"
            ${IfNotThen} ${Errors} ${|} ${Break} ${|}
            Sleep 100
        ${Next}
        !insertmacro RemoveMadeFolders "$INSTDIR" "$1"
        Quit
    ${EndIf}
    Push $INSTDIR
    Call un.RefuseWhileRunning
FunctionEnd

Section "Uninstall"
    ReadRegStr $1 HKCU "${KEY}" "${MADE_FOLDER}"
    ReadRegDWORD $2 HKCU "${KEY}" "${MADE_APPS}"
    !include "${UNINSTALL_FILES}"
    Delete "$SMPROGRAMS\Tarnvik.lnk"
    Delete "$DESKTOP\Tarnvik.lnk"
    DeleteRegKey HKCU "${KEY}"
    ${If} $2 = 1
        DeleteRegKey /ifempty HKCU "${APPS}"
    ${EndIf}
    ${If} $EXEDIR != $INSTDIR
        Delete "$INSTDIR\Uninstall.exe"
    ${Else}
        ${GetParameters} $R0
        ClearErrors
        ${GetOptions} $R0 "/UPGRADE" $R1
        ${If} ${Errors}
            GetTempFileName $R0
            Delete $R0
            CreateDirectory $R0
            CopyFiles /SILENT "$EXEPATH" $R0
            Exec '"$R0\Uninstall.exe" ${TIDY}"$1" _?=$INSTDIR'
        ${EndIf}
        Return
    ${EndIf}
    !insertmacro RemoveMadeFolders "$INSTDIR" "$1"
SectionEnd
