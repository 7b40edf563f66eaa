; The Windows edition's installer: the program's folder into Program Files,
; a Start-menu entry, the figure file type (.zedazud) opening in zedazud,
; an entry in "Apps & Features" with an uninstaller that leaves nothing
; behind. /S installs (and uninstalls) silently, for mass installation.
; makensis -DVERSION=… -DBUNDLE=<folder> -DOUTFILE=<setup.exe> zedazud.nsi
Unicode true
; A 64-bit installer for a 64-bit program (and one Wine runs without its 32-bit part).
Target amd64-unicode
SetCompressor /SOLID lzma
Name "zedazud"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\zedazud"
RequestExecutionLevel admin
BrandingText "zedazud ${VERSION}"
Icon "${BUNDLE}\zedazud.ico"
UninstallIcon "${BUNDLE}\zedazud.ico"

!define UNINSTALL "Software\Microsoft\Windows\CurrentVersion\Uninstall\zedazud"
!define KIND "zedazud.Figur"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
  SetShellVarContext all
  SetRegView 64
  SetOutPath "$INSTDIR"
  File /r "${BUNDLE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\zedazud.lnk" "$INSTDIR\zedazud.exe" "" "$INSTDIR\zedazud.exe" 0
  WriteRegStr HKLM "Software\Classes\.zedazud" "" "${KIND}"
  WriteRegStr HKLM "Software\Classes\${KIND}" "" "Figur (zedazud)"
  WriteRegStr HKLM "Software\Classes\${KIND}\DefaultIcon" "" "$INSTDIR\zedazud.exe,0"
  WriteRegStr HKLM "Software\Classes\${KIND}\shell\open\command" "" '"$INSTDIR\zedazud.exe" "%1"'
  WriteRegStr HKLM "${UNINSTALL}" "DisplayName" "zedazud: Satz des Thales und Möndchen des Hippokrates"
  WriteRegStr HKLM "${UNINSTALL}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL}" "Publisher" "The zedazud authors"
  WriteRegStr HKLM "${UNINSTALL}" "DisplayIcon" "$INSTDIR\zedazud.exe,0"
  WriteRegStr HKLM "${UNINSTALL}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  SetRegView 64
  Delete "$SMPROGRAMS\zedazud.lnk"
  DeleteRegKey HKLM "Software\Classes\.zedazud"
  DeleteRegKey HKLM "Software\Classes\${KIND}"
  DeleteRegKey HKLM "${UNINSTALL}"
  RMDir /r "$INSTDIR"
SectionEnd
