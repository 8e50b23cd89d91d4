# "Erase with Dravik" on the right-click menu of Nautilus (through nautilus-python): the selected
# local files and folders open in Dravik, marked, where the usual questions come before anything
# is erased.
import subprocess

from gi.repository import GObject, Nautilus


def _local_paths(files):
    paths = []
    for info in files:
        location = info.get_location()
        path = location.get_path() if location is not None else None
        # A remote file has no local path: Dravik erases only what is on this machine.
        if not path:
            return []
        paths.append(path)
    return paths


class DravikEraseMenu(GObject.GObject, Nautilus.MenuProvider):
    def get_file_items(self, *args):
        # Nautilus 43 and later pass (files); earlier versions pass (window, files).
        paths = _local_paths(args[-1])
        if not paths:
            return []
        item = Nautilus.MenuItem(
            name="DravikEraseMenu::EraseWithDravik",
            label="Erase with Dravik",
            tip="Open the selection in Dravik, marked, to erase it so that it cannot be got back",
        )
        item.connect("activate", self._activate, paths)
        return [item]

    def _activate(self, _item, paths):
        subprocess.Popen(["dravik", "--mark", "--"] + paths, start_new_session=True)
