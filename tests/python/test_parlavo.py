"""The module `parlavo` as a Python program uses it: run by ./test against the
built module, and by the install test against the installed package."""
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest

import parlavo

INDEX = "hello:hola\r\nworld:mundo\r\nsong:canci\xf3n\r\nhowever:sin embargo\r\nthe:el\r\ndog:perro\r\n"


class DictionaryTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.index = os.path.join(cls.folder.name, "index")
        with open(cls.index, "wb") as f:
            f.write(INDEX.encode("cp1252"))
        cls.phrases = os.path.join(cls.folder.name, "my-phrases")
        with open(cls.phrases, "wb") as f:
            f.write(b"however:sin embargo\r\n")
        cls.dictionary = parlavo.Dictionary(cls.index, cache=False)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_translates_as_the_batch_command_does(self):
        rows = [
            # text, direction, options, translation
            ("Hola, mundo.", "es-en", {}, "Hello world"),
            ("Hola, mundo.", "es-en", {"keep_punctuation": True}, "Hello, world."),
            ("hello world", "en-es", {}, "hola mundo"),
            ("canción\n", "es-en", {}, "song\n"),
            ("song", "en-es", {}, "canción"),
            ("hola\r\nmundo\r\n", "es-en", {}, "hello\r\nworld\r\n"),
            ("hola\nmundo\r\n", "es-en", {}, "hello\r\nworld\r\n"),
            ("", "es-en", {}, ""),
            ("el perro\n" * 3000, "es-en", {"jobs": 3}, "the dog\n" * 3000),
        ]
        for text, direction, options, expected in rows:
            with self.subTest(text=text[:20], direction=direction, options=options):
                self.assertEqual(self.dictionary.translate(text, direction, **options).text, expected)

    def test_gives_one_translation_on_every_job_count(self):
        import random

        rng = random.Random(38)
        words = ["hola", "mundo", "canción", "sin", "embargo", "el", "perro", "x", "1.5", "¿qué?", "song", "the"]
        breaks = [" ", " ", "\n", "\r\n", "\r", "  "]
        # Long enough for several of the parts the threads take (256,000 characters).
        for round in range(4):
            text = "".join(rng.choice(words) + rng.choice(breaks) for _ in range(rng.randint(60000, 150000)))
            for direction in ("es-en", "en-es"):
                one = self.dictionary.translate(text, direction, jobs=1)
                for jobs in (2, 3, 8):
                    with self.subTest(round=round, direction=direction, jobs=jobs):
                        other = self.dictionary.translate(text, direction, jobs=jobs)
                        self.assertEqual(other.text, one.text)
                        self.assertEqual(other.statistics.word_count, one.statistics.word_count)

    def test_orders_nouns_and_adjectives_unless_word_by_word(self):
        with tempfile.TemporaryDirectory() as folder:
            index = os.path.join(folder, "index")
            with open(index, "wb") as f:
                f.write(b"white:blanca\r\nhouse:casa\r\n")
            with open(os.path.join(folder, "word-classes"), "w") as f:
                f.write("es casa n\nes blanca adj\n")
            dictionary = parlavo.Dictionary(index, cache=False)
            self.assertEqual(dictionary.translate("casa blanca").text, "white house")
            self.assertEqual(dictionary.translate("casa blanca", word_by_word=True).text, "house white")

    def test_takes_the_word_classes_apart_from_the_phrases(self):
        with tempfile.TemporaryDirectory() as folder:
            index = os.path.join(folder, "index")
            with open(index, "wb") as f:
                f.write(b"white:blanca\r\nhouse:casa\r\nhouses:casas\r\nthe:el\r\n")
            beside = os.path.join(folder, "word-classes")
            named = os.path.join(folder, "classes")
            with open(named, "w") as f:
                f.write("es casa n f sg\nes casas n f pl\nes blanca adj\nen white adj\nen houses n\n")
            rows = [
                # what lies beside, load options, word_by_word, translation, word_classes
                (True, {}, False, "las casas blancas", beside),
                (True, {"no_phrases": True}, False, "las casas blancas", beside),
                (True, {"no_word_classes": True}, False, "el blanca casas", ""),
                (True, {"no_phrases": True}, True, "el blanca casas", beside),
                (False, {"word_classes": named}, False, "las casas blancas", named),
                (False, {}, False, "el blanca casas", ""),
            ]
            for is_beside, options, word_by_word, expected, classes in rows:
                with self.subTest(beside=is_beside, options=options, word_by_word=word_by_word):
                    if os.path.exists(beside):
                        os.remove(beside)
                    if is_beside:
                        shutil.copy(named, beside)
                    dictionary = parlavo.Dictionary(index, cache=False, **options)
                    translation = dictionary.translate("the white houses", "en-es", word_by_word=word_by_word)
                    self.assertEqual(translation.text, expected)
                    self.assertEqual(dictionary.word_classes, classes)
            missing = os.path.join(folder, "missing")
            with self.assertRaisesRegex(parlavo.Error, "Cannot load the word classes: .*missing.*No such file"):
                parlavo.Dictionary(index, word_classes=missing, cache=False)

    def test_gives_the_statistics(self):
        translation = self.dictionary.translate("hola mundo xyzzy")
        self.assertEqual(str(translation), "hello world xyzzy")
        self.assertEqual(translation.statistics.word_count, 3)
        self.assertEqual(translation.statistics.unknown_words, 1)
        self.assertEqual(translation.statistics.accuracy, 66)
        self.assertEqual(translation.statistics.guessed_words, 0)
        # Found only by its beginning "cancion": a guess, counted as found.
        self.assertEqual(self.dictionary.translate("canciones").statistics.guessed_words, 1)
        self.assertGreaterEqual(translation.statistics.seconds, 0)

    def test_takes_phrases_from_beside_the_dictionary_or_as_named(self):
        self.assertEqual(self.dictionary.phrases, "")
        with_phrases = parlavo.Dictionary(self.index, phrases=self.phrases, cache=False)
        self.assertEqual(with_phrases.phrases, self.phrases)
        self.assertEqual(with_phrases.translate("sin embargo").text, "however")
        self.assertEqual(with_phrases.translate("sin embargo").statistics.word_count, 2)
        self.assertEqual(self.dictionary.pair_count, 6)

    def test_keeps_the_image_in_the_cache_folder(self):
        with tempfile.TemporaryDirectory() as cache:
            large = os.path.join(cache, "index")
            with open(large, "wb") as f:
                # A megabyte at least: smaller ones load faster than an image.
                f.write(INDEX.encode("cp1252") + b"".join(b"w%d:p%d\r\n" % (i, i) for i in range(100000)))
            first = parlavo.Dictionary(large, cache_folder=os.path.join(cache, "images"))
            images = os.listdir(os.path.join(cache, "images"))
            self.assertTrue(any(name.endswith(".image") for name in images), images)
            again = parlavo.Dictionary(large, cache_folder=os.path.join(cache, "images"))
            self.assertEqual(again.translate("p99999 hola").text, first.translate("p99999 hola").text)
            self.assertEqual(again.translate("p99999 hola").text, "w99999 hello")

    def test_tells_what_the_dictionary_and_the_translation_cannot_hold(self):
        with tempfile.TemporaryDirectory() as folder:
            index = os.path.join(folder, "index")
            with open(index, "w", encoding="utf-8") as f:
                f.write("good:dobry\nhello:cze\u015b\u0107\nworld:\u015bwiat\n")
            with open(os.path.join(folder, "phrases"), "w", encoding="utf-8") as f:
                f.write("good morning:buenos d\u00edas \u2192\n")
            dictionary = parlavo.Dictionary(index, cache=False)
            self.assertEqual((dictionary.lost_letter_lines, dictionary.first_lost_letter_line), (2, 2))
            self.assertEqual((self.dictionary.lost_letter_lines, self.dictionary.first_lost_letter_line), (0, 0))
            # A str's translation is UTF-8: it holds every character.
            translation = dictionary.translate("hello, good morning", "en-es")
            self.assertEqual(translation.text, "cze?? buenos d\u00edas \u2192")
            self.assertEqual(translation.statistics.unwritable_characters, 0)
            self.assertEqual(translation.statistics.first_unwritable_line, 0)

    def test_translates_a_document_in_its_own_kind(self):
        page = "<p title=\"hola\">hola <b>mundo</b></p><pre>hola</pre>".encode("cp1252")
        translation = self.dictionary.translate_document(page, "html")
        self.assertEqual(translation.data, b"<p title=\"hola\">hello <b>world</b></p><pre>hola</pre>")
        self.assertEqual(translation.statistics.word_count, 2)
        subtitles = "1\r\n00:00:01,000 --> 00:00:02,000\r\ncanci\xf3n\r\n\r\n".encode("cp1252")
        self.assertEqual(self.dictionary.translate_document(subtitles, name="film.SRT").data,
                         b"1\r\n00:00:01,000 --> 00:00:02,000\r\nsong\r\n\r\n")
        path = os.path.join(self.folder.name, "page.html")
        with open(path, "wb") as f:
            f.write(b"<h1>hello world</h1>")
        self.assertEqual(self.dictionary.translate_document_file(path, direction="en-es").data,
                         b"<h1>hola mundo</h1>")
        with self.assertRaisesRegex(parlavo.Error, "unknown document format 'odf'"):
            self.dictionary.translate_document(page, "odf")
        with self.assertRaisesRegex(parlavo.Error, "cannot be read"):
            self.dictionary.translate_document_file(os.path.join(self.index, "page.html"))

    def test_takes_text_not_bytes(self):
        with self.assertRaises(TypeError):
            self.dictionary.translate(b"hola")

    def test_says_what_is_wrong(self):
        with self.assertRaisesRegex(parlavo.Error, "Cannot load the dictionary"):
            parlavo.Dictionary(os.path.join(self.folder.name, "none"), cache=False)
        no_pairs = os.path.join(self.folder.name, "no-pairs")
        with open(no_pairs, "w") as f:
            f.write("no pair here\n")
        with self.assertRaisesRegex(parlavo.Error, "no word pairs"):
            parlavo.Dictionary(no_pairs, cache=False)
        with self.assertRaisesRegex(parlavo.Error, "Cannot load the phrases"):
            parlavo.Dictionary(self.index, phrases=os.path.join(self.index, "under-a-file"), cache=False)
        with tempfile.TemporaryDirectory() as folder:
            index = os.path.join(folder, "index")
            with open(index, "wb") as f:
                f.write(b"white:blanca\r\nhouse:casa\r\n")
            os.mkdir(os.path.join(folder, "word-classes"))
            with self.assertRaisesRegex(parlavo.Error, "Cannot load the word classes: .*word-classes.*Is a directory"):
                parlavo.Dictionary(index, cache=False)
            os.rmdir(os.path.join(folder, "word-classes"))
            os.mkfifo(os.path.join(folder, "word-classes"))
            with self.assertRaisesRegex(parlavo.Error, "word-classes\": it is a FIFO, not a regular file"):
                parlavo.Dictionary(index, cache=False)
        with self.assertRaisesRegex(ValueError, "unknown direction 'fr-es'"):
            self.dictionary.translate("hola", "fr-es")

    def test_threads_that_cannot_start_raise_instead_of_hanging(self):
        if len(os.sched_getaffinity(0)) < 2:
            self.skipTest("one core: a call never starts a thread")
        # In a process of its own that may start no thread at all: a limit
        # of no processes, which binds root only once it is another user.
        script = (
            "import os, resource, parlavo\n"
            f"d = parlavo.Dictionary({self.index!r}, cache=False)\n"
            "if os.geteuid() == 0:\n"
            "    os.setuid(65534)\n"
            "resource.setrlimit(resource.RLIMIT_NPROC, (0, 0))\n"
            "try:\n"
            "    d.translate('hola', jobs=2)\n"
            "except parlavo.Error as error:\n"
            "    print(error)\n"
        )
        done = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True, timeout=60,
                              env=dict(os.environ))
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("cannot start 2 threads", done.stdout)

    def test_lets_other_threads_run_while_it_translates(self):
        # With a switch interval longer than the run, the GIL changes hands
        # only where it is let go: the main thread sees the translation
        # unfinished only if the module released it.
        text = "hola mundo el perro\n" * 200000
        started, finished = threading.Event(), []
        def translate():
            started.set()
            finished.append(self.dictionary.translate(text).statistics.word_count)
        interval = sys.getswitchinterval()
        sys.setswitchinterval(30)
        try:
            worker = threading.Thread(target=translate)
            worker.start()
            started.wait()
            seen_unfinished = not finished
            worker.join()
        finally:
            sys.setswitchinterval(interval)
        self.assertTrue(seen_unfinished)
        self.assertEqual(finished, [800001])


if __name__ == "__main__":
    unittest.main()
