; The Linkmere setup: installs the programs into Program Files, a Start-menu
; shortcut to the window and an uninstaller that Add or Remove Programs
; lists, and, unless the user unticks it, puts the folder of linkmere-cli.exe
; on the user's PATH. /S installs and uninstalls silently; /NOPATH with /S
; leaves the PATH alone.
;
; A Linkmere that is running is asked to close first, as its own close box
; would ask it (so that it keeps the user's choices), and waited for. When it
; is still running after that, the setup says so and stops with a failure
; status (when silent, a non-zero exit): it never ends as a success with the
; old programs in place.
;
; Made by the build (the linkmere-setup target), which defines on the
; command line:
;   VERSION       the program's version, "1.1.0"
;   CLI_EXE       the path of linkmere-cli.exe
;   WINDOW_EXE    the path of Linkmere.exe, the window
;   OUTFILE       the setup file to write

Unicode true
; 64-bit, so that the setup runs where only 64-bit programs can.
Target amd64-unicode

!ifndef VERSION | CLI_EXE | WINDOW_EXE | OUTFILE
  !error "Define VERSION, CLI_EXE, WINDOW_EXE and OUTFILE (the build does)."
!endif
!searchparse "${VERSION}" "" VERSION_MAJOR "." VERSION_MINOR "."

!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "WinMessages.nsh"
!include "WordFunc.nsh"

!define APP "Linkmere"
!define PUBLISHER "the Linkmere developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"
; The class of the window of Linkmere.exe (src/winwindow/WindowClass.h).
!define WINDOW_CLASS "LinkmereMainForm"
; How long a running Linkmere is waited for once asked to close, in tenths
; of a second: a run stops at its next folder, and the program then ends.
!define CLOSE_WAIT 150
; The user's own environment, whose PATH the command line's folder joins.
!define USER_ENVIRONMENT "Environment"

Name "${APP}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${APP}"
; An upgrade goes where the last install went.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
ShowInstDetails show
ShowUninstDetails show
; A file that cannot be replaced stops the setup (Retry or Cancel; when
; silent, Cancel), rather than being skipped.
AllowSkipFiles off

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${APP}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${APP} setup"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "Copyright (C) 2026 ${PUBLISHER}"

Page components
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; Asks every running Linkmere to close, waits for the windows to go and for
; the programs in $INSTDIR to be free to replace, and when they are not,
; says so: Retry starts again, Cancel (silent: at once) stops the setup
; with a failure status.
!macro CLOSE_RUNNING_LINKMERE un
  Function ${un}CloseRunningLinkmere
    retry:
    ; Posted, not sent: a window busy with a run closes once the run has stopped.
    StrCpy $R0 0
    ${Do}
      FindWindow $R0 "${WINDOW_CLASS}" "" 0 $R0
      ${If} $R0 = 0
        ${ExitDo}
      ${EndIf}
      DetailPrint "Asking Linkmere to close"
      System::Call "user32::PostMessageW(p $R0, i ${WM_CLOSE}, p 0, p 0)"
    ${Loop}
    StrCpy $R1 0
    ${Do}
      Call ${un}IsLinkmereRunning
      Pop $R2
      ${If} $R2 = 0
        Return
      ${EndIf}
      ${If} $R1 >= ${CLOSE_WAIT}
        ${ExitDo}
      ${EndIf}
      Sleep 100
      IntOp $R1 $R1 + 1
    ${Loop}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "${APP} is still running and cannot be replaced.$\r$\n$\r$\nClose every ${APP} window and command line, then click Retry." \
      /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Abort "${APP} is still running: nothing was changed."
  FunctionEnd

  ; Pushes 1 while a Linkmere window is there or a program in $INSTDIR is in
  ; use (it cannot be opened to be written), else 0.
  Function ${un}IsLinkmereRunning
    FindWindow $R3 "${WINDOW_CLASS}"
    ${If} $R3 <> 0
      Push 1
      Return
    ${EndIf}
    ${ForEach} $R4 0 1 + 1
      ${If} $R4 = 0
        StrCpy $R5 "$INSTDIR\Linkmere.exe"
      ${Else}
        StrCpy $R5 "$INSTDIR\linkmere-cli.exe"
      ${EndIf}
      ${If} ${FileExists} $R5
        ClearErrors
        FileOpen $R6 $R5 a
        ${If} ${Errors}
          Push 1
          Return
        ${EndIf}
        FileClose $R6
      ${EndIf}
    ${Next}
    Push 0
  FunctionEnd
!macroend
!insertmacro CLOSE_RUNNING_LINKMERE ""
!insertmacro CLOSE_RUNNING_LINKMERE "un."

; The user's PATH, HKEY_CURRENT_USER\Environment\Path, into $R0, with $R1
; telling what it is: "ok", "none" (there is none), or "unsafe" (a value
; the setup cannot hold whole, too long or of another type, which it
; leaves alone rather than cut).
!macro READ_USER_PATH un
  Function ${un}ReadUserPath
    StrCpy $R1 "ok"
    ClearErrors
    ReadRegStr $R0 HKCU "${USER_ENVIRONMENT}" "Path"
    ${IfNot} ${Errors}
      ; With the folder added, and a separator and the end of the text.
      StrLen $R2 $R0
      StrLen $R3 $INSTDIR
      IntOp $R2 $R2 + $R3
      IntOp $R2 $R2 + 2
      ${If} $R2 >= ${NSIS_MAX_STRLEN}
        StrCpy $R1 "unsafe"
      ${EndIf}
      Return
    ${EndIf}
    ; No value, or one that could not be read: which, its name tells.
    StrCpy $R1 "none"
    StrCpy $R2 0
    ${Do}
      EnumRegValue $R3 HKCU "${USER_ENVIRONMENT}" $R2
      ${If} $R3 == ""
        ${ExitDo}
      ${ElseIf} $R3 == "Path"
        StrCpy $R1 "unsafe"
      ${EndIf}
      IntOp $R2 $R2 + 1
    ${Loop}
  FunctionEnd
!macroend
!insertmacro READ_USER_PATH ""
!insertmacro READ_USER_PATH "un."

; Other programs see a PATH changed once they are told.
!macro TELL_ENVIRONMENT_CHANGED
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:${USER_ENVIRONMENT}" /TIMEOUT=5000
!macroend

Section "${APP}" SecProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  Call CloseRunningLinkmere
  File "/oname=linkmere-cli.exe" "${CLI_EXE}"
  File "/oname=Linkmere.exe" "${WINDOW_EXE}"
  CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\Linkmere.exe"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  ${GetSize} "$INSTDIR" "/S=0K" $R0 $R1 $R2
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "VersionMajor" ${VERSION_MAJOR}
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "VersionMinor" ${VERSION_MINOR}
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Linkmere.exe,0"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $R0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The installing user's own PATH, so that linkmere-cli runs from any prompt.
Section "linkmere-cli on your PATH" SecPath
  Call ReadUserPath
  ${If} $R1 == "unsafe"
    DetailPrint "Your PATH is too long to change safely: add $INSTDIR to it yourself."
    Return
  ${EndIf}
  ${WordAdd} $R0 ";" "+$INSTDIR" $R2
  ${If} $R2 != $R0
    WriteRegExpandStr HKCU "${USER_ENVIRONMENT}" "Path" $R2
    !insertmacro TELL_ENVIRONMENT_CHANGED
  ${EndIf}
SectionEnd

; The 64-bit programs' view of the registry, and the Start menu of every user.
Function .onInit
  SetRegView 64
  SetShellVarContext all
  ; /NOPATH: the PATH option unticked.
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/NOPATH" $R1
  ${IfNot} ${Errors}
    SectionSetFlags ${SecPath} 0
  ${EndIf}
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

; The user's choices in HKEY_CURRENT_USER\Software\Linkmere and the pages
; the programs wrote are the user's: they stay.
Section "Uninstall"
  Call un.CloseRunningLinkmere
  Delete "$INSTDIR\linkmere-cli.exe"
  Delete "$INSTDIR\Linkmere.exe"
  Delete "$SMPROGRAMS\${APP}.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  Call un.ReadUserPath
  ${If} $R1 == "ok"
    ${WordAdd} $R0 ";" "-$INSTDIR" $R2
    ${If} $R2 != $R0
      ${If} $R2 == ""
        DeleteRegValue HKCU "${USER_ENVIRONMENT}" "Path"
      ${Else}
        WriteRegExpandStr HKCU "${USER_ENVIRONMENT}" "Path" $R2
      ${EndIf}
      !insertmacro TELL_ENVIRONMENT_CHANGED
    ${EndIf}
  ${EndIf}
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
