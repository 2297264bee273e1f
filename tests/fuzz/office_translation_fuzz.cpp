// Any bytes as an Office Open XML document.xml, read and translated with a
// small dictionary whose words change places: never a crash, and the
// translation is XML where no run holds another run, a run's text holds no
// element, and no text stands outside a run's text.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "documents/block_translator.h"
#include "documents/office_open_xml.h"
#include "session/session.h"

namespace {

// A dictionary and word classes by which nouns and adjectives change places.
const parlavo::Session& FuzzSession() {
  static const parlavo::Session* session = [] {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("parlavo-office-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "index") << "house:casa\r\nwhite:blanca\r\nthe:la\r\nbig:grande\r\nhello:hola\r\n";
    std::ofstream(folder / "word-classes") << "es casa n f sg\nes blanca adj\nes grande adj\nen house n\n";
    parlavo::Session::Files files;
    files.index = folder / "index";
    files.classes = parlavo::FileChoice::Named(folder / "word-classes");
    auto* opened = new parlavo::Session;
    if (!opened->Open(files).ok()) __builtin_trap();
    std::filesystem::remove_all(folder);
    return opened;
  }();
  return *session;
}

// Inside a paragraph: runs hold no run, a run's text no element, and text
// stands only in a run's text.
bool Sound(const pugi::xml_node& node, bool in_paragraph, bool in_run, bool in_text) {
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_pcdata) {
      const std::string_view text = child.value();
      if (in_paragraph && !in_text && text.find_first_not_of(" \t\r\n") != std::string_view::npos) return false;
      continue;
    }
    if (child.type() != pugi::node_element) continue;
    const std::string_view name = child.name();
    if (in_text) return false;
    if (name == "w:r" && in_run) return false;
    if (!Sound(child, in_paragraph || name == "w:p", in_run || name == "w:r", name == "w:t" && in_run)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  parlavo::Document document;
  if (!parlavo::ReadOfficeOpenXml(bytes, "word/document.xml", document).ok()) return 0;
  pugi::xml_document original;
  if (!original.load_buffer(bytes.data(), bytes.size()) || !Sound(original, false, false, false)) return 0;
  parlavo::RunChoices choices{parlavo::Direction::SpanishToEnglish, false, true, 1, false};
  parlavo::BlockTranslator translator(FuzzSession(), choices);
  const std::string translated = parlavo::WriteDocument(document, &translator);
  pugi::xml_document parsed;
  if (!parsed.load_buffer(translated.data(), translated.size())) __builtin_trap();
  if (!Sound(parsed, false, false, false)) __builtin_trap();
  return 0;
}
