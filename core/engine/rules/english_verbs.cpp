#include "engine/rules/english_verbs.h"

#include <algorithm>

#include "engine/rules/rule_text.h"
#include "text/letter_case.h"

namespace parlavo {

using rules::Code;
using rules::FoldedCode;
using rules::SameFolded;
using rules::WordEnd;

namespace {

std::u32string Folded(std::u32string_view word) {
  std::u32string folded;
  for (const char32_t c : word) folded.push_back(FoldCase(c));
  return folded;
}

bool IsSubjectPronoun(std::uint64_t code) {
  return code == Code(U"i") || code == Code(U"you") || code == Code(U"we") || code == Code(U"he") ||
         code == Code(U"she") || code == Code(U"it") || code == Code(U"they");
}

EnglishVerb::Kind KindOf(std::uint64_t code) {
  switch (code) {
    case Code(U"am"):
    case Code(U"is"):
    case Code(U"are"):
    case Code(U"was"):
    case Code(U"were"):
      return EnglishVerb::Kind::Be;
    case Code(U"can"):
    case Code(U"could"):
    case Code(U"will"):
    case Code(U"would"):
    case Code(U"shall"):
    case Code(U"should"):
    case Code(U"must"):
    case Code(U"may"):
    case Code(U"might"):
      return EnglishVerb::Kind::Modal;
    default:
      return EnglishVerb::Kind::Main;
  }
}

// An auxiliary with "not" joined: a negative question's ("Don't you know?").
std::u32string_view Contracted(std::uint64_t code) {
  switch (code) {
    case Code(U"am"):
    case Code(U"are"):
      return U"aren't";
    case Code(U"is"):
      return U"isn't";
    case Code(U"was"):
      return U"wasn't";
    case Code(U"were"):
      return U"weren't";
    case Code(U"can"):
      return U"can't";
    case Code(U"could"):
      return U"couldn't";
    case Code(U"will"):
      return U"won't";
    case Code(U"would"):
      return U"wouldn't";
    case Code(U"should"):
      return U"shouldn't";
    case Code(U"must"):
      return U"mustn't";
    case Code(U"have"):
      return U"haven't";
    case Code(U"has"):
      return U"hasn't";
    case Code(U"had"):
      return U"hadn't";
    case Code(U"do"):
      return U"don't";
    case Code(U"does"):
      return U"doesn't";
    case Code(U"did"):
      return U"didn't";
    default:
      return U"";
  }
}

bool IsFormOfHaber(const WordForms& forms, std::u32string_view typed, std::vector<WordForms::Analysis>& analyses) {
  forms.Analyses(Language::Spanish, typed, analyses);
  return std::any_of(analyses.begin(), analyses.end(), [](const WordForms::Analysis& analysis) {
    return analysis.features.category == WordCategory::Verb && SameFolded(analysis.lemma, U"haber");
  });
}

// "do", "does" or "did" by the Spanish verb's tense and person, else by the English form's.
std::u32string_view DoingOf(const Asked& asked, const std::vector<WordForms::Analysis>& analyses,
                            std::u32string_view lemma) {
  if (asked.tense == VerbTense::Past) return U"did";
  if (asked.tense == VerbTense::Present && asked.person != Person::None)
    return asked.person == Person::Third && asked.number == Number::Singular ? U"does" : U"do";
  bool past = false, present = false, third = false;
  for (const WordForms::Analysis& analysis : analyses) {
    if (analysis.features.category != WordCategory::Verb || !SameFolded(analysis.lemma, lemma)) continue;
    past |= analysis.features.tense == VerbTense::Past;
    present |= analysis.features.tense == VerbTense::Present;
    third |= analysis.features.tense == VerbTense::Present && analysis.features.person == Person::Third;
  }
  if (third) return U"does";
  return past && !present ? U"did" : U"do";
}

void Append(std::u32string& text, std::u32string_view word) {
  if (word.empty()) return;
  if (!text.empty()) text.push_back(U' ');
  text.append(word);
}

}  // namespace

std::optional<EnglishVerb> ReadEnglishVerb(const WordForms& forms, RecordBatch& batch, std::size_t at, bool subject,
                                           std::vector<WordForms::Analysis>& analyses) {
  const std::u32string_view typed = batch.records[at].word.typed;
  const std::optional<Asked> asked = AskedOfWord(forms, typed, batch, at, analyses, true);
  if (!asked || asked->tense == VerbTense::Participle || asked->tense == VerbTense::Gerund) return std::nullopt;
  ApplyPersonAt(forms, subject ? Opening::AfterMark : Opening::None, typed, batch, at, analyses, true);
  const std::u32string_view value = batch.Value(batch.records[at]);
  std::size_t begin = 0, end = WordEnd(value, 0);
  if (end == 0 || (end >= 2 && IsCapitalLetter(value[1]))) return std::nullopt;
  EnglishVerb verb;
  verb.asked = *asked;
  if (IsSubjectPronoun(FoldedCode(value.substr(0, end)))) {
    verb.subject = end == 1 ? std::u32string(U"I") : Folded(value.substr(0, end));
    if (end >= value.size() || value[end] != U' ') return std::nullopt;
    begin = end + 1;
    end = WordEnd(value, begin);
    if (end == begin) return std::nullopt;
  }
  verb.verb = Folded(value.substr(begin, end - begin));
  verb.rest = value.substr(end);
  const std::uint64_t code = FoldedCode(verb.verb);
  verb.kind = KindOf(code);
  if (verb.kind != EnglishVerb::Kind::Main) return verb;
  if ((code == Code(U"have") || code == Code(U"has") || code == Code(U"had")) &&
      IsFormOfHaber(forms, typed, analyses)) {
    verb.kind = EnglishVerb::Kind::Have;
    return verb;
  }
  forms.Analyses(Language::English, verb.verb, analyses);
  const auto reading = std::find_if(analyses.begin(), analyses.end(), [](const WordForms::Analysis& analysis) {
    return analysis.features.category == WordCategory::Verb;
  });
  if (reading == analyses.end()) return std::nullopt;
  const std::u32string lemma(reading->lemma);
  verb.doing = DoingOf(*asked, analyses, lemma);
  const std::optional<std::u32string_view> base =
      forms.Form(Language::English, lemma, WordFeatures{WordCategory::Verb, VerbTense::Infinitive});
  verb.base = Folded(base ? *base : std::u32string_view(lemma));
  return verb;
}

void MakeParticiple(const WordForms& forms, RecordBatch& batch, std::size_t at,
                    std::vector<WordForms::Analysis>& analyses) {
  RunRecord& record = batch.records[at];
  forms.Analyses(Language::Spanish, record.word.typed, analyses);
  if (std::none_of(analyses.begin(), analyses.end(), [](const WordForms::Analysis& analysis) {
        return analysis.features.category == WordCategory::Verb && analysis.features.tense == VerbTense::Participle;
      }))
    return;
  const std::u32string_view value = batch.Value(record);
  const std::size_t end = WordEnd(value, 0);
  if (end == 0 || (end >= 2 && IsCapitalLetter(value[1]))) return;
  forms.Analyses(Language::English, value.substr(0, end), analyses);
  const auto verb = std::find_if(analyses.begin(), analyses.end(), [](const WordForms::Analysis& analysis) {
    return analysis.features.category == WordCategory::Verb;
  });
  if (verb == analyses.end()) return;
  const std::u32string lemma(verb->lemma);
  const std::optional<std::u32string_view> participle =
      forms.Form(Language::English, lemma, WordFeatures{WordCategory::Verb, VerbTense::Participle});
  if (!participle || SameFolded(*participle, value.substr(0, end))) return;
  std::u32string written = Folded(*participle);
  if (IsCapitalLetter(value[0])) written[0] = Cp1252Capital(written[0]);
  batch.ReplaceInValue(record, 0, end, written);
}

std::u32string VerbGroupText(const EnglishVerb& verb, const VerbChange& change) {
  const std::u32string_view subject = verb.subject.empty() ? change.subject : std::u32string_view(verb.subject);
  const bool main = verb.kind == EnglishVerb::Kind::Main;
  const std::u32string_view auxiliary = main ? verb.doing : std::u32string_view(verb.verb);
  std::u32string text;
  if (change.question) {
    // "¿Nunca has ido?": "Have you never gone?"
    Append(text, change.negated && !change.never ? Contracted(FoldedCode(auxiliary)) : auxiliary);
    Append(text, subject);
    if (change.never) Append(text, U"never");
    if (main) Append(text, verb.base);
  } else {
    Append(text, subject);
    if (main && change.never) {
      Append(text, U"never");
      Append(text, verb.verb);
    } else if (main) {
      Append(text, Contracted(FoldedCode(auxiliary)));
      Append(text, verb.base);
    } else {
      Append(text, FoldedCode(auxiliary) == Code(U"can") && !change.never ? U"cannot" : auxiliary);
      if (FoldedCode(auxiliary) != Code(U"can") || change.never) Append(text, change.never ? U"never" : U"not");
    }
  }
  text.append(verb.rest);
  return text;
}

}  // namespace parlavo
