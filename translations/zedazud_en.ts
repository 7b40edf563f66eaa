<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>About</name>
    <message>
        <source>&lt;h3&gt;zedazud %1&lt;/h3&gt;&lt;p&gt;Satz des Thales und Möndchen des Hippokrates: eine Unterrichtsstunde zum rechtwinkligen Dreieck im Thaleskreis und zu den Möndchen, die zusammen so groß sind wie das Dreieck.&lt;/p&gt;&lt;p&gt;Lizenz: GNU General Public License, Version 3 oder jede spätere Version (GPL-3.0-or-later). Das Programm wird ohne jede Gewährleistung weitergegeben.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;zedazud %1&lt;/h3&gt;&lt;p&gt;Thales’ theorem and the lunes of Hippocrates: a lesson on the right triangle in the Thales circle and on the lunes, which together have the same area as the triangle.&lt;/p&gt;&lt;p&gt;License: GNU General Public License, version 3 or any later version (GPL-3.0-or-later). The program comes without any warranty.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Über zedazud</source>
        <translation>About zedazud</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>Eine Animation braucht mindestens ein Bild.</source>
        <translation>An animation needs at least one frame.</translation>
    </message>
    <message>
        <source>Die Bilder lassen sich nicht als GIF kodieren.</source>
        <translation>The frames cannot be encoded as a GIF.</translation>
    </message>
</context>
<context>
    <name>ApexLines</name>
    <message>
        <source>C liegt innerhalb des Thaleskreises: γ &gt; 90°</source>
        <translation>C lies inside the Thales circle: γ &gt; 90°</translation>
    </message>
    <message>
        <source>C liegt auf dem Thaleskreis: γ = 90°</source>
        <translation>C lies on the Thales circle: γ = 90°</translation>
    </message>
    <message>
        <source>C liegt außerhalb des Thaleskreises: γ &lt; 90°</source>
        <translation>C lies outside the Thales circle: γ &lt; 90°</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unbekannte Option: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>Nach %1 fehlt die Angabe.</source>
        <translation>A value is missing after %1.</translation>
    </message>
    <message>
        <source>--%1 ist mehrmals angegeben; bitte nur einmal.</source>
        <translation>--%1 is given more than once; give it only once.</translation>
    </message>
    <message>
        <source>Unerwartete Angabe: %1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message>
        <source>Falsche Angabe --scale %1: erwartet wird ein Faktor von %2 bis %3 oder fit.</source>
        <translation>Invalid value for --scale: %1 (expected a factor from %2 to %3, or fit).</translation>
    </message>
    <message>
        <source>--scale gilt für das Fenster und gehört nicht zu den Datei-Optionen.</source>
        <translation>--scale is for the window and cannot be combined with the file options.</translation>
    </message>
    <message>
        <source>--figure gibt die Figur vor: --points, --apex und --show gehören nicht dazu.</source>
        <translation>--figure gives the whole figure and cannot be combined with --points, --apex or --show.</translation>
    </message>
    <message>
        <source>Dateiart von %1 unbekannt: Ein Arbeitsblatt ist ein PDF (.pdf).</source>
        <translation>Unknown file type: %1 (a worksheet is a PDF, .pdf).</translation>
    </message>
    <message>
        <source>--render und --animate schreiben verschiedene Dateien: bitte nur eine davon.</source>
        <translation>--render and --animate write different files; give only one of them.</translation>
    </message>
    <message>
        <source>Es fehlt, was geschrieben werden soll: --render DATEI, --animate DATEI oder --worksheet DATEI.</source>
        <translation>Nothing to write: give --render FILE, --animate FILE or --worksheet FILE.</translation>
    </message>
    <message>
        <source>Dateiart von %1 unbekannt: Eine Animation ist ein GIF (.gif).</source>
        <translation>Unknown file type: %1 (an animation is a GIF, .gif).</translation>
    </message>
    <message>
        <source>Dateiart von %1 unbekannt: Ein Bild ist ein PNG (.png), SVG (.svg) oder PDF (.pdf).</source>
        <translation>Unknown file type: %1 (a picture is a PNG, SVG or PDF: .png, .svg or .pdf).</translation>
    </message>
    <message>
        <source>Falsche Angabe --size %1: erwartet wird BxH, je von 1 bis %2.</source>
        <translation>Invalid value for --size: %1 (expected WxH, each from 1 to %2).</translation>
    </message>
    <message>
        <source>Falsche Angabe --size %1: Eine Animation hat höchstens %2 Pixel je Seite.</source>
        <translation>Invalid value for --size: %1 (an animation has at most %2 pixels a side).</translation>
    </message>
    <message>
        <source>Falsche Angabe --points %1: erwartet werden drei ganze Zahlen XA,XB,XF von -100000 bis 100000.</source>
        <translation>Invalid value for --points: %1 (expected three whole numbers XA,XB,XF from -100000 to 100000).</translation>
    </message>
    <message>
        <source>Falsche Angabe --points %1: B muss mindestens %2 Pixel rechts von A liegen.</source>
        <translation>Invalid value for --points: %1 (B must lie at least %2 pixels to the right of A).</translation>
    </message>
    <message>
        <source>Falsche Angabe --apex %1: erwartet werden zwei ganze Zahlen X,Y von -100000 bis 100000.</source>
        <translation>Invalid value for --apex: %1 (expected two whole numbers X,Y from -100000 to 100000).</translation>
    </message>
    <message>
        <source>Falsche Angabe --apex %1: C muss über der Strecke AB liegen: X von %2 bis %3, Y kleiner als %4.</source>
        <translation>Invalid value for --apex: %1 (C must lie above the segment AB: X from %2 to %3, Y less than %4).</translation>
    </message>
    <message>
        <source>Satz des Thales und Möndchen des Hippokrates

Ohne Optionen, oder nur mit --scale, öffnet sich das Fenster der Unterrichtsstunde, mit einer FIGUR (.zedazud) darin, wo eine angegeben ist. Mit --render wird das Bild, mit --animate ein Umlauf der Simulation, mit --worksheet ein Arbeitsblatt in eine Datei geschrieben, und kein Fenster öffnet sich.</source>
        <translation>Thales’ theorem and the lunes of Hippocrates

Without options, or with --scale only, the lesson’s window opens, showing FIGURE (.zedazud) if one is given. --render writes the picture, --animate one cycle of the simulation and --worksheet a worksheet to a file, without opening a window.</translation>
    </message>
    <message>
        <source>FIGUR</source>
        <translation>FIGURE</translation>
    </message>
    <message>
        <source>Fenster: öffnet die Figur aus der Datei FIGUR (.zedazud).</source>
        <translation>Window: opens the figure from the file FIGURE (.zedazud).</translation>
    </message>
    <message>
        <source>[FIGUR]</source>
        <translation>[FIGURE]</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>BxH</source>
        <translation>WxH</translation>
    </message>
    <message>
        <source>LISTE</source>
        <translation>LIST</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>FAKTOR</source>
        <translation>FACTOR</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Die Ausgabe lässt sich nicht schreiben: Die Standardausgabe ist geschlossen.</source>
        <translation>The output cannot be written: standard output is closed.</translation>
    </message>
    <message>
        <source>Die Ausgabe lässt sich nicht schreiben: %1</source>
        <translation>The output cannot be written: %1</translation>
    </message>
    <message>
        <source>Die Ausgabe ist gescheitert.</source>
        <translation>The output failed.</translation>
    </message>
    <message>
        <source>zedazud: Bild %1 von %2</source>
        <translation>zedazud: frame %1 of %2</translation>
    </message>
    <message>
        <source>Ein Umlauf hätte mehr als %1 Bilder; bitte eine größere --step wählen.</source>
        <translation>A cycle would have more than %1 frames; choose a larger --step.</translation>
    </message>
    <message>
        <source>Startwert: %1 (--seed %1 macht dasselbe Arbeitsblatt)
</source>
        <translation>Seed: %1 (--seed %1 makes the same worksheet)
