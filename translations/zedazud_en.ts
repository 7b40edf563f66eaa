<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
        <source>Falsche Angabe: %1</source>
        <translation>Wrong value: %1</translation>
    </message>
    <message>
        <source>--%1 ist mehrmals angegeben; bitte nur einmal.</source>
        <translation>--%1 is given more than once; please give it once only.</translation>
    </message>
    <message>
        <source>Unerwartete Angabe: %1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message>
        <source>Falsche Angabe --scale %1: erwartet wird ein Faktor von %2 bis %3 oder fit.</source>
        <translation>Wrong value --scale %1: a factor from %2 to %3, or fit, is expected.</translation>
    </message>
    <message>
        <source>--scale gilt für das Fenster und gehört nicht zu den Datei-Optionen.</source>
        <translation>--scale is for the window and does not go with the file options.</translation>
    </message>
    <message>
        <source>Falsche Angabe --show %1: erwartet werden Namen oder Nummern 1 bis 6 der Kästchen, oder none.</source>
        <translation>Wrong value --show %1: names or numbers 1 to 6 of the boxes, or none, are expected.</translation>
    </message>
    <message>
        <source>Falsche Angabe --seed %1: erwartet wird eine ganze Zahl von 0 bis 4294967295.</source>
        <translation>Wrong value --seed %1: a whole number from 0 to 4294967295 is expected.</translation>
    </message>
    <message>
        <source>--figure gibt die Figur vor: --points, --apex und --show gehören nicht dazu.</source>
        <translation>--figure gives the figure: --points, --apex and --show do not go with it.</translation>
    </message>
    <message>
        <source>--%1 gehört nicht zu --worksheet.</source>
        <translation>--%1 does not go with --worksheet.</translation>
    </message>
    <message>
        <source>Dateiart von %1 unbekannt: Ein Arbeitsblatt ist ein PDF (.pdf).</source>
        <translation>Unknown kind of file %1: a worksheet is a PDF (.pdf).</translation>
    </message>
    <message>
        <source>Falsche Angabe --count %1: erwartet wird eine Zahl von 1 bis %2.</source>
        <translation>Wrong value --count %1: a number from 1 to %2 is expected.</translation>
    </message>
    <message>
        <source>Falsche Angabe --level %1: erwartet wird 1, 2 oder 3.</source>
        <translation>Wrong value --level %1: 1, 2 or 3 is expected.</translation>
    </message>
    <message>
        <source>--count, --seed, --level und --mono gehören zu --worksheet.</source>
        <translation>--count, --seed, --level and --mono go with --worksheet.</translation>
    </message>
    <message>
        <source>--render und --animate schreiben verschiedene Dateien: bitte nur eine davon.</source>
        <translation>--render and --animate write different files: please give only one of them.</translation>
    </message>
    <message>
        <source>Es fehlt, was geschrieben werden soll: --render DATEI, --animate DATEI oder --worksheet DATEI.</source>
        <translation>Nothing to write is given: --render FILE, --animate FILE or --worksheet FILE.</translation>
    </message>
    <message>
        <source>--step und --delay gehören zu --animate.</source>
        <translation>--step and --delay go with --animate.</translation>
    </message>
    <message>
        <source>Dateiart von %1 unbekannt: Eine Animation ist ein GIF (.gif).</source>
        <translation>Unknown kind of file %1: an animation is a GIF (.gif).</translation>
    </message>
    <message>
        <source>Dateiart von %1 unbekannt: Ein Bild ist ein PNG (.png), SVG (.svg) oder PDF (.pdf).</source>
        <translation>Unknown kind of file %1: a picture is a PNG (.png), SVG (.svg) or PDF (.pdf).</translation>
    </message>
    <message>
        <source>Falsche Angabe --step %1: erwartet wird eine ganze Zahl von Pixeln, mindestens 1.</source>
        <translation>Wrong value --step %1: a whole number of pixels, at least 1, is expected.</translation>
    </message>
    <message>
        <source>Falsche Angabe --delay %1: erwartet werden Millisekunden von %2 bis %3.</source>
        <translation>Wrong value --delay %1: milliseconds from %2 to %3 are expected.</translation>
    </message>
    <message>
        <source>Falsche Angabe --size %1: erwartet wird BxH, je von 1 bis %2.</source>
        <translation>Wrong value --size %1: WxH, each from 1 to %2, is expected.</translation>
    </message>
    <message>
        <source>Falsche Angabe --size %1: Eine Animation hat höchstens %2 Pixel je Seite.</source>
        <translation>Wrong value --size %1: an animation has at most %2 pixels a side.</translation>
    </message>
    <message>
        <source>Falsche Angabe --points %1: erwartet werden drei ganze Zahlen XA,XB,XF von -100000 bis 100000.</source>
        <translation>Wrong value --points %1: three whole numbers XA,XB,XF from -100000 to 100000 are expected.</translation>
    </message>
    <message>
        <source>Falsche Angabe --points %1: B muss mindestens %2 Pixel rechts von A liegen.</source>
        <translation>Wrong value --points %1: B must lie at least %2 pixels to the right of A.</translation>
    </message>
    <message>
        <source>Falsche Angabe --apex %1: erwartet werden zwei ganze Zahlen X,Y von -100000 bis 100000.</source>
        <translation>Wrong value --apex %1: two whole numbers X,Y from -100000 to 100000 are expected.</translation>
    </message>
    <message>
        <source>Falsche Angabe --apex %1: C muss über der Strecke AB liegen: X von %2 bis %3, Y kleiner als %4.</source>
        <translation>Wrong value --apex %1: C must lie above the segment AB: X from %2 to %3, Y less than %4.</translation>
    </message>
    <message>
        <source>--crop geht nur mit --render: Die Bilder einer Animation behalten die ganze Zeichenfläche.</source>
        <translation>--crop goes only with --render: the pictures of an animation keep the whole drawing area.</translation>
    </message>
    <message>
        <source>--readouts geht nur mit --render: Eine Animation hat keine festen Ergebnisse.</source>
        <translation>--readouts goes only with --render: an animation has no fixed results.</translation>
    </message>
    <message>
        <source>Satz des Thales und Möndchen des Hippokrates

