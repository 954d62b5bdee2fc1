; The Linkmere setup: installs the programs into Program Files, a Start-menu
; shortcut to the window and an uninstaller that Add or Remove Programs
; lists. /S installs and uninstalls silently.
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

!define APP "Linkmere"
!define PUBLISHER "the Linkmere developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"

Name "${APP}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${APP}"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${APP}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${APP} setup"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "Copyright (C) 2026 ${PUBLISHER}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; The 64-bit programs' view of the registry, and the Start menu of every user.
Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "${APP}"
  SetOutPath "$INSTDIR"
  File "/oname=linkmere-cli.exe" "${CLI_EXE}"
  File "/oname=Linkmere.exe" "${WINDOW_EXE}"
  CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\Linkmere.exe"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Linkmere.exe"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The user's choices in HKEY_CURRENT_USER\Software\Linkmere and the pages
; the programs wrote are the user's: they stay.
Section "Uninstall"
  Delete "$INSTDIR\linkmere-cli.exe"
  Delete "$INSTDIR\Linkmere.exe"
  Delete "$SMPROGRAMS\${APP}.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
