#!/usr/bin/env python3
"""The translated .odt and .docx open in LibreOffice: a Spanish document of a
few paragraphs with bold and italic runs, translated by the batch command
with a small dictionary of the test's own, converted by LibreOffice headless
to plain text (and to HTML, where its bold and italic show): the English
paragraphs, each run on its translation.

Usage: office_programs_test.py PARLAVO-TRANSLATE
Exits 77 (skipped) only when there is no libreoffice program to run."""
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile

ODT_CONTENT = (
    '<?xml version="1.0" encoding="UTF-8"?>\n'
    '<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
    'xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" '
    'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
    'xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" office:version="1.3">'
    '<office:automatic-styles>'
    '<style:style style:name="B" style:family="text"><style:text-properties fo:font-weight="bold"/></style:style>'
    '<style:style style:name="I" style:family="text"><style:text-properties fo:font-style="italic"/></style:style>'
    '</office:automatic-styles><office:body><office:text>'
    '<text:h text:outline-level="1">La canción</text:h>'
    '<text:p>La <text:span text:style-name="B">casa</text:span> blanca</text:p>'
    '<text:p>Hola, <text:span text:style-name="I">mundo</text:span>.</text:p>'
    '<text:p>La canción <text:span text:style-name="B">gran</text:span>de</text:p>'
    '</office:text></office:body></office:document-content>')
ODT_MANIFEST = (
    '<?xml version="1.0" encoding="UTF-8"?>\n'
    '<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.3">'
    '<manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.text"/>'
    '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>'
    '</manifest:manifest>')


def docx_run(text, properties=''):
    return ('<w:r>' + ('<w:rPr>' + properties + '</w:rPr>' if properties else '') +
            '<w:t xml:space="preserve">' + text + '</w:t></w:r>')


DOCX_DOCUMENT = (
    '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\r\n'
    '<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>'
    '<w:p>' + docx_run('La canción') + '</w:p>'
    '<w:p>' + docx_run('La ') + docx_run('casa', '<w:b/>') + docx_run(' blanca') + '</w:p>'
    '<w:p>' + docx_run('Hola, ') + docx_run('mundo', '<w:i/>') + docx_run('.') + '</w:p>'
    '<w:p>' + docx_run('La canción ') + docx_run('gran', '<w:b/>') + docx_run('de') + '</w:p>'
    '<w:sectPr/></w:body></w:document>')
DOCX_TYPES = (
    '<?xml version="1.0" encoding="UTF-8"?>'
    '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
    '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
    '<Default Extension="xml" ContentType="application/xml"/>'
    '<Override PartName="/word/document.xml" '
    'ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>')
DOCX_RELATIONSHIPS = (
    '<?xml version="1.0" encoding="UTF-8"?>'
    '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
    '<Relationship Id="rId1" Target="word/document.xml" '
    'Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument"/></Relationships>')

# The mimetype first and stored, as OpenDocument asks.
DOCUMENTS = {
    'carta.odt': [('mimetype', 'application/vnd.oasis.opendocument.text'), ('META-INF/manifest.xml', ODT_MANIFEST),
                  ('content.xml', ODT_CONTENT)],
    'informe.docx': [('[Content_Types].xml', DOCX_TYPES), ('_rels/.rels', DOCX_RELATIONSHIPS),
                   ('word/document.xml', DOCX_DOCUMENT)],
}

# english:spanish, as the index holds it.
INDEX = 'house:casa\r\nwhite:blanca\r\nthe:la\r\nhello:hola\r\nworld:mundo\r\nsong:canción\r\nbig:grande\r\n'
WORD_CLASSES = 'es casa n f sg\nes canción n f sg\nes blanca adj\nes grande adj\nen house n\nen song n\n' \
    'en white adj\nen big adj\n'

# What LibreOffice reads in each translation, paragraph by paragraph.
EXPECTED_TEXT = ['The song', 'The white house', 'Hello, world.', 'The big song']
# The runs LibreOffice sees, each around its word's translation.
EXPECTED_RUNS = {'carta.odt': ['<b>house</b>', '<i>world</i>', '<b>big</b>'], 'informe.docx': ['<b>house</b>', '<i>world</i>']}


def write_zip(path, members):
    with zipfile.ZipFile(path, 'w') as archive:
        for i, (name, data) in enumerate(members):
            archive.writestr(name, data, zipfile.ZIP_STORED if i == 0 else zipfile.ZIP_DEFLATED)


def convert(office, folder, to, files):
    """LibreOffice headless on a profile of its own; what it wrote for each file (None if nothing)."""
    out = os.path.join(folder, 'as-' + to.split(':')[0])
    profile = 'file://' + os.path.join(folder, 'profile-' + to.split(':')[0])
    run = subprocess.run([office, '-env:UserInstallation=' + profile, '--headless', '--convert-to', to,
                          '--outdir', out] + files, capture_output=True, text=True, timeout=150,
                         env=dict(os.environ, HOME=folder))
    written = {}
    for f in files:
        name = os.path.join(out, os.path.splitext(os.path.basename(f))[0] + '.' + to.split(':')[0])
        if os.path.exists(name):
            with open(name, encoding='utf-8-sig') as text:
                written[f] = text.read()
        else:
            written[f] = None
            print('LibreOffice wrote nothing for %s:\n%s%s' % (f, run.stdout, run.stderr))
    return written


def main():
    program = sys.argv[1]
    office = shutil.which('libreoffice') or shutil.which('soffice')
    if office is None:
        print('SKIP: no libreoffice program (Debian\'s libreoffice-writer-nogui; ./test installs it)')
        return 77
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, 'index'), 'wb') as f:
            f.write(INDEX.encode('cp1252'))
        with open(os.path.join(folder, 'word-classes'), 'w', encoding='utf-8') as f:
            f.write(WORD_CLASSES)
        translations = {}
        for name, members in DOCUMENTS.items():
            original = os.path.join(folder, name)
            write_zip(original, members)
            translation = os.path.join(folder, 'en-' + name)
            run = subprocess.run([program, '--index', os.path.join(folder, 'index'), '--no-phrases', '--word-classes',
                                  os.path.join(folder, 'word-classes'), '--keep-punctuation', '-o', translation,
                                  original], capture_output=True, text=True, timeout=60)
            if run.returncode != 0:
                print('FAIL: parlavo-translate could not translate %s: %s' % (name, run.stderr))
                failures += 1
                continue
            translations[translation] = name
        texts = convert(office, folder, 'txt:Text', list(translations))
        pages = convert(office, folder, 'html', list(translations))
        for translation, original in translations.items():
            name = os.path.basename(translation)
            lines = None if texts[translation] is None else [l for l in texts[translation].splitlines() if l]
            if lines == EXPECTED_TEXT:
                print('ok: LibreOffice reads the translation of %s' % name)
            else:
                print('FAIL: LibreOffice reads %r in %s, not %r' % (lines, name, EXPECTED_TEXT))
                failures += 1
            page = pages[translation] or ''
            missing = [r for r in EXPECTED_RUNS[original] if r not in page]
            if missing:
                print('FAIL: LibreOffice shows no %s in %s:\n%s' % (', '.join(missing), name, page))
                failures += 1
            else:
                print('ok: LibreOffice shows each run of %s on its translation' % name)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