Ohne Optionen, oder nur mit --scale, öffnet sich das Fenster der Unterrichtsstunde, mit einer FIGUR (.zedazud) darin, wo eine angegeben ist. Mit --render wird das Bild, mit --animate ein Umlauf der Simulation, mit --worksheet ein Arbeitsblatt in eine Datei geschrieben, und kein Fenster öffnet sich.</source>
        <translation>Thales&apos; theorem and the lunes of Hippocrates

Without options, or with --scale only, the lesson&apos;s window opens, with a FIGURE (.zedazud) in it where one is given. With --render the picture, with --animate one cycle of the simulation, with --worksheet a worksheet is written into a file, and no window opens.</translation>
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
        <source>Datei: zeichnet das Bild in DATEI (.png, .svg oder .pdf) und öffnet kein Fenster; die Optionen darunter gehören dazu.</source>
        <translation>File: draws the picture into FILE (.png, .svg or .pdf) and opens no window; the options below go with it.</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Datei: die Zeichenfläche in Pixeln, je Seite bis 16384 (Vorgabe 826x661).</source>
        <translation>File: the drawing area in pixels, up to 16384 a side (default 826x661).</translation>
    </message>
    <message>
        <source>BxH</source>
        <translation>WxH</translation>
    </message>
    <message>
        <source>Datei: die x-Koordinaten von A, B und F in Pixeln; XB - XA mindestens 100.</source>
        <translation>File: the x coordinates of A, B and F in pixels; XB - XA at least 100.</translation>
    </message>
    <message>
        <source>Datei: setzt C frei auf den Punkt X,Y in Pixeln (wie --points; y nach unten), über der Strecke AB; die Ergebniszeilen nennen dann den Winkel γ bei C und ob C innerhalb, auf oder außerhalb des Thaleskreises liegt.</source>
        <translation>File: sets C free at the point X,Y in pixels (as --points; y downwards), above the segment AB; the result lines then give the angle γ at C and whether C lies inside, on or outside the Thales circle.</translation>
    </message>
    <message>
        <source>Datei: die angekreuzten Kästchen, durch Kommas getrennt, als Nummer oder Name in beliebiger Schreibung, Umlaute auch als ae, oe, ue, ss: %1; oder &quot;none&quot; (Vorgabe Innenwinkel,Ergebnisse).</source>
        <translation>File: the ticked boxes, separated by commas, by number or by name in any case, in English or German (umlauts also as ae, oe, ue, ss): %1; or &quot;none&quot; (default angles,results).</translation>
    </message>
    <message>
        <source>LISTE</source>
        <translation>LIST</translation>
    </message>
    <message>
        <source>Datei: nimmt die Figur aus DATEI (.zedazud, mit Strg+S gespeichert) statt --points, --apex und --show.</source>
        <translation>File: takes the figure from FILE (.zedazud, saved with Ctrl+S) in place of --points, --apex and --show.</translation>
    </message>
    <message>
        <source>Datei, mit --render: schneidet das Bild auf die Figur mit ihren Beschriftungen zu, mit schmalem Rand.</source>
        <translation>File, with --render: cuts the picture to the figure with its labels, with a narrow margin.</translation>
    </message>
    <message>
        <source>Datei: gibt auch die Ergebniszeilen aus: Zeile, Tabulator, Text.</source>
        <translation>File: also prints the result lines: line, tab, text.</translation>
    </message>
    <message>
        <source>Datei: schreibt einen Umlauf der Simulation als endlos laufendes GIF in DATEI und öffnet kein Fenster; --size, --points, --apex und --show gehören auch dazu.</source>
        <translation>File: writes one cycle of the simulation as an endlessly looping GIF into FILE and opens no window; --size, --points, --apex and --show go with it too.</translation>
    </message>
    <message>
        <source>Datei, mit --animate: wie weit F je Schritt geht, in Pixeln (Vorgabe 1).</source>
        <translation>File, with --animate: how far F goes each step, in pixels (default 1).</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Datei, mit --animate: wie lange ein Bild steht, in Millisekunden (Vorgabe 50, mindestens 20).</source>
        <translation>File, with --animate: how long a picture stays, in milliseconds (default 50, at least 20).</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Datei: schreibt ein Arbeitsblatt (A4) in DATEI (.pdf): Figuren in wahrer Größe mit Aufgaben, dann die Lösungen; --show gehört auch dazu.</source>
        <translation>File: writes a worksheet (A4) into FILE (.pdf): figures at true size with tasks, then the answers; --show goes with it too.</translation>
    </message>
    <message>
        <source>Datei, mit --worksheet: wie viele Figuren (1 bis 24, Vorgabe 4).</source>
        <translation>File, with --worksheet: how many figures (1 to 24, default 4).</translation>
    </message>
    <message>
        <source>Datei, mit --worksheet: derselbe Startwert ergibt dieselben Figuren; ohne ihn neue, und der Startwert wird ausgegeben.</source>
        <translation>File, with --worksheet: the same seed gives the same figures; without it new ones, and the seed is printed.</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Datei, mit --worksheet: die Klassenstufe der Aufgaben: 1 Satz des Thales (Klasse 7-8), 2 Katheten und Winkel (8-9), 3 die Möndchen (9-10); Vorgabe 2.</source>
        <translation>File, with --worksheet: the grade of the tasks: 1 Thales&apos; theorem (grades 7-8), 2 legs and angles (8-9), 3 the lunes (9-10); default 2.</translation>
    </message>
    <message>
        <source>1|2|3</source>
        <translation>1|2|3</translation>
    </message>
    <message>
        <source>Datei, mit --worksheet: schwarz-weiß für den Kopierer.</source>
        <translation>File, with --worksheet: black and white for the copier.</translation>
    </message>
    <message>
        <source>Fenster: vergrößert das ganze Fenster samt Schrift und Linien um FAKTOR (0,5 bis 4), etwa für einen Beamer; z. B. 1.5. Mit fit so groß, wie der Bildschirm erlaubt; ein zu großer FAKTOR wird darauf verkleinert.</source>
        <translation>Window: enlarges the whole window with its text and lines by FACTOR (0.5 to 4), for a projector say; e.g. 1.5. With fit as large as the screen allows; a FACTOR too large is reduced to that.</translation>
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
        <translation>zedazud: picture %1 of %2</translation>
    </message>
    <message>
        <source>Ein Umlauf hätte mehr als %1 Bilder; bitte eine größere --step wählen.</source>
        <translation>A cycle would have more than %1 pictures; please choose a larger --step.</translation>
    </message>
    <message>
        <source>Startwert: %1 (--seed %1 macht dasselbe Arbeitsblatt)
