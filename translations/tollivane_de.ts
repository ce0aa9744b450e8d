<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BrowserCommands</name>
    <message>
        <source>Animated Icons</source>
        <translation>Animierte Symbole</translation>
    </message>
    <message>
        <source>The picture must be beside the page for the browser to show it. Copy the animated icons you pick into %1?</source>
        <translation>Das Bild muss neben der Seite liegen, damit der Browser es zeigt. Die animierten Symbole, die Sie wählen, nach %1 kopieren?</translation>
    </message>
</context>
<context>
    <name>CheckingPage</name>
    <message>
        <source>Check pages while &amp;typing</source>
        <translation>Seiten beim Tippen &amp;überprüfen</translation>
    </message>
    <message>
        <source>&amp;Leave warnings out</source>
        <translation>Warnungen a&amp;uslassen</translation>
    </message>
    <message>
        <source>Check pages up to &amp;size:</source>
        <translation>Seiten prüfen bis zur &amp;Größe:</translation>
    </message>
    <message>
        <source>Larger pages are checked by Tools &gt; Check Page.</source>
        <translation>Größere Seiten prüft Extras &gt; Seite prüfen.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot read a page from standard input (&quot;./-&quot; names a file called -)</source>
        <translation>kann keine Seite aus der Standardeingabe lesen (&quot;./-&quot; bezeichnet eine Datei namens -)</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>Usage: tollivane [--help | --version] [--] [FILE...]
       tollivane --check [--] FILE...
</source>
        <translation>Aufruf: tollivane [--help | --version] [--] [DATEI...]
        tollivane --check [--] DATEI...
</translation>
    </message>
    <message>
        <source>An editor for hand-written HTML pages. Each FILE opens in a document window.

  --help     show this help and exit
  --version  show the version and exit
  --check    open no window: check each FILE (markup, as HTML Tidy reads it,
             and local files it names that are missing) and print each problem
             as FILE:LINE:COLUMN: error|warning: MESSAGE; exit 0 when no FILE
             has an error, 1 when one has, 2 when a FILE cannot be read
  --         take every argument after it as a file, also one that starts with -

The preferences are kept in ~/.config/Tollivane/Tollivane.conf.
</source>
        <translation>Ein Editor für handgeschriebene HTML-Seiten. Jede DATEI öffnet sich in einem Dokumentfenster.

  --help     diese Hilfe zeigen und beenden
  --version  die Version zeigen und beenden
  --check    kein Fenster öffnen: jede DATEI prüfen (das Markup, wie HTML Tidy es
             liest, und fehlende lokale Dateien, die sie nennt) und jedes Problem
             als DATEI:ZEILE:SPALTE: error|warning: MELDUNG ausgeben; Ende mit 0,
             wenn keine DATEI einen Fehler hat, 1, wenn eine einen hat, 2, wenn eine
             DATEI nicht gelesen werden kann
  --         jedes folgende Argument als Datei nehmen, auch eines, das mit - beginnt

Die Einstellungen stehen in ~/.config/Tollivane/Tollivane.conf.
</translation>
    </message>
    <message>
        <source>Try &quot;tollivane --help&quot; for more.
</source>
        <translation>Mehr dazu mit &quot;tollivane --help&quot;.
</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Tags</source>
        <translation>&amp;Tags</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Reopen with &amp;Encoding</source>
        <translation>Mit &amp;Kodierung neu öffnen</translation>
    </message>
    <message>
        <source>Save with E&amp;ncoding</source>
        <translation>Mit Kodierun&amp;g speichern</translation>
    </message>
    <message>
        <source>&amp;Line Ends</source>
        <translation>&amp;Zeilenenden</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>R&amp;eplace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Find in F&amp;iles...</source>
        <translation>In &amp;Dateien suchen...</translation>
    </message>
    <message>
        <source>Ne&amp;xt Result</source>
        <translation>&amp;Nächstes Ergebnis</translation>
    </message>
    <message>
        <source>Pre&amp;vious Result</source>
        <translation>&amp;Vorheriges Ergebnis</translation>
    </message>
    <message>
        <source>&amp;Test Page</source>
        <translation>Seite &amp;testen</translation>
    </message>
    <message>
        <source>Tags Tool &amp;Box</source>
        <translation>Tag-&amp;Werkzeugkasten</translation>
    </message>
    <message>
        <source>&amp;Check Page</source>
        <translation>Seite &amp;prüfen</translation>
    </message>
    <message>
        <source>&amp;Next Problem</source>
        <translation>&amp;Nächstes Problem</translation>
    </message>
    <message>
        <source>P&amp;revious Problem</source>
        <translation>&amp;Vorheriges Problem</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Documents as &amp;Tabs</source>
        <translation>Dokumente als &amp;Reiter</translation>
    </message>
    <message>
        <source>&amp;Word Wrap</source>
        <translation>Zeilen&amp;umbruch</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>P&amp;roblems</source>
        <translation>&amp;Probleme</translation>
    </message>
    <message>
        <source>&amp;Find in Files</source>
        <translation>&amp;Suche in Dateien</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>&amp;Normale Größe</translation>
    </message>
    <message>
        <source>&amp;Go to Line...</source>
        <translation>Gehe zu &amp;Zeile...</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>Tile &amp;Horizontally</source>
        <translation>&amp;Horizontal anordnen</translation>
    </message>
    <message>
        <source>Tile &amp;Vertically</source>
        <translation>&amp;Vertikal anordnen</translation>
    </message>
    <message>
        <source>Some FREE tips</source>
        <translation>Ein paar GRATIS-Tipps</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
</context>
<context>
    <name>DocumentStatus</name>
    <message>
        <source>Reopen or save in another encoding</source>
        <translation>In einer anderen Kodierung neu öffnen oder speichern</translation>
    </message>
    <message>
        <source>Save with other line ends</source>
        <translation>Mit anderen Zeilenenden speichern</translation>
    </message>
    <message>
        <source>mixed</source>
        <translation>gemischt</translation>
    </message>
    <message>
        <source>Line %1, Col %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
