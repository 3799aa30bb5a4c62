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
        <source>Oblik ispisa: tekst (podrazumevano), tsv, csv, md, html, tex ili xlsx (samo uz -o).</source>
        <translation>Облик исписа: tekst (подразумевано), tsv, csv, md, html, tex или xlsx (само уз -o).</translation>
    </message>
    <message>
        <source>Upisuje ispis u fajl umesto na standardni izlaz.</source>
        <translation>Уписује испис у фајл уместо на стандардни излаз.</translation>
    </message>
    <message>
        <source>Nepoznat format &quot;%1&quot;; dozvoljeni su tekst, tsv, csv, md, html, tex i xlsx.</source>
        <translation>Непознат формат &quot;%1&quot;; дозвољени су tekst, tsv, csv, md, html, tex и xlsx.</translation>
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
        <source>Ocenjuje tabelu iz fajla (CSV ili TSV, kako ih program piše) prema postupku A OP B.</source>
        <translation>Оцењује табелу из фајла (CSV или TSV, како их програм пише) према поступку A OP B.</translation>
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
</context>
<context>
    <name>vezba</name>
    <message>
        <source>Red %1: pogrešni %2</source>
        <translation>Ред %1: погрешни %2</translation>
    </message>
    <message>
        <source>Red %1: pogrešni %2, pogrešan komentar</source>
        <translation>Ред %1: погрешни %2, погрешан коментар</translation>
    </message>
    <message>
        <source>Red %1: pogrešan komentar</source>
        <translation>Ред %1: погрешан коментар</translation>
    </message>
    <message>
        <source>%1 (bitovi %2)</source>
        <translation>%1 (битови %2)</translation>
    </message>
    <message>
        <source>Nedostaju redovi %1 do %2.</source>
        <translation>Недостају редови %1 до %2.</translation>
    </message>
    <message>
        <source>Višak redova: %1 do %2.</source>
        <translation>Вишак редова: %1 до %2.</translation>
    </message>
    <message>
        <source>Tačno: %1 od %2 redova.</source>
        <translation>Тачно: %1 од %2 редова.</translation>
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
</context>
</TS>
