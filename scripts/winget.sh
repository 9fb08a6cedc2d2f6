#!/usr/bin/env bash
# Writes the winget manifest of the installer SETUP (version, default locale and installer, in
# winget's manifest format 1.10.0) into OUT (build/windows/winget unless told), from what the
# build knows: the version and the publisher, the Uninstall key that the installer writes, by
# which winget tells that it is installed, and the installer's SHA-256. The installer is offered
# at TARNVIK_DOWNLOAD_URL (https://tarnvik.org/download unless set)/VERSION/. The zip is not
# offered as a portable package: started from another folder, its program finds no data files.
# TARNVIK_WINDOWS_BUILD is the build folder (build/windows unless set).
# Usage: scripts/winget.sh SETUP [OUT]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
enter_tree
setup=$(realpath "$1")
out=$(realpath -m "${2:-build/windows/winget}")
defines="${TARNVIK_WINDOWS_BUILD:-build/windows}/packaging/windows/installer/defines.nsh"
define() { sed -n "s/^ *!define $1 \"\(.*\)\"\$/\1/p" "$defines"; }
version=$(define VERSION)
publisher=$(define COMPANY)
copyright=$(define COPYRIGHT)
# The name of the key under ...\CurrentVersion\Uninstall, as installer.nsi writes it.
product_code=$(sed -n 's/^!define KEY "${APPS}\\\(.*\)"$/\1/p' packaging/windows/installer.nsi)
# The installer's exit codes, as installer.nsi defines them, by what they mean to winget: its
# Cancel (NSIS's 1, which its questions give too), and its own, which NSIS never gives; not NSIS's
# 2, which ends any error.
exit_code() { sed -n "s/^!define $1 \([0-9]*\)\$/\1/p" packaging/windows/installer.nsi; }
cancelled=$(exit_code CANCELLED)
downgrade=$(exit_code DOWNGRADE)
running=$(exit_code RUNNING)
failed=$(exit_code FAILED)
[ -n "$version" ] && [ -n "$publisher" ] && [ -n "$product_code" ] && [ -n "$cancelled" ] &&
    [ -n "$downgrade" ] && [ -n "$running" ] && [ -n "$failed" ] ||
    { echo "winget: no version, publisher, Uninstall key or exit codes in $defines and installer.nsi" >&2; exit 1; }
url="${TARNVIK_DOWNLOAD_URL:-https://tarnvik.org/download}/$version/$(basename "$setup")"
sha256=$(sha256sum "$setup" | cut -d' ' -f1 | tr a-f A-F)
id=Tarnvik.Tarnvik
rm -rf "$out"
mkdir -p "$out"
schema_line() { echo "# yaml-language-server: \$schema=https://aka.ms/winget-manifest.$1.1.10.0.schema.json"; }

{
    schema_line version
    cat <<YAML
PackageIdentifier: $id
PackageVersion: $version
DefaultLocale: en-US
ManifestType: version
ManifestVersion: 1.10.0
YAML
} >"$out/$id.yaml"

{
    schema_line defaultLocale
    cat <<YAML
PackageIdentifier: $id
PackageVersion: $version
PackageLocale: en-US
Publisher: $publisher
PublisherUrl: https://tarnvik.org
PackageName: Tarnvik
PackageUrl: https://tarnvik.org
License: MIT
Copyright: $copyright
ShortDescription: Resistor colour code calculator
Description: Finds the nearest standard (E24) resistor for a value and paints its colour rings, or decodes three or four painted rings into their value.
Moniker: tarnvik
Tags:
  - electronics
  - resistor
  - colour-code
ManifestType: defaultLocale
ManifestVersion: 1.10.0
YAML
} >"$out/$id.locale.en-US.yaml"

# A per-user NSIS installer that needs no administrator; /S is NSIS's silent switch, /D= its
# folder (last on the line, without quotes). It exits 1 when the user cancels, 3 when it would put
# an older version over a newer one, 4 while Tarnvik runs, and 5 when it could not write what it
# installs (a folder that the user may not write, a full disk), having taken it away again; an
# installer-specific failure is winget's "custom".
{
    schema_line installer
    cat <<YAML
PackageIdentifier: $id
PackageVersion: $version
MinimumOSVersion: 10.0.0.0
InstallerType: nullsoft
Scope: user
InstallModes:
  - interactive
  - silent
  - silentWithProgress
InstallerSwitches:
  Silent: /S
  SilentWithProgress: /S
  InstallLocation: /D=<INSTALLPATH>
UpgradeBehavior: install
ExpectedReturnCodes:
  - InstallerReturnCode: $cancelled
    ReturnResponse: cancelledByUser
  - InstallerReturnCode: $downgrade
    ReturnResponse: downgrade
  - InstallerReturnCode: $running
    ReturnResponse: packageInUse
  - InstallerReturnCode: $failed
    ReturnResponse: custom
ProductCode: $product_code
AppsAndFeaturesEntries:
  - DisplayName: Tarnvik
    Publisher: $publisher
    DisplayVersion: $version
    ProductCode: $product_code
Installers:
  - Architecture: x64
    InstallerUrl: $url
    InstallerSha256: $sha256
ManifestType: installer
ManifestVersion: 1.10.0
YAML
} >"$out/$id.installer.yaml"
echo "winget: the manifest of $(basename "$setup") is in $out" >&2
