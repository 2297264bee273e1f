<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>parlavo::AboutBox</name>
    <message>
        <source>This is a fully functional translation program designed to translate documents from Spanish to English and back.</source>
        <translation>Un programa de traducción completo, hecho para traducir documentos del español al inglés y del inglés al español.</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Acerca de </translation>
    </message>
    <message>
        <source>For more of our software, write to us at parlavo@example.org.</source>
        <translation>Si quiere conocer más programas nuestros, escríbanos a parlavo@example.org.</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Parlavo developers. Free software: GNU GPL 2 or later.</source>
        <translation>Copyright © 2026 los desarrolladores de Parlavo. Software libre: GNU GPL 2 o posterior.</translation>
    </message>
</context>
<context>
    <name>parlavo::DictionaryEditor</name>
    <message>
        <source>Please make sure both fields are filled in properly.</source>
        <translation>Rellene bien los dos campos, por favor.</translation>
    </message>
    <message>
        <source>Empty Field Warning.</source>
        <translation>Aviso de campo vacío.</translation>
    </message>
    <message>
        <source>You are only allowed to define one word at a time.</source>
        <translation>Solo se puede definir una palabra cada vez.</translation>
    </message>
    <message>
        <source>A word cannot hold a line break or another control character.</source>
        <translation>Una palabra no puede contener un salto de línea ni otro carácter de control.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be stored in the dictionary file.</source>
        <translation>El carácter &quot;%1&quot; no se puede guardar en el archivo del diccionario.</translation>
    </message>
    <message>
        <source>The new word pairs have not been written to the dictionary yet.<byte value="xd"/>
Write them now?</source>
        <translation>Los nuevos pares de palabras aún no se han escrito en el diccionario.<byte value="xd"/>
¿Escribirlos ahora?</translation>
    </message>
    <message>
        <source>The English word cannot hold a colon: in the dictionary, a colon ends the English word of a line.</source>
        <translation>La palabra inglesa no puede llevar dos puntos: en el diccionario, los dos puntos cierran la palabra inglesa de cada línea.</translation>
    </message>
</context>
<context>
    <name>parlavo::DictionaryEditorWindow</name>
    <message>
        <source>Improve Dictionary</source>
        <translation>Mejorar el diccionario</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>English word:</source>
        <translation>Palabra en inglés:</translation>
    </message>
    <message>
        <source>Spanish word:</source>
        <translation>Palabra en español:</translation>
    </message>
    <message>
        <source>English word</source>
        <translation>Palabra en inglés</translation>
    </message>
    <message>
        <source>Spanish word</source>
        <translation>Palabra en español</translation>
    </message>
    <message>
        <source>Save and Exit</source>
        <translation>Guardar y salir</translation>
    </message>
    <message>
        <source>Pairs waiting to be written:</source>
        <translation>Pares pendientes de escribir:</translation>
    </message>
    <message>
        <source>Pairs waiting to be written</source>
        <translation>Pares pendientes de escribir</translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation>&amp;Guardar y salir</translation>
    </message>
