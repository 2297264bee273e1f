#include "documents/office_open_xml.h"

#include <algorithm>
#include <string>
#include <vector>

#include "documents/document_format.h"
#include "documents/xml_paragraphs.h"
#include "documents/zip_archive.h"

namespace parlavo {
namespace {

constexpr std::string_view kPlainText = "<w:t>";
constexpr std::string_view kKeptSpaces = "<w:t xml:space=\"preserve\">";

// A text whose edges are spaces keeps them only where its element says so:
// the bytes before a text end with its element's start tag.
void KeepSpaces(std::string& bytes) {
  if (bytes.ends_with(kPlainText)) bytes.replace(bytes.size() - kPlainText.size(), kPlainText.size(), kKeptSpaces);
}

// Each character of the translation goes to the innermost run placed over
// it (a character no run took, to the run before it, else after it); the
// runs are cut where the owner changes and where a point outside any run
// stands, each part with its run's bytes; a point inside a run goes into a
// part of that run, or, where none is left, into a run of its own.
void SettleRuns(TextBlock& block) {
  const std::vector<InlineMark>& marks = block.marks;
  const std::size_t size = block.text.size();
  std::vector<std::size_t> depth(marks.size(), 0);
  for (std::size_t i = 0; i < marks.size(); ++i)
    if (marks[i].parent >= 0) depth[i] = depth[static_cast<std::size_t>(marks[i].parent)] + 1;
  std::vector<std::ptrdiff_t> owner(size, -1);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    if (marks[i].point) continue;
    for (std::size_t c = marks[i].begin; c < std::min(marks[i].end, size); ++c)
      if (owner[c] < 0 || depth[i] >= depth[static_cast<std::size_t>(owner[c])])
        owner[c] = static_cast<std::ptrdiff_t>(i);
  }
  for (std::ptrdiff_t previous = -1; std::ptrdiff_t & o : owner) o = o < 0 ? previous : (previous = o);
  std::ptrdiff_t next = -1;
  for (std::size_t c = size; c-- > 0;) owner[c] = owner[c] < 0 ? next : (next = owner[c]);
  if (size == 0) return;
  if (owner[0] < 0) {  // no run took a word (a mark alone): the first run takes all
    const auto run = std::find_if(marks.begin(), marks.end(), [](const InlineMark& mark) { return !mark.point; });
    if (run == marks.end()) return;
    std::fill(owner.begin(), owner.end(), run - marks.begin());
  }

  std::vector<std::size_t> cuts{0};
  for (std::size_t c = 1; c < size; ++c)
    if (owner[c] != owner[c - 1]) cuts.push_back(c);
  for (const InlineMark& mark : marks)
    if (mark.point && !mark.inside && mark.begin > 0 && mark.begin < size) cuts.push_back(mark.begin);
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

