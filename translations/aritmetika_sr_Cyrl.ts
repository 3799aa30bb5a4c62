<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Cyrl" sourcelanguage="sr_Latn">
<context>
    <name>Argumenti</name>
    <message>
        <source>Zapis brojeva: zn (znak i apsolutna vrednost, podrazumevano) ili pk (potpuni komplement).</source>
        <translation>Запис бројева: zn (знак и апсолутна вредност, подразумевано) или pk (потпуни комплемент).</translation>
    </message>
    <message>
        <source>Veličina reči u bitima: 4, 8 (podrazumevano), 16 ili 32.</source>
        <translation>Величина речи у битима: 4, 8 (подразумевано), 16 или 32.</translation>
    </message>
    <message>
        <source>Prozor uvećan na procenat: 100 (podrazumevano), 125, 150, 175 ili 200; za ekran preveliko uvećanje daje najveće koje staje.</source>
        <translation>Прозор увећан на проценат: 100 (подразумевано), 125, 150, 175 или 200; за екран превелико увећање даје највеће које стаје.</translation>
    </message>
    <message>
        <source>Jezik prozora i ispisa: sr-Latn (srpski latinicom, podrazumevano; i sr), sr-Cyrl (srpski ćirilicom) ili en (engleski).</source>
        <translation>Језик прозора и исписа: sr-Latn (српски латиницом, подразумевано; и sr), sr-Cyrl (српски ћирилицом) или en (енглески).</translation>
    </message>
    <message>
        <source>Množenje i deljenje celih brojeva na registrima M, C, A i P.
Sa operandima ispisuje postupak na standardni izlaz; bez njih otvara prozor,
koji prima i Qt-ove opcije prozora (-platform, -style, ...).</source>
        <translation>Множење и дељење целих бројева на регистрима M, C, A и P.
Са операндима исписује поступак на стандардни излаз; без њих отвара прозор,
који прима и Qt-ове опције прозора (-platform, -style, ...).</translation>
    </message>
    <message>
        <source>Prvi operand, ceo broj (negativan i bez &quot;--&quot;).</source>
        <translation>Први операнд, цео број (негативан и без &quot;--&quot;).</translation>
    </message>
    <message>
        <source>Operacija: x, X ili * (množenje), / ili \ (deljenje), mod ili % (ostatak).</source>
        <translation>Операција: x, X или * (множење), / или \ (дељење), mod или % (остатак).</translation>
    </message>
    <message>
        <source>Drugi operand, ceo broj.</source>
        <translation>Други операнд, цео број.</translation>
    </message>
    <message>
        <source>Nepoznato uvećanje &quot;%1&quot;; dozvoljena su 100, 125, 150, 175 i 200.</source>
        <translation>Непознато увећање &quot;%1&quot;; дозвољена су 100, 125, 150, 175 и 200.</translation>
    </message>
    <message>
        <source>Nepoznat jezik &quot;%1&quot;; dozvoljeni su sr-Latn (i sr), sr-Cyrl i en.</source>
        <translation>Непознат језик &quot;%1&quot;; дозвољени су sr-Latn (и sr), sr-Cyrl и en.</translation>
    </message>
    <message>
        <source>Opcija --uvecanje važi samo za prozor, bez operanada.</source>
        <translation>Опција --uvecanje важи само за прозор, без операнада.</translation>
    </message>
    <message>
        <source>Očekivana su tri argumenta, A OP B; dato je %1.</source>
        <translation>Очекивана су три аргумента, A OP B; дато је %1.</translation>
    </message>
    <message>
        <source>Nepoznat zapis &quot;%1&quot;; dozvoljeni su zn i pk.</source>
        <translation>Непознат запис &quot;%1&quot;; дозвољени су zn и pk.</translation>
    </message>
    <message>
        <source>Nepoznata veličina &quot;%1&quot;; dozvoljene su 4, 8, 16 i 32 bita.</source>
        <translation>Непозната величина &quot;%1&quot;; дозвољене су 4, 8, 16 и 32 бита.</translation>
    </message>
    <message>
        <source>Nepoznata operacija &quot;%1&quot;; dozvoljene su x, X, *, /, \, mod i %.</source>
        <translation>Непозната операција &quot;%1&quot;; дозвољене су x, X, *, /, \, mod и %.</translation>
    </message>
    <message>
        <source>Upisuje ispis u fajl umesto na standardni izlaz.</source>
        <translation>Уписује испис у фајл уместо на стандардни излаз.</translation>
    </message>
    <message>
        <source>Format xlsx se upisuje u fajl: navedite -o FAJL.</source>
        <translation>Формат xlsx се уписује у фајл: наведите -o ФАЈЛ.</translation>
    </message>
    <message>
        <source>Prozor ne može da se otvori: nema ekrana. Za ispis bez prozora navedite A OP B.</source>
        <translation>Прозор не може да се отвори: нема екрана. За испис без прозора наведите A OP B.</translation>
    </message>
    <message>
        <source>Postupak kao prazan list za vežbu: popunjen je samo red 0.</source>
        <translation>Поступак као празан лист за вежбу: попуњен је само ред 0.</translation>
    </message>
    <message>
        <source>Opcije --prazan i --proveri ne idu zajedno.</source>
        <translation>Опције --prazan и --proveri не иду заједно.</translation>
    </message>
    <message>
        <source>Opcije --format i --izlaz ne važe uz --proveri: ocena se ispisuje kao tekst.</source>
        <translation>Опције --format и --izlaz не важе уз --proveri: оцена се исписује као текст.</translation>
    </message>
    <message>
        <source>Opciji --proveri treba ime fajla.</source>
        <translation>Опцији --proveri треба име фајла.</translation>
    </message>
    <message>
        <source>Uz --prazan i -o upisuje i ključ, popunjen postupak, u fajl istog imena sa &quot;-kljuc&quot; pre nastavka (ispit.tex, ispit-kljuc.tex).</source>
        <translation>Уз --prazan и -o уписује и кључ, попуњен поступак, у фајл истог имена са &quot;-кључ&quot; пре наставка (ispit.tex, ispit-кључ.tex).</translation>
    </message>
    <message>
        <source>Umesto A OP B izvlači N zadataka (od 1 do 50) za zapis i veličinu -z i -b, svaki pod naslovom &quot;Zadatak k (...)&quot;.</source>
        <translation>Уместо A OP B извлачи N задатака (од 1 до 50) за запис и величину -z и -b, сваки под насловом &quot;Задатак k (...)&quot;.</translation>
    </message>
    <message>
        <source>Seme izvlačenja uz --zadaci (broj indeksa, ime ispita): isto seme daje iste zadatke; bez njega seme se bira samo i ispisuje na standardnu grešku. Uz --proveri označava svaki rad čiji zadaci nisu iz njega.</source>
        <translation>Семе извлачења уз --zadaci (број индекса, име испита): исто семе даје исте задатке; без њега семе се бира само и исписује на стандардну грешку. Уз --proveri означава сваки рад чији задаци нису из њега.</translation>
    </message>
    <message>
        <source>Operacije zadataka redom, odvojene zarezom: x, / i mod (podrazumevano sve koje zapis ima).</source>
        <translation>Операције задатака редом, одвојене зарезом: x, / и mod (подразумевано све које запис има).</translation>
    </message>
    <message>
        <source>Uz --zadaci se ne navode operandi A OP B.</source>
        <translation>Уз --zadaci се не наводе операнди A OP B.</translation>
    </message>
    <message>
        <source>Opcije --zadaci i --proveri ne idu zajedno.</source>
        <translation>Опције --zadaci и --proveri не иду заједно.</translation>
    </message>
    <message>
        <source>Nepoznat broj zadataka &quot;%1&quot;; dozvoljeno je od 1 do 50.</source>
        <translation>Непознат број задатака &quot;%1&quot;; дозвољено је од 1 до 50.</translation>
    </message>
    <message>
        <source>Nepoznata operacija &quot;%1&quot; u --operacije; dozvoljene su x, / i mod.</source>
        <translation>Непозната операција &quot;%1&quot; у --operacije; дозвољене су x, / и mod.</translation>
    </message>
    <message>
        <source>U potpunom komplementu nema množenja: uz -z pk --operacije sadrži samo / i mod.</source>
        <translation>У потпуном комплементу нема множења: уз -z pk --operacije садржи само / и mod.</translation>
    </message>
    <message>
        <source>Opcija --kljuc ide uz --prazan: ključ se piše pored praznog lista.</source>
        <translation>Опција --kljuc иде уз --prazan: кључ се пише поред празног листа.</translation>
    </message>
    <message>
        <source>Uz --kljuc navedite -o FAJL: ključ se upisuje pored njega.</source>
        <translation>Уз --kljuc наведите -o ФАЈЛ: кључ се уписује поред њега.</translation>
    </message>
    <message>
        <source>Opcija --ocene ide samo uz --proveri.</source>
        <translation>Опција --ocene иде само уз --proveri.</translation>
    </message>
    <message>
        <source>Opciji --ocene treba ime fajla.</source>
        <translation>Опцији --ocene треба име фајла.</translation>
    </message>
    <message>
        <source>Uz --proveri posle svakog pogrešnog reda objašnjava omašku, gde je prepoznata.</source>
        <translation>Уз --proveri после сваког погрешног реда објашњава омашку, где је препозната.</translation>
    </message>
    <message>
        <source>Opcija --objasni ide uz --proveri.</source>
        <translation>Опција --objasni иде уз --proveri.</translation>
    </message>
    <message>
        <source>Oblik ispisa: tekst (podrazumevano), tsv, csv, md, html, tex, xlsx (samo uz -o) ili moodle (kviz Moodle XML, jedno pitanje Cloze po zadatku). Fragment tex se prevodi sa pdflatex, xelatex ili lualatex, uz pakete koje navode njegovi prvi redovi, u bilo kom rasporedu (dve kolone, beamer, minipage).</source>
        <translation>Облик исписа: tekst (подразумевано), tsv, csv, md, html, tex, xlsx (само уз -o) или moodle (квиз Moodle XML, једно питање Cloze по задатку). Фрагмент tex се преводи са pdflatex, xelatex или lualatex, уз пакете које наводе његови први редови, у било ком распореду (две колоне, beamer, minipage).</translation>
    </message>
    <message>
        <source>Nepoznat format &quot;%1&quot;; dozvoljeni su tekst, tsv, csv, md, html, tex, xlsx i moodle.</source>
        <translation>Непознат формат &quot;%1&quot;; дозвољени су tekst, tsv, csv, md, html, tex, xlsx и moodle.</translation>
    </message>
    <message>
        <source>zapis</source>
        <comment>value name in --help</comment>
        <translation>запис</translation>
    </message>
    <message>
        <source>bita</source>
        <comment>value name in --help</comment>
        <translation>бита</translation>
    </message>
    <message>
        <source>format</source>
        <comment>value name in --help</comment>
        <translation>формат</translation>
    </message>
    <message>
        <source>fajl</source>
        <comment>value name in --help</comment>
        <translation>фајл</translation>
    </message>
    <message>
        <source>seme</source>
        <comment>value name in --help</comment>
        <translation>семе</translation>
    </message>
    <message>
        <source>spisak</source>
        <comment>value name in --help</comment>
        <translation>списак</translation>
    </message>
    <message>
        <source>procenat</source>
        <comment>value name in --help</comment>
        <translation>проценат</translation>
    </message>
    <message>
        <source>jezik</source>
        <comment>value name in --help</comment>
        <translation>језик</translation>
    </message>
    <message>
        <source>Ocenjuje tabelu iz fajla (CSV, TSV, xlsx ili ods, kako ih program ili tabelarni program pišu) prema postupku A OP B; više fajlova (i posle prvog, pre A OP B) ili fasciklu ocenjuje kao razred.</source>
        <translation>Оцењује табелу из фајла (CSV, TSV, xlsx или ods, како их програм или табеларни програм пишу) према поступку A OP B; више фајлова (и после првог, пре A OP B) или фасциклу оцењује као разред.</translation>
    </message>
    <message>
        <source>Uz --proveri upisuje ocene u CSV fajl, po jedan red za svaki fajl: ime, tačni redovi, redovi i procenat.</source>
        <translation>Уз --proveri уписује оцене у CSV фајл, по један ред за сваки фајл: име, тачни редови, редови и проценат.</translation>
    </message>
    <message>
        <source>Uz -f moodle: pun (podrazumevano) pita svaki registar i komentar svakog reda; kratak pita komentar svakog reda koji nije pomeranje, a u poslednjem redu i A i P.</source>
        <translation>Уз -f moodle: pun (подразумевано) пита сваки регистар и коментар сваког реда; kratak пита коментар сваког реда који није померање, а у последњем реду и A и P.</translation>
    </message>
    <message>
        <source>vrsta</source>
        <comment>value name in --help</comment>
        <translation>врста</translation>
    </message>
    <message>
        <source>Opcija --kviz važi samo uz -f moodle.</source>
        <translation>Опција --kviz важи само уз -f moodle.</translation>
    </message>
    <message>
        <source>Nepoznat kviz &quot;%1&quot;; dozvoljeni su pun i kratak.</source>
        <translation>Непознат квиз &quot;%1&quot;; дозвољени су pun и kratak.</translation>
    </message>
    <message>
        <source>Uz -z pk množi Butovim algoritmom (bez nje potpuni komplement nema množenja).</source>
        <translation>Уз -z pk множи Бутовим алгоритмом (без ње потпуни комплемент нема множења).</translation>
    </message>
    <message>
        <source>Uz znak i apsolutnu vrednost deli i računa ostatak bez restauracije.</source>
        <translation>Уз знак и апсолутну вредност дели и рачуна остатак без рестаурације.</translation>
    </message>
    <message>
        <source>Opcija --but ide uz -z pk: Butovo množenje je u potpunom komplementu.</source>
        <translation>Опција --but иде уз -z pk: Бутово множење је у потпуном комплементу.</translation>
    </message>
    <message>
        <source>Opcija --bez-restauracije ne ide uz -z pk: deljenje bez restauracije je u znaku i apsolutnoj vrednosti.</source>
        <translation>Опција --bez-restauracije не иде уз -z pk: дељење без рестаурације је у знаку и апсолутној вредности.</translation>
    </message>
    <message>
        <source>Spisak razreda (CSV, xlsx ili ods; kolone &quot;Ime i prezime&quot; i &quot;Indeks&quot; ili prve dve). Uz --zadaci i -o FASCIKLA piše list svakog studenta, seme je njegov indeks; uz --proveri pripisuje svaki rad studentu i proverava da li su zadaci iz njegovog semena.</source>
        <translation>Списак разреда (CSV, xlsx или ods; колоне &quot;Име и презиме&quot; и &quot;Индекс&quot; или прве две). Уз --zadaci и -o ФАСЦИКЛА пише лист сваког студента, семе је његов индекс; уз --proveri приписује сваки рад студенту и проверава да ли су задаци из његовог семена.</translation>
    </message>
    <message>
        <source>Opcija --spisak ide uz --zadaci ili --proveri.</source>
        <translation>Опција --spisak иде уз --zadaci или --proveri.</translation>
    </message>
    <message>
        <source>Opcija --operacije važi samo uz --zadaci.</source>
        <translation>Опција --operacije важи само уз --zadaci.</translation>
    </message>
    <message>
        <source>Opcija --seme ide uz --zadaci ili --proveri.</source>
        <translation>Опција --seme иде уз --zadaci или --proveri.</translation>
    </message>
    <message>
        <source>Uz --proveri i --seme se ne navode operandi A OP B: zadaci se čitaju iz svakog rada.</source>
        <translation>Уз --proveri и --seme се не наводе операнди A OP B: задаци се читају из сваког рада.</translation>
    </message>
    <message>
        <source>Opciji --spisak treba ime fajla.</source>
        <translation>Опцији --spisak треба име фајла.</translation>
    </message>
    <message>
        <source>Uz --spisak se ne navodi --seme: seme svakog studenta je njegov indeks.</source>
        <translation>Уз --spisak се не наводи --seme: семе сваког студента је његов индекс.</translation>
    </message>
    <message>
        <source>Uz --spisak se ne navode operandi A OP B: zadaci se čitaju iz svakog rada.</source>
        <translation>Уз --spisak се не наводе операнди A OP B: задаци се читају из сваког рада.</translation>
    </message>
    <message>
        <source>Uz --spisak i --zadaci navedite -o FASCIKLA: svaki student dobija svoj fajl u njoj.</source>
        <translation>Уз --spisak и --zadaci наведите -o ФАСЦИКЛА: сваки студент добија свој фајл у њој.</translation>
    </message>
