Unicode true
Target amd64-unicode
OutFile "/tmp/instx/probe.exe"
RequestExecutionLevel user
SilentInstall silent
!include LogicLib.nsh
Section
  StrCpy $9 "$LOCALAPPDATA\Programs\Tarnvik"
  ClearErrors
  FileOpen $0 "$9\tarnvik.exe" a
  ${If} ${Errors}
    StrCpy $1 "open-a: error"
  ${Else}
    StrCpy $1 "open-a: ok"
    FileClose $0
  ${EndIf}
  ClearErrors
  Rename "$9\tarnvik.exe" "$9\tarnvik-renamed.exe"
  ${If} ${Errors}
    StrCpy $2 "rename-same: error"
  ${Else}
    StrCpy $2 "rename-same: ok"
    Rename "$9\tarnvik-renamed.exe" "$9\tarnvik.exe"
  ${EndIf}
  ClearErrors
  Rename "$9\tarnvik.exe" "$TEMP\tarnvik-renamed.exe"
  ${If} ${Errors}
    StrCpy $3 "rename-temp: error"
  ${Else}
    StrCpy $3 "rename-temp: ok"
    Rename "$TEMP\tarnvik-renamed.exe" "$9\tarnvik.exe"
  ${EndIf}
  ClearErrors
  Delete "$9\tarnvik.exe"
  ${If} ${Errors}
    StrCpy $4 "delete: error"
  ${Else}
    StrCpy $4 "delete: ok"
  ${EndIf}
  FileOpen $5 "$TEMP\probe.txt" w
  FileWrite $5 "$1 $2 $3 $4"
  FileClose $5
SectionEnd
