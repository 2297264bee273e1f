#!/usr/bin/env python3
"""Writes our Spanish texts into ui/translations/parlavo_es.ts.

Run after `cmake --build build --target update_translations` has brought the
file up to date with the sources: every message gets its Spanish text from
the table below (a key ending in "..." matches the start of a long source).
A message the table lacks is reported and left unfinished.
"""
import html
import re
import sys
from pathlib import Path

SPANISH = {
    # About box
    "This is a fully functional translation program...":
        "Un programa de traducción completo, hecho para traducir documentos del español al inglés y del inglés "
        "al español.",
    "Version %1.%2.%3": "Versión %1.%2.%3",
    "OK": "Aceptar",
    "About ": "Acerca de ",
    "For more of our software, write to us at parlavo@example.org.":
        "Para conocer otros programas nuestros, escríbanos a parlavo@example.org.",
    "Copyright \u00a9 2026 the Parlavo developers. Free software: GNU GPL 2 or later.":
        "Copyright \u00a9 2026 los desarrolladores de Parlavo. Software libre: GNU GPL 2 o posterior.",
    # Improve Dictionary
    "Please make sure both fields are filled in properly.": "Rellene bien los dos campos, por favor.",
    "Empty Field Warning.": "Aviso de campo vacío.",
    "You are only allowed to define one word at a time.": "Solo se puede definir una palabra cada vez.",
    "A word cannot hold a line break or another control character.":
        "Una palabra no puede contener un salto de línea ni otro carácter de control.",
    'The character "%1" cannot be stored in the dictionary file.':
        'El carácter "%1" no se puede guardar en el archivo del diccionario.',
    "Improve Dictionary": "Mejorar el diccionario",
    "&Add": "&Añadir",
    "&Save &and Exit": "&Guardar y salir",
    "English word:": "Palabra en inglés:",
    "Spanish word:": "Palabra en español:",
    "English word": "Palabra en inglés",
    "Spanish word": "Palabra en español",
    "Save and Exit": "Guardar y salir",
    # Help window
    "Parlavo Help": "Ayuda de Parlavo",
    "&Close": "&Cerrar",
    "General Usage:": "Uso general:",
    "Opening and Saving:": "Abrir y guardar:",
    "Translating:": "La traducción:",
    "Adding to the dictionary:": "Ampliar el diccionario:",
    "Technical note:": "Nota técnica:",
    "Using the Parlavo is fairly straightforward...":
        "Parlavo es fácil de usar. Escriba o pegue el texto, en español o en inglés, en el cuadro "
        "«Texto original» y pulse el botón «Traducir». Elija antes, abajo a la izquierda, el sentido de la "
        "traducción: si traduce un texto a su propio idioma, casi nada cambiará y solo perderá un poco de "
        "tiempo. Los textos muy largos tardan bastante; es mejor traducir de página en página. Funcionan las "
        "teclas de siempre: Ctrl+X para cortar, Ctrl+C para copiar y Ctrl+V para pegar.\r\n",
    "Only text files (txt), can be opened and saved...":
        "Solo se abren y se guardan archivos de texto (txt). Al guardar, escriba el nombre con su extensión; si "
        "la olvida, el archivo no aparecerá la próxima vez que quiera abrirlo, y bastará con cambiarle el nombre "
        "y añadirle la extensión al final. Cada archivo guardado contiene el texto original y su traducción, "
        "cada uno bajo su título. También puede arrastrar un texto al cuadro de la izquierda para "
        "traducirlo.\r\n",
    "The translation process is a comparative one...":
        "La traducción es una comparación: al abrirse, el programa carga un diccionario de inglés y español. "
        "Si una palabra no está tal cual, Parlavo intenta adivinarla, y no siempre acierta; por eso conviene "
        "ampliar el diccionario siempre que se pueda. Las palabras que no sabe traducir se quedan como están. "
        "Las tildes y la eñe se escriben con normalidad, sin nada especial. El recuento de palabras cuenta "
        "también las líneas en blanco, así que a veces no es exacto.\r\n",
    "The 'Book' button in the upper right-hand corner...":
        "El botón del libro, arriba a la derecha, abre la ventana para añadir palabras al diccionario. Sus "
        "definiciones pasan por delante de las que ya había: si «bonita» se traduce como «highly», escriba "
        "«pretty» y «bonita» en el diccionario, y desde entonces «bonita» se traducirá como «pretty». La "
        "definición más reciente de una palabra siempre tiene preferencia. Al pulsar «Guardar y salir» el "
        "diccionario se actualiza enseguida; espere al aviso de que la actualización ha terminado antes de "
        "seguir.\r\n",
    "Please be advised that the 'Index' file that comes with...":
        "El archivo «index» que acompaña al programa no lleva extensión y debe estar en la carpeta de trabajo "
        "de Parlavo; sin él, el programa no funciona.\r\n",
    "Toolbar menu": "Herramientas",
    "Menu": "Menú",
    "Translated text": "Texto traducido",
    "Opens dictionary pop-up": "Abre el diccionario",
    "Text Box where original text is placed...":
        "Cuadro para el texto original, el que se va a traducir. Se puede abrir desde la barra de herramientas "
        "o el menú, escribir o pegar",
    "Select here to choose translation type": "Elija aquí el tipo de traducción",
    "Displays the length of time for the translation": "Muestra cuánto ha tardado la traducción",
    "Displays word count": "Muestra el número de palabras",
    "Displays percentage of translated words": "Muestra el porcentaje de palabras traducidas",
    "Begins the translation program": "Empieza la traducción",
    "Clears all fields": "Borra todo",
    "Displays the current progress of the translation": "Muestra cuánto lleva hecho la traducción",
    # Main window: documents and messages
    "Text file (*.txt)": "Archivo de texto (*.txt)",
    "Would you like to save your original text and the translation?":
        "¿Quiere guardar el texto original y la traducción?",
    "Nothing was saved, so your text is kept.": "No se ha guardado nada, así que el texto se conserva.",
    'The file "%1" was not opened...':
        'No se ha abierto el archivo "%1": Parlavo solo abre archivos normales, no carpetas, tuberías ni '
        "dispositivos.",
    'The file "%1" could not be opened: %2': 'No se ha podido abrir el archivo "%1": %2',
    'The file "%1" could not be read: %2': 'No se ha podido leer el archivo "%1": %2',
    'The file "%1" is too large to open...':
        'El archivo "%1" es demasiado grande: Parlavo abre archivos de hasta %2 MB. La orden parlavo-translate '
        "sí puede traducirlo.",
    "There is no original text or translation to save.": "No hay texto original ni traducción que guardar.",
    "The document was not saved: %1": "No se ha guardado el documento: %1",
    "Original and Translation.txt": "Original y traducción.txt",
    'The dictionary file "index" in the working directory %1 could not be read.':
        'No se ha podido leer el archivo del diccionario "index" de la carpeta de trabajo %1.',
    'The dictionary file "index" was not found in the working directory %1.':
        'No se ha encontrado el archivo del diccionario "index" en la carpeta de trabajo %1.',
    "Parlavo cannot work without it and will now end.": "Parlavo no puede funcionar sin él y se cerrará.",
    "The dictionary could not be updated: %1.\r\nThe new pairs are kept...":
        "No se ha podido actualizar el diccionario: %1.\r\nLos pares nuevos se conservan y se escribirán la "
        "próxima vez que pulse Guardar y salir.",
    "The dictionary was updated but could not be read again: %1":
        "El diccionario se ha actualizado, pero no se ha podido volver a leer: %1",
    "Update complete!": "¡Actualización terminada!",
    "Your text has not been saved, and the new word pairs...":
        "El texto no se ha guardado y los pares de palabras nuevos no se han añadido al diccionario.\r\n"
        "¿Quiere guardarlos antes de salir?",
    "Your text has not been saved.\r\nSave it before leaving?":
        "El texto no se ha guardado.\r\n¿Quiere guardarlo antes de salir?",
    "The new word pairs have not been added to the dictionary.\r\nAdd them before leaving?":
        "Los pares de palabras nuevos no se han añadido al diccionario.\r\n¿Quiere añadirlos antes de salir?",
    "There is nothing here to translate.": "Aquí no hay nada que traducir.",
    "This document is very large and will take a while to process. It is recommended that":
        "Este documento es muy largo y tardará un rato en procesarse. Se recomienda",
    " you translate no more than one page of text at a time. Do you wish to continue?":
        " traducir como mucho una página de texto cada vez. ¿Quiere continuar?",
    "Processor warning!": "¡Aviso del procesador!",
    "1 second": "1 segundo",
    "%1 seconds": "%1 segundos",
    "1 minute,": "1 minuto,",
    "%1 minutes,": "%1 minutos,",
    "Word count: %1": "Número de palabras: %1",
    "Accuracy: %1": "Precisión: %1",
    "Translation time: %1": "Tiempo de traducción: %1",
    # Menus and commands
    "&New": "&Nuevo",
    "&Open...": "&Abrir...",
    "&Save": "&Guardar",
    "E&xit": "&Salir",
    "Und&o": "&Deshacer",
    "&Redo": "&Rehacer",
    "C&ut": "Cor&tar",
    "&Copy": "&Copiar",
    "&Paste": "&Pegar",
    "Select &All": "Seleccionar &todo",
    "He&lp": "A&yuda",
    "&About": "&Acerca de",
    "Translate": "Traducir",
    "&File": "&Archivo",
    "&Edit": "&Editar",
    "&Help": "A&yuda",
    # Main window controls
    "&Original text:": "Texto &original:",
    "Translated text:": "Texto traducido:",
    "Original text": "Texto original",
    "Translation type:": "Tipo de traducción:",
    "Translation time:": "Tiempo:",
    "Word count:": "Palabras:",
    "Accuracy:": "Precisión:",
    "Spanish to English": "Español a inglés",
    "English to Spanish": "Inglés a español",
    "&Translate": "&Traducir",
    "Clea&r": "&Borrar",
    # Files
    'the folder "%1" is not writable': 'no se puede escribir en la carpeta "%1"',
}


def decoded(raw):
    return html.unescape(raw.replace('<byte value="xd"/>', "\r"))


def encoded(text):
    return html.escape(text, quote=False).replace("\r", '<byte value="xd"/>')


def spanish_for(source):
    if source in SPANISH:
        return SPANISH[source]
    matches = [v for k, v in SPANISH.items() if k.endswith("...") and source.startswith(k[:-3])]
    return matches[0] if len(matches) == 1 else None


def main():
    path = Path(sys.argv[1] if len(sys.argv) > 1 else "ui/translations/parlavo_es.ts")
    text = path.read_text(encoding="utf-8")
    missing = []

    def fill(match):
        source = decoded(match.group(2))
        spanish = spanish_for(source)
        if spanish is None:
            missing.append(source)
            return match.group(0)
        return f"{match.group(1)}<translation>{encoded(spanish)}</translation>"

    text = re.sub(r"(<source>(.*?)</source>\s*(?:<comment>.*?</comment>\s*)?)<translation[^>]*>.*?</translation>",
                  fill, text, flags=re.S)
    path.write_text(text, encoding="utf-8")
    for source in missing:
        print("no Spanish for:", repr(source[:80]), file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