</context>
<context>
    <name>DugmeOperacije</name>
    <message>
        <source>Izračunaj: množenje</source>
        <translation>Израчунај: множење</translation>
    </message>
    <message>
        <source>Izračunaj: deljenje</source>
        <translation>Израчунај: дељење</translation>
    </message>
    <message>
        <source>Izračunaj: ostatak</source>
        <translation>Израчунај: остатак</translation>
    </message>
</context>
<context>
    <name>GlavniMeni</name>
    <message>
        <source>&amp;Fajl</source>
        <translation>&amp;Фајл</translation>
    </message>
    <message>
        <source>&amp;Novi zadatak</source>
        <translation>&amp;Нови задатак</translation>
    </message>
    <message>
        <source>&amp;Sačuvaj postupak...</source>
        <translation>&amp;Сачувај поступак...</translation>
    </message>
    <message>
        <source>&amp;Izlaz</source>
        <translation>&amp;Излаз</translation>
    </message>
    <message>
        <source>Po&amp;dešavanja</source>
        <translation>По&amp;дешавања</translation>
    </message>
    <message>
        <source>Brojevi</source>
        <translation>Бројеви</translation>
    </message>
    <message>
        <source>&amp;Zapis</source>
        <translation>&amp;Запис</translation>
    </message>
    <message>
        <source>Znak i Asolutna Vrednost</source>
        <translation>Знак и апсолутна вредност</translation>
    </message>
    <message>
        <source>Potpuni Komplement</source>
        <translation>Потпуни комплемент</translation>
    </message>
    <message>
        <source>&amp;Velicina</source>
        <translation>&amp;Величина</translation>
    </message>
    <message>
        <source>%1 bita</source>
        <translation>%1 бита</translation>
    </message>
    <message>
        <source>Operacija</source>
        <translation>Операција</translation>
    </message>
    <message>
        <source>Množenje</source>
        <translation>Множење</translation>
    </message>
    <message>
        <source>&amp;Deljenje</source>
        <translation>&amp;Дељење</translation>
    </message>
    <message>
        <source>&amp;Moduo</source>
        <translation>&amp;Модуо</translation>
    </message>
    <message>
        <source>Način ispisa</source>
        <translation>Начин исписа</translation>
    </message>
    <message>
        <source>Korak po korak</source>
        <translation>Корак по корак</translation>
    </message>
    <message>
        <source>Ceo postupak</source>
        <translation>Цео поступак</translation>
    </message>
    <message>
        <source>&amp;Vežba</source>
        <translation>&amp;Вежба</translation>
    </message>
    <message>
        <source>&amp;Izgled</source>
        <translation>&amp;Изглед</translation>
    </message>
    <message>
        <source>&amp;Uvećaj</source>
        <translation>&amp;Увећај</translation>
    </message>
    <message>
        <source>U&amp;manji</source>
        <translation>У&amp;мањи</translation>
    </message>
    <message>
        <source>&amp;Prirodna veličina</source>
        <translation>&amp;Природна величина</translation>
    </message>
    <message>
        <source>&amp;Tamna tema</source>
        <translation>&amp;Тамна тема</translation>
    </message>
    <message>
        <source>&amp;Jezik</source>
        <translation>&amp;Језик</translation>
    </message>
    <message>
        <source>Po&amp;moc</source>
        <translation>По&amp;моћ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О програму</translation>
    </message>
    <message>
        <source>Znak i A.P.</source>
        <translation>Знак и А.П.</translation>
    </message>
    <message>
        <source>Potpuni Kom.</source>
        <translation>Потпуни ком.</translation>
    </message>
    <message>
        <source>&amp;Brzina puštanja</source>
        <translation>&amp;Брзина пуштања</translation>
    </message>
    <message>
        <source>&amp;Sporo (1,2 s)</source>
        <translation>&amp;Споро (1,2 с)</translation>
    </message>
    <message>
        <source>S&amp;rednje (0,6 s)</source>
        <translation>С&amp;редње (0,6 с)</translation>
    </message>
    <message>
        <source>&amp;Brzo (0,25 s)</source>
        <translation>&amp;Брзо (0,25 с)</translation>
    </message>
    <message>
        <source>Promenljiva &amp;veličina prozora</source>
        <translation>Променљива &amp;величина прозора</translation>
    </message>
    <message>
        <source>&amp;Algoritam</source>
        <translation>&amp;Алгоритам</translation>
    </message>
    <message>
        <source>&amp;Butovo množenje u potpunom komplementu</source>
        <translation>&amp;Бутово множење у потпуном комплементу</translation>
    </message>
    <message>
        <source>Deljenje bez &amp;restauracije</source>
        <translation>Дељење без &amp;рестаурације</translation>
    </message>
    <message>
        <source>&amp;Butovo množenje</source>
        <translation>&amp;Бутово множење</translation>
    </message>
    <message>
        <source>&amp;Deljenje bez restauracije</source>
        <translation>&amp;Дељење без рестаурације</translation>
    </message>
