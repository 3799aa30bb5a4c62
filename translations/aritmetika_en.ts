<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sr_Latn">
<context>
    <name>Argumenti</name>
    <message>
        <source>Zapis brojeva: zn (znak i apsolutna vrednost, podrazumevano) ili pk (potpuni komplement).</source>
        <translation>Number representation: zn (sign and magnitude, the default) or pk (two&apos;s complement).</translation>
    </message>
    <message>
        <source>Veličina reči u bitima: 4, 8 (podrazumevano), 16 ili 32.</source>
        <translation>Word size in bits: 4, 8 (the default), 16 or 32.</translation>
    </message>
    <message>
        <source>Prozor uvećan na procenat: 100 (podrazumevano), 125, 150, 175 ili 200; za ekran preveliko uvećanje daje najveće koje staje.</source>
        <translation>Zoom the window to a percentage: 100 (the default), 125, 150, 175 or 200; a zoom too large for the screen gives the largest that fits.</translation>
    </message>
    <message>
        <source>Jezik prozora i ispisa: sr-Latn (srpski latinicom, podrazumevano; i sr), sr-Cyrl (srpski ćirilicom) ili en (engleski).</source>
        <translation>Language of the window and the output: sr-Latn (Serbian in Latin script, the default; also sr), sr-Cyrl (Serbian in Cyrillic script) or en (English).</translation>
    </message>
    <message>
        <source>Množenje i deljenje celih brojeva na registrima M, C, A i P.
Sa operandima ispisuje postupak na standardni izlaz; bez njih otvara prozor,
koji prima i Qt-ove opcije prozora (-platform, -style, ...).</source>
        <translation>Multiplication and division of integers on the registers M, C, A and P.
With operands it prints the procedure on standard output; without them it opens
the window, which also takes Qt&apos;s window options (-platform, -style, ...).</translation>
    </message>
    <message>
        <source>Prvi operand, ceo broj (negativan i bez &quot;--&quot;).</source>
        <translation>First operand, an integer (a negative one needs no &quot;--&quot;).</translation>
    </message>
    <message>
        <source>Operacija: x, X ili * (množenje), / ili \ (deljenje), mod ili % (ostatak).</source>
        <translation>Operation: x, X or * (multiplication), / or \ (division), mod or % (remainder).</translation>
    </message>
    <message>
        <source>Drugi operand, ceo broj.</source>
        <translation>Second operand, an integer.</translation>
    </message>
    <message>
        <source>Nepoznato uvećanje &quot;%1&quot;; dozvoljena su 100, 125, 150, 175 i 200.</source>
        <translation>Unknown zoom &quot;%1&quot;; use 100, 125, 150, 175 or 200.</translation>
    </message>
    <message>
        <source>Nepoznat jezik &quot;%1&quot;; dozvoljeni su sr-Latn (i sr), sr-Cyrl i en.</source>
        <translation>Unknown language &quot;%1&quot;; use sr-Latn (also sr), sr-Cyrl or en.</translation>
    </message>
    <message>
        <source>Opcija --uvecanje važi samo za prozor, bez operanada.</source>
        <translation>The option --uvecanje applies only to the window, without operands.</translation>
    </message>
    <message>
        <source>Očekivana su tri argumenta, A OP B; dato je %1.</source>
        <translation>Three arguments expected, A OP B; %1 given.</translation>
    </message>
    <message>
        <source>Nepoznat zapis &quot;%1&quot;; dozvoljeni su zn i pk.</source>
        <translation>Unknown representation &quot;%1&quot;; use zn or pk.</translation>
    </message>
    <message>
        <source>Nepoznata veličina &quot;%1&quot;; dozvoljene su 4, 8, 16 i 32 bita.</source>
        <translation>Unknown word size &quot;%1&quot;; use 4, 8, 16 or 32 bits.</translation>
    </message>
    <message>
        <source>Nepoznata operacija &quot;%1&quot;; dozvoljene su x, X, *, /, \, mod i %.</source>
        <translation>Unknown operation &quot;%1&quot;; use x, X, *, /, \, mod or %.</translation>
    </message>
    <message>
        <source>Upisuje ispis u fajl umesto na standardni izlaz.</source>
        <translation>Writes the output to a file instead of standard output.</translation>
    </message>
    <message>
        <source>Format xlsx se upisuje u fajl: navedite -o FAJL.</source>
        <translation>The xlsx format is written to a file: give -o FILE.</translation>
    </message>
    <message>
        <source>Prozor ne može da se otvori: nema ekrana. Za ispis bez prozora navedite A OP B.</source>
        <translation>The window cannot be opened: there is no display. To print without a window, give A OP B.</translation>
    </message>
    <message>
        <source>Postupak kao prazan list za vežbu: popunjen je samo red 0.</source>
        <translation>The procedure as a blank worksheet: only row 0 is filled in.</translation>
    </message>
    <message>
        <source>Opcije --prazan i --proveri ne idu zajedno.</source>
        <translation>The options --prazan and --proveri cannot be used together.</translation>
    </message>
    <message>
        <source>Opcije --format i --izlaz ne važe uz --proveri: ocena se ispisuje kao tekst.</source>
        <translation>The options --format and --izlaz do not apply with --proveri: the grading is written as text.</translation>
    </message>
    <message>
        <source>Opciji --proveri treba ime fajla.</source>
        <translation>The option --proveri needs a file name.</translation>
    </message>
    <message>
        <source>Uz --prazan i -o upisuje i ključ, popunjen postupak, u fajl istog imena sa &quot;-kljuc&quot; pre nastavka (ispit.tex, ispit-kljuc.tex).</source>
        <translation>With --prazan and -o, writes the key as well, the procedure filled in, to the file of the same name with &quot;-key&quot; before the extension (exam.tex, exam-key.tex).</translation>
    </message>
    <message>
        <source>Umesto A OP B izvlači N zadataka (od 1 do 50) za zapis i veličinu -z i -b, svaki pod naslovom &quot;Zadatak k (...)&quot;.</source>
        <translation>Instead of A OP B, draws N tasks (1 to 50) for the representation and size of -z and -b, each under the title &quot;Task k (...)&quot;.</translation>
    </message>
    <message>
        <source>Seme izvlačenja uz --zadaci (broj indeksa, ime ispita): isto seme daje iste zadatke; bez njega seme se bira samo i ispisuje na standardnu grešku. Uz --proveri označava svaki rad čiji zadaci nisu iz njega.</source>
        <translation>The draw&apos;s seed with --zadaci (an index number, an exam&apos;s name): the same seed gives the same tasks; without it a seed is chosen and printed to standard error. With --proveri flags every sheet whose tasks are not from it.</translation>
    </message>
    <message>
        <source>Operacije zadataka redom, odvojene zarezom: x, / i mod (podrazumevano sve koje zapis ima).</source>
        <translation>The tasks&apos; operations in turn, separated by commas: x, / and mod (by default every one the representation has).</translation>
    </message>
    <message>
        <source>Uz --zadaci se ne navode operandi A OP B.</source>
        <translation>Do not give A OP B with --zadaci.</translation>
    </message>
    <message>
        <source>Opcije --zadaci i --proveri ne idu zajedno.</source>
        <translation>The options --zadaci and --proveri cannot be used together.</translation>
    </message>
    <message>
        <source>Nepoznat broj zadataka &quot;%1&quot;; dozvoljeno je od 1 do 50.</source>
        <translation>Unknown number of tasks &quot;%1&quot;; use 1 to 50.</translation>
    </message>
    <message>
        <source>Nepoznata operacija &quot;%1&quot; u --operacije; dozvoljene su x, / i mod.</source>
        <translation>Unknown operation &quot;%1&quot; in --operacije; use x, / or mod.</translation>
    </message>
    <message>
        <source>U potpunom komplementu nema množenja: uz -z pk --operacije sadrži samo / i mod.</source>
        <translation>Two&apos;s complement has no multiplication: with -z pk, --operacije holds only / and mod.</translation>
    </message>
    <message>
        <source>Opcija --kljuc ide uz --prazan: ključ se piše pored praznog lista.</source>
        <translation>The option --kljuc goes with --prazan: the key is written beside the blank sheet.</translation>
    </message>
    <message>
        <source>Uz --kljuc navedite -o FAJL: ključ se upisuje pored njega.</source>
        <translation>With --kljuc give -o FILE: the key is written beside it.</translation>
    </message>
    <message>
        <source>Opcija --ocene ide samo uz --proveri.</source>
        <translation>The option --ocene goes with --proveri only.</translation>
    </message>
    <message>
        <source>Opciji --ocene treba ime fajla.</source>
        <translation>The option --ocene needs a file name.</translation>
    </message>
    <message>
        <source>Uz --proveri posle svakog pogrešnog reda objašnjava omašku, gde je prepoznata.</source>
        <translation>With --proveri, explains the slip after each wrong row, where one is recognised.</translation>
    </message>
    <message>
        <source>Opcija --objasni ide uz --proveri.</source>
        <translation>The option --objasni goes with --proveri.</translation>
    </message>
    <message>
        <source>Oblik ispisa: tekst (podrazumevano), tsv, csv, md, html, tex, xlsx (samo uz -o) ili moodle (kviz Moodle XML, jedno pitanje Cloze po zadatku). Fragment tex se prevodi sa pdflatex, xelatex ili lualatex, uz pakete koje navode njegovi prvi redovi, u bilo kom rasporedu (dve kolone, beamer, minipage).</source>
        <translation>Output format: tekst (plain text, the default), tsv, csv, md, html, tex, xlsx (only with -o) or moodle (a Moodle XML quiz, one Cloze question per task). The tex fragment compiles with pdflatex, xelatex or lualatex, with the packages its first lines name, in any layout (two columns, beamer, minipage).</translation>
    </message>
    <message>
        <source>Nepoznat format &quot;%1&quot;; dozvoljeni su tekst, tsv, csv, md, html, tex, xlsx i moodle.</source>
        <translation>Unknown format &quot;%1&quot;; use tekst, tsv, csv, md, html, tex, xlsx or moodle.</translation>
    </message>
    <message>
        <source>zapis</source>
        <comment>value name in --help</comment>
        <translation>representation</translation>
    </message>
    <message>
        <source>bita</source>
        <comment>value name in --help</comment>
        <translation>bits</translation>
    </message>
    <message>
        <source>format</source>
        <comment>value name in --help</comment>
        <translation>format</translation>
    </message>
    <message>
        <source>fajl</source>
        <comment>value name in --help</comment>
        <translation>file</translation>
    </message>
    <message>
        <source>seme</source>
        <comment>value name in --help</comment>
        <translation>seed</translation>
    </message>
    <message>
        <source>spisak</source>
        <comment>value name in --help</comment>
        <translation>list</translation>
    </message>
    <message>
        <source>procenat</source>
        <comment>value name in --help</comment>
        <translation>percent</translation>
    </message>
    <message>
        <source>jezik</source>
        <comment>value name in --help</comment>
        <translation>language</translation>
    </message>
    <message>
        <source>Ocenjuje tabelu iz fajla (CSV, TSV, xlsx ili ods, kako ih program ili tabelarni program pišu) prema postupku A OP B; više fajlova (i posle prvog, pre A OP B) ili fasciklu ocenjuje kao razred.</source>
        <translation>Grades the table in the file (CSV, TSV, xlsx or ods, as the program or a spreadsheet writes them) against the procedure of A OP B; several files (also after the first, before A OP B) or a folder are graded as a class.</translation>
    </message>
    <message>
        <source>Uz --proveri upisuje ocene u CSV fajl, po jedan red za svaki fajl: ime, tačni redovi, redovi i procenat.</source>
        <translation>With --proveri, writes the grades to a CSV file, a row for each file: its name, the correct rows, the rows and the percentage.</translation>
    </message>
    <message>
        <source>Uz -f moodle: pun (podrazumevano) pita svaki registar i komentar svakog reda; kratak pita komentar svakog reda koji nije pomeranje, a u poslednjem redu i A i P.</source>
        <translation>With -f moodle: pun (the default) asks every register and the comment of every row; kratak asks the comment of every row that is not a shift, and A and P in the last row too.</translation>
    </message>
    <message>
        <source>vrsta</source>
        <comment>value name in --help</comment>
        <translation>kind</translation>
    </message>
    <message>
        <source>Opcija --kviz važi samo uz -f moodle.</source>
        <translation>The option --kviz applies only with -f moodle.</translation>
    </message>
    <message>
        <source>Nepoznat kviz &quot;%1&quot;; dozvoljeni su pun i kratak.</source>
        <translation>Unknown quiz &quot;%1&quot;; use pun or kratak.</translation>
    </message>
    <message>
        <source>Uz -z pk množi Butovim algoritmom (bez nje potpuni komplement nema množenja).</source>
        <translation>With -z pk, multiplies by Booth&apos;s algorithm (without it two&apos;s complement has no multiplication).</translation>
    </message>
    <message>
        <source>Uz znak i apsolutnu vrednost deli i računa ostatak bez restauracije.</source>
        <translation>With sign and magnitude, divides and takes the remainder without restoring.</translation>
    </message>
    <message>
        <source>Opcija --but ide uz -z pk: Butovo množenje je u potpunom komplementu.</source>
        <translation>The option --but goes with -z pk: Booth multiplication is in two&apos;s complement.</translation>
    </message>
    <message>
        <source>Opcija --bez-restauracije ne ide uz -z pk: deljenje bez restauracije je u znaku i apsolutnoj vrednosti.</source>
        <translation>The option --bez-restauracije does not go with -z pk: non-restoring division is in sign and magnitude.</translation>
    </message>
    <message>
        <source>Spisak razreda (CSV, xlsx ili ods; kolone &quot;Ime i prezime&quot; i &quot;Indeks&quot; ili prve dve). Uz --zadaci i -o FASCIKLA piše list svakog studenta, seme je njegov indeks; uz --proveri pripisuje svaki rad studentu i proverava da li su zadaci iz njegovog semena.</source>
        <translation>The class list (CSV, xlsx or ods; the columns &quot;Name&quot; and &quot;Student ID&quot;, or the first two). With --zadaci and -o FOLDER writes each student&apos;s sheet, the seed their index; with --proveri matches each sheet to its student and checks that its tasks are from the student&apos;s seed.</translation>
    </message>
    <message>
        <source>Opcija --spisak ide uz --zadaci ili --proveri.</source>
        <translation>The option --spisak goes with --zadaci or --proveri.</translation>
    </message>
    <message>
        <source>Opcija --operacije važi samo uz --zadaci.</source>
        <translation>The option --operacije applies only with --zadaci.</translation>
    </message>
    <message>
        <source>Opcija --seme ide uz --zadaci ili --proveri.</source>
        <translation>The option --seme goes with --zadaci or --proveri.</translation>
    </message>
    <message>
        <source>Uz --proveri i --seme se ne navode operandi A OP B: zadaci se čitaju iz svakog rada.</source>
        <translation>With --proveri and --seme give no operands A OP B: the tasks are read from each sheet.</translation>
    </message>
    <message>
        <source>Opciji --spisak treba ime fajla.</source>
        <translation>The option --spisak needs a file name.</translation>
    </message>
    <message>
        <source>Uz --spisak se ne navodi --seme: seme svakog studenta je njegov indeks.</source>
        <translation>With --spisak give no --seme: each student&apos;s seed is their index.</translation>
    </message>
    <message>
        <source>Uz --spisak se ne navode operandi A OP B: zadaci se čitaju iz svakog rada.</source>
        <translation>With --spisak give no operands A OP B: the tasks are read from each sheet.</translation>
    </message>
    <message>
        <source>Uz --spisak i --zadaci navedite -o FASCIKLA: svaki student dobija svoj fajl u njoj.</source>
        <translation>With --spisak and --zadaci give -o FOLDER: each student gets a file of their own in it.</translation>
    </message>
