#!/usr/bin/env python3
"""The tiers of the view layer, the reading order of the features' views, the classes of higher views that a view
declares and the list of the views that call a service, in scripts/check-layers, on planted trees of sources."""
import importlib.machinery
import importlib.util
import pathlib
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-layers"
loader = importlib.machinery.SourceFileLoader("check_layers", str(SCRIPT))
check_layers = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(check_layers)


def planted_faults(path, included, check):
    """What check finds in one planted file that includes included, with nothing recorded."""
    with tempfile.TemporaryDirectory() as folder:
        check_layers.SOURCE = pathlib.Path(folder) / "src"
        check_layers.RECORDED = pathlib.Path(folder) / "backward-includes"
        check_layers.RECORDED.write_text("# Recorded.\n")
        file = check_layers.SOURCE / path
        file.parent.mkdir(parents=True)
        file.write_text(f'#include "{included}"\n')
        return list(check(file))


def assert_one_fault(test, found, fault):
    """No fault where fault is None, else exactly one that says it."""
    if fault is None:
        test.assertEqual(found, [])
    else:
        test.assertEqual(len(found), 1, found)
        test.assertIn(fault, found[0])


class ViewTiers(unittest.TestCase):
    def faults(self, path, included):
        return planted_faults(path, included, check_layers.view_tier_faults)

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
            ("ui/widgets/planted.cpp", "kernel/domain/state/player.h", False),
            ("app/planted.cpp", "shell/main_screen/main_screen_views.h", False),
        ]
        for path, included, fails in cases:
            with self.subTest(path=path, included=included):
                found = self.faults(path, included)
                self.assertEqual(bool(found), fails, found)
                if fails:
                    self.assertIn(f"may not include {included}", found[0])


ARCHITECTURE = """# Architecture

## Reading order of the views

1. `world` — the island.
2. `buildings` — what stands on it.
3. `shop` — what sells them.

## One request

### Where a view calls a service

A view may read `CostService::ValidateCost`.

| views | call | why |
|---|---|---|
| `ModalSelectIsland` | `MapService::RemoveStoryMap` | The player's yes. |
| `GameManager` | creating the services (`LocationManager`) | Start-up. |

## Start-up
"""

DOMAIN = {
    "world/domain/map_service.h": "namespace Vode::Map {\nclass MapService {\n public:\n  void RemoveStoryMap();\n};\n}\n",
    "kernel/domain/cost_service.h": "class CostService {\n public:\n  static bool ValidateCost();\n};\n",
    "kernel/domain/location_manager.h": "class LocationManager {};\n",
    "kernel/domain/reward_service.h": "class RewardService {\n public:\n  void AddReward();\n};\n",
}


class Planted(unittest.TestCase):
    """A tree of views beside the rules that they call, with the order and the table of the docs above."""

    def check(self, files, recorded=""):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            check_layers.SOURCE = root / "src"
            check_layers.ARCHITECTURE = root / "architecture.md"
            check_layers.RECORDED = root / "backward-includes"
            check_layers.ARCHITECTURE.write_text(ARCHITECTURE)
            check_layers.RECORDED.write_text("# Recorded.\n" + recorded)
            for name, text in {**DOMAIN, **files}.items():
                path = check_layers.SOURCE / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text)
            seen = set()
            found = list(check_layers.view_order_faults(check_layers.recorded(), seen))
            return found + list(check_layers.service_call_faults()), seen


