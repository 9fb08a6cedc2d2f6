"""The winget manifest that scripts/winget.sh makes for an installer, against what winget's
manifest schema 1.10.0 requires of each of its three files (required fields, types, patterns,
lengths and allowed values, as the schema states them) and against the build's facts.
Usage: winget_manifest_test.py SOURCE_DIR BUILD_DIR VERSION PUBLISHER"""
import hashlib
import os
import re
import subprocess
import sys
import tempfile

import yaml

source_dir, build_dir, version, publisher = sys.argv[1:5]

ID_PART = r'[^\.\s\\/:\*\?"<>\|\x01-\x1f]{1,32}'
IDENTIFIER = rf'^{ID_PART}(\.{ID_PART}){{1,7}}$'
VERSION = r'^[^\\/:\*\?"<>\|\x01-\x1f]+$'
LOCALE = r'^([a-zA-Z]{2,3}|[iI]-[a-zA-Z]+|[xX]-[a-zA-Z]{1,8})(-[a-zA-Z]{1,8})*$'
PART = r'(0|[1-9][0-9]{0,3}|[1-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}|655[0-2][0-9]|6553[0-5])'
MANIFEST_VERSION = rf'^{PART}(\.{PART}){{2}}$'
OS_VERSION = rf'^{PART}(\.{PART}){{0,3}}$'
URL = r'^([Hh][Tt][Tt][Pp][Ss]?)://.+$'
SHA256 = r'^[A-Fa-f0-9]{64}$'


def text(pattern=None, low=0, high=None, values=None):
    return {'type': str, 'pattern': pattern, 'low': low, 'high': high, 'values': values}


def integer(low, high, excluded=()):
    return {'type': int, 'low': low, 'high': high, 'excluded': excluded}


def listed(item, high, unique=True, low=0):
    return {'type': list, 'item': item, 'low': low, 'high': high, 'unique': unique}


def fields(required, optional):
    return {'type': dict, 'required': required, 'optional': optional}


COMMON = {'PackageIdentifier': text(IDENTIFIER, high=128), 'PackageVersion': text(VERSION, high=128),
          'ManifestVersion': text(MANIFEST_VERSION)}
SWITCH = text(low=1, high=512)
PRODUCT_CODE = text(low=1, high=255)
INSTALLER_TYPES = ['msix', 'msi', 'appx', 'exe', 'zip', 'inno', 'nullsoft', 'wix', 'burn', 'pwa',
                   'portable', 'advancedInstaller']
RETURN_RESPONSES = ['packageInUse', 'packageInUseByApplication', 'installInProgress', 'fileInUse',
                    'missingDependency', 'diskFull', 'insufficientMemory', 'invalidParameter',
                    'noNetwork', 'contactSupport', 'rebootRequiredToFinish',
                    'rebootRequiredForInstall', 'rebootInitiated', 'cancelledByUser',
                    'alreadyInstalled', 'downgrade', 'blockedByPolicy', 'systemNotSupported',
                    'custom']
INSTALLER = fields(
    {'Architecture': text(values=['x86', 'x64', 'arm', 'arm64', 'neutral']),
     'InstallerUrl': text(URL, high=2048), 'InstallerSha256': text(SHA256)},
    {'InstallerType': text(values=INSTALLER_TYPES), 'Scope': text(values=['user', 'machine'])})
SCHEMAS = {
    'version': fields({**COMMON, 'DefaultLocale': text(LOCALE, high=20),
                       'ManifestType': text(values=['version'])}, {}),
    'defaultLocale': fields(
        {**COMMON, 'PackageLocale': text(LOCALE, high=20), 'Publisher': text(low=2, high=256),
         'PackageName': text(low=2, high=256), 'License': text(low=3, high=512),
         'ShortDescription': text(low=3, high=256), 'ManifestType': text(values=['defaultLocale'])},
        {'PublisherUrl': text(URL, high=2048), 'PackageUrl': text(URL, high=2048),
         'Copyright': text(low=3, high=512), 'Description': text(low=3, high=10000),
         'Moniker': text(low=1, high=40), 'Tags': listed(text(low=1, high=40), 16)}),
    'installer': fields(
        {**COMMON, 'Installers': listed(INSTALLER, 1024, unique=False, low=1),
         'ManifestType': text(values=['installer'])},
        {'MinimumOSVersion': text(OS_VERSION), 'InstallerType': text(values=INSTALLER_TYPES),
         'Scope': text(values=['user', 'machine']),
         'InstallModes': listed(text(values=['interactive', 'silent', 'silentWithProgress']), 3),
         'InstallerSwitches': fields({}, {'Silent': SWITCH, 'SilentWithProgress': SWITCH,
                                          'Interactive': SWITCH, 'InstallLocation': SWITCH}),
         'UpgradeBehavior': text(values=['install', 'uninstallPrevious', 'deny']),
         'ExpectedReturnCodes': listed(fields(
             {'InstallerReturnCode': integer(-2147483648, 4294967295, excluded=(0,)),
              'ReturnResponse': text(values=RETURN_RESPONSES)},
             {'ReturnResponseUrl': text(URL, high=2048)}), 128),
         'ProductCode': PRODUCT_CODE,
         'AppsAndFeaturesEntries': listed(fields({}, {
             'DisplayName': text(low=1, high=256), 'Publisher': text(low=1, high=256),
             'DisplayVersion': text(low=1, high=128), 'ProductCode': PRODUCT_CODE}), 128)}),
}