</context>
<context>
    <name>DugmeOperacije</name>
    <message>
        <source>Izračunaj: množenje</source>
        <translation>Calculate: multiplication</translation>
    </message>
    <message>
        <source>Izračunaj: deljenje</source>
        <translation>Calculate: division</translation>
    </message>
    <message>
        <source>Izračunaj: ostatak</source>
        <translation>Calculate: remainder</translation>
    </message>
</context>
<context>
    <name>GlavniMeni</name>
    <message>
        <source>&amp;Fajl</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Novi zadatak</source>
        <translation>&amp;New task</translation>
    </message>
    <message>
        <source>&amp;Sačuvaj postupak...</source>
        <translation>&amp;Save procedure...</translation>
    </message>
    <message>
        <source>&amp;Izlaz</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Po&amp;dešavanja</source>
        <translation>Se&amp;ttings</translation>
    </message>
    <message>
        <source>Brojevi</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>&amp;Zapis</source>
        <translation>&amp;Representation</translation>
    </message>
    <message>
        <source>Znak i Asolutna Vrednost</source>
        <translation>Sign and magnitude</translation>
    </message>
    <message>
        <source>Potpuni Komplement</source>
        <translation>Two&apos;s complement</translation>
    </message>
    <message>
        <source>&amp;Velicina</source>
        <translation>&amp;Word size</translation>
    </message>
    <message>
        <source>%1 bita</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>Operacija</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Množenje</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>&amp;Deljenje</source>
        <translation>&amp;Division</translation>
    </message>
    <message>
        <source>&amp;Moduo</source>
        <translation>&amp;Remainder</translation>
    </message>
    <message>
        <source>Način ispisa</source>
        <translation>Output mode</translation>
    </message>
    <message>
        <source>Korak po korak</source>
        <translation>Step by step</translation>
    </message>
    <message>
        <source>Ceo postupak</source>
        <translation>Whole procedure</translation>
    </message>
    <message>
        <source>&amp;Vežba</source>
        <translation>&amp;Exercise</translation>
    </message>
    <message>
        <source>&amp;Izgled</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Uvećaj</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>U&amp;manji</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>&amp;Prirodna veličina</source>
        <translation>&amp;Actual size</translation>
    </message>
    <message>
        <source>&amp;Tamna tema</source>
        <translation>&amp;Dark theme</translation>
    </message>
    <message>
        <source>&amp;Jezik</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Po&amp;moc</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Znak i A.P.</source>
        <translation>About &amp;sign and magnitude</translation>
    </message>
    <message>
        <source>Potpuni Kom.</source>
        <translation>About &amp;two&apos;s complement</translation>
    </message>
    <message>
        <source>&amp;Brzina puštanja</source>
        <translation>Play &amp;speed</translation>
    </message>
    <message>
        <source>&amp;Sporo (1,2 s)</source>
        <translation>S&amp;low (1.2 s)</translation>
    </message>
    <message>
        <source>S&amp;rednje (0,6 s)</source>
        <translation>&amp;Medium (0.6 s)</translation>
    </message>
    <message>
        <source>&amp;Brzo (0,25 s)</source>
        <translation>&amp;Fast (0.25 s)</translation>
    </message>
    <message>
        <source>Promenljiva &amp;veličina prozora</source>
        <translation>&amp;Resizable window</translation>
    </message>
    <message>
        <source>&amp;Algoritam</source>
        <translation>&amp;Algorithm</translation>
    </message>
    <message>
        <source>&amp;Butovo množenje u potpunom komplementu</source>
        <translation>&amp;Booth multiplication in two&apos;s complement</translation>
    </message>
    <message>
        <source>Deljenje bez &amp;restauracije</source>
        <translation>&amp;Non-restoring division</translation>
    </message>
    <message>
        <source>&amp;Butovo množenje</source>
        <translation>About &amp;Booth multiplication</translation>
    </message>
    <message>
        <source>&amp;Deljenje bez restauracije</source>
        <translation>About &amp;non-restoring division</translation>
    </message>