</source>
        <translation>Seed: %1 (--seed %1 makes the same worksheet)
</translation>
    </message>
    <message>
        <source>Mehr dazu: zedazud --help</source>
        <translation>More: zedazud --help</translation>
    </message>
    <message>
        <source>Falsche Angabe --lang %1: erwartet wird de oder en.</source>
        <translation>Wrong value --lang %1: de or en is expected.</translation>
    </message>
    <message>
        <source>Fenster und Datei: die Sprache, de (Deutsch) oder en (Englisch); ohne sie die erste der Sprachen des Desktops, die zedazud spricht.</source>
        <translation>Window and file: the language, de (German) or en (English); without it the first of the desktop&apos;s languages that zedazud speaks.</translation>
    </message>
</context>
<context>
    <name>FigureFile</name>
    <message>
        <source>„%1“ ist keine Zahl der Zeichnung.</source>
        <translation>“%1” is no number of the drawing.</translation>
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
        <translation>“slots” holds something that is no whole number.</translation>
    </message>
    <message>
        <source>Ein Ort der Spur ist kein Punkt.</source>
        <translation>A place of the trace is no point.</translation>
    </message>
    <message>
        <source>Die Spur hat mehr als %1 Orte.</source>
        <translation>The trace has more than %1 places.</translation>
    </message>
    <message>
        <source>Die Datei ist keine Figur von zedazud.</source>
        <translation>The file is no figure of zedazud.</translation>
    </message>
    <message>
        <source>Die Fassung der Figur fehlt oder ist unlesbar.</source>
        <translation>The figure&apos;s version is missing or unreadable.</translation>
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
</context>
<context>
    <name>FigureFiles</name>
    <message>
        <source>Die Figur „%1“ lässt sich nicht öffnen: %2</source>
        <translation>The figure “%1” cannot be opened: %2</translation>
    </message>
    <message>
        <source>Die Datei gibt es nicht.</source>
        <translation>There is no such file.</translation>
    </message>
    <message>
        <source>Die Datei darf nicht gelesen werden (keine Berechtigung).</source>
        <translation>The file may not be read (no permission).</translation>
    </message>
    <message>
        <source>Der Name ist in der Zeichenkodierung des Systems ungültig; es würde eine andere Datei gelesen.</source>
        <translation>The name is not valid in the system&apos;s character encoding; another file would be read.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation>That is a folder.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß für eine Figur.</source>
        <translation>The file is too large for a figure.</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>„%1“ ist kein gültiger Name in der Zeichenkodierung des Systems; eine Datei würde unter einem anderen Namen geschrieben oder gelesen. Bitte einen Namen aus gültigen Zeichen wählen.</source>
        <translation>“%1” is no valid name in the system&apos;s character encoding; a file would be written or read under another name. Please choose a name of valid characters.</translation>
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
</context>
<context>
    <name>Options</name>
    <message>
        <source>Inkreis</source>
        <translation>Incircle</translation>
    </message>
    <message>
        <source>Außenkreise</source>
        <translation>Outer circles</translation>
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
        <translation>C free</translation>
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
    <name>ResultLines</name>
    <message>
        <source>Inkreisradius = </source>
        <translation>Incircle radius = </translation>
    </message>
    <message>
        <source>Außenkreisradius = </source>
        <translation>Outer circle radius = </translation>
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
        <translation>Angle beta = </translation>
    </message>
    <message>
        <source>Winkel Alpha = </source>
        <translation>Angle alpha = </translation>
    </message>
    <message>
        <source>Flächeninhalt Möndchen über BC = </source>
        <translation>Area of the lune over BC = </translation>
    </message>
    <message>
        <source>Flächeninhalt Möndchen über AC = </source>
        <translation>Area of the lune over AC = </translation>
    </message>
    <message>
        <source>Flächeninhalt Dreieck = Flächeninhalt Möndchen = </source>
        <translation>Area of the triangle = area of the lunes = </translation>
    </message>
