"""Tests of tools/check-layers over a small tree of its own."""
import os
import shutil
import subprocess
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "check-layers")


class CheckLayersTest(unittest.TestCase):
    def check(self, name, include):
        """Runs the check over a tree whose one file `name` holds `include`."""
        with tempfile.TemporaryDirectory() as root:
            os.mkdir(os.path.join(root, "tools"))
            shutil.copy(CHECK, os.path.join(root, "tools", "check-layers"))
            os.makedirs(os.path.join(root, os.path.dirname(name)))
            with open(os.path.join(root, name), "w", encoding="utf-8") as file:
                file.write(f'#include "{include}"\n')
            subprocess.run(["git", "init", "-q", root], check=True)
            done = subprocess.run([os.path.join(root, "tools", "check-layers")], capture_output=True, text=True)
            return done.returncode, done.stdout

    def test_the_front_ends_reach_the_engine_only_through_the_session(self):
        rows = [
            ("ui/main_window/a.cpp", "engine/word_places.h", 1),
            ("batch/a.cpp", "engine/statistics.h", 1),
            ("library/a.cpp", "engine/thread_pool.h", 1),
            ("python/a.cpp", "engine/rules/phrases.h", 1),
            ("ui/main_window/a.cpp", "session/translation.h", 0),
            ("batch/a.cpp", "dictionary/dictionary.h", 0),
            ("session/a.cpp", "engine/parallel_run.h", 0),
            ("tests/ui/a.cpp", "engine/word_places.h", 0),
        ]
        for name, include, status in rows:
            with self.subTest(name=name, include=include):
                returncode, out = self.check(name, include)
                self.assertEqual(returncode, status, out)
                if status:
                    self.assertIn(f"{name}:1: {name.split('/')[0]} may not include from engine/", out)

    def test_a_layer_above_is_still_refused(self):
        returncode, out = self.check("core/engine/a.cpp", "session/session.h")
        self.assertEqual(returncode, 1)
        self.assertIn("core/engine may not include from session/", out)


if __name__ == "__main__":
    unittest.main()