</context>
<context>
    <name>Ispit</name>
    <message>
        <source>Zadatak %1 (%2)</source>
        <translation>Task %1 (%2)</translation>
    </message>
    <message>
        <source>Zadatak %1</source>
        <translation>Task %1</translation>
    </message>
    <message>
        <source>Ime i prezime: ______  Indeks: ______</source>
        <translation>Name: ______  Student ID: ______</translation>
    </message>
    <message>
        <source>-kljuc</source>
        <comment>the key&apos;s file name: ispit.tex gives ispit-kljuc.tex</comment>
        <translation>-key</translation>
    </message>
    <message>
        <source>Ime i prezime: %1  Indeks: %2</source>
        <translation>Name: %1  Student ID: %2</translation>
    </message>
</context>
<context>
    <name>KoraciPostupka</name>
    <message>
        <source>&amp;Sledeca</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>&amp;Prethodna</source>
        <translation>&amp;Previous</translation>
    </message>
    <message>
        <source>&amp;Zaustavi</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>P&amp;usti</source>
        <translation>P&amp;lay</translation>
    </message>
</context>
<context>
    <name>Operandi</name>
    <message>
        <source>Broj A</source>
        <translation>Number A</translation>
    </message>
    <message>
        <source>Broj B</source>
        <translation>Number B</translation>
    </message>
</context>
<context>
    <name>PoljeRegistra</name>
    <message>
        <source>Pogrešan je bit %1.</source>
        <translation>Bit %1 is wrong.</translation>
    </message>
    <message>
        <source>Pogrešni su bitovi %1.</source>
        <translation>Bits %1 are wrong.</translation>
    </message>
</context>
<context>
    <name>Prozor</name>
    <message>
        <source>Mnozenje i deljenje celih brojeva</source>
        <translation>Multiplication and division of integers</translation>
    </message>
    <message>
        <source>Postupak nije sačuvan: %1</source>
        <translation>The procedure was not saved: %1</translation>
    </message>
    <message>
        <source>Greska pri cuvanju</source>
        <translation>Could not save</translation>
    </message>
    <message>
        <source>O Aoutoru</source>
        <translation>About the authors</translation>
    </message>
    <message>
        <source>Znak i apsolutna vrednost</source>
        <translation>Sign and magnitude</translation>
    </message>
    <message>
        <source>Potpuni komplemnt</source>
        <translation>Two&apos;s complement</translation>
    </message>
    <message>
        <source>Butovo množenje</source>
        <translation>Booth multiplication</translation>
    </message>
    <message>
        <source>Deljenje bez restauracije</source>
        <translation>Non-restoring division</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Displays help on commandline options.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Displays help including Qt specific options.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Displays version information.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Missing value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unexpected value after &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Go back</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Go forward</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Parent Directory</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Go to the parent directory</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Create New Folder</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Create a New Folder</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>List View</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Change to list view mode</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detail View</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Change to detail view mode</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Sidebar</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>List of places and bookmarks</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>File &amp;name:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rename</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Show &amp;hidden files</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;New Folder</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Find Directory</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Choose</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Directory:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Directories</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Show </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Recent Places</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Are you sure you want to delete &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Could not delete directory.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Directory not found.
Please verify the correct directory name was given.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
File not found.
Please verify the correct file name was given.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date Modified</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>QSaveFile</name>
    <message>
        <source>Filename refers to a directory</source>
        <translation>Filename refers to a directory</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Existing file %1 is not writable</translation>
    </message>
</context>
<context>
    <name>RedPostupka</name>
    <message>
        <source>U potpunom komplementu: %1</source>
        <translation>In two&apos;s complement: %1</translation>
    </message>
    <message>
        <source>promenjen bit %1</source>
        <translation>changed bit %1</translation>
    </message>
    <message>
        <source>promenjeni bitovi %1</source>
        <translation>changed bits %1</translation>
    </message>
</context>
<context>
    <name>Spisak</name>
    <message>
        <source>Spisak &quot;%1&quot;: student &quot;%2&quot; nema indeks.</source>
        <translation>The class list &quot;%1&quot;: the student &quot;%2&quot; has no index.</translation>
    </message>
    <message>
        <source>Spisak &quot;%1&quot;: indeks &quot;%2&quot; ne može da bude ime fajla.</source>
        <translation>The class list &quot;%1&quot;: the index &quot;%2&quot; cannot be a file name.</translation>
    </message>
    <message>
        <source>Spisak &quot;%1&quot;: indeks &quot;%2&quot; se ponavlja.</source>
        <translation>The class list &quot;%1&quot;: the index &quot;%2&quot; is repeated.</translation>
    </message>
    <message>
        <source>Spisak &quot;%1&quot; nema nijednog studenta.</source>
        <translation>The class list &quot;%1&quot; has no student.</translation>
    </message>
</context>
<context>
    <name>SpisakBitova</name>
    <message>
        <source>%1 i %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 and %2</translation>
    </message>
</context>
<context>
    <name>TabelaPostupka</name>
    <message>
        <source>Postupak izračunavanja.</source>
        <translation>Calculation procedure.</translation>
    </message>
    <message>
        <source>&amp;Kopiraj</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Korak %1 od %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Red %1: %2.</source>
        <translation>Row %1: %2.</translation>
    </message>
</context>
<context>
    <name>TekstInformacija</name>
    <message>
        <source>Nacin zapisivanja:</source>
        <translation>Representation:</translation>
    </message>
    <message>
        <source>Znak a apsolutna vrednost</source>
        <translation>Sign and magnitude</translation>
    </message>
    <message>
        <source>Potpuni komplement</source>
        <translation>Two&apos;s complement</translation>
    </message>
    <message>
        <source>Velicina = %1 BITA</source>
        <translation>Word size = %1 bits</translation>
    </message>
    <message>
        <source>Min = %1</source>
        <translation>Min = %1</translation>
    </message>
    <message>
        <source>Max = %1</source>
        <translation>Max = %1</translation>
    </message>
    <message>
        <source>Dozvoljene operacije: X(množenje),</source>
        <translation>Allowed operations: X (multiplication),</translation>
    </message>
    <message>
        <source> \(Deljenje), M(moduo ili ostatak).</source>
        <translation> \ (division), M (remainder).</translation>
    </message>
    <message>
        <source>Dozvoljene operacije: \(Deljenje),</source>
        <translation>Allowed operations: \ (division),</translation>
    </message>
    <message>
        <source> M(moduo ili ostatak).</source>
        <translation> M (remainder).</translation>
    </message>
</context>
<context>
    <name>VezbaProzora</name>
    <message>
        <source>Pro&amp;veri</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>&amp;Savet</source>
        <translation>H&amp;int</translation>
    </message>
    <message>
        <source>Po&amp;kaži red</source>
        <translation>Show &amp;row</translation>
    </message>
    <message numerus="yes">
        <source>Red %1, %2, %n bitova</source>
        <translation>
            <numerusform>Row %1, %2, %n bit</numerusform>
            <numerusform>Row %1, %2, %n bits</numerusform>
        </translation>
    </message>
    <message>
        <source>Red %1, komentar</source>
        <translation>Row %1, comment</translation>
    </message>
    <message>
        <source>Red %1: %2.</source>
        <translation>Row %1: %2.</translation>
    </message>
