#!/usr/bin/env python3
"""The tiers of the view layer in scripts/check-layers, on a planted tree of sources."""
import importlib.machinery
import importlib.util
import pathlib
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-layers"
loader = importlib.machinery.SourceFileLoader("check_layers", str(SCRIPT))
check_layers = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(check_layers)


class ViewTiers(unittest.TestCase):
    def faults(self, path, included):
        with tempfile.TemporaryDirectory() as folder:
            check_layers.SOURCE = pathlib.Path(folder)
            file = check_layers.SOURCE / path
            file.parent.mkdir(parents=True)
            file.write_text(f'#include "{included}"\n')
            return list(check_layers.view_tier_faults(file))

    def test_an_include_fails_only_where_it_points_up_the_tiers(self):
        cases = [
            ("ui/widgets/planted.cpp", "world/view/map_manager.h", True),
            ("ui/ui_manager.cpp", "quests/view/tutorial/tutorial_manager.h", True),
            ("ui/modals/planted.h", "shell/main_screen/flying_item.h", True),
            ("obstacles/view/planted.cpp", "shell/main_screen/flying_item.h", True),
            ("production/view/dining/planted.h", "shell/view_registry.h", True),
            ("world/view/planted.cpp", "shell/widgets/followers.h", True),
            ("world/view/planted.cpp", "ui/ui_extension.h", False),
            ("shell/main_screen/planted.cpp", "world/view/map_manager.h", False),
            ("shell/view_registry.cpp", "quests/view/quest_views.h", False),
            ("shell/widgets/cloud_save_status.cpp", "quests/view/tutorial/tutorial_manager.h", False),
            ("ui/widgets/planted.cpp", "kernel/domain/player.h", False),
            ("app/planted.cpp", "shell/main_screen/main_screen_views.h", False),
        ]
        for path, included, fails in cases:
            with self.subTest(path=path, included=included):
                found = self.faults(path, included)
                self.assertEqual(bool(found), fails, found)
                if fails:
                    self.assertIn(f"may not include {included}", found[0])


if __name__ == "__main__":
    unittest.main()