</context>
<context>
    <name>parlavo::DictionaryLinesModel</name>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>parlavo::DictionaryWindow</name>
    <message>
        <source>Dictionary</source>
        <translation>Diccionario</translation>
    </message>
    <message>
        <source>Search English and Spanish words</source>
        <translation>Buscar palabras inglesas y españolas</translation>
    </message>
    <message>
        <source>&amp;Save Correction</source>
        <translation>&amp;Guardar corrección</translation>
    </message>
    <message>
        <source>&amp;Delete Line</source>
        <translation>&amp;Borrar línea</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;English:</source>
        <translation>&amp;Inglés:</translation>
    </message>
    <message>
        <source>S&amp;panish:</source>
        <translation>&amp;Español:</translation>
    </message>
    <message>
        <source>%1 lines hold it; the first %2 are listed.</source>
        <translation>%1 líneas lo contienen; se muestran las primeras %2.</translation>
    </message>
    <message>
        <source>1 line holds it.</source>
        <translation>1 línea lo contiene.</translation>
    </message>
    <message>
        <source>%1 lines hold it.</source>
        <translation>%1 líneas lo contienen.</translation>
    </message>
    <message>
        <source>Spanish to English</source>
        <translation>Español a inglés</translation>
    </message>
    <message>
        <source>English to Spanish</source>
        <translation>Inglés a español</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not in the dictionary and stays as it is.</source>
        <translation>%1: «%2» no está en el diccionario y queda tal cual.</translation>
    </message>
    <message>
        <source>line %1, the word as written, with its accents</source>
        <translation>la línea %1, la palabra tal como se escribe, con sus acentos</translation>
    </message>
    <message>
        <source>line %1, the whole word</source>
        <translation>la línea %1, la palabra entera</translation>
    </message>
    <message>
        <source>line %1, the word without its final s</source>
        <translation>la línea %1, la palabra sin su s final</translation>
    </message>
    <message>
        <source>line %1, the word&apos;s first %2 letters</source>
        <translation>la línea %1, las primeras %2 letras de la palabra</translation>
    </message>
    <message>
        <source>line %1, the first word that shares its longest beginning (%2 letters)</source>
        <translation>la línea %1, la primera palabra que comparte su comienzo más largo (%2 letras)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; becomes &quot;%3&quot; by %4.</source>
        <translation>%1: «%2» da «%3» por %4.</translation>
    </message>
    <message>
        <source>Line %1 now reads &quot;%2&quot;.</source>
        <translation>La línea %1 dice ahora «%2».</translation>
    </message>
    <message>
        <source>Delete line %1, &quot;%2&quot;, from the dictionary?</source>
        <translation>¿Borrar del diccionario la línea %1, «%2»?</translation>
    </message>
    <message>
        <source>Line %1, &quot;%2&quot;, was deleted.</source>
        <translation>Se borró la línea %1, «%2».</translation>
    </message>
    <message>
        <source>The dictionary was not changed: %1.</source>
        <translation>El diccionario no se cambió: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; by %2</source>
        <translation>«%1» por %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stays as it is</source>
        <translation>«%1» queda tal cual</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; becomes &quot;%3&quot;, word by word between its hyphens: %4.</source>
        <translation>%1: «%2» da «%3», palabra por palabra entre sus guiones: %4.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>parlavo::DocumentController</name>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Archivo de texto (*.txt)</translation>
    </message>
    <message>
        <source>Original and Translation.txt</source>
        <translation>Original y traducción.txt</translation>
    </message>
    <message>
        <source>Would you like to save your original text and the translation?</source>
        <translation>¿Quiere guardar el texto original y la traducción?</translation>
    </message>
    <message>
        <source>Nothing was saved, so your text is kept.</source>
        <translation>No se ha guardado nada, así que el texto se conserva.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not look like a text: it holds bytes that no text holds (a program or a picture does), and would show as unreadable signs.<byte value="xd"/>
Open it as text all the same?</source>
        <translation>El archivo &quot;%1&quot; no parece un texto: contiene bytes que ningún texto contiene (sí un programa o una imagen), y se vería como signos ilegibles.<byte value="xd"/>
¿Abrirlo como texto de todos modos?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was not opened: Parlavo opens only regular files, not folders, pipes or devices.</source>
        <translation>No se ha abierto el archivo &quot;%1&quot;: Parlavo solo abre archivos normales, no carpetas, tuberías ni dispositivos.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened: %2</source>
        <translation>No se ha podido abrir el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2</source>
        <translation>No se ha podido leer el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to open: Parlavo opens files of up to %2 MB. The batch command parlavo-translate can translate it.</source>
        <translation>El archivo &quot;%1&quot; es demasiado grande: Parlavo abre archivos de hasta %2 MB. La orden parlavo-translate sí puede traducirlo.</translation>
    </message>
    <message>
        <source>There is no original text or translation to save.</source>
        <translation>No hay texto original ni traducción que guardar.</translation>
    </message>
    <message>
        <source>The document was not saved: %1</source>
        <translation>No se ha guardado el documento: %1</translation>
    </message>
    <message>
        <source>The original text was changed since it was translated: the translation does not hold the changes. Translate it again before saving?</source>
        <translation>El texto original ha cambiado desde que se tradujo: la traducción no recoge los cambios. ¿Traducirlo de nuevo antes de guardar?</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The document was not saved: it would take more than %1 MB, and Parlavo opens documents of up to %2 MB. Save a shorter text, or translate a long one with the batch command parlavo-translate.</source>
        <translation>No se ha guardado el documento: ocuparía más de %1 MB, y Parlavo abre documentos de hasta %2 MB. Guarde un texto más corto, o traduzca uno largo con la orden parlavo-translate.</translation>
    </message>
