// The module `parlavo`: libparlavo for Python 3. The GIL is released while a
// dictionary loads and while a text is translated.
#include <parlavo/parlavo.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <optional>
#include <string>

namespace py = pybind11;
using namespace py::literals;

namespace {

// The constructor behind parlavo.Dictionary. The arguments are already C++ values when it starts,
// so the load itself needs no Python object and can run without the GIL.
parlavo::api::Dictionary Load(const std::string& index, const std::optional<std::string>& phrases, bool no_phrases,
                              const std::optional<std::string>& word_classes, bool no_word_classes, bool cache,
                              const std::optional<std::string>& cache_folder) {
  // None and an empty string come to the same: no file named. cache=False wins over any
  // cache_folder, since "-" is then passed in its place. The setters return a reference to the
  // temporary, and plain auto copies it before the temporary ends.
  const auto options = parlavo::api::LoadOptions()
                           .SetPhrases(phrases.value_or(""))
                           .SetNoPhrases(no_phrases)
                           .SetWordClasses(word_classes.value_or(""))
                           .SetNoWordClasses(no_word_classes)
                           .SetCacheFolder(!cache ? "-" : cache_folder.value_or(""));
  // Its destructor takes the GIL back on return and when the constructor throws, so pybind11
  // always has it when it converts the result or the exception.
  const py::gil_scoped_release release;
  return parlavo::api::Dictionary(index, options);
}

// `text` is a str: bytes would come back in an encoding of the text's own,
// which .text could not decode.
parlavo::api::Translation Translate(const parlavo::api::Dictionary& dictionary, const py::str& text,
                                    const std::string& direction, bool keep_punctuation, unsigned jobs,
                                    bool word_by_word) {
  parlavo::api::Options options;
  try {
    options.SetDirection(parlavo::api::DirectionNamed(direction));
  } catch (const parlavo::api::Error& error) {
    // A wrong direction is a wrong argument and becomes ValueError, unlike failures of the
    // translation, which reach Python as parlavo.Error.
    throw py::value_error(error.what());
  }
  // Ctrl+C stops a long call between megabytes, raising KeyboardInterrupt.
  options.SetKeepPunctuation(keep_punctuation).SetJobs(jobs).SetWordByWord(word_by_word).SetStopWhen([] {
    // The check is called from inside Dictionary::Translate, where the GIL has been released, and
    // running signal handlers needs it.
    const py::gil_scoped_acquire acquire;
    // Nonzero means that a handler raised, and the exception stays set for this thread until the
    // handler for Stopped picks it up. Python runs signal handlers in its main thread alone, so in
    // a call from another thread this gives 0.
    return PyErr_CheckSignals() != 0;
  });
  // Copied out as UTF-8 while the GIL is still held; the translation then works on the copy. A str
  // that has no UTF-8 form, such as one with a lone surrogate, raises here.
  const std::string utf8 = text;
  try {
    // Declared inside the try block on purpose: when Stopped leaves the block, the GIL is taken
    // back before the handler runs, and error_already_set needs it to fetch the exception.
    const py::gil_scoped_release release;
    return dictionary.Translate(utf8, options);
  } catch (const parlavo::api::Stopped&) {
    throw py::error_already_set();  // the signal's exception, set by PyErr_CheckSignals
  }
}

// A document is bytes, in its own encoding, and so is its translation's .data.
parlavo::api::Translation TranslateDocument(const parlavo::api::Dictionary& dictionary, const py::bytes& document,
                                            const std::string& format, const std::string& direction,
                                            const std::string& name, bool keep_punctuation) {
  parlavo::api::Options options;
  try {
    options.SetDirection(parlavo::api::DirectionNamed(direction));
  } catch (const parlavo::api::Error& error) {
    throw py::value_error(error.what());
  }
  // Jobs are not offered here, so the default of one thread stands, also for plain text.
  options.SetKeepPunctuation(keep_punctuation);
  // The bytes object is copied while the GIL is held, so no Python memory is read after the
  // release.
  const std::string bytes = document;
  const py::gil_scoped_release release;
  return dictionary.TranslateDocument(bytes, format, options, name);
}

// Takes a path instead of bytes, and the library both reads the file and uses its path to choose
// an "auto" format. Errors from there carry the path; a wrong direction is refused before the file
// is opened.
parlavo::api::Translation TranslateDocumentFile(const parlavo::api::Dictionary& dictionary, const std::string& path,
                                                const std::string& format, const std::string& direction,
                                                bool keep_punctuation) {
  parlavo::api::Options options;
  try {
    options.SetDirection(parlavo::api::DirectionNamed(direction));
  } catch (const parlavo::api::Error& error) {
    throw py::value_error(error.what());
  }
  options.SetKeepPunctuation(keep_punctuation);
  // Covers the reading of the file as well as its translation, so a slow disk does not hold up
  // other Python threads.
  const py::gil_scoped_release release;
  return dictionary.TranslateDocumentFile(path, format, options);
}

}  // namespace

