; The Windows installer of ミルテ, made by scripts/windows with makensis:
;   makensis -DVERSION=1.2.3 -DSTAGE=folder -DFILES=files.nsh -DUNFILES=unfiles.nsh -DICON=mirte.ico
;            -DOUTFILE=mirte-setup-1.2.3.exe mirte.nsi
; STAGE holds the program as it runs (the same files as the zip); FILES and UNFILES list its files and
; folders, made from STAGE, so that the uninstaller removes exactly what was installed.
;
; Administrators choose between all users (Program Files\ミルテ) and themselves alone; without
; administrator rights it installs for the user alone (%LOCALAPPDATA%\Programs\ミルテ). Silent:
;   mirte-setup-1.2.3.exe /S [/AllUsers | /CurrentUser] [/D=folder]

; A 64-bit installer for the 64-bit program: 32-bit Windows is told by Windows itself that it cannot run.
Target amd64-unicode
SetCompressor /SOLID lzma

!define PRODUCT "ミルテ"
!define PLAN_TYPE "Mirte.Plan"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1041 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1041 "FileDescription" "${PRODUCT} ${VERSION} のインストーラー"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "LegalCopyright" "${PRODUCT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\mirte.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

Function .onInit
  SetRegView 64
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "${PRODUCT}"
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\mirte.exe" "" "$INSTDIR\mirte.exe" 0

  ; Plan files (.rv) open in ミルテ. SHCTX is HKLM for all users and HKCU for one.
  WriteRegStr SHCTX "Software\Classes\.rv" "" "${PLAN_TYPE}"
  WriteRegStr SHCTX "Software\Classes\${PLAN_TYPE}" "" "${PRODUCT} の計画ファイル"
  WriteRegStr SHCTX "Software\Classes\${PLAN_TYPE}\DefaultIcon" "" "$INSTDIR\mirte.exe,0"
  WriteRegStr SHCTX "Software\Classes\${PLAN_TYPE}\shell\open\command" "" '"$INSTDIR\mirte.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\mirte.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

; Removes what the installer put there and nothing else: a teacher's plans, the window's placement and
; the copies of unsaved work belong to the teacher.
Section "Uninstall"
  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\${PRODUCT}.lnk"

  ReadRegStr $0 SHCTX "Software\Classes\.rv" ""
  ${If} $0 == "${PLAN_TYPE}"
    DeleteRegKey SHCTX "Software\Classes\.rv"
  ${EndIf}
  DeleteRegKey SHCTX "Software\Classes\${PLAN_TYPE}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