</context>
<context>
    <name>parlavo::DocumentTranslation</name>
    <message>
        <source>Translate Document</source>
        <translation>Traducir documento</translation>
    </message>
    <message numerus="yes">
        <source>Translating the document: %n part(s) done...</source>
        <translation>
            <numerusform>Traduciendo el documento: %n parte hecha...</numerusform>
            <numerusform>Traduciendo el documento: %n partes hechas...</numerusform>
        </translation>
    </message>
    <message>
        <source>Documents (*.odt *.docx *.html *.htm *.xhtml *.xht *.md *.markdown *.srt *.txt)|*.odt;*.docx;*.html;*.htm;*.xhtml;*.xht;*.md;*.markdown;*.srt;*.txt|All files (*)|*</source>
        <translation>Documentos (*.odt *.docx *.html *.htm *.xhtml *.xht *.md *.markdown *.srt *.txt)|*.odt;*.docx;*.html;*.htm;*.xhtml;*.xht;*.md;*.markdown;*.srt;*.txt|Todos los archivos (*)|*</translation>
    </message>
    <message>
        <source>Documents of the same kind (*.%1)|*.%1|All files (*)|*</source>
        <translation>Documentos del mismo tipo (*.%1)|*.%1|Todos los archivos (*)|*</translation>
    </message>
    <message>
        <source>The translation cannot replace the document it translates.</source>
        <translation>La traducción no puede reemplazar el documento que traduce.</translation>
    </message>
    <message>
        <source>Translating the document...</source>
        <translation>Traduciendo el documento...</translation>
    </message>
    <message>
        <source>The document was not translated: nothing was saved.</source>
        <translation>No se ha traducido el documento: no se ha guardado nada.</translation>
    </message>
    <message>
        <source>The translation was saved as “%1”.</source>
        <translation>La traducción se ha guardado como «%1».</translation>
    </message>
    <message>
        <source>The translation was saved as “%1”.<byte value="xd"/>
Open it now?</source>
        <translation>La traducción se ha guardado como «%1».<byte value="xd"/>
¿Quiere abrirla ahora?</translation>
    </message>
    <message>
        <source>No program could open “%1”.</source>
        <translation>Ningún programa ha podido abrir «%1».</translation>
    </message>
    <message>
        <source>Cannot read “%1”: %2.</source>
        <translation>No se puede leer «%1»: %2.</translation>
    </message>
    <message>
        <source>“%1” is larger than 32 MB: it is not translated.</source>
        <translation>«%1» ocupa más de 32 MB: no se traduce.</translation>
    </message>
</context>
<context>
    <name>parlavo::HelpWindow</name>
    <message>
        <source>General Usage:</source>
        <translation>Uso general:</translation>
    </message>
    <message>
        <source>Opening and Saving:</source>
        <translation>Abrir y guardar:</translation>
    </message>
    <message>
        <source>Translating:</source>
        <translation>La traducción:</translation>
    </message>
    <message>
        <source>Adding to the dictionary:</source>
        <translation>Ampliar el diccionario:</translation>
    </message>
    <message>
        <source>Technical note:</source>
        <translation>Nota técnica:</translation>
    </message>
    <message>
        <source>Toolbar menu</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Translated text</source>
        <translation>Texto traducido</translation>
    </message>
    <message>
        <source>Opens dictionary pop-up</source>
        <translation>Abre el diccionario</translation>
    </message>
    <message>
        <source>Text Box where original text is placed in order for a translation to occur. This text can be either opened from the toolbar, menu bar, typed in or pasted in</source>
        <translation>Cuadro para el texto original, el que se va a traducir. Se puede abrir desde la barra de herramientas o el menú, escribir o pegar</translation>
    </message>
    <message>
        <source>Select here to choose translation type</source>
        <translation>Elija aquí el tipo de traducción</translation>
    </message>
    <message>
        <source>Displays the length of time for the translation</source>
        <translation>Muestra cuánto ha tardado la traducción</translation>
    </message>
    <message>
        <source>Displays word count</source>
        <translation>Muestra el número de palabras</translation>
    </message>
    <message>
        <source>Displays percentage of translated words</source>
        <translation>Muestra el porcentaje de palabras traducidas</translation>
    </message>
    <message>
        <source>Begins the translation program</source>
        <translation>Empieza la traducción</translation>
    </message>
    <message>
        <source>Clears all fields</source>
        <translation>Borra todo</translation>
    </message>
    <message>
        <source>Displays the current progress of the translation</source>
        <translation>Muestra cuánto lleva hecho la traducción</translation>
    </message>
    <message>
        <source>Parlavo Help</source>
        <translation>Ayuda de Parlavo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Please be advised that the &apos;Index&apos; file that comes with <byte value="xd"/>
