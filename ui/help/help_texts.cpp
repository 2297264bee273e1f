/*
 * Holds the headings and texts of the Help window as constant data, in the order in which
 * HelpWindow builds its labels and boxes. QT_TRANSLATE_NOOP leaves each string as it is and only
 * marks it for Qt's translation tools. The translation itself is looked up when the window is
 * built, by HelpWindow::tr, with the English text as the key. The context must therefore stay
 * "parlavo::HelpWindow", and changing even one character of a text parts it from its existing
 * translation. The header is needed for more than the type: its extern declaration gives this
 * const table external linkage.
 */
#include "ui/help/help_texts.h"

#include <QCoreApplication>

namespace parlavo {

// The tops place each heading, with a box 1335 twips high starting 240 below it: the last box runs
// from 6720 to 8055, just above the Close button at 8160, so a sixth section needs a new layout as
// well as a new array size. Entries left out would hold null pointers. Breaks inside a paragraph
// vanish on display, with the spaces before them: "When \r\nsaving" is shown as "When saving". A
// break between words thus needs no care, but a new paragraph needs an empty line. The two names
// become the object names of heading and box.
const std::array<HelpSection, 5> kHelpSections = {{
    {QT_TRANSLATE_NOOP("parlavo::HelpWindow", "General Usage:"), "Label14", "Text1", 0, true,
     QT_TRANSLATE_NOOP(
         "parlavo::HelpWindow",
         "Using the Parlavo is fairly straightforward. Simply place text in the text box marked 'Original text,' "
         "(either English or Spanish) and press the 'Translate' button. If you try to translate to the same language, "
         "very little will happen, except you will waste a bit of time. Make sure you choose the correct type of "
         "translation from the bottom-left corner of the screen. Even large files translate in a few seconds, and "
         "Esc stops a translation and brings back the one shown before it. All clip-controls work, (ie: Ctrl+X) for "
         "Cut, (Ctrl+C) for Copy, and (Ctrl+V) for Paste. Numbers, addresses and words in brackets come through whole; "
         "Edit > Keep Punctuation also keeps question marks, commas and full stops, and Edit > Use Phrases "
         "translates common phrases whole (\"sin embargo\" gives \"however\"). A noun and its adjective take the "
         "other language's order (\"paquete nuevo\" gives \"new package\", and \"sistema de archivos\" \"file "
         "system\"); Edit > Word by Word Only keeps each word in its place."
         " Ctrl+Shift+D swaps the two texts and the direction, and Ctrl+Shift+C copies the whole translation. "
         "Right-click a translated word, or press Ctrl+Shift+O on it, for its other translations.\r\n")},
    {QT_TRANSLATE_NOOP("parlavo::HelpWindow", "Opening and Saving:"), "Label16", "Text2", 1680, true,
     QT_TRANSLATE_NOOP("parlavo::HelpWindow",
                       "Only text files (txt), can be opened and saved. When \r\n"
                       "saving a file, Parlavo adds the extension \".txt\" \r\n"
                       "to a name typed without one, and Open adds it \r\n"
                       "too, so the file is found by the name you gave it. \r\n"
                       "All files saved will contain both the original text and the translated text and will be "
                       "clearly marked \r\n"
                       "within the file. Text can be dragged into the left text box for translation."
                       " Dropping a file on the window opens it. A document Parlavo saved opens into both boxes, and "
                       "Save then writes to it without asking; Save As (Ctrl+Shift+S) asks for a name, and File > Open "
                       "Recent lists the last five files.\r\n")},
    {QT_TRANSLATE_NOOP("parlavo::HelpWindow", "Translating:"), "Label20", "Text3", 3240, true,
     QT_TRANSLATE_NOOP("parlavo::HelpWindow",
                       "The translation process is a comparative one. That is, \r\n"
                       "an english and spanish dictionary are loaded when \r\n"
                       "the program first starts. If an identical match cannot \r\n"
                       "be found, the Parlavo makes an educated \r\n"
                       "guess, but may not always guess correctly. Therefore, \r\n"
                       "it is in your best interest to add to the dictionary as \r\n"
                       "often as possible. Words that cannot be translated will \r\n"
                       "be left in their original form. All special charactes such \r\n"
                       "as the tilde and accent mark are easily dealt with. No \r\n"
                       "special editing is required. The 'Word Count' feature \r\n"
                       "also counts double-hard returns and may be slightly \r\n"
                       "off from time to time. Words the dictionary lacks are underlined in the translation, and "
                       "words it only guessed in a second colour (Edit > Mark Unknown and Guessed Words): hover one to "
                       "see why, or right-click it to add it to the dictionary. A translation older than its text is "
                       "greyed, and Save asks first. Edit > Translate as You Type translates again after each pause "
                       "in typing.\r\n")},
    {QT_TRANSLATE_NOOP("parlavo::HelpWindow", "Adding to the dictionary:"), "Label18", "Text4", 4920, true,
     QT_TRANSLATE_NOOP("parlavo::HelpWindow",
                       "The 'Book' button in the upper right-hand corner \r\n"
                       "activates the pop-up menu which allows you to add to \r\n"
                       "the dictionary. Definitions you provide override any \r\n"
                       "previously stored definitions, for example: If 'bonita' \r\n"
                       "translates as 'highly,' you can go to the dictionary and \r\n"
                       "change this by typing in, 'pretty' and 'bonita.' 'Bonita' \r\n"
                       "will now translate as 'pretty.' The latest definition of a \r\n"
                       "word always takes precedence over pre-defined \r\n"
                       "words. When you press, 'Save and Exit,' the \r\n"
                       "dictionary is updated immediately, but you must wait \r\n"
                       "until a box pops up and tells you that the update is \r\n"
                       "complete before continuing."
                       " Edit > Dictionary (Ctrl+Shift+F) searches the dictionary as you type, shows which line a word "
                       "takes and why, and corrects or deletes a line.\r\n")},
    {QT_TRANSLATE_NOOP("parlavo::HelpWindow", "Technical note:"), "Label22", "Text5", 6480, false,
     QT_TRANSLATE_NOOP("parlavo::HelpWindow",
                       "Please be advised that the 'Index' file that comes with \r\n"
                       "this program has no extension and MUST be in the \r\n"
                       "folder Parlavo starts in (your own Parlavo folder \r\n"
                       "when started from the menu), or the program will \r\n"
                       "not work.\r\n")},
}};

}  // namespace parlavo