</translation>
    </message>
    <message>
        <source>Mehr dazu: zedazud --help</source>
        <translation>See zedazud --help.</translation>
    </message>
    <message>
        <source>Falsche Angabe --lang %1: erwartet wird de oder en.</source>
        <translation>Invalid value for --lang: %1 (expected de or en).</translation>
    </message>
    <message>
        <source>Falsche Angabe --palette %1: erwartet wird design oder safe.</source>
        <translation>Invalid value for --palette: %1 (expected design or safe).</translation>
    </message>
    <message>
        <source>Falsche Angabe --%1 %2: erwartet wird eine ganze Zahl von %3 bis %4.</source>
        <translation>Invalid value for --%1: %2 (expected a whole number from %3 to %4).</translation>
    </message>
    <message>
        <source>--%1 nimmt keine Angabe.</source>
        <translation>--%1 takes no value.</translation>
    </message>
    <message>
        <source>Falsche Angabe --show %1: erwartet werden Namen oder Nummern 1 bis %2 der Kästchen, oder none.</source>
        <translation>Invalid value for --show: %1 (expected the names or numbers 1 to %2 of the boxes, or none).</translation>
    </message>
    <message>
        <source>--figure nennt keine Datei.</source>
        <translation>--figure names no file.</translation>
    </message>
    <message>
        <source>Fenster: %1</source>
        <translation>Window: %1</translation>
    </message>
    <message>
        <source>Fenster und Datei: %1</source>
        <translation>Window and file: %1</translation>
    </message>
    <message>
        <source>Datei, mit --%1: %2</source>
        <translation>File, with --%1: %2</translation>
    </message>
    <message>
        <source>Datei: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>vergrößert das ganze Fenster samt Schrift und Linien um FAKTOR (1 bis 4), etwa für einen Beamer; z. B. 1,5. Mit fit so groß, wie der Bildschirm erlaubt; ein zu großer FAKTOR wird darauf verkleinert.</source>
        <translation>enlarges the whole window, text and lines included, by FACTOR (1 to 4), for example 1.5 for a projector. With fit, as large as the screen allows; a FACTOR too large is reduced to that.</translation>
    </message>
    <message>
        <source>die Sprache, de (Deutsch) oder en (Englisch); ohne sie die erste der Sprachen des Desktops, die zedazud spricht.</source>
        <translation>the language, de (German) or en (English); without it, the first of the desktop’s languages that zedazud speaks.</translation>
    </message>
    <message>
        <source>die Farben der Figur, design (wie entworfen, Vorgabe) oder safe (auch bei Rot-Grün- oder Blau-Gelb-Sehschwäche unterscheidbar, die Winkel mit ihren Buchstaben).</source>
        <translation>the figure’s colors, design (as designed, the default) or safe (distinguishable with red–green or blue–yellow color blindness too, the angles labeled with their letters).</translation>
    </message>
    <message>
        <source>zeichnet das Bild in DATEI (.png, .svg oder .pdf) und öffnet kein Fenster; die Optionen darunter gehören dazu.</source>
        <translation>draws the picture into FILE (.png, .svg or .pdf) and opens no window; the options below go with it.</translation>
    </message>
    <message>
        <source>schreibt einen Umlauf der Simulation als endlos laufendes GIF in DATEI und öffnet kein Fenster; --size, --points, --apex und --show gehören auch dazu.</source>
        <translation>writes one cycle of the simulation as an endlessly looping GIF into FILE and opens no window; --size, --points, --apex and --show go with it too.</translation>
    </message>
    <message>
        <source>schreibt ein Arbeitsblatt (A4) in DATEI (.pdf): Figuren in wahrer Größe mit Aufgaben, dann die Lösungen; was die Figuren zeigen, bestimmt die Klassenstufe (--level).</source>
        <translation>writes a worksheet (A4) to FILE (.pdf): figures at true size with tasks, then the answers; the level (--level) decides what the figures show.</translation>
    </message>
    <message>
        <source>die Zeichenfläche in Pixeln, je Seite bis 16384 (Vorgabe 826x661).</source>
        <translation>the size of the drawing area in pixels, up to 16384 on each side (default 826x661).</translation>
    </message>
    <message>
        <source>die x-Koordinaten von A, B und F in Pixeln; XB - XA mindestens 100.</source>
        <translation>the x coordinates of A, B and F in pixels; XB - XA at least 100.</translation>
    </message>
    <message>
        <source>setzt C frei auf den Punkt X,Y in Pixeln (wie --points; y nach unten), über der Strecke AB; die Ergebniszeilen nennen dann den Winkel γ bei C und ob C innerhalb, auf oder außerhalb des Thaleskreises liegt.</source>
        <translation>frees C and puts it at the point X,Y in pixels (as --points; y downward), above the segment AB; the result lines then give the angle γ at C and whether C lies inside, on or outside the Thales circle.</translation>
    </message>
    <message>
        <source>die angekreuzten Kästchen, durch Kommas getrennt, als Nummer oder Name, deutsch oder englisch, in beliebiger Schreibung, Umlaute auch als ae, oe, ue, ss: %1; oder „none“ (Vorgabe Innenwinkel,Ergebnisse).</source>
        <translation>the checked boxes, separated by commas, by number or by name, in English or German, in any letter case (German umlauts also as ae, oe, ue, ss): %1; or “none” (default angles,results).</translation>
    </message>
    <message>
        <source>nimmt die Figur aus DATEI (.zedazud, mit Strg+S gespeichert) statt --points, --apex und --show.</source>
        <translation>takes the figure from FILE (.zedazud, saved with Ctrl+S) in place of --points, --apex and --show.</translation>
    </message>
    <message>
        <source>gibt auch die Ergebniszeilen aus: Zeile, Tabulator, Text.</source>
        <translation>also prints the result lines: line, tab, text.</translation>
    </message>
    <message>
        <source>wie weit F je Schritt geht, in Pixeln (Vorgabe 1).</source>
        <translation>how far F goes each step, in pixels (default 1).</translation>
    </message>
    <message>
        <source>wie lange ein Bild steht, in Millisekunden (Vorgabe 50, mindestens 20).</source>
        <translation>how long each frame is shown, in milliseconds (default 50, at least 20).</translation>
    </message>
    <message>
        <source>wie viele Figuren (1 bis 24, Vorgabe 4).</source>
        <translation>how many figures (1 to 24, default 4).</translation>
    </message>
    <message>
        <source>derselbe Startwert ergibt dieselben Figuren; ohne ihn neue, und der Startwert wird ausgegeben.</source>
        <translation>the same seed gives the same figures; without it new ones, and the seed is printed.</translation>
    </message>
    <message>
        <source>die Klassenstufe der Aufgaben: 1 Satz des Thales (Klasse 7–8), 2 Katheten und Winkel (8–9), 3 die Möndchen (9–10); Vorgabe 2.</source>
        <translation>the level of the tasks: 1 Thales’ theorem (grades 7–8), 2 legs and angles (8–9), 3 the lunes (9–10); default 2.</translation>
    </message>
    <message>
        <source>schwarz-weiß für den Kopierer.</source>
        <translation>black and white, for a photocopier.</translation>
    </message>
    <message>
        <source>dazu die Aufgaben des Fensters für die Klassenstufe, zum Lösen am Computer, mit ihren Lösungen.</source>
        <translation>the window’s tasks for the level as well, to be solved at the computer, with their answers.</translation>
    </message>
    <message>
        <source>schneidet das Bild auf die Figur mit ihren Beschriftungen zu, mit schmalem Rand.</source>
        <translation>cuts the picture to the figure with its labels, with a narrow margin.</translation>
    </message>
    <message>
        <source>--%1 gilt für das Fenster, nicht für --%2.</source>
        <translation>--%1 is for the window, not for --%2.</translation>
    </message>
    <message>
        <source>--%1 gehört zu --%2, nicht zu --%3.</source>
        <translation>--%1 goes with --%2, not with --%3.</translation>
    </message>
    <message>
        <source>--%1 gehört zu --%2 und --%3, nicht zu --%4.</source>
        <translation>--%1 goes with --%2 and --%3, not with --%4.</translation>
    </message>
    <message>
        <source>dazu die Beweise des Satzes des Thales und der Möndchen als Lückentext unter der ersten Figur, mit ihren Lösungen.</source>
        <translation>both proofs as well, of Thales’ theorem and of the lunes, as fill-in-the-blank texts under the first figure, with their answers.</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>A und B liegen zu nah beieinander: Die Figur ist nicht bestimmt.</source>
        <translation>A and B are too close together; there is no triangle.</translation>
    </message>
    <message>
        <source>Thaleskreis über der Strecke AB mit dem rechtwinkligen Dreieck ABC; C liegt auf dem Halbkreis senkrecht über dem Fußpunkt F.</source>
        <translation>Thales circle on the segment AB with the right triangle ABC; C lies on the semicircle directly above F, the foot of the altitude.</translation>
    </message>
    <message>
        <source>Gezeigt: nur die Figur.</source>
        <translation>Shown: the figure only.</translation>
    </message>
    <message>
        <source>Gezeigt: %1.</source>
        <translation>Shown: %1.</translation>
    </message>
    <message>
        <source>Dreieck ABC über der Strecke AB; C ist frei und steht senkrecht über F.</source>
        <translation>Triangle ABC on the segment AB; C is free and lies directly above F.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>FigureDocument</name>
    <message>
        <source>%1[*] – %2</source>
        <translation>%1[*] – %2</translation>
    </message>
    <message>
        <source>Die Figur wurde geändert. Sollen die Änderungen gespeichert werden?</source>
        <translation>The figure has changed. Save the changes?</translation>
    </message>
</context>
<context>
    <name>FigureFile</name>
    <message>
        <source>„%1“ ist keine Zahl der Zeichnung.</source>
        <translation>“%1” is not a number of the drawing.</translation>
    </message>
    <message>
        <source>„%1“ ist weder true noch false.</source>
        <translation>“%1” is neither true nor false.</translation>
    </message>
    <message>
        <source>„%1“ hat nicht die Form einer Figur.</source>
        <translation>“%1” does not have the form of a figure.</translation>
    </message>
    <message>
        <source>A liegt nicht links von B.</source>
        <translation>A does not lie to the left of B.</translation>
    </message>
    <message>
        <source>„slots“ hat nicht %1 Werte.</source>
        <translation>“slots” does not have %1 values.</translation>
    </message>
    <message>
        <source>„slots“ enthält keine ganze Zahl.</source>
        <translation>“slots” holds something that is not a whole number.</translation>
    </message>
    <message>
        <source>Ein Ort der Spur ist kein Punkt.</source>
        <translation>A place in the trace is not a point.</translation>
    </message>
    <message>
        <source>Die Spur hat mehr als %1 Orte.</source>
        <translation>The trace has more than %1 places.</translation>
    </message>
    <message>
        <source>Die Datei ist keine Figur von zedazud.</source>
        <translation>The file is not a zedazud figure.</translation>
    </message>
    <message>
        <source>Die Fassung der Figur fehlt oder ist unlesbar.</source>
        <translation>The figure’s version is missing or unreadable.</translation>
    </message>
    <message>
        <source>Die Figur stammt aus einer neueren Fassung von zedazud (Fassung %1).</source>
        <translation>The figure comes from a newer version of zedazud (version %1).</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß für eine Figur.</source>
        <translation>The file is too large for a figure.</translation>
    </message>
    <message>
        <source>„tasks“ nennt eine Aufgabe, die es nicht gibt.</source>
        <translation>“tasks” names a task that does not exist.</translation>
    </message>
    <message>
        <source>„tasks“ nennt keine der Klassen „7-8“, „8-9“ oder „9-10“.</source>
        <translation>“tasks” must name grade “7-8”, “8-9” or “9-10”.</translation>
    </message>
    <message>
        <source>„tasks“ nennt eine Antwort, die keine ist.</source>
        <translation>“tasks” lists an answer that is not valid.</translation>
    </message>
    <message>
        <source>„tasks“ nennt Zahlen einer Aufgabe, die keine sind.</source>
        <translation>“tasks” lists numbers for a task that are not numbers.</translation>
    </message>
    <message>
        <source>Ein Punkt liegt weiter draußen, als das Fenster ihn ziehen lässt.</source>
        <translation>A point lies farther out than it can be dragged in the window.</translation>
    </message>
    <message>
        <source>F liegt nicht zwischen A und B.</source>
        <translation>F does not lie between A and B.</translation>
    </message>
    <message>
        <source>C liegt nicht über der Strecke AB.</source>
        <translation>C does not lie above the segment AB.</translation>
    </message>
    <message>
        <source>A und B liegen zu nah beieinander für ein Dreieck.</source>
        <translation>A and B are too close together for a triangle.</translation>
    </message>
    <message>
        <source>„%1“ der Simulation ist keine ganze Zahl von %2 bis %3.</source>
        <translation>The simulation’s “%1” is not a whole number from %2 to %3.</translation>
    </message>
    <message>
        <source>„proof“ nennt keinen der Beweise „thales“ oder „lunes“.</source>
        <translation>“proof” must name the proof “thales” or “lunes”.</translation>
    </message>
    <message>
        <source>„proof“ nennt einen Schritt, den es nicht gibt: erwartet wird 1 bis %1.</source>
        <translation>“proof” names a step that does not exist: expected 1 to %1.</translation>
    </message>