this program has no extension and MUST be in the <byte value="xd"/>
folder Parlavo starts in (your own Parlavo folder <byte value="xd"/>
when started from the menu), or the program will <byte value="xd"/>
not work.<byte value="xd"/>
</source>
        <translation>El archivo «index» que acompaña al programa no lleva extensión y debe estar en la carpeta en la que se inicia Parlavo (su propia carpeta de Parlavo cuando lo abre desde el menú); sin él, el programa no funciona.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>:/pictures/help.jpg</source>
        <extracomment>The picture of the windows in the interface&apos;s language: the name of a picture among the program&apos;s own.</extracomment>
        <translation>:/pictures/help-es.jpg</translation>
    </message>
    <message>
        <source>Only text files (txt), can be opened and saved. When <byte value="xd"/>
saving a file, Parlavo adds the extension &quot;.txt&quot; <byte value="xd"/>
to a name typed without one, and Open adds it <byte value="xd"/>
too, so the file is found by the name you gave it. <byte value="xd"/>
All files saved will contain both the original text and the translated text and will be clearly marked <byte value="xd"/>
within the file. Text can be dragged into the left text box for translation. Dropping a file on the window opens it. A document Parlavo saved opens into both boxes, and Save then writes to it without asking; Save As (Ctrl+Shift+S) asks for a name, and File &gt; Open Recent lists the last five files.<byte value="xd"/>
</source>
        <translation>Solo se abren y se guardan archivos de texto (txt). Al guardar, Parlavo añade la extensión «.txt» al nombre escrito sin ella, y Abrir también la añade, así que el archivo se encuentra por el nombre que le dio. Cada archivo guardado contiene el texto original y su traducción, cada uno bajo su título. También puede arrastrar un texto al cuadro de la izquierda para traducirlo. Si suelta un archivo sobre la ventana, se abre. Un documento guardado por Parlavo se abre en los dos cuadros, y Guardar lo sobrescribe sin preguntar; Guardar como (Ctrl+Mayús+S) pide un nombre, y Archivo &gt; Abrir reciente muestra los cinco últimos archivos.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The &apos;Book&apos; button in the upper right-hand corner <byte value="xd"/>
activates the pop-up menu which allows you to add to <byte value="xd"/>
the dictionary. Definitions you provide override any <byte value="xd"/>
previously stored definitions, for example: If &apos;bonita&apos; <byte value="xd"/>
translates as &apos;highly,&apos; you can go to the dictionary and <byte value="xd"/>
change this by typing in, &apos;pretty&apos; and &apos;bonita.&apos; &apos;Bonita&apos; <byte value="xd"/>
will now translate as &apos;pretty.&apos; The latest definition of a <byte value="xd"/>
word always takes precedence over pre-defined <byte value="xd"/>
words. When you press, &apos;Save and Exit,&apos; the <byte value="xd"/>
dictionary is updated immediately, but you must wait <byte value="xd"/>
until a box pops up and tells you that the update is <byte value="xd"/>
complete before continuing. Edit &gt; Dictionary (Ctrl+Shift+F) searches the dictionary as you type, shows which line a word takes and why, and corrects or deletes a line.<byte value="xd"/>
</source>
        <translation>El botón del libro, arriba a la derecha, abre la ventana para añadir palabras al diccionario. Sus definiciones pasan por delante de las que ya había: si «bonita» se traduce como «highly», escriba «pretty» y «bonita» en el diccionario, y desde entonces «bonita» se traducirá como «pretty». La definición más reciente de una palabra siempre tiene preferencia. Al pulsar «Guardar y salir» el diccionario se actualiza enseguida; espere al aviso de que la actualización ha terminado antes de seguir. Editar &gt; Diccionario (Ctrl+Mayús+F) busca en el diccionario mientras escribe, muestra qué línea toma una palabra y por qué, y corrige o borra una línea.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The translation process is a comparative one. That is, <byte value="xd"/>
