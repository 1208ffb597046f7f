"""Runs Orca in this process with its debug output in DEBUG_FILE and its
settings in PREFS_DIR, as orca's own command does, but without its look for
other Orcas of the user: those it would refuse to run beside, and with
--replace kill. This process is not named orca, so no other Orca's --replace
reaches it either.
Usage: run_orca.py DEBUG_FILE PREFS_DIR"""

import sys

debug_file, prefs_dir = sys.argv[1], sys.argv[2]
sys.argv = sys.argv[:1]

from orca import debug  # noqa: E402

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(debug_file, "w", buffering=1)

from orca import orca, settings_manager  # noqa: E402

# Orca 48 renamed the settings manager's calls; Orca 43 has the old ones.
if hasattr(settings_manager, "get_manager"):
    manager = settings_manager.get_manager()
    prefs = manager.get_prefs_dir
else:
    manager = orca.getSettingsManager()
    prefs = manager.getPrefsDir
# No braille display here: the braille line is read from the debug output.
manager.activate(prefs_dir, {"enableBraille": True})
sys.path.insert(0, prefs())
sys.exit(orca.main())