</context>
<context>
    <name>FigureFiles</name>
    <message>
        <source>Die Figur „%1“ lässt sich nicht öffnen: %2</source>
        <translation>Cannot open the figure “%1”. %2</translation>
    </message>
    <message>
        <source>Die Datei gibt es nicht.</source>
        <translation>There is no such file.</translation>
    </message>
    <message>
        <source>Die Datei darf nicht gelesen werden (keine Berechtigung).</source>
        <translation>You do not have permission to read the file.</translation>
    </message>
    <message>
        <source>Der Name ist in der Zeichenkodierung des Systems ungültig; es würde eine andere Datei gelesen.</source>
        <translation>The name is not valid in the system’s character encoding; a different file would be read.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation>That is a folder.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß für eine Figur.</source>
        <translation>The file is too large for a figure.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket.</source>
        <translation>It is not a regular file but a device, a pipe or a socket.</translation>
    </message>
</context>
<context>
    <name>FileDialogTexts</name>
    <message>
        <source>Neuer Ordner</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>Name des neuen Ordners:</source>
        <translation>Name of the new folder:</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann hier nicht angelegt werden.</source>
        <translation>The folder “%1” cannot be created here.</translation>
    </message>
    <message>
        <source>Einen neuen Ordner anlegen</source>
        <translation>Create a new folder</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>„%1“ ist kein gültiger Name in der Zeichenkodierung des Systems; eine Datei würde unter einem anderen Namen geschrieben oder gelesen. Bitte einen Namen aus gültigen Zeichen wählen.</source>
        <translation>“%1” is not a valid name in the system’s character encoding; a file would be written or read under a different name. Choose a name with valid characters.</translation>
    </message>
</context>
<context>
    <name>FileWrite</name>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Der Speicherplatz, der Ihnen auf dem Datenträger zusteht, ist aufgebraucht.</source>
        <translation>Your disk quota is used up.</translation>
    </message>
    <message>
        <source>Die Datei wäre für diesen Datenträger zu groß.</source>
        <translation>The file would be too large for this disk.</translation>
    </message>
    <message>
        <source>Dort darf nicht geschrieben werden (keine Berechtigung).</source>
        <translation>You do not have permission to write there.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>The disk is write-protected.</translation>
    </message>
    <message>
        <source>Den Ordner gibt es nicht.</source>
        <translation>There is no such folder.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Ordner.</source>
        <translation>Part of the path is not a folder.</translation>
    </message>
    <message>
        <source>Dort liegt ein Ordner.</source>
        <translation>There is a folder there.</translation>
    </message>
    <message>
        <source>Der Dateiname ist zu lang.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>Der Dateiname ist auf diesem Datenträger nicht erlaubt.</source>
        <translation>The file name is not allowed on this disk.</translation>
    </message>
    <message>
        <source>Der Datenträger meldet einen Lese- oder Schreibfehler.</source>
        <translation>The disk reports a read or write error.</translation>
    </message>
    <message>
        <source>Die Datei ist gerade in Gebrauch.</source>
        <translation>The file is currently in use.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien geöffnet.</source>
        <translation>Too many files are open.</translation>
    </message>
    <message>
        <source>Das System meldet: %1.</source>
        <translation>The system reports: %1.</translation>
    </message>
    <message>
        <source>Es ist nicht genug Arbeitsspeicher frei.</source>
        <translation>There is not enough free memory.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht geschrieben werden: %2</source>
        <translation>Cannot write the file “%1”. %2</translation>
    </message>
    <message>
        <source>Dort liegt keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket; es wird nicht ersetzt.</source>
        <translation>That is not a regular file but a device, a pipe or a socket; it is left as it is.</translation>
    </message>
    <message>
        <source>Die Datei dort ist schreibgeschützt; sie wird nicht ersetzt.</source>
        <translation>The file there is read-only; it is left as it is.</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>Hilfe: Satz des Thales</source>
        <translation>Help: Thales’ theorem</translation>
    </message>
    <message>
        <source>Über zedazud</source>
        <translation>About zedazud</translation>
    </message>
    <message>
        <source>innen: γ &gt; 90°</source>
        <translation>inside: γ &gt; 90°</translation>
    </message>
    <message>
        <source>auf dem Kreis: γ = 90°</source>
        <translation>on the circle: γ = 90°</translation>
    </message>
    <message>
        <source>außen: γ &lt; 90°</source>
        <translation>outside: γ &lt; 90°</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>grün</source>
        <translation>green</translation>
    </message>
    <message>
        <source>gelb</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gray</translation>
    </message>
    <message>
        <source>violett</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>rot</source>
        <translation>red</translation>
    </message>
    <message>
        <source>dunkelblau</source>
        <translation>dark blue</translation>
    </message>
    <message>
        <source>türkis</source>
        <translation>turquoise</translation>
    </message>
    <message>
        <source>hellgrün</source>
        <translation>light green</translation>
    </message>
    <message>
        <source>hellblau</source>
        <translation>light blue</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>hellbraun</source>
        <translation>light brown</translation>
    </message>
</context>
<context>
    <name>LessonController</name>
    <message>
        <source>Darstellung</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Es gehört zu einer anderen Version von zedazud.</source>
        <translation>It belongs to a different version of zedazud.</translation>
    </message>
    <message>
        <source>Das Programmteil „%1“ fehlt; installieren Sie das Programm neu.</source>
        <translation>The component “%1” is missing; please reinstall the program.</translation>
    </message>
    <message>
        <source>Das Programmteil „%1“ lässt sich nicht laden: %2</source>
        <translation>The component “%1” cannot be loaded: %2</translation>
    </message>
</context>
<context>
    <name>OpenFigures</name>
    <message>
        <source>&amp;%1 %2 – %3</source>
        <translation>&amp;%1 %2 – %3</translation>
    </message>
    <message>
        <source>Figur öffnen</source>
        <translation>Open figure</translation>
    </message>
    <message>
        <source>Figur (*.zedazud)</source>
        <translation>Figure (*.zedazud)</translation>
    </message>
    <message>
        <source>Figur &amp;öffnen …</source>
        <translation>&amp;Open figure …</translation>
    </message>
    <message>
        <source>Zuletzt geöffnete Figuren</source>
        <translation>Recent figures</translation>
    </message>
    <message>
        <source>(noch keine)</source>
        <translation>(none yet)</translation>
    </message>
    <message>
        <source>&amp;Liste leeren</source>
        <translation>&amp;Clear list</translation>
    </message>
    <message>
        <source>Die Figur lag zum Teil außerhalb der Zeichenfläche. Sie ist um %1 mm verschoben, damit sie ganz zu sehen ist; ihre Längen sind dieselben.</source>
        <translation>Part of the figure was outside the drawing area. It has been moved %1 mm so that all of it can be seen; its lengths are unchanged.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Inkreis</source>
        <translation>Incircle</translation>
    </message>
    <message>
        <source>Außenkreise</source>
        <translation>Segment circles</translation>
    </message>
    <message>
        <source>Innenkreise</source>
        <translation>Inner circles</translation>
    </message>
    <message>
        <source>Möndchen</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Innenwinkel</source>
        <translation>Angles</translation>
    </message>
    <message>
        <source>Ergebnisse</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Spur von C</source>
        <translation>Trace of C</translation>
    </message>
    <message>
        <source>C frei</source>
        <translation>Free C</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Satz des Thales</source>
        <translation>Thales’ theorem</translation>
    </message>
    <message>
        <source>Das Bild kann nicht als PNG gespeichert werden.</source>
        <translation>The picture cannot be saved as a PNG.</translation>
    </message>
    <message>
        <source>Diese Fassung von zedazud schreibt kein SVG (sie ist ohne Qt SVG gebaut); PNG und PDF schreibt sie.</source>
        <translation>This edition of zedazud writes no SVG (it was built without Qt SVG); it writes PNG and PDF.</translation>
    </message>
</context>
<context>
    <name>Polyhedra</name>
    <message>
        <source>Würfel</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>Quader</source>
        <translation>Cuboid</translation>
    </message>
    <message>
        <source>Pyramide</source>
        <translation>Pyramid</translation>
    </message>
    <message>
        <source>Prisma</source>
        <translation>Prism</translation>
    </message>
    <message>
        <source>Tetraeder</source>
        <translation>Tetrahedron</translation>
    </message>
    <message>
        <source>Oktaeder</source>
        <translation>Octahedron</translation>
    </message>
    <message>
        <source>Ikosaeder</source>
        <translation>Icosahedron</translation>
    </message>
    <message>
        <source>Gebäude</source>
        <translation>Building</translation>
    </message>
    <message>
        <source>Dodekaeder</source>
        <translation>Dodecahedron</translation>
    </message>
    <message>
        <source>Würfelgitter</source>
        <translation>Cube lattice</translation>
    </message>
    <message>
        <source>Pyramide und Prisma</source>
        <translation>Pyramid and prism</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Satz des Thales und Möndchen des Hippokrates</source>
        <translation>Thales’ theorem and the lunes of Hippocrates</translation>
    </message>
    <message>
        <source>Maßstab 1:1</source>
        <translation>Scale 1:1</translation>
    </message>
    <message>
        <source>Maßstab 1:%1 (verkleinert)</source>
        <translation>Scale 1:%1 (reduced)</translation>
    </message>
    <message>
        <source>Zeichnung drucken</source>
        <translation>Print drawing</translation>
    </message>
</context>
<context>
    <name>ProofForm</name>
    <message>
        <source>Beweis</source>
        <translation>Proof</translation>
    </message>
    <message>
        <source>Welcher Satz bewiesen wird</source>
        <translation>The theorem to prove</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Der Schritt davor (Bild auf)</source>
        <translation>The step before (Page Up)</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Der nächste Schritt (Bild ab)</source>
        <translation>The next step (Page Down)</translation>
    </message>
</context>
<context>
    <name>ProofPanel</name>
    <message>
        <source>Beweis</source>
        <translation>Proof</translation>
    </message>
    <message>
        <source>Schritt %1 von %2</source>
        <translation>Step %1 of %2</translation>
    </message>