</context>
<context>
    <name>ResultTable</name>
    <message>
        <source>In farbige Zellen können 
Werte eingegeben werden.</source>
        <translation>Values can be entered 
into coloured cells.</translation>
    </message>
    <message>
        <source>Tabelle kopieren</source>
        <translation>Copy table</translation>
    </message>
</context>
<context>
    <name>TFInter</name>
    <message>
        <source>Zirkelwerk: Satz des Thales</source>
        <translation>Zirkelwerk: Thales&apos; theorem</translation>
    </message>
    <message>
        <source>  Körper</source>
        <translation>  Solids</translation>
    </message>
    <message>
        <source>Satz des Thales und Möndchen des Hippokrates</source>
        <translation>Thales&apos; theorem and the lunes of Hippocrates</translation>
    </message>
    <message>
        <source>Inkreis</source>
        <translation>Incircle</translation>
    </message>
    <message>
        <source>Außenkreise</source>
        <translation>Outer circles</translation>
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
        <source>Der Winkel über dem Durchmesser eines Kreises ist ein Rechter.</source>
        <translation>The angle over the diameter of a circle is a right angle.</translation>
    </message>
    <message>
        <source>Die Summe der Flächeninhalte der beiden Möndchen über den Katheten ist gleich dem Flächeninhalt des rechtwinkligen Dreiecks.</source>
        <translation>The sum of the areas of the two lunes over the legs equals the area of the right triangle.</translation>
    </message>
    <message>
        <source>Größe des Durchmessers AB durch Verschieben der Punkte A, B einstellen.</source>
        <translation>Set the size of the diameter AB by moving the points A, B.</translation>
    </message>
    <message>
        <source>Lage des Punktes F durch linken Mausklick und Mausbewegung verändern.</source>
        <translation>Change the place of the point F with a left click and a move of the mouse.</translation>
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
        <translation>Every place C comes to stays as a trace.</translation>
    </message>
    <message>
        <source>C frei</source>
        <translation>C free</translation>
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
        <translation>Start afresh</translation>
    </message>
    <message>
        <source>A, B und F an ihre Anfangsorte (Strg+R)</source>
        <translation>A, B and F back to where they start (Ctrl+R)</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