</context>
<context>
    <name>Ispit</name>
    <message>
        <source>Zadatak %1 (%2)</source>
        <translation>Задатак %1 (%2)</translation>
    </message>
    <message>
        <source>Zadatak %1</source>
        <translation>Задатак %1</translation>
    </message>
    <message>
        <source>Ime i prezime: ______  Indeks: ______</source>
        <translation>Име и презиме: ______  Индекс: ______</translation>
    </message>
    <message>
        <source>-kljuc</source>
        <comment>the key&apos;s file name: ispit.tex gives ispit-kljuc.tex</comment>
        <translation>-кључ</translation>
    </message>
    <message>
        <source>Ime i prezime: %1  Indeks: %2</source>
        <translation>Име и презиме: %1  Индекс: %2</translation>
    </message>
</context>
<context>
    <name>KoraciPostupka</name>
    <message>
        <source>&amp;Sledeca</source>
        <translation>&amp;Следећа</translation>
    </message>
    <message>
        <source>&amp;Prethodna</source>
        <translation>&amp;Претходна</translation>
    </message>
    <message>
        <source>&amp;Zaustavi</source>
        <translation>&amp;Заустави</translation>
    </message>
    <message>
        <source>P&amp;usti</source>
        <translation>П&amp;усти</translation>
    </message>
</context>
<context>
    <name>Operandi</name>
    <message>
        <source>Broj A</source>
        <translation>Број A</translation>
    </message>
    <message>
        <source>Broj B</source>
        <translation>Број B</translation>
    </message>
</context>
<context>
    <name>PoljeRegistra</name>
    <message>
        <source>Pogrešan je bit %1.</source>
        <translation>Погрешан је бит %1.</translation>
    </message>
    <message>
        <source>Pogrešni su bitovi %1.</source>
        <translation>Погрешни су битови %1.</translation>
    </message>
</context>
<context>
    <name>Prozor</name>
    <message>
        <source>Mnozenje i deljenje celih brojeva</source>
        <translation>Множење и дељење целих бројева</translation>
    </message>
    <message>
        <source>Postupak nije sačuvan: %1</source>
        <translation>Поступак није сачуван: %1</translation>
    </message>
    <message>
        <source>Greska pri cuvanju</source>
        <translation>Грешка при чувању</translation>
    </message>
    <message>
        <source>O Aoutoru</source>
        <translation>О ауторима</translation>
    </message>
    <message>
        <source>Znak i apsolutna vrednost</source>
        <translation>Знак и апсолутна вредност</translation>
    </message>
    <message>
        <source>Potpuni komplemnt</source>
        <translation>Потпуни комплемент</translation>
    </message>
    <message>
        <source>Butovo množenje</source>
        <translation>Бутово множење</translation>
    </message>
    <message>
        <source>Deljenje bez restauracije</source>
        <translation>Дељење без рестаурације</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Фасцикла</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Непознато</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Употреба: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[опције]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Опције:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Аргументи:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Приказује помоћ о опцијама командне линије.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Приказује помоћ заједно са опцијама Qt-а.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Приказује податке о верзији.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Непозната опција &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Непознате опције: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Недостаје вредност после &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Неочекивана вредност после &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Тражи у:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Иди назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Напред</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Иди напред</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Родитељска фасцикла</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Иди у родитељску фасциклу</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Направи нову фасциклу</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Направи нову фасциклу</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Приказ листе</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Прикажи као листу</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Приказ детаља</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Прикажи са детаљима</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Бочна трака</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Места и обележивачи</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Фајлови</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Фајлови врсте:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Име фајла:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сачувај</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Отвори</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Сви фајлови (*)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Пре&amp;именуј</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>О&amp;бриши</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Прикажи &amp;скривене фајлове</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Нова фасцикла</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Нова фасцикла</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 већ постоји.
Да ли желите да га замените?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сачувај као</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Нађи фасциклу</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Изабери</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Фасцикла:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Фасцикле</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Сви фајлови (*)</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Прикажи </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Уклони</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Скорашња места</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Да ли сигурно желите да обришете „%1“?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>„%1“ је заштићен од уписа.
Да ли ипак желите да га обришете?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Фасцикла не може да се обрише.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Фасцикла није нађена.
Проверите да ли је име фасцикле тачно.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Фајл није нађен.
Проверите да ли је име фајла тачно.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Рачунар</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Величина</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Врста</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Измењено</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Опозови</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Понови</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Исе&amp;ци</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копирај</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Налепи</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Изабери све</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Не</translation>
    </message>
</context>
<context>
    <name>QSaveFile</name>
    <message>
        <source>Filename refers to a directory</source>
        <translation>име фајла означава фасциклу</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>постојећи фајл %1 не може да се мења</translation>
    </message>
</context>
<context>
    <name>RedPostupka</name>
    <message>
        <source>U potpunom komplementu: %1</source>
        <translation>У потпуном комплементу: %1</translation>
    </message>
    <message>
        <source>promenjen bit %1</source>
        <translation>промењен бит %1</translation>
    </message>
    <message>
        <source>promenjeni bitovi %1</source>
        <translation>промењени битови %1</translation>
    </message>
</context>
<context>
    <name>Spisak</name>
    <message>
        <source>Spisak &quot;%1&quot;: student &quot;%2&quot; nema indeks.</source>
        <translation>Списак &quot;%1&quot;: студент &quot;%2&quot; нема индекс.</translation>
    </message>
    <message>
        <source>Spisak &quot;%1&quot;: indeks &quot;%2&quot; ne može da bude ime fajla.</source>
        <translation>Списак &quot;%1&quot;: индекс &quot;%2&quot; не може да буде име фајла.</translation>
    </message>
    <message>
        <source>Spisak &quot;%1&quot;: indeks &quot;%2&quot; se ponavlja.</source>
        <translation>Списак &quot;%1&quot;: индекс &quot;%2&quot; се понавља.</translation>
    </message>
    <message>
        <source>Spisak &quot;%1&quot; nema nijednog studenta.</source>
        <translation>Списак &quot;%1&quot; нема ниједног студента.</translation>
    </message>
</context>
<context>
    <name>SpisakBitova</name>
    <message>
        <source>%1 i %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 и %2</translation>
    </message>
</context>
<context>
    <name>TabelaPostupka</name>
    <message>
        <source>Postupak izračunavanja.</source>
        <translation>Поступак израчунавања.</translation>
    </message>
    <message>
        <source>&amp;Kopiraj</source>
        <translation>&amp;Копирај</translation>
    </message>
    <message>
        <source>Korak %1 od %2</source>
        <translation>Корак %1 од %2</translation>
    </message>
    <message>
        <source>Red %1: %2.</source>
        <translation>Ред %1: %2.</translation>
    </message>
</context>
<context>
    <name>TekstInformacija</name>
    <message>
        <source>Nacin zapisivanja:</source>
        <translation>Начин записивања:</translation>
    </message>
    <message>
        <source>Znak a apsolutna vrednost</source>
        <translation>Знак и апсолутна вредност</translation>
    </message>
    <message>
        <source>Potpuni komplement</source>
        <translation>Потпуни комплемент</translation>
    </message>
    <message>
        <source>Velicina = %1 BITA</source>
        <translation>Величина = %1 БИТА</translation>
    </message>
    <message>
        <source>Min = %1</source>
        <translation>Мин = %1</translation>
    </message>
    <message>
        <source>Max = %1</source>
        <translation>Макс = %1</translation>
    </message>
    <message>
        <source>Dozvoljene operacije: X(množenje),</source>
        <translation>Дозвољене операције: X(множење),</translation>
    </message>
    <message>
        <source> \(Deljenje), M(moduo ili ostatak).</source>
        <translation> \(дељење), M(модуо или остатак).</translation>
    </message>
    <message>
        <source>Dozvoljene operacije: \(Deljenje),</source>
        <translation>Дозвољене операције: \(дељење),</translation>
    </message>
    <message>
        <source> M(moduo ili ostatak).</source>
        <translation> M(модуо или остатак).</translation>
    </message>
</context>
<context>
    <name>VezbaProzora</name>
    <message>
        <source>Pro&amp;veri</source>
        <translation>Про&amp;вери</translation>
    </message>
    <message>
        <source>&amp;Savet</source>
        <translation>&amp;Савет</translation>
    </message>
    <message>
        <source>Po&amp;kaži red</source>
        <translation>По&amp;кажи ред</translation>
    </message>
    <message numerus="yes">
        <source>Red %1, %2, %n bitova</source>
        <translation>
            <numerusform>Ред %1, %2, %n бит</numerusform>
            <numerusform>Ред %1, %2, %n бита</numerusform>
            <numerusform>Ред %1, %2, %n битова</numerusform>
        </translation>
    </message>
    <message>
        <source>Red %1, komentar</source>
        <translation>Ред %1, коментар</translation>
    </message>
    <message>
        <source>Red %1: %2.</source>
        <translation>Ред %1: %2.</translation>
    </message>