</context>
<context>
    <name>Documents</name>
    <message>
        <source>Html Files (*.html; *.htm)|*.html; *.htm|All Files (*.*)|*.*</source>
        <translation>HTML-Dateien (*.html; *.htm)|*.html; *.htm|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>The file is too large to open.</source>
        <translation>Die Datei ist zu groß zum Öffnen.</translation>
    </message>
    <message>
        <source>&apos; has been changed by another program since it was opened or saved here.

Save over it? What the other program wrote would be lost.</source>
        <translation>&apos; wurde, seit sie hier geöffnet oder gespeichert wurde, von einem anderen Programm geändert.

Trotzdem überschreiben? Was das andere Programm geschrieben hat, ginge verloren.</translation>
    </message>
    <message>
        <source>Save changes to &apos;    </source>
        <translation>Änderungen speichern: &apos;    </translation>
    </message>
    <message>
        <source>Hey you!</source>
        <translation>He, Sie da!</translation>
    </message>
    <message>
        <source>&apos; has been changed by another program.

Keep the changes made here? No reads the page again from the file, and the changes made here are lost.</source>
        <translation>&apos; wurde von einem anderen Programm geändert.

Die hier gemachten Änderungen behalten? Nein liest die Seite neu aus der Datei, und die hier gemachten Änderungen gehen verloren.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is %2 in %3 lines. Showing it would take about %4 of memory, more than %5% of this computer&apos;s %6 (Tools &gt; Preferences &gt; Files).

Open it anyway?</source>
        <translation>&apos;%1&apos; ist %2 groß und hat %3 Zeilen. Sie anzuzeigen bräuchte etwa %4 Speicher, mehr als %5% der %6 dieses Computers (Extras &gt; Einstellungen &gt; Dateien).

Trotzdem öffnen?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>&apos; is no longer the file this page was read from: </source>
        <translation>&apos; ist nicht mehr die Datei, aus der diese Seite gelesen wurde: </translation>
    </message>
    <message>
        <source>.

Save the page into it? What it holds would be lost.</source>
        <translation>.

Die Seite trotzdem hineinspeichern? Was sie enthält, ginge verloren.</translation>
    </message>
    <message>
        <source>&apos; has been emptied by another program.</source>
        <translation>&apos; wurde von einem anderen Programm geleert.</translation>
    </message>
    <message>
        <source>&apos; has been cut by another program from %1 to %2 bytes.</source>
        <translation>&apos; wurde von einem anderen Programm von %1 auf %2 Bytes gekürzt.</translation>
    </message>
    <message>
        <source>

Read the page again from the file? No keeps the page as it is, marked changed.</source>
        <translation>

Die Seite neu aus der Datei lesen? Nein lässt die Seite, wie sie ist, als geändert markiert.</translation>
    </message>
    <message>
        <source>.

Read the page from there? No keeps the page as it is; saving it there asks first.</source>
        <translation>.

Die Seite von dort lesen? Nein lässt die Seite, wie sie ist; vor dem Speichern dorthin wird gefragt.</translation>
    </message>
    <message>
        <source>Reading %1: %p%</source>
        <translation>Lesen von %1: %p%</translation>
    </message>