an english and spanish dictionary are loaded when <byte value="xd"/>
the program first starts. If an identical match cannot <byte value="xd"/>
be found, the Parlavo makes an educated <byte value="xd"/>
guess, but may not always guess correctly. Therefore, <byte value="xd"/>
it is in your best interest to add to the dictionary as <byte value="xd"/>
often as possible. Words that cannot be translated will <byte value="xd"/>
be left in their original form. All special charactes such <byte value="xd"/>
as the tilde and accent mark are easily dealt with. No <byte value="xd"/>
special editing is required. The &apos;Word Count&apos; feature <byte value="xd"/>
also counts double-hard returns and may be slightly <byte value="xd"/>
off from time to time. Words the dictionary lacks are underlined in the translation, and words it only guessed in a second colour (Edit &gt; Mark Unknown and Guessed Words): hover one to see why, or right-click it to add it to the dictionary. A translation older than its text is greyed, and Save asks first. Edit &gt; Translate as You Type translates again after each pause in typing.<byte value="xd"/>
</source>
        <translation>La traducción es una comparación: al abrirse, el programa carga un diccionario de inglés y español. Si una palabra no está tal cual, Parlavo intenta adivinarla, y no siempre acierta; por eso conviene ampliar el diccionario siempre que se pueda. Las palabras que no sabe traducir se quedan como están. Las tildes y la eñe se escriben con normalidad, sin nada especial. El recuento de palabras cuenta también las líneas en blanco, así que a veces no es exacto. En la traducción se subrayan las palabras que faltan en el diccionario y, en un segundo color, las que solo se han supuesto (Editar &gt; Marcar las palabras desconocidas y supuestas): pase el ratón por una para ver por qué, o pulse con el botón derecho para añadirla al diccionario. Una traducción anterior a su texto aparece en gris, y Guardar pregunta antes. Editar &gt; Traducir al escribir vuelve a traducir tras cada pausa al escribir.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Using the Parlavo is fairly straightforward. Simply place text in the text box marked &apos;Original text,&apos; (either English or Spanish) and press the &apos;Translate&apos; button. If you try to translate to the same language, very little will happen, except you will waste a bit of time. Make sure you choose the correct type of translation from the bottom-left corner of the screen. Even large files translate in a few seconds, and Esc stops a translation and brings back the one shown before it. All clip-controls work, (ie: Ctrl+X) for Cut, (Ctrl+C) for Copy, and (Ctrl+V) for Paste. Numbers, addresses and words in brackets come through whole; Edit &gt; Keep Punctuation also keeps question marks, commas and full stops, and Edit &gt; Use Phrases translates common phrases whole (&quot;sin embargo&quot; gives &quot;however&quot;). A noun and its adjective take the other language&apos;s order (&quot;paquete nuevo&quot; gives &quot;new package&quot;, and &quot;sistema de archivos&quot; &quot;file system&quot;); Edit &gt; Word by Word Only keeps each word in its place. Ctrl+Shift+D swaps the two texts and the direction, and Ctrl+Shift+C copies the whole translation. Right-click a translated word, or press Ctrl+Shift+O on it, for its other translations.<byte value="xd"/>
</source>
        <translation>Parlavo es fácil de usar. Escriba o pegue el texto, en español o en inglés, en el cuadro «Texto original» y pulse el botón «Traducir». Elija antes, abajo a la izquierda, el sentido de la traducción: si traduce un texto a su propio idioma, casi nada cambiará y solo perderá un poco de tiempo. Incluso los textos largos se traducen en pocos segundos, y Esc detiene una traducción y deja la que había antes. Funcionan las teclas de siempre: Ctrl+X para cortar, Ctrl+C para copiar y Ctrl+V para pegar. Los números, las direcciones y las palabras entre paréntesis pasan enteros; Editar &gt; Conservar la puntuación conserva además los signos de interrogación, las comas y los puntos, y Editar &gt; Usar frases traduce enteras las frases hechas («sin embargo» da «however»). El sustantivo y su adjetivo toman el orden del otro idioma («the new package» da «el paquete nuevo», y «sistema de archivos» da «file system»); Editar &gt; Solo palabra por palabra deja cada palabra en su sitio. Ctrl+Mayús+D intercambia los dos textos y el sentido, y Ctrl+Mayús+C copia toda la traducción. Haga clic con el botón derecho en una palabra traducida, o pulse Ctrl+Mayús+O sobre ella, para ver sus otras traducciones.<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>parlavo::IndexUpdate</name>
    <message>
        <source>Waiting for the lock file &quot;%1&quot;: another Parlavo is updating the dictionary.