</context>
<context>
    <name>cuvanje</name>
    <message>
        <source>Sačuvaj postupak</source>
        <translation>Сачувај поступак</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>TSV, vrednosti odvojene tabulatorom (*.tsv)</source>
        <translation>TSV, вредности одвојене табулатором (*.tsv)</translation>
    </message>
    <message>
        <source>Tekst (*.txt)</source>
        <translation>Текст (*.txt)</translation>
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
        <translation>Поступак израчунавања</translation>
    </message>
    <message>
        <source>Nepoznat nastavak &quot;%1&quot;</source>
        <translation>Непознат наставак &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Moodle XML (*.xml)</source>
        <translation>Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>mnozenje</source>
        <comment>the offered file name</comment>
        <translation>множење</translation>
    </message>
    <message>
        <source>deljenje</source>
        <comment>the offered file name</comment>
        <translation>дељење</translation>
    </message>
    <message>
        <source>moduo</source>
        <comment>the offered file name</comment>
        <translation>модуо</translation>
    </message>
    <message>
        <source>zn</source>
        <comment>the offered file name</comment>
        <translation>зн</translation>
    </message>
    <message>
        <source>pk</source>
        <comment>the offered file name</comment>
        <translation>пк</translation>
    </message>
    <message>
        <source>%1_%2_%3b_%4_%5</source>
        <comment>the offered file name: the operation, the representation, the bits, A and B</comment>
        <translation>%1_%2_%3б_%4_%5</translation>
    </message>
    <message>
        <source>CSV dokument</source>
        <translation>CSV документ</translation>
    </message>
    <message>
        <source>TSV dokument</source>
        <translation>TSV документ</translation>
    </message>
    <message>
        <source>Tekstualni dokument</source>
        <translation>Текстуални документ</translation>
    </message>
    <message>
        <source>Markdown dokument</source>
        <translation>Markdown документ</translation>
    </message>
    <message>
        <source>HTML dokument</source>
        <translation>HTML документ</translation>
    </message>
    <message>
        <source>LaTeX dokument</source>
        <translation>LaTeX документ</translation>
    </message>
    <message>
        <source>Excel radna sveska</source>
        <translation>Excel радна свеска</translation>
    </message>
    <message>
        <source>XML dokument</source>
        <translation>XML документ</translation>
    </message>
    <message>
        <source>PDF dokument</source>
        <translation>PDF документ</translation>
    </message>
    <message>
        <source>d. M. yyyy. HH:mm</source>
        <comment>a file&apos;s time of change in the save dialog, as QDateTime formats</comment>
        <translation>d. M. yyyy. HH:mm</translation>
    </message>
    <message>
        <source>Fajl</source>
        <comment>a file&apos;s type</comment>
        <translation>Фајл</translation>
    </message>
    <message>
        <source>%1 fajl</source>
        <comment>a file&apos;s type by its extension</comment>
        <translation>%1 фајл</translation>
    </message>
    <message numerus="yes">
        <source>%n bajtova</source>
        <translation>
            <numerusform>%n бајт</numerusform>
            <numerusform>%n бајта</numerusform>
            <numerusform>%n бајтова</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>izvoz</name>
    <message>
        <source>Xlsx nije napisan: %1</source>
        <translation>Xlsx није написан: %1</translation>
    </message>
    <message>
        <source>Zadatak %1 (%2)</source>
        <translation>Задатак %1 (%2)</translation>
    </message>
    <message>
        <source>Pogrešan %1 u redu %2.</source>
        <translation>Погрешан %1 у реду %2.</translation>
    </message>
</context>
<context>
    <name>jezgro</name>
    <message>
        <source>Pocetno stanje</source>
        <translation>Почетно стање</translation>
    </message>
    <message>
        <source>A = A+M</source>
        <translation>A = A+M</translation>
    </message>
    <message>
        <source>Bez akcije</source>
        <translation>Без акције</translation>
    </message>
    <message>
        <source>Pomeranje udesno</source>
        <translation>Померање удесно</translation>
    </message>
    <message>
        <source>Pomeranje ulevo</source>
        <translation>Померање улево</translation>
    </message>
    <message>
        <source>P0&lt;-1 Oduzimanje uspesno.</source>
        <translation>P0&lt;-1 Одузимање успешно.</translation>
    </message>
    <message>
        <source>P0&lt;-0 Oduziomanje neuspesno. A ostaje nepromenjen.</source>
        <translation>P0&lt;-0 Одузимање неуспешно. A остаје непромењен.</translation>
    </message>
    <message>
        <source>Oduzimanje A = A-M</source>
        <translation>Одузимање A = A-M</translation>
    </message>
    <message>
        <source>Oduzimanje A = A+M</source>
        <translation>Одузимање A = A+M</translation>
    </message>
    <message>
        <source>P0&lt;-1</source>
        <translation>P0&lt;-1</translation>
    </message>
    <message>
        <source>P0&lt;-0. Restauracija sadrzaja A</source>
        <translation>P0&lt;-0. Рестаурација садржаја A</translation>
    </message>
    <message>
        <source>Znak deljenika i delioca nije isti P = -P</source>
        <translation>Знак дељеника и делиоца није исти P = -P</translation>
    </message>
    <message>
        <source>GRESKA 001: Prerkoracenje pri postavljanju vrednosti neoznacenog broja!!!</source>
        <translation>ГРЕШКА 001: Прекорачење при постављању вредности неозначеног броја!!!</translation>
    </message>
    <message>
        <source>GRESKA 002: Negativna vrednost neoznacenog broja nije moguca!!!</source>
        <translation>ГРЕШКА 002: Негативна вредност неозначеног броја није могућа!!!</translation>
    </message>
    <message>
        <source>GRESKA 003:Prekoracenje pri sabiranju neoznacenih celih brojeva!!!</source>
        <translation>ГРЕШКА 003: Прекорачење при сабирању неозначених целих бројева!!!</translation>
    </message>
    <message>
        <source>GRESKA 004:Umanjilac veci od umanjenika kod oduzimanja neoznacenih brojeva!!!</source>
        <translation>ГРЕШКА 004: Умањилац већи од умањеника код одузимања неозначених бројева!!!</translation>
    </message>
    <message>
        <source>GRESKA 005: Velicina broja zapisanog u obliku Znak i Apsolutna vrednost nemoze da bude manji od 1</source>
        <translation>ГРЕШКА 005: Величина броја записаног у облику знак и апсолутна вредност не може да буде мања од 1</translation>
    </message>
    <message>
        <source>GRESKA 006:Vrednost broja zapisanog u obliku Potpunog koplementa neodgovarajuci(prevelik ili premali)!!!</source>
        <translation>ГРЕШКА 006: Вредност броја записаног у облику потпуног комплемента је неодговарајућа (превелика или премала)!!!</translation>
    </message>
    <message>
        <source>GRESKA 007: Prekoracenje priu sabiranju brojeva u potpunom komplementu.</source>
        <translation>ГРЕШКА 007: Прекорачење при сабирању бројева у потпуном комплементу.</translation>
    </message>
    <message>
        <source>GRESKA 8: Deljenje nulom nije moguce!!!</source>
        <translation>ГРЕШКА 8: Дељење нулом није могуће!!!</translation>
    </message>
    <message>
        <source>GRESKA 009: Prekoracenje pri deljenju brojeva u potpunom komplementu!!!</source>
        <translation>ГРЕШКА 009: Прекорачење при дељењу бројева у потпуном комплементу!!!</translation>
    </message>
    <message>
        <source>A = A-M</source>
        <translation>A = A-M</translation>
    </message>
    <message>
        <source>Aritmeticko pomeranje udesno</source>
        <translation>Аритметичко померање удесно</translation>
    </message>
    <message>
        <source>P0&lt;-0</source>
        <translation>P0&lt;-0</translation>
    </message>
    <message>
        <source>Korekcija ostatka: A = A+M</source>
        <translation>Корекција остатка: A = A+M</translation>
    </message>