class ViewOrder(Planted):
    def test_a_view_may_include_only_the_views_below_it_or_a_recorded_line(self):
        include = '#include "world/view/map_manager.h"\n'
        backward = '#include "shop/view/modal_shop.h"\n'
        cases = [
            ({"buildings/view/building.cpp": include}, "", None),
            ({"shop/view/modal_shop.cpp": '#include "buildings/view/building.h"\n' + include}, "", None),
            ({"buildings/view/building.cpp": include + backward}, "",
             "src/buildings/view/building.cpp:2: the views of buildings read before those of shop"),
            ({"world/view/map_manager.cpp": '#include "buildings/view/building.h"\n'}, "",
             "src/world/view/map_manager.cpp:1: the views of world read before those of buildings"),
            ({"buildings/view/building.cpp": include + backward},
             "src/buildings/view/building.cpp -> shop/view/modal_shop.h\n", None),
            ({"buildings/view/kinds/farm.cpp": backward}, "", "src/buildings/view/kinds/farm.cpp:1"),
            ({"orders/view/board.cpp": include}, "", "the reading order of the views does not place orders"),
        ]
        for files, recorded, fault in cases:
            with self.subTest(files=files, recorded=recorded):
                found, _ = self.check(files, recorded)
                assert_one_fault(self, found, fault)

    def test_a_recorded_line_counts_as_seen_so_that_a_stale_one_is_reported(self):
        backward = '#include "shop/view/modal_shop.h"\n'
        _, seen = self.check({"buildings/view/building.cpp": backward},
                             "src/buildings/view/building.cpp -> shop/view/modal_shop.h\n")
        self.assertEqual(seen, {"src/buildings/view/building.cpp -> shop/view/modal_shop.h"})


class ForwardDeclarations(Planted):
    BUILDING = "namespace Game::Scripts::Buildings {\n\nclass Building : public Component {\n  int Id = 0;\n};\n\n}\n"
    DECLARED = "namespace Game::Scripts::Buildings {\nclass Building;\n}\n"

    def faults(self, files):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            check_layers.SOURCE = root / "src"
            check_layers.ARCHITECTURE = root / "architecture.md"
            check_layers.ARCHITECTURE.write_text(ARCHITECTURE)
            for name, text in {"buildings/view/building.h": self.BUILDING, **files}.items():
                path = check_layers.SOURCE / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text)
            return list(check_layers.forward_declaration_faults())

    def test_a_view_may_not_declare_a_class_of_a_view_above_it(self):
        declared = self.DECLARED
        cases = [
            ("world/view/map_manager.h", declared,
             "src/world/view/map_manager.h:2: Game::Scripts::Buildings::Building is a class of "
             "src/buildings/view/building.h"),
            ("ui/widgets/planted.cpp", "#include <memory>\n\n" + declared, "src/ui/widgets/planted.cpp:4"),
            ("shop/view/modal_shop.h", declared, None),
            ("shell/main_screen/planted.h", declared, None),
            ("buildings/view/kinds/farm.h", declared, None),
            # Another class of the same name, in the rules' namespace.
            ("world/view/map_manager.h", "namespace Com::Orvan::Vode::Building {\nclass Building;\n}\n", None),
            # A class that a file defines is its own.
            ("world/view/map_manager.h", "namespace Game::Scripts::Buildings {\nclass Building : public Base {};\n}\n",
             None),
        ]
        for path, text, fault in cases:
            with self.subTest(path=path, text=text):
                found = self.faults({path: text})
                if fault is None:
                    self.assertEqual(found, [])
                else:
                    self.assertEqual(len(found), 1, found)
                    self.assertIn(fault, found[0])

    def test_a_refusal_of_a_view_that_reaches_up_names_the_recipe(self):
        recipe = 'see "A view must reach a view above it" in docs/how-to.md'
        declared = self.faults({"world/view/map_manager.h": self.DECLARED})
        included, _ = self.check({"world/view/map_manager.cpp": '#include "buildings/view/building.h"\n'})
        for found in (declared, included):
            with self.subTest(found=found):
                self.assertEqual(len(found), 1, found)
                self.assertIn(recipe, found[0])