// Statistics is registered before Translation, and both before Dictionary, so that the signatures
// pybind11 writes into the docstrings show Python names for the types used.
PYBIND11_MODULE(parlavo, module) {
  module.doc() =
      "Word-by-word translation between Spanish and English, as parlavo-translate does it.\n\n"
      "    d = parlavo.Dictionary(\"index\")\n"
      "    t = d.translate(\"Hola, mundo.\", \"es-en\")\n"
      "    t.text, t.statistics.word_count";
  module.attr("__version__") = parlavo::api::Version();
  // Turns the library's Error into parlavo.Error in every bound function. With no base named, the
  // class derives from Exception, so "except ValueError" does not catch it.
  py::register_exception<parlavo::api::Error>(module, "Error");

  py::class_<parlavo::api::Statistics>(module, "Statistics", "What --stats reports of a translation.")
      .def_property_readonly("word_count", &parlavo::api::Statistics::WordCount)
      .def_property_readonly("unknown_words", &parlavo::api::Statistics::UnknownWords)
      .def_property_readonly("guessed_words", &parlavo::api::Statistics::GuessedWords,
                             "found only by a guess (a shortened word or a common beginning), counted as found")
      .def_property_readonly("accuracy", &parlavo::api::Statistics::Accuracy, "the whole percent of the words found")
      .def_property_readonly("seconds", &parlavo::api::Statistics::Seconds)
      .def_property_readonly("unwritable_characters", &parlavo::api::Statistics::UnwritableCharacters,
                             "characters a Windows-1252 translation cannot hold, written as \"?\" (none for a str, "
                             "whose translation is UTF-8)")
      .def_property_readonly("first_unwritable_line", &parlavo::api::Statistics::FirstUnwritableLine,
                             "the line of the first of them, from 1 (0 for none)")
      .def("__repr__", [](const parlavo::api::Statistics& s) {
        // Formatted by Python's own str.format: 1.23456 seconds show as 1.235.
        return py::str("Statistics(word_count={}, unknown_words={}, guessed_words={}, accuracy={}, seconds={:.3f})")
            .format(s.WordCount(), s.UnknownWords(), s.GuessedWords(), s.Accuracy(), s.Seconds());
      });

  // .text and .data read the same string. .text decodes it as UTF-8 on each access, which raises
  // for a document translated in another encoding, while .data hands over the bytes undecoded.
  py::class_<parlavo::api::Translation>(module, "Translation", "A translation and its statistics.")
      .def_readonly("text", &parlavo::api::Translation::text, "ending as the text ends")
      .def_readonly("statistics", &parlavo::api::Translation::statistics)
      .def_property_readonly(
          "data", [](const parlavo::api::Translation& t) { return py::bytes(t.text); },
          "the translation's bytes, in the document's own encoding")
      .def("__str__", [](const parlavo::api::Translation& t) { return t.text; })
      .def("__repr__", [](const parlavo::api::Translation& t) {
        // The statistics are cast to their Python object so that !r reaches the __repr__ bound
        // above; the text is shown quoted and escaped, as Python shows a str.
        return py::str("Translation(text={!r}, statistics={!r})").format(t.text, py::cast(t.statistics));
      });

  // The translating functions above take the Dictionary as their first parameter, which becomes
  // self. They take it as const and drop the GIL while they work, so calls from several threads
  // can overlap. Arguments after py::kw_only() must be named, so their order can change without
  // breaking callers.
  py::class_<parlavo::api::Dictionary>(module, "Dictionary",
                                       "A dictionary of english:spanish lines, loaded once; it may translate from "
                                       "many threads at once.")
      .def(py::init(&Load), "index"_a, py::kw_only(), "phrases"_a = py::none(), "no_phrases"_a = false,
           "word_classes"_a = py::none(), "no_word_classes"_a = false, "cache"_a = true, "cache_folder"_a = py::none(),
           "Loads `index` and the phrase table beside it (or `phrases`; none with no_phrases=True, which keeps the "
           "word classes) and the word classes beside the phrase table named, else beside `index` (or "
           "`word_classes`; none with no_word_classes=True: each word in its place, the phrases kept). A large "
           "dictionary's built image is kept in cache_folder ($XDG_CACHE_HOME/parlavo by default; none with "
           "cache=False).")
      .def("translate", &Translate, "text"_a, "direction"_a = "es-en", py::kw_only(), "keep_punctuation"_a = false,
           "jobs"_a = 1, "word_by_word"_a = false,
           "Translates `text` from Spanish to English (\"es-en\") or back (\"en-es\") on `jobs` threads, at most "
           "every core (0: every core); word_by_word=True keeps each word in its place (with no_phrases=True, the "
           "plain word-by-word translation). Returns a Translation: .text and .statistics.")
      .def("translate_document", &TranslateDocument, "document"_a, "format"_a = "auto", "direction"_a = "es-en",
           py::kw_only(), "name"_a = "", "keep_punctuation"_a = false,
           "Translates a document's bytes whole, in its own kind, all but its text as it was: format \"html\", "
           "\"srt\", \"markdown\", \"odt\", \"docx\" or \"text\", or \"auto\", which chooses by the extension of "
           "`name`. Returns a Translation: "
           ".data (bytes) and .statistics, which count the text alone.")
      .def("translate_document_file", &TranslateDocumentFile, "path"_a, "format"_a = "auto", "direction"_a = "es-en",
           py::kw_only(), "keep_punctuation"_a = false,
           "Translates the document in the file at `path`, as translate_document does, its format chosen by its "
           "name with \"auto\".")
      .def_property_readonly("pair_count", &parlavo::api::Dictionary::PairCount)
      .def_property_readonly("lost_letter_lines", &parlavo::api::Dictionary::LostLetterLines,
                             "lines of a UTF-8 dictionary holding characters beyond Windows-1252, which it keeps as "
                             "\"?\"")
      .def_property_readonly("first_lost_letter_line", &parlavo::api::Dictionary::FirstLostLetterLine,
                             "the first of them, from 1 (0 for none)")
      .def_property_readonly("index", &parlavo::api::Dictionary::IndexPath)
      .def_property_readonly("phrases", &parlavo::api::Dictionary::PhrasesPath)
      .def_property_readonly("word_classes", &parlavo::api::Dictionary::WordClassesPath);
}