</context>
<context>
    <name>komandna_linija</name>
    <message>
        <source>Ispis nije uspeo: %1</source>
        <translation>Испис није успео: %1</translation>
    </message>
    <message>
        <source>Fajl &quot;%1&quot; ne može da se pročita: %2.</source>
        <translation>Фајл &quot;%1&quot; не може да се прочита: %2.</translation>
    </message>
    <message>
        <source>Fajl &quot;%1&quot; nije tabela: veći je od 1 MiB.</source>
        <translation>Фајл &quot;%1&quot; није табела: већи је од 1 MiB.</translation>
    </message>
    <message>
        <source>Fajl &quot;%1&quot; nije tabela: %2.</source>
        <translation>Фајл &quot;%1&quot; није табела: %2.</translation>
    </message>
    <message>
        <source>Fajl &quot;%1&quot; nema tabelu postupka.</source>
        <translation>Фајл &quot;%1&quot; нема табелу поступка.</translation>
    </message>
    <message>
        <source>Seme: %1</source>
        <translation>Семе: %1</translation>
    </message>
    <message>
        <source>Zadatak %1: %2</source>
        <translation>Задатак %1: %2</translation>
    </message>
    <message>
        <source>Fajl &quot;%1&quot; nema redova &quot;Zadatak k (...)&quot;: navedite A OP B.</source>
        <translation>Фајл &quot;%1&quot; нема редова &quot;Задатак k (...)&quot;: наведите A OP B.</translation>
    </message>
    <message>
        <source>Fascikla &quot;%1&quot; nema nijednu tabelu (.csv, .tsv, .xlsx, .ods).</source>
        <translation>Фасцикла &quot;%1&quot; нема ниједну табелу (.csv, .tsv, .xlsx, .ods).</translation>
    </message>
    <message>
        <source>nije običan fajl</source>
        <translation>није обичан фајл</translation>
    </message>
    <message>
        <source>nije cela zip arhiva</source>
        <translation>није цела zip архива</translation>
    </message>
    <message>
        <source>deo &quot;%1&quot; ne može da se pročita</source>
        <translation>део &quot;%1&quot; не може да се прочита</translation>
    </message>
    <message>
        <source>Fajl &quot;%1&quot; je oštećen: %2.</source>
        <translation>Фајл &quot;%1&quot; је оштећен: %2.</translation>
    </message>
    <message>
        <source>Fajl &quot;%1&quot; je prevelik: raspakovan bi zauzeo više od %2 MiB.</source>
        <translation>Фајл &quot;%1&quot; је превелик: распакован би заузео више од %2 MiB.</translation>
    </message>
    <message>
        <source>Tekst nije u kodu UTF-8; pročitan je kao %1.</source>
        <translation>Текст није у коду UTF-8; прочитан је као %1.</translation>
    </message>
    <message>
        <source>Fajl &quot;%1&quot; nije ocenjen: %2.</source>
        <translation>Фајл &quot;%1&quot; није оцењен: %2.</translation>
    </message>
    <message>
        <source>ime nije u kodu UTF-8</source>
        <translation>име није у коду UTF-8</translation>
    </message>
    <message>
        <source>simbolička veza ne vodi do fajla</source>
        <translation>симболичка веза не води до фајла</translation>
    </message>
    <message>
        <source>nije tabela (.csv, .tsv, .xlsx, .ods)</source>
        <translation>није табела (.csv, .tsv, .xlsx, .ods)</translation>
    </message>
    <message>
        <source>Fajl</source>
        <translation>Фајл</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Студент</translation>
    </message>
    <message>
        <source>Indeks</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Seme</source>
        <translation>Семе</translation>
    </message>
    <message>
        <source>Zadatak %1: tacnih</source>
        <translation>Задатак %1: тачних</translation>
    </message>
    <message>
        <source>Zadatak %1: redova</source>
        <translation>Задатак %1: редова</translation>
    </message>
    <message>
        <source>Tacnih redova</source>
        <translation>Тачних редова</translation>
    </message>
    <message>
        <source>Redova</source>
        <translation>Редова</translation>
    </message>
    <message>
        <source>Procenat</source>
        <translation>Проценат</translation>
    </message>
    <message>
        <source>Napomena</source>
        <translation>Напомена</translation>
    </message>
    <message>
        <source></source>
        <translation></translation>
    </message>
    <message>
        <source>Fajl ocena &quot;%1&quot; je jedan od fajlova koji se ocenjuju; izaberite drugi.</source>
        <translation>Фајл оцена &quot;%1&quot; је један од фајлова који се оцењују; изаберите други.</translation>
    </message>
    <message>
        <source>Izlaz &quot;%1&quot; nije fascikla: uz --spisak -o imenuje fasciklu.</source>
        <translation>Излаз &quot;%1&quot; није фасцикла: уз --spisak -o именује фасциклу.</translation>
    </message>
    <message>
        <source>fascikla &quot;%1&quot; ne može da se napravi</source>
        <translation>фасцикла &quot;%1&quot; не може да се направи</translation>
    </message>
    <message>
        <source>Zadaci nisu iz semena %1.</source>
        <translation>Задаци нису из семена %1.</translation>
    </message>
    <message>
        <source>Rad ne pripada nijednom studentu sa spiska.</source>
        <translation>Рад не припада ниједном студенту са списка.</translation>
    </message>
    <message>
        <source>Nema rada: %1 (%2).</source>
        <translation>Нема рада: %1 (%2).</translation>
    </message>
    <message>
        <source>Fajl ocena &quot;%1&quot; je spisak razreda; izaberite drugi.</source>
        <translation>Фајл оцена &quot;%1&quot; је списак разреда; изаберите други.</translation>
    </message>
</context>
<context>
    <name>moduli</name>
    <message>
        <source>modul %1 nije mogao da se učita (nema fajla %2)</source>
        <translation>модул %1 није могао да се учита (нема фајла %2)</translation>
    </message>
    <message>
        <source>modul %1 nije mogao da se učita (nema biblioteke %2 koja mu je potrebna)</source>
        <translation>модул %1 није могао да се учита (нема библиотеке %2 која му је потребна)</translation>
    </message>
    <message>
        <source>modul %1 nije mogao da se učita (%2)</source>
        <translation>модул %1 није могао да се учита (%2)</translation>
    </message>