</context>
<context>
    <name>EncodingCommands</name>
    <message>
        <source>Read &apos;%1&apos; again as %2? The changes made here are lost.</source>
        <translation>&apos;%1&apos; neu als %2 lesen? Die hier gemachten Änderungen gehen verloren.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be read as %2: some of its bytes are no characters there, and saving it would change them. The page stays as it was.</source>
        <translation>&apos;%1&apos; kann nicht als %2 gelesen werden: Einige ihrer Bytes sind dort keine Zeichen, und Speichern würde sie verändern. Die Seite bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>The page cannot be saved as %1: line %2 holds %3, which %1 has no character for. The page keeps its encoding.</source>
        <translation>Die Seite kann nicht als %1 gespeichert werden: Zeile %2 enthält %3, wofür %1 kein Zeichen hat. Die Seite behält ihre Kodierung.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Oops... you should not have done that. (*grin*). </source>
        <translation>Hoppla... das hätten Sie nicht tun sollen. (*grins*). </translation>
    </message>
    <message>
        <source>You have found a bug (What we in the programming field like to </source>
        <translation>Sie haben einen Fehler gefunden (was wir Programmierer gern </translation>
    </message>
    <message>
        <source>call &apos;features&apos;.)  Please paste (ctl + v) the information that was just put </source>
        <translation>&apos;Features&apos; nennen.)  Bitte fügen Sie die Angaben (Strg + V), die eben in Ihre </translation>
    </message>
    <message>
        <source>on your clipboard and e-mail that puppy to us.</source>
        <translation>Zwischenablage gelegt wurden, in eine E-Mail ein und schicken Sie uns das gute Stück.</translation>
    </message>
    <message>
        <source>Thank you for helping us make Tollivane better. -- The Tollivane team</source>
        <translation>Danke, dass Sie helfen, Tollivane besser zu machen. -- Das Tollivane-Team</translation>
    </message>
    <message>
        <source>Error Information::::</source>
        <translation>Fehlerangaben::::</translation>
    </message>
    <message>
        <source>   Procedure:   </source>
        <translation>   Prozedur:   </translation>
    </message>
    <message>
        <source>   Number:   </source>
        <translation>   Nummer:   </translation>
    </message>
    <message>
        <source>   Description:   </source>
        <translation>   Beschreibung:   </translation>
    </message>
    <message>
        <source>   Last DLL Error:   </source>
        <translation>   Letzter DLL-Fehler:   </translation>
    </message>
    <message>
        <source>Variables::::</source>
        <translation>Variablen::::</translation>
    </message>
    <message>
        <source>... (%L1 characters in all)</source>
        <translation>... (%L1 Zeichen insgesamt)</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>more than 32767 documents in one run</source>
        <translation>mehr als 32767 Dokumente in einem Lauf</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>die Datei hat sich beim Lesen geändert</translation>
    </message>
    <message>
        <source>Key not found</source>
        <translation>Schlüssel nicht gefunden</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>Bad record</source>
        <translation>Fehlerhafter Datensatz</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation>Gerät nicht verfügbar</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation>Objektvariable oder With-Blockvariable nicht festgelegt</translation>
    </message>
    <message>
        <source>This key is already associated with an element of this collection</source>
        <translation>Dieser Schlüssel ist bereits einem Element dieser Auflistung zugeordnet</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Abbrechen wurde gewählt.</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Anwendungs- oder objektdefinierter Fehler</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>ihr Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>a tag file field cannot hold a double quote or a line break: %1</source>
        <translation>ein Feld der Tag-Datei kann kein doppeltes Anführungszeichen und keinen Zeilenumbruch enthalten: %1</translation>
    </message>
    <message>
        <source>the tag file is not open</source>
        <translation>die Tag-Datei ist nicht geöffnet</translation>
    </message>
    <message>
        <source> is not a file</source>
        <translation> ist keine Datei</translation>
    </message>
    <message>
        <source> is larger than %1 bytes</source>
        <translation> ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>a tag needs a key</source>
        <translation>ein Tag braucht einen Schlüssel</translation>
    </message>
    <message>
        <source> (line %1)</source>
        <translation> (Zeile %1)</translation>
    </message>
    <message>
        <source>no snippet %1</source>
        <translation>kein Schnipsel %1</translation>
    </message>
    <message>
        <source>key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>start tag</source>
        <translation>Start-Tag</translation>
    </message>
    <message>
        <source>end tag</source>
        <translation>End-Tag</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>the line ends before the %1 field</source>
        <translation>die Zeile endet vor dem Feld „%1“</translation>
    </message>
    <message>
        <source>the %1 field has no closing quote</source>
        <translation>dem Feld „%1“ fehlt das schließende Anführungszeichen</translation>
    </message>
    <message>
        <source>%1 field &apos;%2&apos;</source>
        <translation>Feld „%1“ &apos;%2&apos;</translation>
    </message>
    <message>
        <source>a comma must follow the %1 field</source>
        <translation>auf das Feld „%1“ muss ein Komma folgen</translation>
    </message>
    <message>
        <source>text follows the version field</source>
        <translation>auf das Feld „Version“ folgt noch Text</translation>
    </message>
    <message>
        <source>no document is active</source>
        <translation>kein Dokument ist aktiv</translation>
    </message>
    <message>
        <source>; %L1 records of %2 cannot be used in all (lines %3): Ignore leaves them all out and reads the others</source>
        <translation>; insgesamt %L1 Datensätze von %2 sind unbrauchbar (Zeilen %3): Ignorieren lässt sie alle aus und liest die anderen</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>Application (*.exe)|*</source>
        <translation>Programm (*.exe)|*</translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*</source>
        <translation>Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)|*.bmp</source>
        <translation>Bitmap (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>|Pictures (</source>
        <translation>|Bilder (</translation>
    </message>
    <message>
        <source>Image Files (%1)</source>
        <translation>Bilddateien (%1)</translation>
    </message>
</context>
<context>
    <name>FileMasks</name>
    <message>
        <source>All Files: (*.*)</source>
        <translation>Alle Dateien: (*.*)</translation>
    </message>
    <message>
        <source>HTML Files: (*.htm;  *.html)</source>
        <translation>HTML-Dateien: (*.htm;  *.html)</translation>
    </message>
    <message>
        <source>Sounds: (*.wav; *.mid; *.au)</source>
        <translation>Klänge: (*.wav; *.mid; *.au)</translation>
    </message>
    <message>
        <source>Video: (*.avi; *.mov; *.mpg)</source>
        <translation>Videos: (*.avi; *.mov; *.mpg)</translation>
    </message>
    <message>
        <source>Images: (%1)</source>
        <translation>Bilder: (%1)</translation>
    </message>
</context>
<context>
    <name>FileReference</name>
    <message>
        <source>This page has not been saved yet, so &quot;%1&quot; is written without a folder: save the page first to refer to the file from the page&apos;s folder.</source>
        <translation>Diese Seite wurde noch nicht gespeichert, daher wird „%1“ ohne Ordner geschrieben: Speichern Sie die Seite zuerst, um vom Ordner der Seite aus auf die Datei zu verweisen.</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>the file was not read by a search</source>
        <translation>die Datei wurde von keiner Suche gelesen</translation>
    </message>
    <message>
        <source>nothing to find</source>
        <translation>nichts zu suchen</translation>
    </message>
    <message>
        <source>changed since it was searched</source>
        <translation>seit der Suche geändert</translation>
    </message>
    <message>
        <source>line %1 is not there</source>
        <translation>Zeile %1 gibt es nicht</translation>
    </message>
    <message>
        <source>line %1 does not hold what was found</source>
        <translation>Zeile %1 enthält nicht mehr, was gefunden wurde</translation>
    </message>
    <message>
        <source>changed while it was replaced in</source>
        <translation>während des Ersetzens geändert</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>nicht mehr vorhanden</translation>
    </message>
</context>
<context>
    <name>FileSearch</name>
    <message>
        <source>There is no text to find.</source>
        <translation>Es gibt keinen Text zu suchen.</translation>
    </message>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>Den Ordner %1 gibt es nicht.</translation>
    </message>
</context>
<context>
    <name>FileStamp</name>
    <message>
        <source>it is a symbolic link to &apos;%1&apos;</source>
        <translation>sie ist ein symbolischer Link auf &apos;%1&apos;</translation>
    </message>
    <message>
        <source>it leads to &apos;%1&apos;</source>
        <translation>sie führt zu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>it is on another device</source>
        <translation>sie liegt auf einem anderen Gerät</translation>
    </message>
    <message>
        <source>it belongs to %1, no longer to %2</source>
        <translation>sie gehört %1, nicht mehr %2</translation>
    </message>
</context>
<context>
    <name>FilesPage</name>
    <message>
        <source>&amp;Open the pages of the last session at start</source>
        <translation>Seiten der letzten Sitzung beim Start &amp;öffnen</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Wh&amp;ole word</source>
        <translation>Ganzes &amp;Wort</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation>Regulärer Ausdr&amp;uck</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorheriger</translation>
    </message>
    <message>
        <source>Shift+Enter</source>
        <translation>Umschalt+Eingabe</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächster</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Enter in the replace field</source>
        <translation>Eingabe im Feld „Ersetzen durch“</translation>
    </message>
    <message>
        <source>Replace &amp;all</source>
        <translation>A&amp;lle ersetzen</translation>
    </message>
    <message>
        <source>Replace every match, one undo step</source>
        <translation>Jeden Treffer ersetzen, in einem Schritt rückgängig zu machen</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Passed the end of the page, went on from the start</source>
        <translation>Ende der Seite erreicht, weiter am Anfang</translation>
    </message>
    <message>
        <source>Passed the start of the page, went on from the end</source>
        <translation>Anfang der Seite erreicht, weiter am Ende</translation>
    </message>
    <message>
        <source>No match to replace</source>
        <translation>Kein Treffer zum Ersetzen</translation>
    </message>
    <message>
        <source>Replaced 1 match</source>
        <translation>1 Treffer ersetzt</translation>
    </message>
    <message>
        <source>Replaced %1 matches</source>
        <translation>%1 Treffer ersetzt</translation>
    </message>
    <message>
        <source>Not a regular expression: </source>
        <translation>Kein regulärer Ausdruck: </translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Kein Treffer</translation>
    </message>
    <message>
        <source>Match %1 of %2</source>
        <translation>Treffer %1 von %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 Treffer</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <source>Search stopped</source>
        <translation>Suche angehalten</translation>
    </message>
    <message>
        <source>Searching... (Esc stops)</source>
        <translation>Suche läuft... (Esc hält sie an)</translation>
    </message>
    <message>
        <source>The page changed while it was searched; search again</source>
        <translation>Die Seite hat sich während der Suche geändert; bitte neu suchen</translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Zählen...</translation>
    </message>
</context>
<context>
    <name>FindInFilesPanel</name>
    <message>
        <source>Find in Files</source>
        <translation>Suche in Dateien</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Zu suchender Text</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Ganzes Wort</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Enter in the find field</source>
        <translation>Eingabe im Suchfeld</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message>
        <source>Replacement</source>
        <translation>Ersatztext</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace the ticked matches</source>
        <translation>Die angehakten Treffer ersetzen</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Einen Ordner wählen</translation>
    </message>
    <message>
        <source>Every file</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Subfolders</source>
        <translation>Unterordner</translation>
    </message>
    <message>
        <source>Hidden folders</source>
        <translation>Versteckte Ordner</translation>
    </message>
    <message>
        <source>Also folders whose names begin with a dot (.git) and node_modules</source>
        <translation>Auch Ordner, deren Name mit einem Punkt beginnt (.git), und node_modules</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>In:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Dateien:</translation>
    </message>
    <message>
        <source>Search in Folder</source>
        <translation>In Ordner suchen</translation>
    </message>
    <message>
        <source>Searching: %1 of %2%3 files read</source>
        <translation>Suche: %1 von %2%3 Dateien gelesen</translation>
    </message>
    <message>
        <source>at least </source>
        <translation>mindestens </translation>
    </message>
    <message>
        <source>, %1 in %2</source>
        <translation>, %1 in %2</translation>
    </message>
    <message>
        <source>match</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>matches</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>%1 in %2, %3 read</source>
        <translation>%1 in %2, %3 gelesen</translation>
    </message>
    <message>
        <source>%1 binary</source>
        <translation>%1 binär</translation>
    </message>
    <message>
        <source>%1 too large</source>
        <translation>%1 zu groß</translation>
    </message>
    <message>
        <source>%1 unreadable</source>
        <translation>%1 unlesbar</translation>
    </message>
    <message>
        <source>unreadable folder</source>
        <translation>unlesbarer Ordner</translation>
    </message>
    <message>
        <source>unreadable folders</source>
        <translation>unlesbare Ordner</translation>
    </message>
    <message>
        <source>; skipped: </source>
        <translation>; übersprungen: </translation>
    </message>
    <message>
        <source>; stopped</source>
        <translation>; angehalten</translation>
    </message>
    <message>
        <source>left alone</source>
        <translation>unverändert gelassen</translation>
    </message>
    <message>
        <source>being written</source>
        <translation>wird geschrieben</translation>
    </message>
    <message>
        <source>replaced %1 in the open page, not saved</source>
        <translation>%1 in der offenen Seite ersetzt, nicht gespeichert</translation>
    </message>
    <message>
        <source>; %1 no longer found there (the page was edited)</source>
        <translation>; %1 dort nicht mehr gefunden (die Seite wurde bearbeitet)</translation>
    </message>
    <message>
        <source>replaced %1, written</source>
        <translation>%1 ersetzt, geschrieben</translation>
    </message>
    <message>
        <source>not written: </source>
        <translation>nicht geschrieben: </translation>
    </message>
    <message>
        <source>not written: stopped</source>
        <translation>nicht geschrieben: angehalten</translation>
    </message>
    <message>
        <source>Replaced %1 in %2</source>
        <translation>%1 in %2 ersetzt</translation>
    </message>
    <message>
        <source>; %1 since the search, not written</source>
        <translation>; %1 seit der Suche, nicht geschrieben</translation>
    </message>
    <message>
        <source>file changed</source>
        <translation>Datei geändert</translation>
    </message>
    <message>
        <source>files changed</source>
        <translation>Dateien geändert</translation>
    </message>
    <message>
        <source>; %1 not written</source>
        <translation>; %1 nicht geschrieben</translation>
    </message>
    <message>
        <source>; %1 no longer found in open pages</source>
        <translation>; %1 in offenen Seiten nicht mehr gefunden</translation>
    </message>
</context>
<context>
    <name>FindResults</name>
    <message>
        <source>Line %1 now: %2</source>
        <translation>Zeile %1 jetzt: %2</translation>
    </message>
</context>
<context>
    <name>GoToLineBar</name>
    <message>
        <source>line or line:column</source>
        <translation>Zeile oder Zeile:Spalte</translation>
    </message>
    <message>
        <source>&amp;Go to line:</source>
        <translation>Gehe zu &amp;Zeile:</translation>
    </message>
    <message>
        <source>Type a line number, or line:column.</source>
        <translation>Geben Sie eine Zeilennummer ein, oder Zeile:Spalte.</translation>
    </message>
</context>
<context>
    <name>KeysPage</name>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>De&amp;fault</source>
        <translation>Stan&amp;dard</translation>
    </message>
    <message>
        <source>Clip&amp;board keys: Ctrl+C, Ctrl+X, Ctrl+V</source>
        <translation>&amp;Zwischenablage-Tasten: Strg+C, Strg+X, Strg+V</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Taste:</translation>
    </message>
    <message>
        <source>&amp;Second key:</source>
        <translation>Zweite T&amp;aste:</translation>
    </message>
    <message>
        <source>%1 is already the key of %2. Give %2 another key first, or choose another key for %3.</source>
        <translation>%1 ist bereits die Taste von „%2“. Geben Sie „%2“ zuerst eine andere Taste, oder wählen Sie eine andere Taste für „%3“.</translation>
    </message>
    <message>
        <source>%1 had %2</source>
        <translation>„%1“ hatte %2</translation>
    </message>
    <message>
        <source>: give it another key above if you like.</source>
        <translation>: Geben Sie ihm oben eine andere Taste, wenn Sie möchten.</translation>
    </message>
</context>
<context>
    <name>LargePagePreference</name>
    <message>
        <source>never ask</source>
        <translation>nie fragen</translation>
    </message>
    <message>
        <source>Ask before opening a page that needs more than</source>
        <translation>Vor dem Öffnen einer Seite fragen, die zur Anzeige mehr braucht als</translation>
    </message>
    <message>
        <source>of this computer&apos;s memory to show.</source>
        <translation>des Speichers dieses Computers.</translation>
    </message>
</context>
<context>
    <name>MarkupStyle</name>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>HTML5</source>
        <translation>HTML5</translation>
    </message>
</context>
<context>
    <name>PageCheck</name>
    <message>
        <source>file not found: </source>
        <translation>Datei nicht gefunden: </translation>
    </message>
</context>
<context>
    <name>PagePrint</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>PreviewEngine</name>
    <message>
        <source>Its browser engine needs a sandbox that this system refuses (no user namespaces for ordinary users). Start Tollivane with QTWEBENGINE_DISABLE_SANDBOX=1 to preview pages without the sandbox.</source>
        <translation>Die Browser-Engine der Vorschau braucht eine Sandbox, die dieses System verweigert (keine User-Namespaces für gewöhnliche Benutzer). Starten Sie Tollivane mit QTWEBENGINE_DISABLE_SANDBOX=1, um die Vorschau ohne Sandbox zu zeigen.</translation>
    </message>
    <message>
        <source>Its drawing part (%1) is not installed; looked in %2.</source>
        <translation>Der Zeichenteil der Vorschau (%1) ist nicht installiert; gesucht in %2.</translation>
    </message>
    <message>
        <source>Its drawing part %1 could not be loaded: %2</source>
        <translation>Der Zeichenteil der Vorschau, %1, konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>it ended with code %1</source>
        <translation>er endete mit Code %1</translation>
    </message>
    <message>
        <source>it crashed</source>
        <translation>er ist abgestürzt</translation>
    </message>
    <message>
        <source>it was killed</source>
        <translation>er wurde abgebrochen</translation>
    </message>
    <message>
        <source>it ended</source>
        <translation>er endete</translation>
    </message>
</context>
<context>
    <name>PreviewPanel</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>The preview&apos;s drawing process stopped: %1. It starts again at the next change.</source>
        <translation>Der Zeichenprozess der Vorschau ist stehen geblieben: %1. Er startet bei der nächsten Änderung neu.</translation>
    </message>
    <message>
        <source>The preview cannot show pages. </source>
        <translation>Die Vorschau kann keine Seiten zeigen. </translation>
    </message>
    <message>
        <source>No page is open.</source>
        <translation>Keine Seite ist offen.</translation>
    </message>
</context>
<context>
    <name>ProblemCommands</name>
    <message>
        <source>Not checked</source>
        <translation>Nicht geprüft</translation>
    </message>
    <message>
        <source>Pages over %1 MB are checked only by Tools &gt; Check Page (a preference)</source>
        <translation>Seiten über %1 MB prüft nur Extras &gt; Seite prüfen (eine Einstellung)</translation>
    </message>
    <message>
        <source>No problems</source>
        <translation>Keine Probleme</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>No errors</source>
        <translation>Keine Fehler</translation>
    </message>
    <message>
        <source>Show the problems (F8: the next one)</source>
        <translation>Die Probleme zeigen (F8: das nächste)</translation>
    </message>
</context>
<context>
    <name>ProblemModel</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Schwere</translation>
    </message>
    <message>
        <source>Line:Col</source>
        <translation>Zeile:Sp.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
</context>
<context>
    <name>ProblemsPanel</name>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Looking for suggestions...</source>
        <translation>Vorschläge werden gesucht...</translation>
    </message>
    <message>
        <source>(no suggestions)</source>
        <translation>(keine Vorschläge)</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Zum Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
</context>
<context>
    <name>QtServices</name>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
</context>
<context>
    <name>RecoverDialog</name>
    <message>
        <source>Recover Pages</source>
        <translation>Seiten wiederherstellen</translation>
    </message>
    <message>
        <source>Tollivane ended last time without closing these pages, which had changes that were not saved. Restore opens the ticked ones as changed pages; the others are discarded.</source>
        <translation>Tollivane wurde beim letzten Mal beendet, ohne diese Seiten zu schließen, deren Änderungen nicht gespeichert waren. Wiederherstellen öffnet die angehakten als geänderte Seiten; die übrigen werden verworfen.</translation>
    </message>
    <message>
        <source>A new page</source>
        <translation>Eine neue Seite</translation>
    </message>
    <message>
        <source>%1    (kept %2)</source>
        <translation>%1    (gesichert %2)</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Changed pages are not kept for recovery: </source>
        <translation>Geänderte Seiten werden nicht für die Wiederherstellung aufbewahrt: </translation>
    </message>
    <message>
        <source>Copies of the changed pages cannot be kept for recovery:

</source>
        <translation>Kopien der geänderten Seiten können nicht für die Wiederherstellung aufbewahrt werden:

</translation>
    </message>
    <message>
        <source>

Should the program crash or be stopped, the changes made since a page was last saved would be lost. Save your pages, and make room in that folder or let it be written.</source>
        <translation>

Sollte das Programm abstürzen oder beendet werden, gingen die Änderungen seit dem letzten Speichern einer Seite verloren. Speichern Sie Ihre Seiten, und schaffen Sie Platz in diesem Ordner oder erlauben Sie, in ihn zu schreiben.</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>cannot hold a place there</source>
        <translation>dort kann kein Platz belegt werden</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 is %2, not a file</source>
        <translation>%1 ist %2, keine Datei</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <translation>%1 ist ein Link auf %2, und dieses Ziel gibt es nicht</translation>
    </message>
    <message>
        <source>%1 is a link to %2, %3, not a file</source>
        <translation>%1 ist ein Link auf %2, %3, keine Datei</translation>
    </message>
    <message>
        <source>: the settings are neither read from it nor written to it in this run</source>
        <translation>: die Einstellungen werden in diesem Lauf weder aus ihr gelesen noch in sie geschrieben</translation>
    </message>
</context>
<context>
    <name>TagCommands</name>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Verweise</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italics</source>
        <translation>Kursiv</translation>
    </message>
</context>
<context>
    <name>TagToolbars</name>
    <message>
        <source>Tags and Attributes</source>
        <translation>Tags und Attribute</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>Animated Icons</source>
        <translation>Animierte Symbole</translation>
    </message>
    <message>
        <source>Java</source>
        <translation>Java</translation>
    </message>
    <message>
        <source>Hot Stuff</source>
        <translation>Heiße Sachen</translation>
    </message>
    <message>
        <source>Comment &lt;!--     --&gt;</source>
        <translation>Kommentar &lt;!--     --&gt;</translation>
    </message>
    <message>
        <source>Embed &lt;EMBED SRC=&gt;</source>
        <translation>Einbetten &lt;EMBED SRC=&gt;</translation>
    </message>
    <message>
        <source>Horizontal Rule &lt;HR&gt;</source>
        <translation>Horizontale Linie &lt;HR&gt;</translation>
    </message>
    <message>
        <source>Blink (use sparingly... please) </source>
        <translation>Blinken (sparsam verwenden... bitte) </translation>
    </message>
    <message>
        <source>Preformat &lt;PRE&gt;</source>
        <translation>Vorformatiert &lt;PRE&gt;</translation>
    </message>
    <message>
        <source>Meta Name &lt;META NAME=&gt;</source>
        <translation>Meta-Name &lt;META NAME=&gt;</translation>
    </message>
    <message>
        <source>Meta Keyword &lt;META KEYWORD=&gt;</source>
        <translation>Meta-Schlüsselwort &lt;META KEYWORD=&gt;</translation>
    </message>
    <message>
        <source>Header 1</source>
        <translation>Überschrift 1</translation>
    </message>
    <message>
        <source>Header 2</source>
        <translation>Überschrift 2</translation>
    </message>
    <message>
        <source>Header 3</source>
        <translation>Überschrift 3</translation>
    </message>
    <message>
        <source>Header 4</source>
        <translation>Überschrift 4</translation>
    </message>
    <message>
        <source>Header 5</source>
        <translation>Überschrift 5</translation>
    </message>
    <message>
        <source>Header 6</source>
        <translation>Überschrift 6</translation>
    </message>
    <message>
        <source>Font Size &lt;FONT SIZE=&gt;</source>
        <translation>Schriftgröße &lt;FONT SIZE=&gt;</translation>
    </message>
    <message>
        <source>Font Color &lt;FONT COLOR=&gt;</source>
        <translation>Schriftfarbe &lt;FONT COLOR=&gt;</translation>
    </message>
    <message>
        <source>Font Face &lt;FONT FACE=&gt;</source>
        <translation>Schriftart &lt;FONT FACE=&gt;</translation>
    </message>
    <message>
        <source>Keyboard &lt;KBD&gt;</source>
        <translation>Tastatur &lt;KBD&gt;</translation>
    </message>
    <message>
        <source>Bold &lt;B&gt;</source>
        <translation>Fett &lt;B&gt;</translation>
    </message>
    <message>
        <source>Italic &lt;I&gt;</source>
        <translation>Kursiv &lt;I&gt;</translation>
    </message>
    <message>
        <source>Ad Space</source>
        <translation>Werbefläche</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Laufschrift</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <source>Mouseover</source>
        <translation>Maus darüber</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>Frame ON-OFF</source>
        <translation>Rahmen AN-AUS</translation>
    </message>
    <message>
        <source>Goto List Box</source>
        <translation>Sprungliste</translation>
    </message>
    <message>
        <source>Buiild a 3x2 table</source>
        <translation>Eine 3x2-Tabelle bauen</translation>
    </message>
    <message>
        <source>Page forwarding</source>
        <translation>Seitenweiterleitung</translation>
    </message>
    <message>
        <source>A simple mail form</source>
        <translation>Ein einfaches Mail-Formular</translation>
    </message>
    <message>
        <source>Layer images ontop of one another</source>
        <translation>Bilder übereinander legen</translation>
    </message>
    <message>
        <source>Build a simple frame</source>
        <translation>Einen einfachen Rahmen bauen</translation>
    </message>
    <message>
        <source>Include custom fonts</source>
        <translation>Eigene Schriften einbinden</translation>
    </message>
    <message>
        <source>Display user&apos;s hard drive directories</source>
        <translation>Die Ordner auf der Festplatte des Benutzers zeigen</translation>
    </message>
    <message>
        <source>Image mapping</source>
        <translation>Verweissensitive Grafik</translation>
    </message>
    <message>
        <source>One hot little button</source>
        <translation>Ein heißer kleiner Knopf</translation>
    </message>
    <message>
        <source>Include background sounds</source>
        <translation>Hintergrundklänge einbinden</translation>
    </message>
    <message>
        <source>Include two backgrounds</source>
        <translation>Zwei Hintergründe einbinden</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Schnellstart</translation>
    </message>
    <message>
        <source>Title &lt;TITLE&gt;</source>
        <translation>Titel &lt;TITLE&gt;</translation>
    </message>
    <message>
        <source>Head &lt;HEAD&gt;</source>
        <translation>Kopf &lt;HEAD&gt;</translation>
    </message>
    <message>
        <source>Link &lt;A HREF=&gt;</source>
        <translation>Verweis &lt;A HREF=&gt;</translation>
    </message>
    <message>
        <source>Image &lt;IMG SRC=&gt;</source>
        <translation>Bild &lt;IMG SRC=&gt;</translation>
    </message>
    <message>
        <source>Paragraph &lt;P&gt;</source>
        <translation>Absatz &lt;P&gt;</translation>
    </message>
    <message>
        <source>Break &lt;BR&gt;</source>
        <translation>Zeilenumbruch &lt;BR&gt;</translation>
    </message>
    <message>
        <source>Align Left &lt;ALIGN=LEFT&gt;</source>
        <translation>Linksbündig &lt;ALIGN=LEFT&gt;</translation>
    </message>
    <message>
        <source>Center &lt;CENTER&gt;</source>
        <translation>Zentriert &lt;CENTER&gt;</translation>
    </message>
    <message>
        <source>Align Right &lt;ALIGN=RIGHT&gt;</source>
        <translation>Rechtsbündig &lt;ALIGN=RIGHT&gt;</translation>
    </message>
    <message>
        <source>Color Choice </source>
        <translation>Farbwahl </translation>
    </message>
    <message>
        <source>Mail To</source>
        <translation>Mail an</translation>
    </message>
</context>
<context>
    <name>TestPage</name>
    <message>
        <source>no runtime folder</source>
        <translation>kein Laufzeitordner</translation>
    </message>
    <message>
        <source>Select your favorite browser [Netscape rules]</source>
        <translation>Wählen Sie Ihren Lieblingsbrowser [Netscape regiert]</translation>
    </message>
</context>
<context>
    <name>TextSearch</name>
    <message>
        <source>%1 (at character %2)</source>
        <translation>%1 (bei Zeichen %2)</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>Version: %1.%2</source>
        <translation>Version: %1.%2</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder später.</translation>
    </message>
</context>
<context>
    <name>WritingPage</name>
    <message>
        <source>End &amp;tags after &gt; and &lt;/</source>
        <translation>End-Tags nach &gt; und &lt;/ aut&amp;omatisch ergänzen</translation>
    </message>
    <message>
        <source>Com&amp;plete elements, attributes, values and entities</source>
        <translation>Elemente, Attribute, Werte und Entitäten &amp;vervollständigen</translation>
    </message>
    <message>
        <source>A&amp;uto-indent new lines and end tags</source>
        <translation>Neue Zeilen und End-Tags automatisch e&amp;inrücken</translation>
    </message>
    <message>
        <source>Indent wit&amp;h tabs</source>
        <translation>Mit Tabulato&amp;ren einrücken</translation>
    </message>
    <message>
        <source>Check spellin&amp;g</source>
        <translation>Rechtschreibung &amp;prüfen</translation>
    </message>
    <message>
        <source>The page&apos;s own language</source>
        <translation>Die eigene Sprache der Seite</translation>
    </message>
    <message>
        <source>No dictionary is installed (hunspell-*)</source>
        <translation>Kein Wörterbuch ist installiert (hunspell-*)</translation>
    </message>
    <message>
        <source>Indent si&amp;ze:</source>
        <translation>Breite der Ei&amp;nrückung:</translation>
    </message>
    <message>
        <source>Spelling l&amp;anguage:</source>
        <translation>Sprache der Re&amp;chtschreibung:</translation>
    </message>
    <message>
        <source>&amp;Markup the program writes:</source>
        <translation>&amp;Markup, das das Programm schreibt:</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Tollivane</source>
        <translation>Über Tollivane</translation>
    </message>
    <message>
        <source>&amp;Cool</source>
        <translation>&amp;Klasse</translation>
    </message>
</context>
<context>
    <name>frmImageSource</name>
    <message>
        <source>Image Source</source>
        <translation>Bildquelle</translation>
    </message>
    <message>
        <source>Browse for the image</source>
        <translation>Bild suchen</translation>
    </message>
    <message>
        <source>Border Thickness</source>
        <translation>Rahmenstärke</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>B&amp;ild</translation>
    </message>
    <message>
        <source>&amp;Border Thickness</source>
        <translation>&amp;Rahmenstärke</translation>
    </message>
    <message>
        <source>&amp;Alternative Text</source>
        <translation>&amp;Alternativtext</translation>
    </message>
    <message>
        <source>&amp;Cool</source>
        <translation>&amp;Klasse</translation>
    </message>
    <message>
        <source>&amp;No Way</source>
        <translation>&amp;Bloß nicht</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Bild wählen</translation>
    </message>
</context>
<context>
    <name>frmLink</name>
    <message>
        <source>Links</source>
        <translation>Verweise</translation>
    </message>
    <message>
        <source>&amp;Cool</source>
        <translation>&amp;Klasse</translation>
    </message>
    <message>
        <source>&amp;No way</source>
        <translation>&amp;Bloß nicht</translation>
    </message>
    <message>
        <source>Delete &apos;</source>
        <translation>&apos;</translation>
    </message>
    <message>
        <source>&apos;?</source>
        <translation>&apos; löschen?</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Test Page</source>
        <translation>Seite testen</translation>
    </message>
    <message>
        <source>Select some text, then pick a tag to wrap it</source>
        <translation>Markieren Sie Text und wählen Sie dann ein Tag, um ihn einzufassen</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Prüfen</translation>
    </message>
</context>
<context>
    <name>frmPreference</name>
    <message>
        <source>Auto save page when testing</source>
        <translation>Seite beim Testen automatisch speichern</translation>
    </message>
    <message>
        <source>&amp;Editor color only</source>
        <translation>Nur &amp;Editorfarbe</translation>
    </message>
    <message>
        <source>&amp;Default image</source>
        <translation>&amp;Standardbild</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Browse for the web browser</source>
        <translation>Webbrowser suchen</translation>
    </message>
    <message>
        <source>&amp;Web Browser</source>
        <translation>&amp;Webbrowser</translation>
    </message>
    <message>
        <source>Browse for the background picture</source>
        <translation>Hintergrundbild suchen</translation>
    </message>
    <message>
        <source>Choose the background colour</source>
        <translation>Hintergrundfarbe wählen</translation>
    </message>
    <message>
        <source>Editor Background &amp;Image</source>
        <translation>&amp;Hintergrundbild des Editors</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>&amp;Cool</source>
        <translation>&amp;Klasse</translation>
    </message>
    <message>
        <source>&amp;No Way</source>
        <translation>&amp;Bloß nicht</translation>
    </message>
    <message>
        <source>Select your favorite browser [Netscape rules]</source>
        <translation>Wählen Sie Ihren Lieblingsbrowser [Netscape regiert]</translation>
    </message>
    <message>
        <source>Select a cool background</source>
        <translation>Wählen Sie einen coolen Hintergrund</translation>
    </message>
    <message>
        <source>Editor Background Co&amp;lor</source>
        <translation>Hintergrund&amp;farbe des Editors</translation>
    </message>
</context>
<context>
    <name>frmQuickStart</name>
    <message>
        <source>Use both background image and background color</source>
        <translation>Hintergrundbild und Hintergrundfarbe zusammen verwenden</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Schnellstart</translation>
    </message>
    <message>
        <source>Browse for the background image</source>
        <translation>Hintergrundbild suchen</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Verweis</translation>
    </message>
    <message>
        <source>Visited Link</source>
        <translation>Besuchter Verweis</translation>
    </message>
    <message>
        <source>This is what your text will look like!</source>
        <translation>So wird Ihr Text aussehen!</translation>
    </message>
    <message>
        <source>http://This what your links and          visited links will look like!</source>
        <translation>http://So werden Ihre Verweise und          besuchten Verweise aussehen!</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Background Image</source>
        <translation>&amp;Hintergrundbild</translation>
    </message>
    <message>
        <source>&amp;Cool</source>
        <translation>&amp;Klasse</translation>
    </message>
    <message>
        <source>&amp;No Way</source>
        <translation>&amp;Bloß nicht</translation>
    </message>
    <message>
        <source>Select Background Image</source>
        <translation>Hintergrundbild wählen</translation>
    </message>
</context>
<context>
    <name>frmTagList</name>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
</context>
<context>
    <name>frmTip</name>
    <message>
        <source>Tips</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>&amp;Cool</source>
        <translation>&amp;Klasse</translation>
    </message>
    <message>
        <source>Some Tips:

Keep a page and its pictures in one folder (or a folder below it). Image tags then carry short, relative paths that still work when you move the site.

Save a new document as an .html file before you add to it, so that pictures and links can be written relative to its folder.

Select some text first, then pick a tag: the tag is wrapped around your selection and the caret waits right before the end tag.

Start every page with File &gt; New: Quick Start writes the HTML, HEAD, TITLE and BODY tags for you, with your colours.

Give every picture an alternative text, for people who cannot see it.

Test Page (F5) saves your page and opens it in your browser. Test often, and in more than one browser.

File names on the web are case-sensitive: Logo.GIF is not logo.gif. Lower-case names save trouble.

Keep pictures small: a page that loads fast is a page that gets read.

Use headers in order, H1 for the page&apos;s subject, H2 for its parts, and so on: readers and search engines follow them.

A comment &lt;!-- like this --&gt; is a good place for notes to yourself; browsers do not show it.

Use Blink sparingly... please.</source>
        <translation>Ein paar Tipps:

Halten Sie eine Seite und ihre Bilder in einem Ordner (oder einem Ordner darunter). Bild-Tags tragen dann kurze, relative Pfade, die auch noch stimmen, wenn Sie die Website verschieben.

Speichern Sie ein neues Dokument als .html-Datei, bevor Sie etwas hinzufügen, damit Bilder und Verweise relativ zu seinem Ordner geschrieben werden können.

Markieren Sie zuerst Text und wählen Sie dann ein Tag: Das Tag wird um Ihre Auswahl gelegt, und die Schreibmarke wartet direkt vor dem End-Tag.

Beginnen Sie jede Seite mit Datei &gt; Neu: Der Schnellstart schreibt die Tags HTML, HEAD, TITLE und BODY für Sie, mit Ihren Farben.

Geben Sie jedem Bild einen Alternativtext, für Menschen, die es nicht sehen können.

Seite testen (F5) speichert Ihre Seite und öffnet sie in Ihrem Browser. Testen Sie oft, und in mehr als einem Browser.

Dateinamen im Web unterscheiden Groß- und Kleinschreibung: Logo.GIF ist nicht logo.gif. Kleingeschriebene Namen ersparen Ärger.

Halten Sie Bilder klein: Eine Seite, die schnell lädt, ist eine Seite, die gelesen wird.

Verwenden Sie Überschriften der Reihe nach, H1 für das Thema der Seite, H2 für ihre Teile und so weiter: Leser und Suchmaschinen folgen ihnen.

Ein Kommentar &lt;!-- wie dieser --&gt; ist ein guter Ort für Notizen an Sie selbst; Browser zeigen ihn nicht.

Verwenden Sie Blinken sparsam... bitte.</translation>
    </message>
</context>
</TS>