</context>
<context>
    <name>Proofs</name>
    <message>
        <source>M ist der Mittelpunkt von AB. MA, MB und MC sind Radien des Thaleskreises, also gleich lang: MA = MB = MC = %1.</source>
        <translation>M is the midpoint of AB. MA, MB and MC are radii of the Thales circle, so they are equally long: MA = MB = MC = %1.</translation>
    </message>
    <message>
        <source>Gemessen ist MC = %1, bis auf Rundung gleich.</source>
        <translation>Measured, MC = %1: the same apart from rounding.</translation>
    </message>
    <message>
        <source>M ist der Mittelpunkt von AB: MA = MB = %1. C liegt nicht auf dem Thaleskreis: MC = %2 ist kein Radius. Hier bricht der Beweis ab.</source>
        <translation>M is the midpoint of AB: MA = MB = %1. C does not lie on the Thales circle: MC = %2 is not a radius. This is where the proof breaks down.</translation>
    </message>
    <message>
        <source>Die Dreiecke AMC und BMC sind gleichschenklig, ihre Basiswinkel also gleich groß: der Winkel bei A und der Winkel ACM je %1, der Winkel bei B und der Winkel BCM je %2.</source>
        <translation>The triangles AMC and BMC are isosceles, so their base angles are equal: the angle at A and angle ACM are both %1, the angle at B and angle BCM are both %2.</translation>
    </message>
    <message>
        <source>Ohne gleich lange Schenkel sind die Winkel nicht gleich groß: bei A %1, ACM %2; bei B %3, BCM %4.</source>
        <translation>Without two equal sides the angles are not equal: at A %1, ACM %2; at B %3, BCM %4.</translation>
    </message>
    <message>
        <source>Die Winkelsumme im Dreieck ABC ist 180°: α + β + γ = 180°, und γ = α + β. Also ist 2γ = 180° und γ = 90°. Hier: %1 + %2 + 90° = 180°.</source>
        <translation>The angles of triangle ABC add up to 180°: α + β + γ = 180°, and γ = α + β. So 2γ = 180° and γ = 90°. Here: %1 + %2 + 90° = 180°.</translation>
    </message>
    <message>
        <source>Die Winkelsumme ist auch hier 180°: %1 + %2 + %3 = 180°, doch γ ist nicht α + β.</source>
        <translation>The angles still add up to 180°: %1 + %2 + %3 = 180°, but γ is not α + β.</translation>
    </message>
    <message>
        <source>Hier liegt C innerhalb: γ = %1.</source>
        <translation>Here C lies inside: γ = %1.</translation>
    </message>
    <message>
        <source>Hier liegt C außerhalb: γ = %1.</source>
        <translation>Here C lies outside: γ = %1.</translation>
    </message>
    <message>
        <source>Hier liegt C auf dem Kreis: γ = %1.</source>
        <translation>Here C lies on the circle: γ = %1.</translation>
    </message>
    <message>
        <source>Umgekehrt: Liegt C innerhalb des Thaleskreises, ist γ &gt; 90°; liegt C außerhalb, ist γ &lt; 90°.</source>
        <translation>Conversely: if C lies inside the Thales circle, γ &gt; 90°; if C lies outside it, γ &lt; 90°.</translation>
    </message>
    <message>
        <source>Nach dem Satz des Pythagoras ist AC² + BC² = AB², also sind die Halbkreise über den Katheten zusammen so groß wie der über der Hypotenuse: %1 + %2 = %3.</source>
        <translation>By the Pythagorean theorem, AC² + BC² = AB², so the semicircles on the legs together are as large as the one on the hypotenuse: %1 + %2 = %3.</translation>
    </message>
    <message>
        <source>Nimmt man auf beiden Seiten die Kreisabschnitte über AC (%1) und BC (%2) weg, bleiben links die beiden Möndchen, rechts das Dreieck: %3 + %4 = %5.</source>
        <translation>Take the circular segments on AC (%1) and BC (%2) away from both sides: the two lunes are left on one side, the triangle on the other: %3 + %4 = %5.</translation>
    </message>
    <message>
        <source>Der Halbkreis über AC (AC = %1) hat den Flächeninhalt π · AC² / 8 = %2.</source>
        <translation>The semicircle on AC (AC = %1) has the area π · AC² / 8 = %2.</translation>
    </message>
    <message>
        <source>Der Halbkreis über BC (BC = %1) hat den Flächeninhalt π · BC² / 8 = %2.</source>
        <translation>The semicircle on BC (BC = %1) has the area π · BC² / 8 = %2.</translation>
    </message>
    <message>
        <source>Der Halbkreis über AB (AB = %1), der Thaleskreis, hat den Flächeninhalt π · AB² / 8 = %2.</source>
        <translation>The semicircle on AB (AB = %1), the Thales circle, has the area π · AB² / 8 = %2.</translation>
    </message>
    <message>
        <source>(Die gerundeten Werte weichen in der letzten Stelle ab.)</source>
        <translation>(The rounded values differ in the last digit.)</translation>
    </message>
    <message>
        <source>Die Möndchen gibt es nur mit einem rechten Winkel bei C: C muss auf dem Thaleskreis liegen.</source>
        <translation>There are lunes only with a right angle at C: C must lie on the Thales circle.</translation>
    </message>
    <message>
        <source>Satz des Thales</source>
        <translation>Thales’ theorem</translation>
    </message>
    <message>
        <source>Möndchen des Hippokrates</source>
        <translation>The lunes of Hippocrates</translation>
    </message>
</context>
<context>
    <name>RememberedTexts</name>
    <message>
        <source>Die Einstellungen in %1 lassen sich nicht lesen; das Programm merkt sich bis zum Ende nichts darin und lässt die Datei, wie sie ist.</source>
        <translation>The settings in %1 cannot be read; until it quits, the program keeps its settings to itself and leaves the file as it is.</translation>
    </message>
    <message>
        <source>Die Einstellungen lassen sich nicht in %1 schreiben; was das Programm sich merkt, gilt nur bis zum Ende.</source>
        <translation>The settings cannot be written to %1; they last only until the program quits.</translation>
    </message>
</context>
<context>
    <name>ResultLines</name>
    <message>
        <source>Inkreisradius = </source>
        <translation>Incircle radius = </translation>
    </message>
    <message>
        <source>Außenkreisradius = </source>
        <translation>Segment circle radius = </translation>
    </message>
    <message>
        <source>Innenkreisradius = </source>
        <translation>Inner circle radius = </translation>
    </message>
    <message>
        <source>Hypotenuse AB = </source>
        <translation>Hypotenuse AB = </translation>
    </message>
    <message>
        <source>Kathete AC = </source>
        <translation>Leg AC = </translation>
    </message>
    <message>
        <source>Kathete BC = </source>
        <translation>Leg BC = </translation>
    </message>
    <message>
        <source>Winkel Beta = </source>
        <translation>Angle β = </translation>
    </message>
    <message>
        <source>Winkel Alpha = </source>
        <translation>Angle α = </translation>
    </message>
    <message>
        <source>Flächeninhalt Möndchen über BC = </source>
        <translation>Area of the lune on BC = </translation>
    </message>
    <message>
        <source>Flächeninhalt Möndchen über AC = </source>
        <translation>Area of the lune on AC = </translation>
    </message>
    <message>
        <source>Flächeninhalt Dreieck = Flächeninhalt Möndchen = </source>
        <translation>Area of the triangle = area of the lunes = </translation>
    </message>
    <message>
        <source>Zu klein für die Ergebnisse</source>
        <translation>Too small for the results</translation>
    </message>
    <message>
        <source>Außenkreisradius um S = </source>
        <translation>Segment circle radius around S = </translation>
    </message>
    <message>
        <source>Außenkreisradius um T = </source>
        <translation>Segment circle radius around T = </translation>
    </message>
    <message>
        <source>Innenkreisradius um U = </source>
        <translation>Inner circle radius around U = </translation>
    </message>
    <message>
        <source>Innenkreisradius um V = </source>
        <translation>Inner circle radius around V = </translation>
    </message>
</context>
<context>
    <name>ResultTable</name>
    <message>
        <source>In farbige Zellen können 
Werte eingegeben werden.</source>
        <translation>Values can be entered 