A lock left by a Parlavo that stopped is taken over after 30 seconds.</source>
        <translation>Esperando el archivo de bloqueo &quot;%1&quot;: otro Parlavo está actualizando el diccionario.
El bloqueo que deja un Parlavo detenido se retoma a los 30 segundos.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>parlavo::MainWindow</name>
    <message>
        <source>The dictionary file &quot;index&quot; in the working directory %1 could not be read.</source>
        <translation>No se ha podido leer el archivo del diccionario &quot;index&quot; de la carpeta de trabajo %1.</translation>
    </message>
    <message>
        <source>The dictionary file &quot;index&quot; was not found in the working directory %1.</source>
        <translation>No se ha encontrado el archivo del diccionario &quot;index&quot; en la carpeta de trabajo %1.</translation>
    </message>
    <message>
        <source>Parlavo cannot work without it and will now end.</source>
        <translation>Parlavo no puede funcionar sin él y se cerrará.</translation>
    </message>
    <message>
        <source>The dictionary could not be updated: %1.<byte value="xd"/>
The new pairs are kept and will be written at the next Save and Exit.</source>
        <translation>No se ha podido actualizar el diccionario: %1.<byte value="xd"/>
Los pares nuevos se conservan y se escribirán la próxima vez que pulse Guardar y salir.</translation>
    </message>
    <message>
        <source>The dictionary was updated but could not be read again: %1</source>
        <translation>El diccionario se ha actualizado, pero no se ha podido volver a leer: %1</translation>
    </message>
    <message>
        <source>Update complete!</source>
        <translation>¡Actualización terminada!</translation>
    </message>
    <message>
        <source>Your text has not been saved, and the new word pairs have not been added to the dictionary.<byte value="xd"/>
Save them before leaving?</source>
        <translation>El texto no se ha guardado y los pares de palabras nuevos no se han añadido al diccionario.<byte value="xd"/>
¿Quiere guardarlos antes de salir?</translation>
    </message>
    <message>
        <source>Your text has not been saved.<byte value="xd"/>
Save it before leaving?</source>
        <translation>El texto no se ha guardado.<byte value="xd"/>
¿Quiere guardarlo antes de salir?</translation>
    </message>
    <message>
        <source>The new word pairs have not been added to the dictionary.<byte value="xd"/>
Add them before leaving?</source>
        <translation>Los pares de palabras nuevos no se han añadido al diccionario.<byte value="xd"/>