  std::vector<InlineMark> settled;
  for (const InlineMark& mark : marks) {
    if (!mark.point || mark.inside) continue;
    settled.push_back(mark);
    settled.back().parent = -1;
  }
  const std::size_t first_part = settled.size();
  std::vector<std::ptrdiff_t> part_owner;
  for (std::size_t k = 0; k < cuts.size(); ++k) {
    const std::size_t begin = cuts[k], end = k + 1 < cuts.size() ? cuts[k + 1] : size;
    const InlineMark& run = marks[static_cast<std::size_t>(owner[begin])];
    settled.push_back({begin, end, run.open, run.close, false, false, -1});
    part_owner.push_back(owner[begin]);
  }
  for (const InlineMark& mark : marks) {
    if (!mark.point || !mark.inside) continue;
    // The part of its run where it stands, else any of its run's, else the
    // part of another run where it stands.
    std::ptrdiff_t part = -1, own = -1, other = -1;
    for (std::size_t k = 0; k < part_owner.size(); ++k) {
      const InlineMark& candidate = settled[first_part + k];
      const bool here = candidate.begin <= mark.begin && mark.begin < std::max(candidate.end, candidate.begin + 1);
      if (part_owner[k] == mark.parent && (own < 0 || here)) own = static_cast<std::ptrdiff_t>(first_part + k);
      if (part_owner[k] == mark.parent && here) part = own;
      if (here && other < 0) other = static_cast<std::ptrdiff_t>(first_part + k);
    }
    if (part < 0) part = own >= 0 ? own : other;
    InlineMark placed = mark;
    if (part >= 0) {
      placed.parent = part;
      const InlineMark& in = settled[static_cast<std::size_t>(part)];
      placed.begin = placed.end = std::clamp(mark.begin, in.begin, in.end);
    } else if (mark.parent >= 0) {
      const InlineMark& run = marks[static_cast<std::size_t>(mark.parent)];
      placed.open = run.open + mark.open + run.close;
      placed.parent = -1;
      placed.in_space = false;
      placed.begin = placed.end = std::min(mark.begin, size);
    }
    settled.push_back(placed);
  }
  // A text of a part (each <w:t> in it, cut by its tabs and breaks) whose
  // edge is a space keeps it. A space a tab or a break stands for is not
  // written.
  std::vector<bool> stood_for(size + 1, false);
  for (const InlineMark& point : settled)
    if (point.point && point.in_space && point.begin < size) stood_for[point.begin] = true;
  const auto space = [&](std::size_t at) { return at < size && block.text[at] == U' ' && !stood_for[at]; };
  for (std::size_t k = 0; k < part_owner.size(); ++k) {
    const std::ptrdiff_t part = static_cast<std::ptrdiff_t>(first_part + k);
    std::vector<InlineMark*> openers{&settled[first_part + k]};
    for (InlineMark& point : settled)
      if (point.parent == part) openers.push_back(&point);
    std::stable_sort(openers.begin() + 1, openers.end(),
                     [](const InlineMark* a, const InlineMark* b) { return a->begin < b->begin; });
    const std::size_t end = settled[first_part + k].end;
    for (std::size_t i = 0; i < openers.size(); ++i) {
      const std::size_t from = openers[i]->begin + (i > 0 && openers[i]->in_space ? 1 : 0);
      const std::size_t to = i + 1 < openers.size() ? openers[i + 1]->begin : end;
      if (to > from && (space(from) || space(to - 1))) KeepSpaces(openers[i]->open);
    }
  }
  block.marks = std::move(settled);
}

bool Translated(const std::string& name) {
  if (name == "word/document.xml") return true;
  if (!name.ends_with(".xml") || name.find('/', 5) != std::string::npos) return false;
  return name.starts_with("word/header") || name.starts_with("word/footer");
}

}  // namespace

Status ReadOfficeOpenXml(std::string_view xml, const std::string& name, Document& document) {
  static const XmlVocabulary words{{"w:p"}, {"w:r"}, {"w:tab", "w:br", "w:cr"}, "w:t"};
  if (Status read = ReadXmlParagraphs(xml, name, words, document); !read.ok()) return read;
  document.settle = SettleRuns;
  return Status::Ok();
}

Status TranslateOfficeOpenXml(std::string_view bytes, BlockTranslator& translator, std::string& translation) {
  std::vector<std::string> names;
  if (Status listed = ZipMemberNames(bytes, names); !listed.ok()) return listed;
  if (std::find(names.begin(), names.end(), "[Content_Types].xml") == names.end() ||
      std::find(names.begin(), names.end(), "word/document.xml") == names.end())
    return Status::Error("the archive is no Office Open XML document (it has no word/document.xml)");
  ZipMembers translated;
  for (const std::string& name : names) {
    if (!Translated(name)) continue;
    std::string xml;
    if (Status read = ReadZipMember(bytes, name, kLargestDocument, xml); !read.ok()) return read;
    Document document;
    if (Status read = ReadOfficeOpenXml(xml, name, document); !read.ok()) return read;
    translated.emplace_back(name, WriteDocument(document, &translator));
  }
  return ReplaceZipMembers(bytes, translated, translation);
}

}  // namespace parlavo