</context>
<context>
    <name>cuvanje</name>
    <message>
        <source>Sačuvaj postupak</source>
        <translation>Save procedure</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>TSV, vrednosti odvojene tabulatorom (*.tsv)</source>
        <translation>TSV, tab-separated values (*.tsv)</translation>
    </message>
    <message>
        <source>Tekst (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <source>HTML (*.html)</source>
        <translation>HTML (*.html)</translation>
    </message>
    <message>
        <source>LaTeX (*.tex)</source>
        <translation>LaTeX (*.tex)</translation>
    </message>
    <message>
        <source>Excel (*.xlsx)</source>
        <translation>Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Postupak izračunavanja</source>
        <translation>Calculation procedure</translation>
    </message>
    <message>
        <source>Nepoznat nastavak &quot;%1&quot;</source>
        <translation>Unknown extension &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Moodle XML (*.xml)</source>
        <translation>Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>mnozenje</source>
        <comment>the offered file name</comment>
        <translation>multiplication</translation>
    </message>
    <message>
        <source>deljenje</source>
        <comment>the offered file name</comment>
        <translation>division</translation>
    </message>
    <message>
        <source>moduo</source>
        <comment>the offered file name</comment>
        <translation>remainder</translation>
    </message>
    <message>
        <source>zn</source>
        <comment>the offered file name</comment>
        <translation>sm</translation>
    </message>
    <message>
        <source>pk</source>
        <comment>the offered file name</comment>
        <translation>tc</translation>
    </message>
    <message>
        <source>%1_%2_%3b_%4_%5</source>
        <comment>the offered file name: the operation, the representation, the bits, A and B</comment>
        <translation>%1_%2_%3b_%4_%5</translation>
    </message>
    <message>
        <source>CSV dokument</source>
        <translation>CSV document</translation>
    </message>
    <message>
        <source>TSV dokument</source>
        <translation>TSV document</translation>
    </message>
    <message>
        <source>Tekstualni dokument</source>
        <translation>Text document</translation>
    </message>
    <message>
        <source>Markdown dokument</source>
        <translation>Markdown document</translation>
    </message>
    <message>
        <source>HTML dokument</source>
        <translation>HTML document</translation>
    </message>
    <message>
        <source>LaTeX dokument</source>
        <translation>LaTeX document</translation>
    </message>
    <message>
        <source>Excel radna sveska</source>
        <translation>Excel workbook</translation>
    </message>
    <message>
        <source>XML dokument</source>
        <translation>XML document</translation>
    </message>
    <message>
        <source>PDF dokument</source>
        <translation>PDF document</translation>
    </message>
    <message>
        <source>d. M. yyyy. HH:mm</source>
        <comment>a file&apos;s time of change in the save dialog, as QDateTime formats</comment>
        <translation>d MMM yyyy HH:mm</translation>
    </message>
    <message>
        <source>Fajl</source>
        <comment>a file&apos;s type</comment>
        <translation>File</translation>
    </message>
    <message>
        <source>%1 fajl</source>
        <comment>a file&apos;s type by its extension</comment>
        <translation>%1 file</translation>
    </message>
    <message numerus="yes">
        <source>%n bajtova</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>izvoz</name>
    <message>
        <source>Xlsx nije napisan: %1</source>
        <translation>The xlsx workbook was not written: %1</translation>
    </message>
    <message>
        <source>Zadatak %1 (%2)</source>
        <translation>Task %1 (%2)</translation>
    </message>
    <message>
        <source>Pogrešan %1 u redu %2.</source>
        <translation>Wrong %1 in row %2.</translation>
    </message>
</context>
<context>
    <name>jezgro</name>
    <message>
        <source>Pocetno stanje</source>
        <translation>Initial state</translation>
    </message>
    <message>
        <source>A = A+M</source>
        <translation>A = A+M</translation>
    </message>
    <message>
        <source>Bez akcije</source>
        <translation>No operation</translation>
    </message>
    <message>
        <source>Pomeranje udesno</source>
        <translation>Shift right</translation>
    </message>
    <message>
        <source>Pomeranje ulevo</source>
        <translation>Shift left</translation>
    </message>
    <message>
        <source>P0&lt;-1 Oduzimanje uspesno.</source>
        <translation>P0&lt;-1 Subtraction succeeded.</translation>
    </message>
    <message>
        <source>P0&lt;-0 Oduziomanje neuspesno. A ostaje nepromenjen.</source>
        <translation>P0&lt;-0 Subtraction failed: A unchanged.</translation>
    </message>
    <message>
        <source>Oduzimanje A = A-M</source>
        <translation>Subtract A = A-M</translation>
    </message>
    <message>
        <source>Oduzimanje A = A+M</source>
        <translation>Add A = A+M</translation>
    </message>
    <message>
        <source>P0&lt;-1</source>
        <translation>P0&lt;-1</translation>
    </message>
    <message>
        <source>P0&lt;-0. Restauracija sadrzaja A</source>
        <translation>P0&lt;-0. Restore A</translation>
    </message>
    <message>
        <source>Znak deljenika i delioca nije isti P = -P</source>
        <translation>Dividend and divisor signs differ: P = -P</translation>
    </message>
    <message>
        <source>GRESKA 001: Prerkoracenje pri postavljanju vrednosti neoznacenog broja!!!</source>
        <translation>ERROR 001: Overflow when setting the value of an unsigned number.</translation>
    </message>
    <message>
        <source>GRESKA 002: Negativna vrednost neoznacenog broja nije moguca!!!</source>
        <translation>ERROR 002: An unsigned number cannot be negative.</translation>
    </message>
    <message>
        <source>GRESKA 003:Prekoracenje pri sabiranju neoznacenih celih brojeva!!!</source>
        <translation>ERROR 003: Overflow in unsigned integer addition.</translation>
    </message>
    <message>
        <source>GRESKA 004:Umanjilac veci od umanjenika kod oduzimanja neoznacenih brojeva!!!</source>
        <translation>ERROR 004: Subtrahend greater than minuend in unsigned subtraction.</translation>
    </message>
    <message>
        <source>GRESKA 005: Velicina broja zapisanog u obliku Znak i Apsolutna vrednost nemoze da bude manji od 1</source>
        <translation>ERROR 005: The size of a sign-and-magnitude number cannot be less than 1.</translation>
    </message>
    <message>
        <source>GRESKA 006:Vrednost broja zapisanog u obliku Potpunog koplementa neodgovarajuci(prevelik ili premali)!!!</source>
        <translation>ERROR 006: Value out of range for a two&apos;s complement number (too large or too small).</translation>
    </message>
    <message>
        <source>GRESKA 007: Prekoracenje priu sabiranju brojeva u potpunom komplementu.</source>
        <translation>ERROR 007: Overflow in two&apos;s complement addition.</translation>
    </message>
    <message>
        <source>GRESKA 8: Deljenje nulom nije moguce!!!</source>
        <translation>ERROR 8: Division by zero is not possible.</translation>
    </message>
    <message>
        <source>GRESKA 009: Prekoracenje pri deljenju brojeva u potpunom komplementu!!!</source>
        <translation>ERROR 009: Overflow in two&apos;s complement division.</translation>
    </message>
    <message>
        <source>A = A-M</source>
        <translation>A = A-M</translation>
    </message>
    <message>
        <source>Aritmeticko pomeranje udesno</source>
        <translation>Arithmetic shift right</translation>
    </message>
    <message>
        <source>P0&lt;-0</source>
        <translation>P0&lt;-0</translation>
    </message>
    <message>
        <source>Korekcija ostatka: A = A+M</source>
        <translation>Remainder correction: A = A+M</translation>
    </message>
</context>
<context>
    <name>komandna_linija</name>
    <message>
        <source>Ispis nije uspeo: %1</source>
        <translation>Writing the output failed: %1</translation>
    </message>
    <message>
        <source>Fajl &quot;%1&quot; ne može da se pročita: %2.</source>
        <translation>The file &quot;%1&quot; cannot be read: %2.</translation>
    </message>
    <message>
        <source>Fajl &quot;%1&quot; nije tabela: veći je od 1 MiB.</source>
        <translation>The file &quot;%1&quot; is not a table: it is larger than 1 MiB.</translation>
    </message>
    <message>
        <source>Fajl &quot;%1&quot; nije tabela: %2.</source>
        <translation>The file &quot;%1&quot; is not a table: %2.</translation>
    </message>
    <message>
        <source>Fajl &quot;%1&quot; nema tabelu postupka.</source>
        <translation>The file &quot;%1&quot; holds no procedure table.</translation>
    </message>
    <message>
        <source>Seme: %1</source>
        <translation>Seed: %1</translation>
    </message>
    <message>
        <source>Zadatak %1: %2</source>
        <translation>Task %1: %2</translation>
    </message>
    <message>
        <source>Fajl &quot;%1&quot; nema redova &quot;Zadatak k (...)&quot;: navedite A OP B.</source>
        <translation>The file &quot;%1&quot; has no lines &quot;Task k (...)&quot;: give A OP B.</translation>
    </message>
    <message>
        <source>Fascikla &quot;%1&quot; nema nijednu tabelu (.csv, .tsv, .xlsx, .ods).</source>
        <translation>The folder &quot;%1&quot; holds no table (.csv, .tsv, .xlsx, .ods).</translation>
    </message>
    <message>
        <source>nije običan fajl</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>nije cela zip arhiva</source>
        <translation>not a whole zip archive</translation>
    </message>
    <message>
        <source>deo &quot;%1&quot; ne može da se pročita</source>
        <translation>its part &quot;%1&quot; cannot be read</translation>
    </message>
    <message>
        <source>Fajl &quot;%1&quot; je oštećen: %2.</source>
        <translation>The file &quot;%1&quot; is damaged: %2.</translation>
    </message>
    <message>
        <source>Fajl &quot;%1&quot; je prevelik: raspakovan bi zauzeo više od %2 MiB.</source>
        <translation>The file &quot;%1&quot; is too large: unpacked it would take more than %2 MiB.</translation>
    </message>
    <message>
        <source>Tekst nije u kodu UTF-8; pročitan je kao %1.</source>
        <translation>The text is not in UTF-8; it was read as %1.</translation>
    </message>
    <message>
        <source>Fajl &quot;%1&quot; nije ocenjen: %2.</source>
        <translation>The file &quot;%1&quot; was not graded: %2.</translation>
    </message>
    <message>
        <source>ime nije u kodu UTF-8</source>
        <translation>its name is not in UTF-8</translation>
    </message>
    <message>
        <source>simbolička veza ne vodi do fajla</source>
        <translation>a symbolic link that leads to no file</translation>
    </message>
    <message>
        <source>nije tabela (.csv, .tsv, .xlsx, .ods)</source>
        <translation>not a table (.csv, .tsv, .xlsx, .ods)</translation>
    </message>
    <message>
        <source>Fajl</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>Indeks</source>
        <translation>Student ID</translation>
    </message>
    <message>
        <source>Seme</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Zadatak %1: tacnih</source>
        <translation>Task %1: correct</translation>
    </message>
    <message>
        <source>Zadatak %1: redova</source>
        <translation>Task %1: rows</translation>
    </message>
    <message>
        <source>Tacnih redova</source>
        <translation>Correct rows</translation>
    </message>
    <message>
        <source>Redova</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Procenat</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>Napomena</source>
        <translation>Note</translation>
    </message>
    <message>
        <source></source>
        <translation></translation>
    </message>
    <message>
        <source>Fajl ocena &quot;%1&quot; je jedan od fajlova koji se ocenjuju; izaberite drugi.</source>
        <translation>The grades file &quot;%1&quot; is one of the files being graded; choose another.</translation>
    </message>
    <message>
        <source>Izlaz &quot;%1&quot; nije fascikla: uz --spisak -o imenuje fasciklu.</source>
        <translation>The output &quot;%1&quot; is no folder: with --spisak, -o names a folder.</translation>
    </message>
    <message>
        <source>fascikla &quot;%1&quot; ne može da se napravi</source>
        <translation>the folder &quot;%1&quot; cannot be made</translation>
    </message>
    <message>
        <source>Zadaci nisu iz semena %1.</source>
        <translation>The tasks are not from the seed %1.</translation>
    </message>
    <message>
        <source>Rad ne pripada nijednom studentu sa spiska.</source>
        <translation>The sheet belongs to no student of the class list.</translation>
    </message>
    <message>
        <source>Nema rada: %1 (%2).</source>
        <translation>No sheet: %1 (%2).</translation>
    </message>
    <message>
        <source>Fajl ocena &quot;%1&quot; je spisak razreda; izaberite drugi.</source>
        <translation>The grades file &quot;%1&quot; is the class list; choose another.</translation>
    </message>
</context>
<context>
    <name>moduli</name>
    <message>
        <source>modul %1 nije mogao da se učita (nema fajla %2)</source>
        <translation>module %1 could not be loaded (its file %2 is missing)</translation>
    </message>
    <message>
        <source>modul %1 nije mogao da se učita (nema biblioteke %2 koja mu je potrebna)</source>
        <translation>module %1 could not be loaded (the library %2 it needs is missing)</translation>
    </message>
    <message>
        <source>modul %1 nije mogao da se učita (%2)</source>
        <translation>module %1 could not be loaded (%2)</translation>
    </message>
</context>
<context>
    <name>proracun</name>
    <message>
        <source>%1 = %2 binarno %3</source>
        <translation>%1 = %2, binary %3</translation>
    </message>
    <message>
        <source>Rezultat</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Br.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Komentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>A nije pravilno unet!!!</source>
        <translation>A is not a valid integer.</translation>
    </message>
    <message>
        <source>B nije pravilno unet!!!</source>
        <translation>B is not a valid integer.</translation>
    </message>
    <message>
        <source>Greska Pri unosu broja</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>Obaveštenje</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Mogućnost množenja dva broja zapisana u potpunom koplementu biće dodata u kasnijim verzijama.</source>
        <translation>Multiplication of two numbers in two&apos;s complement will be added in a later version.</translation>
    </message>
    <message>
        <source>Poslednji korak je ispisan.</source>
        <translation>The last step has been shown.</translation>
    </message>
    <message>
        <source>Postupak izračunavanja</source>
        <translation>Calculation procedure</translation>
    </message>
    <message>
        <source>Postupak</source>
        <translation>Procedure</translation>
    </message>
    <message>
        <source>sr-Latn</source>
        <comment>BCP 47 tag of the documents written</comment>
        <translation>en</translation>
    </message>
    <message>
        <source>%1 = </source>
        <translation>%1 = </translation>
    </message>
</context>
<context>
    <name>sistem</name>
    <message>
        <source>pristup nije dozvoljen</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>na disku nema mesta</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>sistem fajlova je samo za čitanje</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>fajl je prevelik</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>nema takvog fajla ili fascikle</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>to je fascikla, a ne fajl</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>operacija nije dozvoljena</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>prekinuto signalom</source>
        <translation>Interrupted system call</translation>
    </message>
    <message>
        <source>greška ulaza ili izlaza</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>nema takvog uređaja ili adrese</source>
        <translation>No such device or address</translation>
    </message>
    <message>
        <source>neispravan opisnik fajla</source>
        <translation>Bad file descriptor</translation>
    </message>
    <message>
        <source>resurs trenutno nije dostupan</source>
        <translation>Resource temporarily unavailable</translation>
    </message>
    <message>
        <source>nema dovoljno memorije</source>
        <translation>Cannot allocate memory</translation>
    </message>
    <message>
        <source>neispravna adresa</source>
        <translation>Bad address</translation>
    </message>
    <message>
        <source>uređaj ili resurs je zauzet</source>
        <translation>Device or resource busy</translation>
    </message>
    <message>
        <source>fajl već postoji</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>fajl se ne može premestiti na drugi uređaj</source>
        <translation>Invalid cross-device link</translation>
    </message>
    <message>
        <source>nema takvog uređaja</source>
        <translation>No such device</translation>
    </message>
    <message>
        <source>deo putanje nije fascikla</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>neispravan argument</source>
        <translation>Invalid argument</translation>
    </message>
    <message>
        <source>u sistemu je otvoreno previše fajlova</source>
        <translation>Too many open files in system</translation>
    </message>
    <message>
        <source>otvoreno je previše fajlova</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>fajl je zauzet</source>
        <translation>Text file busy</translation>
    </message>
    <message>
        <source>u fajlu se ne može premeštati</source>
        <translation>Illegal seek</translation>
    </message>
    <message>
        <source>previše veza</source>
        <translation>Too many links</translation>
    </message>
    <message>
        <source>prekinuta cev</source>
        <translation>Broken pipe</translation>
    </message>
    <message>
        <source>ime fajla je predugačko</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>nema slobodnih zaključavanja</source>
        <translation>No locks available</translation>
    </message>
    <message>
        <source>fascikla nije prazna</source>
        <translation>Directory not empty</translation>
    </message>
    <message>
        <source>previše nivoa simboličkih veza</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>vrednost je prevelika za tip podatka</source>
        <translation>Value too large for defined data type</translation>
    </message>
    <message>
        <source>operacija nije podržana</source>
        <translation>Operation not supported</translation>
    </message>
    <message>
        <source>vreme veze je isteklo</source>
        <translation>Connection timed out</translation>
    </message>
    <message>
        <source>zastareo opisnik fajla</source>
        <translation>Stale file handle</translation>
    </message>
    <message>
        <source>kvota diska je prekoračena</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>nepoznata greška sistema (%1)</source>
        <translation>unknown system error (%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nije običan fajl i ne zamenjuje se</source>
        <translation>&quot;%1&quot; is not a regular file and is not replaced</translation>
    </message>
</context>
<context>
    <name>stranica</name>
    <message>
        <source>Mnozenje i deljenje celih brojeva</source>
        <translation>Multiplication and division of integers</translation>
    </message>
    <message>
        <source>Množenje i deljenje celih brojeva na binarnim registrima: znak i apsolutna vrednost, potpuni komplement, postupak korak po korak.</source>
        <translation>Multiplication and division of integers on binary registers: sign and magnitude, two&apos;s complement, the procedure step by step.</translation>
    </message>
    <message>
        <source>Stranici je potreban JavaScript.</source>
        <translation>This page needs JavaScript.</translation>
    </message>
    <message>
        <source>Jezik</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Zapis</source>
        <translation>Representation</translation>
    </message>
    <message>
        <source>Znak i Asolutna Vrednost</source>
        <translation>Sign and magnitude</translation>
    </message>
    <message>
        <source>Potpuni Komplement</source>
        <translation>Two&apos;s complement</translation>
    </message>
    <message>
        <source>Velicina</source>
        <translation>Word size</translation>
    </message>
    <message>
        <source>4 bita</source>
        <translation>4 bits</translation>
    </message>
    <message>
        <source>8 bita</source>
        <translation>8 bits</translation>
    </message>
    <message>
        <source>16 bita</source>
        <translation>16 bits</translation>
    </message>
    <message>
        <source>32 bita</source>
        <translation>32 bits</translation>
    </message>
    <message>
        <source>Operacija</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Množenje</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Deljenje</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Moduo</source>
        <translation>Remainder</translation>
    </message>
    <message>
        <source>Način ispisa</source>
        <translation>Output mode</translation>
    </message>
    <message>
        <source>Ceo postupak</source>
        <translation>Whole procedure</translation>
    </message>
    <message>
        <source>Korak po korak</source>
        <translation>Step by step</translation>
    </message>
    <message>
        <source>Vežba</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Broj A</source>
        <translation>Number A</translation>
    </message>
    <message>
        <source>Broj B</source>
        <translation>Number B</translation>
    </message>
    <message>
        <source>Izračunaj: množenje</source>
        <translation>Calculate: multiplication</translation>
    </message>
    <message>
        <source>Izračunaj: deljenje</source>
        <translation>Calculate: division</translation>
    </message>
    <message>
        <source>Izračunaj: ostatak</source>
        <translation>Calculate: remainder</translation>
    </message>
    <message>
        <source>Operandi i rezultat</source>
        <translation>Operands and result</translation>
    </message>
    <message>
        <source>&amp;Sledeca</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>&amp;Prethodna</source>
        <translation>&amp;Previous</translation>
    </message>
    <message>
        <source>P&amp;usti</source>
        <translation>P&amp;lay</translation>
    </message>
    <message>
        <source>&amp;Zaustavi</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Korak %1 od %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Postupak izračunavanja.</source>
        <translation>Calculation procedure.</translation>
    </message>
    <message>
        <source>Pro&amp;veri</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>&amp;Savet</source>
        <translation>H&amp;int</translation>
    </message>
    <message>
        <source>Po&amp;kaži red</source>
        <translation>Show &amp;row</translation>
    </message>
    <message>
        <source>Kopiraj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Sačuvaj postupak</source>
        <translation>Save procedure</translation>
    </message>
    <message>
        <source>Sačuvaj postupak:</source>
        <translation>Save procedure:</translation>
    </message>
    <message>
        <source>Tekst</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Tekst (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>TSV, vrednosti odvojene tabulatorom (*.tsv)</source>
        <translation>TSV, tab-separated values (*.tsv)</translation>
    </message>
    <message>
        <source>Nepoznat jezik &quot;%1&quot;; dozvoljeni su sr-Latn (i sr), sr-Cyrl i en.</source>
        <translation>Unknown language &quot;%1&quot;; use sr-Latn (also sr), sr-Cyrl or en.</translation>
    </message>
    <message>
        <source>Nepoznat zapis &quot;%1&quot;; dozvoljeni su zn i pk.</source>
        <translation>Unknown representation &quot;%1&quot;; use zn or pk.</translation>
    </message>
    <message>
        <source>Nepoznata veličina &quot;%1&quot;; dozvoljene su 4, 8, 16 i 32 bita.</source>
        <translation>Unknown word size &quot;%1&quot;; use 4, 8, 16 or 32 bits.</translation>
    </message>
    <message>
        <source>Nepoznata operacija &quot;%1&quot;; dozvoljene su x, X, *, /, \, mod i %.</source>
        <translation>Unknown operation &quot;%1&quot;; use x, X, *, /, \, mod or %.</translation>
    </message>
    <message>
        <source>Nepoznat način ispisa &quot;%1&quot;; dozvoljeni su ceo, koraci i vezba.</source>
        <translation>Unknown output mode &quot;%1&quot;; use ceo, koraci or vezba.</translation>
    </message>
    <message>
        <source>Program nije učitan: %1</source>
        <translation>The program did not load: %1</translation>
    </message>
    <message>
        <source>ovaj pregledač ne izvršava WebAssembly.</source>
        <translation>this browser does not run WebAssembly.</translation>
    </message>
    <message>
        <source>skripta aritmetika_jezgro.js nije učitana.</source>
        <translation>the script aritmetika_jezgro.js did not load.</translation>
    </message>
    <message>
        <source>bezbednosna pravila sajta (Content-Security-Policy) ne dozvoljavaju WebAssembly.</source>
        <translation>the site&apos;s security rules (Content-Security-Policy) do not allow WebAssembly.</translation>
    </message>
    <message>
        <source>Kopirano.</source>
        <translation>Copied.</translation>
    </message>
    <message>
        <source>Kopiranje nije uspelo.</source>
        <translation>Copying failed.</translation>
    </message>
    <message>
        <source>Pogrešan je bit %1.</source>
        <translation>Bit %1 is wrong.</translation>
    </message>
    <message>
        <source>Pogrešni su bitovi %1.</source>
        <translation>Bits %1 are wrong.</translation>
    </message>
    <message>
        <source>%1 i %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message numerus="yes">
        <source>Red %1, %2, %n bitova</source>
        <translation>
            <numerusform>Row %1, %2, %n bit</numerusform>
            <numerusform>Row %1, %2, %n bits</numerusform>
        </translation>
    </message>
    <message>
        <source>Red %1, komentar</source>
        <translation>Row %1, comment</translation>
    </message>
    <message>
        <source>%1_%2_%3b_%4_%5</source>
        <translation>%1_%2_%3b_%4_%5</translation>
    </message>
    <message>
        <source>mnozenje</source>
        <translation>multiplication</translation>
    </message>
    <message>
        <source>deljenje</source>
        <translation>division</translation>
    </message>
    <message>
        <source>moduo</source>
        <translation>remainder</translation>
    </message>
    <message>
        <source>zn</source>
        <translation>sm</translation>
    </message>
    <message>
        <source>pk</source>
        <translation>tc</translation>
    </message>
    <message>
        <source>Algoritam</source>
        <translation>Algorithm</translation>
    </message>
    <message>
        <source>Butovo množenje u potpunom komplementu</source>
        <translation>Booth multiplication in two&apos;s complement</translation>
    </message>
    <message>
        <source>Deljenje bez restauracije</source>
        <translation>Non-restoring division</translation>
    </message>
    <message>
        <source>Nepoznata vrednost &quot;%1&quot; za %2; dozvoljena je samo da.</source>
        <translation>Unknown value &quot;%1&quot; for %2; only da is allowed.</translation>
    </message>
    <message>
        <source>Opcija --but ide uz -z pk: Butovo množenje je u potpunom komplementu.</source>
        <translation>The option --but goes with -z pk: Booth multiplication is in two&apos;s complement.</translation>
    </message>
    <message>
        <source>Opcija --bez-restauracije ne ide uz -z pk: deljenje bez restauracije je u znaku i apsolutnoj vrednosti.</source>
        <translation>The option --bez-restauracije does not go with -z pk: non-restoring division is in sign and magnitude.</translation>
    </message>
    <message>
        <source>Red %1: %2.</source>
        <translation>Row %1: %2.</translation>
    </message>
</context>
<context>
    <name>tekstovi</name>
    <message>
        <source>Mnozenje i deljenje celih brojeva

Program su napisali njegovi autori kao nastavno sredstvo
za množenje i deljenje binarno kodiranih celih brojeva
zapisanih u obliku znak i apsolutna vrednost
i u obliku potpunog komplementa.
Sva prava zadržavaju autori programa.</source>
        <translation>Multiplication and division of integers

The program was written by its authors as a teaching aid
for multiplying and dividing binary-coded integers
written in sign and magnitude
and in two&apos;s complement.
All rights reserved by the authors of the program.</translation>
    </message>
    <message>
        <source>Množenje:

Dva broja zapisana u obliku znak i apsolutna vrednost se množe
tako što im se prvo izmnože apsolutne vrednosti a posle se odredi
znak proizvoda po pravilima za određivanje znaka.
Množenje neoznačenih brojeva se vrši po sledećem algoritmu:
Koriste se tri registra A,M,P i jednobitni registar C
Množenik se upisuje u M, množilac u P, a u A i C nula
1. Ako je bit najmanje težine množioca 1 onda se vrsi
sabiranje. U suprotnom ništa se nedešava.
2. Vrši se logičko pomeranje udesno registra C,A i P
kao jednog registra.
3. Prethodni koraci se ponavljaju sve dok se
neobrade svi bitovi.
4. Vrednost prizvoda je upisana u registrima A i P
(posmatrajući ih kao jedan registar)


Deljenje:

Dva broja zapisana u obliku znak i apsolutna vrednost se dele
tako što im se prvo podele apsolutne vrednosti a posle se odredi
znak količnika i ostatka po pravilima za određivanje znaka.
Deljenje neoznacenih brojeva se vrši po sledećem algoritmu:
Koriste se tri registra A,M,P.
Deljenik se upisuje u registar P,u M delilac,a u A nula.
1. Vrši se logičko pomeranje ulevo registra A i P
kao jednog registra.
2. Sadržaj registra M se oduzima od sadržaja registra A.
3. Ako je A&gt;=0 u bit najmanje težine registra P se upisuje 1,
u suprotnom se u bit najanje težine upisuje 0
a sadržaj registra A se restaurira.
4. Prethodni koraci se ponavljaju sve dok se
neobrade svi bitovi.
5. Količnik se nalazi u registru P, a ostatak u regitru A.
</source>
        <translation>Multiplication:

Two numbers in sign and magnitude are multiplied
by first multiplying their magnitudes and then finding
the sign of the product by the rules of signs.
Unsigned numbers are multiplied by the following algorithm:
three registers A, M, P and a one-bit register C are used.
The multiplicand is written into M, the multiplier into P, zero into A and C.
1. If the least significant bit of the multiplier is 1,
M is added to A. Otherwise nothing is done.
2. C, A and P are shifted right logically
as one register.
3. The steps above are repeated until
every bit has been processed.
4. The product is in registers A and P
(taken as one register).


Division:

Two numbers in sign and magnitude are divided
by first dividing their magnitudes and then finding
the signs of the quotient and the remainder by the rules of signs.
Unsigned numbers are divided by the following algorithm:
three registers A, M, P are used.
The dividend is written into register P, the divisor into M, zero into A.
1. A and P are shifted left logically
as one register.
2. Register M is subtracted from register A.
3. If A &gt;= 0, 1 is written into the least significant bit of P;
otherwise 0 is written into the least significant bit
and register A is restored.
4. The steps above are repeated until
every bit has been processed.
5. The quotient is in register P, the remainder in register A.
</translation>
    </message>
    <message>
        <source>Deljenje:

Dva boja zapisana u Potpunom komplementu se dele korišćemnjem
sledećeg algoritma:
Koriste se tri registra M,A,P
U registar A i P se upisuje deljenik posmatran kao broj zapisan
u potpunom komplementu dužine 2n.
1. Sadržaj registra A i P se pomera za jedno mesto ulevo
(posmatarjući ih kao jedan registar)
2. Ako M i A imaju isti znak izvrašava se oduzimanje A=A-M
u suprotnom A=A+M. Operacija se smatra uspesnom ako je znak
registra A nepromenjen.
3. Ako je operacija uspesna ili (A=0 i svi preostali bitovi deljenika u P su 0) bit najmanje težine
registra P se postavlja na 1. U suprotnom se bit najanje težine
registra P postavlja na 0.
4. Koraci se ponavljaju sve dok se neobrade svi bitovi (n puta).
5. Ostatak se nalazi u registru A, a ukoliko je znak deljenika i
delioca isti količnik se nalazi u registru P, a ukoliko su
različitog znaka količnik je vrednost registra P sa promenom zanaka.
</source>
        <translation>Division:

Two numbers in two&apos;s complement are divided by
the following algorithm:
three registers M, A, P are used.
The dividend, taken as a two&apos;s complement number of length 2n,
is written into registers A and P.
1. A and P are shifted left by one place
(taken as one register).
2. If M and A have the same sign, A = A-M is done,
otherwise A = A+M. The step succeeds if the sign
of register A is unchanged.
3. If the step succeeded, or (A = 0 and all remaining dividend bits in P are 0),
the least significant bit of register P is set to 1. Otherwise
the least significant bit of register P is set to 0.
4. The steps are repeated until every bit is processed (n times).
5. The remainder is in register A; if the dividend and the divisor
have the same sign, the quotient is in register P, and if their
signs differ, the quotient is the value of register P negated.
</translation>
    </message>
    <message>
        <source>Butovo množenje u potpunom komplementu:

Koriste se registri M i A od n + 1 bita (jedan bit više, sa znakom),
registar P od n bita i jednobitni registar P-1.
Množenik se upisuje u M, množilac u P, a u A i P-1 nula.
1. Posmatra se par bitova P0 i P-1:
10 - oduzima se: A = A-M;
01 - sabira se: A = A+M;
00 i 11 - ništa se ne dešava.
2. Vrši se aritmetičko pomeranje udesno registara A, P i P-1
kao jednog registra: najviši bit A se čuva, a P-1 dobija stari bit P0.
3. Koraci se ponavljaju n puta.
4. Proizvod dužine 2n je upisan u registrima A i P
(posmatrajući ih kao jedan registar, bez najvišeg bita A).
</source>
        <translation>Booth multiplication in two&apos;s complement:

Registers M and A of n + 1 bits (one bit more, with the sign) are used,
register P of n bits and the one-bit register P-1.
The multiplicand is written into M, the multiplier into P, and 0 into A and P-1.
1. The pair of bits P0 and P-1 is looked at:
10 - subtract: A = A-M;
01 - add: A = A+M;
00 and 11 - nothing happens.
2. A, P and P-1 are shifted right arithmetically
as one register: the top bit of A is kept, and P-1 takes the old bit P0.
3. The steps are repeated n times.
4. The product of length 2n is in registers A and P
(taken as one register, without the top bit of A).
</translation>
    </message>
    <message>
        <source>Deljenje bez restauracije u obliku znak i apsolutna vrednost:

Dele se apsolutne vrednosti, a znak količnika i ostatka se određuje
kao kod deljenja sa restauracijom.
Koriste se tri registra M, A i P; M i A imaju dva bita više
od apsolutne vrednosti (znak i jedan zaštitni bit).
Deljenik se upisuje u P, delilac u M, a u A nula.
1. Vrši se pomeranje ulevo registara A i P kao jednog registra.
2. Ako A pre pomeranja nije bio negativan, oduzima se: A = A-M;
u suprotnom se sabira: A = A+M. A se ne restaurira.
3. Ako je A sada negativan, u bit najmanje težine registra P
se upisuje 0, a u suprotnom 1.
4. Koraci se ponavljaju za sve bitove apsolutne vrednosti.
5. Ako je na kraju A negativan, ostatak se koriguje: A = A+M.
6. Količnik se nalazi u registru P, a ostatak u registru A.
</source>
        <translation>Non-restoring division in sign and magnitude:

The magnitudes are divided, and the signs of the quotient and the remainder
are found as in restoring division.
Three registers M, A and P are used; M and A have two bits more
than the magnitude (the sign and one guard bit).
The dividend is written into P, the divisor into M, and 0 into A.
1. A and P are shifted left as one register.
2. If A was not negative before the shift, subtract: A = A-M;
otherwise add: A = A+M. A is not restored.
3. If A is now negative, 0 is written into the least significant bit
of register P, otherwise 1.
4. The steps are repeated for every bit of the magnitude.
5. If A is negative at the end, the remainder is corrected: A = A+M.
6. The quotient is in register P and the remainder in register A.
</translation>
    </message>
</context>
<context>
    <name>vezba</name>
    <message>
        <source>%1 (bitovi %2)</source>
        <translation>%1 (bits %2)</translation>
    </message>
    <message>
        <source>tekst nije u kodu UTF-8 (red %1)</source>
        <translation>the text is not UTF-8 (line %1)</translation>
    </message>
    <message>
        <source>kontrolni znak %1 u redu %2</source>
        <translation>control character %1 in line %2</translation>
    </message>
    <message>
        <source>nema nijednog reda</source>
        <translation>it has no lines</translation>
    </message>
    <message>
        <source>A nije vraćen na vrednost pre oduzimanja.</source>
        <translation>A was not restored to its value before the subtraction.</translation>
    </message>
    <message>
        <source>Umesto A+M je računato A-M.</source>
        <translation>A-M was computed instead of A+M.</translation>
    </message>
    <message>
        <source>Umesto A-M je računato A+M.</source>
        <translation>A+M was computed instead of A-M.</translation>
    </message>
    <message>
        <source>Pomeranje je u pogrešnom smeru.</source>
        <translation>The shift goes the wrong way.</translation>
    </message>
    <message>
        <source>Bit koji prelazi iz jednog registra u drugi nije prenet.</source>
        <translation>The bit shifted from one register into the other was not carried over.</translation>
    </message>
    <message>
        <source>U ovom redu P se još ne pomera; pomera se u sledećem redu.</source>
        <translation>P does not shift in this row yet; it shifts in the next row.</translation>
    </message>
    <message>
        <source>Upisan je prethodni red; ovaj korak menja registre.</source>
        <translation>You entered the previous row again; this step changes the registers.</translation>
    </message>
    <message>
        <source>Ovo je red posle ovog; preskočen je jedan korak.</source>
        <translation>This is the next row; a step was skipped.</translation>
    </message>
    <message>
        <source>jer je P0 = 1.</source>
        <translation>because P0 = 1.</translation>
    </message>
    <message>
        <source>jer je P0 = 0.</source>
        <translation>because P0 = 0.</translation>
    </message>
    <message>
        <source>jer se posle svakog bita množioca C, A i P pomeraju udesno.</source>
        <translation>because after each bit of the multiplier, C, A and P shift right.</translation>
    </message>
    <message>
        <source>jer svaki korak deljenja počinje pomeranjem A i P ulevo.</source>
        <translation>because each step of the division begins by shifting A and P left.</translation>
    </message>
    <message>
        <source>jer A nije manji od M.</source>
        <translation>because A is not less than M.</translation>
    </message>
    <message>
        <source>jer je A manji od M.</source>
        <translation>because A is less than M.</translation>
    </message>
    <message>
        <source>jer A i M imaju isti znak.</source>
        <translation>because A and M have the same sign.</translation>
    </message>
    <message>
        <source>jer je A ili M jednak 0.</source>
        <translation>because A or M is 0.</translation>
    </message>
    <message>
        <source>jer A i M imaju različit znak.</source>
        <translation>because A and M have different signs.</translation>
    </message>
    <message>
        <source>jer A posle operacije ima znak kao pre nje ili je 0.</source>
        <translation>because A after the operation has the sign it had before or is 0.</translation>
    </message>
    <message>
        <source>jer A posle operacije ima drugi znak.</source>
        <translation>because A after the operation has the other sign.</translation>
    </message>
    <message>
        <source>jer je A pre operacije bio 0.</source>
        <translation>because A was 0 before the operation.</translation>
    </message>
    <message>
        <source>jer znak deljenika i delioca nije isti.</source>
        <translation>because the dividend and the divisor differ in sign.</translation>
    </message>
    <message>
        <source>jer je A iz negativnog postao 0, a bitovi deljenika koji još ulaze u A su svi 0.</source>
        <translation>because A went from negative to 0 and the dividend bits still to come into A are all 0.</translation>
    </message>
    <message>
        <source>jer je A iz negativnog postao 0, a u A ulaze još jedinice deljenika.</source>
        <translation>because A went from negative to 0 while ones of the dividend are still to come into A.</translation>
    </message>
    <message>
        <source>P0 je 0, pa se u ovom koraku ne sabira.</source>
        <translation>P0 is 0, so this step adds nothing.</translation>
    </message>
    <message>
        <source>P0 je 1, pa se u ovom koraku sabira: A = A+M.</source>
        <translation>P0 is 1, so this step adds: A = A+M.</translation>
    </message>
    <message>
        <source>Prenos zbira A+M upisuje se u C.</source>
        <translation>The carry of the sum A+M goes into C.</translation>
    </message>
    <message>
        <source>Posle pomeranja C je 0.</source>
        <translation>After the shift C is 0.</translation>
    </message>
    <message>
        <source>A je manji od M, pa oduzimanje nije uspelo: A ostaje nepromenjen i P0 &lt;- 0.</source>
        <translation>A is less than M, so the subtraction failed: A stays as it was and P0 &lt;- 0.</translation>
    </message>
    <message>
        <source>A nije manji od M, pa je oduzimanje uspelo: A = A-M i P0 &lt;- 1.</source>
        <translation>A is not less than M, so the subtraction succeeded: A = A-M and P0 &lt;- 1.</translation>
    </message>
    <message>
        <source>Posle uspešnog oduzimanja P0 &lt;- 1.</source>
        <translation>After a successful subtraction P0 &lt;- 1.</translation>
    </message>
    <message>
        <source>Korak je uspeo: A posle operacije ima znak kao pre nje ili je 0, pa P0 &lt;- 1 i A se ne vraća.</source>
        <translation>The step succeeded: A after the operation has the sign it had before or is 0, so P0 &lt;- 1 and A is not restored.</translation>
    </message>
    <message>
        <source>Korak je uspeo: A je iz negativnog postao 0, a bitovi deljenika koji još ulaze u A su svi 0, pa P0 &lt;- 1 i A se ne vraća.</source>
        <translation>The step succeeded: A went from negative to 0 and the dividend bits still to come into A are all 0, so P0 &lt;- 1 and A is not restored.</translation>
    </message>
    <message>
        <source>Korak nije uspeo: A posle operacije ima drugi znak, pa se A vraća i P0 &lt;- 0.</source>
        <translation>The step failed: A after the operation has the other sign, so A is restored and P0 &lt;- 0.</translation>
    </message>
    <message>
        <source>Korak nije uspeo: A je iz negativnog postao 0, a u A ulaze još jedinice deljenika, pa se A vraća i P0 &lt;- 0.</source>
        <translation>The step failed: A went from negative to 0 while ones of the dividend are still to come into A, so A is restored and P0 &lt;- 0.</translation>
    </message>
    <message>
        <source>Korak nije uspeo: A je pre operacije bio 0, pa se A vraća i P0 &lt;- 0.</source>
        <translation>The step failed: A was 0 before the operation, so A is restored and P0 &lt;- 0.</translation>
    </message>
    <message>
        <source>-P je komplement plus 1: posle komplementa dodaje se 1.</source>
        <translation>-P is the ones&apos; complement plus 1: after the complement, 1 is added.</translation>
    </message>
    <message>
        <source>U potpunom komplementu -P se ne dobija promenom znakovnog bita, nego komplementom plus 1.</source>
        <translation>In two&apos;s complement -P is not made by changing the sign bit but by the ones&apos; complement plus 1.</translation>
    </message>
    <message>
        <source>Znak deljenika i delioca nije isti, pa se P negira: P = -P.</source>
        <translation>The dividend and the divisor differ in sign, so P is negated: P = -P.</translation>
    </message>
    <message>
        <source>Red %1: %2 nije niz bitova (&quot;%3&quot;).</source>
        <translation>Row %1: %2 is not a string of bits (&quot;%3&quot;).</translation>
    </message>
    <message>
        <source>Nedostaje red %1.</source>
        <translation>Row %1 is missing.</translation>
    </message>
    <message>
        <source>Nedostaju redovi %1.</source>
        <translation>Rows %1 are missing.</translation>
    </message>
    <message>
        <source>Višak redova: %1.</source>
        <translation>Extra rows: %1.</translation>
    </message>
    <message>
        <source>%1 i %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1 do %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message numerus="yes">
        <source>Tačno: %1 od %n redova.</source>
        <translation>
            <numerusform>Correct: %1 of %n row.</numerusform>
            <numerusform>Correct: %1 of %n rows.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kolone registara su verovatno otvorene kao brojevi; otvorite ih kao tekst.</source>
        <translation>The register columns were probably opened as numbers; open them as text.</translation>
    </message>
    <message>
        <source>Tačno.</source>
        <translation>Right.</translation>
    </message>
    <message>
        <source>Netačno.</source>
        <translation>Wrong.</translation>
    </message>
    <message>
        <source>Pogrešan je %1.</source>
        <translation>Wrong register: %1.</translation>
    </message>
    <message>
        <source>Pogrešni su: %1.</source>
        <translation>Wrong registers: %1.</translation>
    </message>
    <message>
        <source>%1 (bit %2)</source>
        <translation>%1 (bit %2)</translation>
    </message>
    <message>
        <source>%1 nije upisan.</source>
        <translation>%1 is empty.</translation>
    </message>
    <message>
        <source>Komentar nije tačan.</source>
        <translation>The comment is wrong.</translation>
    </message>
    <message>
        <source>Komentar nije upisan.</source>
        <translation>The comment is empty.</translation>
    </message>
    <message>
        <source>Red %1: %2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <source>Ovaj korak: %1, %2</source>
        <translation>This step: %1, %2</translation>
    </message>
    <message>
        <source>Ne menja se nijedan registar.</source>
        <translation>This step changes no register.</translation>
    </message>
    <message>
        <source>Menja se: %1.</source>
        <translation>Register that changes: %1.</translation>
    </message>
    <message>
        <source>Menjaju se: %1.</source>
        <translation>Registers that change: %1.</translation>
    </message>
    <message>
        <source>Vežba je gotova: %1 koraka, tačnih iz prvog pokušaja %2, pokušaja %3, saveta %4, pokazanih redova %5.</source>
        <translation>Exercise complete: %1 steps; correct on the first try: %2; checks: %3; hints: %4; rows shown: %5.</translation>
    </message>
    <message>
        <source>Pogrešno iz prvog pokušaja: red %1.</source>
        <translation>Wrong on the first try: row %1.</translation>
    </message>
    <message>
        <source>Pogrešno iz prvog pokušaja: redovi %1.</source>
        <translation>Wrong on the first try: rows %1.</translation>
    </message>
    <message>
        <source>jer svaki korak deljenja počinje pomeranjem ulevo: A dobija najviši bit P, a P se pomera u redu koji postavlja P0.</source>
        <translation>because each step of the division begins with a shift left: A takes P&apos;s top bit, and P shifts in the row that sets P0.</translation>
    </message>
    <message>
        <source>A i M su različitog znaka, pa se sabira: A = A+M.</source>
        <translation>A and M have different signs, so M is added: A = A+M.</translation>
    </message>
    <message>
        <source>A i M su istog znaka, pa se oduzima: A = A-M.</source>
        <translation>A and M have the same sign, so M is subtracted: A = A-M.</translation>
    </message>
    <message>
        <source>Vodeće nule su vraćene: kolone su bile otvorene kao brojevi.</source>
        <translation>Leading zeros were put back: the columns had been opened as numbers.</translation>
    </message>
    <message>
        <source>Tabela nema kolonu Br.; redovi su upareni po redosledu.</source>
        <translation>The table has no No. column; its rows were matched in order.</translation>
    </message>
    <message>
        <source>Višak reda %1.</source>
        <translation>Extra row %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ima 1 bit, upisano je %n.</source>
        <translation>
            <numerusform>%1 has 1 bit; %n was entered.</numerusform>
            <numerusform>%1 has 1 bit; %n were entered.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ima %2 bit, upisano je %n.</source>
        <translation>
            <numerusform>%1 has %2 bits; %n was entered.</numerusform>
            <numerusform>%1 has %2 bits; %n were entered.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ima %2 bita, upisano je %n.</source>
        <translation>
            <numerusform>%1 has %2 bits; %n was entered.</numerusform>
            <numerusform>%1 has %2 bits; %n were entered.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ima %2 bitova, upisano je %n.</source>
        <translation>
            <numerusform>%1 has %2 bits; %n was entered.</numerusform>
            <numerusform>%1 has %2 bits; %n were entered.</numerusform>
        </translation>
    </message>
    <message>
        <source>jer je P0 P-1 = 10.</source>
        <translation>because P0 P-1 = 10.</translation>
    </message>
    <message>
        <source>jer je P0 P-1 = 01.</source>
        <translation>because P0 P-1 = 01.</translation>
    </message>
    <message>
        <source>jer je P0 P-1 = 00 ili 11.</source>
        <translation>because P0 P-1 = 00 or 11.</translation>
    </message>
    <message>
        <source>jer se posle svakog para bitova A, P i P-1 aritmetički pomeraju udesno.</source>
        <translation>because after each pair of bits A, P and P-1 shift right arithmetically.</translation>
    </message>
    <message>
        <source>jer A pre pomeranja nije bio negativan.</source>
        <translation>because A was not negative before the shift.</translation>
    </message>
    <message>
        <source>jer je A pre pomeranja bio negativan.</source>
        <translation>because A was negative before the shift.</translation>
    </message>
    <message>
        <source>jer A nije negativan.</source>
        <translation>because A is not negative.</translation>
    </message>
    <message>
        <source>jer je A negativan.</source>
        <translation>because A is negative.</translation>
    </message>
    <message>
        <source>jer je A na kraju negativan.</source>
        <translation>because A is negative at the end.</translation>
    </message>
    <message>
        <source>P0 P-1 = 10, pa se oduzima: A = A-M.</source>
        <translation>P0 P-1 = 10, so M is subtracted: A = A-M.</translation>
    </message>
    <message>
        <source>P0 P-1 = 01, pa se sabira: A = A+M.</source>
        <translation>P0 P-1 = 01, so M is added: A = A+M.</translation>
    </message>
    <message>
        <source>P0 P-1 = 00 ili 11, pa A ostaje kakav je.</source>
        <translation>P0 P-1 = 00 or 11, so A stays as it is.</translation>
    </message>
    <message>
        <source>Aritmetičko pomeranje čuva najviši bit A.</source>
        <translation>An arithmetic shift keeps the top bit of A.</translation>
    </message>
    <message>
        <source>P-1 dobija stari bit P0.</source>
        <translation>P-1 takes the old bit P0.</translation>
    </message>
    <message>
        <source>A nije bio negativan, pa se oduzima: A = A-M.</source>
        <translation>A was not negative, so M is subtracted: A = A-M.</translation>
    </message>
    <message>
        <source>A je bio negativan, pa se sabira: A = A+M.</source>
        <translation>A was negative, so M is added: A = A+M.</translation>
    </message>
    <message>
        <source>A nije negativan, pa P0 &lt;- 1.</source>
        <translation>A is not negative, so P0 &lt;- 1.</translation>
    </message>
    <message>
        <source>A je negativan, pa P0 &lt;- 0.</source>
        <translation>A is negative, so P0 &lt;- 0.</translation>
    </message>
    <message>
        <source>Bez restauracije A se ne vraća: negativan A sledeći korak sabira sa M.</source>
        <translation>Without restoring, A is not put back: the next step adds M to a negative A.</translation>
    </message>
    <message>
        <source>Na kraju je A negativan, pa se ostatak koriguje.</source>
        <translation>A is negative at the end, so the remainder is corrected.</translation>
    </message>
</context>
</TS>