¿Quiere añadirlos antes de salir?</translation>
    </message>
    <message>
        <source>The translation was copied.</source>
        <translation>Se copió la traducción.</translation>
    </message>
    <message>
        <source>This part of the translation was changed since it was made: translate again to see the other translations of its words.</source>
        <translation>Esta parte de la traducción se cambió después de hacerla: vuelva a traducir para ver las otras traducciones de sus palabras.</translation>
    </message>
    <message>
        <source>Put the cursor on a translated word to see its other translations.</source>
        <translation>Ponga el cursor sobre una palabra traducida para ver sus otras traducciones.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not translated from the dictionary word by word.</source>
        <translation>«%1» no se tradujo palabra por palabra con el diccionario.</translation>
    </message>
    <message>
        <source>The dictionary gives &quot;%1&quot; no other translation than &quot;%2&quot;.</source>
        <translation>El diccionario no da a «%1» otra traducción que «%2».</translation>
    </message>
    <message>
        <source>Translations of &quot;%1&quot;</source>
        <translation>Traducciones de «%1»</translation>
    </message>
    <message>
        <source>&amp;Always Use This</source>
        <translation>&amp;Usar siempre esta</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>Put line %1, &quot;%2&quot;, first in the dictionary, so that it is always used?</source>
        <translation>¿Poner la línea %1, «%2», la primera del diccionario, para que se use siempre?</translation>
    </message>
    <message>
        <source>From English</source>
        <translation>Del inglés</translation>
    </message>
    <message>
        <source>From Spanish</source>
        <translation>Del español</translation>
    </message>
    <message>
        <source>The line serves both directions: %1, &quot;%2&quot; will then become &quot;%3&quot; instead of &quot;%4&quot;.</source>
        <translation>La línea sirve en los dos sentidos: %1, «%2» dará entonces «%3» en lugar de «%4».</translation>
    </message>
    <message>
        <source>The line serves both directions: %1, &quot;%2&quot; becomes &quot;%3&quot; as before.</source>
        <translation>La línea sirve en los dos sentidos: %1, «%2» sigue dando «%3».</translation>
    </message>
    <message>
        <source>The dictionary was not changed: %1.</source>
        <translation>El diccionario no se cambió: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now the first line of the dictionary.</source>
        <translation>«%1» es ahora la primera línea del diccionario.</translation>
    </message>
    <message>
        <source>There is no translation to copy.</source>
        <translation>No hay ninguna traducción que copiar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the dictionary: it was copied as it is.</source>
        <translation>«%1» no está en el diccionario: se ha copiado tal cual.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the dictionary: &quot;%2&quot; is a guess, by %3.</source>
        <translation>«%1» no está en el diccionario: «%2» es una suposición, por %3.</translation>
    </message>
    <message>
        <source>Add to &amp;Dictionary...</source>
        <translation>&amp;Añadir al diccionario...</translation>
    </message>
    <message>
        <source>%1 Translations go on without them.</source>
        <translation>%1 Las traducciones siguen sin ellas.</translation>
    </message>
    <message>
        <source>Lines of the dictionary that hold characters beyond Windows-1252, kept as &quot;?&quot;: %1 (the first is line %2).</source>
        <translation>Líneas del diccionario con caracteres que Windows-1252 no tiene, guardados como «?»: %1 (la primera es la línea %2).</translation>
    </message>
</context>
<context>
    <name>parlavo::MainWindowActions</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Und&amp;o</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Se&amp;leccionar todo</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Stop the translation</source>
        <translation>Detener la traducción</translation>
    </message>
    <message>
        <source>&amp;Keep Punctuation</source>
        <translation>Conservar la p&amp;untuación</translation>
    </message>
    <message>
        <source>Use P&amp;hrases</source>
        <translation>Usar &amp;frases</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Copy &amp;Translation</source>
        <translation>Copiar la tr&amp;aducción</translation>
    </message>
    <message>
        <source>S&amp;wap Texts and Direction</source>
        <translation>&amp;Intercambiar textos y sentido</translation>
    </message>
    <message>
        <source>Oth&amp;er Translations...</source>
        <translation>&amp;Otras traducciones...</translation>
    </message>
    <message>
        <source>&amp;Dictionary...</source>
        <translation>Diccio&amp;nario...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Improve Dictionary...</source>
        <translation>&amp;Mejorar el diccionario...</translation>
    </message>
    <message>
        <source>&amp;Larger Text</source>
        <translation>Texto más &amp;grande</translation>
    </message>
    <message>
        <source>S&amp;maller Text</source>
        <translation>Texto más pe&amp;queño</translation>
    </message>
    <message>
        <source>&amp;Normal Text Size</source>
        <translation>Tamaño de te&amp;xto normal</translation>
    </message>
    <message>
        <source>Mark Unknown and &amp;Guessed Words</source>
        <translation>Marcar las palabras desconocidas y &amp;supuestas</translation>
    </message>
    <message>
        <source>Translate as You T&amp;ype</source>
        <translation>Traducir al &amp;escribir</translation>
    </message>
    <message>
        <source>Word &amp;by Word Only</source>
        <translation>Solo pala&amp;bra por palabra</translation>
    </message>
    <message>
        <source>Translate &amp;Document...</source>
        <translation>&amp;Traducir documento...</translation>
    </message>