class ServiceCalls(Planted):
    def test_a_view_may_call_only_the_services_that_the_table_names(self):
        cases = [
            ("Singleton::Of<Vode::Map::MapService>().RemoveStoryMap();", None),
            ("Singleton::Of<Map::MapService>()\n    .RemoveStoryMap();", None),
            ("auto& map = Singleton::Of<Map::MapService>();", None),
            ("Singleton::Of<Map::MapService>()\n    .RegenMapObject();", "planted.cpp:1: a view calls MapService::RegenMapObject"),
            ("if (CostService::ValidateCost()) return;", None),
            ("auto& location = Singleton::Of<LocationManager>();", None),
            ("Singleton::Of<RewardService>().AddReward();",
             "src/shop/view/planted.cpp:1: a view calls RewardService::AddReward"),
            ("  RewardService::AddReward();", "a view calls RewardService::AddReward"),
            ("// Singleton::Of<RewardService>().AddReward() is what the handler does.", None),
            ("Singleton::Of<UiManager>().Show();", None),
            ("auto& map = Singleton::Of<Map::MapService>();\nmap.RemoveStoryMap();", None),
            ("auto& map = Singleton::Of<Map::MapService>();\nif (map.IsDeleted(1)) map.RemoveStoryMap();",
             "planted.cpp:2: a view calls MapService::IsDeleted"),
            ("auto* map = &Singleton::Of<Map::MapService>();\n\nmap->RegenMapObject();",
             "planted.cpp:3: a view calls MapService::RegenMapObject"),
            ("Vode::Map::MapService& Islands() { return Singleton::Of<Vode::Map::MapService>(); }\n"
             "void Go() { Islands().RegenMapObject(); }", "planted.cpp:2: a view calls MapService::RegenMapObject"),
            ("auto& cost = Singleton::Of<CostService>();\nif (cost.ValidateCost()) cost.Remove();",
             "planted.cpp:2: a view calls CostService::Remove"),
            ("auto& reward = Singleton::Of<UiManager>();\nreward.AddReward();", None),
            ("Later([&map = Singleton::Of<Map::MapService>()] { map.RegenMapObject(); });",
             "planted.cpp:1: a view calls MapService::RegenMapObject"),
        ]
        for line, fault in cases:
            with self.subTest(line=line):
                found, _ = self.check({"shop/view/planted.cpp": line + "\n"})
                assert_one_fault(self, found, fault)


class RecordUnits(unittest.TestCase):
    """A saved record's header and its .cpp are one unit, and both lie below every feature's rules."""

    def faults(self, path, included):
        return planted_faults(path, included, check_layers.layer_faults)

    def test_a_records_cpp_may_include_only_what_its_header_may(self):
        cases = [
            ("buildings/domain/state/player_building_in_map.cpp", "production/domain/speed_up_cost.h",
             "what it asks of the rules of production moves to them"),
            ("kernel/domain/state/player_daily_reward.cpp", "kernel/domain/resources/reward_service.h",
             "what it asks of the rules of kernel moves to them"),
            ("services/domain/state/player_tracking.h", "world/domain/current_island.h", "not world/domain/current_island.h; what it asks"),
            ("events/domain/state/player_daily_task.cpp", "shop/view/modal_shop.h", "other saved records, not shop/view/modal_shop.h"),
            ("events/domain/state/player_daily_task.cpp", "quests/domain/state/base_quest.h", None),
            ("events/domain/state/player_daily_task.cpp", "kernel/base/time/time_manager.h", None),
            ("services/domain/state/player_tracking.cpp", "platform/analytics.h", None),
            ("services/domain/state/player_tracking.h", "platform/analytics.h", "not platform/analytics.h"),
            ("production/domain/speed_up_cost.cpp", "buildings/domain/state/player_building_in_map.h", None),
        ]
        for path, included, fault in cases:
            with self.subTest(path=path, included=included):
                found = self.faults(path, included)
                assert_one_fault(self, found, fault)


    def test_units_of_two_features_that_reach_each_other_are_a_knot_unless_a_line_of_it_is_recorded(self):
        files = {
            "kernel/domain/state/daily.h": '#include "shop/domain/state/allowance.h"\n',
            "shop/domain/state/allowance.h": "",
            "shop/domain/state/allowance.cpp": '#include "services/domain/state/segment.h"\n',
            "services/domain/state/segment.h": "",
            "services/domain/state/segment.cpp": '#include "kernel/domain/state/daily.h"\n',
            "world/domain/island.h": '#include "kernel/domain/state/daily.h"\n',
        }
        with tempfile.TemporaryDirectory() as folder:
            check_layers.SOURCE = pathlib.Path(folder)
            for name, text in files.items():
                (check_layers.SOURCE / name).parent.mkdir(parents=True, exist_ok=True)
                (check_layers.SOURCE / name).write_text(text)
            knots = check_layers.unit_knots()
            passed = check_layers.unit_knots({"src/services/domain/state/segment.cpp -> kernel/domain/state/daily.h"})
        self.assertEqual(knots, [["kernel/domain/state/daily", "services/domain/state/segment", "shop/domain/state/allowance"]])
        self.assertEqual(passed, [])


if __name__ == "__main__":
    unittest.main()