</context>
<context>
    <name>proracun</name>
    <message>
        <source>%1 = %2 binarno %3</source>
        <translation>%1 = %2 бинарно %3</translation>
    </message>
    <message>
        <source>Rezultat</source>
        <translation>Резултат</translation>
    </message>
    <message>
        <source>Br.</source>
        <translation>Бр.</translation>
    </message>
    <message>
        <source>Komentar</source>
        <translation>Коментар</translation>
    </message>
    <message>
        <source>A nije pravilno unet!!!</source>
        <translation>A није правилно унет!!!</translation>
    </message>
    <message>
        <source>B nije pravilno unet!!!</source>
        <translation>B није правилно унет!!!</translation>
    </message>
    <message>
        <source>Greska Pri unosu broja</source>
        <translation>Грешка при уносу броја</translation>
    </message>
    <message>
        <source>Obaveštenje</source>
        <translation>Обавештење</translation>
    </message>
    <message>
        <source>Mogućnost množenja dva broja zapisana u potpunom koplementu biće dodata u kasnijim verzijama.</source>
        <translation>Могућност множења два броја записана у потпуном комплементу биће додата у каснијим верзијама.</translation>
    </message>
    <message>
        <source>Poslednji korak je ispisan.</source>
        <translation>Последњи корак је исписан.</translation>
    </message>
    <message>
        <source>Postupak izračunavanja</source>
        <translation>Поступак израчунавања</translation>
    </message>
    <message>
        <source>Postupak</source>
        <translation>Поступак</translation>
    </message>
    <message>
        <source>sr-Latn</source>
        <comment>BCP 47 tag of the documents written</comment>
        <translation>sr-Cyrl</translation>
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
        <translation>приступ није дозвољен</translation>
    </message>
    <message>
        <source>na disku nema mesta</source>
        <translation>на диску нема места</translation>
    </message>
    <message>
        <source>sistem fajlova je samo za čitanje</source>
        <translation>систем фајлова је само за читање</translation>
    </message>
    <message>
        <source>fajl je prevelik</source>
        <translation>фајл је превелик</translation>
    </message>
    <message>
        <source>nema takvog fajla ili fascikle</source>
        <translation>нема таквог фајла или фасцикле</translation>
    </message>
    <message>
        <source>to je fascikla, a ne fajl</source>
        <translation>то је фасцикла, а не фајл</translation>
    </message>
    <message>
        <source>operacija nije dozvoljena</source>
        <translation>операција није дозвољена</translation>
    </message>
    <message>
        <source>prekinuto signalom</source>
        <translation>прекинуто сигналом</translation>
    </message>
    <message>
        <source>greška ulaza ili izlaza</source>
        <translation>грешка улаза или излаза</translation>
    </message>
    <message>
        <source>nema takvog uređaja ili adrese</source>
        <translation>нема таквог уређаја или адресе</translation>
    </message>
    <message>
        <source>neispravan opisnik fajla</source>
        <translation>неисправан описник фајла</translation>
    </message>
    <message>
        <source>resurs trenutno nije dostupan</source>
        <translation>ресурс тренутно није доступан</translation>
    </message>
    <message>
        <source>nema dovoljno memorije</source>
        <translation>нема довољно меморије</translation>
    </message>
    <message>
        <source>neispravna adresa</source>
        <translation>неисправна адреса</translation>
    </message>
    <message>
        <source>uređaj ili resurs je zauzet</source>
        <translation>уређај или ресурс је заузет</translation>
    </message>
    <message>
        <source>fajl već postoji</source>
        <translation>фајл већ постоји</translation>
    </message>
    <message>
        <source>fajl se ne može premestiti na drugi uređaj</source>
        <translation>фајл се не може преместити на други уређај</translation>
    </message>
    <message>
        <source>nema takvog uređaja</source>
        <translation>нема таквог уређаја</translation>
    </message>
    <message>
        <source>deo putanje nije fascikla</source>
        <translation>део путање није фасцикла</translation>
    </message>
    <message>
        <source>neispravan argument</source>
        <translation>неисправан аргумент</translation>
    </message>
    <message>
        <source>u sistemu je otvoreno previše fajlova</source>
        <translation>у систему је отворено превише фајлова</translation>
    </message>
    <message>
        <source>otvoreno je previše fajlova</source>
        <translation>отворено је превише фајлова</translation>
    </message>
    <message>
        <source>fajl je zauzet</source>
        <translation>фајл је заузет</translation>
    </message>
    <message>
        <source>u fajlu se ne može premeštati</source>
        <translation>у фајлу се не може премештати</translation>
    </message>
    <message>
        <source>previše veza</source>
        <translation>превише веза</translation>
    </message>
    <message>
        <source>prekinuta cev</source>
        <translation>прекинута цев</translation>
    </message>
    <message>
        <source>ime fajla je predugačko</source>
        <translation>име фајла је предугачко</translation>
    </message>
    <message>
        <source>nema slobodnih zaključavanja</source>
        <translation>нема слободних закључавања</translation>
    </message>
    <message>
        <source>fascikla nije prazna</source>
        <translation>фасцикла није празна</translation>
    </message>
    <message>
        <source>previše nivoa simboličkih veza</source>
        <translation>превише нивоа симболичких веза</translation>
    </message>
    <message>
        <source>vrednost je prevelika za tip podatka</source>
        <translation>вредност је превелика за тип податка</translation>
    </message>
    <message>
        <source>operacija nije podržana</source>
        <translation>операција није подржана</translation>
    </message>
    <message>
        <source>vreme veze je isteklo</source>
        <translation>време везе је истекло</translation>
    </message>
    <message>
        <source>zastareo opisnik fajla</source>
        <translation>застарео описник фајла</translation>
    </message>
    <message>
        <source>kvota diska je prekoračena</source>
        <translation>квота диска је прекорачена</translation>
    </message>
    <message>
        <source>nepoznata greška sistema (%1)</source>
        <translation>непозната грешка система (%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nije običan fajl i ne zamenjuje se</source>
        <translation>&quot;%1&quot; није обичан фајл и не замењује се</translation>
    </message>
</context>
<context>
    <name>stranica</name>
    <message>
        <source>Mnozenje i deljenje celih brojeva</source>
        <translation>Множење и дељење целих бројева</translation>
    </message>
    <message>
        <source>Množenje i deljenje celih brojeva na binarnim registrima: znak i apsolutna vrednost, potpuni komplement, postupak korak po korak.</source>
        <translation>Множење и дељење целих бројева на бинарним регистрима: знак и апсолутна вредност, потпуни комплемент, поступак корак по корак.</translation>
    </message>
    <message>
        <source>Stranici je potreban JavaScript.</source>
        <translation>Страници је потребан JavaScript.</translation>
    </message>
    <message>
        <source>Jezik</source>
        <translation>Језик</translation>
    </message>
    <message>
        <source>Zapis</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Znak i Asolutna Vrednost</source>
        <translation>Знак и апсолутна вредност</translation>
    </message>
    <message>
        <source>Potpuni Komplement</source>
        <translation>Потпуни комплемент</translation>
    </message>
    <message>
        <source>Velicina</source>
        <translation>Величина</translation>
    </message>
    <message>
        <source>4 bita</source>
        <translation>4 бита</translation>
    </message>
    <message>
        <source>8 bita</source>
        <translation>8 бита</translation>
    </message>
    <message>
        <source>16 bita</source>
        <translation>16 бита</translation>
    </message>
    <message>
        <source>32 bita</source>
        <translation>32 бита</translation>
    </message>
    <message>
        <source>Operacija</source>
        <translation>Операција</translation>
    </message>
    <message>
        <source>Množenje</source>
        <translation>Множење</translation>
    </message>
    <message>
        <source>Deljenje</source>
        <translation>Дељење</translation>
    </message>
    <message>
        <source>Moduo</source>
        <translation>Модуо</translation>
    </message>
    <message>
        <source>Način ispisa</source>
        <translation>Начин исписа</translation>
    </message>
    <message>
        <source>Ceo postupak</source>
        <translation>Цео поступак</translation>
    </message>
    <message>
        <source>Korak po korak</source>
        <translation>Корак по корак</translation>
    </message>
    <message>
        <source>Vežba</source>
        <translation>Вежба</translation>
    </message>
    <message>
        <source>Broj A</source>
        <translation>Број A</translation>
    </message>
    <message>
        <source>Broj B</source>
        <translation>Број B</translation>
    </message>
    <message>
        <source>Izračunaj: množenje</source>
        <translation>Израчунај: множење</translation>
    </message>
    <message>
        <source>Izračunaj: deljenje</source>
        <translation>Израчунај: дељење</translation>
    </message>
    <message>
        <source>Izračunaj: ostatak</source>
        <translation>Израчунај: остатак</translation>
    </message>
    <message>
        <source>Operandi i rezultat</source>
        <translation>Операнди и резултат</translation>
    </message>
    <message>
        <source>&amp;Sledeca</source>
        <translation>&amp;Следећа</translation>
    </message>
    <message>
        <source>&amp;Prethodna</source>
        <translation>&amp;Претходна</translation>
    </message>
    <message>
        <source>P&amp;usti</source>
        <translation>П&amp;усти</translation>
    </message>
    <message>
        <source>&amp;Zaustavi</source>
        <translation>&amp;Заустави</translation>
    </message>
    <message>
        <source>Korak %1 od %2</source>
        <translation>Корак %1 од %2</translation>
    </message>
    <message>
        <source>Postupak izračunavanja.</source>
        <translation>Поступак израчунавања.</translation>
    </message>
    <message>
        <source>Pro&amp;veri</source>
        <translation>Про&amp;вери</translation>
    </message>
    <message>
        <source>&amp;Savet</source>
        <translation>&amp;Савет</translation>
    </message>
    <message>
        <source>Po&amp;kaži red</source>
        <translation>По&amp;кажи ред</translation>
    </message>
    <message>
        <source>Kopiraj</source>
        <translation>Копирај</translation>
    </message>
    <message>
        <source>Sačuvaj postupak</source>
        <translation>Сачувај поступак</translation>
    </message>
    <message>
        <source>Sačuvaj postupak:</source>
        <translation>Сачувај поступак:</translation>
    </message>
    <message>
        <source>Tekst</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Tekst (*.txt)</source>
        <translation>Текст (*.txt)</translation>
    </message>
    <message>
        <source>TSV, vrednosti odvojene tabulatorom (*.tsv)</source>
        <translation>TSV, вредности одвојене табулатором (*.tsv)</translation>
    </message>
    <message>
        <source>Nepoznat jezik &quot;%1&quot;; dozvoljeni su sr-Latn (i sr), sr-Cyrl i en.</source>
        <translation>Непознат језик &quot;%1&quot;; дозвољени су sr-Latn (и sr), sr-Cyrl и en.</translation>
    </message>
    <message>
        <source>Nepoznat zapis &quot;%1&quot;; dozvoljeni su zn i pk.</source>
        <translation>Непознат запис &quot;%1&quot;; дозвољени су zn и pk.</translation>
    </message>
    <message>
        <source>Nepoznata veličina &quot;%1&quot;; dozvoljene su 4, 8, 16 i 32 bita.</source>
        <translation>Непозната величина &quot;%1&quot;; дозвољене су 4, 8, 16 и 32 бита.</translation>
    </message>
    <message>
        <source>Nepoznata operacija &quot;%1&quot;; dozvoljene su x, X, *, /, \, mod i %.</source>
        <translation>Непозната операција &quot;%1&quot;; дозвољене су x, X, *, /, \, mod и %.</translation>
    </message>
    <message>
        <source>Nepoznat način ispisa &quot;%1&quot;; dozvoljeni su ceo, koraci i vezba.</source>
        <translation>Непознат начин исписа &quot;%1&quot;; дозвољени су ceo, koraci и vezba.</translation>
    </message>
    <message>
        <source>Program nije učitan: %1</source>
        <translation>Програм није учитан: %1</translation>
    </message>
    <message>
        <source>ovaj pregledač ne izvršava WebAssembly.</source>
        <translation>овај прегледач не извршава WebAssembly.</translation>
    </message>
    <message>
        <source>skripta aritmetika_jezgro.js nije učitana.</source>
        <translation>скрипта aritmetika_jezgro.js није учитана.</translation>
    </message>
    <message>
        <source>bezbednosna pravila sajta (Content-Security-Policy) ne dozvoljavaju WebAssembly.</source>
        <translation>безбедносна правила сајта (Content-Security-Policy) не дозвољавају WebAssembly.</translation>
    </message>
    <message>
        <source>Kopirano.</source>
        <translation>Копирано.</translation>
    </message>
    <message>
        <source>Kopiranje nije uspelo.</source>
        <translation>Копирање није успело.</translation>
    </message>
    <message>
        <source>Pogrešan je bit %1.</source>
        <translation>Погрешан је бит %1.</translation>
    </message>
    <message>
        <source>Pogrešni su bitovi %1.</source>
        <translation>Погрешни су битови %1.</translation>
    </message>
    <message>
        <source>%1 i %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message numerus="yes">
        <source>Red %1, %2, %n bitova</source>
        <translation>
            <numerusform>Ред %1, %2, %n бит</numerusform>
            <numerusform>Ред %1, %2, %n бита</numerusform>
            <numerusform>Ред %1, %2, %n битова</numerusform>
        </translation>
    </message>
    <message>
        <source>Red %1, komentar</source>
        <translation>Ред %1, коментар</translation>
    </message>
    <message>
        <source>%1_%2_%3b_%4_%5</source>
        <translation>%1_%2_%3б_%4_%5</translation>
    </message>
    <message>
        <source>mnozenje</source>
        <translation>множење</translation>
    </message>
    <message>
        <source>deljenje</source>
        <translation>дељење</translation>
    </message>
    <message>
        <source>moduo</source>
        <translation>модуо</translation>
    </message>
    <message>
        <source>zn</source>
        <translation>зн</translation>
    </message>
    <message>
        <source>pk</source>
        <translation>пк</translation>
    </message>
    <message>
        <source>Algoritam</source>
        <translation>Алгоритам</translation>
    </message>
    <message>
        <source>Butovo množenje u potpunom komplementu</source>
        <translation>Бутово множење у потпуном комплементу</translation>
    </message>
    <message>
        <source>Deljenje bez restauracije</source>
        <translation>Дељење без рестаурације</translation>
    </message>
    <message>
        <source>Nepoznata vrednost &quot;%1&quot; za %2; dozvoljena je samo da.</source>
        <translation>Непозната вредност &quot;%1&quot; за %2; дозвољена је само da.</translation>
    </message>
    <message>
        <source>Opcija --but ide uz -z pk: Butovo množenje je u potpunom komplementu.</source>
        <translation>Опција --but иде уз -z pk: Бутово множење је у потпуном комплементу.</translation>
    </message>
    <message>
        <source>Opcija --bez-restauracije ne ide uz -z pk: deljenje bez restauracije je u znaku i apsolutnoj vrednosti.</source>
        <translation>Опција --bez-restauracije не иде уз -z pk: дељење без рестаурације је у знаку и апсолутној вредности.</translation>
    </message>
    <message>
        <source>Red %1: %2.</source>
        <translation>Ред %1: %2.</translation>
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
        <translation>Множење и дељење целих бројева

Програм су написали његови аутори као наставно средство
за множење и дељење бинарно кодираних целих бројева
записаних у облику знак и апсолутна вредност
и у облику потпуног комплемента.
Сва права задржавају аутори програма.</translation>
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
        <translation>Множење:

Два броја записана у облику знак и апсолутна вредност се множе
тако што им се прво измноже апсолутне вредности а после се одреди
знак производа по правилима за одређивање знака.
Множење неозначених бројева се врши по следећем алгоритму:
Користе се три регистра A,M,P и једнобитни регистар C
Множеник се уписује у M, множилац у P, а у A и C нула
1. Ако је бит најмање тежине множиоца 1 онда се врши
сабирање. У супротном ништа се не дешава.
2. Врши се логичко померање удесно регистара C,A и P
као једног регистра.
3. Претходни кораци се понављају све док се
не обраде сви битови.
4. Вредност производа је уписана у регистрима A и P
(посматрајући их као један регистар)


Дељење:

Два броја записана у облику знак и апсолутна вредност се деле
тако што им се прво поделе апсолутне вредности а после се одреди
знак количника и остатка по правилима за одређивање знака.
Дељење неозначених бројева се врши по следећем алгоритму:
Користе се три регистра A,M,P.
Дељеник се уписује у регистар P, у M делилац, а у A нула.
1. Врши се логичко померање улево регистара A и P
као једног регистра.
2. Садржај регистра M се одузима од садржаја регистра A.
3. Ако је A&gt;=0 у бит најмање тежине регистра P се уписује 1,
у супротном се у бит најмање тежине уписује 0
а садржај регистра A се рестаурира.
4. Претходни кораци се понављају све док се
не обраде сви битови.
5. Количник се налази у регистру P, а остатак у регистру A.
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
        <translation>Дељење:

Два броја записана у потпуном комплементу се деле коришћењем
следећег алгоритма:
Користе се три регистра M,A,P
У регистре A и P се уписује дељеник посматран као број записан
у потпуном комплементу дужине 2n.
1. Садржај регистара A и P се помера за једно место улево
(посматрајући их као један регистар)
2. Ако M и A имају исти знак извршава се одузимање A=A-M
у супротном A=A+M. Операција се сматра успешном ако је знак
регистра A непромењен.
3. Ако је операција успешна или (A=0 и сви преостали битови дељеника у P су 0) бит најмање тежине
регистра P се поставља на 1. У супротном се бит најмање тежине
регистра P поставља на 0.
4. Кораци се понављају све док се не обраде сви битови (n пута).
5. Остатак се налази у регистру A, а уколико је знак дељеника и
делиоца исти количник се налази у регистру P, а уколико су
различитог знака количник је вредност регистра P са променом знака.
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
        <translation>Бутово множење у потпуном комплементу:

Користе се регистри M и A од n + 1 бита (један бит више, са знаком),
регистар P од n бита и једнобитни регистар P-1.
Множеник се уписује у M, множилац у P, а у A и P-1 нула.
1. Посматра се пар битова P0 и P-1:
10 - одузима се: A = A-M;
01 - сабира се: A = A+M;
00 и 11 - ништа се не дешава.
2. Врши се аритметичко померање удесно регистара A, P и P-1
као једног регистра: највиши бит A се чува, а P-1 добија стари бит P0.
3. Кораци се понављају n пута.
4. Производ дужине 2n је уписан у регистрима A и P
(посматрајући их као један регистар, без највишег бита A).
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
        <translation>Дељење без рестаурације у облику знак и апсолутна вредност:

Деле се апсолутне вредности, а знак количника и остатка се одређује
као код дељења са рестаурацијом.
Користе се три регистра M, A и P; M и A имају два бита више
од апсолутне вредности (знак и један заштитни бит).
Дељеник се уписује у P, делилац у M, а у A нула.
1. Врши се померање улево регистара A и P као једног регистра.
2. Ако A пре померања није био негативан, одузима се: A = A-M;
у супротном се сабира: A = A+M. A се не рестаурира.
3. Ако је A сада негативан, у бит најмање тежине регистра P
се уписује 0, а у супротном 1.
4. Кораци се понављају за све битове апсолутне вредности.
5. Ако је на крају A негативан, остатак се коригује: A = A+M.
6. Количник се налази у регистру P, а остатак у регистру A.
</translation>
    </message>
</context>
<context>
    <name>vezba</name>
    <message>
        <source>%1 (bitovi %2)</source>
        <translation>%1 (битови %2)</translation>
    </message>
    <message>
        <source>tekst nije u kodu UTF-8 (red %1)</source>
        <translation>текст није у коду UTF-8 (ред %1)</translation>
    </message>
    <message>
        <source>kontrolni znak %1 u redu %2</source>
        <translation>контролни знак %1 у реду %2</translation>
    </message>
    <message>
        <source>nema nijednog reda</source>
        <translation>нема ниједног реда</translation>
    </message>
    <message>
        <source>A nije vraćen na vrednost pre oduzimanja.</source>
        <translation>A није враћен на вредност пре одузимања.</translation>
    </message>
    <message>
        <source>Umesto A+M je računato A-M.</source>
        <translation>Уместо A+M је рачунато A-M.</translation>
    </message>
    <message>
        <source>Umesto A-M je računato A+M.</source>
        <translation>Уместо A-M је рачунато A+M.</translation>
    </message>
    <message>
        <source>Pomeranje je u pogrešnom smeru.</source>
        <translation>Померање је у погрешном смеру.</translation>
    </message>
    <message>
        <source>Bit koji prelazi iz jednog registra u drugi nije prenet.</source>
        <translation>Бит који прелази из једног регистра у други није пренет.</translation>
    </message>
    <message>
        <source>U ovom redu P se još ne pomera; pomera se u sledećem redu.</source>
        <translation>У овом реду P се још не помера; помера се у следећем реду.</translation>
    </message>
    <message>
        <source>Upisan je prethodni red; ovaj korak menja registre.</source>
        <translation>Уписан је претходни ред; овај корак мења регистре.</translation>
    </message>
    <message>
        <source>Ovo je red posle ovog; preskočen je jedan korak.</source>
        <translation>Ово је ред после овог; прескочен је један корак.</translation>
    </message>
    <message>
        <source>jer je P0 = 1.</source>
        <translation>јер је P0 = 1.</translation>
    </message>
    <message>
        <source>jer je P0 = 0.</source>
        <translation>јер је P0 = 0.</translation>
    </message>
    <message>
        <source>jer se posle svakog bita množioca C, A i P pomeraju udesno.</source>
        <translation>јер се после сваког бита множиоца C, A и P померају удесно.</translation>
    </message>
    <message>
        <source>jer svaki korak deljenja počinje pomeranjem A i P ulevo.</source>
        <translation>јер сваки корак дељења почиње померањем A и P улево.</translation>
    </message>
    <message>
        <source>jer A nije manji od M.</source>
        <translation>јер A није мањи од M.</translation>
    </message>
    <message>
        <source>jer je A manji od M.</source>
        <translation>јер је A мањи од M.</translation>
    </message>
    <message>
        <source>jer A i M imaju isti znak.</source>
        <translation>јер A и M имају исти знак.</translation>
    </message>
    <message>
        <source>jer je A ili M jednak 0.</source>
        <translation>јер је A или M једнак 0.</translation>
    </message>
    <message>
        <source>jer A i M imaju različit znak.</source>
        <translation>јер A и M имају различит знак.</translation>
    </message>
    <message>
        <source>jer A posle operacije ima znak kao pre nje ili je 0.</source>
        <translation>јер A после операције има знак као пре ње или је 0.</translation>
    </message>
    <message>
        <source>jer A posle operacije ima drugi znak.</source>
        <translation>јер A после операције има други знак.</translation>
    </message>
    <message>
        <source>jer je A pre operacije bio 0.</source>
        <translation>јер је A пре операције био 0.</translation>
    </message>
    <message>
        <source>jer znak deljenika i delioca nije isti.</source>
        <translation>јер знак дељеника и делиоца није исти.</translation>
    </message>
    <message>
        <source>jer je A iz negativnog postao 0, a bitovi deljenika koji još ulaze u A su svi 0.</source>
        <translation>јер је A из негативног постао 0, а битови дељеника који још улазе у A су сви 0.</translation>
    </message>
    <message>
        <source>jer je A iz negativnog postao 0, a u A ulaze još jedinice deljenika.</source>
        <translation>јер је A из негативног постао 0, а у A улазе још јединице дељеника.</translation>
    </message>
    <message>
        <source>P0 je 0, pa se u ovom koraku ne sabira.</source>
        <translation>P0 је 0, па се у овом кораку не сабира.</translation>
    </message>
    <message>
        <source>P0 je 1, pa se u ovom koraku sabira: A = A+M.</source>
        <translation>P0 је 1, па се у овом кораку сабира: A = A+M.</translation>
    </message>
    <message>
        <source>Prenos zbira A+M upisuje se u C.</source>
        <translation>Пренос збира A+M уписује се у C.</translation>
    </message>
    <message>
        <source>Posle pomeranja C je 0.</source>
        <translation>После померања C је 0.</translation>
    </message>
    <message>
        <source>A je manji od M, pa oduzimanje nije uspelo: A ostaje nepromenjen i P0 &lt;- 0.</source>
        <translation>A је мањи од M, па одузимање није успело: A остаје непромењен и P0 &lt;- 0.</translation>
    </message>
    <message>
        <source>A nije manji od M, pa je oduzimanje uspelo: A = A-M i P0 &lt;- 1.</source>
        <translation>A није мањи од M, па је одузимање успело: A = A-M и P0 &lt;- 1.</translation>
    </message>
    <message>
        <source>Posle uspešnog oduzimanja P0 &lt;- 1.</source>
        <translation>После успешног одузимања P0 &lt;- 1.</translation>
    </message>
    <message>
        <source>Korak je uspeo: A posle operacije ima znak kao pre nje ili je 0, pa P0 &lt;- 1 i A se ne vraća.</source>
        <translation>Корак је успео: A после операције има знак као пре ње или је 0, па P0 &lt;- 1 и A се не враћа.</translation>
    </message>
    <message>
        <source>Korak je uspeo: A je iz negativnog postao 0, a bitovi deljenika koji još ulaze u A su svi 0, pa P0 &lt;- 1 i A se ne vraća.</source>
        <translation>Корак је успео: A је из негативног постао 0, а битови дељеника који још улазе у A су сви 0, па P0 &lt;- 1 и A се не враћа.</translation>
    </message>
    <message>
        <source>Korak nije uspeo: A posle operacije ima drugi znak, pa se A vraća i P0 &lt;- 0.</source>
        <translation>Корак није успео: A после операције има други знак, па се A враћа и P0 &lt;- 0.</translation>
    </message>
    <message>
        <source>Korak nije uspeo: A je iz negativnog postao 0, a u A ulaze još jedinice deljenika, pa se A vraća i P0 &lt;- 0.</source>
        <translation>Корак није успео: A је из негативног постао 0, а у A улазе још јединице дељеника, па се A враћа и P0 &lt;- 0.</translation>
    </message>
    <message>
        <source>Korak nije uspeo: A je pre operacije bio 0, pa se A vraća i P0 &lt;- 0.</source>
        <translation>Корак није успео: A је пре операције био 0, па се A враћа и P0 &lt;- 0.</translation>
    </message>
    <message>
        <source>-P je komplement plus 1: posle komplementa dodaje se 1.</source>
        <translation>-P је комплемент плус 1: после комплемента додаје се 1.</translation>
    </message>
    <message>
        <source>U potpunom komplementu -P se ne dobija promenom znakovnog bita, nego komplementom plus 1.</source>
        <translation>У потпуном комплементу -P се не добија променом знаковног бита, него комплементом плус 1.</translation>
    </message>
    <message>
        <source>Znak deljenika i delioca nije isti, pa se P negira: P = -P.</source>
        <translation>Знак дељеника и делиоца није исти, па се P негира: P = -P.</translation>
    </message>
    <message>
        <source>Red %1: %2 nije niz bitova (&quot;%3&quot;).</source>
        <translation>Ред %1: %2 није низ битова (&quot;%3&quot;).</translation>
    </message>
    <message>
        <source>Nedostaje red %1.</source>
        <translation>Недостаје ред %1.</translation>
    </message>
    <message>
        <source>Nedostaju redovi %1.</source>
        <translation>Недостају редови %1.</translation>
    </message>
    <message>
        <source>Višak redova: %1.</source>
        <translation>Вишак редова: %1.</translation>
    </message>
    <message>
        <source>%1 i %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1 do %2</source>
        <translation>%1 до %2</translation>
    </message>
    <message numerus="yes">
        <source>Tačno: %1 od %n redova.</source>
        <translation>
            <numerusform>Тачно: %1 од %n реда.</numerusform>
            <numerusform>Тачно: %1 од %n реда.</numerusform>
            <numerusform>Тачно: %1 од %n редова.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kolone registara su verovatno otvorene kao brojevi; otvorite ih kao tekst.</source>
        <translation>Колоне регистара су вероватно отворене као бројеви; отворите их као текст.</translation>
    </message>
    <message>
        <source>Tačno.</source>
        <translation>Тачно.</translation>
    </message>
    <message>
        <source>Netačno.</source>
        <translation>Нетачно.</translation>
    </message>
    <message>
        <source>Pogrešan je %1.</source>
        <translation>Погрешан је %1.</translation>
    </message>
    <message>
        <source>Pogrešni su: %1.</source>
        <translation>Погрешни су: %1.</translation>
    </message>
    <message>
        <source>%1 (bit %2)</source>
        <translation>%1 (бит %2)</translation>
    </message>
    <message>
        <source>%1 nije upisan.</source>
        <translation>%1 није уписан.</translation>
    </message>
    <message>
        <source>Komentar nije tačan.</source>
        <translation>Коментар није тачан.</translation>
    </message>
    <message>
        <source>Komentar nije upisan.</source>
        <translation>Коментар није уписан.</translation>
    </message>
    <message>
        <source>Red %1: %2</source>
        <translation>Ред %1: %2</translation>
    </message>
    <message>
        <source>Ovaj korak: %1, %2</source>
        <translation>Овај корак: %1, %2</translation>
    </message>
    <message>
        <source>Ne menja se nijedan registar.</source>
        <translation>Не мења се ниједан регистар.</translation>
    </message>
    <message>
        <source>Menja se: %1.</source>
        <translation>Мења се: %1.</translation>
    </message>
    <message>
        <source>Menjaju se: %1.</source>
        <translation>Мењају се: %1.</translation>
    </message>
    <message>
        <source>Vežba je gotova: %1 koraka, tačnih iz prvog pokušaja %2, pokušaja %3, saveta %4, pokazanih redova %5.</source>
        <translation>Вежба је готова: %1 корака, тачних из првог покушаја %2, покушаја %3, савета %4, показаних редова %5.</translation>
    </message>
    <message>
        <source>Pogrešno iz prvog pokušaja: red %1.</source>
        <translation>Погрешно из првог покушаја: ред %1.</translation>
    </message>
    <message>
        <source>Pogrešno iz prvog pokušaja: redovi %1.</source>
        <translation>Погрешно из првог покушаја: редови %1.</translation>
    </message>
    <message>
        <source>jer svaki korak deljenja počinje pomeranjem ulevo: A dobija najviši bit P, a P se pomera u redu koji postavlja P0.</source>
        <translation>јер сваки корак дељења почиње померањем улево: A добија највиши бит P, а P се помера у реду који поставља P0.</translation>
    </message>
    <message>
        <source>A i M su različitog znaka, pa se sabira: A = A+M.</source>
        <translation>A и M су различитог знака, па се сабира: A = A+M.</translation>
    </message>
    <message>
        <source>A i M su istog znaka, pa se oduzima: A = A-M.</source>
        <translation>A и M су истог знака, па се одузима: A = A-M.</translation>
    </message>
    <message>
        <source>Vodeće nule su vraćene: kolone su bile otvorene kao brojevi.</source>
        <translation>Водеће нуле су враћене: колоне су биле отворене као бројеви.</translation>
    </message>
    <message>
        <source>Tabela nema kolonu Br.; redovi su upareni po redosledu.</source>
        <translation>Табела нема колону Бр.; редови су упарени по редоследу.</translation>
    </message>
    <message>
        <source>Višak reda %1.</source>
        <translation>Вишак реда %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 ima 1 bit, upisano je %n.</source>
        <translation>
            <numerusform>%1 има 1 бит, уписано је %n.</numerusform>
            <numerusform>%1 има 1 бит, уписано је %n.</numerusform>
            <numerusform>%1 има 1 бит, уписано је %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ima %2 bit, upisano je %n.</source>
        <translation>
            <numerusform>%1 има %2 бит, уписано је %n.</numerusform>
            <numerusform>%1 има %2 бит, уписано је %n.</numerusform>
            <numerusform>%1 има %2 бит, уписано је %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ima %2 bita, upisano je %n.</source>
        <translation>
            <numerusform>%1 има %2 бита, уписано је %n.</numerusform>
            <numerusform>%1 има %2 бита, уписано је %n.</numerusform>
            <numerusform>%1 има %2 бита, уписано је %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ima %2 bitova, upisano je %n.</source>
        <translation>
            <numerusform>%1 има %2 битова, уписано је %n.</numerusform>
            <numerusform>%1 има %2 битова, уписано је %n.</numerusform>
            <numerusform>%1 има %2 битова, уписано је %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>jer je P0 P-1 = 10.</source>
        <translation>јер је P0 P-1 = 10.</translation>
    </message>
    <message>
        <source>jer je P0 P-1 = 01.</source>
        <translation>јер је P0 P-1 = 01.</translation>
    </message>
    <message>
        <source>jer je P0 P-1 = 00 ili 11.</source>
        <translation>јер је P0 P-1 = 00 или 11.</translation>
    </message>
    <message>
        <source>jer se posle svakog para bitova A, P i P-1 aritmetički pomeraju udesno.</source>
        <translation>јер се после сваког пара битова A, P и P-1 аритметички померају удесно.</translation>
    </message>
    <message>
        <source>jer A pre pomeranja nije bio negativan.</source>
        <translation>јер A пре померања није био негативан.</translation>
    </message>
    <message>
        <source>jer je A pre pomeranja bio negativan.</source>
        <translation>јер је A пре померања био негативан.</translation>
    </message>
    <message>
        <source>jer A nije negativan.</source>
        <translation>јер A није негативан.</translation>
    </message>
    <message>
        <source>jer je A negativan.</source>
        <translation>јер је A негативан.</translation>
    </message>
    <message>
        <source>jer je A na kraju negativan.</source>
        <translation>јер је A на крају негативан.</translation>
    </message>
    <message>
        <source>P0 P-1 = 10, pa se oduzima: A = A-M.</source>
        <translation>P0 P-1 = 10, па се одузима: A = A-M.</translation>
    </message>
    <message>
        <source>P0 P-1 = 01, pa se sabira: A = A+M.</source>
        <translation>P0 P-1 = 01, па се сабира: A = A+M.</translation>
    </message>
    <message>
        <source>P0 P-1 = 00 ili 11, pa A ostaje kakav je.</source>
        <translation>P0 P-1 = 00 или 11, па A остаје какав је.</translation>
    </message>
    <message>
        <source>Aritmetičko pomeranje čuva najviši bit A.</source>
        <translation>Аритметичко померање чува највиши бит A.</translation>
    </message>
    <message>
        <source>P-1 dobija stari bit P0.</source>
        <translation>P-1 добија стари бит P0.</translation>
    </message>
    <message>
        <source>A nije bio negativan, pa se oduzima: A = A-M.</source>
        <translation>A није био негативан, па се одузима: A = A-M.</translation>
    </message>
    <message>
        <source>A je bio negativan, pa se sabira: A = A+M.</source>
        <translation>A је био негативан, па се сабира: A = A+M.</translation>
    </message>
    <message>
        <source>A nije negativan, pa P0 &lt;- 1.</source>
        <translation>A није негативан, па P0 &lt;- 1.</translation>
    </message>
    <message>
        <source>A je negativan, pa P0 &lt;- 0.</source>
        <translation>A је негативан, па P0 &lt;- 0.</translation>
    </message>
    <message>
        <source>Bez restauracije A se ne vraća: negativan A sledeći korak sabira sa M.</source>
        <translation>Без рестаурације A се не враћа: негативан A следећи корак сабира са M.</translation>
    </message>
    <message>
        <source>Na kraju je A negativan, pa se ostatak koriguje.</source>
        <translation>На крају је A негативан, па се остатак коригује.</translation>
    </message>
</context>
</TS>