into colored cells.</translation>
    </message>
    <message>
        <source>Tabelle kopieren</source>
        <translation>Copy table</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Zeichnung speichern</source>
        <translation>Save drawing</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>SVG-Zeichnung (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>PNG-Bild, nur die Figur (*.png)</source>
        <translation>PNG picture, the figure only (*.png)</translation>
    </message>
    <message>
        <source>SVG-Zeichnung, nur die Figur (*.svg)</source>
        <translation>SVG drawing, the figure only (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument, nur die Figur (*.pdf)</source>
        <translation>PDF document, the figure only (*.pdf)</translation>
    </message>
    <message>
        <source>Animation (GIF) (*.gif)</source>
        <translation>Animation (GIF) (*.gif)</translation>
    </message>
    <message>
        <source>Arbeitsblatt mit Lösungen, Klasse 7–8: Thales (*.pdf)</source>
        <translation>Worksheet with answers, grades 7–8: Thales (*.pdf)</translation>
    </message>
    <message>
        <source>Arbeitsblatt mit Lösungen, Klasse 8–9: Katheten und Winkel (*.pdf)</source>
        <translation>Worksheet with answers, grades 8–9: legs and angles (*.pdf)</translation>
    </message>
    <message>
        <source>Arbeitsblatt mit Lösungen, Klasse 9–10: Möndchen (*.pdf)</source>
        <translation>Worksheet with answers, grades 9–10: lunes (*.pdf)</translation>
    </message>
    <message>
        <source>Figur zum Wiederöffnen (*.zedazud)</source>
        <translation>Figure to open again (*.zedazud)</translation>
    </message>
    <message>
        <source>„%1“ gibt es schon. Soll die Datei ersetzt werden?</source>
        <translation>“%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>Nur die Figur (ohne den leeren Rand der Zeichenfläche)</source>
        <translation>The figure only (without the empty margin of the drawing area)</translation>
    </message>
    <message>
        <source>„%1“ hat keine Endung, die zedazud schreiben kann. Die Zeichnung wird als PNG-Bild (.png), SVG-Zeichnung (.svg) oder PDF-Dokument (.pdf) gespeichert, die Animation als GIF (.gif), das Arbeitsblatt mit Lösungen als PDF (.pdf) und die Figur zum Wiederöffnen als .zedazud. Bitte gib einen Namen mit einer dieser Endungen an.</source>
        <translation>“%1” has no extension that zedazud can write. The drawing is saved as a PNG picture (.png), SVG drawing (.svg) or PDF document (.pdf), the animation as a GIF (.gif), the worksheet with answers as a PDF (.pdf) and the figure to open again as .zedazud. Give a name with one of these extensions.</translation>
    </message>
    <message>
        <source>„%1“ hat die Endung einer anderen Art als der gewählten, „%2“. Wähle die Art, die zur Endung passt, oder ändere die Endung.</source>
        <translation>“%1” has the extension of a different file type than the one chosen, “%2”. Choose the type that matches the extension, or change the extension.</translation>
    </message>
    <message>
        <source>arbeitsblatt.pdf</source>
        <translation>worksheet.pdf</translation>
    </message>
    <message>
        <source>figur.zedazud</source>
        <translation>figure.zedazud</translation>
    </message>
</context>
<context>
    <name>Saving</name>
    <message>
        <source>Ein Umlauf hätte mehr als %1 Bilder: Bitte eine größere Schrittweite wählen.</source>
        <translation>A cycle would have more than %1 frames; choose a larger step.</translation>
    </message>
    <message>
        <source>Die Animation wird geschrieben …</source>
        <translation>The animation is being written …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Animation speichern</source>
        <translation>Save animation</translation>
    </message>
    <message>
        <source>Zeichnung speichern</source>
        <translation>Save drawing</translation>
    </message>
</context>
<context>
    <name>SheetTexts</name>
    <message>
        <source>Figur %1 (Maßstab 1:1)</source>
        <translation>Figure %1 (scale 1:1)</translation>
    </message>
    <message>
        <source>Figur %1: %2</source>
        <translation>Figure %1: %2</translation>
    </message>
    <message>
        <source>Satz des Thales – Arbeitsblatt</source>
        <translation>Thales’ theorem – worksheet</translation>
    </message>
    <message>
        <source>Satz des Thales und Möndchen des Hippokrates – Arbeitsblatt</source>
        <translation>Thales’ theorem and the lunes of Hippocrates – worksheet</translation>
    </message>
    <message>
        <source>Name: ______________________     Datum: ______________</source>
        <translation>Name: ______________________     Date: ______________</translation>
    </message>
    <message>
        <source>Maßstab 1:1: Die Figuren sind in wahrer Größe gezeichnet; du kannst nachmessen.</source>
        <translation>Scale 1:1: the figures are drawn at true size; you can measure them.</translation>
    </message>
    <message>
        <source>Lösungen</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>1. Wie groß ist der Winkel γ bei C? Begründe deine Antwort mit dem Satz des Thales.</source>
        <translation>1. How large is the angle γ at C? Use Thales’ theorem to justify your answer.</translation>
    </message>
    <message>
        <source>2. Der Winkel α ist gegeben. Berechne den Winkel β.</source>
        <translation>2. The angle α is given. Work out the angle β.</translation>
    </message>
    <message>
        <source>1. Berechne die Katheten AC und BC.</source>
        <translation>1. Work out the legs AC and BC.</translation>
    </message>
    <message>
        <source>2. Berechne den Flächeninhalt des Dreiecks ABC.</source>
        <translation>2. Work out the area of the triangle ABC.</translation>
    </message>
    <message>
        <source>3. Berechne die Flächeninhalte der Möndchen über AC und über BC.</source>
        <translation>3. Work out the areas of the lunes on AC and on BC.</translation>
    </message>
    <message>
        <source>4. Vergleiche die Summe der beiden Möndchen mit dem Flächeninhalt des Dreiecks.</source>
        <translation>4. Compare the sum of the two lunes with the area of the triangle.</translation>
    </message>
    <message>
        <source>1. Berechne die Kathete AC mit dem Kathetensatz (AC² = AB · AF).</source>
        <translation>1. Work out the leg AC with the geometric mean (leg) theorem (AC² = AB · AF).</translation>
    </message>
    <message>
        <source>2. Berechne die Kathete BC, mit dem Kathetensatz oder dem Satz des Pythagoras.</source>
        <translation>2. Work out the leg BC, with the geometric mean (leg) theorem or the Pythagorean theorem.</translation>
    </message>
    <message>
        <source>3. Berechne die Winkel α und β.</source>
        <translation>3. Work out the angles α and β.</translation>
    </message>
    <message>
        <source>γ = 90° (C liegt auf dem Halbkreis über AB, dem Thaleskreis)</source>
        <translation>γ = 90° (C lies on the semicircle on AB, the Thales circle)</translation>
    </message>
    <message>
        <source>(so groß wie das Dreieck)</source>
        <translation>(the same as the triangle)</translation>
    </message>
    <message>
        <source>(so groß wie das Dreieck, bis auf die Rundung)</source>
        <translation>(the same as the triangle, apart from rounding)</translation>
    </message>
    <message>
        <source>Flächeninhalt Dreieck ABC = %1</source>
        <translation>Area of the triangle ABC = %1</translation>
    </message>
    <message>
        <source>Flächeninhalt Möndchen über AC = %1</source>
        <translation>Area of the lune on AC = %1</translation>
    </message>
    <message>
        <source>Flächeninhalt Möndchen über BC = %1</source>
        <translation>Area of the lune on BC = %1</translation>
    </message>
    <message>
        <source>Summe der Möndchen = %1 %2</source>
        <translation>Sum of the lunes = %1 %2</translation>
    </message>
    <message>
        <source>Aufgaben am Computer</source>
        <translation>Tasks at the computer</translation>
    </message>
    <message>
        <source>Öffne zedazud, drücke „Aufgaben“ und wähle „%1“. Stelle für jede Aufgabe die Figur ein; das Programm sagt, wann sie gelöst ist. Wo eine Aufgabe Zahlen nennt, stelle vorher Figur 1 ein: AB = %2 mm, AF = %3 mm.</source>
        <translation>Open zedazud, press “Tasks” and choose “%1”. Set the figure for each task; the program says when it is solved. Where a task names numbers, first set figure 1: AB = %2 mm, AF = %3 mm.</translation>
    </message>
    <message>
        <source>Beweis: %1</source>
        <translation>Proof: %1</translation>
    </message>
    <message>
        <source>Figur 1: %1. Fülle die Lücken mit den Zahlen der Figur; miss, wo nötig, nach.</source>
        <translation>Figure 1: %1. Fill in the blanks with the figure’s numbers; measure where you need to.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Satz des Thales</source>
        <translation>Thales’ theorem</translation>
    </message>
    <message>
        <source>zedazud: Das Fenster kann nicht geöffnet werden: Es ist keine Anzeige erreichbar (DISPLAY oder WAYLAND_DISPLAY fehlt oder ist nicht erreichbar). Ohne Fenster arbeiten --render, --animate und --worksheet; siehe zedazud --help.
</source>
        <translation>zedazud: Cannot open the window: no display can be reached (DISPLAY or WAYLAND_DISPLAY is missing or unreachable). Without a window, --render, --animate and --worksheet still work; see zedazud --help.
</translation>
    </message>
    <message>
        <source>zedazud: Es ist keine Schrift zu finden, die Buchstaben zeichnet; ohne sie wären alle Texte leere Kästchen. Bitte eine Schrift installieren, etwa DejaVu (Paket fonts-dejavu-core).</source>
        <translation>zedazud: No font can be found that draws letters; without one every text would be empty boxes. Please install a font, such as DejaVu (package fonts-dejavu-core).</translation>
    </message>
</context>
<context>
    <name>TFInter</name>
    <message>
        <source>Zirkelwerk: Satz des Thales</source>
        <translation>Zirkelwerk: Thales’ theorem</translation>
    </message>
    <message>
        <source>  Körper</source>
        <translation>  Solids</translation>
    </message>
    <message>
        <source>Satz des Thales und Möndchen des Hippokrates</source>
        <translation>Thales’ theorem and the lunes of Hippocrates</translation>
    </message>
    <message>
        <source>Ergebnisse</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Der Winkel über dem Durchmesser eines Kreises ist ein Rechter.</source>
        <translation>An angle inscribed in a semicircle is a right angle.</translation>
    </message>
    <message>
        <source>Die Summe der Flächeninhalte der beiden Möndchen über den Katheten ist gleich dem Flächeninhalt des rechtwinkligen Dreiecks.</source>
        <translation>The sum of the areas of the two lunes on the legs equals the area of the right triangle.</translation>
    </message>
    <message>
        <source>Größe des Durchmessers AB durch Verschieben der Punkte A, B einstellen.</source>
        <translation>Set the length of the diameter AB by moving the points A and B.</translation>
    </message>
    <message>
        <source>Lage des Punktes F durch linken Mausklick und Mausbewegung verändern.</source>
        <translation>Move the point F by clicking and dragging it with the left mouse button.</translation>
    </message>
    <message>
        <source>Koordinatenachsen</source>
        <translation>Coordinate axes</translation>
    </message>
    <message>
        <source>Thales-Figur</source>
        <translation>Thales figure</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Tabelle anzeigen</source>
        <translation>Show table</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Verzögerung</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Verzögerung    Schrittweite</source>
        <translation>Delay           Step</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>kepler-galileisch</source>
        <translation>Keplerian-Galilean</translation>
    </message>
    <message>
        <source>Spur von C</source>
        <translation>Trace of C</translation>
    </message>
    <message>
        <source>Jeder Ort, an den C kommt, bleibt als Spur stehen.</source>
        <translation>Every position C takes leaves a trace.</translation>
    </message>
    <message>
        <source>C frei</source>
        <translation>Free C</translation>
    </message>
    <message>
        <source>C lässt sich vom Thaleskreis wegziehen; der Winkel γ bei C wird gezeigt (Taste C, Pfeiltasten).</source>
        <translation>C can be dragged off the Thales circle; the angle γ at C is shown (key C, arrow keys).</translation>
    </message>
    <message>
        <source>Listbox2</source>
        <translation>Listbox2</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Neu beginnen</source>
        <translation>Start over</translation>
    </message>
    <message>
        <source>A, B und F an ihre Anfangsorte (Strg+R)</source>
        <translation>A, B and F back to where they start (Ctrl+R)</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Für Farbenblinde</source>
        <translation>Color-blind safe</translation>
    </message>
    <message>
        <source>Farben, die auch bei Rot-Grün- oder Blau-Gelb-Sehschwäche verschieden aussehen; die Winkel tragen ihre Buchstaben α, β, γ.</source>
        <translation>Colors that stay distinct with red–green or blue–yellow color blindness too; the angles are labeled α, β, γ.</translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Aufgaben zur Figur: Das Programm sagt, wann eine gelöst ist.</source>
        <translation>Tasks on the figure: the program says when one is solved.</translation>
    </message>
    <message>
        <source>Beweis</source>
        <translation>Proof</translation>
    </message>
    <message>
        <source>Warum es stimmt: die Beweise Schritt für Schritt an der eigenen Figur</source>
        <translation>Why it is true: the proofs step by step on your own figure</translation>
    </message>
</context>
<context>
    <name>TaskForm</name>
    <message>
        <source>Klasse</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Antwort</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Zahl</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Die Zahl mit der Figur vergleichen (Eingabetaste)</source>
        <translation>Compare the number with the figure (Enter)</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Ein Hinweis, der die Lösung nicht verrät</source>
        <translation>A hint that does not give the answer away</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Die nächste Aufgabe</source>
        <translation>The next task</translation>
    </message>
    <message>
        <source>Aufgaben der Klasse</source>
        <translation>Tasks for this grade</translation>
    </message>
    <message>
        <source>Alle Aufgaben der Klasse; ein Häkchen steht bei jeder gelösten</source>
        <translation>Every task for this grade; a check mark shows each one solved</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Die Aufgabe davor</source>
        <translation>The previous task</translation>
    </message>
    <message>
        <source>Neue Zahlen</source>
        <translation>New numbers</translation>
    </message>
    <message>
        <source>Die Zahlen der Aufgabe neu aus der Figur, wie sie jetzt ist</source>
        <translation>Take the task’s numbers again from the figure as it is now</translation>
    </message>
    <message>
        <source>Von vorn</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Die Zählung beginnt neu: keine Aufgabe gelöst, keine Antwort gegeben</source>
        <translation>Start the count again: no task solved, no answer given</translation>
    </message>
    <message>
        <source>Antwort zur Wahl</source>
        <translation>Answer to choose</translation>
    </message>
    <message>
        <source>Antwort wählen …</source>
        <translation>Choose an answer …</translation>
    </message>
</context>
<context>
    <name>TaskPanel</name>
    <message>
        <source>Aufgaben</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Tipp: %1</source>
        <translation>Hint: %1</translation>
    </message>
    <message>
        <source>Gelöst: %1 von %2</source>
        <translation>Solved: %1 of %2</translation>
    </message>
    <message>
        <source>Noch nicht gelöst</source>
        <translation>Not solved yet</translation>
    </message>
    <message>
        <source>Aufgabe %1 von %2</source>
        <translation>Task %1 of %2</translation>
    </message>
</context>
<context>
    <name>Tasks</name>
    <message>
        <source>„%1“ ist keine Zahl. Schreibe nur die Zahl, zum Beispiel 12,5.</source>
        <translation>“%1” is not a number. Write the number only, for example 12.5.</translation>
    </message>
    <message>
        <source>%1 ist zu groß. Rechne noch einmal nach.</source>
        <translation>%1 is too large. Check your work.</translation>
    </message>
    <message>
        <source>%1 ist zu klein. Rechne noch einmal nach.</source>
        <translation>%1 is too small. Check your work.</translation>
    </message>
    <message>
        <source>Verschiebe F so, dass α = 30° ist.</source>
        <translation>Move F so that α = 30°.</translation>
    </message>
    <message>
        <source>Je näher F an B liegt, desto kleiner wird α. Die Ergebnisse zeigen α als „Winkel Alpha“.</source>
        <translation>The closer F is to B, the smaller α gets. The results show α as “Angle α”.</translation>
    </message>
    <message>
        <source>Mache das Dreieck gleichschenklig.</source>
        <translation>Make the triangle isosceles.</translation>
    </message>
    <message>
        <source>In einem gleichschenkligen Dreieck sind zwei Seiten gleich lang. Vergleiche AC und BC.</source>
        <translation>In an isosceles triangle two sides have the same length. Compare AC and BC.</translation>
    </message>
    <message>
        <source>Setze C frei und bringe C so, dass γ größer als 90° ist. Wo liegt C dann?</source>
        <translation>Check “Free C” and move C so that γ is greater than 90°. Where is C then?</translation>
    </message>
    <message>
        <source>Setze ein Häkchen bei „C frei“ und ziehe C mit der Maus nach unten.</source>
        <translation>Check “Free C” and drag C down with the mouse.</translation>
    </message>
    <message>
        <source>Bringe C so, dass γ kleiner als 90° ist. Wo liegt C jetzt?</source>
        <translation>Move C so that γ is less than 90°. Where is C now?</translation>
    </message>
    <message>
        <source>Ziehe C (bei „C frei“) nach oben, über den Bogen hinaus.</source>
        <translation>Drag C (with “Free C”) up, beyond the arc.</translation>
    </message>
    <message>
        <source>Wo muss C liegen, damit γ = 90° ist? Ziehe C erst vom Kreis weg und dann dorthin.</source>
        <translation>Where must C lie for γ = 90°? Drag C off the circle first, then there.</translation>
    </message>
    <message>
        <source>Setze C frei. Die Zeile unter den Ergebnissen sagt, wo C liegt.</source>
        <translation>Check “Free C”. The line below the results says where C lies.</translation>
    </message>
    <message>
        <source>Richtig: Auf dem Thaleskreis ist γ = 90°. Das ist der Satz des Thales.</source>
        <translation>Right: on the Thales circle γ = 90°. That is Thales’ theorem.</translation>
    </message>
    <message>
        <source>Mache die Hypotenuse AB genau 200 mm lang.</source>
        <translation>Make the hypotenuse AB exactly 200 mm long.</translation>
    </message>
    <message>
        <source>Ziehe A oder B. Die erste Zeile der Ergebnisse zeigt AB.</source>
        <translation>Drag A or B. The first line of the results shows AB.</translation>
    </message>
    <message>
        <source>Verschiebe F so, dass α = 60° ist.</source>
        <translation>Move F so that α = 60°.</translation>
    </message>
    <message>
        <source>Je näher F an A liegt, desto größer wird α.</source>
        <translation>The closer F is to A, the larger α gets.</translation>
    </message>
    <message>
        <source>Schalte „Spur von C“ ein und lass F mit der Simulation von A bis B laufen. Welche Linie zeichnet C?</source>
        <translation>Check “Trace of C” and let the simulation move F from A to B. What curve does C trace?</translation>
    </message>
    <message>
        <source>Die Simulation startet mit dem Knopf „Simulation“ oder der Leertaste auf der Zeichnung.</source>
        <translation>The simulation starts with the “Simulation” button or the space bar on the drawing.</translation>
    </message>
    <message>
        <source>Richtig: C läuft auf dem Halbkreis über AB, dem Thaleskreis.</source>
        <translation>Right: C moves along the semicircle on AB, the Thales circle.</translation>
    </message>
    <message>
        <source>Stelle AB = 150 mm und AC = 90 mm ein.</source>
        <translation>Set AB = 150 mm and AC = 90 mm.</translation>
    </message>
    <message>
        <source>Stelle zuerst AB mit A und B ein, dann AC mit F.</source>
        <translation>First set AB with A and B, then AC with F.</translation>
    </message>
    <message>
        <source>Mache BC doppelt so lang wie AC.</source>
        <translation>Make BC twice as long as AC.</translation>
    </message>
    <message>
        <source>Kathetensatz: AC² = AB · AF und BC² = AB · FB. Wie muss FB dann zu AF stehen?</source>
        <translation>Geometric mean (leg) theorem: AC² = AB · AF and BC² = AB · FB. How must FB then compare with AF?</translation>
    </message>
    <message>
        <source>Berechne die Höhe CF aus AF = %1 mm und FB = %2 mm. Wie lang ist CF in mm?</source>
        <translation>Work out the altitude CF from AF = %1 mm and FB = %2 mm. How long is CF in mm?</translation>
    </message>
    <message>
        <source>Höhensatz: CF² = AF · FB. Ziehe zum Schluss die Wurzel.</source>
        <translation>Geometric mean (altitude) theorem: CF² = AF · FB. Take the square root at the end.</translation>
    </message>
    <message>
        <source>Richtig: CF² = AF · FB, das ist der Höhensatz.</source>
        <translation>Right: CF² = AF · FB, the geometric mean (altitude) theorem.</translation>
    </message>
    <message>
        <source>Das ist AF · FB, also CF². Ziehe noch die Wurzel daraus.</source>
        <translation>That is AF · FB, so CF². Now take its square root.</translation>
    </message>
    <message>
        <source>Das ist der Radius des Thaleskreises, nicht die Höhe.</source>
        <translation>That is the radius of the Thales circle, not the altitude.</translation>
    </message>
    <message>
        <source>BC ist dann halb so lang wie AB. Stelle zuerst AB ein, dann BC mit F.</source>
        <translation>BC is then half as long as AB. First set AB, then BC with F.</translation>
    </message>
    <message>
        <source>Berechne die Hypotenuse aus AC = %1 mm und BC = %2 mm. Wie lang ist AB in mm?</source>
        <translation>Work out the hypotenuse from AC = %1 mm and BC = %2 mm. How long is AB in mm?</translation>
    </message>
    <message>
        <source>Satz des Pythagoras: AB² = AC² + BC².</source>
        <translation>Pythagorean theorem: AB² = AC² + BC².</translation>
    </message>
    <message>
        <source>Richtig: AB² = AC² + BC², der Satz des Pythagoras.</source>
        <translation>Right: AB² = AC² + BC², the Pythagorean theorem.</translation>
    </message>
    <message>
        <source>Das ist AC + BC. Die Hypotenuse ist kürzer: AB² = AC² + BC².</source>
        <translation>That is AC + BC. The hypotenuse is shorter: AB² = AC² + BC².</translation>
    </message>
    <message>
        <source>Das ist AB². Ziehe noch die Wurzel daraus.</source>
        <translation>That is AB². Now take its square root.</translation>
    </message>
    <message>
        <source>Wie lang ist AF? Rechne mit dem Kathetensatz aus AB = %1 mm und AC = %2 mm.</source>
        <translation>How long is AF? Use the geometric mean (leg) theorem with AB = %1 mm and AC = %2 mm.</translation>
    </message>
    <message>
        <source>Kathetensatz: AC² = AB · AF. Teile also AC² durch AB.</source>
        <translation>Geometric mean (leg) theorem: AC² = AB · AF. So divide AC² by AB.</translation>
    </message>
    <message>
        <source>Richtig: AF = AC² : AB, der Kathetensatz.</source>
        <translation>Right: AF = AC² ÷ AB, the geometric mean (leg) theorem.</translation>
    </message>
    <message>
        <source>Das ist FB, das Stück bei B. Gefragt ist AF.</source>
        <translation>That is FB, the part at B. The question asks for AF.</translation>
    </message>
    <message>
        <source>Das ist AC². Teile es noch durch AB.</source>
        <translation>That is AC². Now divide it by AB.</translation>
    </message>
    <message>
        <source>Schalte „Inkreis“ ein und mache den Inkreis so groß wie möglich.</source>
        <translation>Check “Incircle” and make the incircle as large as possible.</translation>
    </message>
    <message>
        <source>Verschiebe F und beobachte den Inkreisradius in den Ergebnissen.</source>
        <translation>Move F and watch the incircle radius in the results.</translation>
    </message>
    <message>
        <source>Mache die Kathete AC genau 100 mm lang.</source>
        <translation>Make the leg AC exactly 100 mm long.</translation>
    </message>
    <message>
        <source>Zeige mit den Möndchen, dass ihre Summe so groß ist wie das Dreieck: Schalte „Möndchen“ ein und berechne den Flächeninhalt des Dreiecks aus AC = %1 mm und BC = %2 mm, in cm².</source>
        <translation>Show that the two lunes together have the same area as the triangle: check “Lunes” and work out the triangle’s area from AC = %1 mm and BC = %2 mm, in cm².</translation>
    </message>
    <message>
        <source>Das Dreieck ist halb so groß wie das Rechteck aus AC und BC; 100 mm² sind 1 cm².</source>
        <translation>The triangle is half the rectangle of AC and BC; 100 mm² = 1 cm².</translation>
    </message>
    <message>
        <source>Richtig: Die beiden Möndchen zusammen sind so groß wie das Dreieck.</source>
        <translation>Right: the two lunes together have the same area as the triangle.</translation>
    </message>
    <message>
        <source>Das ist AC · BC, das Rechteck. Das Dreieck ist halb so groß.</source>
        <translation>That is AC · BC, the rectangle. The triangle is half as large.</translation>
    </message>
    <message>
        <source>Das ist der Flächeninhalt in mm². Gefragt ist cm²: 100 mm² sind 1 cm².</source>
        <translation>That is the area in mm². The answer is wanted in cm²: 100 mm² = 1 cm².</translation>
    </message>
    <message>
        <source>Schiebe F auf den Mittelpunkt M. Was gilt dann für die beiden Möndchen?</source>
        <translation>Move F onto the midpoint M. What is true of the two lunes then?</translation>
    </message>
    <message>
        <source>Schalte „Möndchen“ ein und vergleiche die Flächeninhalte über AC und über BC.</source>
        <translation>Check “Lunes” and compare the areas on AC and on BC.</translation>
    </message>
    <message>
        <source>Schiebe F so nah an A, wie es geht. Was wird aus dem Möndchen über AC?</source>
        <translation>Move F as close to A as it will go. What happens to the lune on AC?</translation>
    </message>
    <message>
        <source>Schalte „Möndchen“ ein und ziehe F ganz nach links.</source>
        <translation>Check “Lunes” and drag F all the way to the left.</translation>
    </message>
    <message>
        <source>Schiebe F so nah an B, wie es geht. Wie groß sind die Möndchen jetzt zusammen?</source>
        <translation>Move F as close to B as it will go. How large are the two lunes together now?</translation>
    </message>
    <message>
        <source>Schalte „Möndchen“ ein und ziehe F ganz nach rechts. Vergleiche mit dem Dreieck.</source>
        <translation>Check “Lunes” and drag F all the way to the right. Compare with the triangle.</translation>
    </message>
    <message>
        <source>Das Dreieck hat %1 cm², das Möndchen über AC hat %2 cm². Wie groß ist das Möndchen über BC, in cm²?</source>
        <translation>The triangle has an area of %1 cm², the lune on AC %2 cm². What is the area of the lune on BC, in cm²?</translation>
    </message>
    <message>
        <source>Beide Möndchen zusammen sind so groß wie das Dreieck.</source>
        <translation>The two lunes together have the same area as the triangle.</translation>
    </message>
    <message>
        <source>Richtig: Möndchen über BC = Dreieck − Möndchen über AC.</source>
        <translation>Right: lune on BC = triangle − lune on AC.</translation>
    </message>
    <message>
        <source>Du hast addiert. Die Möndchen zusammen sind das Dreieck: Ziehe also ab.</source>
        <translation>You added. The two lunes together make up the triangle’s area, so subtract.</translation>
    </message>
    <message>
        <source>Mache das Möndchen über AC doppelt so groß wie das über BC.</source>
        <translation>Make the lune on AC twice as large as the one on BC.</translation>
    </message>
    <message>
        <source>Mache beide Möndchen zusammen kleiner als 20 cm².</source>
        <translation>Make both lunes together smaller than 20 cm².</translation>
    </message>
    <message>
        <source>Die Möndchen sind zusammen so groß wie das Dreieck: Mache das Dreieck kleiner.</source>
        <translation>The lunes together have the same area as the triangle, so make the triangle smaller.</translation>
    </message>
    <message>
        <source>Klasse 7–8</source>
        <translation>Grade 7–8</translation>
    </message>
    <message>
        <source>Klasse 8–9</source>
        <translation>Grade 8–9</translation>
    </message>
    <message>
        <source>Klasse 9–10</source>
        <translation>Grade 9–10</translation>
    </message>
    <message>
        <source>AF = 3/4 · AB, denn AC = AB · cos 30° und AC² = AB · AF.</source>
        <translation>AF = 3/4 · AB, for AC = AB · cos 30° and AC² = AB · AF.</translation>
    </message>
    <message>
        <source>F auf M: AF = FB.</source>
        <translation>F on M: AF = FB.</translation>
    </message>
    <message>
        <source>C innerhalb des Thaleskreises.</source>
        <translation>C inside the Thales circle.</translation>
    </message>
    <message>
        <source>C außerhalb des Thaleskreises.</source>
        <translation>C outside the Thales circle.</translation>
    </message>
    <message>
        <source>C auf dem Thaleskreis (Satz des Thales).</source>
        <translation>C on the Thales circle (Thales’ theorem).</translation>
    </message>
    <message>
        <source>A und B 200 mm auseinander.</source>
        <translation>A and B 200 mm apart.</translation>
    </message>
    <message>
        <source>AF = 1/4 · AB.</source>
        <translation>AF = 1/4 · AB.</translation>
    </message>
    <message>
        <source>Den Thaleskreis: den Halbkreis über AB.</source>
        <translation>The Thales circle: the semicircle on AB.</translation>
    </message>
    <message>
        <source>AF = AC² : AB = 8100 : 150 = 54 mm.</source>
        <translation>AF = AC² ÷ AB = 8100 ÷ 150 = 54 mm.</translation>
    </message>
    <message>
        <source>AF = 1/5 · AB.</source>
        <translation>AF = 1/5 · AB.</translation>
    </message>
    <message>
        <source>CF = %1 mm</source>
        <translation>CF = %1 mm</translation>
    </message>
    <message>
        <source>FB = BC² : AB = 40 mm, also AF = 120 mm; dann ist α = 30°.</source>
        <translation>FB = BC² ÷ AB = 40 mm, so AF = 120 mm; then α = 30°.</translation>
    </message>
    <message>
        <source>AB = %1 mm</source>
        <translation>AB = %1 mm</translation>
    </message>
    <message>
        <source>AF = %1 mm</source>
        <translation>AF = %1 mm</translation>
    </message>
    <message>
        <source>F auf M: Das gleichschenklige Dreieck hat den größten Inkreis.</source>
        <translation>F on M: the isosceles triangle has the largest incircle.</translation>
    </message>
    <message>
        <source>AF = 100² : AB, zum Beispiel AB = 200 mm und AF = 50 mm.</source>
        <translation>AF = 100² ÷ AB, for example AB = 200 mm and AF = 50 mm.</translation>
    </message>
    <message>
        <source>Dreieck = %1 cm² = beide Möndchen zusammen</source>
        <translation>Triangle = %1 cm² = both lunes together</translation>
    </message>
    <message>
        <source>Beide Möndchen sind gleich groß, jedes halb so groß wie das Dreieck.</source>
        <translation>The two lunes are equal, each half the area of the triangle.</translation>
    </message>
    <message>
        <source>Das Möndchen über AC wird winzig.</source>
        <translation>The lune over AC becomes tiny.</translation>
    </message>
    <message>
        <source>Zusammen so groß wie das Dreieck.</source>
        <translation>Together the same as the triangle.</translation>
    </message>
    <message>
        <source>Möndchen über BC = %1 cm²</source>
        <translation>Lune on BC = %1 cm²</translation>
    </message>
    <message>
        <source>Ein kleineres Dreieck, zum Beispiel AB = 80 mm mit F auf M: 16 cm².</source>
        <translation>A smaller triangle, for example AB = 80 mm with F on M: 16 cm².</translation>
    </message>
    <message>
        <source>„%1“ ist keine Einheit für Längen. Gib die Länge in mm an.</source>
        <translation>“%1” is not a unit of length. Give the length in mm.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Einheit für Flächeninhalte. Gib den Flächeninhalt in cm² an.</source>
        <translation>“%1” is not a unit of area. Give the area in cm².</translation>
    </message>
    <message>
        <source>„%1“ ist keine Einheit für Winkel. Gib den Winkel in Grad an, zum Beispiel 30°.</source>
        <translation>“%1” is not a unit of angle. Give the angle in degrees, for example 30°.</translation>
    </message>
    <message>
        <source>Schreibe die Zahl ohne „%1“.</source>
        <translation>Write the number without “%1”.</translation>
    </message>
    <message>
        <source>„%1“ lässt sich zweifach lesen: als %2 oder als %3. Schreibe die Zahl ohne Tausendertrennzeichen.</source>
        <translation>“%1” can be read two ways: as %2 or as %3. Write the number without a thousands separator.</translation>
    </message>
    <message>
        <source>Das ist die Zahl, die die Figur zeigt: Sie rechnet mit den ungerundeten Längen. Aus den gerundeten Zahlen der Aufgabe kommt %1 heraus.</source>
        <translation>That is the number the figure shows: it works with the unrounded lengths. The rounded numbers in the task give %1.</translation>
    </message>
    <message>
        <source>innerhalb des Thaleskreises</source>
        <translation>inside the Thales circle</translation>
    </message>
    <message>
        <source>auf dem Thaleskreis</source>
        <translation>on the Thales circle</translation>
    </message>
    <message>
        <source>außerhalb des Thaleskreises</source>
        <translation>outside the Thales circle</translation>
    </message>
    <message>
        <source>Richtig: α = %1°. Mit γ = 90° ist dann β = 90° − α, denn α + β + γ = 180°.</source>
        <translation>Correct: α = %1°. With γ = 90°, β = 90° − α, because α + β + γ = 180°.</translation>
    </message>
    <message>
        <source>Richtig: AC = %1 mm und BC = %2 mm. Sind AC und BC gleich lang, liegt F auf M, und α = β = 45°.</source>
        <translation>Correct: AC = %1 mm and BC = %2 mm. When AC and BC are equal, F lies on M and α = β = 45°.</translation>
    </message>
    <message>
        <source>Richtig: γ = %1° ist größer als 90°, und C liegt innerhalb des Thaleskreises.</source>
        <translation>Correct: γ = %1° is greater than 90°, and C lies inside the Thales circle.</translation>
    </message>
    <message>
        <source>Richtig: γ = %1° ist kleiner als 90°, und C liegt außerhalb des Thaleskreises.</source>
        <translation>Correct: γ = %1° is less than 90°, and C lies outside the Thales circle.</translation>
    </message>
    <message>
        <source>Richtig: AB = 200 mm. AB ist der Durchmesser des Thaleskreises.</source>
        <translation>Correct: AB = 200 mm. AB is the diameter of the Thales circle.</translation>
    </message>
    <message>
        <source>Richtig: α = %1°. Dann ist β = 90° − α.</source>
        <translation>Correct: α = %1°. So β = 90° − α.</translation>
    </message>
    <message>
        <source>eine Gerade parallel zu AB</source>
        <translation>a straight line parallel to AB</translation>
    </message>
    <message>
        <source>den Halbkreis über AB</source>
        <translation>the semicircle on AB</translation>
    </message>
    <message>
        <source>einen Kreis um A</source>
        <translation>a circle centered on A</translation>
    </message>
    <message>
        <source>Richtig: AB = 150 mm und AC = %1 mm. Nach Pythagoras ist BC = √(150² − 90²) mm = 120 mm; die Ergebnisse zeigen BC = %2 mm.</source>
        <translation>Correct: AB = 150 mm and AC = %1 mm. By Pythagoras, BC = √(150² − 90²) mm = 120 mm; the results show BC = %2 mm.</translation>
    </message>
    <message>
        <source>Richtig: AC = %1 mm und BC = %2 mm. Ist BC = 2 · AC, dann ist FB viermal so lang wie AF.</source>
        <translation>Correct: AC = %1 mm and BC = %2 mm. When BC = 2 · AC, FB is four times as long as AF.</translation>
    </message>
    <message>
        <source>Stelle AB = 160 mm und BC = 80 mm ein. Wie groß ist dann α, in Grad?</source>
        <translation>Set AB = 160 mm and BC = 80 mm. What is α then, in degrees?</translation>
    </message>
    <message>
        <source>Richtig: Ist BC halb so lang wie AB, dann ist sin α = BC : AB = 1/2, also α = 30°. Die Ergebnisse zeigen α = %1°.</source>
        <translation>Correct: when BC is half as long as AB, sin α = BC/AB = 1/2, so α = 30°. The results show α = %1°.</translation>
    </message>
    <message>
        <source>Das ist β, der Winkel bei B. Gefragt ist α, der Winkel bei A.</source>
        <translation>That is β, the angle at B. The question asks for α, the angle at A.</translation>
    </message>
    <message>
        <source>Richtig: Der Inkreisradius ist %1 mm; größer wird er bei diesem AB nicht. Am größten ist der Inkreis, wenn das Dreieck gleichschenklig ist.</source>
        <translation>Correct: the radius of the incircle is %1 mm; with this AB it gets no larger. The incircle is largest when the triangle is isosceles.</translation>
    </message>
    <message>
        <source>AC wird länger, je weiter F von A weg liegt. Ist AB nicht länger als 100 mm, geht es nicht.</source>
        <translation>AC gets longer the farther F is from A. If AB is not longer than 100 mm, it cannot be done.</translation>
    </message>
    <message>
        <source>Richtig: AC = %1 mm.</source>
        <translation>Correct: AC = %1 mm.</translation>
    </message>
    <message>
        <source>Richtig: Liegt F auf M, sind beide Möndchen gleich groß, jedes halb so groß wie das Dreieck. Die Ergebnisse zeigen %1 cm² und %2 cm².</source>
        <translation>Correct: when F lies on M, the two lunes are equal, each half the area of the triangle. The results show %1 cm² and %2 cm².</translation>
    </message>
    <message>
        <source>Sie sind gleich groß.</source>
        <translation>They are equal.</translation>
    </message>
    <message>
        <source>Das über AC ist größer.</source>
        <translation>The one on AC is larger.</translation>
    </message>
    <message>
        <source>Das über BC ist größer.</source>
        <translation>The one on BC is larger.</translation>
    </message>
    <message>
        <source>Richtig: Das Möndchen über AC hat nur noch %1 cm²; das über BC hat %2 cm², fast so viel wie das ganze Dreieck.</source>
        <translation>Correct: the lune on AC is down to %1 cm²; the lune on BC has %2 cm², almost the area of the whole triangle.</translation>
    </message>
    <message>
        <source>Es wird winzig.</source>
        <translation>It becomes tiny.</translation>
    </message>
    <message>
        <source>Es wird so groß wie das Dreieck.</source>
        <translation>It becomes as large as the triangle.</translation>
    </message>
    <message>
        <source>Es bleibt so groß, wie es war.</source>
        <translation>It stays the size it was.</translation>
    </message>
    <message>
        <source>Richtig: Auch das schmale Dreieck ist so groß wie seine beiden Möndchen zusammen, hier %1 cm².</source>
        <translation>Correct: even the narrow triangle has the same area as its two lunes together, here %1 cm².</translation>
    </message>
    <message>
        <source>So groß wie das Dreieck.</source>
        <translation>The same as the triangle.</translation>
    </message>
    <message>
        <source>Größer als das Dreieck.</source>
        <translation>Larger than the triangle.</translation>
    </message>
    <message>
        <source>Kleiner als das Dreieck.</source>
        <translation>Smaller than the triangle.</translation>
    </message>
    <message>
        <source>Schalte „Möndchen“ ein. Schiebst du F zu B hin, wird das Möndchen über AC größer und das über BC kleiner; vergleiche die beiden Flächeninhalte in den Ergebnissen.</source>
        <translation>Check “Lunes”. Moving F toward B makes the lune on AC larger and the lune on BC smaller; compare the two areas in the results.</translation>
    </message>
    <message>
        <source>Richtig: Das Möndchen über AC hat %1 cm², das über BC %2 cm². Dafür liegt F bei AF ≈ 0,77 · AB.</source>
        <translation>Correct: the lune on AC has %1 cm², the lune on BC %2 cm². For this, F lies at AF ≈ 0.77 · AB.</translation>
    </message>
    <message>
        <source>AF ≈ 0,77 · AB.</source>
        <translation>AF ≈ 0.77 · AB.</translation>
    </message>
    <message>
        <source>Setze C frei und ziehe C vom Kreis weg. Warum zeigt das Programm dann keine Möndchen mehr?</source>
        <translation>Check “Free C” and drag C off the circle. Why does the program stop showing the lunes?</translation>
    </message>
    <message>
        <source>Schalte „Möndchen“ ein und setze ein Häkchen bei „C frei“. Achte auf γ.</source>
        <translation>Check “Lunes” and “Free C”. Watch γ.</translation>
    </message>
    <message>
        <source>Richtig: Die Möndchen sind zusammen so groß wie das Dreieck, weil die Halbkreise über AC und BC zusammen so groß sind wie der über AB. Das gilt nur mit γ = 90°, denn nur dann ist AC² + BC² = AB².</source>
        <translation>Correct: the two lunes together equal the triangle because the semicircles on AC and BC together equal the semicircle on AB. That holds only when γ = 90°, because only then is AC² + BC² = AB².</translation>
    </message>
    <message>
        <source>γ ist kein rechter Winkel mehr: Der Satz über die Möndchen gilt nur im rechtwinkligen Dreieck.</source>
        <translation>γ is no longer a right angle: the theorem of the lunes holds only in a right triangle.</translation>
    </message>
    <message>
        <source>γ ist kein rechter Winkel mehr.</source>
        <translation>γ is no longer a right angle.</translation>
    </message>
    <message>
        <source>Die Möndchen sind zu klein zum Zeichnen.</source>
        <translation>The lunes are too small to draw.</translation>
    </message>
    <message>
        <source>C liegt nicht mehr über F.</source>
        <translation>C no longer lies above F.</translation>
    </message>
    <message>
        <source>Richtig: Die Möndchen haben zusammen %1 cm², weniger als 20 cm², und das Dreieck ebenso viel.</source>
        <translation>Correct: the lunes together have an area of %1 cm², less than 20 cm², and so does the triangle.</translation>
    </message>
    <message>
        <source>Das stimmt nicht. Sieh dir die Figur noch einmal an.</source>
        <translation>That is not right. Look at the figure again.</translation>
    </message>
    <message>
        <source>So nah, wie es die Pixel erlauben.</source>
        <translation>As near as the pixels allow.</translation>
    </message>
</context>
<context>
    <name>WindowScale</name>
    <message>
        <source>zedazud: Die Größe des Bildschirms ist nicht zu erfahren; das Fenster öffnet sich ohne --scale fit in seiner eigenen Größe.
</source>
        <translation>zedazud: The screen’s size cannot be determined; the window opens at its own size, without --scale fit.
</translation>
    </message>
    <message>
        <source>zedazud: Mit --scale %1 passt das Fenster nicht auf den Bildschirm (%2 × %3); es öffnet sich mit dem größten Faktor, der passt: %4.
</source>
        <translation>zedazud: With --scale %1 the window does not fit the screen (%2 × %3); it opens with the largest factor that fits: %4.
</translation>
    </message>
    <message>
        <source>zedazud: Mit QT_SCALE_FACTOR %1 wäre das Fenster kleiner, als es sich auslegen lässt; es öffnet sich in seiner eigenen Größe.
</source>
        <translation>zedazud: With QT_SCALE_FACTOR %1 the window would be smaller than it can be laid out; it opens at its own size.
</translation>
    </message>
    <message>
        <source>zedazud: Der Bildschirm (%1 × %2) ist kleiner als das Fenster in seiner eigenen Größe, der kleinsten, in der es sich auslegen lässt; es öffnet sich so.
</source>
        <translation>zedazud: The screen (%1 × %2) is smaller than the window at its own size, the smallest it can be laid out at; it opens at that size.
</translation>
    </message>
</context>
</TS>