def check(value, rule, where):
    """The faults of VALUE against RULE, each named by its place."""
    if not isinstance(value, rule['type']):
        return [f'{where} is {type(value).__name__} {value!r}, not {rule["type"].__name__}']
    faults = []
    if rule['type'] is int:
        if isinstance(value, bool) or not rule['low'] <= value <= rule['high'] \
                or value in rule['excluded']:
            faults.append(f'{where} {value!r} is outside {rule["low"]}..{rule["high"]} or excluded')
        return faults
    if rule['type'] is dict:
        known = {**rule['required'], **rule['optional']}
        faults += [f'{where} lacks {key}' for key in rule['required'] if key not in value]
        faults += [f'{where}.{key} is not in the schema' for key in value if key not in known]
        for key in value.keys() & known.keys():
            faults += check(value[key], known[key], f'{where}.{key}')
        return faults
    length = len(value)
    if length < rule['low'] or (rule['high'] is not None and length > rule['high']):
        faults.append(f'{where} has length {length}, outside {rule["low"]}..{rule["high"]}')
    if rule['type'] is list:
        if rule['unique'] and len({repr(item) for item in value}) < length:
            faults.append(f'{where} repeats an item')
        for index, item in enumerate(value):
            faults += check(item, rule['item'], f'{where}[{index}]')
    else:
        if rule['pattern'] and not re.search(rule['pattern'], value):
            faults.append(f'{where} {value!r} does not match {rule["pattern"]}')
        if rule['values'] and value not in rule['values']:
            faults.append(f'{where} {value!r} is none of {rule["values"]}')
    return faults


with tempfile.TemporaryDirectory() as work:
    # Any bytes stand in for the installer: the manifest takes only their name and hash.
    setup = os.path.join(work, f'tarnvik-{version}-windows-x64-setup.exe')
    with open(setup, 'wb') as stand_in:
        stand_in.write(b'MZ stand-in for the installer')
    out = os.path.join(work, 'winget')
    subprocess.run(['bash', os.path.join(source_dir, 'scripts/winget.sh'), setup, out], check=True,
                   env={**os.environ, 'TARNVIK_WINDOWS_BUILD': build_dir})
    manifests = {}
    for name in sorted(os.listdir(out)):
        with open(os.path.join(out, name), encoding='utf-8') as file:
            manifest = yaml.safe_load(file)
        kind = manifest.get('ManifestType')
        if kind not in SCHEMAS:
            sys.exit(f'winget: {name}: ManifestType {kind!r} is none of {list(SCHEMAS)}')
        manifests[kind] = manifest
        faults = check(manifest, SCHEMAS[kind], name)
        if faults:
            sys.exit('winget: ' + '\n'.join(faults))
    if sorted(manifests) != sorted(SCHEMAS):
        sys.exit(f'winget: manifests {sorted(manifests)}, not {sorted(SCHEMAS)}')
    with open(setup, 'rb') as file:
        sha256 = hashlib.sha256(file.read()).hexdigest()

# The installer's exit codes, as installer.nsi defines them: every one that it gives, each by its
# meaning, and none that NSIS gives by itself but the Cancel, which means the same from either.
with open(os.path.join(source_dir, 'packaging/windows/installer.nsi'), encoding='utf-8') as file:
    exit_codes = {name: int(code) for name, code in
                  re.findall(r'^!define (CANCELLED|DOWNGRADE|RUNNING|FAILED) ([0-9]+)$', file.read(),
                             re.M)}
NSIS_OWN = {0, 1, 2}
own = {name: code for name, code in exit_codes.items() if name != 'CANCELLED'}
if len(exit_codes) != 4 or exit_codes['CANCELLED'] != 1 or NSIS_OWN & set(own.values()) \
        or len(set(exit_codes.values())) != 4:
    sys.exit(f'winget: the installer\'s exit codes {exit_codes} are not four, 1 for the Cancel and '
             f'the others apart from NSIS\'s own {sorted(NSIS_OWN)}')
installer = manifests['installer']
switches = installer.get('InstallerSwitches', {})
facts = [
    ('the identifiers', {m['PackageIdentifier'] for m in manifests.values()}, {'Tarnvik.Tarnvik'}),
    ('the versions', {m['PackageVersion'] for m in manifests.values()}, {version}),
    ('the manifest versions', {m['ManifestVersion'] for m in manifests.values()}, {'1.10.0'}),
    ('the default locale', manifests['version']['DefaultLocale'],
     manifests['defaultLocale']['PackageLocale']),
    ('the publisher', manifests['defaultLocale']['Publisher'], publisher),
    ('the installer type', installer.get('InstallerType'), 'nullsoft'),
    ('the scope', installer.get('Scope'), 'user'),
    ('the silent switches', (switches.get('Silent'), switches.get('SilentWithProgress')),
     ('/S', '/S')),
    # The name of the Uninstall key that the installer writes (the installer test reads it).
    ('the product code', installer.get('ProductCode'), 'Tarnvik'),
    # The installer's exit codes, as installer.nsi defines them.
    ('the exit codes', {c['InstallerReturnCode']: c['ReturnResponse']
                        for c in installer.get('ExpectedReturnCodes', [])},
     {exit_codes['CANCELLED']: 'cancelledByUser', exit_codes['DOWNGRADE']: 'downgrade',
      exit_codes['RUNNING']: 'packageInUse', exit_codes['FAILED']: 'custom'}),
    ('the installers', [(i['Architecture'], i['InstallerSha256'].lower(),
                         os.path.basename(i['InstallerUrl'])) for i in installer['Installers']],
     [('x64', sha256, os.path.basename(setup))]),
]
faults = [f'{what}: {seen!r}, not {expected!r}' for what, seen, expected in facts
          if seen != expected]
if faults:
    sys.exit('winget: ' + '\n'.join(faults))
print(f'winget: the manifest of Tarnvik {version} holds what the schema requires and the build says')
