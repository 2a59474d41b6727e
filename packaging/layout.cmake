# Where the installed game lies, shared by the install rules and the install tests. Under the
# install prefix:
#
#   games/skidmoor            the launcher, the only program on the PATH
#   libexec/skidmoor/         skidgame and skidgame-plain, which only the launcher starts
#   share/games/skidmoor/     Data/ and td.wav: the programs read them from their working directory
#   share/applications/, share/metainfo/, share/icons/hicolor/, share/man/man6/, share/doc/skidmoor/
#
# The launcher finds the programs and the data from its own place, so the folders stay relative to
# the prefix and an installed tree can be moved.

# The desktop knows the game by this id: the desktop entry, the icons and the AppStream metadata
# carry it, and the metadata's screenshots live under the home page.
set(SKIDMOOR_APP_ID org.example.skidmoor)
set(SKIDMOOR_HOMEPAGE https://skidmoor.example.org/)

set(SKIDMOOR_LAUNCHER_DIR games)
set(SKIDMOOR_PROGRAM_DIR libexec/skidmoor)
set(SKIDMOOR_DATA_DIR share/games/skidmoor)
set(SKIDMOOR_DOC_DIR share/doc/skidmoor)
# The hicolor theme's usual sizes for application icons.
set(SKIDMOOR_ICON_SIZES 16 32 48 64 128 256)
