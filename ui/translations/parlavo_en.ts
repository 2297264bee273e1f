<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>parlavo::DocumentTranslation</name>
    <message numerus="yes">
        <source>Translating the document: %n part(s) done...</source>
        <translation>
            <numerusform>Translating the document: %n part done...</numerusform>
            <numerusform>Translating the document: %n parts done...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>parlavo::TranslationController</name>
    <message numerus="yes">
        <source>Found only by a guess (a shortened word or a common beginning), and counted as found: %1 of %n words.</source>
        <translation>
            <numerusform>Found only by a guess (a shortened word or a common beginning), and counted as found: %1 of %n word.</numerusform>
            <numerusform>Found only by a guess (a shortened word or a common beginning), and counted as found: %1 of %n words.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not in the dictionary: %n words.</source>
        <translation>
            <numerusform>Not in the dictionary: %n word.</numerusform>
            <numerusform>Not in the dictionary: %n words.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found only by a guess: %n words.</source>
        <translation>
            <numerusform>Found only by a guess: %n word.</numerusform>
            <numerusform>Found only by a guess: %n words.</numerusform>
        </translation>
    </message>
</context>
</TS>