</context>
<context>
    <name>parlavo::MainWindowControls</name>
    <message>
        <source>&amp;Original text:</source>
        <translation>Texto &amp;original:</translation>
    </message>
    <message>
        <source>Translated text:</source>
        <translation>Texto traducido:</translation>
    </message>
    <message>
        <source>Original text</source>
        <translation>Texto original</translation>
    </message>
    <message>
        <source>Translated text</source>
        <translation>Texto traducido</translation>
    </message>
    <message>
        <source>Improve Dictionary</source>
        <translation>Mejorar el diccionario</translation>
    </message>
    <message>
        <source>Translation type:</source>
        <translation>Tipo de traducción:</translation>
    </message>
    <message>
        <source>Translation time:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Word count:</source>
        <translation>Palabras:</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Precisión:</translation>
    </message>
    <message>
        <source>&amp;Spanish to English</source>
        <translation>E&amp;spañol a inglés</translation>
    </message>
    <message>
        <source>E&amp;nglish to Spanish</source>
        <translation>&amp;Inglés a español</translation>
    </message>
    <message>
        <source>&amp;Translate</source>
        <translation>&amp;Traducir</translation>
    </message>
    <message>
        <source>Clea&amp;r</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>The translation is older than the original text: translate again to bring it up to date.</source>
        <translation>La traducción es anterior al texto original: vuelva a traducir para ponerla al día.</translation>
    </message>
</context>
<context>
    <name>parlavo::MessageBoxes</name>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Escribir</translation>
    </message>
    <message>
        <source>&amp;Keep waiting</source>
        <translation>&amp;Seguir esperando</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Translate and Save</source>
        <translation>&amp;Traducir y guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save as It &amp;Is</source>
        <translation>Guardar tal &amp;cual</translation>
    </message>
</context>
<context>
    <name>parlavo::SaveFile</name>
    <message>
        <source>the folder &quot;%1&quot; is not writable</source>
        <translation>no se puede escribir en la carpeta &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>parlavo::StartScreen</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
    <message>
        <source>Loading the dictionary…</source>
        <translation>Cargando el diccionario…</translation>
    </message>
</context>
<context>
    <name>parlavo::TranslationController</name>
    <message>
        <source>There is nothing here to translate.</source>
        <translation>Aquí no hay nada que traducir.</translation>
    </message>
    <message>
        <source>This document is very large and will take a while to process. It is recommended that you translate no more than one page of text at a time. Do you wish to continue?</source>
        <translation>Este documento es muy largo y tardará un rato en procesarse. Se recomienda traducir como mucho una página de texto cada vez. ¿Quiere continuar?</translation>
    </message>
    <message>
        <source>Processor warning!</source>
        <translation>¡Aviso del procesador!</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>1 minute,</source>
        <translation>1 minuto,</translation>
    </message>
    <message>
        <source>%1 minutes,</source>
        <translation>%1 minutos,</translation>
    </message>
    <message>
        <source>Word count: %1</source>
        <translation>Número de palabras: %1</translation>
    </message>
    <message>
        <source>Accuracy: %1</source>
        <translation>Precisión: %1</translation>
    </message>
    <message>
        <source>Translation time: %1</source>
        <translation>Tiempo de traducción: %1</translation>
    </message>
    <message>
        <source>The dictionary file &quot;index&quot; changed on disk and could not be read again: %1<byte value="xd"/>
The dictionary read before stays in use.</source>
        <translation>El archivo de diccionario «index» ha cambiado en el disco y no se ha podido leer de nuevo: %1<byte value="xd"/>
Se sigue usando el diccionario leído antes.</translation>
    </message>
    <message numerus="yes">
        <source>Found only by a guess (a shortened word or a common beginning), and counted as found: %1 of %n words.</source>
        <translation>
            <numerusform>Halladas solo por suposición (una palabra acortada o un comienzo común), y contadas como halladas: %1 de %n palabra.</numerusform>
            <numerusform>Halladas solo por suposición (una palabra acortada o un comienzo común), y contadas como halladas: %1 de %n palabras.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not in the dictionary: %n words.</source>
        <translation>
            <numerusform>No está en el diccionario: %n palabra.</numerusform>
            <numerusform>No están en el diccionario: %n palabras.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found only by a guess: %n words.</source>
        <translation>
            <numerusform>Hallada solo por suposición: %n palabra.</numerusform>
            <numerusform>Halladas solo por suposición: %n palabras.</numerusform>
        </translation>
    </message>
</context>
</TS>
